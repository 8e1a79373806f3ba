// The password dialog driven through its controls, and the main window's password commands.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/MacRoman.h"
#include "records/CryptModule.h"
#include "records/PswDlg.h"
#include "support/FreshState.h"
#include "support/ScriptedModal.h"
#include "texts/TamsaBasicTexts.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

// They check the dialog as it is first made.
static const bool ownProcess = NeedsOwnProcess("PswDlg.AsBuilt:PswDlg.ShowPasswordUnmasksAllFieldsUntilTheNextInit");

namespace {

using Action = std::function<void(PswDlg&)>;

// Typed key by key, letters of any script included.
void Type(QLineEdit* field, const QString& text)
{
    // Each character goes in as a key click whose text is the character itself. QLineEdit inserts
    // the event's text, so a Cyrillic or accented letter arrives even when its uppercased code
    // point matches no named Qt key. Typing this way goes through the field's key handling and
    // undo history, which setText does not.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

// Shows the dialog modally (as the callers do) and runs the action on it.
void OnDialog(const Action& action)
{
    // The callback must be registered before the command is called, because the command is what
    // shows the dialog. The action then runs while the dialog is showing. The cast holds only
    // because the name registered is the PswDlg's.
    testModal().OnShowModal(QStringLiteral("PswDlg"), [action](QWidget* w) { action(*static_cast<PswDlg*>(w)); });
}

// The open notebook's password as it is kept, shown.
QByteArray CurrentPlain()
{
    // Copied by value, so ShowPsw unmasks only the copy and the kept password keeps its Hidden
    // state for later checks.
    TPsw p = CryptModule::CurrentPassWord;
    p.ShowPsw();
    return p.Str;
}

// Leaves the notebook private with psw as its password: kept hidden in the file's MacRoman bytes,
// keyed through SetPassWord, then checked by CheckCrypt. Change-mode and ask-mode tests start from
// this state.
void MakePrivate(const QString& psw)
{
    CryptModule::CurrentPassWord.SetHidden(MacRoman::encode(psw));
    mw().SetPassWord(psw);
    mw().CheckCrypt();
}

// Menu actions are looked up by object name in the application's menu bar.
QAction* MenuItem(const char* name)
{
    return app().MenuBar()->Item(QString::fromLatin1(name));
}

// Nothing typed survives the end of a showing.
void ExpectNoPasswordKept(const PswDlg& d)
{
    // These are every string member that holds typed text during a showing. A leftover value is
    // printed in the failure message.
    for (const QString* s : {&d.PassWord, &d.PassWord1, &d.PassWordConfirm, &d.PassWord2, &d.PassWordOld, &d.ThePsw})
        EXPECT_TRUE(s->isEmpty()) << s->toStdString();
    for (const QLineEdit* f : {d.EFPswA, d.EFPswB, d.EFPswC}) {
        EXPECT_TRUE(f->text().isEmpty()) << f->objectName().toStdString();
        // Clearing the text is not enough: an undo history would let Ctrl+Z bring a password back
        // into the field.
        EXPECT_FALSE(f->isUndoAvailable()) << f->objectName().toStdString();
    }
}

// Only message boxes, in the order they were raised, so a count equals the number of refusals.
QList<ScriptedModal::Prompt> Messages()
{
    return testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
}

} // namespace

// Define mode is the one a fresh showing from DoNewPassWord starts in. The text must be typed and
// then confirmed in a second row before the dialog closes with IsOk set.
TEST(PswDlg, DefineModeAcceptsTheSameTextTwice)
{
    OnDialog([](PswDlg& d) {
        EXPECT_EQ(d.windowTitle(), "New password");
        EXPECT_EQ(d.STPswA->text(), "Enter your new password");
        EXPECT_TRUE(d.STPswB->isHidden());
        EXPECT_TRUE(d.EFPswB->isHidden());
        EXPECT_TRUE(d.PBPswOkB->isHidden());
        EXPECT_TRUE(d.EFPswC->isHidden());
        // OK A stays disabled while field A is empty.
        EXPECT_FALSE(d.PBPswOkA->isEnabled());
        // Return with an empty field does nothing.
        QTest::keyClick(d.EFPswA, Qt::Key_Return);
        EXPECT_TRUE(d.STPswB->isHidden());
        Type(d.EFPswA, "s3cret");
        EXPECT_TRUE(d.PBPswOkA->isEnabled());
        // Being the default button is what lets Return in field A press OK A.
        EXPECT_TRUE(d.PBPswOkA->isDefault());
        QTest::keyClick(d.EFPswA, Qt::Key_Return);
        EXPECT_TRUE(d.STPswB->isVisible());
        EXPECT_EQ(d.STPswB->text(), "Confirm your password");
        EXPECT_TRUE(d.EFPswB->isVisible());
        EXPECT_TRUE(d.EFPswB->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), d.EFPswB);
        EXPECT_TRUE(d.PBPswOkB->isVisible());
        EXPECT_TRUE(d.PBPswOkB->isDefault());
        // After OK A, both OK buttons are disabled until field B holds text.
        EXPECT_FALSE(d.PBPswOkB->isEnabled());
        EXPECT_FALSE(d.PBPswOkA->isEnabled());
        Type(d.EFPswB, "s3cret");
        EXPECT_TRUE(d.PBPswOkB->isEnabled());
        // Equal texts close the dialog, set IsOk and leave the password in ThePsw for the command
        // to read.
        d.PBPswOkB->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.IsOk);
        EXPECT_EQ(d.ThePsw, "s3cret");
    });
    // Shows the dialog, and the action above runs during that showing.
    mw().DoNewPassWord();
    EXPECT_TRUE(Messages().isEmpty());
    // The command keeps the password hidden, turns encryption on, keys the cipher with it and
    // shows the change-password menu item.
    EXPECT_EQ(CurrentPlain(), "s3cret");
    EXPECT_TRUE(CryptModule::CurrentPassWord.Hidden);
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(CryptModule::PassWordForCrypt, "s3cret");
    EXPECT_TRUE(MenuItem("MenuChangePsw")->isVisible());
    ExpectNoPasswordKept(pswDlg());
}

TEST(PswDlg, DefineModeMismatchLetsTheUserTryAgain)
{
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "alpha");
        d.PBPswOkA->click();
        // A transposition and a case change are both refused, so the comparison is exact and
        // case-sensitive.
        for (const char* wrong : {"alpah", "Alpha"}) {
            Type(d.EFPswB, wrong);
            // The answer is queued before the click because the click raises the mismatch box.
            testModal().AnswerMsgBox();
            d.PBPswOkB->click();
            // ASSERT stops the loop if a wrong text closed the dialog, since later steps would act
            // on a hidden dialog.
            ASSERT_TRUE(d.isVisible()) << wrong;
            EXPECT_EQ(d.EFPswA->text(), "alpha");
            EXPECT_TRUE(d.EFPswB->text().isEmpty());
            EXPECT_TRUE(d.EFPswB->isVisible());
            EXPECT_EQ(d.focusWidget(), d.EFPswB);
            EXPECT_TRUE(d.PBPswOkB->isVisible());
            EXPECT_TRUE(d.PBPswOkB->isDefault());
            EXPECT_FALSE(d.PBPswOkB->isEnabled());
            // A refused confirmation clears PassWord2 as well as field B, and leaves field A with
            // the first text.
            EXPECT_TRUE(d.PassWord2.isEmpty());
        }
        Type(d.EFPswB, "alpha");
        QTest::keyClick(d.EFPswB, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    mw().DoNewPassWord();
    // One beep per mismatch: two wrong texts give 2.
    EXPECT_EQ(testModal().Beeps, 2);
    const auto messages = Messages();
    ASSERT_EQ(messages.size(), 2);
    for (const auto& m : messages) {
        EXPECT_EQ(m.text, "The two passwords don't match !");
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Error");
    }
    EXPECT_EQ(CurrentPlain(), "alpha");
}

TEST(PswDlg, DefineModeNewPasswordRetypedInFieldA)
{
    // Back into field A: OK A is the default again and sends the user to an empty row B.
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "first");
        d.PBPswOkA->click();
        Type(d.EFPswB, "firs");
        d.EFPswA->setFocus();
        // Lets the focus change reach field A, so the default button switches back to OK A.
        QApplication::processEvents();
        EXPECT_TRUE(d.PBPswOkA->isDefault());
        EXPECT_TRUE(d.PBPswOkA->isEnabled());
        // setText replaces the whole text at once; Type would append to "first".
        d.EFPswA->setText("second");
        d.PBPswOkA->click();
        // A second OK A empties field B, so the old partial confirmation "firs" cannot be reused.
        EXPECT_TRUE(d.EFPswB->text().isEmpty());
        Type(d.EFPswB, "second");
        d.PBPswOkB->click();
    });
    mw().DoNewPassWord();
    EXPECT_EQ(CurrentPlain(), "second");
}

