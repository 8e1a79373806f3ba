/*
 * A QTextEdit-based record field that holds plain text, reports edits to the main window, and
 * refuses changes while the window's SaisieLocked is set. SetText splits each long line into
 * paragraphs marked as parts, so wrapping lays them out piece by piece. Text and TextBetween join
 * those parts back, so callers get the lines as they were set. The lock is checked on every path
 * that can change text: keys, shortcuts, input method, paste and drop, and the context menu. The
 * menu is built with data tags that Event_ContextualMenuAction reads back. Edits reach the window
 * through Event_TextChange unless noChange is set.
 */
#include "editor/TEditField.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "mainwindow/MW.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStringView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <utility>

namespace {

QAction* menuItem(const char* name)
{
    // Null when there is no menu bar or no item by that name; every caller checks it.
    MainMenuBar* bar = app().MenuBar();
    return bar ? bar->Item(QString::fromLatin1(name)) : nullptr;
}

// Key sequences that change the text; while locked they must reach the key handler.
bool isEditingShortcut(QKeyEvent* e)
{
    // Listed so that event can claim them as ShortcutOverride while locked, which sends them to
    // keyPressEvent and its refusal instead of to a shortcut.
    return e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) || e->matches(QKeySequence::Undo)
        || e->matches(QKeySequence::Redo) || e->matches(QKeySequence::Delete)
        || e->matches(QKeySequence::DeleteEndOfWord) || e->matches(QKeySequence::DeleteStartOfWord)
        || e->matches(QKeySequence::DeleteEndOfLine) || e->matches(QKeySequence::DeleteCompleteLine)
        || e->matches(QKeySequence::Backspace) || e->matches(QKeySequence::InsertLineSeparator)
        || e->matches(QKeySequence::InsertParagraphSeparator);
}

// Marks a paragraph that goes on the line of the one before: a part of a long line.
constexpr int kPartOfLine = QTextFormat::UserProperty + 1;

bool isPart(const QTextBlock& b)
{
    return b.blockFormat().boolProperty(kPartOfLine);
}

// Where QTextDocument starts a new paragraph in a text it is given ("\r\n" is one break).
bool breaksParagraph(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

// The text with a paragraph break before every part of its long lines; parts gets the numbers
// of the paragraphs that go on the line before.
QString inParts(const QString& text, QList<int>& parts)
{
    // Example, if LineParts::Starts gives {1} for "cd": "ab\ncd" becomes "ab\nc" + separator + "d"
    // and parts is {2}. Paragraph 2, "d", then goes on the line of "c".
    QString out;
    int paragraph = 0;
    qsizetype lineStart = 0;
    // i runs up to text.size() inclusive, so the last line, which has no break after it, is also
    // cut into parts.
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !breaksParagraph(text[i]))
            continue;
        const QStringView line = QStringView(text).mid(lineStart, i - lineStart);
        qsizetype from = 0;
        for (qsizetype cut : LineParts::Starts(line)) {
            out += line.mid(from, cut - from);
            out += QChar::ParagraphSeparator;
            parts.append(++paragraph);
            from = cut;
        }
        out += line.mid(from);
        if (i == text.size())
            break;
        out += text[i];
        // "\r\n" is copied whole and counted once, so the paragraph numbers stay in step with
        // QTextDocument's block numbers.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            out += text[++i];
        ++paragraph;
        lineStart = i + 1;
    }
    // With no cuts the text is returned as given.
    return parts.isEmpty() ? text : out;
}

} // namespace

bool IsModifierKey(int key)
{
    // keyPressEvent passes these keys straight to QTextEdit, so pressing Shift or Ctrl alone in a
    // locked field does not bring up the locked message.
    switch (key) {
    case Qt::Key_Shift: case Qt::Key_Control: case Qt::Key_Meta: case Qt::Key_Alt: case Qt::Key_AltGr:
    case Qt::Key_CapsLock: case Qt::Key_NumLock: case Qt::Key_ScrollLock: case Qt::Key_Super_L:
    case Qt::Key_Super_R: case Qt::Key_Hyper_L: case Qt::Key_Hyper_R: case Qt::Key_unknown:
        return true;
    default:
        return false;
    }
}

