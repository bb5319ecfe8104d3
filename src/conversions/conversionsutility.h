// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>

#include "conversions/unitconversions.h"
#include "platform/dialogs.h"
#include "utilities/utility.h"
#include "utilities/utilityservices.h"

class QWidget;

namespace dorvane {

class ConversionsWindow;

// The unit conversions as the program runs them: the table loaded at
// start-up, the memory register, and the window opened from the tray menu.
class ConversionsUtility final : public Utility {
    Q_OBJECT
public:
    // dataFolder holds "conv.dat"; dialogs shows the file's messages; the
    // window stays with windowParent, off the taskbar.
    ConversionsUtility(QString dataFolder, Dialogs& dialogs, QWidget* windowParent = nullptr);
    ConversionsUtility(const UtilityServices& services, QWidget* windowParent);
    ~ConversionsUtility() override;
    Q_DISABLE_COPY_MOVE(ConversionsUtility)

    MenuItem menuItem() const override;
    // Reads the file, or puts the defaults in its place.
    void startUp() override;
    // A fresh window, or the open one brought forward as it is.
    void showWindow() override;

    // The open window, if any.
    ConversionsWindow* window() const;

private:
    QString dataFolder_;
    Dialogs& dialogs_;
    QPointer<QWidget> windowParent_;
    UnitConversions conversions_;
    QPointer<ConversionsWindow> conversionsWindow_;
};

}  // namespace dorvane
