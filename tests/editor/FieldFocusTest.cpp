#include "editor/RecordAreaFixture.h"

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

// A click into a field that did not have the focus selects its whole text, whichever button;
// a click in the focused field puts the caret there; a drag selects what it passes over.
TEST_F(FieldFocus, ClicksSelectOnlyWhenMovingIntoAField)
{
    Show({"first note"}, {}, {}, {});
    Activate();
    MW& m = mw();
    TEditField* subject = m.SubjectTitle;
    TEditField* note = m.nEFNote[0];

    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        SCOPED_TRACE(button == Qt::LeftButton ? "left" : "right");
        Click(note);
        ASSERT_EQ(QApplication::focusWidget(), note);
        if (button == Qt::LeftButton) {
            Click(subject);
        } else {
            QMenu* menu = testsupport::RightClick(subject->viewport(), &m, "FieldMenu");
            ASSERT_TRUE(menu);
            menu->close();
        }
        EXPECT_EQ(QApplication::focusWidget(), subject);
        EXPECT_EQ(Selected(subject), "Banque");
    }

    Click(subject); // the focused field: the caret goes where the click is
    EXPECT_EQ(Selected(subject), "");
    Type("<");
    EXPECT_EQ(subject->Text(), "<Banque");

    Click(note);
    EXPECT_EQ(Selected(note), "first note");
    Click(note, QPoint(3, 5));
    EXPECT_EQ(Selected(note), "");
    EXPECT_EQ(note->textCursor().position(), 0);

    // A drag into a field that had no focus selects from the press to the release.
    Click(subject);
    const QRect from = note->cursorRect([note] {
        QTextCursor c(note->document());
        c.setPosition(0);
        return c;
    }());
    const QRect to = note->cursorRect([note] {
        QTextCursor c(note->document());
        c.setPosition(5);
        return c;
    }());
    QTest::mousePress(note->viewport(), Qt::LeftButton, {}, from.center());
    QTest::mouseMove(note->viewport(), to.center());
    QTest::mouseRelease(note->viewport(), Qt::LeftButton, {}, to.center());
    EXPECT_EQ(Selected(note), "first");
}

} // namespace
