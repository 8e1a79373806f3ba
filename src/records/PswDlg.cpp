/*
 * Runs the modal password dialog, which has three masked rows (A, B, C), each with its own OK
 * button, and whose steps depend on Mode: 0 takes a new password in A and its confirmation in B; 1
 * checks the old password in A against the open notebook's, then takes a new one in B and its
 * confirmation in C; 2 takes A alone, checked against ThePsw only when PassWordNeeded is set.
 * Every control signal and window event handled here runs its handler through guarded. Showing a
 * row's OK disables the row before it and makes the new one the default, so Return follows the
 * rows. Every way out goes through Finish, which sets IsOk, wipes the fields and the typed copies,
 * and keeps ThePsw only on acceptance; the caller then takes the password with TakePsw.
 */
#include "records/PswDlg.h"

#include "app/OneWindow.h"
#include "texts/WindowTexts.h"
#include "app/Guard.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "records/CryptModule.h"
#include "texts/CryptTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

// Empties a field and its undo history.
void Wipe(QLineEdit* field)
{
    field->setText(QString());
}

// The open notebook's password, compared byte for byte in the file's encoding; the shown
// copy is overwritten before it is dropped.
bool IsCurrentPassWord(const QString& typed)
{
    // ShowPsw is called on the local shown, not on CryptModule::CurrentPassWord.
    TPsw shown = CryptModule::CurrentPassWord;
    shown.ShowPsw();
    const bool same = MacRoman::encode(typed) == shown.Str;
    // Overwritten only after the comparison, whose result is already held in same.
    shown.Str.fill('\0');
    return same;
}

} // namespace

PswDlg::PswDlg()
{
    // CreateControls must come before TakeTexts, which writes PBOther's caption, and before
    // Event_Open, whose Init touches every control.
    Layout();
    CreateControls();
    // English until a language with texts of its own runs.
    TakeTexts(CryptModule::PswDlgEnglish);
    SetPswLangage();
    // Init runs here once; later it runs again on window activation, but only while AlreadyRunning
    // is false.
    guarded([this] { Event_Open(); });
}

