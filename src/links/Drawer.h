#pragma once

#include <QStringList>

namespace TamsaNotes {
// Paths of the applications drawer's entries.
inline QStringList filesOnDrawers;
inline qint32 NbrAppOnDrawer = 0;
} // namespace TamsaNotes
