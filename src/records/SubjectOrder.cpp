#include "records/SubjectOrder.h"

#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
#include "records/WorkPool.h"
#include "search/RecordSearch.h"

#include <QHash>
#include <QMutex>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <optional>

namespace {

// Key bytes: the subject ended, or a character the keys leave to the collator follows.
constexpr unsigned char kEnd = 0;
constexpr unsigned char kOut = 0xFF;
constexpr int kMaxWeight = 0xFE;

// How many items ahead memory is asked for where items are read far apart.
constexpr size_t kAhead = 8;

QChar charOf(int byte)
{
    return QChar(MacRoman::toUnicode(static_cast<unsigned char>(byte)));
}

// The small ASCII letter a Mac Roman letter with an accent is made of, or 0.
int baseLetter(int byte)
{
    const QChar c = charOf(byte);
    if (c.decompositionTag() != QChar::Canonical)
        return 0;
    const QChar base = c.decomposition().at(0).toLower();
    return base >= u'a' && base <= u'z' ? base.unicode() : 0;
}

// The bytes that may get a weight: printable ASCII and the letters with accents.
bool candidate(int byte)
{
    return (byte >= 0x20 && byte < 0x7F) || baseLetter(byte) != 0;
}

// How far keys fold characters together: none, case, case and accents.
enum class Folding { None, Case, CaseAndAccents };

// Each byte's representative under a folding, -1 for a byte left to the collator.
std::array<int, 256> representatives(Folding folding)
{
    std::array<int, 256> rep {};
    for (int b = 0; b < 256; ++b) {
        rep[size_t(b)] = -1;
        if (!candidate(b))
            continue;
        const bool accented = b >= 0x80;
        if (folding == Folding::None)
            rep[size_t(b)] = b;
        else if (!accented)
            rep[size_t(b)] = RecordSearch::Fold(static_cast<unsigned char>(b));
        else if (folding == Folding::CaseAndAccents)
            rep[size_t(b)] = baseLetter(b);
    }
    return rep;
}

using Table = std::array<unsigned char, 256>;

// Weights ranking the representatives in the collator's order (equal ones weigh the same).
std::optional<Table> rank(const QCollator& collator, const std::array<int, 256>& rep)
{
    std::vector<int> reps;
    for (int r : rep)
        if (r >= 0 && std::find(reps.begin(), reps.end(), r) == reps.end())
            reps.push_back(r);
    std::stable_sort(reps.begin(), reps.end(),
                     [&](int a, int b) { return collator.compare(QString(charOf(a)), QString(charOf(b))) < 0; });
    std::array<int, 256> weightOf {};
    int weight = 0;
    for (size_t i = 0; i < reps.size(); ++i) {
        if (i == 0 || collator.compare(QString(charOf(reps[i - 1])), QString(charOf(reps[i]))) != 0)
            ++weight;
        weightOf[size_t(reps[i])] = weight;
    }
    if (weight > kMaxWeight)
        return std::nullopt;
    Table t {};
    for (int b = 0; b < 256; ++b)
        t[size_t(b)] = rep[size_t(b)] < 0 ? kOut : static_cast<unsigned char>(weightOf[size_t(rep[size_t(b)])]);
    return t;
}

// A text of one or two bytes: first << 8 | second, second 0 for one byte.
using Probe = int;

// The texts of one candidate, and of one candidate followed by a small ASCII letter, a digit, a
// blank or a punctuation mark, in the collator's order, with whether each equals the one before.
// Where keys would put two of them otherwise, or tell apart two the collator finds equal,
// the keys would decide what the collator does not.
struct Probes {
    std::vector<Probe> texts;
    std::vector<bool> equalToPrevious;
};

Probes probes(const QCollator& collator)
{
    std::vector<Probe> texts;
    for (int a = 0; a < 256; ++a) {
        if (!candidate(a))
            continue;
        texts.push_back(a << 8);
        for (int b = 0x20; b < 0x7F; ++b)
            if (b < 'A' || b > 'Z')
                texts.push_back(a << 8 | b);
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (Probe t : texts) {
        QString text(charOf(t >> 8));
        if (t & 0xFF)
            text += charOf(t & 0xFF);
        keys.push_back(collator.sortKey(text));
    }
    std::vector<qint32> order(texts.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    Probes p;
    p.texts.reserve(texts.size());
    for (size_t i = 0; i < order.size(); ++i) {
        p.texts.push_back(texts[size_t(order[i])]);
        p.equalToPrevious.push_back(i > 0 && keys[size_t(order[i - 1])].compare(keys[size_t(order[i])]) == 0);
    }
    return p;
}

// The keys of the probes that have one are in the collator's order, and equal where it finds
// them equal: they then decide only what it would.
bool agrees(const Probes& p, const Table& w)
{
    // A probe's key as a number (a lone byte's key ends in kEnd, 0), -1 for none.
    const auto weighed = [&w](Probe t) {
        const unsigned char first = w[size_t(t >> 8)];
        const unsigned char second = (t & 0xFF) ? w[size_t(t & 0xFF)] : kEnd;
        return first == kOut || second == kOut ? -1 : first << 8 | second;
    };
    int previous = -1;
    bool chainEqual = true; // every probe since the last kept one equals it in the collator's order
    for (size_t i = 0; i < p.texts.size(); ++i) {
        chainEqual = chainEqual && (i == 0 || p.equalToPrevious[i]);
        const int k = weighed(p.texts[i]);
        if (k < 0)
            continue;
        if (previous >= 0 && (previous > k || (chainEqual && previous != k)))
            return false;
        previous = k;
        chainEqual = true;
    }
    return true;
}

QString cacheName(const QCollator& c)
{
    return c.locale().name() + QLatin1Char('/') + c.locale().bcp47Name() + QLatin1Char('/') + QString::number(int(c.caseSensitivity()))
           + QString::number(int(c.numericMode())) + QString::number(int(c.ignorePunctuation()));
}

} // namespace

struct SubjectOrder::Weights {
    Table byte {};
};

namespace {

// The widest folding whose keys agree with the collator; with none, every byte is left to it.
std::shared_ptr<const SubjectOrder::Weights> weightsFor(const QCollator& collator)
{
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const SubjectOrder::Weights>> made;
    const QString name = cacheName(collator);
    QMutexLocker locker(&lock);
    if (auto found = made.value(name))
        return found;
    auto w = std::make_shared<SubjectOrder::Weights>();
    w->byte.fill(kOut);
    const Probes p = probes(collator);
    for (Folding f : {Folding::CaseAndAccents, Folding::Case, Folding::None}) {
        const std::optional<Table> t = rank(collator, representatives(f));
        if (t && agrees(p, *t)) {
            w->byte = *t;
            break;
        }
    }
    made.insert(name, w);
    return w;
}

} // namespace

void SubjectOrder::Prepare(const QCollator& collator)
{
    weightsFor(collator);
}

SubjectOrder::SubjectOrder(const QCollator& collator, qsizetype keyedFrom)
    : m_collator(collator), m_keyedFrom(keyedFrom)
{
}

SubjectOrder::~SubjectOrder() = default;

void SubjectOrder::Reserve(qsizetype n)
{
    ReservePrefaulted(m_items, size_t(n));
}

void SubjectOrder::AddBytes(QByteArrayView macRoman)
{
    m_items.push_back({macRoman, -1, 0, 0});
}

void SubjectOrder::AddText(const QString& text)
{
    m_items.push_back({QByteArrayView(), qint32(m_texts.size()), 0, 0});
    m_texts.append(text);
}

void SubjectOrder::MakeKeys()
{
    // Each part of the items writes its keys from its own offset: the sizes are known first.
    const auto n = qsizetype(m_items.size());
    const qsizetype parts = WorkPool::PartsFor(n);
    std::vector<size_t> from(size_t(parts) + 1, 0);
    for (qsizetype p = 0, k = 0; p < parts; ++p) {
        size_t room = 0;
        for (const qsizetype end = WorkPool::PartStart(p + 1, parts, n); k < end; ++k) {
            const Item& item = m_items[size_t(k)];
            room += size_t(item.text < 0 ? item.bytes.size() : m_texts[item.text].size()) + 1;
        }
        from[size_t(p) + 1] = from[size_t(p)] + room;
    }
    m_keys.clear();
    ReservePrefaulted(m_keys, from[parts] + 8);
    m_keys.resize(from[parts] + 8, kEnd); // whole words are read past the last key
    const std::shared_ptr<const Weights> weights = weightsFor(m_collator);
    std::vector<qsizetype> stopped(size_t(parts), 0);
    WorkPool::RunParts(parts, n, [&](qsizetype p, qsizetype begin, qsizetype end) {
        stopped[size_t(p)] = MakeKeysOf(*weights, size_t(begin), size_t(end), from[size_t(p)]);
    });
    m_withOut = std::accumulate(stopped.begin(), stopped.end(), qsizetype(0));
}

qsizetype SubjectOrder::MakeKeysOf(const Weights& weights, size_t begin, size_t end, size_t at)
{
    const Table& w = weights.byte;
    unsigned char* out = m_keys.data() + at;
    qsizetype withOut = 0;
    // The subjects lie apart in memory: each one's bytes are asked for a few subjects ahead.
    for (size_t k = begin; k < end; ++k) {
        Item& item = m_items[k];
        if (k + kAhead < end)
            __builtin_prefetch(m_items[k + kAhead].bytes.data());
        unsigned char* const start = out;
        if (item.text < 0) {
            const auto* b = reinterpret_cast<const unsigned char*>(item.bytes.data());
            const qsizetype size = item.bytes.size();
            for (qsizetype i = 0; i < size; ++i)
                out[i] = w[b[i]];
            out += size;
        } else {
            for (QChar c : m_texts.at(item.text)) // read by several threads: no detach
                *out++ = MacRoman::canEncode(c) ? w[static_cast<unsigned char>(MacRoman::fromUnicode(c.unicode()))] : kOut;
        }
        // The key stops at its first character left to the collator.
        if (auto* stop = static_cast<unsigned char*>(std::memchr(start, kOut, size_t(out - start)))) {
            out = stop + 1;
            ++withOut;
        } else {
            *out++ = kEnd;
        }
        item.key = quint32(start - m_keys.data());
        item.keySize = quint32(out - start);
    }
    return withOut;
}

std::vector<qint32> SubjectOrder::SortedByCollator() const
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(m_items.size());
    for (const Item& item : m_items)
        keys.push_back(m_collator.sortKey(Text(item)));
    std::vector<qint32> order(m_items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](qint32 a, qint32 b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

QString SubjectOrder::Text(const Item& item) const
{
    return item.text >= 0 ? m_texts[item.text] : MacRoman::decode(item.bytes);
}

namespace {

// Bytes of a key as a big-endian word, zero past the key's end.
inline quint64 word(const unsigned char* key, qsizetype size, qsizetype from)
{
    if (from >= size)
        return 0;
    quint64 w;
    std::memcpy(&w, key + from, 8);
    w = qFromBigEndian(w);
    return size - from >= 8 ? w : w & ~(~quint64(0) >> (8 * (size - from)));
}

// A word holding a key's end (a weight is never 0 or 0xFF).
bool ends(quint64 w)
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const auto zeros = [](quint64 v) { return (v - ones) & ~v & highs; };
    return (zeros(w) | zeros(~w)) != 0;
}

} // namespace

qsizetype SubjectOrder::CommonPrefix(const Item& a, const Item& b) const
{
    const unsigned char* p = m_keys.data() + a.key;
    const unsigned char* q = m_keys.data() + b.key;
    const qsizetype size = std::min(a.keySize, b.keySize);
    for (qsizetype at = 0;; at += 8) {
        const quint64 x = word(p, size, at), y = word(q, size, at);
        if (x != y)
            return std::min(size, at + std::countl_zero(x ^ y) / 8);
        if (at + 8 >= size)
            return size;
    }
}

std::vector<SubjectOrder::Entry> SubjectOrder::SortedByKeys(std::vector<unsigned char>& equalToPrevious) const
{
    const size_t n = m_items.size();
    const auto firstWord = [this](size_t i) { return word(m_keys.data() + m_items[i].key, m_items[i].keySize, 0); };
    std::vector<Entry> entries;
    ReservePrefaulted(entries, n);
    entries.resize(n);
    const auto parts = size_t(WorkPool::PartsFor(qsizetype(n)));
    if (parts == 1) {
        for (size_t i = 0; i < n; ++i)
            entries[i] = {firstWord(i), qint32(i)};
        SortRange(entries, 0, n, equalToPrevious);
        return entries;
    }
    // Buckets of ranges of first words, cut at words of a sample, are sorted each on its own:
    // the entries of one first word share a bucket. Each part of the items counts its entries
    // a bucket, then puts them at their bucket's place.
    const size_t buckets = 4 * parts;
    std::vector<quint64> sample;
    for (size_t i = 0, step = std::max<size_t>(1, n / (16 * buckets)); i < n; i += step)
        sample.push_back(firstWord(i));
    std::sort(sample.begin(), sample.end());
    std::vector<quint64> cuts;
    for (size_t b = 1; b < buckets; ++b)
        cuts.push_back(sample[sample.size() * b / buckets]);
    std::vector<quint32> bucketOf(n);
    std::vector<std::vector<size_t>> place(parts, std::vector<size_t>(buckets, 0));
    WorkPool::RunParts(qsizetype(parts), qsizetype(n), [&](qsizetype p, qsizetype begin, qsizetype end) {
        std::vector<size_t>& count = place[size_t(p)];
        for (auto i = size_t(begin); i < size_t(end); ++i) {
            const auto b = quint32(std::upper_bound(cuts.begin(), cuts.end(), firstWord(i)) - cuts.begin());
            bucketOf[i] = b;
            ++count[b];
        }
    });
    std::vector<size_t> bucketStart(buckets + 1, 0);
    size_t next = 0;
    for (size_t b = 0; b < buckets; ++b) {
        bucketStart[b] = next;
        for (std::vector<size_t>& count : place)
            next += std::exchange(count[b], next);
    }
    bucketStart[buckets] = n;
    WorkPool::RunParts(qsizetype(parts), qsizetype(n), [&](qsizetype p, qsizetype begin, qsizetype end) {
        std::vector<size_t>& at = place[size_t(p)];
        for (auto i = size_t(begin); i < size_t(end); ++i)
            entries[at[bucketOf[i]]++] = {firstWord(i), qint32(i)};
    });
    WorkPool::Run(qsizetype(buckets), [&](qsizetype b) {
        SortRange(entries, bucketStart[size_t(b)], bucketStart[size_t(b) + 1], equalToPrevious);
    });
    return entries;
}

void SubjectOrder::SortRange(std::vector<Entry>& entries, size_t begin, size_t end, std::vector<unsigned char>& equalToPrevious) const
{
    // Most significant word first: a range of entries whose keys are alike up to `at` is
    // sorted by their next word, and each run of equal words that goes on is sorted further.
    struct Range {
        size_t begin, end;
        qsizetype at;
    };
    std::vector<Range> ranges {{begin, end, 0}};
    while (!ranges.empty()) {
        const Range r = ranges.back();
        ranges.pop_back();
        const auto first = entries.begin() + qsizetype(r.begin), last = entries.begin() + qsizetype(r.end);
        if (r.at > 0)
            for (auto e = first; e != last; ++e) {
                if (last - e > qsizetype(kAhead))
                    __builtin_prefetch(m_keys.data() + m_items[size_t(e[qsizetype(kAhead)].index)].key + r.at);
                const Item& item = m_items[size_t(e->index)];
                e->word = word(m_keys.data() + item.key, item.keySize, r.at);
            }
        std::sort(first, last, [](const Entry& a, const Entry& b) { return a.word < b.word; });
        for (size_t k = r.begin; k < r.end;) {
            size_t run = k + 1;
            while (run < r.end && entries[run].word == entries[k].word)
                ++run;
            if (run - k > 1) {
                if (!ends(entries[k].word))
                    ranges.push_back({k, run, r.at + 8});
                else // equal keys
                    std::fill(equalToPrevious.begin() + qsizetype(k) + 1, equalToPrevious.begin() + qsizetype(run), 1);
            }
            k = run;
        }
    }
}

bool SubjectOrder::StopsOut(const Item& item) const
{
    return m_keys[item.key + item.keySize - 1] == kOut;
}

void SubjectOrder::OrderEqualKeys(std::vector<Entry>& entries, const std::vector<unsigned char>& equalToPrevious) const
{
    for (size_t k = 1; k < entries.size();) {
        if (!equalToPrevious[k]) {
            ++k;
            continue;
        }
        const size_t begin = k - 1;
        while (k < entries.size() && equalToPrevious[k])
            ++k;
        std::vector<std::pair<QCollatorSortKey, qint32>> run;
        run.reserve(k - begin);
        for (size_t e = begin; e < k; ++e)
            run.emplace_back(m_collator.sortKey(Text(m_items[size_t(entries[e].index)])), entries[e].index);
        std::sort(run.begin(), run.end(), [](const auto& a, const auto& b) {
            const int c = a.first.compare(b.first);
            return c != 0 ? c < 0 : a.second < b.second;
        });
        for (size_t e = begin; e < k; ++e)
            entries[e].index = run[e - begin].second;
    }
}

std::vector<qint32> SubjectOrder::PlaceStoppedKeys(const std::vector<Entry>& entries) const
{
    std::vector<qint32> keyed, stopped;
    keyed.reserve(entries.size());
    for (const Entry& e : entries)
        (StopsOut(m_items[size_t(e.index)]) ? stopped : keyed).push_back(e.index);
    std::vector<std::optional<QCollatorSortKey>> collated(m_items.size());
    const auto byCollator = [&](qint32 a, qint32 b) {
        for (qint32 i : {a, b})
            if (!collated[size_t(i)])
                collated[size_t(i)].emplace(m_collator.sortKey(Text(m_items[size_t(i)])));
        const int c = collated[size_t(a)]->compare(*collated[size_t(b)]);
        return c != 0 ? c < 0 : a < b;
    };
    std::sort(stopped.begin(), stopped.end(), byCollator);
    // Whether a keyed item comes before a stopped one: by their keys where they differ before
    // the stop, otherwise by the collator.
    const auto before = [&](qint32 k, qint32 s) {
        const Item &a = m_items[size_t(k)], &b = m_items[size_t(s)];
        const qsizetype common = CommonPrefix(a, b);
        if (common < qsizetype(b.keySize) - 1)
            return m_keys[a.key + size_t(common)] < m_keys[b.key + size_t(common)];
        return byCollator(k, s);
    };
    std::vector<qint32> order;
    ReservePrefaulted(order, entries.size());
    auto next = keyed.begin();
    for (qint32 s : stopped) {
        const auto at = std::partition_point(next, keyed.end(), [&](qint32 k) { return before(k, s); });
        order.insert(order.end(), next, at);
        order.push_back(s);
        next = at;
    }
    order.insert(order.end(), next, keyed.end());
    return order;
}

std::vector<qint32> SubjectOrder::Sorted()
{
    if (m_items.size() < 2) {
        std::vector<qint32> order(m_items.size());
        std::iota(order.begin(), order.end(), 0);
        return order;
    }
    if (qsizetype(m_items.size()) < m_keyedFrom)
        return SortedByCollator();
    MakeKeys();
    std::vector<unsigned char> equalToPrevious(m_items.size(), 0);
    std::vector<Entry> entries = SortedByKeys(equalToPrevious);
    OrderEqualKeys(entries, equalToPrevious);
    if (m_withOut > 0)
        return PlaceStoppedKeys(entries);
    std::vector<qint32> order;
    ReservePrefaulted(order, entries.size());
    for (const Entry& e : entries)
        order.push_back(e.index);
    return order;
}
