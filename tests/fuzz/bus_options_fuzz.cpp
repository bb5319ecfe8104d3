// SPDX-License-Identifier: GPL-3.0-or-later
// AddAlarmWithOptions' dictionary as a caller on the bus may send it: each
// entry a name (one of ours or any text), a type and a value, read from the
// bytes. Only known names of the right type are taken; what is taken either
// stores exactly one alarm with that sound or is refused with the settings
// left as they were. The same dictionary goes to AddTimerWithOptions.

#include <QString>
#include <QVariantMap>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "remote/alarmrequests.h"
#include "remote/dbusservice.h"
#include "support/fakes.h"

using namespace dorvane;

namespace {

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Bytes {
public:
    Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t byte() { return empty() ? 0 : data_[at_++]; }
    qint32 number() {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = (value << 8U) | byte();
        }
        qint32 result = 0;
        std::memcpy(&result, &value, sizeof result);
        return result;
    }
    QString text() {
        const size_t length = std::min<size_t>(byte(), size_ - std::min(at_, size_));
        const QString out = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_),
                                              static_cast<qsizetype>(length));
        at_ += length;
        return out;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

const char* const kNames[] = {"important", "tweak",  "ring", "repeat",
                              "sound",     "volume", "fade", "days"};

// AddTimerWithOptions: the same dictionary with any number of seconds.
void checkTimer(qint32 seconds, const QVariantMap& options) {
    const auto request = newTimerRequest(seconds, QString(), options);
    if (const auto* refusal = std::get_if<QString>(&request)) {
        require(!refusal->isEmpty());
        return;
    }
    testsupport::FakePlatform platform;
    const auto before = platform.settings.values;
    AlarmRequests requests(platform.alarms);
    const TimerRequest& taken = std::get<TimerRequest>(request);
    const RequestReply reply = requests.addTimer(taken);
    require(!reply.text.isEmpty());
    if (reply.done) {
        require(seconds > 0 && platform.alarms.count() == 1);
        require(platform.alarms.alarm(1).sound == taken.sound);
    } else {
        require(platform.alarms.count() == 0 && platform.settings.values == before);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Bytes bytes(data, size);
    QVariantMap options;
    while (!bytes.empty() && options.size() < 16) {
        const uint8_t which = bytes.byte();
        const QString name = which < 8 * 28 ? QString::fromLatin1(kNames[which % 8]) : bytes.text();
        switch (bytes.byte() % 5) {
            case 0:
                options.insert(name, (bytes.byte() & 1U) != 0);
                break;
            case 1:
                options.insert(name, bytes.text());
                break;
            case 2:
                options.insert(name, bytes.number());
                break;
            case 3:
                options.insert(name, qint64{bytes.number()});
                break;
            default:
                options.insert(name, static_cast<double>(bytes.number()));
                break;
        }
    }
    // The timer's seconds: the input's last four bytes, which the
    // dictionary shares.
    Bytes tail(data + (size >= 4 ? size - 4 : 0), std::min<size_t>(size, 4));
    checkTimer(tail.number(), options);
    const auto request =
        newAlarmRequest(QStringLiteral("2030-01-02 03:04"), QStringLiteral("x"), options);
    if (const auto* refusal = std::get_if<QString>(&request)) {
        require(!refusal->isEmpty());
        return 0;
    }
    const NewAlarmRequest& taken = std::get<NewAlarmRequest>(request);
    testsupport::FakePlatform platform;
    const auto before = platform.settings.values;
    AlarmRequests requests(platform.alarms);
    const RequestReply reply = requests.add(taken);
    require(!reply.text.isEmpty());
    if (reply.done) {
        require(platform.alarms.count() == 1);
        const AlarmSoundSettings& stored = platform.alarms.alarm(1).sound;
        require(stored == taken.sound);
        require(AlarmSoundSettings::volumeAllowed(stored.volumePercent) &&
                AlarmSoundSettings::fadeAllowed(stored.fadeSeconds));
        require(!stored.sound.contains(QLatin1Char('/')) ||
                stored.sound.startsWith(QLatin1Char('/')));
        // Days asked for make a daily alarm that keeps to them, or to no
        // limit when they were the whole week.
        const AlarmRecord& alarm = platform.alarms.alarm(1);
        if (taken.days) {
            const std::optional<Weekdays> days = Weekdays::parse(*taken.days);
            require(days && alarm.repeat == Repeat::Daily);
            require(alarm.keepsToDays() == days->limits());
        } else {
            require(!alarm.keepsToDays());
        }
    } else {
        require(platform.alarms.count() == 0 && platform.settings.values == before);
    }
    return 0;
}
