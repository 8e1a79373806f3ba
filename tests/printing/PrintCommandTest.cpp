/*
 * Tests of the print command, from whatever starts it, through the selection dialog
 * (WPrintSelection), where the kinds of content and the masking of passwords are chosen. The print
 * dialog is answered with a PDF path, and the text of that PDF is read back with pdftotext.
 * OnSelection registers, before the command runs, what to do when the selection dialog shows. The
 * scripted modal answers the print dialog and message boxes from answers queued the same way.
 * Other cases check refusals, what the editor and list show afterwards, a disk too small for the
 * PDF, a line of a megabyte, and a notebook handed over during the print.
 */
#include "printing/PrintingSupport.h"

#include "app/DocumentHandOver.h"
#include "app/MainMenuBar.h"
#include "app/Startup.h"
#include "editor/TEditField.h"
#include "printing/WPrintSelection.h"
#include "records/NotebookWindowSupport.h"
#include "support/LockedFolder.h"
#include "support/SmallDisk.h"
#include "support/TempHome.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <future>

using printtest::Rec;

namespace {

// How the selection dialog stood when it opened.
struct Opened {
    QString title;
    QStringList captions;
    // Checked states of the four kind boxes and the two radio buttons; radiosEnabled is true only
    // when both radio buttons are enabled.
    bool note = false, doc = false, url = false, psw = false;
    bool crypted = false, notCrypted = false, radiosEnabled = false;
};

Opened Look(const WPrintSelection& d)
{
    // Captions in order: the four boxes, the two radio buttons, then OK and Cancel.
    return {d.windowTitle(),
            {d.CBNote->text(), d.CBDoc->text(), d.CBUrl->text(), d.CBPsw->text(), d.RBCrypted->text(),
             d.RBNotCrypted->text(), d.PBOk->text(), d.PBCancel->text()},
            d.CBNote->isChecked(), d.CBDoc->isChecked(), d.CBUrl->isChecked(), d.CBPsw->isChecked(),
            d.RBCrypted->isChecked(), d.RBNotCrypted->isChecked(),
            d.RBCrypted->isEnabled() && d.RBNotCrypted->isEnabled()};
}

// When the selection dialog shows: note how it opened, then the user's clicks.
void OnSelection(std::function<void(WPrintSelection&)> clicks, Opened* opened = nullptr)
{
    // The handler is keyed by object name and waits until the dialog shows; opened is captured as
    // a pointer, so the caller's Opened must outlive the command.
    testModal().OnShowModal(QStringLiteral("WPrintSelection"), [clicks, opened](QWidget* w) {
        auto& d = *static_cast<WPrintSelection*>(w);
        // Taken before the clicks, so it shows the dialog as it opened.
        if (opened)
            *opened = Look(d);
        clicks(d);
    });
}

void Ok(WPrintSelection& d) { d.PBOk->click(); }
void Cancel(WPrintSelection& d) { d.PBCancel->click(); }

void ChoosePrint()
{
    app().MenuBar()->Item(QStringLiteral("MenuPrint"))->trigger();
}

void PressCtrlP()
{
    MW& m = mw();
    // The shortcut only reaches an active window, and the key goes to the focus widget as a real
    // keypress would.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &m;
    QTest::keyClick(target, Qt::Key_P, Qt::ControlModifier);
}

QString PdfPath(const char* name)
{
    return tempHome().Path() + QLatin1String(name);
}

QString PdfText(const QString& path)
{
    QProcess p;
    // With "-" as output, pdftotext writes the text to standard output with pages separated by
    // form feeds, which the tests split on; it gets up to a minute.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

void ExpectRefusal()
{
    const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
    // Exactly one message box, with the program's refusal text, style and title.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0].text, "Sorry, no access  to the printer");
    EXPECT_EQ(boxes[0].style, 64);
    EXPECT_EQ(boxes[0].title, "Warning !");
}

QString Lines(int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QStringLiteral("line %1 of the long note").arg(i, 3, 10, QLatin1Char('0'));
    return out.join(u'\n');
}

// Ticked records enough for a print of many pages, each subject "Printed" and its number.
QList<Rec> Many(int count, int lines)
{
    QList<Rec> out;
    for (int i = 0; i < count; ++i)
        out.append({QStringLiteral("Printed %1").arg(i, 3, 10, QLatin1Char('0')), {Lines(lines)}});
    return out;
}

// Alpha's 200-line note spans several pages, Bravo carries two passwords each with a caption, and
// Charlie a URL with a caption.
const QList<Rec> kThree{
    {"Alpha", {Lines(200)}},
    {"Bravo", {"short note"}, {}, {}, {{"S3cret-pw", "Bank"}, {"0tt0-0tt0", "Card"}}},
    {"Charlie", {}, {}, {{"https://example.org/login", "Site"}}},
};

TEST(PrintCommand, TheMenuTheToolButtonAndTheListMenuStartIt)
{
    printtest::Load(kThree);
    MW& m = mw();
    const auto listMenu = [&m] {
        // The item chosen with the keyboard in the list's contextual menu.
        QTimer::singleShot(0, [] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_TRUE(menu);
            for (QAction* a : menu->actions())
                if (a->data().toString() == "print")
                    menu->setActiveAction(a);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(5, 5), m.LB1->viewport()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m.LB1->viewport(), &e);
    };
    const std::function<void()> routes[] = {ChoosePrint, [&m] { QTest::mouseClick(m.BBPrint, Qt::LeftButton); },
                                            PressCtrlP, listMenu};
    for (const auto& route : routes) {
        testModal().ClearPrompts();
        OnSelection(Cancel);
        route();
        testModal().VerifyAllAnswered();
        // One prompt per route: the selection dialog, cancelled, so no print dialog follows.
        EXPECT_EQ(testModal().Prompts().size(), 1);
    }
}

TEST(PrintCommand, TheKeyboardGoesThroughTheDialogInItsOrderAndPressesNoButton)
{
    printtest::Load(kThree);
    QStringList visited;
    bool stillOpen = false;
    QList<QPair<bool, bool>> radios;
    OnSelection([&](WPrintSelection& d) {
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        d.CBNote->setFocus(Qt::TabFocusReason);
        // Eight Tab presses cover all eight controls, recording the focus before each press.
        for (int i = 0; i < 8; ++i) {
            visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // None of these keys may close the dialog, so it must still be visible afterwards.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
            QTest::keyClick(&d, key);
        stillOpen = d.isVisible();
        // One radio button of the two is chosen, by the mouse or the space bar.
        d.RBNotCrypted->click();
        d.RBNotCrypted->click();
        radios << qMakePair(d.RBCrypted->isChecked(), d.RBNotCrypted->isChecked());
        d.RBCrypted->setFocus(Qt::TabFocusReason);
        // Space on the focused Crypted button switches the choice to it.
        QTest::keyClick(d.RBCrypted, Qt::Key_Space);
        radios << qMakePair(d.RBCrypted->isChecked(), d.RBNotCrypted->isChecked());
        Cancel(d);
    });
    ChoosePrint();
    EXPECT_EQ(visited, (QStringList{"CBNote", "CBDoc", "CBUrl", "CBPsw", "RBCrypted", "PBOk", "PBCancel", "RBNotCrypted"}));
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(radios, (QList<QPair<bool, bool>>{{false, true}, {true, false}}));
}

TEST(PrintCommand, WithNoTickItDoesNothing)
{
    printtest::Load(kThree);
    MW& m = mw();
    for (qint32 row = 0; row < m.LB1->ListCount(); ++row)
        m.LB1->SetCellCheck(row, false);
    const QString shown = m.SubjectTitle->Text();
    ChoosePrint();
    EXPECT_TRUE(testModal().Prompts().isEmpty());
    EXPECT_EQ(m.SubjectTitle->Text(), shown);
    // With no tick the print tool button is disabled and the menu item opens nothing.
    EXPECT_FALSE(m.BBPrint->isEnabled());
}

TEST(PrintCommand, PrintsTheTickedRecordsToThePdfChosen)
{
    // The notebook name appears in every page footer.
    printtest::Load(kThree, QStringLiteral("Banque"));
    Opened opened;
    OnSelection(Ok, &opened);
    const QString pdf = PdfPath("three.pdf");
    testModal().AnswerPrint(pdf);
    PressCtrlP();
    testModal().VerifyAllAnswered();
    EXPECT_EQ(opened.title, "Categories to be printed");
    EXPECT_EQ(opened.captions,
              (QStringList{"Note", "Documentation", "Url/Mail", "Password", "Crypted", "Not crypted", "Ok", "Cancel"}));
    // Every kind ticked and masking chosen is how the dialog opens here.
    EXPECT_TRUE(opened.note && opened.doc && opened.url && opened.psw);
    EXPECT_TRUE(opened.crypted && opened.radiosEnabled);

    const QString text = PdfText(pdf);
    for (int i = 1; i <= 200; ++i) {
        const QString line = QStringLiteral("line %1 of the long note").arg(i, 3, 10, QLatin1Char('0'));
        // Each line appears exactly once: none is lost or doubled at the page breaks of Alpha's
        // note.
        EXPECT_EQ(text.count(line), 1) << line.toStdString();
    }
    for (const char* s : {"Alpha", "Bravo", "Charlie", "short note", "Bank", "Card", "https://example.org/login"})
        EXPECT_TRUE(text.contains(QLatin1String(s))) << s;
    // Passwords are masked while their captions still print; the mask appears once for each of
    // Bravo's two passwords.
    EXPECT_FALSE(text.contains("S3cret-pw"));
    EXPECT_FALSE(text.contains("0tt0-0tt0"));
    EXPECT_EQ(text.count("[**********]"), 2);

    // SkipEmptyParts drops the empty part after the last form feed.
    const QStringList pages = text.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 3);
    static const QRegularExpression footer(QStringLiteral("\\[Block-note name:Banque\\]\\s+Page (\\d+)"));
    for (qsizetype n = 0; n < pages.size(); ++n) {
        const auto found = footer.match(pages[n]);
        ASSERT_TRUE(found.hasMatch()) << n;
        // Page numbers count from 1 in page order.
        EXPECT_EQ(found.captured(1).toInt(), n + 1);
    }
}

TEST(PrintCommand, PrintingWithPasswordsInClear)
{
    printtest::Load(kThree);
    OnSelection([](WPrintSelection& d) {
        d.RBNotCrypted->click();
        Ok(d);
    });
    const QString pdf = PdfPath("clear.pdf");
    testModal().AnswerPrint(pdf);
    ChoosePrint();
    const QString text = PdfText(pdf);
    // Not crypted prints the passwords in brackets.
    EXPECT_TRUE(text.contains("[S3cret-pw]"));
    EXPECT_TRUE(text.contains("[0tt0-0tt0]"));

    // The next command masks them again.
    Opened opened;
    OnSelection(Cancel, &opened);
    ChoosePrint();
    // The next dialog opens with masking chosen again.
    EXPECT_TRUE(opened.crypted);
    EXPECT_FALSE(opened.notCrypted);
}

TEST(PrintCommand, TheSelectionDialogKeepsThePasswordsBoxAndItsChoice)
{
    printtest::Load(kThree);
    OnSelection([](WPrintSelection& d) {
        d.RBNotCrypted->click();
        d.CBPsw->click();
        // Unticking the passwords box disables both radio buttons.
        EXPECT_FALSE(d.RBCrypted->isEnabled());
        EXPECT_FALSE(d.RBNotCrypted->isEnabled());
        Ok(d);
    });
    testModal().AnswerPrint(std::nullopt);
    testModal().AnswerMsgBox();
    ChoosePrint();
    // The kinds chosen with OK are stored even though the print dialog was cancelled.
    EXPECT_FALSE(app().PswOnOff);

    Opened opened;
    bool enabledByTick = false;
    bool choiceKept = false;
    OnSelection(
        [&](WPrintSelection& d) {
            d.CBPsw->click();
            enabledByTick = d.RBCrypted->isEnabled() && d.RBNotCrypted->isEnabled();
            choiceKept = d.RBNotCrypted->isChecked();
            Cancel(d);
        },
        &opened);
    ChoosePrint();
    // The dialog reopens with the passwords box unticked, the radio buttons disabled and Not
    // crypted still chosen; ticking the box enables them again.
    EXPECT_FALSE(opened.psw);
    EXPECT_FALSE(opened.radiosEnabled);
    EXPECT_TRUE(opened.notCrypted);
    EXPECT_TRUE(enabledByTick);
    EXPECT_TRUE(choiceKept);
    EXPECT_FALSE(app().PswOnOff);
}

TEST(PrintCommand, ComingBackToTheOpenDialogPutsBackWhatWasPassedIn)
{
    printtest::Load(kThree);
    Opened again;
    bool okCleared = false;
    OnSelection([&](WPrintSelection& d) {
        d.CBNote->click();
        d.RBNotCrypted->click();
        // Set by hand so the check shows that coming back clears it.
        d.IsOk = true;
        // Another application in front, then this one again.
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(&d, &away);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(&d, &back);
        // Back in front, the dialog holds the state it opened with: the note box ticked and
        // masking chosen, the clicks undone.
        again = Look(d);
        okCleared = !d.IsOk;
        Cancel(d);
    });
    ChoosePrint();
    EXPECT_TRUE(again.note);
    EXPECT_TRUE(again.crypted);
    EXPECT_TRUE(okCleared);
}

TEST(PrintCommand, CancelsAndRefusals)
{
    printtest::Load(kThree);
    App& a = app();
    const auto untickDocuments = [](WPrintSelection& d) { d.CBDoc->click(); };

    // Cancel in the selection dialog: the kinds stay, nothing is said.
    OnSelection([&](WPrintSelection& d) {
        untickDocuments(d);
        Cancel(d);
    });
    ChoosePrint();
    // Cancel in the selection dialog keeps DocOnOff on despite the untick.
    EXPECT_TRUE(a.DocOnOff);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

    // Cancel in the print dialog: the kinds just chosen stay, the refusal shows.
    OnSelection([&](WPrintSelection& d) {
        untickDocuments(d);
        Ok(d);
    });
    testModal().AnswerPrint(std::nullopt);
    testModal().AnswerMsgBox();
    testModal().ClearPrompts();
    ChoosePrint();
    // OK stored the untick before the print dialog was cancelled.
    EXPECT_FALSE(a.DocOnOff);
    ExpectRefusal();

    // Without the go-ahead: the refusal alone.
    a.PrinterExist = false;
    testModal().AnswerMsgBox();
    testModal().ClearPrompts();
    ChoosePrint();
    ExpectRefusal();
    EXPECT_EQ(testModal().Prompts().size(), 1);
}

TEST(PrintCommand, APdfThatCannotBeWrittenIsRefusedAndTheEditorStays)
{
    printtest::Load(kThree);
    MW& m = mw();
    const qint32 shown = m.CurrentRecordIndex;
    const QString subject = m.SubjectTitle->Text();
    const QColor color = m.SubjectTitle->textColor();
    OnSelection(Ok);
    // A folder that does not exist, so the PDF cannot be made.
    testModal().AnswerPrint(tempHome().Path() + "no such folder/out.pdf");
    testModal().AnswerMsgBox();
    ChoosePrint();
    ExpectRefusal();
    // The editor keeps the record, subject and colour it showed before.
    EXPECT_EQ(m.CurrentRecordIndex, shown);
    EXPECT_EQ(m.SubjectTitle->Text(), subject);
    EXPECT_EQ(m.SubjectTitle->textColor(), color);
}

TEST(PrintCommand, ANoteTypedAndNotStoredIsPrintedAndKept)
{
    printtest::Load(kThree);
    MW& m = mw();
    const qint32 shown = m.CurrentRecordIndex;
    // value(0) gives null when there is no note field, hence the assert.
    TEditField* note = m.nEFNote.value(0);
    ASSERT_TRUE(note);
    note->setFocus();
    note->moveCursor(QTextCursor::End);
    QTest::keyClicks(note, " typed just now");
    ASSERT_TRUE(m.NoteHasChanged);
    OnSelection(Ok);
    const QString pdf = PdfPath("typed.pdf");
    testModal().AnswerPrint(pdf);
    PressCtrlP();
    testModal().VerifyAllAnswered();
    EXPECT_TRUE(PdfText(pdf).contains("typed just now"));
    // The typed text is stored in the record and the changed flag is cleared.
    EXPECT_TRUE(m.MyRecord[shown].Notes[0].StrOriginal().endsWith(" typed just now"));
    EXPECT_FALSE(m.NoteHasChanged);
}

TEST(PrintCommand, AfterwardsTheEditorShowsTheActiveRowsRecord)
{
    printtest::Load(kThree);
    MW& m = mw();
    TListBox* list = m.LB1;
    // Clicking row 1, column 1 makes row 1 the active row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(1, 1)).center());
    ASSERT_EQ(list->ActiveRowForCM, 1);
    OnSelection(Ok);
    testModal().AnswerPrint(PdfPath("active.pdf"));
    ChoosePrint();
    // Afterwards the editor shows the active row's record with its subject in black, marked as
    // taken from the list, and every tick is still set.
    EXPECT_EQ(m.CurrentRecordIndex, list->RowTag(1));
    EXPECT_EQ(m.SubjectTitle->Text(), "Bravo");
    EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0, 0, 0));
    EXPECT_TRUE(m.RecordFromList);
    for (qint32 row = 0; row < list->ListCount(); ++row)
        EXPECT_TRUE(list->CellCheck(row)) << row;

