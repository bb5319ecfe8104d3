// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarmwindows/alarmlistwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>

#include "alarm/alarminfo.h"
#include "alarm/alarmtext.h"
#include "alarm/alarmtree.h"
#include "alarm/deferral.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The layout rules work on the outer window size; the frame adds this much
// (in twips) to the inner area on the desktop the layout was drawn for.
constexpr int kFrameWidth = 135;
constexpr int kFrameHeight = 470;
constexpr int kMinWidth = 4545;  // outer size
constexpr int kMinHeight = 2380;
constexpr int kMargin = 120;  // the tree's left edge
constexpr int kTreeIndent = 486;

struct Rect {
    int left, top, width, height;
};
constexpr Rect kTree{120, 120, 4935, 4335};
// "&Delete selected" and "Actual time" are wider (and the check box taller)
// than first drawn, so that their texts fit in the desktop's own font.
constexpr Rect kEdit{120, 4560, 1335, 375};
constexpr Rect kDelete{1560, 4560, 1515, 375};
constexpr Rect kNew{120, 5040, 1335, 375};
constexpr Rect kClose{3720, 5040, 1335, 375};
constexpr Rect kActual{3720, 4650, 1410, 300};
constexpr int kButtonGap = kDelete.left - kEdit.left - kEdit.width;
constexpr int kInnerWidth = 5160;
constexpr int kInnerHeight = 5520;

void place(QWidget* w, const Rect& r) {
    w->setGeometry(twips(r.left), twips(r.top), twips(r.width), twips(r.height));
}

QString noAlarmsError(const QString& contact) {
    return QStringList{
        QCoreApplication::translate("dorvane::AlarmListWindow",
                                    "Internal error: We were called to regenerate the alarm "
                                    "list, but no alarms have been set!"),
        QString(),
        QCoreApplication::translate("dorvane::AlarmListWindow",
                                    "This error is NOT critical, simply add an alarm and try "
                                    "again!"),
        QString(),
        QCoreApplication::translate("dorvane::AlarmListWindow",
                                    "However, I'd appreciate it (a lot) if you could let me know "
                                    "how you got this message to appear; please email me at:"),
        u"\t"_s + contact,
    }
        .join(kCrLf);
}

QString keyOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, AlarmListWindow::kKeyRole).toString() : QString();
}

}  // namespace

AlarmListWindow::AlarmListWindow(AlarmClock& clock, std::function<bool()> shuttingDown,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), clock_(clock), shuttingDown_(std::move(shuttingDown)) {
    connect(&clock, &AlarmClock::alarmsChanged, this, &AlarmListWindow::followAlarms);
    connect(&clock, &AlarmClock::tweakChanged, this, &AlarmListWindow::setActualTimeVisible);
    setObjectName(u"alarmlist"_s);
    setWindowTitle(tr("Alarms"));
    setMinimumSize(twips(kMinWidth - kFrameWidth), twips(kMinHeight - kFrameHeight) + 1);
    resize(twips(kInnerWidth), twips(kInnerHeight));
}

// The window lives hidden from start-up on, and many users never open it:
// its tree and buttons (a megabyte of item-view code and data) are made the
// first time it is shown or asked about its controls.
void AlarmListWindow::ensureControls() {
    if (alist_ != nullptr) {
        return;
    }
    alist_ = new QTreeWidget(this);
    alist_->setObjectName(u"alist"_s);
    alist_->setAccessibleName(u"alist"_s);
    alist_->setHeaderHidden(true);
    alist_->setColumnCount(1);
    editButton_ = makeButton("btnedit", tr("&Edit selected"));
    deleteButton_ = makeButton("btndelete", tr("&Delete selected"));
    newButton_ = makeButton("btnnew", tr("Create &new"));
    closeButton_ = makeButton("btnclose", tr("&Close"));
    tickActual_ = new QCheckBox(tr("Actual time"), this);
    tickActual_->setObjectName(u"tickactual"_s);
    tickActual_->setVisible(clock_.tweak().enabled());
    layOut();
    editButton_->setEnabled(false);
    deleteButton_->setEnabled(false);

    connect(editButton_, &QPushButton::clicked, this, &AlarmListWindow::editSelected);
    connect(deleteButton_, &QPushButton::clicked, this, &AlarmListWindow::deleteSelected);
    connect(newButton_, &QPushButton::clicked, this, &AlarmListWindow::newAlarmRequested);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::hide);
    connect(tickActual_, &QCheckBox::clicked, this, &AlarmListWindow::buildAlarmTree);
    connect(alist_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        // Keyboard moves count as node clicks, so the buttons follow them.
        if (current) {
            nodeId = keyOf(current);
            editButton_->setEnabled(nodeId.startsWith(u"alarm_"_s));
            deleteButton_->setEnabled(editButton_->isEnabled());
        }
    });
    connect(alist_, &QTreeWidget::itemDoubleClicked, this, &AlarmListWindow::onDoubleClick);
    alist_->viewport()->installEventFilter(this);
    closeButton_->installEventFilter(this);
}

