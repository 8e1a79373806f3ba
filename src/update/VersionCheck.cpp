/*
 * Turns version strings into numbers for the component self-check, showing a message and using 0
 * when a string lacks exactly three fields.
 */
#include "update/VersionCheck.h"

#include "platform/Modal.h"
#include "update/UpdateGlobals.h"

namespace UpdateGlobals {

qint32 GetUpdateVersion(const QString& version)
{
    if (const auto n = VersionNumber(version))
        return *n;
    modal().MsgBox(QStringLiteral("This version string: ") + version + QStringLiteral(" is not correctly formated"), 64,
                   QString());
    return 0;
}

void CheckComponentVersion(const QString& label, const QString& own, const QString& current)
{
    const qint32 ownNumber = GetUpdateVersion(own);
    const qint32 currentNumber = GetUpdateVersion(current);
    // A malformed own version reads as 0, so it also draws the warning whenever the current
    // version parses.
    const QString warning = VersionWarning(label, own, ownNumber, current, currentNumber);
    if (!warning.isEmpty())
        modal().MsgBox(warning, 64, QString());
}

} // namespace UpdateGlobals
