// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QMenu;

namespace dorvane {

// The program's icon in the notification area. Once shown it stays there
// until hidden: when the tray host restarts and loses it, the tray puts it
// back by itself, with the picture and tooltip last set.
class SystemTray : public QObject {
    Q_OBJECT
public:
    enum class Button { Left, Right, Middle };
    Q_ENUM(Button)

    using QObject::QObject;

    // The picture, from an icon file; kept while the icon is hidden.
    virtual void setIcon(const QString& file) = 0;
    virtual void setToolTip(const QString& text) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;

    // Whether a tray host is there to show the icon.
    virtual bool hostAvailable() const = 0;

    // The tray menu, for hosts that draw an application's menu themselves
    // and never pass a right click on. Hosts that do pass it on leave the
    // menu to the program, which pops it up on activated(Button::Right).
    virtual void setMenu(QMenu* menu) { static_cast<void>(menu); }

signals:
    // A mouse button was released over the icon, also while one of the
    // program's modal boxes is open.
    void activated(dorvane::SystemTray::Button button);
};

}  // namespace dorvane
