#pragma once

#include <QColor>

namespace Utilites_100 {
// (255 - r, 255 - g, 255 - b).
QColor OppositeColor(const QColor& c);
} // namespace Utilites_100