    // No active row: the record shown before.
    list->ActiveRowForCM = -1;
    m.CurrentRecordIndex = list->RowTag(2);
    m.AfficheRecord(m.CurrentRecordIndex);
    OnSelection(Ok);
    testModal().AnswerPrint(PdfPath("none active.pdf"));
    ChoosePrint();
    EXPECT_EQ(m.SubjectTitle->Text(), "Charlie");
    EXPECT_EQ(m.CurrentRecordIndex, list->RowTag(2));
    EXPECT_EQ(list->ActiveRowForCM, -1);
}

// A print whose pages do not all reach the PDF file stops there and says why; no PDF, whole or
// half, is left where it was asked for, and a PDF there before stays as it was.
TEST(PrintCommand, APdfTheDiskCannotHoldIsNeitherLeftNorReportedDone)
{
    struct Case {
        const char* name;
        QList<Rec> records;
        bool fullBefore;   // the disk is full when the print begins
        QByteArray before; // a PDF of that name there before
    };
    const Case cases[] = {
        {"full when the print begins", kThree, true, {}},
        {"full, a PDF there before", kThree, true, "%PDF-1.4 an older print"},
        {"filled by the pages", Many(200, 30), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 64 << 10 bytes is 64 KiB, which the pages of 200 records fill.
        testsupport::SmallDisk disk(64 << 10);
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        const QString pdf = disk.Path() + QStringLiteral("out.pdf");
        if (!c.before.isEmpty())
            testsupport::writeBytes(pdf, c.before);
        if (c.fullBefore)
            ASSERT_TRUE(disk.Fill());
        // Compared after the print, so that no PDF, whole or partial, and no other file remains.
        const QStringList filesBefore = disk.Files();
        printtest::Load(c.records);
        MW& m = mw();
        QSet<QString> shown;
        // Collects each subject the editor shows while the print walks the records, to see where
        // it stopped.
        const auto watch = QObject::connect(m.SubjectTitle, &QTextEdit::textChanged,
                                            [&] { shown.insert(m.SubjectTitle->Text()); });
        OnSelection(Ok);
        testModal().AnswerPrint(pdf);
        testModal().AnswerMsgBox();
        ChoosePrint();
        QObject::disconnect(watch);
        testModal().VerifyAllAnswered();

        const auto boxes = testModal().PromptsOf(ScriptedModal::Kind::MsgBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].text, "out.pdf: Disk full");
        EXPECT_EQ(boxes[0].style, 48);
        EXPECT_EQ(boxes[0].title, "Warning !");
        EXPECT_EQ(disk.Files(), filesBefore);
        if (!c.before.isEmpty()) {
            QFile kept(pdf);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), c.before);
        }
        // The print stopped at the page that failed, and the editor shows the active row's record.
        if (!c.fullBefore)
            EXPECT_LT(shown.size(), c.records.size() / 2);
        // The editor is back on the first record, its subject in black.
        EXPECT_EQ(m.SubjectTitle->Text(), c.records[0].subject);
        EXPECT_EQ(m.SubjectTitle->textColor(), QColor(0, 0, 0));
    }
}