void TellDataLocked()
{
    // Plays the click sound, then shows the locked message in a modal caution box.
    Res::Play(Res::click());
    modal().MsgBox(TEditFieldModule::StrDataLocked, Modal::IconCaution, TamsaBasic::Warning + QStringLiteral("!"));
}

void PaintBackground(QWidget* field, const QColor& c)
{
    // Base is the palette role QTextEdit fills its viewport with, so only the background changes.
    QPalette p = field->palette();
    p.setColor(QPalette::Base, c);
    field->setPalette(p);
}

void PaintText(TEditField* field, const QColor& c)
{
    // Only the foreground is set; Restyle merges it, so size, weight and other character
    // properties stay as they were.
    QTextCharFormat f;
    f.setForeground(c);
    field->Restyle(f);
}

TEditField::TEditField(QWidget* parent)
    : QTextEdit(parent)
{
    // No rich text keeps pasted formatting out. Tab moves the focus along the chain that
    // MW::ChainRecordFields lays, instead of inserting a tab.
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetMultiline(false);
    connect(this, &QTextEdit::textChanged, this, [this] { guarded([this] { Event_TextChange(); }); });
    connect(this, &QTextEdit::selectionChanged, this, [this] { guarded([this] { Event_SelChange(); }); });
    if (MainMenuBar* bar = app().MenuBar()) {
        if (QMenu* edit = bar->Child(QStringLiteral("EditMenu")))
            connect(edit, &QMenu::aboutToShow, this, [this] {
                if (hasFocus())
                    guarded([this] { Event_EnableMenuItems(); });
            });
    }
    // Copies the field's starting character style into the TamsaNotes text globals.
    Event_Open();
}

