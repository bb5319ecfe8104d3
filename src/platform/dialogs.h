// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace dorvane {

// The line break of a message's text (and of the text files kept in the same
// form).
inline const QString kCrLf = QStringLiteral("\r\n");

enum class MessageIcon { None, Information, Question, Exclamation, Stop };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBox {
    QString text;  // lines separated by kCrLf
    QString title = QStringLiteral("Dorvane");
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    MessageAnswer defaultButton = MessageAnswer::Ok;
    bool setForeground = false;
};

// Modal message boxes. Implementations keep the event loop running while the
// box is open, so timers go on ticking underneath.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual MessageAnswer show(const MessageBox& box) = 0;
};

}  // namespace dorvane
