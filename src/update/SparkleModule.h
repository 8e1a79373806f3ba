#pragma once

namespace PrefsFile {
class LineWriter;
class LineReader;
} // namespace PrefsFile

namespace SparkleModule {
inline bool CheckAtStart = false;
inline bool AfficheSiUpToDate = false;
// The update check asked for by the user.
void VerifieMiseAJour();
// Loads the update back end at start (it comes with the update check: nothing yet).
void InitSparkle();
// Row "CheckAtStart" of the preferences file: the key line, then "true" or "false".
void WriteCheckStartPrefs(PrefsFile::LineWriter& out);
// Reads that row's two lines; CheckAtStart is true when the second is "true" (any case).
void ReadCheckStartPrefs(PrefsFile::LineReader& in);
} // namespace SparkleModule
