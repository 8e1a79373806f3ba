#include "editor/RecordAreaFixture.h"

#include "notebooks/WInformations.h"
#include "records/NotebookWindowSupport.h"
#include "support/ContextMenus.h"

#include <QApplication>
#include <QTest>
#include <QTextCursor>
#include <functional>

namespace {

// Where the keyboard focus goes while the user clicks and types in the record area.
class FieldFocus : public RecordArea {
protected:
    void SetUp() override
    {
        app().TextSize = 12;
        mw().NoteHeight = 300;
        mw().SaisieLocked = false;
        mw().NoteHasChanged = false;
    }
    // Keys typed as the user types them: to whatever has the focus, else to the window.
    static void Type(const QString& text)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : &mw(), text);
    }
    static void Click(TEditField* f, QPoint at = QPoint(3, 5))
    {
        QTest::mouseClick(f->viewport(), Qt::LeftButton, {}, at);
    }
    // Clicks into a field and types at the end of its text.
    static void TypeAtEnd(TEditField* f, const QString& text)
    {
        Click(f);
        ASSERT_EQ(QApplication::focusWidget(), f);
        QTest::keyClick(f, Qt::Key_End, Qt::ControlModifier);
        Type(text);
    }
    static QStringList Texts(const QList<TEditField*>& fields)
    {
        QStringList out;
        for (const TEditField* f : fields)
            out << f->Text();
        return out;
    }
    // Every text the record area shows, subject first.
    static QStringList AllTexts()
    {
        MW& m = mw();
        return QStringList{m.SubjectTitle->Text()} + Texts(m.nEFNote) + Texts(m.nEFDoc) + Texts(m.nEFUrl)
            + Texts(m.nEFUrlId) + Texts(m.nEFPswId);
    }
    static QString Selected(const TEditField* f) { return f->textCursor().selectedText(); }
};

