#include "editor/RecordAreaFixture.h"

#include "notebooks/WInformations.h"
#include "records/NotebookWindowSupport.h"
#include "support/ContextMenus.h"

#include <QApplication>
#include <QMap>
#include <QScrollBar>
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
    QTest::keyClick(subject, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), note);
    EXPECT_EQ(Selected(note), "first note");
    QTest::keyClick(note, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), subject);
    EXPECT_EQ(Selected(subject), "Banque");
}

// Tab and Shift+Tab through the record area, on a record with two rows of each kind.
class TabOrder : public FieldFocus {
protected:
    void ShowTwoOfEach()
    {
        Show({"n1", "n2"}, {{"d1", ""}, {"d2", ""}}, {{"a1", "A1"}, {"a2", "A2"}}, {{"p1", "P1"}, {"p2", "P2"}});
        Activate();
    }
    // The fields in the order shown, by the names the cases use.
    static QList<QPair<QString, QWidget*>> Fields()
    {
        MW& m = mw();
        QList<QPair<QString, QWidget*>> out{{"subject", m.SubjectTitle}};
        const auto add = [&out](const char* kind, const auto& list, qsizetype k) {
            out.append({QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(k + 1), list.value(k)});
        };
        for (qsizetype k = 0; k < m.nEFNote.size(); ++k)
            add("note", m.nEFNote, k);
        for (qsizetype k = 0; k < m.nEFDoc.size(); ++k)
            add("document", m.nEFDoc, k);
        for (qsizetype k = 0; k < m.nEFUrl.size(); ++k) {
            add("URL label", m.nEFUrlId, k);
            add("URL", m.nEFUrl, k);
        }
        for (qsizetype k = 0; k < m.nEFPsw.size(); ++k) {
            add("password label", m.nEFPswId, k);
            add("password", m.nEFPsw, k);
        }
        return out;
    }
    static QWidget* Field(const QString& name)
    {
        if (name == u"records list")
            return mw().LB1;
        for (const auto& [n, w] : Fields())
            if (n == name)
                return w;
        ADD_FAILURE() << "no field " << name.toStdString();
        return nullptr;
    }
    static QString NameOf(const QWidget* w)
    {
        if (w == mw().LB1)
            return "records list";
        for (const auto& [n, f] : Fields())
            if (f == w)
                return n;
        return w ? "a control named " + w->objectName() : "nothing";
    }
    static QString TextIn(const QWidget* w)
    {
        if (auto* f = qobject_cast<const TEditField*>(w))
            return f->Text();
        return qobject_cast<const TEditPsw*>(w)->Text();
    }
    // Every field's text, by name.
    static QMap<QString, QString> Texts()
    {
        QMap<QString, QString> out;
        for (const auto& [n, w] : Fields())
            out[n] = TextIn(w);
        return out;
    }
    static std::string Listed(const QMap<QString, QString>& texts)
    {
        QStringList out;
        for (auto it = texts.begin(); it != texts.end(); ++it)
            out << it.key() + " \"" + it.value() + "\"";
        return out.join(", ").toStdString();
    }
    static void ClickOn(QWidget* w)
    {
        auto* f = qobject_cast<TEditField*>(w);
        QTest::mouseClick(f ? f->viewport() : w, Qt::LeftButton, {}, QPoint(3, 5));
    }
    // "Tab" or "Shift+Tab", to whatever has the focus.
    static void Press(const QString& key)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        if (key == u"Tab")
            QTest::keyClick(focused, Qt::Key_Tab);
        else
            QTest::keyClick(focused, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // The field lies in the part of the window the record area shows, whole when it fits.
    static testing::AssertionResult InView(const QWidget* w)
    {
        const QScrollBar* bar = mw().MScrollbar;
        const int top = bar->y(), bottom = bar->y() + bar->height();
        const QRect r = w->geometry();
        const bool fits = r.height() <= bottom - top;
        if (r.top() >= top && (fits ? r.bottom() < bottom : r.top() < bottom))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << NameOf(w).toStdString() << " at " << r.top() << ".." << r.bottom()
                                           << ", the area shows " << top << ".." << bottom - 1;
    }
};

// The text typed after a click and Tab or Shift+Tab lands in the field that follows or comes
// before in the order shown, and nowhere else; past the last field the records list follows.
// Rows added or removed take their places in the order.
TEST_F(TabOrder, TheKeysTypedNextGoToTheFieldReached)
{
    MW& m = mw();
    m.NoteHeight = 24; // every field in view, to be clicked
    struct Case {
        const char* clicked;
        QStringList keys;
        const char* reached;
        std::function<void()> change = {}; // rows added or removed first
    };
    const auto click = [](std::function<BevelButton*()> button) {
        return [button] {
            QTest::mouseClick(button(), Qt::LeftButton);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        };
    };
    const Case cases[] = {
        {"subject", {"Tab"}, "note 1"},
        {"subject", {"Tab", "Tab"}, "note 2"},
        {"note 2", {"Tab"}, "document 1"},
        {"document 2", {"Tab"}, "URL label 1"},
        {"URL label 1", {"Tab"}, "URL 1"},
        {"URL 1", {"Tab"}, "URL label 2"},
        {"URL 2", {"Tab"}, "password label 1"},
        {"password label 1", {"Tab"}, "password 1"},
        {"password 1", {"Tab"}, "password label 2"},
        {"password label 2", {"Tab", "Tab"}, "records list"},
        {"password 2", {"Tab"}, "records list"},
        {"note 1", {"Shift+Tab"}, "subject"},
        {"document 1", {"Shift+Tab", "Tab", "Tab"}, "document 2"},
        {"URL 1", {"Shift+Tab"}, "URL label 1"},
        {"URL label 2", {"Shift+Tab"}, "URL 1"},
        {"password label 1", {"Shift+Tab"}, "URL 2"},
        {"password 1", {"Shift+Tab"}, "password label 1"},
        {"password 2", {"Tab", "Shift+Tab"}, "password 2"},
        {"URL 1", {"Tab"}, "URL label 2", click([&m] { return m.nBBPUrl[0]; })},
        {"URL 2", {"Tab", "Tab"}, "URL 3", click([&m] { return m.nBBPUrl[0]; })},
        {"note 1", {"Tab", "Tab"}, "note 3", click([&m] { return m.nBBPNote[0]; })},
        {"document 2", {"Tab"}, "document 3", click([&m] { return m.nBBPDoc[1]; })},
        {"password 1", {"Tab"}, "records list", click([&m] { return m.nBBMPsw[1]; })},
        {"note 1", {"Tab"}, "document 1", click([&m] { return m.nBBMNote[1]; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2").arg(c.clicked, c.keys.join(' ')).toStdString());
        ShowTwoOfEach();
        if (c.change)
            c.change();
        for (const auto& [name, w] : Fields())
            ASSERT_TRUE(InView(w));
        QMap<QString, QString> expected = Texts();
        ClickOn(Field(c.clicked));
        ASSERT_EQ(NameOf(QApplication::focusWidget()).toStdString(), c.clicked);
        for (const QString& key : c.keys)
            Press(key);
        ASSERT_EQ(NameOf(QApplication::focusWidget()).toStdString(), c.reached);
        Type("Q");
        if (expected.contains(c.reached))
            expected[c.reached] = "Q";
        EXPECT_EQ(Listed(Texts()), Listed(expected));
    }
}

// Typing at every stop of Tab from the subject, then of Shift+Tab back: each field reached is
// scrolled into view and takes its own text.
TEST_F(TabOrder, AFieldOutOfSightIsScrolledInWhenTheKeysReachIt)
{
    MW& m = mw();
    // Two notes taller than the area together: the rows below them start out of sight.
    m.NoteHeight = m.MScrollbar->height() * 2 / 3;
    ShowTwoOfEach();
    const QList<QPair<QString, QWidget*>> fields = Fields();
    ASSERT_EQ(fields.size(), 13);
    ASSERT_FALSE(InView(fields.last().second));
    ClickOn(m.SubjectTitle);
    QMap<QString, QString> expected = Texts();
    for (qsizetype k = 1; k < fields.size(); ++k) {
        Press("Tab");
        ASSERT_EQ(NameOf(QApplication::focusWidget()).toStdString(), fields[k].first.toStdString());
        EXPECT_TRUE(InView(fields[k].second));
        const QString typed = QString(QChar(char16_t(u'a' + k)));
        Type(typed);
        expected[fields[k].first] = typed;
    }
    EXPECT_EQ(Listed(Texts()), Listed(expected));
    for (qsizetype k = fields.size() - 2; k >= 0; --k) {
        Press("Shift+Tab");
        ASSERT_EQ(NameOf(QApplication::focusWidget()).toStdString(), fields[k].first.toStdString());
        EXPECT_TRUE(InView(fields[k].second));
    }
    Type("S");
    expected["subject"] = "S";
    EXPECT_EQ(Listed(Texts()), Listed(expected));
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
