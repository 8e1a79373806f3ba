/*
 * Inverts each RGB channel; the result is always opaque, whatever the input's alpha.
 */
#include "app/Colors.h"

namespace Utilites_100 {
QColor OppositeColor(const QColor& c)
{
    return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}
} // namespace Utilites_100
