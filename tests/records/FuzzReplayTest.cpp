#include "NotebookFuzzEntry.h"
#include "records/NotebookTestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> seeds()
{
    std::vector<std::string> out;
    const QDir dir(QStringLiteral(ZEPH_FUZZ_CORPUS_DIR));
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        out.push_back(name.toStdString());
    return out;
}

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

INSTANTIATE_TEST_SUITE_P(Corpus, FuzzSeed, testing::ValuesIn(seeds()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (char c : info.param)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });
