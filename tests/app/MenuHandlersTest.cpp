/*
 * Tests drive the application's menu handlers, both by triggering menu bar items and by calling
 * RunMenuHandler by name. Every dialog, file chooser and message box a handler opens is answered
 * in advance through testModal(), so nothing waits for a user. The answers are queued in the order
 * the handlers ask for them, and VerifyAllAnswered then fails if any answer is left unused. The
 * tests check the handler table's order and each handler's boolean result, the visible effect of
 * single items, and that an exception thrown in a handler or in any event gives exactly one
 * message box while the program carries on.
 */
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/TamsaBasic.h"
#include "mainwindow/MW.h"
#include "records/NotebookFile.h"
#include "support/FreshState.h"
#include "support/ScriptedModal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

// Adds a handler to the program's table, which keeps it.
static const bool ownProcess = NeedsOwnProcess("MenuHandlers.ExceptionInAHandlerIsReportedOnceAndTheProgramGoesOn");

namespace {
// Finds the item by name and triggers it as a user's choice would, so the call passes through the
// menu bar's action rather than RunMenuHandler. Because the ASSERT sits in a void helper, a
// missing item ends only this helper, not the calling test.
void choose(const char* itemName)
{
    QAction* a = app().MenuBar()->Item(itemName);
    ASSERT_TRUE(a) << itemName;
    a->trigger();
}
} // namespace

// Runs in two passes: the handler names are compared with the table row by row, then each handler
// is run in table order. The dialog answers below follow the same order, skipping the handlers
// that ask nothing.
TEST(MenuHandlers, TwentyNamesInOrderAndTheirResults)
{
    struct Row { const char* name; bool result; };
    const Row table[] = {
        {"AidePreferences", false}, {"AideApropos", false}, {"FilePrtOptions", false}, {"AideHelp", true},
        {"MenuShowHideTools", false}, {"FindMenu", true}, {"MenuChangePsw", true}, {"MenuLockUnlock", true},
        {"MenuPublicPrivate", true}, {"MenuSave", true}, {"MenuSaveAs", true}, {"MenuOpen", true},
        {"MenuNewData", true}, {"MenuAddRecord", true}, {"MenuMerge", true}, {"MenuCheckUpdate", true},
        {"MenuPrint", true}, {"MenuPageSetUp", true}, {"MenuCommonPath", true}, {"MenuFindNotebook", true},
    };
    const auto& handlers = app().MenuHandlers();
    // The sizes are checked first, so the index loop cannot read past the end of either array.
    ASSERT_EQ(handlers.size(), std::size(table));
    for (size_t i = 0; i < handlers.size(); ++i)
        EXPECT_EQ(handlers[i].first, table[i].name) << i;

    // The preferences dialog is cancelled and the About box is confirmed; these are the first two
    // rows of the table.
    testModal().OnShowModal("PrefsDlg", [](QWidget* w) { w->findChild<QPushButton*>("PBCancel")->click(); });
    testModal().OnShowModal("AboutDlg", [](QWidget* w) { w->findChild<QPushButton*>("PBOk")->click(); });
    testModal().AnswerPageSetup(std::nullopt); // both page-setup handlers show the page setup
    testModal().OnShowModal("FindDlg", [](QWidget* w) { w->findChild<QPushButton*>("PBCancel")->click(); });
    // Change password, then make private: both ask in the password dialog.
    for (int i = 0; i < 2; ++i)
        testModal().OnShowModal("PswDlg", [](QWidget* w) { w->findChild<QPushButton*>("PBCancel")->click(); });
    testModal().AnswerSaveFile(std::nullopt); // Save of an untitled notebook: Save As
    // The second save-file answer is used by MenuSaveAs itself.
    testModal().AnswerSaveFile(std::nullopt);
    // Making it private marked the notebook changed: Open and New ask first, and stop on Cancel.
    testModal().AnswerMsgBox(TamsaBasic::CancelPressed);
    testModal().AnswerMsgBox(TamsaBasic::CancelPressed);
    testModal().AnswerMsgBox(); // the merge asks for a selected notebook
    testModal().AnswerMsgBox(); // the update check: no network here
    // This page-setup answer goes to the second of the two page-setup handlers, which comes later
    // in the table.
    testModal().AnswerPageSetup(std::nullopt);
    testModal().OnShowModal("WCommonPaths", [](QWidget* w) { w->findChild<QPushButton*>("PBCancel")->click(); });
    testModal().OnShowModal("WFindNoteBooks", [](QWidget* w) { w->findChild<QPushButton*>("PBCancel")->click(); });
    for (const Row& r : table)
        EXPECT_EQ(app().RunMenuHandler(r.name), r.result) << r.name;
    // Fails if a queued answer was never used, for example if a handler stopped asking for it.
    testModal().VerifyAllAnswered();
}

