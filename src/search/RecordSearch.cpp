#include "search/RecordSearch.h"

#include "platform/MacRoman.h"

#include <QChar>
#include <array>

namespace RecordSearch {
namespace {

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
}

bool Needle::In(QByteArrayView cell) const
{
    const qsizetype m = m_folded.size();
    if (!m_findable || cell.size() < m)
        return false;
    const auto& fold = foldTable();
    const auto* c = reinterpret_cast<const unsigned char*>(cell.data());
    const auto* p = reinterpret_cast<const unsigned char*>(m_folded.constData());
    const unsigned char first = p[0];
    const qsizetype last = cell.size() - m;
    for (qsizetype i = 0; i <= last; ++i) {
        if (fold[c[i]] != first)
            continue;
        qsizetype k = 1;
        while (k < m && fold[c[i + k]] == p[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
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
