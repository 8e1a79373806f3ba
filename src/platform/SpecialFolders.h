#pragma once

#include <QString>

// The user's folders, as absolute paths ending with "/".
namespace SpecialFolders {

QString Preferences(); // the configuration folder (~/.config)
QString Desktop();

} // namespace SpecialFolders