TEST(PswDlg, ChangeModeChecksTheOldPasswordExactly)
{
    // The notebook is made private with "Secret" first, so DoChangePsw has an old password to
    // check.
    MakePrivate("Secret");
    OnDialog([](PswDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Password change");
        EXPECT_EQ(d.STPswA->text(), "Enter the old password");
        // The dialog is not handed the notebook's password.
        EXPECT_TRUE(d.ThePsw.isEmpty());
        // A lowercase, an uppercase, a trailing-space and a one-letter-short text are each
        // refused.
        for (const char* wrong : {"secret", "SECRET", "Secret ", "Secre"}) {
            Type(d.EFPswA, wrong);
            testModal().AnswerMsgBox();
            d.PBPswOkA->click();
            // A refused old password clears field A, keeps it editable and row B hidden, with
            // focus back in A.
            EXPECT_TRUE(d.EFPswA->text().isEmpty()) << wrong;
            EXPECT_TRUE(d.EFPswA->isEnabled()) << wrong;
            EXPECT_TRUE(d.EFPswB->isHidden()) << wrong;
            EXPECT_EQ(d.focusWidget(), d.EFPswA) << wrong;
        }
        Type(d.EFPswA, "Secret");
        d.PBPswOkA->click();
        // Once the old password is accepted, field A is both disabled and read-only, so it cannot
        // be edited in row B.
        EXPECT_FALSE(d.EFPswA->isEnabled());
        EXPECT_TRUE(d.EFPswA->isReadOnly());
        EXPECT_EQ(d.STPswB->text(), "Enter your new password");
        EXPECT_TRUE(d.EFPswB->isVisible());
        EXPECT_EQ(d.focusWidget(), d.EFPswB);
        d.PBCancel->click();
    });
    mw().DoChangePsw();
    const auto messages = Messages();
    // Four wrong attempts give four boxes.
    ASSERT_EQ(messages.size(), 4);
    EXPECT_EQ(messages[0].text, "Invalid password !");
    EXPECT_EQ(messages[0].style, 48);
    EXPECT_EQ(messages[0].title, "Error");
    // The invalid-old-password refusal shows a box without beeping, unlike a mismatch.
    EXPECT_EQ(testModal().Beeps, 0);
    EXPECT_EQ(CurrentPlain(), "Secret");
    // Cancel changes nothing, so the notebook is not marked as changed.
    EXPECT_FALSE(app().SomeThingHasChanged);

    // After the Cancel with field A locked, the next showing starts with it editable.
    OnDialog([](PswDlg& d) {
        EXPECT_TRUE(d.EFPswA->isEnabled());
        EXPECT_FALSE(d.EFPswA->isReadOnly());
        d.PBCancel->click();
    });
    // Any command showing the dialog suffices here; this one shows the next showing resets field
    // A.
    mw().DoNewPassWord();
}

TEST(PswDlg, ChangeModeConfirmedChangesTheKeyAndMarksTheNotebook)
{
    MakePrivate("old");
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "old");
        d.PBPswOkA->click();
        // OK B waits for text in field B, as in define mode.
        EXPECT_FALSE(d.PBPswOkB->isEnabled());
        Type(d.EFPswB, "new1");
        d.PBPswOkB->click();
        EXPECT_EQ(d.STPswC->text(), "Confirm your password");
        EXPECT_TRUE(d.EFPswC->isVisible());
        EXPECT_TRUE(d.PBPswOkC->isDefault());
        // Once row C is shown, OK B is disabled and OK C is the default.
        EXPECT_FALSE(d.PBPswOkB->isEnabled());
        // A wrong confirmation: field C is cleared, field B keeps the new password.
        Type(d.EFPswC, "new2");
        testModal().AnswerMsgBox();
        d.PBPswOkC->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.EFPswC->text().isEmpty());
        EXPECT_EQ(d.EFPswB->text(), "new1");
        EXPECT_EQ(d.focusWidget(), d.EFPswC);
        // The new password edited after OK B is the one confirmed when field C is entered.
        d.EFPswB->setFocus();
        QApplication::processEvents();
        // Focus keeps the cursor after "new1", so field B becomes "new1x".
        Type(d.EFPswB, "x");
        // Entering field C takes field B's current text as the one to confirm, which is why
        // "new1x" is accepted below.
        d.EFPswC->setFocus();
        QApplication::processEvents();
        Type(d.EFPswC, "new1x");
        d.PBPswOkC->click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(d.IsOk);
        EXPECT_TRUE(d.EFPswA->isEnabled());
    });
    mw().DoChangePsw();
    // One mismatch gives one beep and one box.
    EXPECT_EQ(testModal().Beeps, 1);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].text, "The two passwords don't match !");
    EXPECT_EQ(CurrentPlain(), "new1x");
    EXPECT_TRUE(CryptModule::CurrentPassWord.Hidden);
    EXPECT_EQ(CryptModule::PassWordForCrypt, "new1x");
    EXPECT_TRUE(mw().CryptageActif);
    // A successful change marks the notebook as changed, unlike the Cancel above.
    EXPECT_TRUE(app().SomeThingHasChanged);
    ExpectNoPasswordKept(pswDlg());
}

