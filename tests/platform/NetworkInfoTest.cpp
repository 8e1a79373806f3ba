#include "platform/NetworkInfo.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// The system's own list: the loopback is there as the system has it, and every interface reads
// as the about box shows it (upper-case hardware address, dotted addresses).
TEST(SystemNetworkInfo, ListsTheInterfacesAsTheAboutBoxShowsThem)
{
    const QList<NetworkInfo::Interface> interfaces = SystemNetworkInfo().Interfaces();
    const auto loopback = std::find_if(interfaces.begin(), interfaces.end(), [](const auto& i) { return i.Loopback; });
    ASSERT_NE(loopback, interfaces.end());
    EXPECT_EQ(loopback->MACAddress, "00:00:00:00:00:00");
    if (loopback->Up) {
        EXPECT_EQ(loopback->IPAddress, "127.0.0.1");
        EXPECT_EQ(loopback->SubnetMask, "255.0.0.0");
    }
    const QRegularExpression hardware(QStringLiteral("^([0-9A-F]{2}(:[0-9A-F]{2})*)?$"));
    const QRegularExpression dotted(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    for (const NetworkInfo::Interface& i : interfaces) {
        SCOPED_TRACE(i.IPAddress.toStdString());
        EXPECT_TRUE(hardware.match(i.MACAddress).hasMatch()) << i.MACAddress.toStdString();
        EXPECT_TRUE(dotted.match(i.IPAddress).hasMatch());
        EXPECT_EQ(i.SubnetMask.isEmpty(), i.IPAddress == u"0.0.0.0");
        if (!i.SubnetMask.isEmpty())
            EXPECT_TRUE(dotted.match(i.SubnetMask).hasMatch());
    }
}
