/*
 * TSUUpdater writes each updater event as lines to both the debug output and the event log's list.
 * The log window is made once, on first use, through OneWindow. The CheckVersion methods hand
 * their version pair to UpdateGlobals::CheckComponentVersion.
 */
#include "update/TSUUpdater.h"

#include "app/OneWindow.h"
#include "update/VersionCheck.h"

#include <QDebug>

void TSUUpdater::log(const QString& text)
{
    qDebug().noquote() << text;
    // The first event creates the hidden log window.
    wEventLog().List->addItem(text);
}

void TSUUpdater::Event_didFindValidUpdate(const SUAppcastItemMBS& item)
{
    log(QStringLiteral("didFindValidUpdate"));
    log(QStringLiteral("Title: ") + item.title);
    log(QStringLiteral("Version: ") + item.displayVersionString);
    // Carries the feed's signature text, which is the same for every item of one feed.
    log(QStringLiteral("DSA Signature: ") + item.DSASignature);
}

void TSUUpdater::Event_didFinishLoadingAppcast(const SUAppcastMBS&)
{
    log(QStringLiteral("didFinishLoadingAppcast"));
}

void TSUUpdater::Event_updaterDidNotFindUpdate()
{
    log(QStringLiteral("updaterDidNotFindUpdate"));
}

void TSUUpdater::Event_willInstallUpdate(const SUAppcastItemMBS&)
{
    log(QStringLiteral("willInstallUpdate"));
}

void TSUUpdater::CheckVersion()
{
    UpdateGlobals::CheckComponentVersion(QStringLiteral("TSUUpdater version: ("), QString::fromUtf16(kVersion),
                                         QString::fromUtf16(kCurrentVersion));
}

WEventLog::WEventLog()
{
    setObjectName(QStringLiteral("WEventLog"));
    setWindowTitle(QStringLiteral("Eventlog"));
    resize(500, 180);
    setMinimumSize(500, 180);
    setMaximumSize(32000, 32000);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    // The list starts with 20-pixel side margins, 14 pixels at the top and 20 at the bottom:
    // 20+460+20 makes 500, and 14+146+20 makes 180.
    List = new QListWidget(this);
    List->setObjectName(QStringLiteral("List"));
    List->setGeometry(20, 14, 460, 146);
    QFont f = List->font();
    f.setPointSize(10);
    List->setFont(f);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    // Long lines are cut rather than scrolled sideways.
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void WEventLog::resizeEvent(QResizeEvent* event)
{
    // Keeps those margins: at 600×300 the list becomes 560×266.
    List->setGeometry(20, 14, width() - 40, height() - 34);
    QWidget::resizeEvent(event);
}

void WEventLog::CheckVersion()
{
    UpdateGlobals::CheckComponentVersion(QStringLiteral("WEventLog version: ("), QString::fromUtf16(kVersion),
                                         QString::fromUtf16(kCurrentVersion));
}

namespace {
OneWindow<WEventLog> g_window;
} // namespace

WEventLog& wEventLog()
{
    return g_window.Get();
}
