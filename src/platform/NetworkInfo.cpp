/*
 * Keeps one replaceable NetworkInfo behind networkInfo() and lists the system's interfaces from
 * getifaddrs. It starts as a SystemNetworkInfo until setNetworkInfo swaps in another. Interfaces
 * makes two passes over the same list. The first makes one entry for each link-layer (AF_PACKET)
 * record, with its hardware address and flags. The second gives each entry the first IPv4 address
 * and mask whose label matches its name. Connected works on whatever Interfaces returns, so a
 * replacement object changes it as well.
 */
#include "platform/NetworkInfo.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>

namespace {
std::unique_ptr<NetworkInfo>& current()
{
    // Made on the first call, so networkInfo() finds an object until setNetworkInfo is given a
    // null pointer.
    static std::unique_ptr<NetworkInfo> n = std::make_unique<SystemNetworkInfo>();
    return n;
}

QString hardwareAddress(const sockaddr_ll& link)
{
    QString text;
    for (int i = 0; i < link.sll_halen && i < int(sizeof link.sll_addr); ++i)
        text += QStringLiteral("%1%2").arg(i ? QStringLiteral(":") : QString()).arg(link.sll_addr[i], 2, 16, QChar(u'0'));
    return text.toUpper();
}

QString ipv4Text(const sockaddr* address)
{
    char text[INET_ADDRSTRLEN] = {};
    // A null pointer or any family but IPv4 gives an empty string, which the caller takes as "skip
    // this entry".
    if (address == nullptr || address->sa_family != AF_INET
        || ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text) == nullptr)
        return {};
    return QString::fromLatin1(text);
}
} // namespace

NetworkInfo& networkInfo()
{
    return *current();
}

std::unique_ptr<NetworkInfo> setNetworkInfo(std::unique_ptr<NetworkInfo> n)
{
    // The previous object comes back to the caller, so a test can put it in place again
    // afterwards.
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
    ifaddrs* all = nullptr;
    if (::getifaddrs(&all) != 0)
        return {};
    // Each link comes once as a packet entry (flags, hardware address), before its addresses.
    QList<Interface> result;
    QList<QByteArray> names;
    for (const ifaddrs* a = all; a != nullptr; a = a->ifa_next) {
        if (a->ifa_addr == nullptr || a->ifa_addr->sa_family != AF_PACKET)
            continue;
        Interface i;
        i.MACAddress = hardwareAddress(*reinterpret_cast<const sockaddr_ll*>(a->ifa_addr));
        i.Up = (a->ifa_flags & IFF_UP) != 0;
        i.Loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        result.append(i);
        names.append(a->ifa_name);
    }
    // One flag per entry: only the first IPv4 address found for a name is taken, and later ones
    // are skipped.
    QList<bool> addressed(result.size(), false);
    for (const ifaddrs* a = all; a != nullptr; a = a->ifa_next) {
        const QString ip = ipv4Text(a->ifa_addr);
        if (ip.isEmpty())
            continue;
        // An address labelled "eth0:1" belongs to eth0.
        const QByteArray name(a->ifa_name);
        qsizetype index = names.indexOf(name);
        if (index < 0)
            index = names.indexOf(name.left(name.indexOf(':')));
        if (index < 0 || addressed[index])
            continue; // the first IPv4 address is the interface's
        addressed[index] = true;
        result[index].IPAddress = ip;
        // An entry with a null netmask gets an empty mask text.
        result[index].SubnetMask = ipv4Text(a->ifa_netmask);
    }
    ::freeifaddrs(all);
    return result;
}
