#pragma once

#include <QFont>
#include <QString>

namespace dorvane {

// Window layouts are measured in twips: 1440 to the inch, 15 to a logical
// pixel at 96 dpi (Qt's high-DPI scaling does the rest).
constexpr int Twips(int twips) {
    return twips / 15;
}

// Arial, which fontconfig maps to its metric twin Liberation Sans.
inline QFont ArialFont(qreal points, bool bold = false, bool italic = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

}  // namespace dorvane