void AlarmListWindow::setVisible(bool visible) {
    if (visible) {
        ensureControls();
    }
    QWidget::setVisible(visible);
}

void AlarmListWindow::setActualTimeVisible(bool visible) {
    if (tickActual_ != nullptr) {
        tickActual_->setVisible(visible);
    }
}

QPushButton* AlarmListWindow::makeButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

void AlarmListWindow::display() {
    if (clock_.count() > 0) {
        bringForward(*this);
        buildAlarmTree();
        return;
    }
    const MessageAnswer answer =
        clock_.messageBox({.text = tr("There are no alarms currently set...") + kCrLf + kCrLf +
                                   tr("Would you like to create a new alarm?"),
                           .icon = MessageIcon::Question,
                           .buttons = MessageButtons::YesNo});
    if (answer == MessageAnswer::Yes) {
        emit newAlarmRequested();
    }
}

void AlarmListWindow::buildAlarmTree() {
    ensureControls();
    if (clock_.count() == 0) {
        clock_.messageBox({.text = noAlarmsError(clock_.contactAddress())});
        hide();
        return;
    }
    // "Actual time" only counts while the tweak is configured, as only then
    // can the user see and untick it.
    const bool actual = tickActual_->isChecked() && clock_.tweak().enabled();
    buildTree(actual ? TreeForm::Actual : TreeForm::OnScreen);
}

void AlarmListWindow::buildTree(TreeForm form) {
    // The old items go first: built beside them, a tree of 999 alarms held
    // both at once and left the heap that much larger after each reload.
    alist_->clear();
    nodes_.clear();
    const AlarmTreeNodes tree =
        buildTreeNodes(clock_.alarms(), clock_.tweak(), clock_.now(), form, locale);
    fillTree(tree);
    if (!isVisible()) {
        show();
    }
    revealMonthsAndToday(tree.todayKey);
    if (form == TreeForm::OnScreen) {
        alist_->setIndentation(twips(kTreeIndent));
        alist_->setFocus();
    }
    nodeId.clear();
    nodeBtn = 0;
    clickHandling();
}

void AlarmListWindow::fillTree(const AlarmTreeNodes& tree) {
    nodes_.reserve(static_cast<qsizetype>(tree.nodes.size()));
    QList<QTreeWidgetItem*> years;
    for (const TreeNode& node : tree.nodes) {
        QTreeWidgetItem* parent = node.parentKey.isEmpty() ? nullptr : nodes_.value(node.parentKey);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem();
        if (!parent) {
            years.append(item);
        }
        item->setText(0, node.text);
        item->setData(0, kKeyRole, node.key);
        nodes_.insert(node.key, item);
    }
    alist_->addTopLevelItems(years);
}

void AlarmListWindow::revealMonthsAndToday(const QString& todayKey) {
    for (int i = 0; i < alist_->topLevelItemCount(); ++i) {
        alist_->topLevelItem(i)->setExpanded(true);
    }
    QTreeWidgetItem* today = nodes_.value(todayKey);
    if (!today) {
        return;
    }
    today->parent()->setExpanded(true);
    today->setExpanded(true);
    alist_->setCurrentItem(today);
    alist_->scrollToItem(today);
}

int AlarmListWindow::selectedIndex() const {
    const int index = alarmIndexFromNodeId(nodeId);
    return index <= clock_.count() ? index : 0;
}

void AlarmListWindow::clickHandling() {
    const bool alarmSelected = nodeId.startsWith(u"alarm_"_s);
    editButton_->setEnabled(alarmSelected);
    deleteButton_->setEnabled(alarmSelected);
    if (alarmSelected && nodeBtn == 2) {
        emit alarmMenuRequested(QCursor::pos());
    }
}

void AlarmListWindow::onDoubleClick() {
    if (nodeId.startsWith(u"alarm_"_s)) {
        editSelected();
    }
}

void AlarmListWindow::editSelected() {
    const int index = selectedIndex();
    if (index > 0) {
        emit editRequested(index);
    }
}

