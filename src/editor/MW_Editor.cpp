// The record editor's operations of the main window.
#include "mainwindow/MW.h"

#include "app/MainMenuBar.h"
#include "texts/TamsaNotesTexts.h"

void MW::StoreInMyRecord() {}

void MW::OpenANewRecord() {}

void MW::LockUnlock()
{
    SetMenuVisible(QStringLiteral("MenuMerge"), !SaisieLocked);
    SetMenuCaption(QStringLiteral("MenuLockUnlock"), SaisieLocked ? TamsaNotes::StrUnLocked : TamsaNotes::StrLocked);
}
