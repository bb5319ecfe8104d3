// SPDX-License-Identifier: GPL-3.0-or-later
// The screen saver's inhibition while a reminder waits, over a private bus
// with python-dbusmock standing in for the session's screen saver (no
// logind there, so only the screen saver is asked). Its Inhibit answers
// slowly, as a busy session may, and numbers its cookies from 0: however
// the holds and releases fall around its answers, every cookie handed out
// is given back exactly once, and only the last hold's while it lasts.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QTest>
#include <algorithm>
#include <string_view>

#include "platform/linux/logindsleep.h"
#include "support/privatebus.h"

using namespace Qt::Literals::StringLiterals;
using namespace dorvane;
using dorvane::testsupport::BusProgram;
using dorvane::testsupport::PrivateBus;

namespace {

const QString kScreenSaver = u"org.freedesktop.ScreenSaver"_s;
const QString kPath = u"/org/freedesktop/ScreenSaver"_s;
const QString kMock = u"org.freedesktop.DBus.Mock"_s;
// Longer than the steps of a case take, so their answers come after them.
constexpr int kAnswerDelayMs = 200;

struct HoldCase {
    const char* name;
    // h: hold, r: release, s: settle (every answer so far arrives)
    const char* steps;
    // The cookies given back by then; a hold still on gives its own back
    // at a final release.
    QList<uint> givenBack;
};

class ScreenSaverHolds : public ::testing::TestWithParam<HoldCase> {
protected:
    QDBusMessage mockCall(const QString& method, const QVariantList& args) const {
        QDBusMessage call = QDBusMessage::createMethodCall(kScreenSaver, kPath, kMock, method);
        call.setArguments(args);
        return bus_.call(call);
    }

    // The arguments of each call of method the mock has seen.
    QList<QVariantList> calls(const QString& method) const {
        const QDBusMessage reply = mockCall(u"GetMethodCalls"_s, {method});
        const auto recorded = reply.arguments().value(0).value<QDBusArgument>();
        QList<QVariantList> found;
        recorded.beginArray();
        while (!recorded.atEnd()) {
            qulonglong stamp = 0;
            QVariantList args;
            recorded.beginStructure();
            recorded >> stamp >> args;
            recorded.endStructure();
            found << args;
        }
        recorded.endArray();
        return found;
    }

    int inhibits() const { return static_cast<int>(calls(u"Inhibit"_s).size()); }

    QList<uint> cookiesGivenBack() const {
        QList<uint> cookies;
        for (const QVariantList& args : calls(u"UnInhibit"_s)) {
            const QVariant cookie = args.value(0);
            cookies << (cookie.canConvert<QDBusVariant>() ? cookie.value<QDBusVariant>().variant()
                                                          : cookie)
                           .toUInt();
        }
        return cookies;
    }

    PrivateBus privateBus_;
    QDBusConnection bus_ = privateBus_.connect(u"screensaver-test"_s);
};

TEST_P(ScreenSaverHolds, EveryCookieIsGivenBackOnce) {
    const HoldCase& c = GetParam();
    ASSERT_FALSE(privateBus_.address().isEmpty()) << "dbus-daemon did not start";
    BusProgram mock(privateBus_,
                    {u"-m"_s, u"dbusmock"_s, u"--system"_s, kScreenSaver, kPath, kScreenSaver});
    ASSERT_TRUE(BusProgram::waitForName(bus_, kScreenSaver)) << "the mock screen saver";
    const QString answer =
        u"import time\ntime.sleep(%1)\n"
        u"self.cookies = getattr(self, 'cookies', -1) + 1\n"
        u"ret = dbus.UInt32(self.cookies)"_s.arg(kAnswerDelayMs / 1000.0);
    for (const QVariantList& method :
         {QVariantList{kScreenSaver, u"Inhibit"_s, u"ss"_s, u"u"_s, answer},
          QVariantList{kScreenSaver, u"UnInhibit"_s, u"u"_s, QString(), QString()}}) {
        const QDBusMessage added = mockCall(u"AddMethod"_s, method);
        ASSERT_NE(added.type(), QDBusMessage::ErrorMessage) << added.errorMessage().toStdString();
    }

    // No logind on this bus: only the screen saver is asked.
    LogindSleep sleep(bus_, bus_);
    sleep.start();
    int holds = 0;
    for (const char step : std::string_view(c.steps)) {
        if (step == 'h') {
            sleep.holdIdle();
            ++holds;
        } else if (step == 'r') {
            sleep.releaseIdle();
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return inhibits() == holds; }, 5000));
            QTest::qWait(kAnswerDelayMs * 2);
        }
    }
    const auto settled = [&](const QList<uint>& expected) {
        (void)QTest::qWaitFor([&] { return cookiesGivenBack().size() >= expected.size(); }, 5000);
        QTest::qWait(kAnswerDelayMs * 2);  // time for one too many
        QList<uint> back = cookiesGivenBack();
        std::sort(back.begin(), back.end());
        return back;
    };
    EXPECT_EQ(settled(c.givenBack), c.givenBack) << c.steps;
    sleep.releaseIdle();
    QList<uint> all;
    for (int i = 0; i < inhibits(); ++i) {
        all << static_cast<uint>(i);
    }
    EXPECT_EQ(inhibits(), holds);
    EXPECT_EQ(settled(all), all) << c.steps << ", then a release";
}

const HoldCase kHoldCases[] = {
    {"ReleasedAfterTheAnswer", "hsr", {0}},
    {"ReleasedBeforeTheAnswer", "hr", {0}},
    {"HeldAgainBeforeTheFirstAnswer", "hrh", {0}},
    {"TwoWholeHolds", "hsrhsr", {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Holds, ScreenSaverHolds, ::testing::ValuesIn(kHoldCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The answers of the bus come through the event loop.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
