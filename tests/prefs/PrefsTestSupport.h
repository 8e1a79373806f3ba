#pragma once

// Preferences files for tests.
#include "prefs/PrefsFile.h"
#include "records/NotebookTestSupport.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

namespace testsupport {

inline QString prefsFolder()
{
    return tempHome().ConfigFolder() + QStringLiteral("Orvandelle/");
}

inline QString prefsFile()
{
    return prefsFolder() + QStringLiteral("MacPrefsZephlorium.txt");
}

// The preferences file the program will find.
inline void givePrefs(const QByteArray& bytes)
{
    QDir().mkpath(prefsFolder());
    QFile f(prefsFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline QByteArray prefsData(const char* name)
{
    return testData((QByteArray("prefs/") + name).constData());
}

// A file's lines, without their line ends.
inline QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

// Settings whose current collection, "Work", holds these notebooks in this order.
inline PrefsFile::State withNotebooks(const QStringList& paths, qint32 index, const QString& lastRead = {})
{
    PrefsFile::State s;
    TCollection c;
    c.filePath = paths;
    c.NbrNoteBook = qint32(paths.size());
    c.IndexDefaultRecent = index;
    c.LastReadedFile = lastRead;
    s.ACollection = {c};
    s.CollectionsNumber = 1;
    s.CollectIon_Name = QStringLiteral("Work");
    s.LastReadedFile = lastRead; // row 16 holds it too
    return s;
}

} // namespace testsupport
