// The record editor's operations of the main window.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "editor/TEditField.h"
#include "texts/TamsaNotesTexts.h"

// Least store: the pending edits count as stored.
void MW::StoreInMyRecord()
{
    NoteHasChanged = false;
    CheckChanged();
}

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

void MW::OpenANewRecord() {}

void MW::LockUnlock()
{
    SetMenuVisible(QStringLiteral("MenuMerge"), !SaisieLocked);
    SetMenuCaption(QStringLiteral("MenuLockUnlock"), SaisieLocked ? TamsaNotes::StrUnLocked : TamsaNotes::StrLocked);
}
