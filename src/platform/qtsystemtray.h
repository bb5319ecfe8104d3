#pragma once

#include <QObject>
#include <QSystemTrayIcon>

#include "systemtray.h"

namespace dorvane {

// The tray icon control over QSystemTrayIcon. No context menu is set on the
// icon, so right clicks reach the program, which decides what to pop up.
class QtSystemTray final : public QObject, public SystemTray {
    Q_OBJECT
public:
    explicit QtSystemTray(QObject* parent = nullptr);

    void setIconFile(const QString& path) override;
    void setSystrayText(const QString& text) override;
    void setTrayAction(int action) override;

    bool isShown() const { return icon_.isVisible(); }
    QString toolTip() const { return icon_.toolTip(); }
    QString iconFile() const { return iconFile_; }

private:
    void onActivated(QSystemTrayIcon::ActivationReason reason);

    QSystemTrayIcon icon_;
    QString iconFile_;
    QString text_;
};

}  // namespace dorvane
