#pragma once

#include "platform/SystemInfo.h"

#include <QString>

// Interface texts of TamsaNotes (English until the language pass sets them).
namespace TamsaNotes {

inline QString StrVeryBadError = QStringLiteral("You are the victim of a near fatal mistake...");
inline QString StrSave = QStringLiteral("Save");
inline QString StrNoSave = QStringLiteral("Don’t Save");
inline QString StrNoSaveWarning = QStringLiteral("If you don't save, your changes will be lost.");
inline QString StrInitFileName = QStringLiteral("Untitled");
inline QString StrNewSubject = QStringLiteral("New topic");
inline QString StrDocument = QStringLiteral("Document/Application");
inline QString StrNewSubjectHelpTag = QStringLiteral("Topic's label");
inline QString StrDefault_Collection_Name = QStringLiteral("Collection_No_Title");
inline QString StrSaveLocation = QStringLiteral("Choose where to save of your notebook");
inline QString StrSaveAction = QStringLiteral("Saving");
inline QString StrTypeNewSubject = QStringLiteral("Type the title of th new subject.");
inline QString StrPrivate = QStringLiteral("Make private");
inline QString StrPublic = QStringLiteral("Make public");
inline QString StrLocked = QStringLiteral("Lock");
inline QString StrUnLocked = QStringLiteral("Unlocked");
inline QString StrForfile = QStringLiteral("File requesting a password : ");
inline QString StrWrongFileFormat = QStringLiteral("Wrong file format.");
inline QString StrShouldBeLoaded = QStringLiteral("The notebook @ should be loaded.");
inline QString StrYouShouldSelect = QStringLiteral("You should select a notebook before making a merge");
inline QString StrMergeOrLoad = QStringLiteral("Do you wish to merge with the notebook @ ?\nIf no, you simply simply load it.");
inline QString StrModifByOther = QStringLiteral(
    "Caution, the file was modified by\nanother user since you load it.\nDo you still wish to save ?");
inline QString StrDefinedFrom = QStringLiteral("Defined from ");
inline QString StrTheFilePath = QStringLiteral("Sorry, but he path ");
inline QString StrErrorNotSameOS = QStringLiteral(" has not be defined by the same OS than the one in use.");
inline QString StrInvalidComputerPath = QStringLiteral("The path was defined from a different computer !");
inline QString StrSelectAll = QStringLiteral("Select all for printing");
inline QString StrSelectNone = QStringLiteral("Select none for printing");
inline QString StrBackGroundColor = QStringLiteral("Background color");
inline QString StrIncreaseNoteHeight = QStringLiteral("Increase the note's height");
inline QString StrDecreaseNoteHeight = QStringLiteral("Decrease the note's height");

// This computer's name, read once at start.
inline QString ComputerName = SystemInfo::ComputerName();

} // namespace TamsaNotes

namespace ModMenuRecents {
inline QString StrNeedExt = QStringLiteral("The name of the theme must have the extension. bef");
inline QString StrNewTry = QStringLiteral("Retry ?");
} // namespace ModMenuRecents
