#pragma once

#include <QString>

// Interface texts of the record editor (English until the language pass sets them).
namespace TEditFieldModule {
inline QString StrDataLocked = QStringLiteral("Your data are locked.");
} // namespace TEditFieldModule

namespace TListBoxModule {
inline QString StrColumnTitle1 = QStringLiteral("Topics");
} // namespace TListBoxModule
