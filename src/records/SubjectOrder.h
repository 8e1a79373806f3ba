#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// Puts subjects in a collator's order. The subjects are sorted by keys made from their Mac
// Roman bytes, one weight a character for the characters the collator orders one by one
// (letters folded as the collator folds them), most significant word first. The collator orders
// what the keys cannot: subjects of equal keys, and those holding a character the keys leave
// out, which are then placed among the others by binary search. Every sort is by a plain order
// of words or of the collator's own keys, and every search stays in its range, whatever the
// subjects hold.
class SubjectOrder {
public:
    // Below this many subjects the collator alone is quicker than making a language's weights.
    static constexpr qsizetype kKeyedFrom = 512;

    // keyedFrom: the fewest subjects sorted by keys.
    explicit SubjectOrder(const QCollator& collator = QCollator(), qsizetype keyedFrom = kKeyedFrom);
    ~SubjectOrder();

    void Reserve(qsizetype n);
    // The next subject by its Mac Roman bytes, which must stay in place until Sorted.
    void AddBytes(QByteArrayView macRoman);
    // The next subject by its text.
    void AddText(const QString& text);
    qsizetype Count() const { return qsizetype(m_items.size()); }

    // Makes the collator's weights, which every sort by keys in its language uses and which
    // are made once a process: a start calls it off the main thread, so that the first sort
    // does not wait for them.
    static void Prepare(const QCollator& collator = QCollator());

    // The positions of the subjects added, ascending in the collator's order; equal subjects
    // keep the order they were added in. Many subjects are sorted on the work pool, so this is
    // not called from work running on it.
    std::vector<qint32> Sorted();

    // The weight of each byte for this collator: 0xFF for a byte the keys leave to the collator.
    struct Weights;

private:
    struct Item {
        QByteArrayView bytes;
        qint32 text = -1; // into m_texts, for a subject added by its text
        quint32 key = 0;  // offset of its key in m_keys
        quint32 keySize = 0;
    };
    // An item's position and a word of its key.
    struct Entry {
        quint64 word;
        qint32 index;
    };
    void MakeKeys();
    // The keys of items [begin, end), written from `at` in m_keys; the count of those stopped.
    qsizetype MakeKeysOf(const Weights& weights, size_t begin, size_t end, size_t at);
    // The items in the order of their keys' bytes; equalToPrevious[k] set where entry k's key
    // equals entry k - 1's.
    std::vector<Entry> SortedByKeys(std::vector<unsigned char>& equalToPrevious) const;
    // Entries [begin, end), each holding its key's first word, sorted by their keys' bytes.
    void SortRange(std::vector<Entry>& entries, size_t begin, size_t end, std::vector<unsigned char>& equalToPrevious) const;
    // Equal keys: their entries put in the collator's order.
    void OrderEqualKeys(std::vector<Entry>& entries, const std::vector<unsigned char>& equalToPrevious) const;
    // A key that stops at a character left to the collator.
    bool StopsOut(const Item& item) const;
    // The positions in order: the items with stopped keys, in the collator's order, placed
    // among the others by binary search.
    std::vector<qint32> PlaceStoppedKeys(const std::vector<Entry>& entries) const;
    // The bytes two keys begin with alike.
    qsizetype CommonPrefix(const Item& a, const Item& b) const;
    QString Text(const Item& item) const;
    std::vector<qint32> SortedByCollator() const;

    QCollator m_collator;
    qsizetype m_keyedFrom;
    std::vector<Item> m_items;
    QList<QString> m_texts;
    std::vector<unsigned char> m_keys;
    qsizetype m_withOut = 0; // keys that stop at a character left to the collator
};

// Sorts items by a text of each, ascending in the system's order, equal ones in their order.
template <typename T, typename TextOf>
void SortByText(QList<T>& items, TextOf textOf)
{
    SubjectOrder order;
    order.Reserve(items.size());
    for (const T& item : std::as_const(items))
        order.AddText(textOf(item));
    QList<T> sorted;
    sorted.reserve(items.size());
    for (qint32 i : order.Sorted())
        sorted.append(items[i]);
    items = std::move(sorted);
}
