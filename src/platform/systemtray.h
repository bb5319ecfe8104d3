#pragma once

#include <QString>
#include <functional>

namespace dorvane {

// The notification-area icon, driven through three properties set in the
// order iconfile, systraytext, trayaction; the action does the work.
class SystemTray {
public:
    enum Action { Add = 0, Modify = 1, Delete = 2 };
    enum Button { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

    virtual ~SystemTray() = default;

    virtual void setIconFile(const QString& path) = 0;
    virtual void setSystrayText(const QString& text) = 0;
    virtual void setTrayAction(int action) = 0;

    // A mouse button was released over the icon.
    std::function<void(int button)> mouseUp;
};

}  // namespace dorvane
