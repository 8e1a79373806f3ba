/*
 * Writes and reads the CheckAtStart row; reading skips the key line without checking what it
 * holds.
 */
#include "prefs/PrefsFile.h"
#include "update/SparkleModule.h"

namespace SparkleModule {

void WriteCheckStartPrefs(PrefsFile::LineWriter& out)
{
    out.Line(QStringLiteral("CheckAtStart"));
    out.Bool(CheckAtStart);
}

void ReadCheckStartPrefs(PrefsFile::LineReader& in)
{
    in.Line();
    CheckAtStart = in.Bool();
}

} // namespace SparkleModule
