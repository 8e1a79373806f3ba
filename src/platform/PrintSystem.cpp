#include "platform/PrintSystem.h"

#include "platform/Bundle.h"

#include <QLibrary>

namespace {
QString g_moduleOverride;
} // namespace

QString PrintModulePath()
{
    if (!g_moduleOverride.isEmpty())
        return g_moduleOverride;
    return Bundle::ContentsFolder() + QStringLiteral("lib/zephlorium/zeph_print.so");
}

void SetPrintModuleForTests(const QString& path)
{
    g_moduleOverride = path;
}

// The module, once loaded, stays loaded for the run: its page setups live as long.
std::unique_ptr<PageSetup> MakePageSetup()
{
    QLibrary module(PrintModulePath());
    using Make = PageSetup* (*)();
    if (const auto make = reinterpret_cast<Make>(module.resolve(kMakePageSetupFunction)))
        return std::unique_ptr<PageSetup>(make());
    return nullptr;
}
