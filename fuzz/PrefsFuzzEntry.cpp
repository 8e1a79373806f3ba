/*
 * Checks that the preferences reader and writer agree. Whatever the bytes, the reading stays in
 * range. Rewriting it at version 16 gives a file that reads back whole and then writes to the same
 * bytes.
 */
#include "PrefsFuzzEntry.h"

#include "prefs/PrefsFile.h"
#include "update/SparkleModule.h"

#include <cstdio>
#include <cstdlib>

namespace {

void require(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "preferences reader: %s\n", what);
        std::abort();
    }
}

// A file's rows written whole in the current version, from what a reading found.
QByteArray rewrite(const PrefsFile::Reading& r)
{
    // The version is forced to 16, so an older file is written in the current layout.
    PrefsFile::State s = r.Values;
    s.PrefVersion = 16;
    return PrefsFile::Write(s);
}

} // namespace

int FuzzPrefsReader(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SparkleModule::CheckAtStart = false;
    const PrefsFile::Reading first = PrefsFile::Read(bytes);
    // A short or damaged file may yield fewer rows, but the count must stay within 0 to 25.
    require(first.RowsRead >= 0 && first.RowsRead <= 25, "rows read out of range");
    require(first.Version <= 16, "version above 16");
    const QByteArray written = rewrite(first);
    const PrefsFile::Reading second = PrefsFile::Read(written);
    require(!second.Damaged && second.RowsRead == 25 && second.Version == 16, "written file does not read whole");
    // Fixed point: a second rewrite of what was written must give identical bytes.
    require(rewrite(second) == written, "written file does not write back the same");
    return 0;
}
