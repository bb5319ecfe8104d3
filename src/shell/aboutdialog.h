// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QLabel>

#include "alarm/alarmclock.h"
#include "shell/desktopopen.h"

class QFrame;
class QPushButton;

namespace dorvane {

// The support address: a label that opens itself on a double click.
class UrlLabel final : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// The About window, modeless and loaded afresh each time it is shown.
class AboutDialog final : public QDialog {
    Q_OBJECT
public:
    // supportUrl is the stored, scrambled address.
    AboutDialog(AlarmClock& clock, const QString& iconFolder, const QString& supportUrl,
                UrlOpener open, QWidget* parent = nullptr);

    // The link's double click: asks the desktop to open the address.
    void urllinkDblClick();

private:
    void buildControls(const QString& iconFile);
    void load(const QString& supportUrl);

    AlarmClock& clock_;
    UrlOpener open_;
    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* dateLabel_;
    QLabel* lblDescription_;
    UrlLabel* urlLink_;
    QFrame* line1_;
    QLabel* lblDisclaimer_;
    QPushButton* cmdOK_;
};

}  // namespace dorvane
