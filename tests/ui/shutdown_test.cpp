// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "shell/shutdownsequence.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {
namespace {

// Records the steps as they run; the named step throws.
struct RecordedShutdown {
    // failing names the step that throws, and windowSurvives is what anyWindowLeft reports.
    explicit RecordedShutdown(QString failing = {}, bool windowSurvives = false)
        : failing(std::move(failing)), windowSurvives(windowSurvives) {}

    ShutdownSteps steps() {
        // step(name) builds a step that records its name and throws if it is the failing one.
        const auto step = [this](const QString& name) {
            return [this, name] {
                ran << name;
                if (name == failing) {
                    throw std::runtime_error("step failed");
                }
            };
        };
        return {.removeTrayIcon = step(u"tray"_s),
                .closeWindows = step(u"windows"_s),
                .anyWindowLeft = [this] { return windowSurvives; },
                .reportIncomplete = step(u"report"_s),
                .terminate = step(u"terminate"_s)};
    }

    QString failing;
    bool windowSurvives;
    QStringList ran;
};

TEST(ShutdownSequence, RunsEveryStepEvenWhenOneFails) {
    // An empty name matches no step, so that case runs without a throw; report is never recorded
    // because no window survives.
    for (const QString& failing : {u"tray"_s, u"windows"_s, QString()}) {
        RecordedShutdown shutdown(failing);
        ShutdownSequence sequence;
        EXPECT_NO_THROW(sequence.run(shutdown.steps()));
        EXPECT_EQ(shutdown.ran, (QStringList{u"tray"_s, u"windows"_s, u"terminate"_s}))
            << failing.toStdString();
    }
}

TEST(ShutdownSequence, ReportsAWindowThatSurvivedTheClose) {
    RecordedShutdown shutdown({}, /*windowSurvives=*/true);
    ShutdownSequence sequence;
    sequence.run(shutdown.steps());
    // Report runs between closing the windows and terminate only when a window remains.
    EXPECT_EQ(shutdown.ran, (QStringList{u"tray"_s, u"windows"_s, u"report"_s, u"terminate"_s}));
}

TEST(ShutdownSequence, ASecondRequestReturnsAtOnce) {
    RecordedShutdown shutdown;
    ShutdownSequence sequence;
    ShutdownSteps steps = shutdown.steps();
    // A fatal error raised while the windows close asks to shut down again.
    steps.closeWindows = [&] {
        shutdown.ran << u"windows"_s;
        // This nested run comes while the first run is under way, so it returns without repeating
        // any step; steps is captured by reference.
        sequence.run(steps);
    };
    sequence.run(steps);
    // started stays true after the run has finished.
    EXPECT_TRUE(sequence.started());
    EXPECT_EQ(shutdown.ran, (QStringList{u"tray"_s, u"windows"_s, u"terminate"_s}));
}

}  // namespace
}  // namespace dorvane