TEST(PswDlg, NewPasswordTheFileCannotHoldIsRefused)
{
    // Cyrillic letters have no MacRoman byte; "café" does, since é is in MacRoman.
    const QString russian = QString::fromUtf8("пароль");
    // After an encoding refusal the dialog is back on row A with an empty field, focus in it and
    // OK A as the default.
    const auto expectRowA = [](PswDlg& d) {
        ASSERT_TRUE(d.isVisible());
        EXPECT_TRUE(d.EFPswA->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), d.EFPswA);
        EXPECT_TRUE(d.EFPswB->isHidden());
        EXPECT_TRUE(d.PBPswOkB->isHidden());
        EXPECT_TRUE(d.PBPswOkA->isDefault());
    };
    // Make private: refused at OK A, and at OK B when field A was changed after its OK.
    OnDialog([&](PswDlg& d) {
        Type(d.EFPswA, russian);
        testModal().AnswerMsgBox();
        // Refused at OK A, before any confirmation is asked for.
        d.PBPswOkA->click();
        expectRowA(d);

        Type(d.EFPswA, "ok");
        d.PBPswOkA->click();
        // Field A now holds "ok" followed by the Cyrillic word. Field B is typed to match it, so
        // the refusal at OK B comes from the encoding, not from a mismatch.
        Type(d.EFPswA, russian);
        Type(d.EFPswB, "ok" + russian);
        testModal().AnswerMsgBox();
        d.PBPswOkB->click();
        expectRowA(d);

        // Accepted, because each letter of "café" has a MacRoman byte.
        Type(d.EFPswA, QString::fromUtf8("café"));
        d.PBPswOkA->click();
        Type(d.EFPswB, QString::fromUtf8("café"));
        d.PBPswOkB->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(MenuItem("MenuPublicPrivate")->isVisible());
    // Triggering the menu item runs the same path as the toolbar command; it is only visible while
    // the notebook is public.
    MenuItem("MenuPublicPrivate")->trigger();
    EXPECT_TRUE(mw().CryptageActif);
    // The kept password is the MacRoman bytes: é is one byte there, so five bytes become four.
    EXPECT_EQ(CurrentPlain(), MacRoman::encode(QString::fromUtf8("café")));

    // Change password: refused at OK B, and at OK C when field B was changed before C was entered.
    const auto expectRowB = [](PswDlg& d) {
        ASSERT_TRUE(d.isVisible());
        EXPECT_TRUE(d.EFPswB->text().isEmpty());
        EXPECT_EQ(d.focusWidget(), d.EFPswB);
        EXPECT_TRUE(d.EFPswC->isHidden());
        EXPECT_TRUE(d.PBPswOkC->isHidden());
        EXPECT_TRUE(d.PBPswOkB->isDefault());
        // Row B is where an encoding refusal in change mode returns, with field A still locked.
        EXPECT_FALSE(d.EFPswA->isEnabled());
    };
    OnDialog([&](PswDlg& d) {
        Type(d.EFPswA, QString::fromUtf8("café"));
        d.PBPswOkA->click();
        Type(d.EFPswB, russian);
        testModal().AnswerMsgBox();
        // Refused at OK B, the first point where a new password is read in change mode.
        d.PBPswOkB->click();
        expectRowB(d);

        Type(d.EFPswB, "new");
        d.PBPswOkB->click();
        // setFocus sends focus events only to a widget in the active window, so the dialog is made
        // active first.
        QApplication::setActiveWindow(&d);
        d.EFPswB->setFocus();
        QApplication::processEvents();
        Type(d.EFPswB, russian);
        d.EFPswC->setFocus();
        QApplication::processEvents();
        // Entering C copied field B, now "new" plus the Cyrillic word, into ThePsw. The following
        // steps depend on that.
        ASSERT_EQ(d.ThePsw, "new" + russian);
        Type(d.EFPswC, "new" + russian);
        testModal().AnswerMsgBox();
        // C matches ThePsw, so this refusal comes from the encoding check and sends the user back
        // to row B.
        d.PBPswOkC->click();
        expectRowB(d);

        // Field B was emptied by the refusal, so "new" is typed afresh.
        Type(d.EFPswB, "new");
        d.PBPswOkB->click();
        Type(d.EFPswC, "new");
        d.PBPswOkC->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(MenuItem("MenuChangePsw")->isVisible());
    MenuItem("MenuChangePsw")->trigger();
    EXPECT_EQ(CurrentPlain(), "new");
    EXPECT_EQ(CryptModule::PassWordForCrypt, "new");

    const auto messages = Messages();
    // Two refusals in make private plus two in change password.
    ASSERT_EQ(messages.size(), 4);
    for (const auto& m : messages) {
        EXPECT_EQ(m.text, "This password holds characters that a notebook cannot store (only the letters of Western "
                          "European languages, digits and common signs). Please type another password.");
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Error");
    }
    ExpectNoPasswordKept(pswDlg());
}

TEST(PswDlg, EnteringFieldCWithFieldBEmptyGoesBackToB)
{
    MakePrivate("old");
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "old");
        d.PBPswOkA->click();
        Type(d.EFPswB, "n");
        d.PBPswOkB->click();
        d.EFPswB->setFocus();
        // setText with nothing empties field B without key events.
        d.EFPswB->setText(QString());
        d.EFPswC->setFocus();
        QApplication::processEvents();
        // Moving to field C with field B empty sends focus back to B, so there is nothing to
        // confirm.
        EXPECT_EQ(d.focusWidget(), d.EFPswB);
        d.PBCancel->click();
    });
    mw().DoChangePsw();
    // Cancel afterwards leaves the old password in place.
    EXPECT_EQ(CurrentPlain(), "old");
}

