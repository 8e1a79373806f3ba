#include "platform/NetworkInfo.h"

#include <QNetworkInterface>

namespace {
std::unique_ptr<NetworkInfo>& current()
{
    static std::unique_ptr<NetworkInfo> n = std::make_unique<SystemNetworkInfo>();
    return n;
}
} // namespace

NetworkInfo& networkInfo()
{
    return *current();
}

std::unique_ptr<NetworkInfo> setNetworkInfo(std::unique_ptr<NetworkInfo> n)
{
    std::swap(current(), n);
    return n;
}

bool NetworkInfo::Connected() const
{
    for (const Interface& i : Interfaces())
        if (i.Up && !i.Loopback && i.IPAddress != u"0.0.0.0")
            return true;
    return false;
}

QList<NetworkInfo::Interface> SystemNetworkInfo::Interfaces() const
{
    QList<Interface> result;
    for (const QNetworkInterface& ni : QNetworkInterface::allInterfaces()) {
        Interface i;
        i.MACAddress = ni.hardwareAddress();
        i.Up = ni.flags().testFlag(QNetworkInterface::IsUp);
        i.Loopback = ni.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry& e : ni.addressEntries()) {
            if (e.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                i.IPAddress = e.ip().toString();
                i.SubnetMask = e.netmask().toString();
                break;
            }
        }
        result.append(i);
    }
    return result;
}
