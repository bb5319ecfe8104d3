// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/qtdialogs.h"

#include <QMessageBox>

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

QMessageBox::Icon toQt(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::Question:
            return QMessageBox::Question;
        case MessageIcon::Exclamation:
            return QMessageBox::Warning;
        case MessageIcon::Stop:
            return QMessageBox::Critical;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MessageAnswer QtDialogs::show(const MessageBox& box) {
    QMessageBox dialog(toQt(box.icon), box.title, QString(box.text).replace(u"\r\n"_s, u"\n"_s));
    // Texts carry what users typed and names from files: shown as they stand,
    // never read as markup.
    dialog.setTextFormat(Qt::PlainText);
    if (box.buttons == MessageButtons::YesNo) {
        dialog.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        dialog.setDefaultButton(box.defaultButton == MessageAnswer::No ? QMessageBox::No
                                                                       : QMessageBox::Yes);
        dialog.setEscapeButton(QMessageBox::No);
    } else {
        dialog.setStandardButtons(QMessageBox::Ok);
        dialog.setDefaultButton(QMessageBox::Ok);
    }
    // A tray program has no window of its own in front: boxes must stay on top
    // or they open behind whatever the user is working in.
    dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (box.setForeground) {
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    }
    const int result = dialog.exec();
    if (box.buttons == MessageButtons::YesNo) {
        return result == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::Ok;
}

}  // namespace dorvane
