// The Find command, its dialog, the search and the results window, driven as a user does:
// the Find menu item or button, the dialog's controls, clicks in the results.
#include "app/App.h"
#include "app/MainMenuBar.h"
#include "editor/LineParts.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MWSupport.h"
#include "search/FindDlg.h"
#include "support/FreshState.h"
#include "support/ScriptedModal.h"
#include "texts/Langage.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace mwtest;

// Resizes the results window, which keeps its size.
static const bool ownProcess = NeedsOwnProcess("ResultsWindow.ControlsFollowTheWindowSize");

namespace {

// One record as it is written to the notebook: the subject, the notes in order, and a URL label
// that adds a URL only when it is not empty.
struct Rec {
    QString subject;
    QStringList notes;
    QString urlLabel;
};

// Notes are appended in the order given. Every record also gets one password and its label, both
// containing abc, so each search for abc in these tests meets a password field in every record.
TRecord makeRecord(const Rec& in)
{
    TRecord r = testsupport::record(in.subject);
    for (const QString& n : in.notes)
        r.Notes.append(TCryptedString(n));
    if (!in.urlLabel.isEmpty()) {
        r.UrlsId = {TCryptedString(in.urlLabel)};
        r.Urls = {TCryptedString(QStringLiteral("https://example.org/"))};
    }
    r.PswsId = {TCryptedString(QStringLiteral("label abc"))};
    r.Psws = {TCryptedString(QStringLiteral("abc"))};
    return r;
}

// Records are serialized in list order, so a record's index in MyRecord is its position in the
// list, which is what the rows' tags are compared with. A failed open is only a non-fatal
// expectation, and the write is still attempted.
QString writeNotebook(const QString& name, const QList<Rec>& records)
{
    NotebookData data;
    for (const Rec& r : records)
        data.MyRecord.append(makeRecord(r));
    const QString path = tempHome().Path() + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testsupport::write(data, false));
    return path;
}

// The main window on screen with the notebook read, as opening it leaves it.
MW& openNotebook(const QList<Rec>& records, const QString& name = QStringLiteral("Found.bef"))
{
    // A fixed geometry makes the places computed from the main window predictable: the dialog's
    // left and top, and the results window to its left.
    MW& w = started();
    w.show();
    w.setGeometry(400, 60, 700, 500);
    w.ReadBinData(*FolderItem::FromPath(writeNotebook(name, records)));
    // Prompts raised while starting and reading are dropped, so tests that count message boxes see
    // only their own.
    testModal().ClearPrompts();
    return w;
}

using DialogAction = std::function<void(FindDlg&)>;

// The Find menu item, with the dialog handled by the action; noHit: the search's message
// box is expected and answered.
void findWith(const DialogAction& action, bool noHit = false)
{
    // The handler is registered before the trigger because the dialog is shown from within the
    // trigger call.
    testModal().OnShowModal(QStringLiteral("FindDlg"), [action](QWidget* w) { action(*static_cast<FindDlg*>(w)); });
    // The answer is queued beforehand because the no-hit message box comes up during the same
    // trigger call.
    if (noHit)
        testModal().AnswerMsgBox();
    app().MenuBar()->Item(QStringLiteral("FindMenu"))->trigger();
}

// Types the text over the offered one and presses Return.
void find(const QString& text, bool noHit = false)
{
    findWith(
        [text](FindDlg& d) {
            // Typing replaces the text only while the dialog offers it selected, as
            // OffersTheLastTextOrAPartialSelection checks.
            QTest::keyClicks(d.EFStringToFind, text);
            QTest::keyClick(d.EFStringToFind, Qt::Key_Return);
        },
        noHit);
}

WindowSearchResults* results()
{
    // Null before the first search and after the window has been closed and deleted.
    return existingSearchResults();
}

QStringList rowTexts()
{
    // Each call asks results() again, so a results window must exist.
    QStringList out;
    for (int i = 0; i < results()->LBSearch->topLevelItemCount(); ++i)
        out << results()->LBSearch->topLevelItem(i)->text(0);
    return out;
}

QList<qint32> rowTags()
{
    // The tag is the record's index in MyRecord. For example, {2, 1, 3, 0} means the first row is
    // record 2.
    QList<qint32> out;
    for (int i = 0; i < results()->LBSearch->topLevelItemCount(); ++i)
        out << results()->LBSearch->topLevelItem(i)->data(0, WindowSearchResults::kTagRole).toInt();
    return out;
}

