// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm/alarmfile.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <optional>

#include "alarm/alarmtext.h"
#include "alarm/calendar.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

const QString kCountKey = u"Alarm count"_s;

AlarmTime parseStoredTime(const QString& text) {
    return {leadingNumber(text.mid(0)), leadingNumber(text.mid(5)), leadingNumber(text.mid(8)),
            leadingNumber(text.mid(11)), leadingNumber(text.mid(14))};
}

bool flagAt(const QString& options, int position) {
    return options.size() > position && options[position] == QLatin1Char('T');
}

// One field of a stored time, of the alarm's own time or of its display time.
enum class Field { Year, Month, Day, Hour, Minute };

QString fault(Field field, bool display, int index, int value) {
    // Whole sentences, so each language words them its own way.
    static constexpr std::array<std::array<const char*, 5>, 2> kSentences{{
        {QT_TRANSLATE_NOOP("AlarmFile", "The year specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile", "The month specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile", "The day specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile", "The hour specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile", "The minute specified in alarm %1 is invalid (it is %2)")},
        {QT_TRANSLATE_NOOP("AlarmFile",
                           "The display year specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile",
                           "The display month specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile",
                           "The display day specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile",
                           "The display hour specified in alarm %1 is invalid (it is %2)"),
         QT_TRANSLATE_NOOP("AlarmFile",
                           "The display minute specified in alarm %1 is invalid (it is %2)")},
    }};
    return QCoreApplication::translate(
               "AlarmFile", kSentences.at(display ? 1 : 0).at(static_cast<size_t>(field)))
        .arg(index)
        .arg(value);
}

// The first failing field of one time, in the order year, month, hour, minute.
QString timeFault(bool display, int index, const AlarmTime& t) {
    if (t.year < 1900 || t.year > 2100) {
        return fault(Field::Year, display, index, t.year);
    }
    if (t.month < 1 || t.month > 12) {
        return fault(Field::Month, display, index, t.month);
    }
    if (t.hour < 0 || t.hour > 23) {
        return fault(Field::Hour, display, index, t.hour);
    }
    if (t.minute < 0 || t.minute > 59) {
        return fault(Field::Minute, display, index, t.minute);
    }
    return {};
}

// "Alarm count" is a 16-bit number, so no index above this is ever read.
constexpr int kMostAlarms = 32767;

// The index an alarm key belongs to, or 0 for any other key: only the exact
// prefix alarmKeyPrefix writes, followed by one of the four fields, counts.
int alarmIndexOfKey(const QString& key) {
    static const QString kStart = u"Alarm "_s;
    if (!key.startsWith(kStart)) {
        return 0;
    }
    const qsizetype space = key.indexOf(u' ', kStart.size());
    if (space < 0) {
        return 0;
    }
    bool ok = false;
    const int index = QStringView(key).sliced(kStart.size(), space - kStart.size()).toInt(&ok);
    if (!ok || index < 1 || index > kMostAlarms) {
        return 0;
    }
    const QStringView field = QStringView(key).sliced(space + 1);
    const bool known = field == u"Time" || field == u"Disp" || field == u"Options" ||
                       field == u"Message" || field == u"Sound" || field == u"Ring" ||
                       field == u"Volume" || field == u"Fade" || field == kDaysKey ||
                       field == kSecondKey;
    return known && key.startsWith(alarmKeyPrefix(index)) ? index : 0;
}

// The highest index with any key stored, found among the keys themselves:
// any index may be missing (alarm 999 among a thousand), and a count that
// claims more proves nothing.
int lastStoredIndex(const SettingsStore& settings) {
    int last = 0;
    for (const QString& key : settings.keys(kAlarmsSection)) {
        last = std::max(last, alarmIndexOfKey(key));
    }
    return last;
}

struct CountToLoad {
    int count = 0;
    QString notice;  // for the user when the stored count was not believed
};

