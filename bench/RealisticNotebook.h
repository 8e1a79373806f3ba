#pragma once

// Notebooks for the benchmarks: the same generator for every case. Realistic records are
// written as people write them: subjects of two or three words from a small vocabulary with
// accents and a six-digit number, so that large groups of subjects share their first 16 to 20
// bytes; notes of such words; a document under the user's Documents folder; a URL; two
// passwords. Short records keep the subjects of a few bytes ("Topic N") as a second case.
#include "platform/BinaryStream.h"
#include "records/NotebookFile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace benchdata {

inline const QString kMark = QStringLiteral("12/03/2009 18:04:11");

enum class Shape { Realistic, Short };

inline const char* shapeName(Shape shape)
{
    return shape == Shape::Realistic ? "realistic" : "short";
}

// The same pseudo-random number for the same record and draw on every run.
inline quint64 draw(int record, int n)
{
    quint64 x = quint64(record) * 0x9E3779B97F4A7C15ULL + quint64(n) * 0xD1B54A32D192ED03ULL + 1;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

inline const QStringList& vocabulary()
{
    static const QStringList words {
        QStringLiteral("compte"),   QStringLiteral("banque"),  QStringLiteral("\u00e9cole"),
        QStringLiteral("sant\u00e9"), QStringLiteral("imp\u00f4ts"), QStringLiteral("assurance"),
        QStringLiteral("maison"),   QStringLiteral("jardin"),  QStringLiteral("vacances"),
        QStringLiteral("travail"),  QStringLiteral("famille"), QStringLiteral("voiture")};
    return words;
}

// Words of the vocabulary drawn for a record from draw number `from` on, the first one
// capitalised when asked.
inline QString words(int record, int from, int count, bool capital)
{
    const QStringList& v = vocabulary();
    QString out;
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            out += QLatin1Char(' ');
        QString w = v[int(draw(record, from + k) % quint64(v.size()))];
        if (k == 0 && capital)
            w[0] = w[0].toUpper();
        out += w;
    }
    return out;
}

inline QString sixDigits(int record, int n)
{
    return QString::number(100000 + draw(record, n) % 900000);
}

// Subject, two notes, one document, one URL, two passwords.
inline TRecord realisticRecord(int i)
{
    TRecord r;
    r.DateCreation.Set(kMark);
    r.DateModification.Set(kMark);
    const QString number = sixDigits(i, 0);
    r.Subject.Set(words(i, 10, 2 + int(draw(i, 1) % 2), true) + QLatin1Char(' ') + number);
    r.Notes = {TCryptedString(words(i, 20, 12, true)), TCryptedString(words(i, 40, 6, true))};
    const QString folder = words(i, 50, 1, false), file = words(i, 51, 1, false);
    r.Docs = {TCryptedString(words(i, 52, 2, true) + QLatin1Char(' ') + sixDigits(i, 53))};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/") + folder + QLatin1Char('/') + file
                                 + QLatin1Char('-') + number + QStringLiteral(".pdf"))};
    r.UrlsId = {TCryptedString(words(i, 60, 1, true))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.") + words(i, 61, 1, false) + QStringLiteral("-en-ligne.fr/espace?client=")
                             + sixDigits(i, 62))};
    r.PswsId = {TCryptedString(QStringLiteral("Carte")), TCryptedString(QStringLiteral("En ligne"))};
    r.Psws = {TCryptedString(QString::number(1000 + draw(i, 70) % 9000)),
              TCryptedString(words(i, 71, 1, true) + QLatin1Char('@') + sixDigits(i, 72))};
    return r;
}

// The same parts with short subjects of at most 11 bytes, not in subject order.
inline TRecord shortRecord(int i)
{
    TRecord r;
    r.Init();
    const QString n = QString::number((i * 7919) % 100003);
    r.Subject.Set(QStringLiteral("Topic ") + n);
    r.Notes = {TCryptedString(QStringLiteral("Note of ") + n), TCryptedString(QStringLiteral("Second note"))};
    r.Docs = {TCryptedString(QStringLiteral("Statement ") + n)};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/") + n + QStringLiteral(".pdf"))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.example.org/") + n)};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same"))};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString(QStringLiteral("Online"))};
    return r;
}

inline QList<TRecord> records(int n, Shape shape = Shape::Realistic)
{
    QList<TRecord> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(shape == Shape::Realistic ? realisticRecord(i) : shortRecord(i));
    return out;
}

inline NotebookData notebook(int n, Shape shape = Shape::Realistic)
{
    NotebookData d;
    d.MyRecord = records(n, shape);
    return d;
}

template <typename F>
void forEachCell(const NotebookData& d, F f)
{
    for (const TRecord& r : d.MyRecord) {
        f(r.DateCreation);
        f(r.DateModification);
        f(r.Subject);
        for (const CellList* list : {&r.Notes, &r.Docs, &r.DocsPath, &r.UrlsId, &r.Urls, &r.PswsId, &r.Psws})
            for (const TCryptedString& c : *list)
                f(c);
    }
}

// The cipher bytes of a private file of d: the marker, the date mark and every cell, without
// their length words. The raw baseline enciphers exactly this many.
inline qint64 cipherBytes(const NotebookData& d)
{
    qint64 cipher = 40 + TCryptedString(kMark).FileSize(true) - 4;
    forEachCell(d, [&](const TCryptedString& c) { cipher += c.FileSize(true) - 4; });
    return cipher;
}

// The notebook as a read gives it (a private one needs the ciphers keyed with the password).
inline NotebookData readBack(int n, bool crypted, const QString& password = QString(), Shape shape = Shape::Realistic)
{
    NotebookData written = notebook(n, shape);
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, written, crypted, kMark);
    NotebookData d;
    BinaryStream in(out.Data());
    TamsaNotes::ReadNotebook(in, d, password);
    return d;
}

} // namespace benchdata
