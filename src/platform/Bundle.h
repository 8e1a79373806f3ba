#pragma once

#include <QString>

// The application bundle: <root>/bin/zephlorium and <root>/Resources/.
namespace Bundle {

QString ExecutableFolder();   // ends with "/"
QString ContentsFolder();     // the executable folder's parent, ends with "/"
QString ResourcesFolder();    // Contents/Resources/, ends with "/"
QString ModuleFile(const QString& fileName); // a module loaded on first use, Contents/lib/zephlorium/
// Tests point the bundle at another folder ("" restores the real one).
void SetResourcesFolderForTests(const QString& folder);

int VersionMajor();
int VersionMinor();
int VersionPatch();
// The fourth number of the project's version; 0 when it has none.
int VersionBuild();
QString VersionString();

} // namespace Bundle
