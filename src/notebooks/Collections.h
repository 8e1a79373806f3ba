#pragma once

namespace TamsaNotes {
// Rebuilds MW.LBCollection, the hidden sorted index of the collections: one row per element of
// ACollection, its name less leading white space, tagged (Qt::UserRole) with its index.
void UpdateTheCollectionsList();
} // namespace TamsaNotes