void PswDlg::Layout()
{
    setObjectName(QStringLiteral("PswDlg"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Sans_titre"));
    setModal(true);
    setFixedSize(664, 181);
    // Centred on the primary screen's available area: for an area of 1920x1040 at 0,0, the dialog
    // goes to (1920-664)/2 = 628, (1040-181)/2 = 429. With no primary screen, the position is left
    // alone.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
    setVisible(false);
}

void PswDlg::CreateControls()
{
    const auto field = [this](const char* name, QRect place) {
        auto* f = NamedControl<QLineEdit>(this, name, place);
        // The field is masked and sends its events through eventFilter, where focus-in on a field
        // starts that row's handler.
        f->setEchoMode(QLineEdit::Password);
        f->installEventFilter(this);
        return f;
    };
    const auto label = [this](const char* name, QRect place, const QString& text, bool visible) {
        auto* l = NamedControl<Label>(this, name, place);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setText(text);
        l->setVisible(visible);
        return l;
    };
    const auto button = [this](const char* name, QRect place, const QString& caption, void (PswDlg::*action)()) {
        auto* b = NamedControl<QPushButton>(this, name, place);
        b->setText(caption);
        // With autoDefault off, only a button made the default explicitly answers Return.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, action] { guarded([&] { (this->*action)(); }); });
        return b;
    };
    const auto ok = [&](const char* name, QRect place, void (PswDlg::*action)(), bool visible) {
        QPushButton* b = button(name, place, QStringLiteral("Ok"), action);
        // Starts disabled; the field's textChanged handler enables it once the field holds text.
        b->setEnabled(false);
        b->setVisible(visible);
        return b;
    };

    EFPswA = field("EFPswA", {252, 13, 300, 22});
    STPswA = label("STPswA", {20, 15, 220, 20}, QStringLiteral("Tapez votre mot de passe"), true);
    PBPswOkA = ok("PBPswOkA", {564, 14, 80, 20}, &PswDlg::PBPswOkA_Action, true);
    PBPswOkA->setDefault(true);
    STPswB = label("STPswB", {20, 46, 220, 20}, QStringLiteral("Confirmez votre mot de passe"), false);
    EFPswB = field("EFPswB", {252, 44, 300, 22});
    PBPswOkB = ok("PBPswOkB", {564, 44, 80, 20}, &PswDlg::PBPswOkB_Action, false);
    STPswC = label("STPswC", {20, 78, 220, 20}, QStringLiteral("Tapez votre nouveau mot de passe"), false);
    EFPswC = field("EFPswC", {252, 76, 300, 22});
    PBPswOkC = ok("PBPswOkC", {564, 76, 80, 20}, &PswDlg::PBPswOkC_Action, true);
    PBShowHide = button("PBShowHide", {241, 103, 183, 20}, QStringLiteral("Afficher le mot de passe"),
                        &PswDlg::PBShowHide_Action);
    PBCancel = button("PBCancel", {162, 141, 120, 20}, QStringLiteral("Cancel"), &PswDlg::PBCancel_Action);

    // Built by hand rather than by the label lambda, because it is centred and blue; ShowFileName
    // later places it and sets its text.
    STForFile = new Label(this);
    STForFile->setObjectName(QStringLiteral("STForFile"));
    STForFile->setGeometry(483, 131, 153, 20);
    STForFile->setAlignment(Qt::AlignCenter);
    STForFile->setText(QStringLiteral("Sans_titre"));
    SetDesignFont(STForFile, QStringLiteral("System"), 14);
    STForFile->SetTextColor(QColor(0, 0, 255));

    BBStop = new BevelButton(this);
    BBStop->setObjectName(QStringLiteral("BBStop"));
    BBStop->setGeometry(316, 129, 32, 32);
    BBStop->SetIcon(Res::IconeArret32x32());
    connect(BBStop, &BevelButton::clicked, this, [this] { guarded([this] { BBStop_Action(); }); });

    PBOther = button("PBOther", {377, 141, 120, 20}, QStringLiteral("Autre fichier"), &PswDlg::PBOther_Action);

    connect(EFPswA, &QLineEdit::textChanged, this, [this] { guarded([this] { EFPswA_TextChange(); }); });
    connect(EFPswB, &QLineEdit::textChanged, this, [this] { guarded([this] { EFPswB_TextChange(); }); });
    connect(EFPswC, &QLineEdit::textChanged, this, [this] { guarded([this] { EFPswC_TextChange(); }); });
}

// Only focus-in on the three fields is acted on; every event is still passed to QDialog, so
// nothing is swallowed here.
bool PswDlg::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (watched == EFPswA)
            guarded([this] { EFPswA_GotFocus(); });
        else if (watched == EFPswB)
            guarded([this] { EFPswB_GotFocus(); });
        else if (watched == EFPswC)
            guarded([this] { EFPswC_GotFocus(); });
    }
    return QDialog::eventFilter(watched, e);
}

bool PswDlg::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

// PassWord mirrors field A, so row A's OK is usable only while A holds text.
void PswDlg::EFPswA_TextChange()
{
    PassWord = EFPswA->text();
    PBPswOkA->setEnabled(!PassWord.isEmpty());
}

void PswDlg::EFPswA_GotFocus()
{
    // The isEnabled test keeps field A from taking the default back after mode 1 has locked it.
    if (!EFPswA->text().isEmpty() && EFPswA->isEnabled())
        ShowPBPswOkA();
}

void PswDlg::PBPswOkA_Action()
{
    // Set before any message box: closing a box reactivates the dialog, and Event_Activate then
    // skips Init, which would wipe the rows already filled.
    AlreadyRunning = true;
    PassWord1 = PassWord;
    switch (Mode) {
    case 0:
        if (RefusedNewPassWord(PassWord))
            return;
        ShowRow(STPswB, StrPswConfirm, EFPswB);
        ShowPBPswOkB();
        EFPswB->setFocus(Qt::OtherFocusReason);
        break;
    case 1:
        // The old password is checked against the open notebook's own, not against a copy.
        if (IsCurrentPassWord(PassWord)) {
            if (!SilentMode)
                modal().MsgBox(CryptModule::StrGoodPsw, 64, TamsaBasic::StrOk);
            PassWordDefined = true;
            ShowRow(STPswB, StrEnterNewPsw, EFPswB);
            ShowPBPswOkB();
            EFPswB->setFocus(Qt::OtherFocusReason);
            // Once the old password passes, A is locked so that the password that was checked
            // cannot be edited afterwards.
            EFPswA->setReadOnly(true);
            EFPswA->setEnabled(false);
        } else {
            Refuse(EFPswA, CryptModule::StrInvPsw, false);
        }
        break;
    case 2:
        // With PassWordNeeded unset, whatever is typed is accepted unchecked. Otherwise it must
        // equal the ThePsw set beforehand: for ThePsw "abc", typing "abd" shows StrInvPsw, wipes A
        // and leaves the dialog open.
        if (!PassWordNeeded) {
            ThePsw = PassWord1;
            PassWordDefined = true;
            Finish(true);
        } else if (PassWord == ThePsw) {
            if (!SilentMode)
                modal().MsgBox(CryptModule::StrGoodPsw, 64, TamsaBasic::StrOk);
            PassWordDefined = true;
            Finish(true);
        } else {
            Refuse(EFPswA, CryptModule::StrInvPsw, false);
        }
        break;
    default:
        break;
    }
}

