// The program starts without the multimedia, transfer, cipher and print libraries; each is
// loaded when first used. Qt's network library is never loaded.
#include "app/AboutDlg.h"
#include "app/App.h"
#include "links/DrawerWindow.h"
#include "mainwindow/MW.h"
#include "platform/CurlTransfer.h"
#include "platform/Sound.h"
#include "records/BlowfishMBS.h"
#include "support/FreshState.h"
#include "support/LoopbackHttpServer.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"

#include <QFile>
#include <gtest/gtest.h>

// A library loaded stays loaded: each case needs a run of its own.
static const bool ownProcess = NeedsOwnProcess("LazyStack.*");

namespace {

// Whether a shared object whose file name holds the text is mapped in this process.
bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

const char* const kMultimedia = "libQt6Multimedia.so";
const char* const kCurl = "libcurl.so";
const char* const kCrypto = "libcrypto.so";
const char* const kQtNetwork = "libQt6Network.so";
const char* const kPrintSupport = "libQt6PrintSupport.so";

} // namespace

// The page setup (the print system) and the network identity wait until the window shows;
// the open event still ends with both, the print system then loaded.
TEST(BeforeOpen, TheMainWindowShowsBeforeThePageSetupAndTheNetworkIdentity)
{
    struct AtShow : QObject {
        bool shown = false, pageSetup = false, printSystem = false;
        QString ip;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show && !shown) {
                shown = true;
                pageSetup = app().PtrSp != nullptr;
                printSystem = Mapped(kPrintSupport);
                ip = app().IPAdress;
            }
            return false;
        }
    } atShow;
    NetworkInfo::Interface up;
    up.IPAddress = QStringLiteral("192.168.1.20");
    up.Up = true;
    testNetwork().List = {up};
    mw().installEventFilter(&atShow);
    testModal().OnShowModal(QStringLiteral("WInformations"), [](QWidget*) {});
    app().Event_Open();
    mw().removeEventFilter(&atShow);
    ASSERT_TRUE(atShow.shown);
    EXPECT_FALSE(atShow.pageSetup);
    EXPECT_FALSE(atShow.printSystem);
    EXPECT_TRUE(atShow.ip.isEmpty());
    ASSERT_NE(app().PtrSp, nullptr);
    EXPECT_TRUE(app().PrinterExist);
    EXPECT_TRUE(Mapped("zeph_print.so"));
    EXPECT_TRUE(Mapped(kPrintSupport));
    EXPECT_EQ(app().IPAdress, "192.168.1.20");
    EXPECT_GT(app().VirtualPaperHeightInit_InPixels, 0);
}

// Laying the window out before the preferences are read does not show the drawer for a moment.
TEST(BeforeOpen, TheDrawerWaitsForThePreferences)
{
    EXPECT_FALSE(drawer().isVisible());
    EXPECT_FALSE(drawer().testAttribute(Qt::WA_WState_Created));
}

// The open event has run (the test main runs it before this suite).
TEST(LazyStack, TheStartLoadsNeitherSoundsNorTransfersNorTheCipher)
{
    EXPECT_FALSE(Mapped(kMultimedia));
    EXPECT_FALSE(Mapped(kCurl));
    EXPECT_FALSE(Mapped(kCrypto));
    EXPECT_FALSE(Mapped(kQtNetwork));
}

// Of the image plugins only those of the bundle's formats: JPEG's, and TIFF's once the
// sticker shows. Reading a picture of a format Qt reads itself (the BMP, the menu bar's PNG
// icon) would have loaded every one.
TEST(LazyStack, TheStartLoadsOnlyTheImagePluginsOfTheBundlesPictures)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    bool jpeg = false;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at < 0)
            continue;
        const QByteArray plugin = line.mid(at + 14);
        jpeg = jpeg || plugin == "libqjpeg.so";
        EXPECT_TRUE(plugin == "libqjpeg.so" || plugin == "libqtiff.so") << plugin.constData();
    }
    EXPECT_TRUE(jpeg);
}

TEST(LazyStack, TheFirstSoundLoadsThePlayers)
{
    ASSERT_FALSE(Mapped(kMultimedia));
    auto fake = setSound(nullptr); // the real service from here
    // An absent file plays nothing. (A real one is not played: Qt's sample cache can hang at
    // exit when an effect goes while its sample still loads.)
    sound().Play(QStringLiteral("/nonexistent/none.wav"));
    EXPECT_TRUE(Mapped("zeph_sound.so"));
    EXPECT_TRUE(Mapped(kMultimedia));
    setSound(std::move(fake));
}

TEST(LazyStack, TheFirstTransferLoadsTheTransferLibrary)
{
    ASSERT_FALSE(Mapped(kCurl));
    LoopbackHttpServer server;
    server.Serve("/feed", QByteArray("feed"));
    QByteArray body;
    EXPECT_EQ(FetchAll(server.Url("/feed"), 1024, body, 5), 0);
    EXPECT_EQ(body, "feed");
    EXPECT_TRUE(Mapped(kCurl));
}

TEST(LazyStack, TheFirstKeyLoadsTheCipher)
{
    ASSERT_FALSE(Mapped(kCrypto));
    BlowfishMBS cipher;
    cipher.SetKey(QStringLiteral("a key"));
    EXPECT_TRUE(Mapped(kCrypto));
}