int selectedRow()
{
    const QList<QTreeWidgetItem*> s = results()->LBSearch->selectedItems();
    // -1 unless exactly one row is selected.
    return s.size() == 1 ? results()->LBSearch->indexOfTopLevelItem(s[0]) : -1;
}

QString heading()
{
    return results()->LBSearch->headerItem()->text(0);
}

QString shownSubject()
{
    return mw().SubjectTitle->Text();
}

void clickRow(int row)
{
    // The click lands at x 10 on the row's vertical centre in viewport coordinates, so the row
    // must be inside the viewport.
    QTreeWidget* list = results()->LBSearch;
    const QRect cell = list->visualItemRect(list->topLevelItem(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, cell.center().y()));
}

// Lists the records list's rows again: these rows, in this order, with their ticks and selection.
void relist(TListBox* list, const QList<qint32>& rows)
{
    // Each listed row's subject, tag, tick and selection are captured before clear(), which drops
    // them. Rows not named in rows are left out of the new list.
    struct Row {
        QString subject;
        qint32 tag;
        bool ticked, selected;
    };
    QList<Row> kept;
    for (qint32 r : rows)
        kept.append({list->Subject(r), list->RowTag(r), list->CellCheck(r), list->Selected(r)});
    list->clear();
    for (const Row& r : kept) {
        // AddRow returns the new row's index, which is where the tick and the selection are put
        // back.
        const qint32 at = list->AddRow(QStringLiteral(" "), r.subject, r.tag);
        list->SetCellCheck(at, r.ticked);
        if (r.selected)
            list->SetSelected(at, true);
    }
}

QList<qint32> lastRowFirst(const TListBox* list)
{
    // For four rows this gives {3, 0, 1, 2}.
    QList<qint32> rows {list->ListCount() - 1};
    for (qint32 r = 0; r + 1 < list->ListCount(); ++r)
        rows.append(r);
    return rows;
}

QList<bool> ticks(const FindDlg& d)
{
    // Same order as Case::ticked: subject, notes, documents, URLs.
    return {d.CBInSubject->isChecked(), d.CBInNote->isChecked(), d.CBIndoc->isChecked(), d.CBInUrl->isChecked()};
}

const QList<bool> kAllTicked {true, true, true, true};

