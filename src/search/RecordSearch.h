#pragma once

#include "records/TRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <array>

// Looking for a text in the records of a notebook, over the cells' own Mac Roman bytes.
// Letter case is ignored, accents are not.
namespace RecordSearch {

// The parts of a record a search looks in, by their index in the scope flags.
enum Part { InSubject = 0, InNotes = 1, InDocs = 2, InUrls = 3 };

// A search text made ready once: encoded and folded.
class Needle {
public:
    explicit Needle(const QString& text);
    // False for an empty text and for one holding a character Mac Roman lacks: such a text
    // is found nowhere.
    bool Findable() const { return m_findable; }
    bool In(QByteArrayView cell) const;

private:
    QByteArray m_folded;
    // The bytes that fold to the text's first and to its last byte.
    std::array<unsigned char, 2> m_first {}, m_last {};
    bool m_findable = false;
};

// The byte each Mac Roman byte folds to for comparing: a capital letter gives its small one.
unsigned char Fold(unsigned char byte);

// The indices of the records that hold the text in a part whose flag is set, ascending, each
// record once. Passwords, their labels and the dates are never looked at.
QList<qint32> FindRecords(const QList<TRecord>& records, const QString& text, const QList<bool>& scope);

} // namespace RecordSearch