TEST(PswDlg, AskModeTakesAnyTextAndShowsTheFile)
{
    // The main window is shown first, so the test can check that ask mode hides it and shows it
    // again afterwards.
    mw().show();
    MakePrivate("kept");
    OnDialog([](PswDlg& d) {
        EXPECT_FALSE(mw().isVisible());
        EXPECT_EQ(d.windowTitle(), "Password request");
        EXPECT_EQ(d.STPswA->text(), "Enter your password");
        // Ask mode lays out Cancel, Stop and Other file side by side, unlike the define and change
        // layout tested further down.
        EXPECT_EQ(d.PBCancel->geometry(), QRect(170, 141, 120, 20));
        EXPECT_EQ(d.BBStop->geometry(), QRect(300, 129, 32, 32));
        EXPECT_EQ(d.PBOther->geometry(), QRect(342, 141, 120, 20));
        EXPECT_TRUE(d.BBStop->isVisible());
        EXPECT_TRUE(d.BBStop->isEnabled());
        EXPECT_TRUE(d.PBOther->isVisible());
        EXPECT_EQ(d.PBOther->text(), "Other file...");
        EXPECT_TRUE(d.STForFile->isVisible());
        EXPECT_EQ(d.STForFile->geometry(), QRect(20, 59, 624, 20));
        EXPECT_EQ(d.STForFile->text(), "File requesting a password : Notes.bef");
        // Ask mode is not handed the password; any text is accepted, and checking it is left to
        // the caller.
        EXPECT_TRUE(d.ThePsw.isEmpty());
        Type(d.EFPswA, "anything");
        // There is no confirmation row, so Return in field A ends the showing at once.
        QTest::keyClick(d.EFPswA, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_TRUE(mw().DoGetPsw("Notes.bef"));
    EXPECT_TRUE(Messages().isEmpty());
    // The text asked for is kept unhidden, unlike a password defined or changed in the dialog.
    EXPECT_EQ(CryptModule::CurrentPassWord.Str, "anything");
    EXPECT_FALSE(CryptModule::CurrentPassWord.Hidden);
    EXPECT_TRUE(mw().isVisible());
    // The file label shown in ask mode is hidden again once the showing ends.
    EXPECT_TRUE(pswDlg().STForFile->isHidden());
    ExpectNoPasswordKept(pswDlg());
}

TEST(PswDlg, AskModeEndsWithoutAPassword)
{
    // Each case is one way of leaving the ask dialog without OK; openAnother is what OpenAnother
    // should read afterwards.
    struct Case {
        const char* name;
        std::function<void(PswDlg&)> end;
        bool openAnother;
    };
    const Case cases[] = {
        {"Cancel", [](PswDlg& d) { d.PBCancel->click(); }, false},
        {"close box", [](PswDlg& d) { d.close(); }, false},
        {"Escape", [](PswDlg& d) { QTest::keyClick(d.EFPswA, Qt::Key_Escape); }, false},
        {"Other file", [](PswDlg& d) { d.PBOther->click(); }, true},
    };
    mw().show();
    MakePrivate("kept");
    for (const Case& c : cases) {
        // Reset before each case, so only the Other file case can turn it on.
        mw().OpenAnother = false;
        OnDialog([&c](PswDlg& d) {
            d.PBShowHide->click(); // an unmasked field keeps an undo history
            Type(d.EFPswA, "typed");
            c.end(d);
            EXPECT_FALSE(d.isVisible()) << c.name;
        });
        // Every one of these endings makes DoGetPsw return false and leaves the kept password
        // "kept" untouched.
        EXPECT_FALSE(mw().DoGetPsw("Notes.bef")) << c.name;
        EXPECT_FALSE(pswDlg().IsOk) << c.name;
        EXPECT_EQ(mw().OpenAnother, c.openAnother) << c.name;
        EXPECT_EQ(CurrentPlain(), "kept") << c.name;
        EXPECT_TRUE(mw().isVisible()) << c.name;
        // ImmediatStop stays false; only Stop sets it.
        EXPECT_FALSE(TamsaNotes::ImmediatStop) << c.name;
        ExpectNoPasswordKept(pswDlg());
    }
}

TEST(PswDlg, StopQuitsWithZeroAndKeepsTheMainWindowHidden)
{
    mw().show();
    // The sticker must exist, because the test checks that Stop hides it too.
    ASSERT_TRUE(Outils::Sticker);
    Outils::Sticker->show();
    // Starts as true, so a false afterwards can only come from DoGetPsw.
    bool asked = true;
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "typed");
        d.BBStop->click();
    });
    // DoGetPsw is run from inside the event loop that App::exec starts, because Stop ends the
    // application. exec returning 0 is the exit code Stop uses.
    QTimer::singleShot(0, [&asked] { asked = mw().DoGetPsw("Notes.bef"); });
    EXPECT_EQ(App::exec(), 0);
    EXPECT_FALSE(asked);
    EXPECT_TRUE(TamsaNotes::ImmediatStop);
    EXPECT_FALSE(mw().isVisible());
    EXPECT_FALSE(Outils::Sticker->isVisible());
    EXPECT_FALSE(pswDlg().isVisible());
    ExpectNoPasswordKept(pswDlg());
}

