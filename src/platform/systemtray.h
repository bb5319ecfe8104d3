// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class QMenu;

namespace dorvane {

// The notification-area icon, driven through three properties set in the
// order iconfile, systraytext, trayaction; the action does the work.
class SystemTray : public QObject {
    Q_OBJECT
public:
    enum Action { Add = 0, Modify = 1, Delete = 2 };
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    using QObject::QObject;

    virtual void setIconFile(const QString& path) = 0;
    virtual void setSystrayText(const QString& text) = 0;
    virtual void setTrayAction(int action) = 0;

    // Whether a tray host is there to show the icon.
    virtual bool hostAvailable() const = 0;

    // The tray menu, for hosts that draw an application's menu themselves
    // and never pass a right click on. Hosts that do pass it on leave the
    // menu to the program, which pops it up on mouseUp(RightButton).
    virtual void setMenu(QMenu* menu) { static_cast<void>(menu); }

signals:
    // A mouse button was released over the icon, also while one of the
    // program's modal boxes is open.
    void mouseUp(int button);
    // A tray host (re)started and holds none of the icons it had.
    void hostRestarted();
};

}  // namespace dorvane
