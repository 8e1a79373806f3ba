/*
 * Builds notebook data in memory, carries it through a BinaryStream with TamsaNotes::WriteNotebook
 * and ReadNotebook, and loads fixture files by name from two folders fixed at build time. record()
 * and cells() make records and note cells, write() turns a NotebookData into file bytes and read()
 * turns bytes back into one. texts() gives back the plain strings of a cell list, so tests can
 * compare what they wrote with what they read.
 */
#pragma once

#include "platform/BinaryStream.h"
#include "records/NotebookFile.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

inline QByteArray fromHex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened yields an empty array rather than stopping the test, so a
    // missing fixture shows up later as a failed read or a failed comparison.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray testData(const char* name)
{
    return readFile(QStringLiteral(ZEPH_TEST_DATA_DIR "/") + QLatin1String(name));
}

inline QByteArray sharedFixture(const char* name)
{
    return readFile(QStringLiteral(ZEPH_SHARED_FIXTURES_DIR "/") + QLatin1String(name));
}

inline CellList cells(std::initializer_list<const char16_t*> texts)
{
    CellList out;
    for (const char16_t* t : texts)
        out.append(TCryptedString(QString::fromUtf16(t)));
    return out;
}

// A record with the given subject and both dates set to mark.
inline TRecord record(const QString& subject, const QString& mark = QStringLiteral("5/6/10 12:00:00"))
{
    TRecord r;
    r.Subject.Set(subject);
    r.DateCreation.Set(mark);
    r.DateModification.Set(mark);
    return r;
}

inline QByteArray write(NotebookData& data, bool crypted, const QString& mark = QStringLiteral("5/6/10 12:00:00"))
{
    BinaryStream out;
    // The write's success is only an expectation: the bytes are returned either way, so the test
    // that called this goes on and its own checks report the damage.
    EXPECT_TRUE(TamsaNotes::WriteNotebook(out, data, crypted, mark));
    return out.Data();
}

inline TamsaNotes::ReadResult read(const QByteArray& bytes, NotebookData& data, const QString& password = {})
{
    BinaryStream in(bytes);
    return TamsaNotes::ReadNotebook(in, data, password);
}

inline QStringList texts(const CellList& list)
{
    QStringList out;
    for (const TCryptedString& c : list)
        out.append(c.StrOriginal());
    return out;
}

} // namespace testsupport
