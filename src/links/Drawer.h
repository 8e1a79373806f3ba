#pragma once

#include <QStringList>

namespace TamsaNotes {
// Paths of the applications drawer's entries.
inline QStringList filesOnDrawers;
inline qint32 NbrAppOnDrawer = 0;
// True while the preferences reader has the drawer rebuilt: the drawer keeps its list as it
// is and writes nothing.
inline bool UpdateFromPref = false;
} // namespace TamsaNotes