void PswDlg::EFPswB_TextChange()
{
    PassWordConfirm = EFPswB->text();
    PBPswOkB->setEnabled(!PassWordConfirm.isEmpty());
}

void PswDlg::EFPswB_GotFocus()
{
    ShowPBPswOkB();
}

void PswDlg::PBPswOkB_Action()
{
    switch (Mode) {
    case 0:
        PassWord2 = PassWordConfirm;
        PassWord1 = PassWord;
        if (PassWord == PassWord2) {
            // Field A may have been edited since its OK.
            if (RefusedNewPassWord(PassWord1))
                return;
            ThePsw = PassWord1;
            PassWordDefined = true;
            if (!SilentMode)
                modal().MsgBox(CryptModule::StrCheckedPsw, 64, CryptModule::StrGoodPsw);
            Finish(true);
        } else {
            // Field A keeps the new password; the confirmation is typed again.
            PassWord2.clear();
            Refuse(EFPswB, CryptModule::StrNoPswMatch, true);
        }
        break;
    // Mode 1: the new password in B must be encodable before the confirmation row appears; ThePsw
    // then holds it for row C to match.
    case 1:
        if (RefusedNewPassWord(EFPswB->text()))
            return;
        ShowRow(STPswC, StrPswConfirm, EFPswC);
        ShowPBPswOkC();
        ThePsw = EFPswB->text();
        EFPswC->setFocus(Qt::OtherFocusReason);
        break;
    default:
        break;
    }
}

void PswDlg::EFPswC_TextChange()
{
    // PassWordOld mirrors field C, which in mode 1 holds the confirmation of the new password.
    PassWordOld = EFPswC->text();
    PBPswOkC->setEnabled(!PassWordOld.isEmpty());
}

void PswDlg::EFPswC_GotFocus()
{
    ShowPBPswOkC();
    // A confirmation cannot be typed before there is a new password, so focus goes back to an
    // empty B; otherwise ThePsw is refreshed from B in case B changed after its OK.
    if (EFPswB->text().isEmpty())
        EFPswB->setFocus(Qt::OtherFocusReason);
    else
        ThePsw = EFPswB->text();
}

void PswDlg::PBPswOkC_Action()
{
    if (Mode != 1)
        return;
    PassWord1 = PassWordOld;
    // Matching C against ThePsw, which holds B's text, accepts the change; a mismatch beeps and
    // wipes only C, so B's new password stays.
    if (PassWordOld == ThePsw) {
        // Field B may have been edited before field C was entered.
        if (RefusedNewPassWord(ThePsw))
            return;
        if (!SilentMode)
            modal().MsgBox(CryptModule::StrGoodPsw, 64, TamsaBasic::StrOk);
        // A is unlocked again before Finish, so the next showing does not start with A disabled.
        EFPswA->setReadOnly(false);
        EFPswA->setEnabled(true);
        PassWordDefined = true;
        Finish(true);
    } else {
        Refuse(EFPswC, CryptModule::StrNoPswMatch, true);
    }
}

void PswDlg::PBShowHide_Action()
{
    // All three fields take one echo mode, toggled from A's; the caption names what the next click
    // will do.
    const QLineEdit::EchoMode echo =
        EFPswA->echoMode() == QLineEdit::Password ? QLineEdit::Normal : QLineEdit::Password;
    for (QLineEdit* f : {EFPswA, EFPswB, EFPswC})
        f->setEchoMode(echo);
    PBShowHide->setText(echo == QLineEdit::Password ? StrShowPsw : StrHidePsw);
}

void PswDlg::PBCancel_Action()
{
    Finish(false);
}

void PswDlg::BBStop_Action()
{
    // ImmediatStop is set and the dialog finished as a cancel before the event loop is asked to
    // end with code 0.
    TamsaNotes::ImmediatStop = true;
    Finish(false);
    if (Outils::Sticker)
        Outils::Sticker->Hide();
    QCoreApplication::exit(0);
}

