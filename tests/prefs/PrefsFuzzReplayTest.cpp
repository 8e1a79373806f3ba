#include "PrefsFuzzEntry.h"
#include "records/NotebookTestSupport.h"
#include "support/FuzzSeeds.h"

namespace {
class PrefsFuzzSeed : public testing::TestWithParam<std::string> {};
} // namespace

// The fuzzer's seeds, and every cut of them, run through the same entry; it aborts on any
// broken rule.
TEST_P(PrefsFuzzSeed, ReadsWithoutBreakingARule)
{
    const QByteArray bytes =
        testsupport::readFile(QStringLiteral(ZEPH_PREFS_FUZZ_CORPUS_DIR "/") + QString::fromStdString(GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    for (qsizetype n = 0; n <= bytes.size(); ++n)
        FuzzPrefsReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(n));
}

INSTANTIATE_TEST_SUITE_P(Corpus, PrefsFuzzSeed,
                         testing::ValuesIn(testsupport::fuzzSeeds(ZEPH_PREFS_FUZZ_CORPUS_DIR)),
                         testsupport::seedTestName);
