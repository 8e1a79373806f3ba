#pragma once

#include <QString>

// Texts of the common-path feature (English until the language pass sets them).
namespace CommonPathsModule {

inline QString StrWCommonPathsTitle;
inline QString StrPathName;
inline QString StrTheValue;
inline QString StrClickToSetPath; // followed by the name asked for
inline QString WAskForCommonPathTitle;
// The caption of the Tools menu item MenuCommonPath; the menu bar applies it.
inline QString StrMenuCommonPath;

// Sets the texts for TamsaBasic::Langage (0 English, 1 French, 2 German); any other value
// leaves them as they are.
void SetLangageCommonPaths();

} // namespace CommonPathsModule
