#include "records/SubjectOrder.h"

#include "platform/MacRoman.h"
#include "search/RecordSearch.h"

#include <QHash>
#include <QMutex>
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

// Every text of one and two candidate characters, in the collator's order, with whether each
// equals the one before it.
struct Probes {
    std::vector<QByteArray> texts;
    std::vector<bool> equalToPrevious;
};

Probes probes(const QCollator& collator)
{
    std::vector<QByteArray> texts;
    for (int a = 0; a < 256; ++a) {
        if (!candidate(a))
            continue;
        texts.push_back(QByteArray(1, char(a)));
        for (int b = 0; b < 256; ++b)
            if (candidate(b))
                texts.push_back(QByteArray{char(a), char(b)});
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QByteArray& t : texts)
        keys.push_back(collator.sortKey(MacRoman::decode(t)));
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
    const auto weighed = [&w](const QByteArray& t) {
        QByteArray k;
        for (char c : t) {
            const unsigned char x = w[static_cast<unsigned char>(c)];
            if (x == kOut)
                return QByteArray();
            k.append(char(x));
        }
        return k;
    };
    QByteArray previous;
    bool chainEqual = true; // every probe since the last kept one equals it in the collator's order
    for (size_t i = 0; i < p.texts.size(); ++i) {
        chainEqual = chainEqual && (i == 0 || p.equalToPrevious[i]);
        const QByteArray k = weighed(p.texts[i]);
        if (k.isEmpty())
            continue;
        if (!previous.isEmpty()) {
            const int c = std::memcmp(previous.constData(), k.constData(), size_t(std::min(previous.size(), k.size())));
            const int byKeys = c != 0 ? c : int(previous.size()) - int(k.size());
            if (byKeys > 0 || (chainEqual && byKeys != 0))
                return false;
        }
        previous = k;
        chainEqual = true;
    }
    return true;
}

QString cacheName(const QCollator& c)
{
    return c.locale().bcp47Name() + QLatin1Char('/') + QString::number(int(c.caseSensitivity()))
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

SubjectOrder::SubjectOrder(const QCollator& collator) : m_collator(collator), m_weights(weightsFor(collator)) {}

SubjectOrder::~SubjectOrder() = default;

void SubjectOrder::Reserve(qsizetype n)
{
    m_items.reserve(size_t(n));
    m_keys.reserve(size_t(n) * 16);
}

void SubjectOrder::AddBytes(QByteArrayView macRoman)
{
    const Table& w = m_weights->byte;
    m_items.push_back({macRoman, -1, quint32(m_keys.size())});
    for (char c : macRoman) {
        const unsigned char x = w[static_cast<unsigned char>(c)];
        m_keys.push_back(x);
        if (x == kOut)
            return;
    }
    m_keys.push_back(kEnd);
}

void SubjectOrder::AddText(const QString& text)
{
    const Table& w = m_weights->byte;
    m_items.push_back({QByteArrayView(), qint32(m_texts.size()), quint32(m_keys.size())});
    m_texts.append(text);
    for (QChar c : text) {
        const unsigned char x = MacRoman::canEncode(c) ? w[static_cast<unsigned char>(MacRoman::fromUnicode(c.unicode()))] : kOut;
        m_keys.push_back(x);
        if (x == kOut)
            return;
    }
    m_keys.push_back(kEnd);
}

QString SubjectOrder::Text(const Item& item) const
{
    return item.text >= 0 ? m_texts[item.text] : MacRoman::decode(item.bytes);
}

int SubjectOrder::CompareKeys(const Item& a, const Item& b) const
{
    constexpr quint64 ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    // The first byte of a word that is 0 (exact for the lowest one flagged).
    const auto zeros = [](quint64 v) { return (v - ones) & ~v & highs; };
    const unsigned char* p = m_keys.data() + a.key;
    const unsigned char* q = m_keys.data() + b.key;
    for (;; p += 8, q += 8) {
        quint64 x, y;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        const quint64 ends = zeros(x) | zeros(~x);
        const quint64 diff = x ^ y;
        if (diff == 0) {
            if (ends)
                return 0; // equal keys
            continue;
        }
        const int at = std::countr_zero(diff) / 8;
        if (ends && std::countr_zero(ends) / 8 < at)
            return 0; // both ended alike before the bytes differ
        const unsigned char ka = p[at], kb = q[at];
        if (ka != kOut && kb != kOut && ka != kEnd && kb != kEnd)
            return ka < kb ? -1 : 1;
        // A subject that ended before another's next weighed character comes first.
        if (ka == kEnd && kb != kOut)
            return -1;
        if (kb == kEnd && ka != kOut)
            return 1;
        return 0;
    }
}

std::vector<qint32> SubjectOrder::Sorted()
{
    m_keys.resize(m_keys.size() + 8, kEnd); // whole words can be read past the last key
    const qsizetype n = Count();
    std::vector<qint32> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::vector<std::optional<QCollatorSortKey>> collated;
    const auto collatorKey = [&](qint32 i) -> const QCollatorSortKey& {
        if (collated.empty())
            collated.resize(size_t(n));
        std::optional<QCollatorSortKey>& k = collated[size_t(i)];
        if (!k)
            k.emplace(m_collator.sortKey(Text(m_items[size_t(i)])));
        return *k;
    };
    std::sort(order.begin(), order.end(), [&](qint32 a, qint32 b) {
        int c = CompareKeys(m_items[size_t(a)], m_items[size_t(b)]);
        if (c == 0)
            c = collatorKey(a).compare(collatorKey(b));
        return c != 0 ? c < 0 : a < b;
    });
    m_keys.resize(m_keys.size() - 8);
    return order;
}