void PswDlg::PBOther_Action()
{
    Finish(false);
    // Ends as a cancel, so IsOk is false; OpenAnother then tells the main window to pick another
    // file.
    mw().OpenAnother = true;
}

void PswDlg::reject()
{
    // QDialog::reject is not called: Finish hides the dialog, and the outcome is read from IsOk.
    guarded([this] { PBCancel_Action(); });
}

void PswDlg::Event_Open()
{
    Init();
}

void PswDlg::Event_Activate()
{
    if (drawer().isVisible())
        drawer().hide();
    // Init is skipped while a password entry is under way, so a reactivation keeps the rows typed
    // so far.
    if (!AlreadyRunning)
        Init();
}

void PswDlg::Init()
{
    // 1. Masked fields.
    for (QLineEdit* f : {EFPswA, EFPswB, EFPswC})
        f->setEchoMode(QLineEdit::Password);
    PBShowHide->setText(StrShowPsw);
    // 2.
    for (QPushButton* b : {PBShowHide, PBPswOkA, PBPswOkB, PBPswOkC, PBCancel, PBOther})
        b->resize(b->width(), 20);
    // 3. Rows by mode. OK A is made the default in every mode, so Return confirms row A.
    if (Mode >= 0 && Mode <= 2) {
        // Only in mode 0 does no password exist until the confirmation passes.
        PassWordDefined = Mode != 0;
        STPswA->setText(Mode == 0 ? StrEnterNewPsw : (Mode == 1 ? StrPswOld : StrEnterPsw));
        Wipe(EFPswA);
        ShowPBPswOkA();
        HideRow(STPswB, EFPswB);
        HidePBPswOkB();
        HideRow(STPswC, EFPswC);
        HidePBPswOkC();
        PBOther->setVisible(Mode == 2);
    }
    STPswA->setVisible(true);
    EFPswA->setVisible(true);
    EFPswA->setReadOnly(false);
    EFPswA->setEnabled(true);
    // 4. Bottom buttons.
    const int W = width();
    // isHidden reports the setVisible just made even while the dialog itself is not shown. Without
    // PBOther, Cancel is centred at (664-120)/2 = 272. Otherwise BBStop ends at the centre, 332-32
    // = 300; Cancel goes 10 to its left at 170, and PBOther 10 to its right at 342.
    if (PBOther->isHidden()) {
        PBCancel->move((W - PBCancel->width()) / 2, PBCancel->y());
    } else {
        BBStop->move(W / 2 - BBStop->width(), BBStop->y());
        PBCancel->move(BBStop->x() - 10 - PBCancel->width(), PBCancel->y());
        PBOther->move(BBStop->x() + BBStop->width() + 10, PBOther->y());
    }
    // 5.
    for (QLineEdit* f : {EFPswA, EFPswB, EFPswC})
        Wipe(f);
    // From here on, activations run Init again until an OK in row A sets the flag.
    AlreadyRunning = false;
    EFPswA->setFocus(Qt::OtherFocusReason);
}

void PswDlg::HidePBPswOkA()
{
    PBPswOkA->setVisible(false);
    PBPswOkA->setEnabled(false);
    // A hidden button gives up the default, so Return cannot set off a row that is not shown.
    PBPswOkA->setDefault(false);
}

void PswDlg::ShowPBPswOkA()
{
    PBPswOkA->setVisible(true);
    PBPswOkA->setDefault(true);
    PBPswOkA->setEnabled(!EFPswA->text().isEmpty());
}

void PswDlg::HidePBPswOkB()
{
    PBPswOkB->setVisible(false);
    PBPswOkB->setEnabled(false);
    PBPswOkB->setDefault(false);
}

void PswDlg::ShowPBPswOkB()
{
    // Only the newest row's OK can be used; the OK before it is disabled even though it stays
    // visible.
    PBPswOkA->setEnabled(false);
    PBPswOkB->setVisible(true);
    PBPswOkB->setDefault(true);
    PBPswOkB->setEnabled(!EFPswB->text().isEmpty());
}

void PswDlg::HidePBPswOkC()
{
    PBPswOkC->setVisible(false);
    PBPswOkC->setEnabled(false);
    PBPswOkC->setDefault(false);
}

void PswDlg::ShowPBPswOkC()
{
    PBPswOkB->setEnabled(false);
    PBPswOkC->setVisible(true);
    PBPswOkC->setDefault(true);
    PBPswOkC->setEnabled(!EFPswC->text().isEmpty());
}

