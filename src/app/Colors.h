#pragma once

#include <QColor>

namespace Utilites_100 {
// (255 - r, 255 - g, 255 - b).
QColor OppositeColor(const QColor& c);
} // namespace Utilites_100

namespace TamsaNotes {
// The status labels' colour as start-up set it.
inline QColor KeepStatisticsColor;
} // namespace TamsaNotes
