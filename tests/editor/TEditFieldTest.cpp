/*
 * Tests for TEditField, made on a FieldWindow fixture that creates each field on a host widget and
 * fills it with a kind and text. The tests check how edits reach mw().NoteHasChanged and
 * app().SomeThingHasChanged, and how keys, paste, drop and middle-click are refused while
 * mw().SaisieLocked is set. They also check how Return stores a pending edit, how a selection
 * feeds mw().StringToFind, and how the menu bar's Edit items follow the lock. Each case sets the
 * shared flags it reads and clears SaisieLocked before deleting its field, so later cases start
 * unlocked.
 */
#include "editor/FieldTestSupport.h"
#include "editor/TEditField.h"

#include "app/MainMenuBar.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextCursor>

namespace {

// Kind bit sets built from the kind flags. kSubject lacks kKindEntry. The note and URL kinds
// differ only in kKindNote versus kKindUrl, and that difference is what SetAppliesTheLookOfItsKind
// compares.
constexpr quint64 kSubject = kKindPlain | kKindStoreOnReturn | kKindRecordField;
constexpr quint64 kNote = kKindEntry | kKindPlain | kKindStoreOnReturn | kKindRecordField | kKindNote;
constexpr quint64 kUrl = kKindEntry | kKindPlain | kKindStoreOnReturn | kKindRecordField | kKindUrl;

class TEditFieldTest : public FieldWindow {
protected:
    // Creates a field owned by host, sized by whether it is multi-line, and returns it as filled
    // by the fixture's Fill. Loops that make several fields delete each one themselves.
    TEditField* Make(quint64 kind, bool multiline, const QString& text = QStringLiteral("abc"))
    {
        auto* f = new TEditField(&host);
        f->SetMultiline(multiline);
        f->resize(200, multiline ? 100 : 24);
        return Fill(f, kind, text);
    }
    // Puts the cursor at start, then extends it with KeepAnchor, so a length of 0 leaves a bare
    // cursor. On "hello", start 1 with length 2 selects "el".
    static void Select(TEditField* f, int start, int length)
    {
        QTextCursor c = f->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        f->setTextCursor(c);
    }
};

TEST_F(TEditFieldTest, FillingWithNoChangeIsNoEditButTypingIs)
{
    TEditField* f = Make(kNote, true);
    // noChange set around setPlainText keeps the fill from counting as an edit. It must be cleared
    // before typing, or the keystroke below would not count either.
    f->noChange = true;
    f->setPlainText(QStringLiteral("shown from a record"));
    f->noChange = false;
    // Restyling the text is no edit either.
    f->selectAll();
    f->SetField();
    // A format change over the whole selection must leave both change flags false.
    f->setFontPointSize(20);
    EXPECT_FALSE(mw().NoteHasChanged);
    EXPECT_FALSE(app().SomeThingHasChanged);

    // A real keystroke sets both the window's change flag and the application's.
    QTest::keyClicks(f, QStringLiteral("x"));
    EXPECT_TRUE(mw().NoteHasChanged);
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST_F(TEditFieldTest, SetFromCodeWithoutNoChangeIsAnEdit)
{
    TEditField* f = Make(kSubject, false);
    // Set with noChange off counts as an edit, just as typing does.
    f->Set(QStringLiteral("computed"));
    EXPECT_TRUE(mw().NoteHasChanged);
}

TEST_F(TEditFieldTest, LockedFieldRefusesEveryKey)
{
    struct Case { const char* name; Qt::Key key; Qt::KeyboardModifiers mods; };
    const Case cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier},
        {"return", Qt::Key_Return, Qt::NoModifier},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier},
        {"delete", Qt::Key_Delete, Qt::NoModifier},
        {"paste", Qt::Key_V, Qt::ControlModifier},
        {"cut", Qt::Key_X, Qt::ControlModifier},
        {"undo", Qt::Key_Z, Qt::ControlModifier},
    };
    // The clipboard is filled first so the Ctrl+V case has something it could paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    InMainWindow();
    for (bool multiline : {false, true}) {
        TEditField* f = Make(multiline ? kNote : kSubject, multiline);
        f->setFocus();
        // One typed character gives Ctrl+Z an edit to undo, so a passing undo case shows the lock
        // at work rather than an empty undo stack.
        QTest::keyClicks(f, QStringLiteral("d")); // something to undo
        mw().NoteHasChanged = false;
        const QString before = f->toPlainText();
        // With everything selected, any key that got through would replace the whole text, so the
        // toPlainText check catches it.
        f->selectAll();
        mw().SaisieLocked = true;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (multiline ? " multi-line" : " single-line"));
            testModal().ClearPrompts();
            testSound().Played.clear();
            // Each key gets one scripted lock message, which ExpectLockRefusal then checks.
            // Prompts and played sounds are cleared first so each case counts only its own.
            ScriptLockMessages(1);
            QTest::keyClick(f, c.key, c.mods);
            ExpectLockRefusal();
            EXPECT_EQ(f->toPlainText(), before);
            EXPECT_FALSE(mw().NoteHasChanged);
        }
        // A modifier pressed alone types nothing and is not refused.
        testModal().ClearPrompts();
        testSound().Played.clear();
        // Shift alone must pass with no prompt and no sound.
        QTest::keyClick(f, Qt::Key_Shift);
        ExpectNoRefusal();
        // Unlocked before the delete so the next pass and later tests start unlocked.
        mw().SaisieLocked = false;
        delete f;
    }
}