void PswDlg::SetPswLangage()
{
    if (TamsaBasic::Langage == 0)
        TakeTexts(CryptModule::PswDlgEnglish);
    else if (TamsaBasic::Langage == 1)
        TakeTexts(CryptModule::PswDlgFrench);
    // Languages other than 0 and 1 keep the texts already taken; Cancel's caption follows
    // TamsaBasic::StrCancel in every case.
    PBCancel->setText(TamsaBasic::StrCancel);
}

bool PswDlg::RefusedNewPassWord(const QString& psw)
{
    // Each character must pass MacRoman::canEncode; an empty string passes because all_of on an
    // empty range is true.
    if (std::all_of(psw.begin(), psw.end(), MacRoman::canEncode))
        return false;
    modal().MsgBox(CryptModule::StrPswNotStorable, 48, TamsaBasic::StrError);
    // Back to the row where the new password is typed, empty.
    if (Mode == 0) {
        HideRow(STPswB, EFPswB);
        HidePBPswOkB();
        Wipe(EFPswB);
        Wipe(EFPswA);
        ShowPBPswOkA();
        EFPswA->setFocus(Qt::OtherFocusReason);
    } else {
        HideRow(STPswC, EFPswC);
        HidePBPswOkC();
        Wipe(EFPswC);
        ShowRow(STPswB, StrEnterNewPsw, EFPswB);
        ShowPBPswOkB();
        ThePsw.clear();
        EFPswB->setFocus(Qt::OtherFocusReason);
    }
    PassWord1.clear();
    PassWord2.clear();
    return true;
}

void PswDlg::TakeTexts(const CryptModule::PswDlgTexts& texts)
{
    StrShowPsw = texts.StrShowPsw;
    StrHidePsw = texts.StrHidePsw;
    StrEnterPsw = texts.StrEnterPsw;
    StrPswConfirm = texts.StrPswConfirm;
    StrPswOld = texts.StrPswOld;
    StrEnterNewPsw = texts.StrEnterNewPsw;
    StrPswChange = texts.StrPswChange;
    // Only PBOther's caption is set here; the other strings reach their controls when Init,
    // ShowRow or PBShowHide_Action use them.
    PBOther->setText(texts.PBOther);
}

void PswDlg::ShowFileName(const QString& name, bool show)
{
    if (!show) {
        STForFile->setVisible(false);
        return;
    }
    // The label is centred between the bottom of A and the top of PBShowHide: with B = 13+22 = 35,
    // T = 103 and a height of 20, it goes to y = 35+(103-35-20)/2 = 59, width 664-40 = 624.
    const int B = EFPswA->y() + EFPswA->height();
    const int T = PBShowHide->y();
    STForFile->move(20, B + (T - B - STForFile->height()) / 2);
    STForFile->resize(width() - 40, STForFile->height());
    STForFile->setText(TamsaNotes::StrForfile + name);
    STForFile->setVisible(true);
}

QString PswDlg::TakePsw()
{
    QString psw = ThePsw;
    // Cleared on taking, so a second call returns an empty string.
    ThePsw.clear();
    return psw;
}

void PswDlg::Finish(bool ok)
{
    IsOk = ok;
    for (QLineEdit* f : {EFPswA, EFPswB, EFPswC})
        Wipe(f);
    for (QString* s : {&PassWord, &PassWord1, &PassWordConfirm, &PassWord2, &PassWordOld})
        s->clear();
    if (!ok)
        ThePsw.clear();
    hide();
}

void PswDlg::ShowRow(Label* label, const QString& text, QLineEdit* field)
{
    label->setText(text);
    label->setVisible(true);
    // A reshown row always starts empty; HideRow leaves the text, which is why callers wipe it
    // themselves.
    Wipe(field);
    field->setVisible(true);
}

void PswDlg::HideRow(Label* label, QLineEdit* field)
{
    label->setVisible(false);
    field->setVisible(false);
}

void PswDlg::Refuse(QLineEdit* field, const QString& message, bool beep)
{
    if (beep)
        modal().Beep();
    modal().MsgBox(message, 48, TamsaBasic::StrError);
    // Wiping the field makes its textChanged handler disable the row's OK until something is typed
    // again.
    Wipe(field);
    field->setFocus(Qt::OtherFocusReason);
}

namespace {
// The one dialog behind pswDlg, made on first Get and hidden between uses.
OneWindow<PswDlg> g_psw(TamsaBasic::Relabel);
} // namespace

PswDlg& pswDlg()
{
    return g_psw.Get();
}

PswDlg* pswDlgIfMade()
{
    return g_psw.IfMade();
}