// "Alarm count" is read as the leading number, like the other fields, and
// checked against the alarm keys actually present: a count that cannot be
// read, or one below the alarms stored, would silently drop alarms that the
// next save then deletes for good, so every stored alarm is loaded instead.
// A count of 0 or less is a table the user emptied; its old keys stay unread.
CountToLoad countToLoad(const SettingsStore& settings) {
    const QString text = settings.get(kSettingsSection, kCountKey, u"0"_s);
    const std::optional<int> number = leadingNumberIfAny(text);
    const bool readable = number.has_value();
    const int claimed = readable ? std::min(*number, kMostAlarms) : 0;
    if (readable && claimed <= 0) {
        return {};
    }
    const int stored = lastStoredIndex(settings);
    if (readable && claimed >= stored) {
        return {stored, {}};
    }
    if (stored == 0) {
        return {};
    }
    return {
        stored,
        QStringList{
            QCoreApplication::translate(
                "AlarmFile", R"(The alarm count in the settings file is invalid (it is "%1"), but )"
                             "alarms up to number %2 are stored there, so all %2 alarms were "
                             "loaded.")
                .arg(text, QString::number(stored)),
            QCoreApplication::translate(
                "AlarmFile", "Please check your alarms; the next save stores the right count.")}
            .join(kCrLf)};
}

// A whole number and nothing else, or nothing.
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Each key on its own: a value that cannot be used is left at its default,
// and the alarm loads as it would have without it.
AlarmSoundSettings readSound(const SettingsStore& settings, const QString& prefix) {
    AlarmSoundSettings sound;
    const QString name = settings.get(kAlarmsSection, prefix + kSoundKey).trimmed();
    if (storedSoundUsable(name)) {
        sound.sound = name;
    }
    sound.ringUntilAnswered = settings.get(kAlarmsSection, prefix + kRingKey)
                                  .trimmed()
                                  .compare(u"True"_s, Qt::CaseInsensitive) == 0;
    if (const std::optional<int> volume =
            wholeNumber(settings.get(kAlarmsSection, prefix + kVolumeKey));
        volume && AlarmSoundSettings::volumeAllowed(*volume)) {
        sound.volumePercent = *volume;
    }
    if (const std::optional<int> fade =
            wholeNumber(settings.get(kAlarmsSection, prefix + kFadeKey));
        fade && AlarmSoundSettings::fadeAllowed(*fade)) {
        sound.fadeSeconds = *fade;
    }
    return sound;
}

// Only what differs from the beep is written, so a file of plain alarms
// stays exactly as it always was.
void writeSound(SettingsBatch& batch, const QString& prefix, const AlarmSoundSettings& sound) {
    const AlarmSoundSettings plain;
    if (sound.sound != plain.sound) {
        batch.set(kAlarmsSection, prefix + kSoundKey, sound.sound);
    }
    if (sound.ringUntilAnswered != plain.ringUntilAnswered) {
        batch.set(kAlarmsSection, prefix + kRingKey, u"True"_s);
    }
    if (sound.volumePercent != plain.volumePercent) {
        batch.set(kAlarmsSection, prefix + kVolumeKey, QString::number(sound.volumePercent));
    }
    if (sound.fadeSeconds != plain.fadeSeconds) {
        batch.set(kAlarmsSection, prefix + kFadeKey, QString::number(sound.fadeSeconds));
    }
}

AlarmRecord readAlarm(const SettingsStore& settings, int index) {
    const QString prefix = alarmKeyPrefix(index);
    AlarmRecord alarm;
    alarm.trigger = parseStoredTime(settings.get(kAlarmsSection, prefix + u"Time"_s));
    alarm.display = parseStoredTime(settings.get(kAlarmsSection, prefix + u"Disp"_s));

    const QString options = settings.get(kAlarmsSection, prefix + u"Options"_s);
    alarm.important = flagAt(options, 0);
    alarm.triggered = flagAt(options, 1);
    alarm.tweak = flagAt(options, 2);
    alarm.repeat = static_cast<Repeat>(leadingNumber(options.mid(6)));
    const qsizetype bang = options.indexOf(u'!', 6);
    alarm.id = bang >= 0 ? leadingNumber(options.mid(bang + 1)) : 0;
    alarm.expired = false;

    alarm.message = settings.get(kAlarmsSection, prefix + u"Message"_s).left(kMessageLimit);
    if (alarm.message.trimmed().isEmpty()) {
        alarm.message = QCoreApplication::translate("AlarmFile", "<this alarm has no message>");
    }
    alarm.sound = readSound(settings, prefix);
    // Only a daily alarm keeps to days; a value that cannot be read leaves
    // it ringing every day.
    if (const QString stored = alarm.repeat == Repeat::Daily
                                   ? settings.get(kAlarmsSection, prefix + kDaysKey)
                                   : QString();
        !stored.isEmpty()) {
        if (const std::optional<Weekdays> days = Weekdays::parse(stored); days && days->limits()) {
            alarm.days = *days;
        }
    }
    // A timer's second; anything unusable leaves the alarm at its minute's
    // start, as older versions read it.
    if (const std::optional<int> second =
            wholeNumber(settings.get(kAlarmsSection, prefix + kSecondKey));
        second && *second > 0 && *second < 60) {
        alarm.trigger.second = *second;
        alarm.display.second = *second;
    }
    return alarm;
}

}  // namespace