TEST_F(TEditFieldTest, LockedFieldCannotBeChangedOtherWays)
{
    // Each route, unlocked then locked: it changes the text only while unlocked.
    struct Route { const char* name; std::function<void(TEditField*)> act; };
    const Route routes[] = {
        {"paste", [](TEditField* f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
             f->paste();
         }},
        {"drop", [](TEditField* f) { DropText(f->viewport(), QStringLiteral("dropped")); }},
        {"middle-click paste", [](TEditField* f) {
             QGuiApplication::clipboard()->setText(QStringLiteral("selected"), QClipboard::Selection);
             QTest::mouseClick(f->viewport(), Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
         }},
    };
    for (const Route& r : routes) {
        // Middle-click paste needs the selection clipboard, which QClipboard::supportsSelection
        // reports.
        if (r.name == std::string("middle-click paste") && !QGuiApplication::clipboard()->supportsSelection())
            continue; // no selection clipboard on this platform
        for (bool locked : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (locked ? " locked" : " unlocked"));
            TEditField* f = Make(kNote, true, QStringLiteral("abc"));
            mw().SaisieLocked = locked;
            mw().NoteHasChanged = false;
            r.act(f);
            // Text and change flag must both change exactly when the field is unlocked, with the
            // same lambda driving both passes.
            EXPECT_EQ(f->toPlainText() != QStringLiteral("abc"), !locked);
            EXPECT_EQ(mw().NoteHasChanged, !locked);
            mw().SaisieLocked = false;
            delete f;
        }
    }
}

TEST_F(TEditFieldTest, ReturnStoresPendingEdit)
{
    struct Case {
        const char* name;
        quint64 kind;
        bool multiline;
        bool pending;
        QString text;       // after typing "ab" (when pending) and Return
        bool changedAfter;  // NoteHasChanged after Return
    };
    const Case cases[] = {
        // Stored; one line takes no new line.
        {"subject", kSubject, false, true, QStringLiteral("ab"), false},
        // Stored, then the new line is a new edit.
        {"note", kNote, true, true, QStringLiteral("ab\n"), true},
        // Without the store bit the edit stays pending.
        {"no store bit", kKindPlain, false, true, QStringLiteral("ab"), true},
        // Nothing pending: nothing stored, and one line stays unchanged.
        {"nothing pending", kSubject, false, false, QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts empty, so the expected text is just "ab" plus whatever Return adds.
        TEditField* f = Make(c.kind, c.multiline, QString());
        mw().NoteHasChanged = false;
        if (c.pending)
            QTest::keyClicks(f, QStringLiteral("ab"));
        // Typing alone must raise NoteHasChanged; Return then decides whether the edit is stored
        // and the flag cleared.
        EXPECT_EQ(mw().NoteHasChanged, c.pending);
        QTest::keyClick(f, Qt::Key_Return);
        EXPECT_EQ(f->toPlainText(), c.text);
        EXPECT_EQ(mw().NoteHasChanged, c.changedAfter);
        delete f;
    }
}

TEST_F(TEditFieldTest, PartialSelectionFeedsTheSearch)
{
    struct Case { const char* name; int start; int length; QString expected; };
    // Selecting all five characters of "hello", or nothing, leaves StringToFind at "before". Only
    // a partial, non-empty selection replaces it, so start 0 with length 4 gives "hell".
    const Case cases[] = {
        {"whole text", 0, 5, QStringLiteral("before")},
        {"nothing", 2, 0, QStringLiteral("before")},
        {"all but one", 0, 4, QStringLiteral("hell")},
        {"middle", 1, 2, QStringLiteral("el")},
    };
    // Both lock states are run, since feeding the search must not depend on the lock.
    for (bool locked : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (locked ? " locked" : ""));
            TEditField* f = Make(kNote, true, QStringLiteral("hello"));
            mw().SaisieLocked = locked;
            mw().StringToFind = QStringLiteral("before");
            Select(f, c.start, c.length);
            EXPECT_EQ(mw().StringToFind, c.expected);
            mw().SaisieLocked = false;
            delete f;
        }
    }
}