TEST(PswDlg, DefineAndChangeShowCancelAloneAndRestoreStop)
{
    // Both commands go through the same layout, so each is checked in turn.
    const std::function<void()> commands[] = {[] { mw().DoNewPassWord(); }, [] { mw().DoChangePsw(); }};
    MakePrivate("p");
    for (const auto& command : commands) {
        OnDialog([](PswDlg& d) {
            // Alone, Cancel sits at x 272 to 392, whose centre 332 is half the dialog's width of
            // 664.
            EXPECT_EQ(d.PBCancel->geometry(), QRect(272, 141, 120, 20));
            EXPECT_TRUE(d.PBOther->isHidden());
            EXPECT_TRUE(d.BBStop->isHidden());
            // Stop is disabled as well as hidden, so no keyboard path can reach it in these modes.
            EXPECT_FALSE(d.BBStop->isEnabled());
            EXPECT_TRUE(d.STForFile->isHidden());
            d.PBCancel->click();
        });
        command();
        // After either command the Stop button is shown and enabled again, ready for the next
        // ask-mode showing.
        EXPECT_FALSE(pswDlg().BBStop->isHidden());
        EXPECT_TRUE(pswDlg().BBStop->isEnabled());
    }
}

TEST(PswDlg, ShowPasswordUnmasksAllFieldsUntilTheNextInit)
{
    PswDlg& d = pswDlg();
    EXPECT_EQ(d.PBShowHide->text(), "Show password");
    // One click unmasks all three fields, not only the visible one.
    d.PBShowHide->click();
    for (QLineEdit* f : {d.EFPswA, d.EFPswB, d.EFPswC})
        EXPECT_EQ(f->echoMode(), QLineEdit::Normal) << f->objectName().toStdString();
    EXPECT_EQ(d.PBShowHide->text(), "Hide passord");
    // A second click masks them again and restores the Show caption.
    d.PBShowHide->click();
    EXPECT_EQ(d.EFPswB->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.PBShowHide->text(), "Show password");
    // The dialog is left unmasked on purpose, to show that Init masks every field and resets the
    // caption.
    d.PBShowHide->click();
    d.Init();
    for (QLineEdit* f : {d.EFPswA, d.EFPswB, d.EFPswC})
        EXPECT_EQ(f->echoMode(), QLineEdit::Password) << f->objectName().toStdString();
    EXPECT_EQ(d.PBShowHide->text(), "Show password");
}

