// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the alarm sound from a test script, one command a line on standard
// input, and tells on standard output what it does. `--player PATH` runs
// another player program than the one built beside it.
//
//   prepare | start {"sound":..,"ring":bool,"limit":min,"volume":%,"fade":s}
//   | stop | names | quit
//
//   took <command> <wall us> <processor us> <waits>
//                                   how long the call held the GUI thread,
//                                   how much of it it computed, and how
//                                   often it slept waiting for something
//                                   (time taken by other programs is neither)
//   fallback theme|bell <reason>    finished    names <name>...
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>

#include "platform/linux/gstreameralarmsound.h"

using namespace dorvane;
using namespace Qt::Literals::StringLiterals;

namespace {

void say(const QString& line) {
    std::cout << line.toStdString() << std::endl;
}

qint64 threadProcessorMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

long threadWaits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

AlarmSoundRequest requestFrom(const QByteArray& json) {
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    AlarmSoundRequest request;
    request.sound = object.value(u"sound").toString();
    request.untilAnswered = object.value(u"ring").toBool();
    request.ringLimitMinutes = object.value(u"limit").toInt(request.ringLimitMinutes);
    request.volumePercent = object.value(u"volume").toInt(request.volumePercent);
    request.fadeSeconds = object.value(u"fade").toInt(request.fadeSeconds);
    return request;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const qsizetype player = arguments.indexOf(u"--player"_s);
    GStreamerAlarmSound sound(SoundTheme(), player > 0 && player + 1 < arguments.size()
                                                ? arguments[player + 1]
                                                : QString());
    QObject::connect(&sound, &AlarmSound::fallbackPlayed,
                     [](AlarmSound::Fallback fallback, const QString& reason) {
                         say(u"fallback "_s +
                             (fallback == AlarmSound::Fallback::Bell ? u"bell "_s : u"theme "_s) +
                             reason);
                     });
    QObject::connect(&sound, &AlarmSound::finished, [] { say(u"finished"_s); });

    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        std::string line;
        if (!std::getline(std::cin, line)) {
            QApplication::quit();
            return;
        }
        const QByteArray text = QByteArray::fromStdString(line).trimmed();
        const QByteArray command =
            text.left(text.indexOf(' ') < 0 ? text.size() : text.indexOf(' '));
        QElapsedTimer took;
        took.start();
        const qint64 processorBefore = threadProcessorMicroseconds();
        const long waitsBefore = threadWaits();
        if (command == "prepare") {
            sound.prepare();
        } else if (command == "start") {
            sound.start(requestFrom(text.mid(command.size())));
        } else if (command == "stop") {
            sound.stop();
        } else if (command == "names") {
            say(u"names "_s + sound.themeSoundNames().join(u' '));
        } else if (command == "quit") {
            QApplication::quit();
        } else {
            say(u"unknown "_s + QString::fromUtf8(command));
            return;
        }
        const qint64 wall = took.nsecsElapsed() / 1000;
        const qint64 processor = threadProcessorMicroseconds() - processorBefore;
        const long waits = threadWaits() - waitsBefore;
        say(u"took "_s + QString::fromUtf8(command) + u' ' + QString::number(wall) + u' ' +
            QString::number(processor) + u' ' + QString::number(waits));
    });
    say(u"ready"_s);
    return QApplication::exec();
}