void TEditField::SetMultiline(bool multiline)
{
    m_multiline = multiline;
    // Wrapping stays on for a one-line field whose text is in parts; otherwise the parts would all
    // show on one long line.
    setLineWrapMode(multiline || m_inParts ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(multiline ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TEditField::SetText(const QString& s)
{
    QList<int> parts;
    const QString shown = inParts(s, parts);
    // m_inParts decides whether Text joins part paragraphs and whether keys must keep parts
    // joined.
    m_inParts = !parts.isEmpty();
    // One line unwrapped would be laid out whole at once.
    setLineWrapMode(m_multiline || m_inParts ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setPlainText(shown);
    if (!m_inParts)
        return;
    // The marks are no edit and no step of the undo history.
    const bool wasNoChange = std::exchange(noChange, true);
    QTextDocument* doc = document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextBlockFormat part;
    part.setProperty(kPartOfLine, true);
    QTextCursor c(doc);
    c.beginEditBlock();
    for (int n : parts) {
        // The numbers from inParts are QTextDocument block numbers, because breaksParagraph breaks
        // where the document does.
        c.setPosition(doc->findBlockByNumber(n).position());
        c.mergeBlockFormat(part);
    }
    c.endEditBlock();
    // The previous undo setting and noChange come back, so a caller's own noChange stays in force.
    doc->setUndoRedoEnabled(undo);
    noChange = wasNoChange;
}

QString TEditField::Text() const
{
    // characterCount counts the document's final paragraph separator, so minus one leaves it out.
    return TextBetween(0, document()->characterCount() - 1);
}

QString TEditField::TextBetween(int start, int end) const
{
    const QTextDocument* doc = document();
    QString out;
    // Each block after the one holding start adds a '\n' before its text unless it is a part.
    // Example: blocks "ab", "c" and "d" (a part) give "ab\ncd".
    for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() <= end; b = b.next()) {
        if (b.position() > start && !(m_inParts && isPart(b)))
            out += u'\n';
        const int from = qMax(start, b.position()) - b.position();
        // length minus one stops before the block's own separator; from and to clip the block to
        // the start-end range.
        const int to = qMin(end, b.position() + b.length() - 1) - b.position();
        out += QStringView(b.text()).mid(from, to - from);
    }
    // As QTextDocument::toPlainText gives them, but a no-break space stays one.
    for (QChar& c : out)
        if (c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1))
            c = u'\n';
    return out;
}

void TEditField::BreakTypedLine()
{
    // Enter inside a part splits its block, and the new block inherits the part mark; clearing it
    // makes the new line a real line.
    QTextCursor c = textCursor();
    if (!isPart(c.block()))
        return;
    QTextBlockFormat whole = c.blockFormat();
    whole.clearProperty(kPartOfLine);
    // Joined to Enter's edit block, so one undo removes both the break and the format change.
    c.joinPreviousEditBlock();
    c.setBlockFormat(whole);
    c.endEditBlock();
}

void TEditField::SetAlignment(Qt::Alignment a)
{
    // The alignment applies to the whole document, through its default text option.
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(a);
    document()->setDefaultTextOption(option);
}

Qt::Alignment TEditField::Alignment() const
{
    return document()->defaultTextOption().alignment();
}

void TEditField::Restyle(const QTextCharFormat& look)
{
    QTextDocument* doc = document();
    // With no undo history, as after a fresh fill, the restyle is made without recording undo.
    // Otherwise it joins the last edit block, so undoing that edit undoes the restyle too.
    const bool fresh = !doc->isUndoAvailable() && !doc->isRedoAvailable();
    const bool wasNoChange = noChange;
    noChange = true;
    if (fresh)
        doc->setUndoRedoEnabled(false);
    QTextCursor all(doc);
    if (!fresh)
        all.joinPreviousEditBlock();
    all.select(QTextCursor::Document);
    all.mergeCharFormat(look);
    if (!fresh)
        all.endEditBlock();
    // The caret's format gets the look as well, so newly typed text matches.
    mergeCurrentCharFormat(look);
    if (fresh)
        doc->setUndoRedoEnabled(true);
    noChange = wasNoChange;
}

void TEditField::Set(const QString& s)
{
    SetText(MacRoman::sanitize(s));
    // InitialMode keeps the Kind the field had when its text was set, and SetField then applies
    // that kind's look.
    InitialMode = Kind;
    PswKind = false;
    UrlActivated = true;
    SetField();
}

void TEditField::SetField()
{
    // When both bits are set, the URL look takes precedence over the plain one.
    if (TamsaBasic::IsOfKind(Kind, kKindUrl)) {
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        QTextCharFormat f;
        f.setForeground(QColor(0x00, 0x00, 0xFF));
        f.setFontUnderline(true);
        all.mergeCharFormat(f);
        QTextCharFormat typing = currentCharFormat();
        // Merging into the caret's format makes text typed later blue and underlined too.
        typing.merge(f);
        setCurrentCharFormat(typing);
    } else if (TamsaBasic::IsOfKind(Kind, kKindPlain)) {
        // The selection itself: the cursor keeps its start and length.
        QTextCharFormat f;
        f.setForeground(QColor(0, 0, 0));
        f.setFontUnderline(false);
        textCursor().mergeCharFormat(f);
        mergeCurrentCharFormat(f);
    }
}

void TEditField::SetBackColor(const QColor& c)
{
    PaintBackground(this, c);
    // CouleurDuFond keeps the colour so the colour picker starts from it and the paired field can
    // copy it.
    CouleurDuFond = c;
}

void TEditField::Event_TextChange()
{
    // Style-only changes also emit textChanged; comparing the joined text skips them. m_lastText
    // is updated even under noChange, so later real edits are compared against the filled text.
    const QString text = Text();
    if (text == m_lastText)
        return; // a change of style only
    m_lastText = text;
    if (noChange)
        return;
    // Marks the record as edited; the window then checks for changes and applies its text size.
    mw().NoteHasChanged = true;
    mw().CheckChanged();
    mw().SetTextSize();
}

void TEditField::Event_GotFocus()
{
    // Whole text selected, so typing replaces it.
    selectAll();
}

bool TEditField::Event_KeyDown(QKeyEvent* event)
{
    // Read-only is refreshed from the lock on each key, so an unlock takes effect at the next key
    // press. Returning true swallows the key.
    setReadOnly(mw().SaisieLocked);
    if (isReadOnly()) {
        TellDataLocked();
        return true;
    }
    // Return stores the record's pending edits but still returns false, so the key goes on; a
    // one-line field then ignores it in keyPressEvent.
    if (TamsaBasic::IsOfKind(Kind, kKindStoreOnReturn) && event->text() == QStringLiteral("\r")
        && mw().NoteHasChanged)
        mw().StoreInMyRecord();
    return false;
}

void TEditField::Event_Open()
{
    ClickDone = false;
    KeyDone = false;
    const QTextCharFormat f = currentCharFormat();
    // Each value falls back to the palette or font when the format does not set that property.
    TamsaNotes::TColor = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color()
                                                                     : palette().color(QPalette::Text);
    const double size = f.fontPointSize() > 0 ? f.fontPointSize() : font().pointSizeF();
    TamsaNotes::TSize = qRound(size);
    TamsaNotes::TBold = f.hasProperty(QTextFormat::FontWeight) ? f.fontWeight() >= QFont::Bold : font().bold();
    TamsaNotes::TItalic = f.hasProperty(QTextFormat::FontItalic) ? f.fontItalic() : font().italic();
    TamsaNotes::TUnderline = f.hasProperty(QTextFormat::FontUnderline) ? f.fontUnderline() : font().underline();
}

void TEditField::Event_SelChange()
{
    const QTextCursor c = textCursor();
    const QString selected = TextBetween(c.selectionStart(), c.selectionEnd());
    // An empty selection, or one as long as the whole text such as the selectAll on focus, leaves
    // StringToFind unchanged. Selecting "bc" in "abc" sets it.
    if (!selected.isEmpty() && selected.size() != Text().size())
        mw().StringToFind = selected;
}

void TEditField::Event_EnableMenuItems()
{
    const bool locked = mw().SaisieLocked;
    // Cut, Paste and Undo follow the lock while this field has the focus.
    if (QAction* cut = menuItem("EditCut"))
        cut->setEnabled(!locked);
    if (QAction* paste = menuItem("EditPaste"))
        paste->setEnabled(!locked);
    // The Edit menu's undo and erase would change a locked field too.
    if (QAction* undo = menuItem("EditUndo"))
        undo->setEnabled(!locked);
    // Locking makes the field read-only here, but only the next key or menu action makes it
    // editable again.
    if (locked)
        setReadOnly(true);
}

bool TEditField::event(QEvent* e)
{
    if (mw().SaisieLocked) {
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            // Editing shortcuts come to the key handler, which refuses them.
            if (isEditingShortcut(static_cast<QKeyEvent*>(e))) {
                // Accepting the override makes Qt deliver the key to keyPressEvent instead of
                // running the shortcut.
                e->accept();
                return true;
            }
            break;
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
            // Input-method text and the built-in menu bypass keyPressEvent, so read-only is what
            // blocks them.
            setReadOnly(true);
            break;
        default:
            break;
        }
    }
    return QTextEdit::event(e);
}

void TEditField::keyPressEvent(QKeyEvent* e)
{
    if (IsModifierKey(e->key())) {
        QTextEdit::keyPressEvent(e);
        return;
    }
    bool handled = true;
    guarded([&] { handled = Event_KeyDown(e); });
    if (handled)
        return;
    // Ignored rather than swallowed, so the parent sees Return.
    if (!m_multiline && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->ignore(); // one line: Return adds no line
        return;
    }
    if (m_inParts && DeleteAcrossPart(e))
        return;
    QTextEdit::keyPressEvent(e);
    // Runs after QTextEdit has inserted the break, when the caret sits in the new block.
    if (m_inParts && e->matches(QKeySequence::InsertParagraphSeparator))
        BreakTypedLine();
}

bool TEditField::DeleteAcrossPart(QKeyEvent* e)
{
    QTextCursor c = textCursor();
    if (c.hasSelection())
        return false;
    // Either the Backspace key sequence or a bare Backspace key counts as deleting backwards.
    const bool back = e->matches(QKeySequence::Backspace) || (e->key() == Qt::Key_Backspace && !e->modifiers());
    const bool ahead = e->matches(QKeySequence::Delete);
    // Example: with blocks "c" and "d" (a part) and the caret before "d", Backspace first removes
    // the hidden break, joining "cd", then removes "c", so one visible character goes, as the user
    // expects.
    const bool across = back ? c.atBlockStart() && isPart(c.block()) : ahead && c.atBlockEnd() && isPart(c.block().next());
    if (!across)
        return false;
    // The join of two parts shows nothing: the key takes the character beyond it too.
    c.beginEditBlock();
    if (back) {
        c.deletePreviousChar();
        c.deletePreviousChar();
    } else {
        c.deleteChar();
        c.deleteChar();
    }
    c.endEditBlock();
    // Putting the cursor back moves the visible caret to where the deletion happened.
    setTextCursor(c);
    return true;
}

void TEditField::focusInEvent(QFocusEvent* e)
{
    QTextEdit::focusInEvent(e);
    // The focus moved here by the keyboard or by the program selects the whole text. A click
    // puts the caret where it lands (below); the focus coming back from a menu, a popup or
    // another window leaves the text and the caret as they were.
    const Qt::FocusReason r = e->reason();
    const bool movedHere = r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::ShortcutFocusReason
                           || r == Qt::OtherFocusReason;
    guarded([this, movedHere] {
        if (movedHere)
            Event_GotFocus();
        // Runs on every focus-in, including a click, so the Edit items follow this field's lock
        // state.
        Event_EnableMenuItems();
    });
}

void TEditField::focusOutEvent(QFocusEvent* e)
{
    QTextEdit::focusOutEvent(e);
    // A menu opening over the field, or the menu bar taking the keys, keeps the items as
    // the field set them.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::MenuBarFocusReason)
        return;
    // Other controls find the Edit items as the program left them.
    guarded([] {
        // Named items that are missing are skipped.
        for (const char* name : {"EditCut", "EditPaste", "EditUndo"})
            if (QAction* item = menuItem(name))
                item->setEnabled(true);
    });
}

void TEditField::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        // A right click puts the caret where it lands, as a left click does, unless it lands
        // on the selection, which stays for the menu's Cut and Copy.
        const QTextCursor at = cursorForPosition(e->position().toPoint());
        const QTextCursor now = textCursor();
        // A click inside the selection, its ends included, keeps the selection.
        if (!now.hasSelection() || at.position() < now.selectionStart() || at.position() > now.selectionEnd())
            setTextCursor(at);
    }
    QTextEdit::mousePressEvent(e);
}