// A megabyte on one line with no blank, the hardest line to wrap, printed as the user prints it:
// the print ends with every character on the pages, in order; the second print replaces the first.
TEST(PrintCommand, AMegabyteOnOneLinePrintsWhole)
{
    QString megabyte;
    megabyte.reserve(1 << 20);
    // A 34-character block is repeated until the string reaches 1 << 20 characters; the last block
    // goes past that, giving 30841 blocks and 1048594 characters.
    while (megabyte.size() < (1 << 20))
        megabyte += QStringLiteral("0123456789ABCDEFGHJKLMNPQRSTUVWXYZ");
    struct Case {
        const char* name;
        Rec record;
        QString printed; // the record as drawn, without its blanks
    };
    // What pdftotext gives back once footers and whitespace are removed: the subject, then
    // "Note#1", then the note.
    const Case cases[] = {
        {"in the note", {"Compte", {megabyte}}, QStringLiteral("CompteNote#1") + megabyte},
        {"in the subject", {megabyte, {"short note"}}, megabyte + QStringLiteral("Note#1shortnote")},
    };
    // Both cases use one path, so the second print replaces the first.
    const QString pdf = PdfPath("megabyte.pdf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printtest::Load({c.record});
        OnSelection(Ok);
        testModal().AnswerPrint(pdf);
        ChoosePrint();
        testModal().VerifyAllAnswered();
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

        QString text = PdfText(pdf);
        const qsizetype pages = text.split(u'\f', Qt::SkipEmptyParts).size();
        // Over 50 pages, so the line was wrapped across many of them.
        EXPECT_GT(pages, 50);
        static const QRegularExpression footer(QStringLiteral("\\[Block-note name:Banque\\]\\s+Page \\d+"));
        // One footer per page; removing them and all whitespace leaves only the record text, which
        // must match character for character.
        EXPECT_EQ(text.count(footer), pages);
        text.remove(footer);
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        EXPECT_TRUE(text == c.printed) << text.size() << " characters printed for " << c.printed.size();
    }
}

