#pragma once

// The order a plain collator sort gives subjects: their positions, ascending, equal subjects
// in the order given.
#include <QCollator>
#include <QList>
#include <QStringList>
#include <algorithm>
#include <numeric>
#include <vector>

namespace testsupport {

inline std::vector<qint32> collatorOrder(const QCollator& collator, const QStringList& subjects)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(subjects.size()));
    for (const QString& s : subjects)
        keys.push_back(collator.sortKey(s));
    std::vector<qint32> order(size_t(subjects.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qint32 a, qint32 b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    return order;
}

} // namespace testsupport
