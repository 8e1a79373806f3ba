/*
 * Tests the update feed's building blocks: dotted versions read as numbers and compared field by
 * field, the warning for an older component, the feed configuration, a feed's detached signature,
 * item parsing and the choice of the newest item above the running build. feedOf and item build
 * small RSS documents, so each case differs in one piece.
 */
#include "support/FeedSigner.h"
#include "update/Appcast.h"
#include "update/UpdateGlobals.h"

#include <gtest/gtest.h>

namespace {
// Wraps item markup in a minimal RSS channel; the bytes are used as they are, so a signature
// covers exactly this text.
QByteArray feedOf(const QByteArray& items)
{
    return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>Zephlorium</title>" + items
        + "</channel></rss>";
}
QByteArray item(const QByteArray& title, const QByteArray& version, const QByteArray& link)
{
    return "<item><title>" + title + "</title><version>" + version + "</version><link>" + link + "</link></item>";
}
} // namespace

TEST(Versions, NumbersOfThreeFields)
{
    struct Row { const char* text; std::optional<qint32> number; };
    // The rows fit weights of 100, 10 and 1 per field: 1.10.0 gives 100 + 100 + 0 = 200, the same
    // as 2.0.0, and leading zeros are ignored; any field count other than three gives no number.
    const Row rows[] = {
        {"2.1.3", 213}, {"2.0.9", 209}, {"2.0.0", 200}, {"1.10.0", 200}, {"0.0.25", 25}, {"02.00.01", 201},
        {"2.0", std::nullopt}, {"2.0.0.1", std::nullopt}, {"", std::nullopt},
    };
    for (const Row& r : rows)
        EXPECT_EQ(UpdateGlobals::VersionNumber(QString::fromLatin1(r.text)), r.number) << r.text;
}

// A field's value is the number it starts with, after blanks; no number is 0.
TEST(Versions, AFieldIsTheNumberItStartsWith)
{
    struct Row { const char* text; double value; };
    // Both "1." and ".5" read as decimals, while a sign parted from its digits, as in " - 3",
    // gives 0.
    const Row rows[] = {
        {"12", 12}, {"  12abc", 12}, {"+3", 3}, {"-4x", -4}, {"2b3", 2}, {"1.5rc", 1.5}, {"1.", 1}, {".5", 0.5},
        {"-.25", -0.25}, {".", 0}, {"+", 0}, {" - 3", 0}, {"abc", 0}, {"", 0}, {"\t7", 7},
    };
    for (const Row& r : rows)
        EXPECT_EQ(UpdateGlobals::Val(QString::fromLatin1(r.text)), r.value) << r.text;
    EXPECT_EQ(UpdateGlobals::Val(QStringLiteral("\u00A0\t 7")), 7);
}

