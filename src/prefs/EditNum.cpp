/*
 * Checks every edit of a numeric line field. A text change runs Event_TextChange, which refuses
 * non-numbers, enforces the limits, stores Value and LastOkStr, and then emits ValueChange. Code
 * sets the field through InitField and Set with CanChange off, so those writes skip the check.
 */
#include "prefs/EditNum.h"

#include "app/Guard.h"
#include "platform/Modal.h"
#include "prefs/NumberText.h"

#include <QFocusEvent>
#include <QTimer>
#include <algorithm>

EditNum::EditNum(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { guarded([this] { Event_TextChange(); }); });
}

void EditNum::WriteText(const QString& text)
{
    if (text != this->text())
        setText(text);
}

void EditNum::Event_TextChange()
{
    // CanChange is off inside InitField and Set, so their own writes are not checked.
    if (!CanChange)
        return;
    const int caret = cursorPosition();
    // The caret goes back where it was, limited to the new text length.
    const auto putCaretBack = [this, caret] { setCursorPosition(std::min(caret, int(text().size()))); };
    if (!IsANumber(text())) {
        WriteText(LastOkStr);
        putCaretBack();
    }
    double v = NumberText::ToReal(text());
    if (OnlyInteger)
        v = NumberText::CutToInt32(v);
    double w = v;
    const QString title = Warning + u'!';
    // A value below the minimum falls back to the last good value, not to the minimum. Example:
    // limits 1.97 to 7.87, last good text 3.94, typed 1 gives 3.94.
    if (HasMinimum && v < MinValue) {
        if (!SilentMode)
            modal().MsgBox(StrEditNumMin + myFormat(MinValue) + u'.', Modal::IconCaution, title);
        w = NumberText::ToReal(LastOkStr);
    }
    // Above the maximum the value becomes the maximum itself, so typing 9 gives 7.87.
    if (HasMaximum && w > MaxValue) {
        if (!SilentMode)
            modal().MsgBox(StrEditNumMax + myFormat(MaxValue) + u'.', Modal::IconCaution, title);
        w = MaxValue;
    }
    // The text is rewritten in the field's format only when the value was corrected.
    if (w != v) {
        v = w;
        WriteText(myFormat(w));
        putCaretBack();
    }
    LastOkStr = text();
    Value = v;
    emit ValueChange(this);
    update();
}

void EditNum::Event_GotFocus()
{
    selectAll();
}

void EditNum::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    guarded([this] { Event_GotFocus(); });
    // A click places the caret after the focus came: select once it is done.
    if (e->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, [this] { selectAll(); });
}

QString EditNum::myFormat(double value) const
{
    return NumberText::Format(value, formatStr);
}

bool EditNum::IsANumber(const QString& text) const
{
    if (!NumberText::IsDecimal(text))
        return false;
    // In integer mode any point is refused, even in a whole number such as 5.0.
    return !(OnlyInteger && (text.contains(u'.') || text.contains(u',')));
}

void EditNum::InitField()
{
    CanChange = false;
    WriteText(myFormat(Value));
    LastOkStr = text();
    if (Langage == 0) {
        StrEditNumMin = QStringLiteral("This value should be greater than ");
        StrEditNumMax = QStringLiteral("This value should be less than ");
        Warning = QStringLiteral("Warning");
    } else if (Langage == 1) {
        StrEditNumMin = QStringLiteral("Cette valeur doit être supérieure à ");
        StrEditNumMax = QStringLiteral("Cette valeur doit être inférieure à ");
        Warning = QStringLiteral("Attention");
    }
    CanChange = true;
}

void EditNum::Set(qint32 value)
{
    // The limits are compared as reals, then the result is cut toward zero back to a whole number,
    // which is what Value then holds.
    if (HasMinimum)
        value = NumberText::CutToInt32(std::max(double(value), MinValue));
    if (HasMaximum)
        value = NumberText::CutToInt32(std::min(double(value), MaxValue));
    CanChange = false;
    Value = value;
    WriteText(myFormat(Value));
    CanChange = true;
}

void EditNum::Set(double value)
{
    CanChange = false;
    if (HasMinimum)
        value = std::max(value, MinValue);
    if (HasMaximum)
        value = std::min(value, MaxValue);
    Value = value;
    WriteText(myFormat(Value));
    CanChange = true;
}