bool TEditField::canInsertFromMimeData(const QMimeData* source) const
{
    // Refusing here also stops drops from being accepted while locked.
    if (mw().SaisieLocked)
        return false;
    return QTextEdit::canInsertFromMimeData(source);
}

void TEditField::insertFromMimeData(const QMimeData* source)
{
    // Paste, drop and middle-click paste all come here.
    if (mw().SaisieLocked)
        return;
    QTextEdit::insertFromMimeData(source);
}

bool TEditField::Event_ConstructContextualMenu(QMenu* base)
{
    // The tag is stored as the action's data; Event_ContextualMenuAction chooses what to do by
    // that tag.
    const auto add = [base](const QString& caption, const char* tag, bool enabled = true) {
        QAction* a = base->addAction(caption);
        a->setData(QString::fromLatin1(tag));
        a->setEnabled(enabled);
    };
    const bool selection = textCursor().hasSelection();
    if (mw().SaisieLocked) {
        // The locked menu holds the locked notice and Copy only.
        base->addAction(TEditFieldModule::StrDataLocked);
        base->addSeparator();
        add(TEditFieldModule::StrCopy, "copy", selection);
        return false;
    }
    // app().Clip is used when set; otherwise the system clipboard decides whether Paste is
    // enabled.
    const QClipboard* clip = app().Clip ? app().Clip : QGuiApplication::clipboard();
    add(TEditFieldModule::StrCut, "cut", selection);
    add(TEditFieldModule::StrCopy, "copy", selection);
    add(TEditFieldModule::StrPaste, "paste", clip && !clip->text().isEmpty());
    if (TamsaBasic::IsOfKind(Kind, kKindEntry)) {
        const QString size = QString::number(app().TextSize);
        base->addSeparator();
        add(TEditFieldModule::StrTextP + QStringLiteral(" (") + size + QStringLiteral(" +1)"), "textsize+");
        add(TEditFieldModule::StrTextM + QStringLiteral(" (") + size + QStringLiteral(" -1)"), "textsize-");
        add(TamsaNotes::StrBackGroundColor, "backolor");
    }
    if (TamsaBasic::IsOfKind(Kind, kKindNote)) {
        const QString height = QString::number(mw().NoteHeight);
        add(TamsaNotes::StrIncreaseNoteHeight + QStringLiteral(" (") + height + QStringLiteral(" +100) pixels"),
            "theightsize+");
        // Decrease is offered only from 200, so the height never drops below 100.
        if (mw().NoteHeight >= 200)
            add(TamsaNotes::StrDecreaseNoteHeight + QStringLiteral(" (") + height + QStringLiteral(" -100) pixels"),
                "theightsize-");
    }
    return false;
}

