// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/x11/trayannouncements.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <utility>

namespace dorvane {

namespace {

// only_if_exists is 0, so the server creates the atom if it is missing. A failed reply yields
// XCB_ATOM_NONE, which onX11 treats as failure.
quint32 internAtom(xcb_connection_t* connection, const QByteArray& name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(
        connection, /*only_if_exists=*/0, static_cast<uint16_t>(name.size()), name.constData());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const quint32 atom = reply != nullptr ? reply->atom : quint32{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

}  // namespace

TrayAnnouncements::TrayAnnouncements(quint32 managerAtom, QList<quint32> traySelections)
    : managerAtom_(managerAtom), traySelections_(std::move(traySelections)) {}

std::unique_ptr<TrayAnnouncements> TrayAnnouncements::onX11() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return nullptr;
    }
    // One selection atom per X screen: "_NET_SYSTEM_TRAY_S0", "_NET_SYSTEM_TRAY_S1" on a server
    // with two screens.
    const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
    QList<quint32> selections;
    for (int screen = 0; screen < screens; ++screen) {
        selections << internAtom(connection, "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen));
    }
    const quint32 manager = internAtom(connection, "MANAGER");
    // If any atom could not be interned, nothing is watched, just as when the program is not on
    // X11.
    if (manager == XCB_ATOM_NONE || selections.contains(XCB_ATOM_NONE)) {
        return nullptr;
    }
    return std::make_unique<TrayAnnouncements>(manager, selections);
}

bool TrayAnnouncements::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // MANAGER messages arrive through SendEvent, which sets bit 0x80, so the bit is masked before
    // comparing.
    if ((event->response_type & ~0x80) != XCB_CLIENT_MESSAGE) {
        return false;
    }
    const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
    // Other managers (of settings, of the clipboard) announce themselves the
    // same way; only the tray's selection counts.
    if (client->format == 32 && client->type == managerAtom_ &&
        traySelections_.contains(client->data.data32[1])) {
        emit announced();
    }
    return false;  // Qt follows the tray host too
}

}  // namespace dorvane
