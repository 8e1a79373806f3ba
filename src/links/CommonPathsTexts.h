#pragma once

#include <QString>

// Texts of the common-path feature (English until the language pass sets them).
namespace CommonPathsModule {

inline QString StrWCommonPathsTitle = QStringLiteral("Common paths through the network");
inline QString StrPathName = QStringLiteral("Path name");
inline QString StrTheValue = QStringLiteral("Value");
// Followed by the name asked for.
inline QString StrClickToSetPath = QStringLiteral("Click here to define the path of the folder ");
inline QString WAskForCommonPathTitle = QStringLiteral("Choosing a common path");
// The caption of the Tools menu item MenuCommonPath; the text dispatcher applies it.
inline QString StrMenuCommonPath = QStringLiteral("Manage common Paths");

// Sets the texts for TamsaBasic::Langage (0 English, 1 French, 2 German); any other value
// leaves them as they are.
void SetLangageCommonPaths();

} // namespace CommonPathsModule
