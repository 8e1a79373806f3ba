#pragma once

#include <QString>

namespace UpdateGlobals {
// The version number of a three-field version string; 0 after a message otherwise.
qint32 GetUpdateVersion(const QString& version);
// The component self-check: warns when the own version is below the current one.
void CheckComponentVersion(const QString& label, const QString& own, const QString& current);
} // namespace UpdateGlobals
