// SPDX-License-Identifier: GPL-3.0-or-later
#include "battery/batterygraphwindow.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "battery/batterygraph.h"
#include "battery/batterylog.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

// The outer size is 8160 x 5160 twips; the frame takes its share, and the
// client area keeps the graph (to x 8100) and the buttons (to y 5055).
constexpr int kClientWidth = 8100;
constexpr int kClientHeight = 5115;

QRect twipsRect(int left, int top, int width, int height) {
    return {twips(left), twips(top), twips(width), twips(height)};
}

QPushButton* button(QWidget* parent, const QString& name, const QString& caption,
                    const QRect& place) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // A caption longer than the English one widens its button to the left,
    // so the buttons keep their right edges.
    QStyleOptionButton option;
    option.initFrom(b);
    const int wanted =
        b->fontMetrics().size(Qt::TextShowMnemonic, caption).width() +
        b->style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(), b).width();
    QRect geometry = place;
    if (wanted > geometry.width()) {
        geometry.setLeft(geometry.right() + 1 - wanted);
    }
    b->setGeometry(geometry);
    return b;
}

}  // namespace

BatteryGraphWindow::BatteryGraphWindow(const BatteryLog& batteryLog, QWidget* parent)
    : QWidget(parent, kDialogWithCloseBox), batteryLog_(batteryLog) {
    setObjectName(u"battstat"_s);
    setWindowTitle(tr("Battery monitor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(kClientWidth), twips(kClientHeight));
    setMouseTracking(true);
    refreshButton_ = button(this, u"btnrefresh"_s, tr("&Refresh"), twipsRect(6000, 4680, 975, 375));
    okayButton_ = button(this, u"btnokay"_s, tr("&Okay"), twipsRect(7200, 4680, 855, 375));
    infoLabel_ = new QLabel(longestBatteryReading(), this);
    infoLabel_->setObjectName(u"lblinfo"_s);
    // The longest reading (this one) fits its line in the graph's own font.
    infoLabel_->setFont(arialFont(7.5));
    infoLabel_->setGeometry(twipsRect(120, 4800, 5775, 255));
    connect(refreshButton_, &QPushButton::clicked, this, &BatteryGraphWindow::drawBatteryGraph);
    connect(okayButton_, &QPushButton::clicked, this, &QWidget::close);
}

void BatteryGraphWindow::resetView() {
    infoLabel_->clear();
    drawBatteryGraph();
}

void BatteryGraphWindow::drawBatteryGraph() {
    update();
}

// The drawing is made afresh from the log whenever the window is painted,
// so it survives being covered.
void BatteryGraphWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    dorvane::drawBatteryGraph(painter, batteryLog_);
}

void BatteryGraphWindow::mouseMoveEvent(QMouseEvent* event) {
    const QPointF pos = event->position();
    infoLabel_->setText(
        showBatteryReading(batteryLog_, pixelsToTwips(1) * pos.x(), pixelsToTwips(1) * pos.y()));
}

}  // namespace dorvane