// Printing twice to one PDF, as the default target makes every user do: the second print takes
// the first one's place once it is whole; when it cannot be written, the first stays as it was.
TEST(PrintCommand, ASecondPrintToThePdfReplacesTheFirstOnlyWhenWritten)
{
    enum Between { Nothing, DiskFilled, FolderLocked };
    struct Case {
        const char* name;
        Between between;
        const char* box; // what the second print says; none when it succeeds
    };
    const Case cases[] = {
        {"room for both", Nothing, nullptr},
        {"the disk filled between", DiskFilled, "out.pdf: Disk full"},
        // No job starts where its file cannot be made: the refusal, as for a folder that is not there.
        {"the folder locked between", FolderLocked, "Sorry, no access  to the printer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 4 MiB, room for two prints of one 40-line record.
        testsupport::SmallDisk disk(4 << 20);
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a small disk needs root";
        const QString pdf = disk.Path() + QStringLiteral("out.pdf");
        const auto print = [&pdf](const QString& subject, bool refused) {
            printtest::Load({{subject, {Lines(40)}}});
            testModal().ClearPrompts();
            OnSelection(Ok);
            testModal().AnswerPrint(pdf);
            // A box answer is queued only where a refusal is expected, so VerifyAllAnswered fails
            // if that box is not shown.
            if (refused)
                testModal().AnswerMsgBox();
            ChoosePrint();
        };
        print(QStringLiteral("First print"), false);
        testModal().VerifyAllAnswered();
        ASSERT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
        // The first PDF's bytes, compared after a failed second print.
        const QByteArray first = testsupport::readFile(pdf);
        ASSERT_TRUE(PdfText(pdf).contains("First print"));

        std::optional<testsupport::LockedFolder> locked;
        if (c.between == DiskFilled)
            ASSERT_TRUE(disk.Fill());
        if (c.between == FolderLocked) {
            // Locks the disk's root folder; where the lock does not stop writing, the case is
            // skipped.
            locked.emplace(disk.Path());
            if (!locked->Refused())
                GTEST_SKIP() << "this file system lets root write into a locked folder";
        }
        const QStringList filesBefore = disk.Files();
        print(QStringLiteral("Second print"), c.box != nullptr);
        testModal().VerifyAllAnswered();

        QStringList boxes;
        for (const auto& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox))
            boxes << p.text;
        EXPECT_EQ(boxes, c.box ? QStringList{QString::fromUtf8(c.box)} : QStringList());
        // Neither a new file nor a partial one is left.
        EXPECT_EQ(disk.Files(), filesBefore);
        if (c.box) {
            // A failed second print leaves the first PDF byte for byte.
            EXPECT_EQ(testsupport::readFile(pdf), first);
        } else {
            const QString text = PdfText(pdf);
            EXPECT_TRUE(text.contains("Second print"));
            EXPECT_FALSE(text.contains("First print"));
        }
    }
}

