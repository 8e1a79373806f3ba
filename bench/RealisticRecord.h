/*
 * Builds one record from its index alone: fixed texts in every part, with the index appended to
 * the subject, first note, document, path, URL and second password, and one fixed date mark for
 * both dates.
 */
#pragma once

// The records the benchmarks work on: each as a user keeps them.
#include "records/TRecord.h"

#include <QString>

inline const QString kMark = QStringLiteral("12/03/2009 18:04:11");

// Subject, two notes, one document, one URL, two passwords.
inline TRecord realisticRecord(int i)
{
    TRecord r;
    // The index in decimal, so record 42 gets the subject "Bank account 42" and distinct indexes
    // give distinct subjects.
    const QString n = QString::number(i);
    r.DateCreation.Set(kMark);
    r.DateModification.Set(kMark);
    r.Subject.Set(QStringLiteral("Bank account ") + n);
    // The second note holds line breaks, so it spans several lines.
    r.Notes = {TCryptedString(QStringLiteral("Agence: rue de la R\u00e9publique, Paris ") + n),
               TCryptedString(QStringLiteral("Conseiller: Mme Lef\u00e8vre\nT\u00e9l. 01 23 45 67 89\nOpen 9-17, closed on Mondays."))};
    r.Docs = {TCryptedString(QStringLiteral("Statement ") + n)};
    r.DocsPath = {TCryptedString(QStringLiteral("/home/ann/Documents/bank/statements/2010-") + n + QStringLiteral(".pdf"))};
    r.UrlsId = {TCryptedString(QStringLiteral("Site"))};
    r.Urls = {TCryptedString(QStringLiteral("https://www.example.org/banque/login?id=") + n)};
    r.PswsId = {TCryptedString(QStringLiteral("Card")), TCryptedString(QStringLiteral("Online"))};
    // The first password is the same in every record; only the second differs, as "Sésame@7" for
    // record 7.
    r.Psws = {TCryptedString(QStringLiteral("4711")), TCryptedString(QStringLiteral("S\u00e9same@") + n)};
    return r;
}