void AlarmListWindow::deleteSelected() {
    const int index = selectedIndex();
    if (index <= 0) {
        return;
    }
    // A refusal or a failed save has been told already; the tree follows
    // the table through alarmsChanged.
    static_cast<void>(clock_.removeAfterAsking(index));
}

void AlarmListWindow::deferSelected(int minutes, int days) {
    const int index = selectedIndex();
    if (index > 0) {
        // A failed save has been told already, and the alarm keeps its time.
        static_cast<void>(clock_.defer(index, minutes, days));
    }
}

void AlarmListWindow::skipSelected() {
    const int index = selectedIndex();
    if (index <= 0) {
        return;
    }
    // A failed save has been told already; a refusal (a one-off reached by
    // a greyed item's shortcut, a time past 2100) is told here.
    const ChangeOutcome outcome = clock_.skipNextTime(index);
    if (outcome.result() == ChangeOutcome::Result::Refused && !outcome.text().isEmpty()) {
        clock_.messageBox({.text = outcome.text(), .icon = MessageIcon::Exclamation});
    }
}

void AlarmListWindow::informSelected() {
    const int index = selectedIndex();
    if (index > 0) {
        clock_.messageBox({.text = alarmInformationText(clock_.alarm(index), index),
                           .title = alarmInformationTitle(clock_.remindersHeld()),
                           .icon = MessageIcon::Information});
    }
}

bool AlarmListWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    const bool release = event->type() == QEvent::MouseButtonRelease;
    if (watched == closeButton_ && release) {
        closeButtonReleased(*static_cast<QMouseEvent*>(event));
    } else if (watched == alist_->viewport() && (press || release)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (press) {
            nodeBtn = mouse->button() == Qt::RightButton ? 2 : 1;
        } else if (QTreeWidgetItem* item = alist_->itemAt(mouse->position().toPoint())) {
            alist_->setCurrentItem(item);
            nodeId = keyOf(item);
            clickHandling();
        } else {
            clickHandling();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AlarmListWindow::closeButtonReleased(const QMouseEvent& event) {
    // A hidden way out: Alt and the right button on "Close" end the program.
    if (event.button() == Qt::RightButton && event.modifiers().testFlag(Qt::AltModifier)) {
        emit quitRequested();
    }
}

void AlarmListWindow::followAlarms() {
    if (!isVisible()) {
        return;
    }
    if (clock_.count() > 0) {
        buildAlarmTree();
    } else {
        hide();
    }
}

void AlarmListWindow::closeEvent(QCloseEvent* event) {
    if (shuttingDown_ && shuttingDown_()) {
        event->accept();
        return;
    }
    event->ignore();
    hide();
}

void AlarmListWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (centred_) {
        return;
    }
    centred_ = true;
    centreOnScreen(*this);
}

void AlarmListWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void AlarmListWindow::layOut() {
    if (alist_ == nullptr || isMinimized()) {
        return;
    }
    const int outerWidth = std::max(pixelsToTwips(QWidget::width()) + kFrameWidth, kMinWidth);
    const int outerHeight = std::max(pixelsToTwips(QWidget::height()) + kFrameHeight, kMinHeight);
    const int closeLeft = outerWidth - kClose.width - 2 * kMargin;
    const int closeTop = outerHeight - 2 * kClose.height - kMargin - 80;
    const int editTop = closeTop - kEdit.height - 100;
    place(closeButton_, {closeLeft, closeTop, kClose.width, kClose.height});
    // "Actual time" stands over Close, beside the delete button; in a window
    // too narrow for both it goes down between "Create &new" and Close. A
    // longer caption than the English one widens it to the left.
    const int actualWidth = std::max(kActual.width, pixelsToTwips(tickActual_->sizeHint().width()));
    if (closeLeft >= kDelete.left + kDelete.width + kButtonGap) {
        place(tickActual_, {closeLeft + kActual.width - actualWidth,
                            closeTop - kActual.height - 160, actualWidth, kActual.height});
    } else {
        place(tickActual_,
              {closeLeft - kButtonGap / 2 - actualWidth,
               closeTop + (kClose.height - kActual.height) / 2, actualWidth, kActual.height});
    }
    place(newButton_, {kNew.left, closeTop, kNew.width, kNew.height});
    place(editButton_, {kEdit.left, editTop, kEdit.width, kEdit.height});
    place(deleteButton_, {kDelete.left, editTop, kDelete.width, kDelete.height});
    place(alist_, {kTree.left, kTree.top, outerWidth - 3 * kMargin, editTop - 100 - kTree.top});
}

}  // namespace dorvane
