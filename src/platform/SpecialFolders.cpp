/*
 * Returns the standard configuration and desktop locations with a trailing slash added when it is
 * missing, so names can be appended directly.
 */
#include "platform/SpecialFolders.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString withSlash(QString p)
{
    // An empty location comes back as "/".
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}
} // namespace

namespace SpecialFolders {

QString Preferences()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

QString Desktop()
{
    return withSlash(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

} // namespace SpecialFolders
