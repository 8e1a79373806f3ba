#pragma once

#include "platform/FolderItem.h"
#include "texts/UpdateTexts.h"

#include <QString>
#include <memory>
#include <optional>

class TSUUpdater;
namespace PrefsFile {
class LineWriter;
class LineReader;
} // namespace PrefsFile

// The update check: the back end loaded at start, checks from the menu, the tool button
// and (when chosen) the start, the updater's events logged.
namespace SparkleModule {
inline bool CheckAtStart = false;
// True exactly while the updater exists.
inline bool gSparkleOn = false;
// The one updater, made by InitSparkle and kept until ReleaseSparkle.
extern std::unique_ptr<TSUUpdater> Sparkle;
inline bool AfficheSiUpToDate = false;
// The download window's file name, its extension and the address it fetches.
inline QString SetupName;
inline QString UpdateExt;
inline QString StrLoadingUpdate;
inline std::optional<FolderItem> LoadedFile;

// Loads the update back end at start, makes the updater and checks when chosen.
void InitSparkle();
// Frees the updater; the application object calls it before it goes, since the updater
// cannot outlive it.
void ReleaseSparkle();
// The update check asked for by the user.
void VerifieMiseAJour();
void CheckUpdate(bool interactive);
// Row "CheckAtStart" of the preferences file: the key line, then "true" or "false".
void WriteCheckStartPrefs(PrefsFile::LineWriter& out);
// Reads that row's two lines; CheckAtStart is true when the second is "true" (any case).
void ReadCheckStartPrefs(PrefsFile::LineReader& in);
} // namespace SparkleModule
