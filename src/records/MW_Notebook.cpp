// Notebook and password commands of the main window. The notebook file format lives in the
// core; these commands come with the notebook commands and the password dialog.
#include "mainwindow/MW.h"

#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "texts/TamsaNotesTexts.h"

bool MW::SaveBin()
{
    return false;
}

bool MW::SaveAsBin()
{
    return false;
}

void MW::OpenBin() {}

void MW::OpenThisFile(const FolderItem&) {}

void MW::OpenAnotherFile() {}

bool MW::SaveIfChanged()
{
    StoreInMyRecord();
    return true;
}

bool MW::SaveBinData(const FolderItem&)
{
    return false;
}

void MW::ReadBinData(const FolderItem&) {}

void MW::DoInitDataSet(bool) {}

void MW::DoChangePsw() {}

void MW::DoPublicPrivate() {}

void MW::InitData()
{
    CurrentRecordIndex = 0;
    MyRecord.clear();
    EmptyFieldLists();
    FormCreateNewRecord(0);
    RecordFromList = false;
    PaintText(SubjectTitle, QColor(0xFF, 0x00, 0x00));
    SubjectTitle->setToolTip(TamsaNotes::StrNewSubjectHelpTag);
    if (isVisible()) {
        activateWindow();
        SubjectTitle->setFocus(Qt::OtherFocusReason);
    }
    SaisieLocked = false;
    SetBBAddData(true);
    LockUnlock();
    CryptageActif = false;
    Extension = QStringLiteral(".bef");
    LB1->clear();
}