// A click on a button's box or circle.
void tick(QAbstractButton* b)
{
    // x 8 presumes the indicator sits at the button's left edge. A click there toggles the box or
    // selects the circle.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

// abc is in Zebra's note, Apple's URL label and Mango's subject, and nowhere in Kiwi. With all
// four boxes ticked, abc therefore finds three records, and only two when URLs are left out.
const QList<Rec> kThree {
    {"Zebra", {"has abc here"}, {}},      // 0
    {"Apple", {"nothing"}, "link abc"},   // 1
    {"Mango abc", {}, {}},                // 2
    {"Kiwi", {"no match"}, {}},           // 3
};

// --- The find dialog -------------------------------------------------------------------------

TEST(FindDialog, OkAnswersWhetherThereIsSomethingToSearch)
{
    struct Case {
        const char* text;
        QList<bool> ticked; // subject, notes, documents, URLs
        bool ok;
    };
    // URLs alone still find the label abc. No box ticked, or empty text, is refused. Two blanks
    // are accepted and match the note's two blanks.
    const Case cases[] = {
        {"abc", {false, false, false, true}, true},
        {"abc", {false, false, false, false}, false},
        {"", {true, true, true, true}, false},
        {"  ", {true, true, true, true}, true},
    };
    // The note holds two blanks and the URL label is abc, so both accepted cases have a hit.
    MW& w = openNotebook({{"Alpha", {"two  blanks"}, "abc"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Reset before each case, so a refused OK shows as the value left unchanged.
        w.StringToFind = QStringLiteral("before");
        bool hidden = false;
        findWith([&](FindDlg& d) {
            d.EFStringToFind->setText(QString::fromLatin1(c.text));
            const QList<QCheckBox*> boxes {d.CBInSubject, d.CBInNote, d.CBIndoc, d.CBInUrl};
            // Only boxes that differ are clicked, since each click toggles.
            for (int i = 0; i < 4; ++i)
                if (boxes[i]->isChecked() != c.ticked[i])
                    tick(boxes[i]);
            d.PBOk->click();
            // Read inside the action, while the dialog object is still being handled.
            hidden = !d.isVisible();
        });
        EXPECT_TRUE(hidden);
        // IsOk is true only with non-empty text and at least one box ticked. A refused OK still
        // hides the dialog but raises no message box, keeps StringToFind and opens no results.
        EXPECT_EQ(findDlg().IsOk, c.ok);
        EXPECT_EQ(w.StringToFind, c.ok ? QString::fromLatin1(c.text) : QStringLiteral("before"));
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
        EXPECT_EQ(results() && results()->isVisible(), c.ok);
        // Hidden so the next case's visibility check starts from a hidden window.
        if (results())
            results()->hide();
    }
}

TEST(FindDialog, NotInAllTicksTopicsOnlyAndMoreBoxesMayBeTicked)
{
    openNotebook(kThree);
    findWith([](FindDlg& d) {
        QTest::keyClicks(d.EFStringToFind, "abc");
        tick(d.RBInNone);
        // Choosing Not in all leaves only the subject box ticked.
        EXPECT_EQ(ticks(d), (QList<bool> {true, false, false, false}));
        tick(d.CBInNote);
        // Ticking another box keeps the radio choice.
        EXPECT_TRUE(d.RBInNone->isChecked());
        EXPECT_FALSE(d.RBInAll->isChecked());
        QTest::mouseClick(d.PBOk, Qt::LeftButton);
    });
    // Subjects and notes: the URL label's record is not among them.
    EXPECT_EQ(rowTexts(), (QStringList {"Mango abc", "Zebra"}));

    // In all ticks the four boxes again.
    findWith([](FindDlg& d) {
        // Whatever was chosen before, each showing starts from In all with all four boxes.
        EXPECT_TRUE(d.RBInAll->isChecked()); // every showing starts from all four
        EXPECT_EQ(ticks(d), kAllTicked);
        tick(d.RBInNone);
        tick(d.RBInAll);
        EXPECT_EQ(ticks(d), kAllTicked);
        d.PBCancel->click();
    });
}

TEST(FindDialog, ActivationResetsTheChoiceAndKeepsTheText)
{
    openNotebook(kThree);
    findWith([](FindDlg& d) {
        QTest::keyClicks(d.EFStringToFind, "typed");
        tick(d.RBInNone);
        // Set by hand so that its reset by activation can be seen.
        d.IsOk = true;
        // Back from another application.
        QEvent activate(QEvent::WindowActivate);
        // The window activation resets IsOk and the choice but leaves the typed text alone.
        QApplication::sendEvent(&d, &activate);
        EXPECT_FALSE(d.IsOk);
        EXPECT_TRUE(d.RBInAll->isChecked());
        EXPECT_EQ(ticks(d), kAllTicked);
        EXPECT_EQ(d.EFStringToFind->text(), "typed");
        d.PBCancel->click();
    });
}

TEST(FindDialog, ReturnIsOkEscapeDoesNothingNoCloseBox)
{
    MW& w = openNotebook(kThree);
    findWith([](FindDlg& d) {
        // No close box, and Escape below leaves the dialog up, so OK (or Return) and Cancel are
        // the only ways out.
        EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
        QTest::keyClicks(d.EFStringToFind, "Kiwi");
        QTest::keyClick(d.EFStringToFind, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.EFStringToFind, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(w.StringToFind, "Kiwi");
    EXPECT_EQ(shownSubject(), "Kiwi");
}

TEST(FindDialog, TextsFollowTheLanguage)
{
    openNotebook(kThree);
    findWith([](FindDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Find");
        EXPECT_EQ(d.STToFind->text(), "String to find");
        EXPECT_EQ(d.RBInNone->text(), "Not in all");
        d.PBCancel->click();
    });
    // Langage 1 followed by SetLangage switches the dialog's and the results window's texts to
    // French.
    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    findWith([](FindDlg& d) {
        EXPECT_EQ(d.windowTitle(), "Trouver");
        EXPECT_EQ(d.STToFind->text(), QString::fromUtf8("Chaîne à trouver"));
        EXPECT_EQ(d.CBInSubject->text(), "Dans les sujets");
        EXPECT_EQ(d.RBInNone->text(), "Pas dans tous");
        EXPECT_EQ(d.PBCancel->text(), "Annuler");
        // In this language the OK button is 20 pixels high.
        EXPECT_EQ(d.PBOk->height(), 20);
        QTest::keyClicks(d.EFStringToFind, "abc");
        d.PBOk->click();
    });
    EXPECT_EQ(heading(), QString::fromUtf8("(abc): Trouvé 3 occurences."));
    // The results window sets its title on activation, so the event is sent before the title is
    // read.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(results(), &activate);
    EXPECT_EQ(results()->windowTitle(), QString::fromUtf8("Résultats de la recherche"));
    EXPECT_EQ(results()->STHelp->text(), "Cliquez sur une occurence\npour trouver le sujet.");

    find(QStringLiteral("nowhere"), true);
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Aucune occurence de nowhere.");
    EXPECT_EQ(boxes[0].title, QString::fromUtf8("Désolé..."));
}

// --- The Find command ------------------------------------------------------------------------

TEST(FindCommand, OffersTheLastTextOrAPartialSelection)
{
    MW& w = openNotebook({{"Alpha", {"one abc two"}, {}}});
    QString offered, selected;
    const DialogAction look = [&](FindDlg& d) {
        offered = d.EFStringToFind->text();
        selected = d.EFStringToFind->selectedText();
        d.PBCancel->click();
    };
    findWith(look);
    // With no earlier search nothing is offered.
    EXPECT_EQ(offered, "");

    // abc selected inside the note.
    TEditField* note = w.nEFNote.value(0);
    ASSERT_TRUE(note);
    QTextCursor c = note->textCursor();
    // Positions 4 to 7 select abc in "one abc two".
    c.setPosition(4);
    c.setPosition(7, QTextCursor::KeepAnchor);
    note->setTextCursor(c);
    // The Find button is used here instead of the menu item, so the handler is registered
    // directly.
    testModal().OnShowModal(QStringLiteral("FindDlg"), [&](QWidget* d) { look(*static_cast<FindDlg*>(d)); });
    w.BBFind->click();
    EXPECT_EQ(offered, "abc");
    EXPECT_EQ(selected, "abc");
}

TEST(FindCommand, CancelEmptyTextAndWholeSelectionsKeepTheOfferedText)
{
    MW& w = openNotebook({{"Alpha", {"abc"}, {}}});
    w.StringToFind = QStringLiteral("old");
    // The whole note selected, then nothing selected.
    TEditField* note = w.nEFNote.value(0);
    ASSERT_TRUE(note);
    // Selecting the whole note and then clearing the selection must not change StringToFind.
    note->selectAll();
    QTextCursor c = note->textCursor();
    c.clearSelection();
    note->setTextCursor(c);
    EXPECT_EQ(w.StringToFind, "old");

    const DialogAction cancel = [](FindDlg& d) {
        QTest::keyClicks(d.EFStringToFind, "new");
        d.PBCancel->click();
    };
    const DialogAction okEmpty = [](FindDlg& d) {
        d.EFStringToFind->clear();
        d.PBOk->click();
    };
    // Both a cancelled dialog and an OK with empty text keep the old search text.
    for (const DialogAction& a : {cancel, okEmpty}) {
        findWith(a);
        EXPECT_EQ(w.StringToFind, "old");
    }
    QString offered;
    findWith([&](FindDlg& d) {
        offered = d.EFStringToFind->text();
        d.PBCancel->click();
    });
    EXPECT_EQ(offered, "old");
    // No search ran, so no results window is showing.
    EXPECT_FALSE(results() && results()->isVisible());
}

TEST(FindCommand, DialogIsCentredOverTheMainWindowTopsLevel)
{
    struct Case {
        int left, width, dialog, expected;
    };
    // An odd difference may fall on either pixel.
    const Case cases[] = {{100, 1056, 300, 478}, {100, 200, 300, 50}, {300, 201, 300, 250}, {0, 869, 300, 284}};
    for (const Case& c : cases)
        EXPECT_NEAR(FindDlg::CentredLeft(c.left, c.width, c.dialog), c.expected, (c.width - c.dialog) % 2 != 0) << c.width;

    MW& w = openNotebook(kThree);
    w.setGeometry(100, 80, w.width(), w.height());
    QRect placed;
    findWith([&](FindDlg& d) {
        placed = d.geometry();
        d.PBCancel->click();
    });
    // The dialog's left is centred over the main window, its top is the window's top, and it keeps
    // its 300 by 270 size.
    EXPECT_EQ(placed.x(), FindDlg::CentredLeft(100, w.Width(), 300));
    EXPECT_EQ(placed.y(), w.Top());
    EXPECT_EQ(placed.size(), QSize(300, 270));
}

// --- The search ------------------------------------------------------------------------------

TEST(Search, NoHitSaysSoAndLeavesTheResultsAsTheyWere)
{
    MW& w = openNotebook(kThree);
    find(QStringLiteral("Kiwi"));
    ASSERT_TRUE(results() && results()->isVisible());
    const QRect placed = results()->geometry();
    // abcd is in no record, so the message box is answered and the earlier Kiwi results must
    // survive unchanged.
    find(QStringLiteral("abcd"), true);
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "No occurence of abcd.");
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_EQ(boxes[0].title, "Sorry...");
    EXPECT_TRUE(results()->isVisible());
    EXPECT_EQ(rowTexts(), QStringList {"Kiwi"});
    EXPECT_EQ(heading(), "(Kiwi): Found 1 occurences.");
    EXPECT_EQ(results()->geometry(), placed);
    // The search text is stored even when nothing is found.
    EXPECT_EQ(w.StringToFind, "abcd");

    // A password or its label is never searched; an empty notebook has nothing to find.
    for (const char* text : {"label", "4711"})
        find(QString::fromLatin1(text), true);
    // The save dialog of the new-notebook command is answered before the menu item triggers it.
    testModal().AnswerSaveFile(tempHome().Path() + "Empty.bef");
    app().MenuBar()->Item(QStringLiteral("MenuNewData"))->trigger();
    // The prompts of the new-notebook command are cleared, so value(0) is the abc box.
    testModal().ClearPrompts();
    find(QStringLiteral("abc"), true);
    EXPECT_EQ(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).value(0).text, "No occurence of abc.");
}

TEST(Search, HitsAreListedBySubjectWithTheLowestIndexShown)
{
    MW& w = openNotebook({
        {"Zebra", {"abc"}, {}},     // 0: lowest index, last row
        {"Apple", {"ABC"}, {}},     // 1
        {"", {"xabcx"}, {}},        // 2: an empty subject
        {"Apple", {}, "abc"},       // 3: the same subject
        {"Other", {"none"}, {}},    // 4
    });
    w.NoteHasChanged = false;
    app().SomeThingHasChanged = false;
    find(QStringLiteral("abc"));
    // Four hits: "abc" in record 0's note, "ABC" in record 1 (so case is ignored), "xabcx" in
    // record 2 (a part of a word), and the URL label of record 3.
    EXPECT_EQ(heading(), "(abc): Found 4 occurences.");
    // Rows are sorted by subject, the empty one first. The two Apple rows keep record order: tags
    // 1 then 3.
    EXPECT_EQ(rowTexts(), (QStringList {"", "Apple", "Apple", "Zebra"}));
    EXPECT_EQ(rowTags(), (QList<qint32> {2, 1, 3, 0}));
    // Record 0 is the lowest index. It is shown, and its row, the last, is selected.
    EXPECT_EQ(selectedRow(), 3);
    EXPECT_EQ(shownSubject(), "Zebra");
    EXPECT_EQ(w.CurrentRecordIndex, 0);
    EXPECT_TRUE(w.RecordFromList);
    EXPECT_EQ(w.SubjectTitle->textColor(), QColor(0, 0, 0));
    EXPECT_EQ(w.LB1->RowTag(w.LB1->FindSelectedRow()), 0);
    // Showing the found record does not mark the note or the application as changed. The flags
    // were cleared before the search.
    EXPECT_FALSE(w.NoteHasChanged);
    EXPECT_FALSE(app().SomeThingHasChanged);
    EXPECT_EQ(w.StringToFind, "abc");
    // The search does not reorder the records.
    EXPECT_EQ(subjects(w.MyRecord), (QStringList {"Zebra", "Apple", "", "Apple", "Other"}));
    // The results window is put to the left of the main window, tops aligned, at 235 by 350.
    EXPECT_EQ(results()->geometry().topLeft(), QPoint(w.Left() - results()->width(), w.Top()));
    EXPECT_EQ(results()->size(), QSize(235, 350));

    find(QStringLiteral("Other"));
    EXPECT_EQ(heading(), "(Other): Found 1 occurences.");
    EXPECT_EQ(rowTags(), QList<qint32> {4});
    EXPECT_EQ(selectedRow(), 0);
}

TEST(Search, TheRecordsListIsNotScrolled)
{
    QList<Rec> many;
    // Subjects s000 to s119. The only hit, record 110, lies far below the first visible rows.
    for (int i = 0; i < 120; ++i)
        many.append({QStringLiteral("s%1").arg(i, 3, 10, QLatin1Char('0')), {}, {}});
    many[110].notes = {"abc"};
    MW& w = openNotebook(many);
    TListBox* list = w.LB1;
    ASSERT_EQ(list->ScrollPosition(), 0);
    find(QStringLiteral("abc"));
    // The records list selects the hit's row without scrolling to it.
    EXPECT_EQ(list->ScrollPosition(), 0);
    EXPECT_EQ(list->RowTag(list->FindSelectedRow()), 110);
    EXPECT_EQ(shownSubject(), "s110");
}

TEST(Search, AHitWithoutARowInTheRecordsListLeavesNoRowSelected)
{
    MW& w = openNotebook(kThree);
    TListBox* list = w.LB1;
    // Record 2 stays in MyRecord but loses its row.
    list->RemoveRow(list->FindRowFromTag(2));
    find(QStringLiteral("Mango"));
    EXPECT_EQ(list->FindSelectedRow(), -1);
    EXPECT_EQ(shownSubject(), "Mango abc");
    // The record is shown and becomes current even with no row to select.
    EXPECT_EQ(w.CurrentRecordIndex, 2);
}

// --- The results window ----------------------------------------------------------------------

TEST(ResultsWindow, ControlsFollowTheWindowSize)
{
    struct Case {
        QSize window;
        QRect list, help;
    };
    // Margins of 14, list width = window width - 28, and help 26 high with 20 below. For a height
    // of 350, help top = 350 - 20 - 26 = 304 and list height = 304 - 6 - 14 = 284. For a height of
    // 64 the list height would be negative and is 0.
    const Case cases[] = {
        {{235, 350}, {14, 14, 207, 284}, {14, 304, 207, 26}},
        {{400, 500}, {14, 14, 372, 434}, {14, 454, 372, 26}},
        {{100, 64}, {14, 14, 72, 0}, {14, 18, 72, 26}},
    };
    openNotebook(kThree);
    find(QStringLiteral("abc"));
    WindowSearchResults* r = results();
    // The smallest size is 64 by 64, as in the last case.
    EXPECT_EQ(r->minimumSize(), QSize(64, 64));
    for (const Case& c : cases) {
        r->resize(c.window);
        EXPECT_EQ(r->LBSearch->geometry(), c.list) << c.window.width();
        EXPECT_EQ(r->STHelp->geometry(), c.help) << c.window.width();
    }
    EXPECT_EQ(r->STHelp->text(), "Click on a occurence\nto find the topic.");
}

TEST(ResultsWindow, AClickShowsTheRecordAfterStoringEdits)
{
    MW& w = openNotebook(kThree);
    // The record must be editable for the typed note to count as an edit.
    w.BBLockedUnlocked->click(); // editable
    find(QStringLiteral("abc"));
    EXPECT_EQ(rowTexts(), (QStringList {"Apple", "Mango abc", "Zebra"}));
    EXPECT_EQ(shownSubject(), "Zebra");
    // Rows out of order in the records list; an edit pending on the shown record.
    relist(w.LB1, lastRowFirst(w.LB1));
    typeAtEnd(w.nEFNote.value(0), QStringLiteral(" more"));
    ASSERT_TRUE(w.NoteHasChanged);
    // Row 1 is Mango abc, record 2. The pending edit on Zebra is stored into record 0 before Mango
    // is shown.
    clickRow(1);
    EXPECT_EQ(w.MyRecord[0].Notes.value(0).StrOriginal(), "has abc here more");
    EXPECT_EQ(shownSubject(), "Mango abc");
    EXPECT_EQ(w.CurrentRecordIndex, 2);
    EXPECT_EQ(w.LB1->RowTag(w.LB1->FindSelectedRow()), 2);
    EXPECT_EQ(subjects(w.MyRecord).size(), 4);
    QStringList listed;
    for (qint32 row = 0; row < w.LB1->ListCount(); ++row)
        listed << w.LB1->Subject(row);
    // Showing the record sorted the records list again; the number of records is unchanged.
    EXPECT_EQ(listed, (QStringList {"Apple", "Kiwi", "Mango abc", "Zebra"}));

    // The selected row again: shown and sorted again.
    relist(w.LB1, lastRowFirst(w.LB1));
    // Kiwi is shown, so the click on the Mango row, already selected in the results, must show it
    // again.
    w.AfficheRecord(3);
    clickRow(1);
    EXPECT_EQ(shownSubject(), "Mango abc");
    EXPECT_EQ(w.LB1->Subject(0), "Apple");
    EXPECT_EQ(selectedRow(), 1);
}

// Subjects far longer than a row shows: each row shows the beginning the records list shows,
// rows that read the same keep the records' order, and a click shows the row's whole record.
TEST(ResultsWindow, VeryLongSubjectsShowTheirBeginningAndOpenTheirRecord)
{
    // Words beyond ASCII, then the same long run: the subjects differ only past the cut.
    const auto longText = [](const QString& start, const QString& end) {
        QString s = start;
        // The sentence is repeated until the subject is at least three rows long, then the end is
        // added. Records 0 and 2 differ only past the cut.
        while (s.size() < 3 * LineParts::kRowLength)
            s += QStringLiteral("Relevé n° 12 du compte épargne, intérêts à 2 %; ");
        return s + end;
    };
    const QList<Rec> records {
        {longText("Same ", "end B"), {"abc"}, {}},               // 0
        {"Short abc", {}, {}},                                   // 1
        {longText("Same ", "end A"), {"abc"}, {}},               // 2
        {QString(LineParts::kRowLength, u'x') + " abc", {}, {}}, // 3: just past the cut
        {longText("Autre ", "abc"), {}, {}},                     // 4
    };
    MW& w = openNotebook(records);
    find(QStringLiteral("abc"));
    // Sorted on the shown beginnings: Autre, Same, Same, Short, x. Records 0 and 2 read the same,
    // so record order puts 0 before 2, although "end A" comes before "end B" in full.
    EXPECT_EQ(rowTags(), (QList<qint32> {4, 0, 2, 1, 3}));

    const QStringList texts = rowTexts();
    for (int row = 0; row < texts.size(); ++row) {
        const qint32 tag = rowTags()[row];
        SCOPED_TRACE(tag);
        const QString& subject = records[tag].subject;
        // Column 1 of the records list holds the subject as the records list shows it.
        const QString shown = w.LB1->model()->index(w.LB1->FindRowFromTag(tag), 1).data().toString();
        EXPECT_EQ(texts[row], shown);
        EXPECT_TRUE(subject.startsWith(texts[row]));
        // A row is cut to kRowLength characters, or the whole subject if it is shorter.
        EXPECT_EQ(texts[row].size(), std::min(subject.size(), LineParts::kRowLength));
    }

    // Each row opens its own record, the second time as the first.
    for (int round = 0; round < 2; ++round)
        for (int row = 0; row < texts.size(); ++row) {
            const qint32 tag = rowTags()[row];
            SCOPED_TRACE(tag);
            clickRow(row);
            EXPECT_EQ(w.CurrentRecordIndex, tag);
            EXPECT_EQ(shownSubject(), records[tag].subject);
            EXPECT_EQ(w.LB1->RowTag(w.LB1->FindSelectedRow()), tag);
            EXPECT_EQ(w.MyRecord[tag].Subject.StrOriginal(), records[tag].subject);
        }
}

TEST(ResultsWindow, ClicksOnTheHeadingOrBelowTheRowsDoNothing)
{
    MW& w = openNotebook(kThree);
    find(QStringLiteral("abc"));
    // Kiwi (record 3) is shown first, so Kiwi still showing proves no click reached a row.
    w.AfficheRecord(3);
    w.CurrentRecordIndex = 3;
    QTreeWidget* list = results()->LBSearch;
    QTest::mouseClick(list->header()->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    const QRect last = list->visualItemRect(list->topLevelItem(list->topLevelItemCount() - 1));
    // 30 pixels below the last row's bottom is empty viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, last.bottom() + 30));
    EXPECT_EQ(shownSubject(), "Kiwi");
    EXPECT_EQ(w.CurrentRecordIndex, 3);
}

TEST(ResultsWindow, TheCloseBoxDiscardsItTheNextSearchMakesANewOne)
{
    openNotebook(kThree);
    find(QStringLiteral("abc"));
    results()->resize(400, 500);
    QPointer<WindowSearchResults> first = results();
    first->close();
    // The close box deletes the window later. The deferred deletions are run so the QPointer can
    // be seen null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(results(), nullptr);

    TamsaBasic::Langage = 1;
    TamsaBasic::SetLangage();
    // Langage is set back without SetLangage, so the French texts stay the ones last set.
    TamsaBasic::Langage = 0;
    find(QStringLiteral("Kiwi"));
    ASSERT_TRUE(results());
    EXPECT_NE(results(), first.data());
    EXPECT_TRUE(results()->isVisible());
    // The new window has the default size again, not the 400 by 500 given to the old one.
    EXPECT_EQ(results()->size(), QSize(235, 350));
    EXPECT_EQ(rowTexts(), QStringList {"Kiwi"});
    // The help of the language the texts were last set in; the title at activation.
    EXPECT_EQ(results()->STHelp->text(), "Cliquez sur une occurence\npour trouver le sujet.");
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(results(), &activate);
    EXPECT_EQ(results()->windowTitle(), QString::fromUtf8("Résultats de la recherche"));
}

// --- Rows never name another record ----------------------------------------------------------

TEST(ResultsWindow, ReplacingOrRemovingRecordsPutsTheResultsAway)
{
    // Each of the three changes replaces or removes records that the rows' tags refer to.
    const QString other = writeNotebook(QStringLiteral("Other.bef"), {{"Other abc", {}, {}}});
    const std::function<void()> opening = [&] {
        testModal().AnswerOpenFile(other);
        app().MenuBar()->Item(QStringLiteral("MenuOpen"))->trigger();
    };
    const std::function<void()> newNotebook = [] {
        testModal().AnswerSaveFile(tempHome().Path() + "New.bef");
        app().MenuBar()->Item(QStringLiteral("MenuNewData"))->trigger();
    };
    const std::function<void()> deleting = [] {
        // A right click on the found record's row, then its Delete item.
        mw().BBLockedUnlocked->click();
        TListBox* list = mw().LB1;
        const QPoint at = list->visualRect(list->model()->index(list->FindRowFromTag(2), 1)).center();
        QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
        // The context menu runs its own loop when it is sent, so the choice is queued before it to
        // run inside that loop. A missing item closes the menu, so the loop ends.
        QTimer::singleShot(0, [list] {
            auto* menu = list->findChild<QMenu*>();
            ASSERT_TRUE(menu);
            QAction* item = itemTagged(menu, QStringLiteral("delete"));
            if (!item) {
                ADD_FAILURE() << "no Delete item";
                menu->close();
                return;
            }
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &menuEvent);
        // Record 2, Mango abc, is gone.
        EXPECT_EQ(subjects(mw().MyRecord), (QStringList {"Zebra", "Apple", "Kiwi"}));
    };
    for (const auto& change : {opening, newNotebook, deleting}) {
        // A fresh notebook and a fresh search for each change.
        openNotebook(kThree);
        find(QStringLiteral("abc"));
        ASSERT_TRUE(results()->isVisible());
        change();
        EXPECT_FALSE(results()->isVisible());
        EXPECT_EQ(results()->LBSearch->topLevelItemCount(), 0);
        // Every scripted answer must have been used by its change.
        testModal().VerifyAllAnswered();
    }
}

TEST(ResultsWindow, ARowPastTheLastRecordIsIgnored)
{
    MW& w = openNotebook(kThree);
    find(QStringLiteral("abc"));
    // Only records 0 and 1 remain. The Mango row's tag 2 now lies past the end.
    w.MyRecord.removeLast(); // the records changed behind the window's back
    w.MyRecord.removeLast();
    clickRow(1); // "Mango abc", record 2
    // The click is ignored: Zebra, shown by the search, stays.
    EXPECT_EQ(shownSubject(), "Zebra");
    EXPECT_EQ(w.CurrentRecordIndex, 0);
}

TEST(ResultsWindow, StaysInsideTheAvailableArea)
{
    MW& w = openNotebook(kThree);
    const QRect area = w.screen()->availableGeometry();
    // The main window sits at the area's left edge, so 235 pixels to its left would be outside the
    // area.
    w.setGeometry(area.left(), area.top() + 40, 500, 400);
    find(QStringLiteral("abc"));
    // The results window is moved to the area's left edge. Its top stays the main window's top.
    EXPECT_EQ(results()->geometry().topLeft(), QPoint(area.left(), w.Top()));
}

} // namespace