TEST(PswDlg, ActivationHidesTheDrawerAndClearsTextUntilOkA)
{
    // The drawer is shown, so hiding it can be seen to come from the dialog's activation.
    drawer().show();
    OnDialog([](PswDlg& d) {
        EXPECT_FALSE(drawer().isVisible());
        // Back from another application before OK A: the typed text is gone.
        Type(d.EFPswA, "half");
        // A synthetic WindowActivate stands in for the user coming back from another application.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &activate);
        // Before OK A, activation clears field A and disables OK A again.
        EXPECT_TRUE(d.EFPswA->text().isEmpty());
        EXPECT_FALSE(d.PBPswOkA->isEnabled());
        Type(d.EFPswA, "whole");
        d.PBPswOkA->click();
        Type(d.EFPswB, "who");
        // After OK A, activation keeps both fields as they are.
        QApplication::sendEvent(&d, &activate);
        EXPECT_EQ(d.EFPswA->text(), "whole");
        EXPECT_EQ(d.EFPswB->text(), "who");
        d.PBCancel->click();
    });
    mw().DoNewPassWord();
}

TEST(PswDlg, LanguageTexts)
{
    PswDlg& d = pswDlg();
    // Langage 1 selects the French texts checked below. StrCancel is set before SetPswLangage
    // because Cancel's caption is read from it.
    TamsaBasic::Langage = 1;
    TamsaBasic::StrCancel = "Annuler";
    d.SetPswLangage();
    EXPECT_EQ(d.StrShowPsw, "Afficher le mot de passe");
    EXPECT_EQ(d.StrHidePsw, "Cacher le mot de passe");
    EXPECT_EQ(d.StrEnterPsw, "Tapez votre mot de passe");
    EXPECT_EQ(d.StrPswConfirm, "Confirmez votre mot de passe");
    EXPECT_EQ(d.StrPswOld, "Tapez l'ancien mot de passe");
    EXPECT_EQ(d.StrEnterNewPsw, "Tapez votre nouveau mot de passe");
    EXPECT_EQ(d.StrPswChange, "Changement de mot de passe");
    EXPECT_EQ(d.PBOther->text(), "Autre fichier...");
    EXPECT_EQ(d.PBCancel->text(), "Annuler");

    // Another language keeps the texts and refreshes only Cancel's caption.
    TamsaBasic::Langage = 2;
    TamsaBasic::StrCancel = "Abbrechen";
    d.SetPswLangage();
    EXPECT_EQ(d.StrEnterNewPsw, "Tapez votre nouveau mot de passe");
    EXPECT_EQ(d.PBOther->text(), "Autre fichier...");
    EXPECT_EQ(d.PBCancel->text(), "Abbrechen");
}

TEST(PswDlg, AsBuilt)
{
    // This test needs the dialog as first built, before any showing or language change, which the
    // own process at the top provides.
    PswDlg& d = pswDlg();
    EXPECT_FALSE(d.isVisible());
    // The dialog's 664-pixel width is what the centred Cancel position in the define and change
    // test depends on.
    EXPECT_EQ(d.size(), QSize(664, 181));
    EXPECT_EQ(d.windowTitle(), "Sans_titre");
    // No maximize button, but a close box, the one ending the ask-mode close-box case uses.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(d.EFPswA->geometry(), QRect(252, 13, 300, 22));
    EXPECT_EQ(d.PBPswOkA->geometry(), QRect(564, 14, 80, 20));
    EXPECT_EQ(d.PBShowHide->geometry(), QRect(241, 103, 183, 20));
    EXPECT_EQ(d.BBStop->Icon(), Res::IconeArret32x32());
    // Stop never takes focus, so Tab and Return never land on it.
    EXPECT_EQ(d.BBStop->focusPolicy(), Qt::NoFocus);
    // Created in define mode, with the English texts.
    EXPECT_EQ(d.STPswA->text(), "Enter your new password");
    EXPECT_EQ(d.PBCancel->text(), "Cancel");
}

// The commands of the main window.

TEST(PasswordCommands, MakePrivateThenCancelStaysPublic)
{
    // DoPublicPrivate on a public notebook shows the dialog in define mode, and Cancel ends it.
    OnDialog([](PswDlg& d) { d.PBCancel->click(); });
    mw().DoPublicPrivate();
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_EQ(mw().BBPublicPrivate->Icon(), Res::IconePublic32x32());
    EXPECT_EQ(MenuItem("MenuPublicPrivate")->text(), "Make private");
    EXPECT_FALSE(MenuItem("MenuChangePsw")->isVisible());
    // Even after Cancel the notebook is marked changed, while it stays public with no password
    // kept.
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_TRUE(CryptModule::CurrentPassWord.Str.isEmpty());
}