TEST_F(TEditFieldTest, FocusSelectsTheWholeText)
{
    TEditField* f = Make(kSubject, false, QStringLiteral("topic"));
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    // The window's activation gave the field the focus: take it away, then give it by code.
    f->clearFocus();
    f->setFocus();
    ASSERT_TRUE(f->hasFocus());
    // Focus given by code selects the whole text, here all of "topic".
    EXPECT_EQ(f->textCursor().selectedText(), QStringLiteral("topic"));
}

TEST_F(TEditFieldTest, SetAppliesTheLookOfItsKind)
{
    struct Case { const char* name; quint64 kind; QColor colour; bool underline; };
    const Case cases[] = {
        {"url", kUrl, QColor(0, 0, 0xFF), true},
        {"note", kNote, QColor(0, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditField* f = Make(c.kind, false, QStringLiteral("http://x"));
        // charFormat reads the character before the cursor, so position 3 samples a character
        // inside the text rather than the block start.
        QTextCursor at(f->document());
        at.setPosition(3);
        // A URL kind is drawn blue and underlined, a note black without underline. Both kinds
        // leave PswKind off, UrlActivated on and InitialMode equal to the kind.
        EXPECT_EQ(at.charFormat().foreground().color(), c.colour);
        EXPECT_EQ(at.charFormat().fontUnderline(), c.underline);
        EXPECT_FALSE(f->PswKind);
        EXPECT_TRUE(f->UrlActivated);
        EXPECT_EQ(f->InitialMode, c.kind);
        delete f;
    }
}

// A new text keeps the field's alignment, whether set as the editor's first text or shown,
// and undo does not take it away.
TEST_F(TEditFieldTest, NewTextKeepsTheAlignment)
{
    TEditField* f = Make(kSubject, false, QStringLiteral("topic"));
    // The alignment every line is laid out with.
    const auto drawn = [f] {
        QList<Qt::Alignment> out;
        for (QTextBlock b = f->document()->begin(); b.isValid(); b = b.next()) {
            // blockBoundingRect makes the block laid out, so its layout's textOption holds the
            // alignment actually used.
            f->document()->documentLayout()->blockBoundingRect(b);
            // Only the horizontal bits are compared, with AlignAbsolute masked away.
            out << (b.layout()->textOption().alignment() & Qt::AlignHorizontal_Mask & ~Qt::AlignAbsolute);
        }
        return out;
    };
    // AlignLeft comes last, so each earlier alignment must be replaced, not merely kept.
    for (Qt::Alignment a : {Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft}) {
        f->SetAlignment(a);
        f->Set(QStringLiteral("set"));
        EXPECT_EQ(drawn(), QList<Qt::Alignment>{a});
        // Two lines make two blocks, and each must carry the alignment.
        f->SetText(QStringLiteral("shown\nand more"));
        EXPECT_EQ(drawn(), (QList<Qt::Alignment>{a, a}));
        // Undoing the shown text must not bring back a block without the alignment.
        f->undo();
        EXPECT_EQ(drawn(), (QList<Qt::Alignment>{a, a}));
    }
}

TEST_F(TEditFieldTest, SetKeepsTextMacRomanCanHold)
{
    TEditField* f = Make(kNote, true);
    // The é and € are kept, while the CJK character comes back as '?'.
    f->Set(QStringLiteral("caf\u00e9 \u20ac \u4e2d"));
    EXPECT_EQ(f->toPlainText(), QStringLiteral("caf\u00e9 \u20ac ?"));
}

TEST_F(TEditFieldTest, SetBackColorIsRemembered)
{
    TEditField* f = Make(kNote, true);
    // The colour is kept in CouleurDuFond and also applied to the palette's Base role.
    f->SetBackColor(QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(f->CouleurDuFond, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(f->palette().color(QPalette::Base), QColor(0x12, 0x34, 0x56));
}

TEST_F(TEditFieldTest, EditMenuCutAndPasteFollowTheLock)
{
    TEditField* f = Make(kNote, true);
    // The window must be active and the field focused for the Edit menu to act on this field.
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    f->setFocus();
    MainMenuBar* bar = app().MenuBar();
    QMenu* edit = bar->Child(QStringLiteral("EditMenu"));
    ASSERT_NE(edit, nullptr);
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        mw().SaisieLocked = locked;
        // Emitting aboutToShow by hand lets the menu set its items without being opened. Cut and
        // Paste follow the lock, and Copy stays enabled.
        emit edit->aboutToShow();
        EXPECT_EQ(bar->Item(QStringLiteral("EditCut"))->isEnabled(), !locked);
        EXPECT_EQ(bar->Item(QStringLiteral("EditPaste"))->isEnabled(), !locked);
        EXPECT_TRUE(bar->Item(QStringLiteral("EditCopy"))->isEnabled());
    }
    // The menu's paste reaches a locked field and changes nothing.
    mw().SaisieLocked = true;
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    // Triggering the actions directly ignores their disabled state, so the locked field itself
    // must refuse both paste and undo and keep "abc".
    bar->Item(QStringLiteral("EditPaste"))->trigger();
    bar->Item(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(f->toPlainText(), QStringLiteral("abc"));
    EXPECT_FALSE(mw().NoteHasChanged);
}

// The main window's first note, focused by a click, in the active window.
TEditField* ClickedNote()
{
    // EXPECT is used instead of ASSERT because gtest's ASSERT only works in void functions. A null
    // note is returned for the caller to ASSERT on.
    MW& m = mw();
    m.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m));
    TEditField* note = m.nEFNote.value(0);
    EXPECT_TRUE(note && note->isVisible());
    if (!note)
        return nullptr;
    // A real left click, not setFocus, gives the focus the way a user does.
    QTest::mouseClick(note->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), note);
    return note;
}

// Opens the Edit menu as the user does, by a click on its title in the menu bar.
QMenu* OpenEditMenu()
{
    MainMenuBar* bar = app().MenuBar();
    QMenu* edit = bar->Child(QStringLiteral("EditMenu"));
    // Clicks the centre of the menu's title in the bar, then waits until the menu is visible.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    EXPECT_TRUE(QTest::qWaitFor([edit] { return edit->isVisible(); }));
    return edit;
}

// Closes the menu by a second click on its title.
void CloseMenu(QMenu* menu)
{
    MainMenuBar* bar = app().MenuBar();
    // The title's place is mapped to global coordinates and back into the open menu, so the click
    // lands where the title lies.
    const QPoint title = bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->mapFromGlobal(title));
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }));
}

