// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

namespace dorvane {

class BatteryLog;

// Paints the grid, its scales and one dot per logged minute onto a surface
// laid out like the battery window's client area (twips, 15 to a pixel).
void drawBatteryGraph(QPainter& painter, const BatteryLog& batteryLog);

}  // namespace dorvane
