/*
 * Tests for TEditPsw, a single-line field for password values, made on the FieldWindow fixture's
 * host. They check that the password bit in the kind masks the text, and that entering the pointer
 * shows the text in clear. Leaving masks it again and stores a pending edit. They also check that
 * noChange keeps fills from counting as edits, that Return stores nothing, and that
 * mw().SaisieLocked refuses keys and other routes of change while the pointer still unmasks.
 */
#include "editor/FieldTestSupport.h"
#include "editor/TEditPsw.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QTest>

namespace {

// kPswValueUnmasked clears only kKindPassword, so the two kinds differ in masking alone.
constexpr quint64 kPswValue = kKindEntry | kKindPlain | kKindPassword | kKindStoreOnReturn | kKindRecordField;
constexpr quint64 kPswValueUnmasked = kPswValue & ~kKindPassword;

class TEditPswTest : public FieldWindow {
protected:
    TEditPsw* Make(quint64 kind, const QString& text = QString())
    {
        auto* f = new TEditPsw(&host);
        f->resize(150, 22);
        return Fill(f, kind, text);
    }
    static void Enter(TEditPsw* f)
    {
        // A synthetic enter event at a point inside the field, sent directly so no real pointer
        // move is needed.
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(f, &e);
    }
    static void Leave(TEditPsw* f)
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(f, &e);
    }
};

TEST_F(TEditPswTest, MaskedClearUnderThePointerAndStoredOnLeaving)
{
    struct Case { const char* name; quint64 kind; bool masks; };
    const Case cases[] = {
        {"password value", kPswValue, true},
        {"without the password bit", kPswValueUnmasked, false},
    };
    // Masking is read from echoMode, where Password means masked.
    const auto masked = [](TEditPsw* f) { return f->echoMode() == QLineEdit::Password; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TEditPsw* f = Make(c.kind);
        EXPECT_EQ(f->PswKind, c.masks);
        EXPECT_EQ(masked(f), c.masks);

        QTest::keyClicks(f, QStringLiteral("s3cret"));
        EXPECT_EQ(masked(f), c.masks);
        EXPECT_TRUE(mw().NoteHasChanged);

        // Under the pointer the text shows in clear even with the password bit, and the edit is
        // still pending.
        Enter(f);
        EXPECT_FALSE(masked(f));
        EXPECT_EQ(f->displayText(), QStringLiteral("s3cret"));
        EXPECT_TRUE(mw().NoteHasChanged);

        // Leaving masks the text again and stores the edit, clearing NoteHasChanged. text() keeps
        // the clear value whatever displayText shows.
        Leave(f);
        EXPECT_EQ(masked(f), c.masks);
        EXPECT_FALSE(mw().NoteHasChanged); // stored
        if (c.masks)
            EXPECT_NE(f->displayText(), QStringLiteral("s3cret"));
        EXPECT_EQ(f->text(), QStringLiteral("s3cret"));
        delete f;
    }
}

TEST_F(TEditPswTest, FillingWithNoChangeIsNoEditButTypingIs)
{
    // A fresh field counts nothing until the editor clears noChange.
    auto* fresh = new TEditPsw(&host);
    EXPECT_TRUE(fresh->noChange);
    fresh->setText(QStringLiteral("given"));
    EXPECT_FALSE(mw().NoteHasChanged);

    TEditPsw* f = Make(kPswValue);
    f->noChange = true;
    f->setText(QStringLiteral("from the record"));
    f->noChange = false;
    EXPECT_FALSE(mw().NoteHasChanged);
    EXPECT_EQ(f->echoMode(), QLineEdit::Password); // text set directly keeps the masking
    QTest::keyClicks(f, QStringLiteral("x"));
    EXPECT_TRUE(mw().NoteHasChanged);
    EXPECT_TRUE(app().SomeThingHasChanged);
}

TEST_F(TEditPswTest, ReturnDoesNotStore)
{
    TEditPsw* f = Make(kPswValue);
    QTest::keyClicks(f, QStringLiteral("ab"));
    // Although kPswValue has kKindStoreOnReturn, Return leaves the edit pending here, unlike in
    // TEditField.
    QTest::keyClick(f, Qt::Key_Return);
    EXPECT_TRUE(mw().NoteHasChanged);
}

TEST_F(TEditPswTest, LockedFieldRefusesKeysAndEveryOtherChange)
{
    InMainWindow();
    TEditPsw* f = Make(kPswValue, QStringLiteral("old"));
    f->setFocus();
    QTest::keyClicks(f, QStringLiteral("d")); // something to undo
    mw().NoteHasChanged = false;
    f->selectAll();
    mw().SaisieLocked = true;

    const Qt::Key keys[] = {Qt::Key_A, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Delete};
    for (Qt::Key key : keys) {
        SCOPED_TRACE(key);
        testModal().ClearPrompts();
        testSound().Played.clear();
        ScriptLockMessages(1);
        QTest::keyClick(f, key);
        ExpectLockRefusal();
    }
    testModal().ClearPrompts();
    testSound().Played.clear();
    // Two messages are scripted because Ctrl+V and Ctrl+Z are each refused with their own message.
    ScriptLockMessages(2);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
    ExpectLockRefusal(2);

    // Routes that bypass the keys (the Edit menu acts on the field directly).
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    f->paste();
    f->undo();
    DropText(f, QStringLiteral("dropped"));
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QGuiApplication::clipboard()->setText(QStringLiteral("selected"), QClipboard::Selection);
        QTest::mouseClick(f, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    }
    // Only "old" plus the typed "d" remains. This shows that the direct paste and undo calls, the
    // drop and the middle click all changed nothing.
    EXPECT_EQ(f->text(), QStringLiteral("oldd"));
    EXPECT_FALSE(mw().NoteHasChanged);

    // The pointer still unmasks and masks.
    Enter(f);
    EXPECT_EQ(f->echoMode(), QLineEdit::Normal);
    Leave(f);
    EXPECT_EQ(f->echoMode(), QLineEdit::Password);

    // Unlocked again, the same routes are edits.
    mw().SaisieLocked = false;
    // Selecting all makes the paste replace the text, so the result is exactly "pasted".
    f->selectAll();
    f->paste();
    EXPECT_EQ(f->text(), QStringLiteral("pasted"));
    EXPECT_TRUE(mw().NoteHasChanged);
}

} // namespace
