#pragma once

#include <QString>

// Interface texts of the record editor (English until the language pass sets them).
namespace TEditFieldModule {
inline QString StrCut = QStringLiteral("Cut");
inline QString StrCopy = QStringLiteral("Copy");
inline QString StrPaste = QStringLiteral("Paste");
inline QString StrTextP = QStringLiteral("Text size ");
inline QString StrTextM = QStringLiteral("Text size ");
inline QString StrDataLocked = QStringLiteral("Your data are locked.");
inline QString StrUrlTitle = QStringLiteral("URL");
inline QString StrEPswTitle = QStringLiteral("Password");
inline QString StrCreationDate = QStringLiteral("Creation date: ");
inline QString StrModificationDate = QStringLiteral("Modification date:");
inline QString StrInvalidPath = QStringLiteral("The file location has changed or the path is invalid !");
inline QString StrLocate = QStringLiteral("Do you wish to relocate this file ?");
inline QString StrTextNotStorable =
    QStringLiteral("Some characters cannot be stored in a notebook (only the letters of Western European "
                   "languages, digits and common signs): each was replaced by \"?\".");
// Sets the texts for TamsaBasic::Langage (English, French; any other keeps them).
void SetLangageTEditFIeld();
} // namespace TEditFieldModule

namespace TListBoxModule {
inline QString StrColumnTitle1 = QStringLiteral("Topics");
inline QString StrWidth = QStringLiteral("With ");
inline QString StrDoublon = QStringLiteral(" you will create a doubled subject.");
inline QString StrAgree = QStringLiteral("Do you agree ?");
inline QString StrDeleteSubject = QStringLiteral("Delete topic");
inline QString StrCutSubject = QStringLiteral("Cut topic ");
inline QString StrCopySubject = QStringLiteral("Copy topic ");
inline QString StrPasteSubject = QStringLiteral("Paste subject ");
// Sets the texts for TamsaBasic::Langage, then renames the records list's columns.
void SetLangageTListBoxModule();
// The record-count label: "12 Topics(s)", the count never made singular or plural.
inline QString RecordCountText(qsizetype n)
{
    return QString::number(n) + QLatin1Char(' ') + StrColumnTitle1 + QStringLiteral("(s)");
}
} // namespace TListBoxModule

// Help texts of the record rows' buttons.
namespace Outils {
inline QString StrBBPNote = QStringLiteral("Add a note");
inline QString StrBBMNote = QStringLiteral("Delete this note");
inline QString StrBBIDocHelpTag =
    QStringLiteral("Select a file to launch or\npressing the Shit Key\nSelect a folder to open");
inline QString StrBBLDocHelpTag = QStringLiteral("Launch the file or open the folder selected");
inline QString StrBBPDoc = QStringLiteral("Add a link to a file or a folder");
inline QString StrBBMDoc = QStringLiteral("Delete this link to a file or a folder");
inline QString StrBBMUrl = QStringLiteral("Delete this URL");
inline QString StrBBPUrl = QStringLiteral("Add an URL");
inline QString StrBBMPsw = QStringLiteral("Delete this password");
inline QString StrBBPPsw = QStringLiteral("Add a password");
inline QString StrBBCPsw = QStringLiteral("Copy this password in the clipboard");
inline QString StrBBWUrl = QStringLiteral("Go to URL");
} // namespace Outils
