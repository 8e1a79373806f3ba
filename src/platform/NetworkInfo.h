#pragma once

#include <QList>
#include <QString>
#include <memory>

// The computer's network interfaces, in the system's order.
class NetworkInfo {
public:
    struct Interface {
        QString IPAddress = QStringLiteral("0.0.0.0"); // its first IPv4 address; "0.0.0.0" for none
        QString MACAddress;
        QString SubnetMask;
        bool Up = false;
        bool Loopback = false;
    };
    virtual ~NetworkInfo() = default;
    virtual QList<Interface> Interfaces() const = 0;
    // Whether some interface other than the loopback is up with an IPv4 address.
    virtual bool Connected() const;
};

NetworkInfo& networkInfo();
std::unique_ptr<NetworkInfo> setNetworkInfo(std::unique_ptr<NetworkInfo> n);

class SystemNetworkInfo : public NetworkInfo {
public:
    QList<Interface> Interfaces() const override;
};
