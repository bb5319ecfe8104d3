// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated year: 999 alarms (workday and weekend alarms among them) on a
// stepping clock and the in-memory store,
// ticked second by second from 1 January 2027 to 1 January 2028 (31,536,000
// ticks) with "Accept" as the answer to every reminder. It checks, against a
// calculation of its own made with Qt's calendar, that every occurrence was
// reminded exactly once and in its own minute, that the repeating alarms end
// where their repeats say, and that the heap does not grow; it reports the
// time and the counts.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <cstdio>

#include "alarm/alarmclock.h"
#include "support/fakes.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane::bench {
namespace {

constexpr int kYear = 2027;
constexpr int kAlarms = 999;

// The wall clock as fields, moved on one second at a time without any date
// library: reading it is as cheap as the tick allows.
class SteppingClock final : public Clock {
public:
    LocalTime now() const override { return t_; }
    void start(int year) {
        t_ = LocalTime{year, 1, 1, 0, 0, 0, QDate(year, 1, 1).dayOfWeek() % 7 + 1};
    }
    void step() {
        if (++t_.second < 60) {
            return;
        }
        t_.second = 0;
        if (++t_.minute < 60) {
            return;
        }
        t_.minute = 0;
        if (++t_.hour < 24) {
            return;
        }
        t_.hour = 0;
        t_.weekday = t_.weekday % 7 + 1;
        if (++t_.day <= QDate(t_.year, t_.month, 1).daysInMonth()) {
            return;
        }
        t_.day = 1;
        if (++t_.month <= 12) {
            return;
        }
        t_.month = 1;
        ++t_.year;
    }
    bool before(int year) const { return t_.year < year; }

private:
    LocalTime t_;
};

// Answers every reminder with "Accept" and notes which alarm it was and
// whether it came in the alarm's own minute.
class ScriptedViews final : public ReminderPresenter {
public:
    void withdraw() override {}
    ReminderAnswer present(const ReminderRequest& request) override {
        ++reminders;
        if (request.text.startsWith(u"Alarm originally set for"_s)) {
            ++late;
        }
        ++byMessage[request.text.section(u"\r\n"_s, -1)];
        return {};
    }
    long long reminders = 0;
    long long late = 0;
    QHash<QString, int> byMessage;
};

struct Plan {
    QString message;
    QDateTime first;
    Repeat repeat;
    Weekdays days{};  // a daily alarm's days; none for every day
};

// Daily alarms kept to some days: workdays, the weekend, Friday to Monday
// (over the year's end: 1 January 2027 is a Friday), each starting on one
// of its days.
struct DaysPlan {
    const char* days;
    QDate first;
    QTime time;
};
const DaysPlan kDaysPlans[] = {{"mon-fri", QDate(kYear, 1, 4), QTime(6, 30)},
                               {"weekend", QDate(kYear, 1, 2), QTime(9, 0)},
                               {"fri-mon", QDate(kYear, 1, 1), QTime(23, 59)}};
constexpr int kDaysAlarms = 3;

// The repeating alarms: three of each repeat code and the days alarms.
int repeatingAlarms() {
    return 3 * repeatCode(Repeat::Yearly) + kDaysAlarms;
}

// One-offs spread through the year (a few seconds' worth of minutes apart,
// at varied hours) and three alarms of each repeat code.
std::vector<Plan> yearPlan() {
    std::vector<Plan> plan;
    const QDateTime start(QDate(kYear, 1, 1), QTime(0, 0), Qt::UTC);
    const int oneOffs = kAlarms - repeatingAlarms();
    const qint64 spacing = 365LL * 24 * 60 / oneOffs;
    for (int i = 0; i < oneOffs; ++i) {
        const qint64 minute = i * spacing + (i * 37) % spacing;
        plan.push_back({u"one-off %1"_s.arg(i + 1), start.addSecs(minute * 60), Repeat::None});
    }
    const QDate firsts[] = {QDate(kYear, 1, 31), QDate(kYear, 1, 29), QDate(kYear, 3, 15)};
    for (int code = repeatCode(Repeat::Hourly); code <= repeatCode(Repeat::Yearly); ++code) {
        const auto repeat = static_cast<Repeat>(code);
        for (int k = 0; k < 3; ++k) {
            const QTime time(repeat == Repeat::Hourly ? 0 : 7 + k, 7 + 17 * k);
            plan.push_back({u"repeat %1 #%2"_s.arg(code).arg(k + 1),
                            QDateTime(firsts[k], time, Qt::UTC), repeat});
        }
    }
    for (const DaysPlan& d : kDaysPlans) {
        plan.push_back({u"days %1"_s.arg(QLatin1StringView(d.days)),
                        QDateTime(d.first, d.time, Qt::UTC), Repeat::Daily,
                        *Weekdays::parse(QLatin1StringView(d.days))});
    }
    return plan;
}

// The next repeat, by Qt's calendar: a month on from the first of the month,
// then the day added back, so that 31 January gives 3 March as our
// deferral does.
QDateTime nextRepeat(const QDateTime& at, Repeat repeat) {
    const QDate d = at.date();
    const QDate first(d.year(), d.month(), 1);
    switch (repeat) {
        case Repeat::Hourly:
            return at.addSecs(3600);
        case Repeat::Daily:
            return at.addDays(1);
        case Repeat::Weekly:
            return at.addDays(7);
        case Repeat::Fortnightly:
            return at.addDays(14);
        case Repeat::Monthly:
            return QDateTime(first.addMonths(1).addDays(d.day() - 1), at.time(), Qt::UTC);
        case Repeat::Quarterly:
            return QDateTime(first.addMonths(3).addDays(d.day() - 1), at.time(), Qt::UTC);
        default:
            return QDateTime(first.addYears(1).addDays(d.day() - 1), at.time(), Qt::UTC);
    }
}

struct Expected {
    int occurrences = 0;
    QDateTime last;  // where the alarm stands at the end of the year
};

Expected expectedFor(const Plan& plan) {
    const QDateTime end(QDate(kYear + 1, 1, 1), QTime(0, 0), Qt::UTC);
    Expected e{0, plan.first};
    while (e.last < end) {
        ++e.occurrences;
        if (plan.repeat == Repeat::None) {
            break;
        }
        e.last = nextRepeat(e.last, plan.repeat);
        while (plan.days.limits() && !plan.days.contains(e.last.date().dayOfWeek())) {
            e.last = e.last.addDays(1);
        }
    }
    return e;
}

size_t heapInUse() {
    return mallinfo2().uordblks;
}

void bmSimulatedYear(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        testsupport::FakePlatform p;
        SteppingClock clock;
        AlarmClock alarms{AlarmServices{clock, p.settings, p.dialogs, p.shutdown}};
        ScriptedViews views;
        alarms.setReminderPresenter(&views);
        AlarmTable table;
        const std::vector<Plan> plan = yearPlan();
        for (const Plan& a : plan) {
            AlarmRecord r;
            r.trigger.year = a.first.date().year(), r.trigger.month = a.first.date().month();
            r.trigger.day = a.first.date().day(), r.trigger.hour = a.first.time().hour();
            r.trigger.minute = a.first.time().minute(), r.repeat = a.repeat;
            r.days = a.days;
            r.display = r.trigger;
            r.message = a.message;
            r.id = table.count() + 1;
            table.append(r);
        }
        alarms.adopt(std::move(table));
        clock.start(kYear);
        size_t heapAfterFirstDay = 0;
        long long ticks = 0;
        QElapsedTimer elapsed;
        elapsed.start();
        state.ResumeTiming();

        while (clock.before(kYear + 1)) {
            alarms.tick();
            clock.step();
            if (++ticks == 24 * 3600) {
                heapAfterFirstDay = heapInUse();
            }
        }

        state.PauseTiming();
        const double seconds = elapsed.nsecsElapsed() / 1e9;
        const size_t heapAtEnd = heapInUse();
        long long expectedReminders = 0;
        int wrongCounts = 0;
        int wrongEnds = 0;
        for (const Plan& a : plan) {
            const Expected e = expectedFor(a);
            expectedReminders += e.occurrences;
            wrongCounts += views.byMessage.value(a.message) != e.occurrences;
            if (a.repeat == Repeat::None) {
                continue;
            }
            const auto found =
                std::find_if(alarms.alarms().begin(), alarms.alarms().end(),
                             [&](const AlarmRecord& r) { return r.message == a.message; });
            const QDateTime at =
                found == alarms.alarms().end()
                    ? QDateTime()
                    : QDateTime(
                          QDate(found->trigger.year, found->trigger.month, found->trigger.day),
                          QTime(found->trigger.hour, found->trigger.minute), Qt::UTC);
            wrongEnds += at != e.last;
        }
        state.counters["ticks"] = double(ticks);
        state.counters["reminders"] = double(views.reminders);
        state.counters["expected"] = double(expectedReminders);
        state.counters["late"] = double(views.late);
        state.counters["saves"] = double(p.settings.commits);
        state.counters["left"] = double(alarms.count());
        state.counters["heap_day1_KiB"] = double(heapAfterFirstDay) / 1024;
        state.counters["heap_end_KiB"] = double(heapAtEnd) / 1024;
        std::printf(
            "year %d in %.1f s: %lld ticks, %lld reminders (%lld expected), %lld late, %d alarms "
            "with a wrong count, %d repeats ending in the wrong place, %d left, "
            "%lld saves, heap %zu KiB after day 1 and %zu KiB at the end\n",
            kYear, seconds, ticks, views.reminders, expectedReminders, views.late, wrongCounts,
            wrongEnds, alarms.count(), static_cast<long long>(p.settings.commits),
            heapAfterFirstDay / 1024, heapAtEnd / 1024);
        std::fflush(stdout);
        const bool asCalculated = views.reminders == expectedReminders && views.late == 0 &&
                                  wrongCounts == 0 && wrongEnds == 0 &&
                                  alarms.count() == repeatingAlarms();
        if (!asCalculated) {
            state.SkipWithError("the year did not go as calculated (see the line above)");
            break;
        }
        if (heapAtEnd > heapAfterFirstDay + 256 * 1024) {
            state.SkipWithError("the heap grew over the year");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(bmSimulatedYear)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace dorvane::bench
