#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The update feed: a configuration beside the program names the feed and the key it is
// signed with; a feed is refused unless its signature verifies, and only then parsed.
namespace Appcast {

// Bounds on what is fetched and read.
inline constexpr qsizetype kMaxFeedBytes = 1 << 20;
inline constexpr qsizetype kMaxSignatureBytes = 1024;
inline constexpr qsizetype kMaxConfigBytes = 16 * 1024;
inline constexpr int kMaxDepth = 32;

// The configuration file inside the framework folder: lines "key=value", "#" comments.
//   FeedURL=https://host/path/appcast.xml   (https, or http to a loopback host)
//   PublicKey=<base64 of the 32-byte Ed25519 public key>
inline constexpr char kConfigFileName[] = "Feed.conf";

struct Config {
    QUrl FeedURL;
    QByteArray PublicKey; // 32 raw bytes
};
// Nothing when a line is missing or not acceptable.
std::optional<Config> ParseConfig(const QByteArray& text);
bool AcceptableFeedUrl(const QUrl& url);

// The signature file (the feed address + ".sig") holds the base64 Ed25519 signature of the
// feed's bytes. True only for a well-formed signature of these bytes under this key.
bool VerifySignature(const QByteArray& feed, const QByteArray& signatureText, const QByteArray& publicKey);

struct Item {
    QString title;
    QString displayVersionString;
    QUrl releasePage; // https
};

// An RSS feed: <rss><channel><item> with <title>, <version> and <link> (an https page);
// items lacking one are skipped. Nothing when the text is not such a feed (bad XML, a
// document type declaration, nesting deeper than kMaxDepth, more than kMaxFeedBytes).
std::optional<QList<Item>> Parse(const QByteArray& feed);

// The item with the highest version above the given one, comparing fields one by one.
std::optional<Item> NewestAbove(const QList<Item>& items, const QString& version);

} // namespace Appcast
