// The numeric field and its input control in a window of their own, used as a person does.
#include "mainwindow/Controls.h"
#include "prefs/ContainerNumEdit.h"
#include "prefs/EditNum.h"
#include "prefs/PrefsDlg.h"
#include "support/ScriptedModal.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window holding a field before the control, so that Tab can reach the control's field.
struct TestWindow {
    // The window is shown and made active before any test types, because key clicks and Tab go to
    // the focused widget of the active window. A failed activation is recorded and does not abort
    // the test.
    TestWindow()
    {
        window->setObjectName(QStringLiteral("NumericTestWindow"));
        window->resize(420, 160);
        // The preceding field gets a fixed place of its own in the window.
        before->setGeometry(10, 100, 80, 22);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    // Members are built in declaration order, so the window exists before the children that take
    // it as parent. Destroying the unique_ptr deletes the window, and Qt's parent ownership
    // deletes the field, control and inner edit with it.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QLineEdit* before = new QLineEdit(window.get());
    ContainerNumEdit* control = new ContainerNumEdit(window.get());
    // This is the control's own numeric edit, owned by the control; the tests reach it through
    // this pointer only.
    EditNum* field = control->EF;
};

// The reference-length field of the preferences: 50 to 200, one decimal, 109.0 last good.
void configure(EditNum* f)
{
    // These values match the preferences' reference-length field: a 50 to 200 range, a 0.5 arrow
    // step and one decimal.
    f->Value = 109;
    f->Pas = 0.5;
    f->HasMinimum = true;
    f->MinValue = 50;
    f->HasMaximum = true;
    f->MaxValue = 200;
    f->OnlyInteger = false;
    f->SilentMode = false;
    f->formatStr = QStringLiteral("###.0");
    f->EditID = 1;
    f->Langage = 0;
    // InitField comes last because it takes the values set above. It shows 109.0, and the entry
    // test relies on it to set the last good text.
    f->InitField();
}

// Replaces the whole text at once, as selecting it and pasting does.
void paste(EditNum* f, const QString& text)
{
    // Focus comes first so that the shortcuts reach the field. Ctrl+A selects all, then Ctrl+V
    // replaces the selection, so the field sees the new text in one edit.
    f->setFocus(Qt::MouseFocusReason);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
}

// Returns a reference so a test can reset the dialog's change count by assigning 0 before acting.
qint32& valueChanges()
{
    return prefsDlg().FieldChanges;
}

QStringList boxes()
{
    QStringList out;
    // Every message box shown must use style 48. Each is written as "title|text" so that it can be
    // compared with a case's list in order.
    for (const ScriptedModal::Prompt& p : testModal().PromptsOf(ScriptedModal::Kind::MsgBox)) {
        EXPECT_EQ(p.style, 48);
        out << p.title + u'|' + p.text;
    }
    return out;
}

// A text that the application font draws exactly that wide.
QString textOfWidth(int pixels)
{
    // Tries n of one character followed by k of another, for each pair. This gives up to 5×61×61
    // strings, searched for one whose advance is exactly the wanted width. If none matches, the
    // test fails and the text is empty.
    const QFontMetrics m(QApplication::font());
    for (const char* pair : {"xi", "ai", "nl", "e.", "o|"})
        for (int n = 0; n <= 60; ++n)
            for (int k = 0; k <= 60; ++k) {
                const QString s = QString(n, QLatin1Char(pair[0])) + QString(k, QLatin1Char(pair[1]));
                if (m.horizontalAdvance(s) == pixels)
                    return s;
            }
    ADD_FAILURE() << "no text " << pixels << " pixels wide";
    return {};
}

} // namespace