TEST(PasswordCommands, MakePrivateThenPublicAgain)
{
    OnDialog([](PswDlg& d) {
        Type(d.EFPswA, "pw");
        d.PBPswOkA->click();
        Type(d.EFPswB, "pw");
        d.PBPswOkB->click();
    });
    // The same confirmed password path as DoNewPassWord, which turns the notebook private.
    mw().DoPublicPrivate();
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(mw().BBPublicPrivate->Icon(), Res::IconePrivate32x32());
    EXPECT_EQ(MenuItem("MenuPublicPrivate")->text(), "Make public");
    EXPECT_TRUE(MenuItem("MenuChangePsw")->isVisible());
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_EQ(CurrentPlain(), "pw");

    // Made private in this run: no question.
    app().SomeThingHasChanged = false;
    // Run on the private notebook, the command makes it public again without asking, because
    // fileWasCrypted is not set.
    mw().DoPublicPrivate();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_TRUE(CryptModule::CurrentPassWord.Str.isEmpty());
    // Going public empties the kept password but keeps the cipher key text "pw".
    EXPECT_EQ(CryptModule::PassWordForCrypt, "pw");
    EXPECT_EQ(mw().BBPublicPrivate->Icon(), Res::IconePublic32x32());
    EXPECT_FALSE(MenuItem("MenuChangePsw")->isVisible());
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST(PasswordCommands, MakePublicANotebookReadEnciphered)
{
    MakePrivate("pw");
    // With this set, going public asks first.
    mw().fileWasCrypted = true;
    // No is queued before the command that raises the question.
    testModal().AnswerMsgBox(Modal::No);
    mw().DoPublicPrivate();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_EQ(Messages()[0].text, "The file is crypted, do you want really make the files public ?");
    EXPECT_EQ(Messages()[0].style, 52);
    EXPECT_EQ(Messages()[0].title, "Warning!");
    EXPECT_TRUE(mw().CryptageActif);
    // No leaves the notebook private and unmarked.
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_EQ(CurrentPlain(), "pw");

    // Yes makes it public and marks it changed.
    testModal().AnswerMsgBox(Modal::Yes);
    mw().DoPublicPrivate();
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_TRUE(app().SomeThingHasChanged);
    EXPECT_EQ(MenuItem("MenuPublicPrivate")->text(), "Make private");
}

TEST(PasswordCommands, MakePrivateWithAPasswordKeptAsksNothing)
{
    // Set directly, without SetPassWord; no dialog action is registered, so the command must use
    // this password without showing the dialog.
    CryptModule::CurrentPassWord.SetHidden("kept");
    mw().DoPublicPrivate();
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(CryptModule::PassWordForCrypt, "kept");
    EXPECT_TRUE(CryptModule::CurrentPassWord.Hidden);
    EXPECT_EQ(CurrentPlain(), "kept");
}

TEST(PasswordCommands, SetPassWordKeysOnlyOnChange)
{
    mw().SetPassWord("one");
    EXPECT_TRUE(mw().CryptageActif);
    EXPECT_EQ(CryptModule::PassWordForCrypt, "one");
    // The cipher object is captured so that re-keying can be told apart from keeping the same key.
    const BlowfishMBS* cipher = CryptModule::EncryptBlowfish.get();
    ASSERT_NE(cipher, nullptr);
    // Enciphers one 8-byte block of 'a' in ECB mode, giving a fingerprint of the current key.
    const auto encipher = [] {
        QByteArray out(8, '\0');
        CryptModule::EncryptBlowfish->EncryptECB(QByteArray(8, 'a'), out, 0);
        return out;
    };
    const QByteArray block = encipher();

    // The empty text makes the notebook public and keeps the key.
    mw().SetPassWord(QString());
    EXPECT_FALSE(mw().CryptageActif);
    EXPECT_EQ(CryptModule::PassWordForCrypt, "one");
    mw().SetPassWord("one");
    EXPECT_TRUE(mw().CryptageActif);
    // Setting "one" again after going public keeps the same cipher object, and the same block
    // comes out, so an unchanged text does not rebuild the key.
    EXPECT_EQ(CryptModule::EncryptBlowfish.get(), cipher);
    EXPECT_EQ(encipher(), block);

    // The key text is the password as the file's encoding holds it.
    mw().SetPassWord(QString::fromUtf8("caf\u00e9\u0142"));
    // The key text goes through MacRoman: é has a byte there and stays, while ł has none and
    // becomes "?".
    EXPECT_EQ(CryptModule::PassWordForCrypt, QString::fromUtf8("caf\u00e9?"));
    // The changed key text gives a different fingerprint, so this time the cipher was re-keyed.
    EXPECT_NE(encipher(), block);
}
