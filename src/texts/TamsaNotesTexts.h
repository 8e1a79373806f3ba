/*
 * Holds the notebook side's texts and the recent-notebook commands' texts as inline strings that
 * start in English, plus two helpers that join a count with a word. SetLangageNotes and
 * SetLangageRecent rewrite these variables for the chosen language, and the relabel steps then
 * read them. A caption built from one of them before a language change keeps the old words until
 * it is built again. ComputerName is the one value here that is not a text: it is read from the
 * system as the program starts.
 */
#pragma once

#include "platform/SystemInfo.h"

#include <QString>

// Interface texts of TamsaNotes (English until the language pass sets them).
namespace TamsaNotes {

// Collections, notebook lists and their windows.
inline QString StrBlocNote = QStringLiteral("Notebooks");
// The notebook list's heading, split on the tab into its two column titles. "Notebooks\t" gives
// "Notebooks" and an empty second title. For English and French, SetLangageNotes rebuilds it as
// StrBlocNote plus a tab.
inline QString StrThema = QStringLiteral("Notebooks\t");
// SetLangageNotes copies this into DefaultCollection_Name. It also renames a collection that is
// unnamed or still named "Collection_No_Title" or "Collection_Sans_Titre" to the new default.
inline QString StrDefault_Collection_Name = QStringLiteral("Collection_No_Title");
inline QString StrChangeCollectionName = QStringLiteral("Rename the notebooks collection");
inline QString StrDeleteCollection = QStringLiteral("Delete the notebook collection");
inline QString StrCreateAcollection = QStringLiteral("Create a new notebooks collection");
inline QString StrSelectAcollection = QStringLiteral("Select a notebooks collection");
inline QString StrAskForCollectionName = QStringLiteral("Set the name of the collection of notebooks");
inline QString StrNameExist = QStringLiteral("This name already exists.");
inline QString StrInformations = QStringLiteral("Information");
// The "\n" breaks this text onto two lines where it is shown.
inline QString StrInfos1 = QStringLiteral("Your collection of notebooks is empty,\nyou must:");
inline QString StrInfos2 = QStringLiteral("Either create a notepad:");
inline QString StrInfos3 = QStringLiteral("Or open an existing notebook:");
inline QString StrSelectNotebooks = QStringLiteral("Select the notebooks");
inline QString StrCurentFolder = QStringLiteral("Choosen folder");
inline QString StrFilePath = QStringLiteral("Notebook path");
inline QString StrRecentFilesLost = QStringLiteral("You really want to delete the list of recent files ?");
inline QString StrShouldBeLoaded = QStringLiteral("The notebook @ should be loaded.");
inline QString StrYouShouldSelect = QStringLiteral("You should select a notebook before making a merge");
inline QString StrMergeOrLoad = QStringLiteral("Do you wish to merge with the notebook @ ?\nIf no, you simply simply load it.");
// The notebook-count label: "3 Notebooks".
inline QString NotebookCountText(qsizetype n)
{
    // Plural for any n: 1 gives "1 Notebooks".
    return QString::number(n) + QLatin1Char(' ') + StrBlocNote;
}

// Notebook files, passwords and quitting.
inline QString StrInitFileName = QStringLiteral("Untitled");
inline QString StrSaveAction = QStringLiteral("Saving");
inline QString StrSaveLocation = QStringLiteral("Choose where to save of your notebook");
inline QString StrRenameAction = QStringLiteral("Rename the notebook");
inline QString StrNewName = QStringLiteral("New notebook");
inline QString StrShouldBeDifferentFrom = QStringLiteral("The new name shold be different from the old one");
inline QString StrWrongFileFormat = QStringLiteral("Wrong file format.");
// The caption of the notebook files in the file dialogs.
inline QString StrNotebookFiles = QStringLiteral("Notebooks");
inline QString StrModifByOther = QStringLiteral(
    "Caution, the file was modified by\nanother user since you load it.\nDo you still wish to save ?");
inline QString StrForfile = QStringLiteral("File requesting a password : ");
// SetLangageNotes captions the lock menu item with StrUnLocked while the notebook is locked
// (SaisieLocked) and with StrLocked otherwise.
inline QString StrLocked = QStringLiteral("Lock");
inline QString StrUnLocked = QStringLiteral("Unlocked");
// The menu item reads StrPublic while encryption is on (CryptageActif) and StrPrivate otherwise.
inline QString StrPrivate = QStringLiteral("Make private");
inline QString StrPublic = QStringLiteral("Make public");
inline QString StrSave = QStringLiteral("Save");
inline QString StrNoSave = QStringLiteral("Don’t Save");
inline QString StrNoSaveWarning = QStringLiteral("If you don't save, your changes will be lost.");
inline QString StrVeryBadError = QStringLiteral("You are the victim of a near fatal mistake...");

// Record editor.
inline QString StrNewSubject = QStringLiteral("New topic");
inline QString StrTypeNewSubject = QStringLiteral("Type the title of th new subject.");
inline QString StrNewSubjectHelpTag = QStringLiteral("Topic's label");
inline QString StrDocument = QStringLiteral("Document/Application");
inline QString StrSelectAll = QStringLiteral("Select all for printing");
inline QString StrSelectNone = QStringLiteral("Select none for printing");
inline QString StrBackGroundColor = QStringLiteral("Background color");
inline QString StrIncreaseNoteHeight = QStringLiteral("Increase the note's height");
inline QString StrDecreaseNoteHeight = QStringLiteral("Decrease the note's height");

// Documents, applications drawer and window colours.
inline QString StrTheFilePath = QStringLiteral("Sorry, but he path ");
// Begins with a space, as StrTheFilePath ends with one, so a path can sit between the two texts.
inline QString StrErrorNotSameOS = QStringLiteral(" has not be defined by the same OS than the one in use.");
inline QString StrInvalidComputerPath = QStringLiteral("The path was defined from a different computer !");
inline QString StrDefinedFrom = QStringLiteral("Defined from ");
// The leading symbols are part of the text and show in any language that keeps them.
inline QString StrAppRemove = QStringLiteral("✕ Remove application");
inline QString StrAddApp = QStringLiteral("✓ Add an application");
inline QString StrUpApp = QStringLiteral("↑ Move application Up");
inline QString StrDownApp = QStringLiteral("↓ Move application Down");
inline QString StrNotAnApp = QStringLiteral("This file is not an application");
inline QString StrAlreadyInDrawer = QStringLiteral("This application is already in the list");
// A drawer entry that did not start; followed by its path in brackets.
inline QString StrCannotStart = QStringLiteral("The program %1 could not be started: it is missing or cannot run");
inline QString StrNoTerminal = QStringLiteral(
    "This application runs in a terminal, but none was found: the program x-terminal-emulator is not installed");
inline QString StrColorChoice = QStringLiteral("Color choice");
inline QString StrWindowColor = QStringLiteral("Window color");
inline QString StrStatColor = QStringLiteral("Text color");

// Printing.
inline QString StrFieldsChoice = QStringLiteral("Categories to be printed");
inline QString StrNotes = QStringLiteral("Note");
inline QString StrDoc = QStringLiteral("Documentation");
inline QString StrURLOrMail = QStringLiteral("Url/Mail");
inline QString StrPsw = QStringLiteral("Password");
inline QString StrCrypted = QStringLiteral("Crypted");
inline QString StrUnCrypted = QStringLiteral("Not crypted");
inline QString StrBlockNoteName = QStringLiteral("Block-note name");
inline QString StrPrinterError = QStringLiteral("Sorry, no access  to the printer");

// This computer's name, read once at start.
inline QString ComputerName = SystemInfo::ComputerName();

} // namespace TamsaNotes

// Texts of the recent notebooks and the notebook commands.
namespace ModMenuRecents {
// SetLangageRecent uses this as the Open Recent item's caption only while the recents list has
// rows.
inline QString MenuOpenRecentText = QStringLiteral("Open a recent notebook");
inline QString StrFileList = QStringLiteral("Recent notebooks list");
inline QString StrWRecentsTitle = QStringLiteral("Recent Notebooks");
inline QString StrEraseFileList = QStringLiteral("Erase the recent notebooks list");
// A separate variable from TamsaNotes::StrRecentFilesLost, though the text is the same. Setting
// one leaves the other unchanged.
inline QString StrRecentFilesLost = QStringLiteral("You really want to delete the list of recent files ?");
inline QString StrErasePSWList = QStringLiteral("Delete passwords of the session");
inline QString StrSuppressNoteBook = QStringLiteral("Remove the current notebook");
inline QString StrRenameNoteBook = QStringLiteral("Rename the current notebook");
inline QString StrNeedExt = QStringLiteral("The name of the theme must have the extension. bef");
inline QString StrNewTry = QStringLiteral("Retry ?");
} // namespace ModMenuRecents
