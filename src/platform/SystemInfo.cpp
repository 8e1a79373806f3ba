/*
 * Passes QSysInfo's host name, product type and product name through. It maps the system locale's
 * language to a language-number text, which a test can fix through g_autoLangage.
 */
#include "platform/SystemInfo.h"

#include <QLocale>
#include <QSysInfo>

namespace SystemInfo {

namespace {
std::optional<QString> g_autoLangage;
}

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

QString OSName()
{
    return QSysInfo::productType();
}

QString OSVersionString()
{
    return QSysInfo::prettyProductName();
}

QString kAutoLangage()
{
    // A text set by a test wins, even an empty one.
    if (g_autoLangage)
        return *g_autoLangage;
    switch (QLocale::system().language()) {
    case QLocale::English:
        return QStringLiteral("0");
    case QLocale::French:
        return QStringLiteral("1");
    case QLocale::German:
        return QStringLiteral("2");
    default:
        return QString();
    }
}

void SetAutoLangageForTests(std::optional<QString> text)
{
    g_autoLangage = std::move(text);
}

} // namespace SystemInfo
