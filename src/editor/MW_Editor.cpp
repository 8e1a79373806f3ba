// The record editor's operations of the main window.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

// Copies the editor's texts into the shown record.
void MW::StoreInMyRecord()
{
    if (CurrentRecordIndex >= 0 && CurrentRecordIndex < MyRecord.size()) {
        TRecord& r = MyRecord[CurrentRecordIndex];
        r.Subject = TCryptedString(SubjectTitle->Text());
        r.Notes.clear();
        for (const TEditField* f : std::as_const(nEFNote))
            r.Notes.append(TCryptedString(f->Text()));
        // Paired lists: element k of one belongs to element k of the other.
        r.Docs.clear();
        r.DocsPath.clear();
        for (qsizetype k = 0; k < nEFDoc.size(); ++k) {
            r.Docs.append(TCryptedString(nEFDoc[k]->Text()));
            r.DocsPath.append(TCryptedString(k < nStrPath.size() ? nStrPath[k]->text() : QString()));
        }
        r.Urls.clear();
        r.UrlsId.clear();
        for (qsizetype k = 0; k < nEFUrl.size(); ++k) {
            r.Urls.append(TCryptedString(nEFUrl[k]->Text()));
            r.UrlsId.append(TCryptedString(k < nEFUrlId.size() ? nEFUrlId[k]->Text() : QString()));
        }
        r.Psws.clear();
        r.PswsId.clear();
        for (qsizetype k = 0; k < nEFPsw.size(); ++k) {
            r.Psws.append(TCryptedString(nEFPsw[k]->Text()));
            r.PswsId.append(TCryptedString(k < nEFPswId.size() ? nEFPswId[k]->Text() : QString()));
        }
    }
    NoteHasChanged = false;
    CheckChanged();
    DoAddOrModif();
}

// The records list row of the shown record comes with the records list.
void MW::DoAddOrModif() {}

// Least change display: an edit marks the notebook changed.
void MW::CheckChanged()
{
    if (NoteHasChanged)
        app().SomeThingHasChanged = true;
}

// Least restyle: the note text size follows the application's.
void MW::SetTextSize()
{
    TamsaNotes::TSize = app().TextSize;
}

void MW::LockUnlock()
{
    SetMenuVisible(QStringLiteral("MenuMerge"), !SaisieLocked);
    SetMenuCaption(QStringLiteral("MenuLockUnlock"), SaisieLocked ? TamsaNotes::StrUnLocked : TamsaNotes::StrLocked);
}

void MW::SetBBAddData(bool enabled)
{
    BBAddRecord->setEnabled(enabled);
    BBAddRecord->SetIcon(enabled ? Res::NewPlus32x32() : Res::NewPlusDisabled32x32());
    SetMenuVisible(QStringLiteral("MenuAddRecord"), enabled);
}

void MW::RenameColumns()
{
    if (LB1->ColumnCount() < 1)
        return;
    while (LB1->ColTitle.size() < 2)
        LB1->ColTitle.append(QString());
    LB1->ColTitle[0] = QStringLiteral(" ");
    LB1->ColTitle[1] = TListBoxModule::StrColumnTitle1;
    LB1->Set();
}