// When the focused field is removed or rebuilt, the typing that follows goes into no other field.
TEST_F(FieldFocus, TypingAfterARemovedOrRebuiltFieldGoesNowhere)
{
    struct Case {
        const char* name;
        std::function<TEditField*()> typedIn;
        std::function<void()> then;
        QStringList after; // subject, notes, documents, URLs, URL labels, password labels
    };
    MW& m = mw();
    const Case cases[] = {
        {"minus of the URL row typed in", [&m] { return m.nEFUrl[1]; },
         [&m] { QTest::mouseClick(m.nBBMUrl[1], Qt::LeftButton); },
         {"Banque", "n", "d", "a", "c", "A", "C", "P"}},
        {"plus of a document row", [&m] { return m.nEFNote[0]; },
         [&m] { QTest::mouseClick(m.nBBPDoc[0], Qt::LeftButton); },
         {"Banque", "nx", "d", "Document/Application", "a", "b", "c", "A", "B", "C", "P"}},
        {"the note-height item of the note's menu", [&m] { return m.nEFNote[0]; },
         [&m] {
             testsupport::ChooseItem(testsupport::RightClick(m.nEFNote[0]->viewport(), &m, "FieldMenu"),
                                     "theightsize+");
         },
         {"Banque", "nx", "d", "a", "b", "c", "A", "B", "C", "P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show({"n"}, {{"d", ""}}, {{"a", "A"}, {"b", "B"}, {"c", "C"}}, {{"", "P"}});
        Activate();
        TEditField* field = c.typedIn();
        TypeAtEnd(field, "x");
        ASSERT_EQ(field->Text().right(1), "x");
        c.then();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(qobject_cast<TEditField*>(QApplication::focusWidget()), nullptr);
        Type("QQ");
        EXPECT_EQ(AllTexts(), c.after);
        m.StoreInMyRecord();
        EXPECT_EQ(Shown().Subject.StrOriginal(), "Banque");
    }
}

// Where the end of a field's text is drawn, a little to its right.
QPoint EndOfText(const TEditField* f)
{
    QTextCursor end(f->document());
    end.movePosition(QTextCursor::End);
    return f->cursorRect(end).center() + QPoint(4, 0);
}

// A click puts the caret where it lands, whichever button and whether or not the field had
// the focus: typing at the end of a note adds to it, and Ctrl+Z takes the typing back.
TEST_F(FieldFocus, AClickPutsTheCaretWhereItLands)
{
    struct Case {
        const char* name;
        Qt::MouseButton button;
        bool noteFocusedBefore;
    };
    const Case cases[] = {
        {"left click moving into the note", Qt::LeftButton, false},
        {"right click moving into the note", Qt::RightButton, false},
        {"left click in the focused note", Qt::LeftButton, true},
        {"right click in the focused note", Qt::RightButton, true},
    };
    MW& m = mw();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show({"first note"}, {}, {}, {});
        Activate();
        TEditField* note = m.nEFNote[0];
        Click(c.noteFocusedBefore ? note : m.SubjectTitle);
        if (c.button == Qt::LeftButton) {
            Click(note, EndOfText(note));
        } else {
            QMenu* menu = testsupport::RightClick(note->viewport(), &m, "FieldMenu", EndOfText(note));
            ASSERT_TRUE(menu);
            menu->close();
        }
        ASSERT_EQ(QApplication::focusWidget(), note);
        EXPECT_EQ(Selected(note), "");
        EXPECT_EQ(note->textCursor().position(), QString("first note").size());
        Type(" more");
        EXPECT_EQ(note->Text(), "first note more");
        QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(note->Text(), "first note");
    }
}

// A right click on a selection keeps it, for the menu's Cut and Copy; a drag selects what it
// passes over.
TEST_F(FieldFocus, ARightClickKeepsTheSelectionItLandsOn)
{
    Show({"first note"}, {}, {}, {});
    Activate();
    MW& m = mw();
    TEditField* note = m.nEFNote[0];
    const auto at = [note](int position) {
        QTextCursor c(note->document());
        c.setPosition(position);
        return note->cursorRect(c).center();
    };

    Click(m.SubjectTitle);
    QTest::mousePress(note->viewport(), Qt::LeftButton, {}, at(0));
    QTest::mouseMove(note->viewport(), at(5));
    QTest::mouseRelease(note->viewport(), Qt::LeftButton, {}, at(5));
    EXPECT_EQ(Selected(note), "first");

    QMenu* menu = testsupport::RightClick(note->viewport(), &m, "FieldMenu", at(2));
    ASSERT_TRUE(menu);
    EXPECT_TRUE(testsupport::ItemTagged(menu, "copy")->isEnabled());
    menu->close();
    EXPECT_EQ(Selected(note), "first");
}

// The focus coming by the keyboard selects the whole text, so that typing replaces it.
TEST_F(FieldFocus, ShiftTabAndTabSelectTheWholeText)
{
    Show({"first note"}, {}, {}, {});
    Activate();
    MW& m = mw();
    TEditField* subject = m.SubjectTitle;
    TEditField* note = m.nEFNote[0];
    Click(subject);
    QTest::keyClick(subject, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), note);
    EXPECT_EQ(Selected(note), "first note");
    QTest::keyClick(note, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), subject);
    EXPECT_EQ(Selected(subject), "Banque");
}

} // namespace

// After New, from the menu, the tool button or the first-run window, the keys typed go into
// the subject of the new notebook's record.
TEST(NewNotebook, TheKeysTypedNextNameTheFirstRecord)
{
    using testsupport::homePath;
    MW& m = mw();
    struct Case {
        const char* name;
        std::function<void()> choose;
        const char* window = nullptr; // shown first, used by keys
    };
    const Case cases[] = {
        {"menu", [] { testsupport::chooseMenu("MenuNewData"); }},
        {"tool button", [&m] { QTest::mouseClick(m.BBNewData, Qt::LeftButton); }},
        {"first-run window", [] { wInformations().ShowAtScreenTop(); }, "WInformations"},
    };
    CryptModule::SetMarker();
    m.DoInitDataSet(false);
    m.show();
    for (const Case& c : cases) {
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m)) << c.name;
        const QString path = homePath(QString::fromLatin1(c.name).replace(u' ', u'-') + ".bef");
        if (c.window)
            testModal().OnShowModal(c.window, [](QWidget* w) {
                w->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(w));
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
            });
        // The notebook typed into before is not saved.
        if (&c != cases)
            testModal().AnswerMsgBox(Modal::No);
        testModal().AnswerSaveFile(path);
        c.choose();
        testModal().VerifyAllAnswered();
        ASSERT_EQ(m.CurrentFileAbsolutePath, path) << c.name;
        // Back to the main window, as the window manager gives it back when a window goes.
        m.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m)) << c.name;
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClicks(focused ? focused : &m, "Abc");
        QTest::keyClick(focused ? focused : &m, Qt::Key_Return);
        EXPECT_EQ(m.SubjectTitle->Text(), "Abc") << c.name;
        EXPECT_EQ(m.LB1->Subject(0), "Abc") << c.name;
    }
}
