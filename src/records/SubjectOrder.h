#pragma once

#include <QByteArrayView>
#include <QCollator>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// Puts subjects in a collator's order. Most comparisons are settled by keys made from the
// subjects' Mac Roman bytes, one weight a character for the characters the collator orders one
// by one (letters folded as the collator folds them); the collator decides only where the keys
// cannot: equal keys, or a character the keys leave out.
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

    // The positions of the subjects added, ascending in the collator's order; equal subjects
    // keep the order they were added in.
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
    // -1 or 1 where the keys decide, 0 where the collator has to; the keys' first bytes, up to
    // from, are alike.
    int CompareKeys(const Item& a, const Item& b, qsizetype from) const;
    QString Text(const Item& item) const;
    void MakeKeys();
    std::vector<qint32> SortedByCollator() const;

    QCollator m_collator;
    qsizetype m_keyedFrom;
    std::vector<Item> m_items;
    QList<QString> m_texts;
    std::vector<unsigned char> m_keys;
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
