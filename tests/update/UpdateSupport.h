/*
 * Helpers shared by the update tests. Three of them drive the check-for-update command, once from
 * the menu and once from the main window button, and read the event log back as text. goOnline
 * makes the test network report one interface that is up. FeedFixture installs a real FeedBackEnd
 * for its own scope: it writes a Feed.conf naming the loopback server's feed address and the
 * signer's public key into a temporary folder, then installs a subclass whose Load reads only that
 * folder, and it keeps the previous back end to put back in its destructor. Tests call Publish
 * with a feed built by Feed, signed by the same key, before they trigger a check.
 */
#pragma once

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "support/FeedSigner.h"
#include "support/LoopbackHttpServer.h"
#include "support/Recorders.h"
#include "support/ScriptedModal.h"
#include "update/FeedBackEnd.h"
#include "update/TSUUpdater.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace updatetest {

inline void chooseCheckForUpdate()
{
    app().MenuBar()->Item("MenuCheckUpdate")->trigger();
}

inline void clickCheckUpdateButton()
{
    QTest::mouseClick(mw().BBCheckUpdate, Qt::LeftButton);
}

inline QStringList logRows()
{
    // Collects the text of each event log row, top to bottom, so a test can compare the whole log
    // at once.
    QStringList rows;
    for (int i = 0; i < wEventLog().List->count(); ++i)
        rows << wEventLog().List->item(i)->text();
    return rows;
}

inline void goOnline()
{
    NetworkInfo::Interface eth;
    eth.IPAddress = QStringLiteral("192.0.2.7");
    eth.MACAddress = QStringLiteral("02:00:00:00:00:07");
    eth.SubnetMask = QStringLiteral("255.255.255.0");
    eth.Up = true;
    // The interface list becomes just this one interface, and then Online is reset, so no value
    // set before this call stays in place.
    testNetwork().List = {eth};
    testNetwork().Online.reset();
}

// The real back end reading its configuration from a temporary framework folder, against a
// loopback server, with a key pair of its own. The fake back end comes back at the end.
class FeedFixture {
public:
    // stallSeconds goes to the back end's StallSeconds. An empty feedUrl means the fixture's own
    // server address is used.
    explicit FeedFixture(int stallSeconds = 5, const QString& feedUrl = QString())
    {
        QFile conf(m_dir.path() + QStringLiteral("/Feed.conf"));
        conf.open(QIODevice::WriteOnly);
        // Writes two lines, FeedURL and PublicKey, with the key in base64. The file must exist
        // before the back end is made, because its Load is pointed at this folder.
        conf.write("FeedURL=" + (feedUrl.isEmpty() ? FeedUrl() : feedUrl).toUtf8() + "\nPublicKey="
                   + Signer.PublicKey().toBase64() + "\n");
        conf.close();
        auto real = std::make_unique<Redirected>(m_dir.path());
        real->StallSeconds = stallSeconds;
        // Backend is a raw pointer kept for the tests. Ownership moves to setUpdateBackEnd on the
        // next line, so the pointer is valid only while this back end stays installed.
        Backend = real.get();
        m_previous = setUpdateBackEnd(std::move(real));
    }
    ~FeedFixture()
    {
        // The server stops first, then the earlier back end is reinstalled. The Redirected one
        // that comes back from that call is dropped there.
        Server.Stop();
        setUpdateBackEnd(std::move(m_previous));
    }

    QString FeedUrl() const { return Server.Url(QStringLiteral("/appcast.xml")); }
    // Serves the feed, signed by the fixture's key unless another signature is given.
    void Publish(const QByteArray& feed, std::optional<QByteArray> signature = std::nullopt)
    {
        Server.Serve(QStringLiteral("/appcast.xml"), feed);
        // With no signature given, the .sig path holds the signer's signature over exactly these
        // bytes. Passing a signature lets a test serve a wrong or empty one.
        Server.Serve(QStringLiteral("/appcast.xml.sig"), signature.value_or(Signer.Sign(feed)));
    }
    static QByteArray Feed(const QList<std::pair<QByteArray, QByteArray>>& versions)
    {
        // Makes one item per pair, in the given order. For example {{"New", "2.0.0"}} gives a
        // title of New, a version of 2.0.0 and a link ending in /release/2.0.0. Nothing is
        // escaped, so titles must already be valid XML text.
        QByteArray items;
        for (const auto& [title, version] : versions)
            items += "<item><title>" + title + "</title><version>" + version
                + "</version><link>https://zephlorium.orvandelle.org/release/" + version + "</link></item>";
        return "<?xml version=\"1.0\"?>\n<rss version=\"2.0\"><channel><title>Zephlorium</title>" + items
            + "</channel></rss>\n";
    }

    LoopbackHttpServer Server;
    FeedSigner Signer;
    FeedBackEnd* Backend = nullptr;

private:
    class Redirected : public FeedBackEnd {
    public:
        explicit Redirected(QString folder) : m_folder(std::move(folder)) {}
        // Ignores the folder it is given and loads the fixture's temporary folder instead, so the
        // Feed.conf written above is the one that is read.
        bool Load(const FolderItem&) override { return FeedBackEnd::Load(*FolderItem::FromPath(m_folder)); }

    private:
        QString m_folder;
    };
    QTemporaryDir m_dir;
    std::unique_ptr<UpdateBackEnd> m_previous;
};

} // namespace updatetest
