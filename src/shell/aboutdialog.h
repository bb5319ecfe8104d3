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
    void openSupportLink();

private:
    void buildControls(const QString& iconFile);
    void load(const QString& supportUrl);

    AlarmClock& clock_;
    UrlOpener open_;
    QLabel* iconPicture_;
    QLabel* titleLabel_;
    QLabel* versionLabel_;
    QLabel* dateLabel_;
    QLabel* descriptionLabel_;
    UrlLabel* supportLink_;
    QFrame* separator_;
    QLabel* disclaimerLabel_;
    QPushButton* okButton_;
};

}  // namespace dorvane
