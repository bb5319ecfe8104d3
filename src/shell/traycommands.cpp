// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/traycommands.h"

#include "alarm/alarmtext.h"
#include "storage/regularfile.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

void confirmExit(AlarmWorld& world) {
    // The box stays marked open until the program has shut down: no click may
    // open anything between the answer and the end.
    const AlarmWorld::ModalBoxGuard guard(world);
    const MessageAnswer answer =
        world.platform().dialogs.show({.text = u"Are you sure you wish to quit Dorvane?"_s,
                                       .icon = MessageIcon::Question,
                                       .buttons = MessageButtons::YesNo,
                                       .defaultButton = MessageAnswer::No});
    if (answer == MessageAnswer::Yes) {
        world.platform().shutdown.shutDown();
    }
}

namespace {

// The desktop's opener reports success for a file that is not there, so the
// page is looked for first; opened without blocking, so a named pipe in its
// place cannot hang us, and only a regular file is handed on.
QString helpFailure(const QString& helpFile, const UrlOpener& open) {
    const FileContents page = probeRegularFile(helpFile);
    if (page.problem == FileProblem::Missing) {
        return u"The help page "_s + helpFile + u" could not be found."_s;
    }
    if (page.problem == FileProblem::NotRegular) {
        return u"The help page "_s + helpFile + u" is "_s + page.detail + u", not a page."_s;
    }
    if (page.problem != FileProblem::None) {
        return u"The help page "_s + helpFile + u" cannot be read ("_s + page.detail + u")."_s;
    }
    if (const auto failure = open(QUrl::fromLocalFile(helpFile))) {
        return failure->description + u": "_s + helpFile;
    }
    return {};
}

}  // namespace

void openHelp(AlarmWorld& world, const QString& helpFile, const UrlOpener& open) {
    const QString failure = helpFailure(helpFile, open);
    if (!failure.isEmpty()) {
        world.messageBox({.text = failure});
    }
}

bool offerFirstAlarm(AlarmWorld& world) {
    const MessageAnswer answer =
        world.messageBox({.text = u"There are no alarms currently set..."_s + kCrLf + kCrLf +
                                  u"Would you like to create a new alarm?"_s,
                          .icon = MessageIcon::Question,
                          .buttons = MessageButtons::YesNo});
    return answer == MessageAnswer::Yes;
}

}  // namespace dorvane
