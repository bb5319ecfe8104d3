// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/modalclicks.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <optional>

#include "platform/systemtray.h"

namespace dorvane {

ModalTrayClicks::ModalTrayClicks(std::function<bool(quint32)> isTrayWindow,
                                 std::function<bool()> blocked)
    : isTrayWindow_(std::move(isTrayWindow)), blocked_(std::move(blocked)) {}

namespace {

// A mouse button event, core or XInput2, reduced to what the icon needs.
struct ButtonEvent {
    bool release = false;
    quint32 window = 0;
    quint32 button = 0;
    quint32 time = 0;
};

// XInput2 device events (how Qt takes the mouse when the server has XI2):
// the fields of the protocol's DeviceEvent at their fixed offsets.
constexpr quint16 kXiButtonPress = 4;
constexpr quint16 kXiButtonRelease = 5;

struct XiDeviceEvent {
    uint8_t responseType;
    uint8_t extension;
    uint16_t sequence;
    uint32_t length;
    uint16_t eventType;
    uint16_t deviceid;
    uint32_t time;
    uint32_t detail;
    uint32_t root;
    uint32_t event;
};

std::optional<ButtonEvent> buttonEvent(const xcb_generic_event_t* event) {
    const int kind = event->response_type & ~0x80;
    if (kind == XCB_BUTTON_PRESS || kind == XCB_BUTTON_RELEASE) {
        const auto* core = reinterpret_cast<const xcb_button_press_event_t*>(event);
        return ButtonEvent{kind == XCB_BUTTON_RELEASE, core->event, core->detail, core->time};
    }
    if (kind == XCB_GE_GENERIC) {
        const auto* xi = reinterpret_cast<const XiDeviceEvent*>(event);
        if (xi->eventType == kXiButtonPress || xi->eventType == kXiButtonRelease) {
            return ButtonEvent{xi->eventType == kXiButtonRelease, xi->event, xi->detail, xi->time};
        }
    }
    return std::nullopt;
}

}  // namespace

bool ModalTrayClicks::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" || !blocked_()) {
        return false;
    }
    const auto button = buttonEvent(static_cast<const xcb_generic_event_t*>(message));
    if (!button || !isTrayWindow_(button->window)) {
        return false;
    }
    // Only a whole click counts: the release of the click on the menu item
    // that opened the box still arrives here, with no press behind it. XInput2
    // reports each event twice (master pointer and the device behind it).
    if (!button->release) {
        pressedButton_ = button->button;
    } else if (button->button == pressedButton_) {
        pressedButton_ = 0;
        emit released(button->button == XCB_BUTTON_INDEX_3 ? SystemTray::Button::Right
                                                           : SystemTray::Button::Left);
    }
    return true;
}

bool isQtTrayIconWindow(quint32 window) {
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QSystemTrayIconSys") && widget->internalWinId() == window) {
            return true;
        }
    }
    return false;
}

}  // namespace dorvane
