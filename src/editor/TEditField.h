#pragma once

#include "editor/LineParts.h"

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>

class QAction;
class QMenu;

// Bits of a record field's Kind word.
inline constexpr quint64 kKindEntry = 0x01;         // field of an entry row (not the subject)
inline constexpr quint64 kKindPlain = 0x02;         // plain look
inline constexpr quint64 kKindPassword = 0x04;      // password value: masked
inline constexpr quint64 kKindUrl = 0x08;           // URL look: blue, underlined
inline constexpr quint64 kKindStoreOnReturn = 0x10; // Return stores a pending edit
inline constexpr quint64 kKindReserved = 0x20;      // cleared on every record field
inline constexpr quint64 kKindRecordField = 0x40;   // set on every record field
inline constexpr quint64 kKindNote = 0x80;          // note field

// The note text style: taken from the field opened last, applied to every row field.
namespace TamsaNotes {
inline QColor TColor = QColor(0, 0, 0);
inline qint32 TSize = 0;
inline bool TBold = false;
inline bool TItalic = false;
inline bool TUnderline = false;
// Background colours of the note, document, URL and password fields (preferences).
inline QColor ColorNote = QColor(0xFF, 0xFF, 0xFF);
inline QColor ColorDoc = QColor(0xFF, 0xFF, 0xFF);
inline QColor ColorUrl = QColor(0xFF, 0xFF, 0xFF);
inline QColor ColorPsw = QColor(0xFF, 0xFF, 0xFF);
} // namespace TamsaNotes

// The editing lock's refusal: the click sound, then "Your data are locked.".
void TellDataLocked();
// Sets a field's background colour.
void PaintBackground(QWidget* field, const QColor& c);
// Shift, Control and the like: pressed alone they type nothing.
bool IsModifierKey(int key);

// A text field of the record editor: the subject field and the note, document, URL label,
// URL and password label fields. Single-line unless made multi-line (notes).
class TEditField : public QTextEdit {
    Q_OBJECT
public:
    explicit TEditField(QWidget* parent = nullptr);

    // Properties, in declaration order.
    bool noChange = false; // while set, a change of the text is not an edit
    quint64 Kind = 0;
    quint64 InitialMode = 0;
    qint32 Mode = 0;
    bool UrlActivated = false;
    bool PswKind = false;
    bool KeyDone = false;
    qint32 ID = 0;
    bool ClickDone = false;
    QColor CouleurDuFond = QColor(0, 0, 0);

    // One line (Return adds no line, no vertical scroll bar) or several.
    void SetMultiline(bool multiline);
    bool Multiline() const { return m_multiline; }

    // The text as given: the lines shown in parts are whole again.
    QString Text() const;
    // Replaces the text; it takes the field's alignment. A line longer than kShownLine is shown
    // in parts (see LineParts); a field of one line then wraps.
    void SetText(const QString& s);
    static constexpr qsizetype kShownLine = LineParts::kLength;
    // The alignment of every line of the field, whatever its text: a look of the field, so no
    // edit, no step of the undo history, and kept through every new text and every undo.
    void SetAlignment(Qt::Alignment a);
    Qt::Alignment Alignment() const;
    // Gives the whole text, and what is typed next, this look. Right after a fill the undo
    // history is empty and stays so; after typing the change joins the last step, so that undo
    // takes back the typing only.
    void Restyle(const QTextCharFormat& look);

    void Set(const QString& s);
    void SetField();
    void SetBackColor(const QColor& c);

    // Events, in method-table order.
    void Event_TextChange();
    void Event_GotFocus();
    bool Event_KeyDown(QKeyEvent* event);
    void Event_Open();
    void Event_SelChange();
    void Event_EnableMenuItems();
    // Appends the items for the lock and the field's Kind; false in every case.
    bool Event_ConstructContextualMenu(QMenu* base);
    // True only when the lock refused the choice.
    bool Event_ContextualMenuAction(QAction* item);

signals:
    void ColorChanged(TEditField* field);

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The text from start to end, the parts of a line joined.
    QString TextBetween(int start, int end) const;
    // The line break typed where a part of a long line began is a line break of the text.
    void BreakTypedLine();
    // Backspace at the start of a part, or Delete at the end of the part before one, takes the
    // character beyond the join; true when the key was taken so.
    bool DeleteAcrossPart(QKeyEvent* e);

    bool m_multiline = false;
    bool m_inParts = false; // some line is shown in parts
    QString m_lastText; // the text at the last change, to tell text changes from style changes
};

// The field's whole text and what is typed next take the colour c.
void PaintText(TEditField* field, const QColor& c);
