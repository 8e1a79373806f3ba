#pragma once

#include <QString>

// Texts of the common paths and of opening documents (English until the language pass sets them).
namespace CommonPathsModule {

inline QString StrWCommonPathsTitle = QStringLiteral("Common paths through the network");
inline QString StrPathName = QStringLiteral("Path name");
inline QString StrTheValue = QStringLiteral("Value");
// Followed by the name asked for.
inline QString StrClickToSetPath = QStringLiteral("Click here to define the path of the folder ");
inline QString WAskForCommonPathTitle = QStringLiteral("Choosing a common path");
// The caption of the Tools menu item MenuCommonPath; the text dispatcher applies it.
inline QString StrMenuCommonPath = QStringLiteral("Manage common Paths");
// Shown when a document, folder or address could not open because the desktop's opener is missing.
inline QString StrNoOpener = QStringLiteral(
    "Documents and addresses cannot be opened: the program xdg-open (package xdg-utils) is not installed.");
// Shown when the desktop's opener did not open a document, folder or address (%1).
inline QString StrCannotOpen =
    QStringLiteral("%1 cannot be opened: the desktop's opener xdg-open found no program for it.");

// Sets the texts for TamsaBasic::Langage (0 English, 1 French, 2 German); any other value
// leaves them as they are.
void SetLangageCommonPaths();

} // namespace CommonPathsModule
