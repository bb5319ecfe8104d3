#pragma once

#include <QObject>
#include <QPointer>

#include "platform/dialogs.h"

class QWidget;

namespace dorvane {

class NumbersWindow;

// The number conversions utility: owns its window, which is loaded afresh
// each time it is opened after being closed.
class NumbersUtility final : public QObject {
    Q_OBJECT
public:
    // The window is owned by `owner` (the hidden main window) so that it
    // stays out of the taskbar.
    explicit NumbersUtility(Dialogs& dialogs, QWidget* owner = nullptr);
    ~NumbersUtility() override;

    // The window while it is open.
    NumbersWindow* window() const;

public slots:
    // "&Number conversions...": opens the window, or brings the open one
    // forward unchanged.
    void showWindow();

signals:
    // The window's hidden shortcut asks for the battery window.
    void batteryMonitorRequested();

private:
    Dialogs& dialogs_;
    QWidget* owner_;
    QPointer<NumbersWindow> numbersWindow_;
};

}  // namespace dorvane
