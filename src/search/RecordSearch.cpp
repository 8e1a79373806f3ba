#include "search/RecordSearch.h"

#include "platform/MacRoman.h"

#include <QChar>
#include <array>
#include <bit>
#include <cstring>

namespace RecordSearch {
namespace {

// The places a search looks at together.
constexpr qsizetype kBlock = 16;
using Block = unsigned char __attribute__((vector_size(kBlock)));

// Made once from the Mac Roman table: a byte folds to the byte of its character's small
// letter when Mac Roman has that letter.
const std::array<unsigned char, 256>& foldTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        for (int b = 0; b < 256; ++b) {
            const char16_t c = MacRoman::toUnicode(static_cast<unsigned char>(b));
            const char16_t lower = QChar(c).toLower().unicode();
            const char folded = MacRoman::fromUnicode(lower);
            t[size_t(b)] = lower != c && folded != '?' ? static_cast<unsigned char>(folded) : static_cast<unsigned char>(b);
        }
        return t;
    }();
    return table;
}

// For each folded byte, the other byte that folds to it, or itself: no more than two bytes
// fold to the same.
const std::array<unsigned char, 256>& otherTable()
{
    static const std::array<unsigned char, 256> table = [] {
        std::array<unsigned char, 256> t {};
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = static_cast<unsigned char>(b);
        for (int b = 0; b < 256; ++b) {
            const unsigned char f = foldTable()[size_t(b)];
            if (f != b) {
                Q_ASSERT(t[f] == f);
                t[f] = static_cast<unsigned char>(b);
            }
        }
        return t;
    }();
    return table;
}

bool anyIn(const CellList& cells, const Needle& needle)
{
    for (const TCryptedString& c : cells)
        if (needle.In(c.Bytes()))
            return true;
    return false;
}

} // namespace

unsigned char Fold(unsigned char byte)
{
    return foldTable()[byte];
}

Needle::Needle(const QString& text)
{
    for (QChar c : text)
        if (!MacRoman::canEncode(c))
            return;
    m_folded = MacRoman::encode(text);
    const auto& fold = foldTable();
    for (char& b : m_folded)
        b = static_cast<char>(fold[static_cast<unsigned char>(b)]);
    m_findable = !m_folded.isEmpty();
    if (m_findable) {
        m_first = {static_cast<unsigned char>(m_folded.front()), otherTable()[static_cast<unsigned char>(m_folded.front())]};
        m_last = {static_cast<unsigned char>(m_folded.back()), otherTable()[static_cast<unsigned char>(m_folded.back())]};
    }
}

bool Needle::In(QByteArrayView cell) const
{
    const qsizetype m = m_folded.size();
    if (!m_findable || cell.size() < m)
        return false;
    const auto& fold = foldTable();
    const auto* c = reinterpret_cast<const unsigned char*>(cell.data());
    const auto* p = reinterpret_cast<const unsigned char*>(m_folded.constData());
    const auto at = [&](qsizetype i) {
        qsizetype k = 0;
        while (k < m && fold[c[i + k]] == p[k])
            ++k;
        return k == m;
    };
    const qsizetype last = cell.size() - m; // the last place the text may begin
    if (last < kBlock - 1) {
        // The places whose first and last bytes fold as the text's do.
        const auto either = [](unsigned char b, const std::array<unsigned char, 2>& two) { return b == two[0] || b == two[1]; };
        for (qsizetype i = 0; i <= last; ++i)
            if (either(c[i], m_first) && either(c[i + m - 1], m_last) && at(i))
                return true;
        return false;
    }
    // Sixteen places at a time, those whose first and last bytes fold as the text's do; the
    // last block may go back over places already seen.
    const Block first0 = Block {} + m_first[0], first1 = Block {} + m_first[1];
    const Block last0 = Block {} + m_last[0], last1 = Block {} + m_last[1];
    for (qsizetype i = 0;; i += kBlock) {
        const qsizetype from = std::min(i, last - (kBlock - 1));
        Block a, b;
        std::memcpy(&a, c + from, kBlock);
        std::memcpy(&b, c + from + m - 1, kBlock);
        const auto hits = ((a == first0) | (a == first1)) & ((b == last0) | (b == last1));
        quint64 half[2]; // place k of the block is byte k of the halves: little-endian
        std::memcpy(half, &hits, kBlock);
        for (int h = 0; h < 2; ++h)
            for (quint64 bits = half[h] & 0x8080808080808080ULL; bits != 0; bits &= bits - 1)
                if (at(from + 8 * h + std::countr_zero(bits) / 8))
                    return true;
        if (from == last - (kBlock - 1))
            return false;
    }
}

QList<qint32> FindRecords(const QList<TRecord>& records, const QString& text, const QList<bool>& scope)
{
    QList<qint32> hits;
    const Needle needle(text);
    if (!needle.Findable())
        return hits;
    const auto ticked = [&scope](Part p) { return p < scope.size() && scope[p]; };
    const bool subject = ticked(InSubject), notes = ticked(InNotes), docs = ticked(InDocs), urls = ticked(InUrls);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const TRecord& r = records[i];
        if ((subject && needle.In(r.Subject.Bytes())) || (notes && anyIn(r.Notes, needle))
            || (docs && (anyIn(r.Docs, needle) || anyIn(r.DocsPath, needle)))
            || (urls && (anyIn(r.UrlsId, needle) || anyIn(r.Urls, needle))))
            hits.append(qint32(i));
    }
    return hits;
}

} // namespace RecordSearch
