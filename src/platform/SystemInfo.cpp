#include "platform/SystemInfo.h"

#include <QLocale>
#include <QSysInfo>

namespace SystemInfo {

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

} // namespace SystemInfo
