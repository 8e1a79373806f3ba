/*
 * Builds the bundle's folder paths from the running executable's folder, whose parent is the
 * contents folder that holds the resources and modules. Each path ends with a slash, and tests may
 * redirect the resources folder.
 */
#include "platform/Bundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
// An empty string means no override, so setting "" restores the real resources folder.
QString g_resourcesOverride;

QString withSlash(QString p)
{
    if (!p.endsWith(u'/'))
        p += u'/';
    return p;
}
} // namespace

namespace Bundle {

QString ExecutableFolder()
{
    return withSlash(QCoreApplication::applicationDirPath());
}

QString ContentsFolder()
{
    // The absolute path of the executable folder's info names its parent, e.g. /opt/app/bin gives
    // /opt/app/.
    return withSlash(QFileInfo(QCoreApplication::applicationDirPath()).absolutePath());
}

QString ResourcesFolder()
{
    if (!g_resourcesOverride.isEmpty())
        return withSlash(g_resourcesOverride);
    return ContentsFolder() + QStringLiteral("Resources/");
}

QString ModuleFile(const QString& fileName)
{
    return ContentsFolder() + QStringLiteral("lib/zephlorium/") + fileName;
}

void SetResourcesFolderForTests(const QString& folder)
{
    g_resourcesOverride = folder;
}

int VersionMajor() { return ZEPH_VERSION_MAJOR; }
int VersionMinor() { return ZEPH_VERSION_MINOR; }
int VersionPatch() { return ZEPH_VERSION_PATCH; }
int VersionBuild() { return ZEPH_VERSION_BUILD; }
QString VersionString() { return QStringLiteral(ZEPH_VERSION_STRING); }

} // namespace Bundle
