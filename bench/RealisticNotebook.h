#pragma once

// Notebooks of realistic records for the benchmarks: the same generator for every case.
#include "platform/BinaryStream.h"
#include "records/NotebookFile.h"

#include <QList>
#include <QString>

namespace benchdata {

inline const QString kMark = QStringLiteral("12/03/2009 18:04:11");

// Subject, two notes, one document, one URL, two passwords.
inline TRecord realisticRecord(int i)
{
    TRecord r;
    const QString n = QString::number(i);
    r.DateCreation.Set(kMark);
    r.DateModification.Set(kMark);
    r.Subject.Set(QStringLiteral("Bank account ") + n);
    r.Notes = {TCryptedString(QStringLiteral("Agence: rue de la R\u00e9publique, Paris ") + n),
               TCryptedString(QStringLiteral("Conseiller: Mme Lef\u00e8vre\nT\u00e9l. 01 23 45 67 89\nOpen 9-17, closed on Mondays."))};
    r.Docs = {TCryptedString(QStringLiteral("Statement ") + n)};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/bank/statements/2010-") + n + QStringLiteral(".pdf"))};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.example.org/banque/login?id=") + n)};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString(QStringLiteral("Online"))};
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same@") + n)};
    return r;
}

inline NotebookData notebook(int records)
{
    NotebookData d;
    d.MyRecord.reserve(records);
    for (int i = 0; i < records; ++i)
        d.MyRecord.append(realisticRecord(i));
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
inline NotebookData readBack(int records, bool crypted, const QString& password = QString())
{
    NotebookData written = notebook(records);
    BinaryStream out;
    TamsaNotes::WriteNotebook(out, written, crypted, kMark);
    NotebookData d;
    BinaryStream in(out.Data());
    TamsaNotes::ReadNotebook(in, d, password);
    return d;
}

} // namespace benchdata