// Typing goes on where it stopped after a menu and a modal window took the focus.
TEST_F(TEditFieldTest, FocusBackFromAMenuOrAWindowKeepsTheText)
{
    TEditField* note = ClickedNote();
    ASSERT_TRUE(note);
    // Keys go to whatever holds the focus, so the resulting text proves the focus is on the note.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hello"));
    ASSERT_EQ(note->Text(), QStringLiteral("Hello"));

    // After the menu closes, the focus must be back on the note with the cursor where typing
    // stopped.
    CloseMenu(OpenEditMenu());
    ASSERT_EQ(QApplication::focusWidget(), note);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" you"));
    EXPECT_EQ(note->Text(), QStringLiteral("Hello you"));

    QMessageBox box(QMessageBox::Information, QStringLiteral("Zephlorium"), QStringLiteral("Saved."),
                    QMessageBox::Ok, &mw());
    // An application-modal box takes activation away from the main window.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }));
    box.accept();
    mw().activateWindow(); // as the window manager does when the box closes
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == &mw(); }));
    ASSERT_EQ(QApplication::focusWidget(), note);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Exclam);
    EXPECT_EQ(note->Text(), QStringLiteral("Hello you!"));
    // Unlike focus given by code, coming back from the box leaves nothing selected, so the "!" is
    // appended rather than replacing the text.
    EXPECT_TRUE(note->textCursor().selectedText().isEmpty());
}

// The Edit menu shown over a focused field: Cut, Paste and Undo follow the lock; Copy stays.
TEST_F(TEditFieldTest, EditMenuShownOverAFieldFollowsTheLock)
{
    TEditField* note = ClickedNote();
    ASSERT_TRUE(note);
    QTest::keyClicks(note, QStringLiteral("some text"));
    note->selectAll();
    MainMenuBar* bar = app().MenuBar();
    // Locked, unlocked, then locked again shows the items are updated on every opening, not set
    // once.
    for (bool locked : {true, false, true}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        mw().SaisieLocked = locked;
        QMenu* edit = OpenEditMenu();
        for (const char* name : {"EditCut", "EditPaste", "EditUndo"})
            EXPECT_EQ(bar->Item(QString::fromLatin1(name))->isEnabled(), !locked) << name;
        EXPECT_TRUE(bar->Item(QStringLiteral("EditCopy"))->isEnabled());
        CloseMenu(edit);
    }
    mw().SaisieLocked = false;
}

} // namespace
