/*
 * Reads the updater's configuration, checks a feed's Ed25519 signature, parses the feed as RSS and
 * picks the newest item above a version. Each entry point bounds its input size first and answers
 * nothing or false on any doubt. Without the libCrypto() table, no feed verifies.
 */
#include "update/Appcast.h"

#include "platform/LibCrypto.h"
#include "update/UpdateGlobals.h"

#include <QXmlStreamReader>
#include <memory>

namespace Appcast {

bool AcceptableFeedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    // Plain http passes only to a loopback host; any other scheme is refused.
    if (url.scheme() != u"http")
        return false;
    const QString host = url.host();
    if (host == u"localhost" || host == u"::1")
        return true;
    // 127.0.0.0/8 as four decimal numbers.
    const QStringList parts = host.split(u'.');
    if (parts.size() != 4 || parts[0] != u"127")
        return false;
    for (const QString& p : parts) {
        bool ok = false;
        const int v = p.toInt(&ok);
        // Each part must be a number from 0 to 255 in at most three characters: "0001" fails on
        // length, "256" on range.
        if (!ok || v < 0 || v > 255 || p.size() > 3)
            return false;
    }
    return true;
}

std::optional<Config> ParseConfig(const QByteArray& text)
{
    if (text.size() > kMaxConfigBytes)
        return std::nullopt;
    Config c;
    for (const QByteArray& raw : text.split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype eq = line.indexOf('=');
        // Blank lines, "#" comments and lines without "=" are skipped; a repeated key keeps its
        // later value.
        if (line.isEmpty() || line.startsWith('#') || eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if (key == "FeedURL")
            c.FeedURL = QUrl(QString::fromUtf8(value), QUrl::StrictMode);
        else if (key == "PublicKey") {
            const auto decoded = QByteArray::fromBase64Encoding(value, QByteArray::AbortOnBase64DecodingErrors);
            c.PublicKey = decoded ? *decoded : QByteArray();
        }
    }
    if (!AcceptableFeedUrl(c.FeedURL) || c.PublicKey.size() != 32)
        return std::nullopt;
    return c;
}

bool VerifySignature(const QByteArray& feed, const QByteArray& signatureText, const QByteArray& publicKey)
{
    if (publicKey.size() != 32 || signatureText.size() > kMaxSignatureBytes || feed.size() > kMaxFeedBytes)
        return false;
    // Trimming drops the signature file's trailing newline; an Ed25519 signature decodes to
    // exactly 64 bytes.
    const auto sig = QByteArray::fromBase64Encoding(signatureText.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!sig || sig.decoded.size() != 64)
        return false;
    const LibCrypto* lib = libCrypto();
    if (!lib)
        return false;
    std::unique_ptr<EVP_PKEY, decltype(lib->pkey_free)> key(
        lib->pkey_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                         reinterpret_cast<const unsigned char*>(publicKey.constData()), 32),
        lib->pkey_free);
    std::unique_ptr<EVP_MD_CTX, decltype(lib->md_ctx_free)> ctx(lib->md_ctx_new(), lib->md_ctx_free);
    // Ed25519 takes no separate digest, so the digest arguments are null and the feed is verified
    // in one call; only a result of 1 means verified.
    if (!key || !ctx || lib->digest_verify_init(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1)
        return false;
    return lib->digest_verify(ctx.get(), reinterpret_cast<const unsigned char*>(sig.decoded.constData()), 64,
                                 reinterpret_cast<const unsigned char*>(feed.constData()), size_t(feed.size()))
        == 1;
}

std::optional<QList<Item>> Parse(const QByteArray& feed)
{
    if (feed.size() > kMaxFeedBytes)
        return std::nullopt;
    QXmlStreamReader xml(feed);
    QList<Item> items;
    QStringList path; // the open elements
    Item item;
    bool inItem = false;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        // Any document type declaration refuses the whole feed.
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            if (path.size() >= kMaxDepth)
                return std::nullopt;
            if (path.isEmpty() && name != u"rss")
                return std::nullopt;
            path.append(name);
            // Only rss/channel/item starts an item; an item element anywhere else is walked past
            // without being read.
            if (path.size() == 3 && path[1] == u"channel" && name == u"item") {
                item = Item();
                inItem = true;
            } else if (inItem && path.size() == 4) {
                // A child of an item is read whole as text, with nested elements skipped; children
                // with unknown names are read and dropped.
                const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
                if (xml.hasError())
                    return std::nullopt;
                if (name == u"title")
                    item.title = text.trimmed();
                else if (name == u"version")
                    item.displayVersionString = text.trimmed();
                else if (name == u"link")
                    item.releasePage = QUrl(text.trimmed(), QUrl::StrictMode);
                // readElementText has already consumed this element's end, so no EndElement
                // arrives for it and the path is popped here instead.
                path.removeLast();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            if (inItem && path.size() == 3) {
                inItem = false;
                // Items lacking a title, a version or an https link with a host are dropped
                // silently.
                if (!item.title.isEmpty() && !item.displayVersionString.isEmpty() && item.releasePage.isValid()
                    && item.releasePage.scheme() == u"https" && !item.releasePage.host().isEmpty())
                    items.append(item);
            }
            if (!path.isEmpty())
                path.removeLast();
            break;
        default:
            break;
        }
    }
    // A truncated or malformed document gives nothing, even after items were gathered.
    if (xml.hasError())
        return std::nullopt;
    return items;
}

std::optional<Item> NewestAbove(const QList<Item>& items, const QString& version)
{
    std::optional<Item> best;
    for (const Item& i : items) {
        // The item must be strictly above the given version. Of items with equal highest versions
        // the first stays, since a later one must be strictly greater to replace it. An empty list
        // gives nothing.
        if (UpdateGlobals::VersionLess(version, i.displayVersionString)
            && (!best || UpdateGlobals::VersionLess(best->displayVersionString, i.displayVersionString)))
            best = i;
    }
    return best;
}

} // namespace Appcast