// Pasting an entry above the maximum shows the maximum and warns. An entry below the minimum or
// not a number brings back the last good text, and only the below case warns. Silent mode drops
// the boxes but corrects the same way. Corrected entries count two changes reaching the dialog,
// and an accepted one counts one.
TEST(NumericField, EntriesAreCheckedAgainstTheLimits)
{
    struct Case {
        const char* name;
        const char* typed;
        bool silent;
        qint32 langage;
        // An empty string leaves the last good text that InitField set, 109.0.
        const char* lastOk; // written by the owner; empty: the one InitField took
        const char* shown;
        double value;
        QStringList boxes;
        int changes; // value changes reaching the dialog
    };
    // The last good text 300.0 is above the maximum, and 20 is below the minimum. Restoring 300.0
    // is itself checked, so two boxes appear in turn and the field ends at 200.0.
    const Case cases[] = {
        {"above", "250", false, 0, "", "200.0", 200, {"Warning!|This value should be less than 200.0."}, 2},
        {"below", "20", false, 0, "", "109.0", 109, {"Warning!|This value should be greater than 50.0."}, 2},
        {"letters", "abc", false, 0, "", "109.0", 109, {}, 2},
        {"within", "120.37", false, 0, "", "120.37", 120.37, {}, 1},
        {"silent above", "250", true, 0, "", "200.0", 200, {}, 2},
        {"silent below", "20", true, 0, "", "109.0", 109, {}, 2},
        {"silent letters", "x", true, 0, "", "109.0", 109, {}, 2},
        {"French above", "250", false, 1, "", "200.0", 200,
         {QString::fromUtf8("Attention!|Cette valeur doit être inférieure à 200.0.")}, 2},
        {"French below", "20", false, 1, "", "109.0", 109,
         {QString::fromUtf8("Attention!|Cette valeur doit être supérieure à 50.0.")}, 2},
        {"last good above the maximum", "20", false, 0, "300.0", "200.0", 200,
         {"Warning!|This value should be greater than 50.0.", "Warning!|This value should be less than 200.0."}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow t;
        // The language is set both before and after configure, because configure resets Langage to
        // 0. InitField then runs again so the field takes the case's language.
        t.field->Langage = c.langage;
        configure(t.field);
        t.field->Langage = c.langage;
        t.field->InitField();
        // Silent mode is set after InitField, so it governs only the paste that follows.
        t.field->SilentMode = c.silent;
        if (*c.lastOk)
            t.field->LastOkStr = QString::fromLatin1(c.lastOk);
        testModal().ClearPrompts();
        // One answer is queued for each box the case expects.
        for (int i = 0; i < c.boxes.size(); ++i)
            testModal().AnswerMsgBox();
        valueChanges() = 0;
        paste(t.field, QString::fromLatin1(c.typed));
        testModal().VerifyAllAnswered();
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(t.field->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(t.field->Value, c.value);
        // Whatever the outcome, the last good text is left equal to the text shown.
        EXPECT_EQ(t.field->LastOkStr, t.field->text());
        EXPECT_EQ(valueChanges(), c.changes);
    }
}

// Home and two Rights put the caret at 2. Typing k makes "10k9.0", which is no number, so "109.0"
// comes back with the caret at 3 and no box appears.
TEST(NumericField, ANonNumberKeepsTheCaretWhereItWas)
{
    TestWindow t;
    configure(t.field);
    t.field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(t.field, Qt::Key_Home);
    QTest::keyClick(t.field, Qt::Key_Right);
    QTest::keyClick(t.field, Qt::Key_Right);
    QTest::keyClicks(t.field, "k");
    EXPECT_EQ(t.field->text(), "109.0");
    EXPECT_EQ(t.field->cursorPosition(), 3);
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
}

// With only whole numbers allowed, "12.5" and "12,5" are refused, while "12" is accepted. "40." is
// refused too, although IsDecimal accepts a trailing point. Set from code with 250 is cut to the
// maximum, 200.
TEST(NumericField, WholeNumbersOnly)
{
    TestWindow t;
    configure(t.field);
    t.field->OnlyInteger = true;
    t.field->MinValue = 10;
    t.field->formatStr = QStringLiteral("###");
    t.field->InitField();
    ASSERT_EQ(t.field->text(), "109");
    struct Case {
        const char* typed;
        const char* shown;
    };
    for (const Case& c : {Case{"12.5", "109"}, Case{"12,5", "109"}, Case{"12", "12"}, Case{"40.", "12"}}) {
        paste(t.field, QString::fromLatin1(c.typed));
        EXPECT_EQ(t.field->text(), QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_DOUBLE_EQ(t.field->Value, 12);
    t.field->Set(qint32(250));
    EXPECT_EQ(t.field->text(), "200");
}

// Set from code clamps 5 to the minimum and shows 50.0 without a box or a counted change. It
// leaves the last good text at 109.0, so the next refused entry restores 109.0 rather than 50.0.
TEST(NumericField, SetFromCodeIsCutSilentlyAndKeepsTheLastGoodText)
{
    TestWindow t;
    configure(t.field);
    valueChanges() = 0;
    t.field->Set(5.0);
    EXPECT_EQ(t.field->text(), "50.0");
    EXPECT_DOUBLE_EQ(t.field->Value, 50);
    EXPECT_EQ(t.field->LastOkStr, "109.0");
    EXPECT_EQ(valueChanges(), 0);
    EXPECT_TRUE(t.field->CanChange);
    // A non-number typed next brings the last good text back.
    paste(t.field, QStringLiteral("zz"));
    EXPECT_EQ(t.field->text(), "109.0");
    EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());

    // Before InitField: checking comes on with no last good text.
    TestWindow fresh;
    fresh.field->HasMinimum = true;
    fresh.field->MinValue = 50;
    fresh.field->formatStr = QStringLiteral("###.0");
    fresh.field->Set(qint32(7));
    EXPECT_EQ(fresh.field->text(), "50.0");
    EXPECT_TRUE(fresh.field->CanChange);
    EXPECT_TRUE(fresh.field->LastOkStr.isEmpty());
}

// Tab from the preceding field must land on the numeric field with its whole text selected.
TEST(NumericField, TheFocusSelectsTheWholeText)
{
    TestWindow t;
    configure(t.field);
    t.before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(t.before, Qt::Key_Tab);
    ASSERT_TRUE(t.field->hasFocus());
    EXPECT_EQ(t.field->selectedText(), "109.0");
}

// One row, worked: the title is at 5 with width 150, so the field is at 160 and the arrows at
// 160+90+5=255. The unit is at 255+13+5=273, and the width is 273+60+5=338. With the title above,
// the height grows from 29 to 52 and the row moves to 26. A centred title of 151 in 183 sits at
// (183−151)/2=16. With no unit, the width is title+10=161, and the 113-pixel row is right-aligned
// at 48.
TEST(NumericInput, ResizeArrangesTheParts)
{
    struct Case {
        const char* name;
        qint32 layout, alignment;
        int titleWidth, unitWidth;
        QSize size;
        int title, field, arrows, unit; // lefts
        int rowTop;
    };
    const Case cases[] = {
        {"one row", 1, 2, 150, 60, {338, 29}, 5, 160, 255, 273, 3},
        {"one row, no labels", 1, 0, 0, 0, {118, 29}, 5, 0, 95, 113, 3},
        {"title above, left", 0, 0, 151, 60, {183, 52}, 5, 5, 100, 118, 26},
        {"title above, centred", 0, 1, 151, 60, {183, 52}, 16, 5, 100, 118, 26},
        {"title above, right", 0, 2, 151, 60, {183, 52}, 27, 5, 100, 118, 26},
        {"title above, right, no unit", 0, 2, 151, 0, {161, 52}, 5, 48, 143, 161, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow t;
        ContainerNumEdit* n = t.control;
        n->CTTitle->setText(c.titleWidth ? textOfWidth(c.titleWidth) : QString());
        n->CTUnit->setText(c.unitWidth ? textOfWidth(c.unitWidth) : QString());
        n->TextAlignment = c.alignment;
        n->Layout = c.layout;
        n->Resize();
        EXPECT_EQ(n->size(), c.size);
        EXPECT_EQ(n->CTTitle->x(), c.title);
        EXPECT_EQ(n->EF->x(), c.field);
        EXPECT_EQ(n->UpDownArrows1->x(), c.arrows);
        EXPECT_EQ(n->CTUnit->x(), c.unit);
        EXPECT_EQ(n->CTUnit->width(), c.unitWidth);
        for (QWidget* part : {static_cast<QWidget*>(n->EF), static_cast<QWidget*>(n->UpDownArrows1),
                              static_cast<QWidget*>(n->CTUnit)})
            EXPECT_EQ(part->y(), c.rowTop);
        // Whatever the layout, the field is 90 wide and the arrows 13 by 23.
        EXPECT_EQ(n->EF->width(), 90);
        EXPECT_EQ(n->UpDownArrows1->size(), QSize(13, 23));
        // Alignment 1 centres the title, 2 puts it right, and any other value puts it left. The
        // field's text is always right-aligned.
        const Qt::Alignment expected = c.alignment == 1 ? Qt::AlignHCenter : c.alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
        EXPECT_EQ(n->CTTitle->alignment() & Qt::AlignHorizontal_Mask, expected);
        EXPECT_EQ(n->EF->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }
}

// An arrow adds or takes one step, and with limits on the result is clamped: 199.8+0.5 lands on
// 200. Up from 109.37 shows 109.9 and Value becomes 109.9. A step of 0.01 still writes "109.0", so
// no change is counted, though Value moves to 109.01. Focus ends in the field and no box appears.
TEST(NumericInput, ArrowsStepWithinTheLimits)
{
    struct Case {
        const char* name;
        bool up;
        double value, step;
        bool limits;
        const char* shown;
        double after;
        int changes;
    };
    const Case cases[] = {
        {"up, rounded", true, 109.37, 0.5, true, "109.9", 109.9, 1},
        {"down", false, 109.0, 0.5, true, "108.5", 108.5, 1},
        {"a step too small to show", true, 109.0, 0.01, true, "109.0", 109.01, 0},
        {"up at the maximum", true, 200, 0.5, true, "200.0", 200, 0},
        {"down at the minimum", false, 50, 0.5, true, "50.0", 50, 0},
        {"up lands on the maximum", true, 199.8, 0.5, true, "200.0", 200, 1},
        {"down lands on the minimum", false, 50.2, 0.5, true, "50.0", 50, 1},
        {"up without limits", true, 200, 0.5, false, "200.5", 200.5, 1},
        {"down without limits", false, 50, 0.5, false, "49.5", 49.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWindow t;
        configure(t.field);
        t.field->HasMinimum = t.field->HasMaximum = c.limits;
        t.field->Value = c.value;
        t.field->Pas = c.step;
        t.field->InitField();
        valueChanges() = 0;
        // Each case clicks only one of the control's two arrow buttons.
        QToolButton* arrow = c.up ? t.control->UpDownArrows1->UpButton : t.control->UpDownArrows1->DownButton;
        QTest::mouseClick(arrow, Qt::LeftButton);
        EXPECT_EQ(t.field->text(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(t.field->Value, c.after);
        EXPECT_EQ(valueChanges(), c.changes);
        EXPECT_TRUE(t.field->hasFocus());
        EXPECT_TRUE(testModal().PromptsOf(ScriptedModal::Kind::MsgBox).isEmpty());
    }
}

// Samples two corners and two edge midpoints of the control's grab. Each must be grey 0xAA when
// PaintRect is on, and none may be grey when it is off.
TEST(NumericInput, AGreyOutlineOnlyWhenAsked)
{
    for (bool outline : {true, false}) {
        TestWindow t;
        t.control->PaintRect = outline;
        t.control->CTTitle->setText(QStringLiteral("Length"));
        t.control->Resize();
        // The control's geometry is in the window's coordinates, so grabbing the window over that
        // rectangle yields the control's own pixels.
        const QImage image = t.window->grab(t.control->geometry()).toImage();
        const QRgb grey = qRgb(0xAA, 0xAA, 0xAA);
        for (QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, image.height() - 1),
                              QPoint(image.width() / 2, 0), QPoint(0, image.height() / 2)})
            EXPECT_EQ(image.pixel(corner) == grey, outline) << outline << " " << corner.x() << "," << corner.y();
    }
}
