#include "records/SubjectOrder.h"

#include "platform/BinaryStream.h"
#include "platform/MacRoman.h"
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
    const Table& w = weightsFor(m_collator)->byte;
    m_keys.clear();
    ReservePrefaulted(m_keys, m_items.size() * 16 + 8);
    for (Item& item : m_items) {
        const size_t start = m_keys.size();
        if (item.text < 0) {
            for (char c : item.bytes) {
                const unsigned char x = w[static_cast<unsigned char>(c)];
                m_keys.push_back(x);
                if (x == kOut)
                    break;
            }
        } else {
            for (QChar c : std::as_const(m_texts[item.text])) {
                const unsigned char x =
                    MacRoman::canEncode(c) ? w[static_cast<unsigned char>(MacRoman::fromUnicode(c.unicode()))] : kOut;
                m_keys.push_back(x);
                if (x == kOut)
                    break;
            }
        }
        if (m_keys.size() == start || m_keys.back() != kOut)
            m_keys.push_back(kEnd);
        item.key = quint32(start);
        item.keySize = quint32(m_keys.size() - start);
    }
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

// -1 or 1 where two differing key bytes decide, 0 where the collator has to.
int decide(unsigned char ka, unsigned char kb)
{
    if (ka != kOut && kb != kOut && ka != kEnd && kb != kEnd)
        return ka < kb ? -1 : 1;
    // A subject that ended before another's next weighed character comes first.
    if (ka == kEnd && kb != kOut)
        return -1;
    if (kb == kEnd && ka != kOut)
        return 1;
    return 0;
}

// Bytes of a key as a big-endian word, zero past the key's end.
quint64 word(const unsigned char* key, qsizetype size, qsizetype from)
{
    const qsizetype n = std::clamp<qsizetype>(size - from, 0, 8);
    if (n == 0)
        return 0;
    quint64 w;
    std::memcpy(&w, key + from, 8);
    w = qFromBigEndian(w);
    return n == 8 ? w : w & (~quint64(0) << (64 - 8 * n));
}

// Two differing words of keys alike before them.
int decideWords(quint64 x, quint64 y)
{
    const int shift = std::countl_zero(x ^ y) & ~7;
    return decide(static_cast<unsigned char>((x << shift) >> 56), static_cast<unsigned char>((y << shift) >> 56));
}

// A word holding a key's end (a weight is never 0 or 0xFF).
bool ends(quint64 w)
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    const auto zeros = [](quint64 v) { return (v - ones) & ~v & highs; };
    return (zeros(w) | zeros(~w)) != 0;
}

} // namespace

int SubjectOrder::CompareKeys(const Item& a, const Item& b, qsizetype from) const
{
    const unsigned char* p = m_keys.data() + a.key;
    const unsigned char* q = m_keys.data() + b.key;
    for (qsizetype at = from;; at += 8) {
        const quint64 x = word(p, a.keySize, at), y = word(q, b.keySize, at);
        if (x != y)
            return decideWords(x, y);
        if (ends(x))
            return 0; // equal keys
    }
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
    m_keys.resize(m_keys.size() + 8, kEnd); // whole words can be read past the last key
    // The first 16 bytes of each key beside its position: most comparisons end there.
    struct Entry {
        quint64 w0, w1;
        qint32 index;
    };
    std::vector<Entry> entries;
    ReservePrefaulted(entries, m_items.size());
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        const unsigned char* key = m_keys.data() + item.key;
        entries.push_back({word(key, item.keySize, 0), word(key, item.keySize, 8), qint32(i)});
    }
    std::vector<std::optional<QCollatorSortKey>> collated;
    const auto collatorKey = [&](qint32 i) -> const QCollatorSortKey& {
        if (collated.empty())
            collated.resize(m_items.size());
        std::optional<QCollatorSortKey>& k = collated[size_t(i)];
        if (!k)
            k.emplace(m_collator.sortKey(Text(m_items[size_t(i)])));
        return *k;
    };
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        int c = 0;
        if (a.w0 != b.w0)
            c = decideWords(a.w0, b.w0);
        else if (a.w1 != b.w1)
            c = decideWords(a.w1, b.w1);
        else if (!ends(a.w0) && !ends(a.w1))
            c = CompareKeys(m_items[size_t(a.index)], m_items[size_t(b.index)], 16);
        if (c == 0)
            c = collatorKey(a.index).compare(collatorKey(b.index));
        return c != 0 ? c < 0 : a.index < b.index;
    });
    m_keys.resize(m_keys.size() - 8);
    std::vector<qint32> order;
    ReservePrefaulted(order, entries.size());
    for (const Entry& e : entries)
        order.push_back(e.index);
    return order;
}
