#pragma once

#include <QString>

// Interface texts of the record editor (English until the language pass sets them).
namespace TEditFieldModule {
inline QString StrDataLocked = QStringLiteral("Your data are locked.");
inline QString StrUrlTitle = QStringLiteral("URL");
inline QString StrEPswTitle = QStringLiteral("Password");
inline QString StrCreationDate = QStringLiteral("Creation date: ");
inline QString StrModificationDate = QStringLiteral("Modification date:");
} // namespace TEditFieldModule

namespace TListBoxModule {
inline QString StrColumnTitle1 = QStringLiteral("Topics");
} // namespace TListBoxModule

// Help texts of the record rows' buttons.
namespace Outils {
inline QString StrBBPNote = QStringLiteral("Add a note");
inline QString StrBBMNote = QStringLiteral("Delete this note");
} // namespace Outils
