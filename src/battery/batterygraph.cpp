// SPDX-License-Identifier: GPL-3.0-or-later
#include "battery/batterygraph.h"

#include <QPainter>

#include "battery/batterylog.h"
#include "widgetsupport/twips.h"

using namespace Qt::Literals::StringLiterals;

namespace dorvane {

namespace {

constexpr int kLeft = 420;
constexpr int kRight = 8100;
constexpr int kTop = 40;
constexpr int kBottom = 4440;
constexpr int kTwipsPerPercent = 44;
constexpr int kTwipsPerMinute = 32;
constexpr int kDotRadius = 24;
// A gap entry's charge of -1 would put its dot 44 twips below the 0 percent
// line; it is lifted this much, to just below the line.
constexpr int kGapLift = 32;

const QColor kGrid(64, 64, 64);

// Twips as fractional pixels: the dots are 32 twips (about 2 pixels) apart,
// so rounding each one to a whole pixel would bunch them.
QPointF at(double x, double y) {
    return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

// Text whose top lies at y, its right edge (AlignRight) or its left edge at x.
void drawText(QPainter& painter, double x, double y, const QString& text, Qt::Alignment side) {
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const QPointF corner = at(x, y);
    const double left = side == Qt::AlignRight ? corner.x() - width : corner.x();
    painter.drawText(QPointF(left, corner.y() + metrics.ascent()), text);
}

void drawChargeGrid(QPainter& painter) {
    painter.setFont(arialFont(7.5));
    for (int p = 0; p <= 100; p += 5) {
        const int y = kBottom - kTwipsPerPercent * p;
        painter.setPen(kGrid);
        painter.drawLine(at(kLeft, y), at(kRight, y));
        if (p < 100) {
            painter.setPen(Qt::black);
            drawText(painter, 380, 4340 - kTwipsPerPercent * p, QString::number(p), Qt::AlignRight);
        }
    }
}

void drawTimeGrid(QPainter& painter) {
    painter.setFont(arialFont(6.5));
    for (int m = 0; m <= 240; m += 10) {
        const int x = kLeft + kTwipsPerMinute * m;
        painter.setPen(kGrid);
        painter.drawLine(at(x, kTop), at(x, kBottom));
        // Printed as a number: a blank where the minus sign would be.
        const QString label = m == 0 ? u" 0"_s : QString::number(-m);
        painter.setPen(Qt::black);
        drawText(painter, 8000 - kTwipsPerMinute * m, 4450, label, Qt::AlignLeft);
    }
}

QColor dotColour(const BatterySample& sample) {
    if (sample.charge == BatteryLog::kGapCharge) {
        return {255, 0, 255};
    }
    if (sample.onMains) {
        return {0, 0, 255};
    }
    if (sample.charge >= 67) {
        return {0, 255, 0};
    }
    return sample.charge <= 33 ? QColor(255, 0, 0) : QColor(255, 255, 0);
}

void drawDots(QPainter& painter, const BatteryLog& batteryLog) {
    const double radius = static_cast<double>(kDotRadius) / kTwipsPerPixel;
    for (int i = 1; i <= batteryLog.sampleCount(); ++i) {
        const BatterySample& sample = batteryLog.entry(i);
        const QColor colour = dotColour(sample);
        const int lift = sample.charge == BatteryLog::kGapCharge ? kGapLift : 0;
        painter.setPen(colour);
        painter.setBrush(colour);
        painter.drawEllipse(
            at(8096 - kTwipsPerMinute * i, kBottom - kTwipsPerPercent * sample.charge - lift),
            radius, radius);
    }
    painter.setBrush(Qt::NoBrush);
}

}  // namespace

void drawBatteryGraph(QPainter& painter, const BatteryLog& batteryLog) {
    drawChargeGrid(painter);
    drawTimeGrid(painter);
    drawDots(painter, batteryLog);
}

}  // namespace dorvane
