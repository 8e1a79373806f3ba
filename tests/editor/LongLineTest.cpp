// Very long lines: a record whose note and subject hold a megabyte on one line shows at once,
// the window answers its keys, and what is stored back is the text as it was, edits included.
#include "editor/RecordAreaFixture.h"

#include "editor/LineParts.h"
#include "records/NotebookWindowSupport.h"
#include "support/ContextMenus.h"
#include "texts/EditorTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <functional>

using namespace testsupport;

namespace {

// One line of about n characters, letters beyond ASCII among them: words, then a run without
// a blank for the given share of it.
QString longLine(qsizetype n, double withoutBlank = 0.5)
{
    QString out;
    out.reserve(n + 64);
    const QString words = QStringLiteral("Relevé n° 12 du compte épargne, intérêts à 2 %; ");
    while (out.size() < n * (1 - withoutBlank))
        out += words;
    while (out.size() < n)
        out += QStringLiteral("0123456789ABCDEFàé");
    return out;
}

// Where a character of a one-line text is in the field's document.
int placeOf(const TEditField* f, qsizetype offset)
{
    qsizetype before = 0;
    for (QTextBlock b = f->document()->begin(); b.isValid(); b = b.next()) {
        if (offset <= before + b.length() - 1)
            return int(b.position() + offset - before);
        before += b.length() - 1;
    }
    return f->document()->characterCount() - 1;
}

void putCaret(TEditField* f, qsizetype offset, qsizetype selected = 0)
{
    QTextCursor c = f->textCursor();
    c.setPosition(placeOf(f, offset));
    if (selected)
        c.setPosition(placeOf(f, offset + selected), QTextCursor::KeepAnchor);
    f->setTextCursor(c);
}

class LongLine : public RecordArea {};

} // namespace

