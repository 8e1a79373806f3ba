#pragma once

#include <QDialog>
#include <QString>

class BevelButton;
class Label;
class QLineEdit;
class QPushButton;
namespace CryptModule {
struct PswDlgTexts;
}

// The modal window in which a notebook password is typed: defined (Mode 0), changed (1)
// or asked for a notebook being read (2). Made once, hidden after each use.
class PswDlg : public QDialog {
    Q_OBJECT
public:
    PswDlg();

    // Properties, in declaration order.
    QString PassWord;        // field A's text
    bool PassWordDefined = false;
    QString PassWord1;
    QString PassWordConfirm; // field B's text
    QString PassWord2;
    qint32 Mode = 0;         // 0 define, 1 change, 2 ask
    bool AlreadyRunning = false;
    QString ThePsw;          // the accepted password, until the caller takes it
    QString PassWordOld;     // field C's text
    bool IsOk = false;
    bool SilentMode = false;
    bool PassWordNeeded = false;
    QString StrShowPsw;
    QString StrEnterPsw;
    QString StrEnterNewPsw;
    QString StrHidePsw;
    QString StrPswChange;
    QString StrPswConfirm;
    QString StrPswOld;

    // Controls, in creation order.
    QLineEdit* EFPswA = nullptr;
    Label* STPswA = nullptr;
    QPushButton* PBPswOkA = nullptr;
    Label* STPswB = nullptr;
    QLineEdit* EFPswB = nullptr;
    QPushButton* PBPswOkB = nullptr;
    Label* STPswC = nullptr;
    QLineEdit* EFPswC = nullptr;
    QPushButton* PBPswOkC = nullptr;
    QPushButton* PBShowHide = nullptr;
    QPushButton* PBCancel = nullptr;
    Label* STForFile = nullptr;
    BevelButton* BBStop = nullptr;
    QPushButton* PBOther = nullptr;

    // Control handlers.
    void EFPswA_TextChange();
    void EFPswA_GotFocus();
    void PBPswOkA_Action();
    void EFPswB_TextChange();
    void EFPswB_GotFocus();
    void PBPswOkB_Action();
    void EFPswC_TextChange();
    void EFPswC_GotFocus();
    void PBPswOkC_Action();
    void PBShowHide_Action();
    void PBCancel_Action();
    void BBStop_Action();
    void PBOther_Action();

    // Window events.
    void Event_Open();
    void Event_Activate();

    void Init();
    void HidePBPswOkA();
    void ShowPBPswOkA();
    void HidePBPswOkB();
    void ShowPBPswOkB();
    void HidePBPswOkC();
    void ShowPBPswOkC();
    void SetPswLangage();
    void ShowFileName(const QString& name, bool show);

    // The accepted password; the dialog keeps no copy of it afterwards.
    QString TakePsw();

    // The close box and Escape end the dialog as Cancel does.
    void reject() override;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Layout();
    void CreateControls();
    // Ends the showing; every typed password is forgotten, ThePsw too unless accepted.
    void Finish(bool ok);
    void ShowRow(Label* label, const QString& text, QLineEdit* field);
    void HideRow(Label* label, QLineEdit* field);
    void Refuse(QLineEdit* field, const QString& message, bool beep);
    void TakeTexts(const CryptModule::PswDlgTexts& texts);
    // A new password the notebook's encoding cannot hold: said, and typed again. True when refused.
    bool RefusedNewPassWord(const QString& psw);
};

// The one password dialog, made on first use.
PswDlg& pswDlg();
PswDlg* pswDlgIfMade();
