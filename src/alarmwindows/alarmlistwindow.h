// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>
#include <QHash>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

#include "alarm/alarmclock.h"
#include "alarm/alarmtree.h"

namespace dorvane {

// The alarm list window "Alarms": every alarm in a tree by year, month and
// day. Created hidden at start-up and kept for the whole run; its close box
// only hides it. Its controls are made when it is first shown.
class AlarmListWindow final : public QWidget {
    Q_OBJECT
public:
    // Tree nodes carry their key ("year_2009", "alarm_3", ...) in this role.
    static constexpr int kKeyRole = Qt::UserRole;

    AlarmListWindow(AlarmClock& clock, std::function<bool()> shuttingDown,
                    QWidget* parent = nullptr);

    // Key of the node last clicked; empty after every rebuild.
    QString nodeId;
    // Button of the last mouse press on the tree: 1 left, 2 right, 0 after a rebuild.
    int nodeBtn = 0;

    // Shows the list, or offers to create the first alarm when there is none.
    void display();
    // Rebuilds the tree in the form "Actual time" chooses; shows the window.
    void buildAlarmTree();
    void setActualTimeVisible(bool visible);
    // Makes the tree and buttons if not made yet (showing does it too).
    void ensureControls();
    void setVisible(bool visible) override;

    // The alarm the selected node stands for; 0 when no alarm node is selected.
    int selectedIndex() const;

    // Commands on the selected alarm, for the buttons and the alarm menu.
    void editSelected();
    void deleteSelected();
    void deferSelected(int minutes, int days);
    void skipSelected();
    void informSelected();

    QLocale locale;  // month and weekday names

signals:
    // For the program, which owns the editor and the alarm menu.
    void newAlarmRequested();
    void editRequested(int index);
    void alarmMenuRequested(const QPoint& globalPos);
    // Alt and the right button on "Close": the hidden way out.
    void quitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* makeButton(const char* name, const QString& caption);
    void buildTree(TreeForm form);
    void fillTree(const AlarmTreeNodes& tree);
    void revealMonthsAndToday(const QString& todayKey);
    void clickHandling();
    void onDoubleClick();
    void closeButtonReleased(const QMouseEvent& event);
    void layOut();
    // The table changed: an open list follows it, and goes when it empties.
    void followAlarms();

    AlarmClock& clock_;
    std::function<bool()> shuttingDown_;
    // Null until the controls are made.
    QTreeWidget* alist_ = nullptr;
    QPushButton* editButton_ = nullptr;
    QPushButton* deleteButton_ = nullptr;
    QPushButton* newButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QCheckBox* tickActual_ = nullptr;
    QHash<QString, QTreeWidgetItem*> nodes_;
    bool centred_ = false;
};

}  // namespace dorvane
