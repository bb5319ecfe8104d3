// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QList>
#include <QObject>
#include <memory>

namespace dorvane {

// A tray host that starts takes the tray selection and tells every client so
// with a MANAGER message on the root window: X11's counterpart of the
// "TaskbarCreated" broadcast. Waiting for it costs nothing while idle, where
// asking Qt each second whether a tray is there goes through the platform
// plugin every time.
class TrayAnnouncements final : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    TrayAnnouncements(quint32 managerAtom, QList<quint32> traySelections);

    // Watches Qt's X connection (one tray selection per X screen); null when
    // the program does not run on X11.
    static std::unique_ptr<TrayAnnouncements> onX11();

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A new tray host took the tray selection.
    void announced();

private:
    quint32 managerAtom_;
    QList<quint32> traySelections_;
};

}  // namespace dorvane