TEST(Versions, FieldByFieldOrder)
{
    struct Row { const char* a; const char* b; bool less; };
    // Compared field by field as numbers rather than through VersionNumber: 1.9.9 is below 1.10.0,
    // and a version lacking a field is below one that has it (1.0 < 1.0.1, but 1.0.0 is not below
    // 1.0).
    const Row rows[] = {
        {"2.1.3", "2.1.4", true}, {"2.1.3", "2.1.3", false}, {"1.10.0", "2.1.3", true}, {"2.1.3", "1.10.0", false},
        {"1.9.9", "1.10.0", true}, {"1.0", "1.0.1", true}, {"1.0.0", "1.0", false}, {"10.0.0", "9.99.99", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(UpdateGlobals::VersionLess(QString::fromLatin1(r.a), QString::fromLatin1(r.b)), r.less)
            << r.a << " < " << r.b;
}

TEST(Versions, WarningOnlyForAnOlderComponent)
{
    // The label is followed by the older version, then the current one in parentheses; the result
    // is empty when the component's number equals or exceeds the current one.
    EXPECT_EQ(UpdateGlobals::VersionWarning("TSUUpdater version: (", "1.9.9", 199, "2.0.0", 200),
              "Warning !\nTSUUpdater version: (1.9.9) is not current version: (2.0.0).");
    EXPECT_TRUE(UpdateGlobals::VersionWarning("L", "2.0.0", 200, "2.0.0", 200).isEmpty());
    EXPECT_TRUE(UpdateGlobals::VersionWarning("L", "2.1.3", 213, "2.0.9", 209).isEmpty());
}

TEST(FeedConfig, AcceptsHttpsOrLoopbackHttpWithAKey)
{
    const QByteArray key = FeedSigner().PublicKey().toBase64();
    struct Row { QByteArray text; bool ok; };
    const Row rows[] = {
        {"FeedURL=https://example.org/appcast.xml\nPublicKey=" + key, true},
        {"# comment\n  FeedURL = http://127.0.0.1:8080/a.xml \r\nPublicKey=" + key + "\r\n", true},
        {"FeedURL=http://localhost/a.xml\nPublicKey=" + key, true},
        {"FeedURL=http://[::1]/a.xml\nPublicKey=" + key, true},
        {"FeedURL=http://example.org/a.xml\nPublicKey=" + key, false},
        {"FeedURL=http://127.0.0.1.example.org/a.xml\nPublicKey=" + key, false},
        {"FeedURL=ftp://example.org/a.xml\nPublicKey=" + key, false},
        {"FeedURL=file:///etc/passwd\nPublicKey=" + key, false},
        {"FeedURL=https://example.org/appcast.xml", false},
        {"FeedURL=https://example.org/appcast.xml\nPublicKey=c2hvcnQ=", false},
        {"FeedURL=https://example.org/appcast.xml\nPublicKey=!!not base64!!", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Appcast::ParseConfig(r.text).has_value(), r.ok) << r.text.constData();
}

TEST(FeedSignature, OnlyTheKeysOwnSignatureOfTheseBytes)
{
    const FeedSigner signer;
    const FeedSigner other;
    const QByteArray feed = feedOf(item("Zephlorium 2.0.0", "2.0.0", "https://example.org/2.0.0"));
    const QByteArray sig = signer.Sign(feed);
    EXPECT_TRUE(Appcast::VerifySignature(feed, sig, signer.PublicKey()));
    // A trailing newline after the signature text is tolerated, so a signature file that ends in a
    // newline still verifies.
    EXPECT_TRUE(Appcast::VerifySignature(feed, sig + "\n", signer.PublicKey()));

    QByteArray tampered = feed;
    // Changes one byte of the first version text, which alone must break the signature.
    tampered[tampered.indexOf("2.0.0")] = '3';
    EXPECT_FALSE(Appcast::VerifySignature(tampered, sig, signer.PublicKey()));
    EXPECT_FALSE(Appcast::VerifySignature(feed, other.Sign(feed), signer.PublicKey()));
    EXPECT_FALSE(Appcast::VerifySignature(feed, QByteArray(), signer.PublicKey()));
    EXPECT_FALSE(Appcast::VerifySignature(feed, sig.left(40), signer.PublicKey()));
    EXPECT_FALSE(Appcast::VerifySignature(feed, "not base64 at all!", signer.PublicKey()));
    EXPECT_FALSE(Appcast::VerifySignature(feed, sig, QByteArray(32, '\0')));
}

TEST(FeedParser, ItemsWithTitleVersionAndAnHttpsPage)
{
    // Of five items only the first and last are kept: the others have no page, an http page or an
    // empty title. The last one's entities are decoded and its version's blanks trimmed.
    const auto items = Appcast::Parse(feedOf(item("Zephlorium 2.1.3", "2.1.3", "https://example.org/2.1.3")
                                             + item("No page", "3.0.0", "")
                                             + item("Plain page", "3.0.1", "http://example.org/3.0.1")
                                             + item("", "3.0.2", "https://example.org/3.0.2")
                                             + item("Zephlorium 1.&lt;2&gt;", " 1.2.0 ", "https://example.org/1.2")));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);
    EXPECT_EQ((*items)[0].title, "Zephlorium 2.1.3");
    EXPECT_EQ((*items)[0].displayVersionString, "2.1.3");
    EXPECT_EQ((*items)[0].releasePage, QUrl("https://example.org/2.1.3"));
    EXPECT_EQ((*items)[1].title, "Zephlorium 1.<2>");
    EXPECT_EQ((*items)[1].displayVersionString, "1.2.0");
}

TEST(FeedParser, RefusesWhatIsNoFeed)
{
    QByteArray deep = "<rss><channel>";
    for (int i = 0; i < 100; ++i)
        deep += "<x>";
    // Empty or non-XML input, a feed cut short, a root other than rss, a declared DTD entity, an
    // undefined entity, a hundred unclosed nested elements and input one byte over kMaxFeedBytes
    // are each refused.
    const QByteArray rows[] = {
        "",
        "not xml",
        feedOf(item("a", "1.0.0", "https://e.org/")).chopped(5),
        "<feed><item/></feed>",
        "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">]><rss><channel><item><title>&a;</title>"
        "</item></channel></rss>",
        "<rss><channel><item><title>&undefined;</title></item></channel></rss>",
        deep,
        QByteArray(Appcast::kMaxFeedBytes + 1, ' '),
    };
    for (const QByteArray& r : rows)
        EXPECT_FALSE(Appcast::Parse(r)) << r.left(80).constData();
}

TEST(FeedParser, NewestItemAboveTheBuild)
{
    // The items are out of order, so 1.10.0 must win over 1.9.0 by comparing fields, not by
    // position.
    const auto items = Appcast::Parse(feedOf(item("old", "0.9.0", "https://e.org/0.9")
                                             + item("same", "1.0.0", "https://e.org/1.0")
                                             + item("newest", "1.10.0", "https://e.org/1.10")
                                             + item("newer", "1.9.0", "https://e.org/1.9")));
    ASSERT_TRUE(items);
    EXPECT_EQ(Appcast::NewestAbove(*items, "1.0.0")->title, "newest");
    // Nothing is newer when the build equals the highest version, and an empty list gives nothing.
    EXPECT_FALSE(Appcast::NewestAbove(*items, "1.10.0"));
    EXPECT_FALSE(Appcast::NewestAbove({}, "1.0.0"));
}