bool storedSoundUsable(const QString& sound) {
    // A path must be whole: a relative one would depend on the folder the
    // program happens to start in.
    return !sound.contains(u'/') || sound.startsWith(u'/');
}

int ringLimitMinutes(const SettingsStore& settings) {
    const std::optional<int> minutes = wholeNumber(settings.get(kSettingsSection, kRingLimitKey));
    if (!minutes || *minutes < AlarmSoundRequest::kMinRingLimitMinutes ||
        *minutes > AlarmSoundRequest::kMaxRingLimitMinutes) {
        return AlarmSoundRequest::kDefaultRingLimitMinutes;
    }
    return *minutes;
}

QString alarmKeyPrefix(int index) {
    const QString digits = index > 999 ? QString::number(index)
                                       : QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
    return u"Alarm "_s + digits + u' ';
}

QString formatStoredTime(const AlarmTime& t) {
    return slashedDate(t.year, t.month, t.day) + u'-' + twoDigits(t.hour) + u':' +
           twoDigits(t.minute);
}

QString formatOptions(const AlarmRecord& alarm) {
    const auto flag = [](bool value) { return value ? u"T"_s : u"F"_s; };
    return flag(alarm.important) + flag(alarm.triggered) + flag(alarm.tweak) + u"XX!"_s +
           QString::number(repeatCode(alarm.repeat)) + u'!' + QString::number(alarm.id);
}

AlarmFile::AlarmFile(SettingsStore& settings) : settings_(settings) {}

QString AlarmFile::save(const AlarmTable& table) {
    SettingsBatch batch;
    batch.set(kSettingsSection, kCountKey, QString::number(table.count()));
    if (table.count() > 0) {
        batch.removeSection(kAlarmsSection);
        for (int i = 1; i <= table.count(); ++i) {
            const AlarmRecord& a = table.at(i);
            const QString prefix = alarmKeyPrefix(i);
            batch.set(kAlarmsSection, prefix + u"Time"_s, formatStoredTime(a.trigger));
            batch.set(kAlarmsSection, prefix + u"Disp"_s, formatStoredTime(a.display));
            batch.set(kAlarmsSection, prefix + u"Options"_s, formatOptions(a));
            batch.set(kAlarmsSection, prefix + u"Message"_s, a.trimmedMessage());
            writeSound(batch, prefix, a.sound);
            if (a.keepsToDays()) {
                batch.set(kAlarmsSection, prefix + kDaysKey, a.days.names().join(u','));
            }
            if (a.trigger.second != 0) {
                batch.set(kAlarmsSection, prefix + kSecondKey, QString::number(a.trigger.second));
            }
        }
    }
    return settings_.commit(batch);
}

LoadedAlarms AlarmFile::load() const {
    LoadedAlarms loaded;
    if (const QString damage = settings_.inspect(); !damage.isEmpty()) {
        loaded.notices << damage;
    }
    const CountToLoad count = countToLoad(settings_);
    if (!count.notice.isEmpty()) {
        loaded.notices << count.notice;
    }
    for (int i = 1; i <= count.count; ++i) {
        loaded.table.append(readAlarm(settings_, i));
    }
    return loaded;
}

QString storedTimeFault(int index, const AlarmTime& trigger, const AlarmTime& display) {
    QString text = timeFault(false, index, trigger);
    const QString displayFault = timeFault(true, index, display);
    if (!displayFault.isEmpty()) {
        text = displayFault;
    }
    if (text.isEmpty() && !validDay(trigger.year, trigger.month, trigger.day)) {
        text = fault(Field::Day, false, index, trigger.day);
    }
    if (text.isEmpty() && !validDay(display.year, display.month, display.day)) {
        text = fault(Field::Day, true, index, display.day);
    }
    return text;
}

QString repairNotice(const QString& firstLine, const AlarmRecord& alarm) {
    return QStringList{
        firstLine,
        QCoreApplication::translate("AlarmFile",
                                    "Please edit this alarm to set the desired alarm time..."),
        QString(),
        QCoreApplication::translate("AlarmFile", "The message provided with this alarm is:"),
        QString(),
        u"\t"_s + alarm.trimmedMessage()}
        .join(kCrLf);
}

}  // namespace dorvane