bool TEditField::Event_ContextualMenuAction(QAction* item)
{
    MW& m = mw();
    // Any chosen item, Copy included, meets the lock check first.
    setReadOnly(m.SaisieLocked);
    if (isReadOnly()) {
        TellDataLocked();
        return true;
    }
    const QString tag = item->data().toString();
    const auto textSize = [this, &m](qint32 n) {
        QFont f = font();
        // The pixel size is kept at 1 or more, while TSize and ChangeTextSize get n as is; with
        // TextSize 1, "minus" gives n = 0 and a 1-pixel font.
        f.setPixelSize(qMax(1, n));
        setFont(f);
        TamsaNotes::TSize = n;
        m.ChangeTextSize(n);
    };
    const auto noteHeight = [&m](qint32 delta) {
        // Rebuilt from the record: pending edits are stored first, so none is lost.
        if (m.NoteHasChanged)
            m.StoreInMyRecord();
        m.NoteHeight += delta;
        // Redisplaying the record rebuilds every row, so all notes take the new height.
        m.AfficheRecord(m.CurrentRecordIndex);
    };
    if (tag == u"cut") {
        cut();
    } else if (tag == u"copy") {
        copy();
    } else if (tag == u"paste") {
        paste();
    } else if (tag == u"textsize+") {
        textSize(app().TextSize + 1);
    } else if (tag == u"textsize-") {
        textSize(app().TextSize - 1);
    } else if (tag == u"backolor") {
        // A cancelled picker returns no colour and nothing changes. ColorChanged lets the window
        // colour the paired field and save the preferences.
        if (const std::optional<QColor> c = modal().SelectColor(CouleurDuFond, QStringLiteral("Select a Color"))) {
            SetBackColor(*c);
            emit ColorChanged(this);
        }
    } else if (tag == u"theightsize+") {
        noteHeight(100);
    } else if (tag == u"theightsize-") {
        noteHeight(-100);
    }
    return false;
}

void TEditField::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu menu(this);
    guarded([&] { Event_ConstructContextualMenu(&menu); });
    // exec blocks until the menu closes; a click outside returns null and no action runs.
    if (QAction* chosen = menu.exec(e->globalPos()))
        guarded([&] { Event_ContextualMenuAction(chosen); });
}
