#include "NotebookFuzzEntry.h"
#include "records/NotebookTestSupport.h"
#include "support/FuzzSeeds.h"

namespace {
class FuzzSeed : public testing::TestWithParam<std::string> {};
} // namespace

// The fuzzer's seeds run through the same entry; it aborts on any broken rule.
TEST_P(FuzzSeed, ReadsWithoutBreakingARule)
{
    const QByteArray bytes =
        testsupport::readFile(QStringLiteral(ZEPH_FUZZ_CORPUS_DIR "/") + QString::fromStdString(GetParam()));
    ASSERT_FALSE(bytes.isEmpty());
    for (qsizetype n = 0; n <= bytes.size(); ++n)
        FuzzNotebookReader(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(n));
}

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzSeed, testing::ValuesIn(testsupport::fuzzSeeds(ZEPH_FUZZ_CORPUS_DIR)),
                         testsupport::seedTestName);