// Locking flips SaisieLocked, renames the lock item and hides Merge. A second choice restores the
// flag and the caption.
TEST(MenuHandlers, ChoosingAnItemRunsItsHandlerOnce)
{
    ASSERT_FALSE(mw().SaisieLocked);
    choose("MenuLockUnlock");
    EXPECT_TRUE(mw().SaisieLocked);
    EXPECT_EQ(app().MenuBar()->Item("MenuLockUnlock")->text(), "Unlocked");
    EXPECT_FALSE(app().MenuBar()->Item("MenuMerge")->isVisible());
    choose("MenuLockUnlock");
    EXPECT_FALSE(mw().SaisieLocked);
    EXPECT_EQ(app().MenuBar()->Item("MenuLockUnlock")->text(), "Lock");

    testModal().OnShowModal("AboutDlg", [](QWidget* w) { w->findChild<QPushButton*>("PBOk")->click(); });
    choose("AideApropos");
    // Exactly one ShowModal prompt shows that one trigger ran the About handler once.
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::ShowModal).size(), 1);
    testModal().VerifyAllAnswered();
}

TEST(MenuHandlers, ResetScrollingBringsTheRecordToItsTop)
{
    // Scrolled to 120 within 0..500, so a reset to 0 is visible in the check below.
    mw().MScrollbar->setRange(0, 500);
    mw().MScrollbar->setValue(120);
    choose("MenuShowHideTools");
    EXPECT_EQ(mw().MScrollbar->value(), 0);
}

TEST(MenuHandlers, ExceptionInAHandlerIsReportedOnceAndTheProgramGoesOn)
{
    // The handler stays in the program's table after this test, which is why this case runs in a
    // process of its own.
    app()._AddMenuHandler("MenuBroken", []() -> bool { throw std::out_of_range("bad index"); });
    // The item is placed in the menu bar so that choose() can find it and trigger it like any
    // other item.
    app().MenuBar()->InsertItem("MenuTools", 6, "MenuBroken", "Broken");
    // Only one message-box answer is queued, so a second box would be left unanswered.
    testModal().AnswerMsgBox();
    choose("MenuBroken");
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "You are the victim of a near fatal mistake...");
    EXPECT_EQ(boxes[0].style, 0);
    // The report uses style 0 and an empty title.
    EXPECT_EQ(boxes[0].title, "");

    // Choosing another item after the failure still toggles the lock. The message-box count stays
    // at 1 because prompts add up over the test and no new box appears.
    const bool locked = mw().SaisieLocked;
    choose("MenuLockUnlock");
    EXPECT_NE(mw().SaisieLocked, locked);
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).size(), 1);
}

