// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>

#include "platform/dialogs.h"
#include "utilities/utility.h"
#include "utilities/utilityservices.h"

class QWidget;

namespace dorvane {

class NumbersWindow;

// The number conversions utility: owns its window, which is loaded afresh
// each time it is opened after being closed.
class NumbersUtility final : public Utility {
    Q_OBJECT
public:
    // The window is owned by `owner` (the hidden main window) so that it
    // stays out of the taskbar.
    explicit NumbersUtility(Dialogs& dialogs, QWidget* owner = nullptr);
    NumbersUtility(const UtilityServices& services, QWidget* owner);
    ~NumbersUtility() override;
    Q_DISABLE_COPY_MOVE(NumbersUtility)

    MenuItem menuItem() const override;
    // Opens the window, or brings the open one forward unchanged.
    void showWindow() override;

    // The window while it is open.
    NumbersWindow* window() const;

private:
    Dialogs& dialogs_;
    QWidget* owner_;
    QPointer<NumbersWindow> numbersWindow_;
};

}  // namespace dorvane