TEST(LongLines, AMegabyteLineShownThenCtrlQSavesItUnchanged)
{
    CryptModule::SetMarker();
    MW& m = mw();
    m.DoInitDataSet(false);
    m.show();
    // A megabyte without a blank, the hardest to wrap.
    const QString note = longLine(1 << 20, 1);
    const QString subject = QStringLiteral("Z ") + longLine(1 << 20);
    NotebookData data;
    TRecord r = record(subject);
    r.Notes = CellList{TCryptedString(note), TCryptedString(QStringLiteral("short"))};
    data.MyRecord = {r, record(QStringLiteral("Another"))};
    const QString path = homePath("long.bef");
    writeBytes(path, write(data, false));
    const QByteArray noteBytes = r.Notes[0].Bytes().toByteArray();
    const QByteArray subjectBytes = r.Subject.Bytes().toByteArray();

    testModal().AnswerOpenFile(path);
    chooseMenu("MenuOpen");
    testModal().VerifyAllAnswered();
    m.LB1->SelectThatRowAndShowReord(m.LB1->FindRowFromTag(0));
    ASSERT_EQ(m.nEFNote.size(), 2);
    EXPECT_EQ(m.SubjectTitle->Text(), subject);
    EXPECT_EQ(m.nEFNote[0]->Text(), note);
    // The row shows the subject's beginning, and so does its menu.
    const QModelIndex row = m.LB1->model()->index(m.LB1->FindRowFromTag(0), 1);
    EXPECT_EQ(row.data().toString(), subject.left(LineParts::kRowLength));
    QString copyItem;
    QTimer::singleShot(0, [&copyItem] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu) << "no menu popped up";
        if (const QAction* copy = ItemTagged(menu, QStringLiteral("copy")))
            copyItem = copy->text();
        menu->close();
    });
    RightClick(m.LB1->viewport(), m.LB1, "", m.LB1->visualRect(row).center());
    EXPECT_EQ(copyItem, TListBoxModule::StrCopySubject + " " + subject.left(LineParts::kRowLength));

    // An edit elsewhere in the record, then Ctrl+Q, and the changes saved.
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    if (m.SaisieLocked)
        QTest::mouseClick(m.BBLockUnlock, Qt::LeftButton);
    ASSERT_FALSE(m.SaisieLocked);
    m.nEFNote[1]->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(m.nEFNote[1], Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(m.nEFNote[1], "!");
    testModal().AnswerDialog(Modal::DialogButton::Action);
    QTimer::singleShot(0, [&m] { QTest::keyClick(&m, Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_EQ(App::exec(), 0);
    testModal().VerifyAllAnswered();

    NotebookData saved;
    ASSERT_EQ(read(readFile(path), saved), TamsaNotes::ReadResult::Ok);
    ASSERT_EQ(saved.MyRecord.size(), 2);
    const TRecord& back = saved.MyRecord[0].Subject.Bytes() == subjectBytes ? saved.MyRecord[0] : saved.MyRecord[1];
    EXPECT_TRUE(back.Subject.Bytes() == subjectBytes);
    ASSERT_EQ(back.Notes.size(), 2);
    EXPECT_TRUE(back.Notes[0].Bytes() == noteBytes);
    EXPECT_EQ(back.Notes[1].StrOriginal(), "short!");
}

// Edits on a line shown in parts, at and across the joins of its parts: the field gives the
// text the same edits make on the line itself.
TEST_F(LongLine, EditsAtTheJoinsOfItsPartsGiveTheTextAsEdited)
{
    const QString line = longLine(3 * TEditField::kShownLine + 500);
    struct Case {
        const char* name;
        std::function<void(TEditField*, qsizetype)> edit; // at the first join
        std::function<QString(qsizetype)> expected;
    };
    const Case cases[] = {
        {"Return before the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j - 1); QTest::keyClick(f, Qt::Key_Return); },
         [&](qsizetype j) { return QString(line).insert(j - 1, u'\n'); }},
        {"Return at the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j); QTest::keyClick(f, Qt::Key_Return); },
         [&](qsizetype j) { return QString(line).insert(j, u'\n'); }},
        {"Return after the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j + 1); QTest::keyClick(f, Qt::Key_Return); },
         [&](qsizetype j) { return QString(line).insert(j + 1, u'\n'); }},
        {"Backspace at the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j); QTest::keyClick(f, Qt::Key_Backspace); },
         [&](qsizetype j) { return QString(line).remove(j - 1, 1); }},
        {"Delete at the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j); QTest::keyClick(f, Qt::Key_Delete); },
         [&](qsizetype j) { return QString(line).remove(j, 1); }},
        {"a letter over a selection across the join",
         [](TEditField* f, qsizetype j) { putCaret(f, j - 3, 6); QTest::keyClicks(f, "x"); },
         [&](qsizetype j) { return QString(line).replace(j - 3, 6, u'x'); }},
        {"two lines pasted at the join",
         [](TEditField* f, qsizetype j) {
             QApplication::clipboard()->setText("1\n2");
             putCaret(f, j);
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         },
         [&](qsizetype j) { return QString(line).insert(j, u"1\n2"); }},
        {"a selection across the join cut, then undone",
         [](TEditField* f, qsizetype j) {
             putCaret(f, j - 3, 6);
             QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         },
         [&](qsizetype) { return line; }},
        {"Return at the join, then undone",
         [](TEditField* f, qsizetype j) {
             putCaret(f, j);
             QTest::keyClick(f, Qt::Key_Return);
             QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
         },
         [&](qsizetype) { return line; }},
    };
    MW& m = mw();
    for (const Case& c : cases) {
        Show({line}, {}, {}, {});
        Activate();
        TEditField* f = m.nEFNote[0];
        ASSERT_EQ(f->Text(), line) << c.name;
        const qsizetype join = f->document()->firstBlock().length() - 1;
        ASSERT_LE(join, TEditField::kShownLine) << c.name;
        f->setFocus(Qt::OtherFocusReason);
        c.edit(f, join);
        const QString expected = c.expected(join);
        EXPECT_EQ(f->Text(), expected) << c.name;
        m.StoreInMyRecord();
        EXPECT_EQ(Shown().Notes[0].StrOriginal(), expected) << c.name;
    }

    // A selection across a join is found as it reads.
    Show({line}, {}, {}, {});
    TEditField* f = m.nEFNote[0];
    const qsizetype join = f->document()->firstBlock().length() - 1;
    putCaret(f, join - 4, 9);
    EXPECT_EQ(m.StringToFind, line.mid(join - 4, 9));
}
