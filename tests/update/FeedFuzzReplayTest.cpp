#include "FeedFuzzEntry.h"
#include "support/FeedSigner.h"
#include "update/Appcast.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray seed(const QString& name)
{
    QFile f(QStringLiteral(ZEPH_FEED_CORPUS_DIR "/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::string> seeds()
{
    std::vector<std::string> out;
    for (const QString& name : QDir(QStringLiteral(ZEPH_FEED_CORPUS_DIR)).entryList(QDir::Files, QDir::Name))
        out.push_back(name.toStdString());
    return out;
}

class FeedSeed : public testing::TestWithParam<std::string> {};

} // namespace

// The fuzzer's seeds, whole and cut at many places, through the same entry; it aborts on any
// broken rule.
TEST_P(FeedSeed, ChecksWithoutBreakingARule)
{
    const QByteArray bytes = seed(QString::fromStdString(GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    const qsizetype step = std::max<qsizetype>(1, bytes.size() / 256);
    for (qsizetype n = 0; n < bytes.size(); n += step)
        FuzzFeed(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(n));
    FuzzFeed(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
}

INSTANTIATE_TEST_SUITE_P(Corpus, FeedSeed, testing::ValuesIn(seeds()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

// The signed seed carries a signature the harness's key accepts, so the fuzzer starts from
// the verifying road; its feed parses to the two items with a page.
TEST(FeedSeeds, TheSignedSeedVerifiesUnderTheHarnessKey)
{
    const QByteArray bytes = seed(QStringLiteral("signed-valid.xml"));
    const qsizetype eol = bytes.indexOf('\n');
    ASSERT_GT(eol, 0);
    const QByteArray feed = bytes.mid(eol + 1);
    EXPECT_TRUE(Appcast::VerifySignature(feed, bytes.left(eol), FeedSigner(FuzzFeedKeySeed()).PublicKey()));
    EXPECT_EQ(feed, seed(QStringLiteral("valid.xml")));
    const auto items = Appcast::Parse(feed);
    ASSERT_TRUE(items);
    EXPECT_EQ(items->size(), 2);
    EXPECT_FALSE(Appcast::Parse(seed(QStringLiteral("entities.xml"))));
    const auto deep = Appcast::Parse(seed(QStringLiteral("deep-nesting.xml")));
    EXPECT_TRUE(!deep || deep->isEmpty());
}
