// Notebook and password commands of the main window. The notebook file format lives in the
// core; these commands come with the notebook commands and the password dialog.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "records/CryptModule.h"
#include "records/PswDlg.h"
#include "texts/CryptTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

namespace {

// Runs the password dialog in define (0) or change (1) mode, without the stop button.
// True with the new password when the user confirmed one.
bool AskNewPassWord(const QString& title, qint32 mode, QString& psw)
{
    PswDlg& d = pswDlg();
    d.setWindowTitle(title);
    d.PassWordNeeded = true;
    d.Mode = mode;
    d.Init();
    d.SilentMode = true;
    d.ShowFileName(QStringLiteral(" "), false);
    d.BBStop->setEnabled(false);
    d.BBStop->setVisible(false);
    modal().ShowModal(&d);
    const bool ok = d.IsOk;
    psw = d.TakePsw();
    d.BBStop->setEnabled(true);
    d.BBStop->setVisible(true);
    return ok;
}

// Keys the ciphers with a confirmed password and keeps it, hidden, as the notebook's own.
void UseNewPassWord(const QString& psw)
{
    mw().SetPassWord(psw);
    CryptModule::CurrentPassWord.SetHidden(MacRoman::encode(psw));
}

} // namespace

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

// The reset (false) leaves an untitled, empty, public notebook; New comes with the
// notebook commands.
void MW::DoInitDataSet(bool newNotebook)
{
    if (newNotebook)
        return;
    VisibleRecord(false);
    InitData();
    CurrentFileAbsolutePath.clear();
    CurrentFileName = TamsaNotes::StrInitFileName;
    STFileName->setText(CurrentFileName);
    STFileName->setToolTip(CurrentFileAbsolutePath);
    CryptModule::CurrentPassWord = TPsw();
    fileWasCrypted = false;
    CryptageActif = false;
    CheckCrypt();
    app().SomeThingHasChanged = false;
    NoteHasChanged = false;
    CheckChanged();
    FormCreateDates();
    VisibleDates(true);
}

void MW::CheckCrypt()
{
    BBPublicPrivate->SetIcon(CryptageActif ? Res::IconePrivate32x32() : Res::IconePublic32x32());
    SetMenuCaption(QStringLiteral("MenuPublicPrivate"), CryptageActif ? TamsaNotes::StrPublic : TamsaNotes::StrPrivate);
    SetMenuVisible(QStringLiteral("MenuChangePsw"), CryptageActif);
}

bool MW::DoGetPsw(const QString& fileName)
{
    PswDlg& d = pswDlg();
    d.PassWordNeeded = false;
    d.setWindowTitle(CryptModule::StrPswRequest);
    d.Mode = 2;
    d.Init();
    d.SilentMode = true;
    d.ShowFileName(fileName, true);
    hide();
    modal().ShowModal(&d);
    const bool ok = d.IsOk;
    const QString psw = d.TakePsw();
    if (TamsaNotes::ImmediatStop)
        return false;
    if (ok) {
        CryptModule::CurrentPassWord.Str = MacRoman::encode(psw);
        CryptModule::CurrentPassWord.Hidden = false;
    }
    d.ShowFileName(QStringLiteral(" "), false);
    show();
    return ok;
}

void MW::SetPassWord(const QString& psw)
{
    if (psw.isEmpty()) {
        CryptageActif = false;
        return;
    }
    CryptModule::KeyCiphers(MacRoman::sanitize(psw));
    CryptageActif = true;
}

void MW::DoNewPassWord()
{
    QString psw;
    if (AskNewPassWord(CryptModule::StrPswTitle, 0, psw)) {
        UseNewPassWord(psw);
        SetMenuVisible(QStringLiteral("MenuChangePsw"), true);
        return;
    }
    CryptageActif = false;
    CryptModule::CurrentPassWord.Clear();
    BBPublicPrivate->SetIcon(Res::IconePublic32x32());
    SetMenuVisible(QStringLiteral("MenuChangePsw"), false);
}

void MW::DoChangePsw()
{
    // The dialog checks the old password against CryptModule.CurrentPassWord itself.
    QString psw;
    if (!AskNewPassWord(pswDlg().StrPswChange, 1, psw))
        return;
    UseNewPassWord(psw);
    app().SomeThingHasChanged = true;
    CheckChanged();
}

void MW::DoPublicPrivate()
{
    if (!CryptageActif) {
        TPsw current = CryptModule::CurrentPassWord;
        if (current.Str.isEmpty()) {
            DoNewPassWord();
        } else {
            // Key the ciphers with the notebook's own password, so the file is written under it.
            current.ShowPsw();
            SetPassWord(MacRoman::decode(current.Str));
            current.Str.fill('\0');
        }
        CryptageActif = !CryptModule::CurrentPassWord.Str.isEmpty();
        CheckCrypt();
        app().SomeThingHasChanged = true;
        CheckChanged();
        return;
    }
    if (fileWasCrypted
        && modal().MsgBox(CryptModule::StrWarningForPublic, 52, TamsaBasic::Warning + QStringLiteral("!"))
               == TamsaBasic::NoPressed)
        return;
    CryptageActif = false;
    app().SomeThingHasChanged = true;
    CheckChanged();
    CryptModule::CurrentPassWord.Clear();
    CheckCrypt();
}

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
