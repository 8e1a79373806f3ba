/*
 * The value field of a password row, built on a one-line editor. Set loads the text through
 * MacRoman::sanitize and picks masked or clear echo from the Kind bits; SetField then gives the
 * URL or plain colour. While the pointer is over a password field its text shows in clear, and
 * leaving the field masks it again and stores the main window's pending edits. A text change marks
 * the note changed unless noChange is set, and a change that reaches a locked field is undone from
 * m_lastText.
 */
#include "editor/TEditPsw.h"

#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "mainwindow/MW.h"
#include "platform/MacRoman.h"

#include <QKeyEvent>
#include <QPalette>

TEditPsw::TEditPsw(QWidget* parent)
    : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    // Every text change, typed or set by code, comes to Event_TextChange; noChange is what tells
    // the two apart.
    connect(this, &QLineEdit::textChanged, this, [this] { guarded([this] { Event_TextChange(); }); });
}

void TEditPsw::Set(const QString& s)
{
    setText(MacRoman::sanitize(s));
    // InitialMode keeps the Kind the field was filled with.
    InitialMode = Kind;
    // Echo goes back to clear first, so a field reused for a row that is not a password is not
    // left masked.
    setEchoMode(QLineEdit::Normal);
    if (TamsaBasic::IsOfKind(Kind, kKindPassword)) {
        PswKind = true;
        setEchoMode(QLineEdit::Password);
    } else {
        PswKind = false;
    }
    UrlActivated = true;
    SetField();
}

void TEditPsw::SetField()
{
    QPalette p = palette();
    // The URL look wins when both the URL and plain bits are set, as the branches are tried in
    // that order.
    if (TamsaBasic::IsOfKind(Kind, kKindUrl)) {
        p.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
        setPalette(p);
        QFont f = font();
        f.setUnderline(true);
        setFont(f);
    } else if (TamsaBasic::IsOfKind(Kind, kKindPlain)) {
        // One colour for the whole line; the selection stays where it is.
        p.setColor(QPalette::Text, QColor(0, 0, 0));
        setPalette(p);
    }
}

void TEditPsw::SetBackColor(const QColor& c)
{
    PaintBackground(this, c);
    // CouleurDuFond keeps the colour just painted.
    CouleurDuFond = c;
}

void TEditPsw::Event_MouseEnter()
{
    if (PswKind)
        setEchoMode(QLineEdit::Normal);
}

void TEditPsw::Event_MouseExit()
{
    if (PswKind)
        setEchoMode(QLineEdit::Password);
    // Leaving the field stores any pending edit of the shown record.
    if (mw().NoteHasChanged)
        mw().StoreInMyRecord();
}

void TEditPsw::Event_TextChange()
{
    // While noChange is set, the text is only remembered, so that the lock can later put it back.
    if (noChange) {
        m_lastText = text();
        return;
    }
    if (mw().SaisieLocked) {
        // Paste, drop or undo reached a locked field: put the text back.
        noChange = true;
        setText(m_lastText);
        noChange = false;
        return;
    }
    m_lastText = text();
    mw().NoteHasChanged = true;
    mw().CheckChanged();
}

bool TEditPsw::Event_KeyDown(QKeyEvent*)
{
    if (mw().SaisieLocked) {
        TellDataLocked();
        // True swallows the key, so nothing is typed into a locked field.
        return true;
    }
    return false;
}

void TEditPsw::enterEvent(QEnterEvent* e)
{
    QLineEdit::enterEvent(e);
    guarded([this] { Event_MouseEnter(); });
}

void TEditPsw::leaveEvent(QEvent* e)
{
    QLineEdit::leaveEvent(e);
    guarded([this] { Event_MouseExit(); });
}

void TEditPsw::keyPressEvent(QKeyEvent* e)
{
    // A modifier pressed alone goes straight to the editor, so Shift or Control does not trigger
    // the lock's refusal.
    if (IsModifierKey(e->key())) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // handled starts true, so the editor gets the key only when Event_KeyDown actually returns
    // false.
    bool handled = true;
    guarded([&] { handled = Event_KeyDown(e); });
    if (!handled)
        QLineEdit::keyPressEvent(e);
}
