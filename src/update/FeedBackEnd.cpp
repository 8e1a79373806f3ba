/*
 * Loads the feed configuration, refuses an updater without it, and runs each check on a thread of
 * its own. Fetch verifies the signature before parsing, then Finish is posted to the application
 * object's thread to raise the updater's events and any message box. A shared cancel flag, set on
 * quit and in the destructor, stops results from being posted. Load must succeed before an updater
 * is made.
 */
#include "update/FeedBackEnd.h"

#include "app/TamsaBasic.h"
#include "links/Opening.h"
#include "texts/TamsaBasicTexts.h"
#include "platform/Bundle.h"
#include "platform/CurlTransfer.h"
#include "platform/Modal.h"
#include "texts/UpdateTexts.h"

#include <QCoreApplication>
#include <QFile>

FeedBackEnd::FeedBackEnd() : m_cancel(std::make_shared<std::atomic<bool>>(false))
{
    // A fetch under way when the program quits ends without a word.
    if (QCoreApplication* a = QCoreApplication::instance())
        QObject::connect(a, &QCoreApplication::aboutToQuit, a, [cancel = m_cancel] { cancel->store(true); });
}

FeedBackEnd::~FeedBackEnd()
{
    // A fetch under way ends within a second of the cancel.
    m_cancel->store(true);
    // Entries for threads already deleted after finishing are null and are skipped.
    for (const QPointer<QThread>& t : m_threads) {
        if (t)
            t->wait();
    }
}

bool FeedBackEnd::Load(const FolderItem& folder)
{
    // Cleared first, so any failure below leaves no configuration and Created then throws.
    m_config.reset();
    if (!folder.Directory())
        return false;
    QFile file(folder.Child(QString::fromLatin1(Appcast::kConfigFileName)).NativePath());
    if (!file.open(QIODevice::ReadOnly) || file.size() > Appcast::kMaxConfigBytes)
        return false;
    m_config = Appcast::ParseConfig(file.read(Appcast::kMaxConfigBytes + 1));
    return m_config.has_value();
}

void FeedBackEnd::Created(SUUpdaterMBS&)
{
    if (!m_config)
        throw NSExceptionMBS(QStringLiteral("The update framework is not loaded."));
}

FeedBackEnd::Outcome FeedBackEnd::Fetch(const Appcast::Config& config, int stallSeconds,
                                        const std::atomic<bool>* cancel)
{
    Outcome out;
    const QString url = config.FeedURL.toString(QUrl::FullyEncoded);
    QByteArray feed;
    QByteArray signature;
    if (FetchAll(url, Appcast::kMaxFeedBytes, feed, stallSeconds, cancel) != 0)
        return out;
    if (FetchAll(url + QStringLiteral(".sig"), Appcast::kMaxSignatureBytes, signature, stallSeconds, cancel) != 0) {
        // The feed came but not its signature: an unsigned feed.
        out.state = Outcome::State::Refused;
        return out;
    }
    // From here any failure is Refused: the feed's bytes are parsed only after their signature
    // verifies.
    out.state = Outcome::State::Refused;
    if (!Appcast::VerifySignature(feed, signature, config.PublicKey))
        return out;
    const auto items = Appcast::Parse(feed);
    if (!items)
        return out;
    out.state = Outcome::State::Verified;
    out.items = *items;
    out.signature = QString::fromLatin1(signature.trimmed());
    return out;
}

void FeedBackEnd::Check(SUUpdaterMBS& updater, Mode mode)
{
    if (!m_config)
        throw NSExceptionMBS(QStringLiteral("The update framework is not loaded."));
    // A check under way answers for both.
    m_threads.removeAll(QPointer<QThread>());
    for (const QPointer<QThread>& t : m_threads) {
        if (t && !t->isFinished())
            return;
    }
    QPointer<SUUpdaterMBS> target(&updater);
    // Everything the thread needs is copied into it, so it touches no member of this object.
    const Appcast::Config config = *m_config;
    const int stall = StallSeconds;
    std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    QThread* thread = QThread::create([target, config, stall, cancel, mode] {
        const Outcome outcome = Fetch(config, stall, cancel.get());
        QCoreApplication* app = QCoreApplication::instance();
        // After a quit or destruction the result is dropped unseen.
        if (cancel->load() || !app)
            return;
        // Queued on the application object, Finish runs on that object's thread; the guarded
        // pointer skips it if the updater was destroyed meanwhile.
        QMetaObject::invokeMethod(
            app,
            [target, mode, outcome] {
                if (target)
                    Finish(*target, mode, outcome);
            },
            Qt::QueuedConnection);
    });
    // Each thread deletes itself once finished, which nulls its entry in the list.
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_threads.append(thread);
    thread->start();
}

void FeedBackEnd::Finish(SUUpdaterMBS& updater, Mode mode, const Outcome& outcome)
{
    using SparkleModule::StrUpdateRefused;
    using SparkleModule::StrUpdateUnreachable;
    // Failures speak only in Interactive mode; AtStart and Information checks stay silent.
    if (outcome.state != Outcome::State::Verified) {
        if (mode == Mode::Interactive)
            modal().MsgBox(outcome.state == Outcome::State::Unreachable ? StrUpdateUnreachable : StrUpdateRefused, 48,
                           TamsaBasic::Warning + QStringLiteral(" !"));
        return;
    }
    SUAppcastMBS appcast;
    for (const Appcast::Item& i : outcome.items)
        appcast.items.append({i.title, i.displayVersionString, outcome.signature, i.releasePage});
    updater.Event_didFinishLoadingAppcast(appcast);
    const auto newest = Appcast::NewestAbove(outcome.items, Bundle::VersionString());
    if (!newest) {
        updater.Event_updaterDidNotFindUpdate();
        if (mode == Mode::Interactive)
            modal().MsgBox(SparkleModule::StrUpToDate.arg(Bundle::VersionString()), 64);
        return;
    }
    const SUAppcastItemMBS item{newest->title, newest->displayVersionString, outcome.signature, newest->releasePage};
    updater.Event_didFindValidUpdate(item);
    // Information checks stop after the events. Interactive and AtStart checks both offer the
    // update, and Yes only opens its release page.
    if (mode == Mode::Information)
        return;
    const QString offer = SparkleModule::StrUpdateOffer.arg(item.title, Bundle::VersionString());
    if (modal().MsgBox(offer, 36) == TamsaBasic::YesPressed)
        OpenOrSay(item.releasePage);
}