TEST(MenuHandlers, MergeRefusals)
{
    QTreeWidget* list = mw().LBNotebook;
    auto* open = new QTreeWidgetItem(QStringList{"Open one", "/tmp/Open one.bef"});
    // The load state is stored as UserRole data in column 1. The messages expected below show that
    // only the row marked "loaded" gets past the checks.
    open->setData(1, Qt::UserRole, QStringLiteral("loaded"));
    auto* other = new QTreeWidgetItem(QStringList{"Banque", "/tmp/Banque.bef"});
    other->setData(1, Qt::UserRole, QStringLiteral("not loaded"));
    list->addTopLevelItem(open);
    list->addTopLevelItem(other);

    struct Case { QTreeWidgetItem* selected; const char* message; };
    const Case cases[] = {
        {nullptr, "You should select a notebook before making a merge"},
        {other, "The notebook Banque should be loaded."},
    };
    for (const Case& c : cases) {
        list->clearSelection();
        if (c.selected)
            c.selected->setSelected(true);
        // Prompts are cleared for each case, so the count of one box applies to this run only.
        testModal().ClearPrompts();
        testModal().AnswerMsgBox();
        // A refusal still returns true, shows exactly one box and leaves the Merge flag false.
        EXPECT_TRUE(app().RunMenuHandler("MenuMerge"));
        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].style, 0);
        EXPECT_FALSE(TamsaNotes::Merge);
    }

    // The open notebook's row: the merge runs and the flag is cleared afterwards.
    list->clearSelection();
    open->setSelected(true);
    testModal().ClearPrompts();
    // The loaded row gets as far as the open-file chooser, which is cancelled. No box is shown,
    // and Merge ends up false.
    testModal().AnswerOpenFile(std::nullopt);
    EXPECT_TRUE(app().RunMenuHandler("MenuMerge"));
    EXPECT_FALSE(TamsaNotes::Merge);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
}

TEST(MenuHandlers, OpenClearsTheMergeFlag)
{
    // The flag is set beforehand, so the check below proves that Open clears it even when its file
    // chooser is cancelled.
    TamsaNotes::Merge = true;
    testModal().AnswerOpenFile(std::nullopt);
    app().RunMenuHandler("MenuOpen");
    EXPECT_FALSE(TamsaNotes::Merge);
}

TEST(MenuHandlers, EditItemsActOnTheFocusedField)
{
    QWidget window;
    auto* line = new QLineEdit(&window);
    auto* text = new QPlainTextEdit(&window);
    window.show();
    // The same sequence runs on a QLineEdit and then on a QPlainTextEdit. Traced: "abc", select
    // all, copy gives "abc" on the clipboard; cut gives ""; two pastes give "abcabc"; select all
    // and EditEffacer give ""; undo gives "abcabc" again.
    for (QWidget* field : {static_cast<QWidget*>(line), static_cast<QWidget*>(text)}) {
        SCOPED_TRACE(field->metaObject()->className());
        auto content = [&] { return line == field ? line->text() : text->toPlainText(); };
        if (field == line)
            line->setText("abc");
        else
            text->setPlainText("abc");
        // The window has to be active for setFocus to make the field the application's focus
        // widget. processEvents delivers the focus change before the assert.
        window.activateWindow();
        field->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), field);
        // The clipboard is emptied so that the copy check cannot pass on text left over from the
        // previous field.
        QApplication::clipboard()->clear();

        choose("EditSelectAll");
        choose("EditCopy");
        EXPECT_EQ(QApplication::clipboard()->text(), "abc");
        choose("EditCut");
        EXPECT_EQ(content(), "");
        choose("EditPaste");
        choose("EditPaste");
        EXPECT_EQ(content(), "abcabc");
        choose("EditSelectAll");
        choose("EditEffacer");
        EXPECT_EQ(content(), "");
        choose("EditUndo");
        EXPECT_EQ(content(), "abcabc");
    }
}

TEST(MenuHandlers, AnExceptionInAnyEventIsReportedByTheApplication)
{
    // An object whose event handling fails outside every guard.
    struct Failing : QObject {
        // The User event throws outside any handler's guard. The test expects the application
        // itself to catch it and report it.
        bool event(QEvent* e) override
        {
            if (e->type() == QEvent::User)
                throw std::runtime_error("nil object");
            // All other events take QObject's default path, so the object stays usable.
            return QObject::event(e);
        }
    } failing;
    testModal().AnswerMsgBox();
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    // The posted event is delivered only here, inside the event loop's processing.
    QCoreApplication::processEvents();
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "You are the victim of a near fatal mistake...");
}