// A later start hands a notebook over while the print walks the records: the print goes on with
// the notebook it began with, and the handed one opens once it ends.
TEST(PrintCommand, ANotebookHandedOverDuringThePrintOpensAfterIt)
{
    // 40 records of 20 lines, so the print runs long enough for the hand-over to arrive during it.
    const QList<Rec> printed = Many(40, 20);
    printtest::Load(printed);
    const QString handed = testsupport::homePath(QStringLiteral("Handed.bef"));
    testsupport::writeNotebook(handed, {QStringLiteral("Handed")});
    QTemporaryDir runtime;
    DocumentHandOver running(runtime.path());
    // This instance starts first; after ReceiveHandedDocuments, notebooks handed to it open in the
    // app, as the end of the test checks.
    ASSERT_EQ(running.Begin({}), DocumentHandOver::Start::First);
    ReceiveHandedDocuments(running);

    std::future<DocumentHandOver::Start> later;
    OnSelection([&](WPrintSelection& d) {
        // The second start's message waits on the socket when the print begins.
        later = std::async(std::launch::async, [&] { return DocumentHandOver(runtime.path()).Begin({handed}); });
        QThread::msleep(300);
        Ok(d);
    });
    const QString pdf = PdfPath("handed over.pdf");
    testModal().AnswerPrint(pdf);
    ChoosePrint();
    testModal().VerifyAllAnswered();
    // Taken during the print, and kept until it ended.
    EXPECT_EQ(later.get(), DocumentHandOver::Start::HandedOver);
    // The notebook is still pending when the command returns.
    EXPECT_EQ(running.Pending(), QStringList{handed});
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

    const QString text = PdfText(pdf);
    for (const Rec& r : printed)
        EXPECT_EQ(text.count(r.subject), 1) << r.subject.toStdString();
    // The handed notebook's content is on none of the pages.
    EXPECT_FALSE(text.contains("Handed"));
    // Spins the event loop until the handed notebook becomes the current file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mw().CurrentFileAbsolutePath == handed; }));
    EXPECT_EQ(mw().SubjectTitle->Text(), "Handed");
}

} // namespace
