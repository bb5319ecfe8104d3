#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include "conversions/unitconversions.h"
#include "platform/dialogs.h"

class QWidget;

namespace dorvane {

class ConversionsWindow;

// The unit conversions as the program runs them: the table loaded at
// start-up, the memory register, and the window opened from the tray menu.
class ConversionsUtility final : public QObject {
    Q_OBJECT
public:
    // dataFolder holds "conv.dat"; dialogs shows the file's messages; the
    // window stays with windowParent, off the taskbar.
    ConversionsUtility(QString dataFolder, Dialogs& dialogs, QWidget* windowParent = nullptr);
    ~ConversionsUtility() override;

    // Start-up's step: reads the file, or puts the defaults in its place.
    void loadConversions();

    const UnitConversions& conversions() const { return conversions_; }
    // The open window, if any.
    ConversionsWindow* window() const;

public slots:
    // The tray menu's "&Conversions...": a fresh window, or the open one
    // brought forward as it is.
    void showWindow();

private:
    QString dataFolder_;
    Dialogs& dialogs_;
    QPointer<QWidget> windowParent_;
    UnitConversions conversions_;
    QPointer<ConversionsWindow> conversionsWindow_;
};

}  // namespace dorvane
