/*
 * Gathers the general interface texts as inline strings that start in English. These include
 * message box words, notes after a damaged preferences file, the About box, the preferences
 * dialog, help lookup, file error reasons and the busy-program notice. Each is one variable shared
 * by every file that includes the header, so the language pass rewrites it once and any later
 * reader gets the new text. A caption already copied into a widget keeps the old text until
 * something sets it again.
 */
#pragma once

#include <QString>

// Interface texts of TamsaBasic (English until the language pass sets them).
namespace TamsaBasic {

// These titles and button words are plain variables, not constants, because the language pass
// overwrites them.
inline QString Warning = QStringLiteral("Warning");
inline QString StrError = QStringLiteral("Error");
inline QString StrSorry = QStringLiteral("Sorry...");
inline QString StrOk = QStringLiteral("Ok");
inline QString StrCancel = QStringLiteral("Cancel");
// A generic read failure. It is separate from the preferences notes below, which follow it when
// the preferences file is the one that failed.
inline QString ReadFileError = QStringLiteral("Read error.");
// After the read error of the preferences file: the damaged file kept aside, or left.
inline QString StrPrefsKeptAs = QStringLiteral("The damaged file was kept as ");
// The alternative to StrPrefsKeptAs. That text ends with a space so that a following name stays
// apart, while this one is a full sentence.
inline QString StrPrefsLeftAsIs = QStringLiteral("The file could not be put aside: it was left as it is.");
inline QString LastWarningBeforeLiving = QStringLiteral("Do you want to save your changes ?");

// About box.
inline QString AboutDlgTitle = QStringLiteral("About ");
// Ends with a space, so a version number appended to it stays apart.
inline QString STVersionText = QStringLiteral("Version ");
inline QString STLocalIPText = QStringLiteral("Local IP adress");
inline QString STUpdateText = QStringLiteral("For updates, visit the site:");
// Each paragraph begins with five spaces and ends with "\n", giving an indented block that keeps
// its layout wherever the text is shown as is.
inline QString AboutStr = QStringLiteral(
    "     Zephlorium is an utility for taking notes, storing bookmarks, files and programs location, storing "
    "password. All data can be saved crypted.\n"
    "     Type F1 for access to the help file.\n"
    "     Modification date: March 26, 2016.\n"
    "     Creation date     : August 25th 2008.");

// Preferences dialog.
inline QString PrefsDlgTitle = QStringLiteral("Preferences");
inline QString GBScalingCaption = QStringLiteral("Screen calibration");
inline QString STAskLenghtText = QStringLiteral("Set the red stroke length");
// Unit names come in pairs, a bare form and a bracketed "(in ...)" form, for the same unit.
inline QString MMUnits = QStringLiteral("mm");
inline QString InchesUnits = QStringLiteral("inches");
inline QString InMMUnits = QStringLiteral("(in mm)");
inline QString InInchesUnits = QStringLiteral("(in inches)");
inline QString STLangageText = QStringLiteral("Langage choice");
// SetPrefsLangage adds AutomaticLangage, EnglishLangage and FrenchLangage as rows 0, 1 and 2 of
// the language pop-up, so the row is the language number plus one. English is language 0 and
// French is 1.
inline QString AutomaticLangage = QStringLiteral("Automatic");
inline QString EnglishLangage = QStringLiteral("English");
inline QString FrenchLangage = QStringLiteral("French");
inline QString StrCBShowDrawer = QStringLiteral("Show the Applications Drawer");
inline QString STOrientationText = QStringLiteral("Paper orientation");
inline QString CBOrientationPortrait = QStringLiteral("Portrait");
inline QString CBOrientationLandscape = QStringLiteral("Landscape");

// Help.
inline QString UnableToOpenFile = QStringLiteral("Unable to find file ");
inline QString LookFileOnTheWeb = QStringLiteral("Try to locate the file on the web.");

// File error reasons.
inline QString StrDestDoesNotExistError = QStringLiteral("Destination does not exist");
// Short reasons shown for a failed file operation, one per kind of failure.
inline QString StrFileNotFound = QStringLiteral("File not found");
inline QString StrAccessDenied = QStringLiteral("Access denied");
inline QString StrNotEnoughMemory = QStringLiteral("Out of memory");
inline QString StrFileInUse = QStringLiteral("File in use");
inline QString StrInvalidName = QStringLiteral("Invalid name");
inline QString StrDiskFull = QStringLiteral("Disk full");

// A later start whose request the running program, busy, has not taken yet.
inline QString StrProgramBusy =
    QStringLiteral("Zephlorium is already running but busy; it takes your request once it is free.");
// Ends with a space, so an error code appended to it stays apart.
inline QString UnKnownError = QStringLiteral("Unknown error I/O ");

} // namespace TamsaBasic
