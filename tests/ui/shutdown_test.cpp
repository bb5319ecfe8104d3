#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "shell/shutdownsequence.h"

namespace dorvane {
namespace {

// Records the steps as they run; the named step throws.
struct RecordedShutdown {
    explicit RecordedShutdown(QString failing = {}, bool windowSurvives = false)
        : failing(std::move(failing)), windowSurvives(windowSurvives) {}

    ShutdownSteps steps() {
        const auto step = [this](const QString& name) {
            return [this, name] {
                ran << name;
                if (name == failing) {
                    throw std::runtime_error("step failed");
                }
            };
        };
        return {.removeTrayIcon = step(u"tray"_qs),
                .closeWindows = step(u"windows"_qs),
                .anyWindowLeft = [this] { return windowSurvives; },
                .reportIncomplete = step(u"report"_qs),
                .terminate = step(u"terminate"_qs)};
    }

    QString failing;
    bool windowSurvives;
    QStringList ran;
};

TEST(ShutdownSequence, RunsEveryStepEvenWhenOneFails) {
    for (const QString& failing : {u"tray"_qs, u"windows"_qs, QString()}) {
        RecordedShutdown shutdown(failing);
        ShutdownSequence sequence;
        EXPECT_NO_THROW(sequence.run(shutdown.steps()));
        EXPECT_EQ(shutdown.ran, (QStringList{u"tray"_qs, u"windows"_qs, u"terminate"_qs}))
            << failing.toStdString();
    }
}

TEST(ShutdownSequence, ReportsAWindowThatSurvivedTheClose) {
    RecordedShutdown shutdown({}, /*windowSurvives=*/true);
    ShutdownSequence sequence;
    sequence.run(shutdown.steps());
    EXPECT_EQ(shutdown.ran,
              (QStringList{u"tray"_qs, u"windows"_qs, u"report"_qs, u"terminate"_qs}));
}

TEST(ShutdownSequence, ASecondRequestReturnsAtOnce) {
    RecordedShutdown shutdown;
    ShutdownSequence sequence;
    ShutdownSteps steps = shutdown.steps();
    // A fatal error raised while the windows close asks to shut down again.
    steps.closeWindows = [&] {
        shutdown.ran << u"windows"_qs;
        sequence.run(steps);
    };
    sequence.run(steps);
    EXPECT_TRUE(sequence.started());
    EXPECT_EQ(shutdown.ran, (QStringList{u"tray"_qs, u"windows"_qs, u"terminate"_qs}));
}

}  // namespace
}  // namespace dorvane
