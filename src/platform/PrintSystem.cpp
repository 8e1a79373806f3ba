/*
 * Finds the print module's file, either the bundle's or one set by a test, and makes a page setup
 * through the function that module exports.
 */
#include "platform/PrintSystem.h"

#include "platform/Bundle.h"
#include "platform/LoadedLibrary.h"


namespace {
QString g_moduleOverride;
} // namespace

QString PrintModulePath()
{
    if (!g_moduleOverride.isEmpty())
        return g_moduleOverride;
    return Bundle::ModuleFile(QStringLiteral("zeph_print.so"));
}

void SetPrintModuleForTests(const QString& path)
{
    g_moduleOverride = path;
}

std::unique_ptr<PageSetup> MakePageSetup()
{
    return MakeFromModule<PageSetup>(PrintModulePath(), kMakePageSetupFunction);
}
