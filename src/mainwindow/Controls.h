#pragma once

#include "app/Guard.h"

#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <functional>

class QAbstractItemView;
class QMouseEvent;
class QPixmap;
class QTreeView;
class QTreeWidget;
class QTreeWidgetItem;

// A control's index in its control set: 0 for a row template, position + 1 for a row's
// control, -1 for a control of no set.
qint32 ControlIndex(const QWidget* control);
void SetControlIndex(QWidget* control, qint32 index);

// A new control of a window, with its name and place.
template <typename T>
T* NamedControl(QWidget* parent, const char* name, QRect place)
{
    auto* c = new T(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(place);
    return c;
}

// Runs one of the window's handlers, guarded, on each emission of a control's signal.
template <typename C, typename Signal, typename W>
void RunOn(C* control, Signal signal, W* window, void (W::*handler)())
{
    QObject::connect(control, signal, window, [window, handler] { guarded([&] { (window->*handler)(); }); });
}

// A push button of the window that never turns default on its own; a click runs the handler.
template <typename W>
QPushButton* HandlerButton(W* window, const char* name, QRect place, void (W::*handler)())
{
    auto* b = NamedControl<QPushButton>(window, name, place);
    b->setAutoDefault(false);
    RunOn(b, &QPushButton::clicked, window, handler);
    return b;
}

// What each activation does to a window's Ok and Cancel: the captions of the language, the
// buttons' height, Ok 20 from the left and Cancel level with it, 20 from the right edge.
void PlaceOkCancel(QWidget* window, QPushButton* ok, QPushButton* cancel);

// The window's bevel button: a picture, no caption, never takes the keyboard focus.
class BevelButton : public QToolButton {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent);
    // Shows the picture as it is, enabled or not; an absent picture leaves the face empty.
    void SetIcon(const QPixmap* picture);
    const QPixmap* Icon() const { return m_picture; }

    // Runs on every move of the pointer over the button.
    std::function<void(BevelButton*)> MouseMove;

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;

private:
    const QPixmap* m_picture = nullptr;
};

// A static text of the window.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    void SetTextColor(const QColor& c);
};

// The disclosure triangle: Value true shows it open (pointing down).
class DisclosureTriangle : public QToolButton {
    Q_OBJECT
public:
    explicit DisclosureTriangle(QWidget* parent);
    bool Value() const { return isChecked(); }
    void SetValue(bool v) { setChecked(v); }
};

// Gives every row of a list the same height in pixels.
class FixedRowHeight : public QStyledItemDelegate {
public:
    FixedRowHeight(int height, QObject* parent) : QStyledItemDelegate(parent), m_height(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    int Height() const { return m_height; }

private:
    int m_height;
};

// Sets up a list of the window: fixed columns, no hierarchy, single selection, no dragging;
// rowHeight <= 0 keeps the platform's row height.
void SetUpListView(QTreeView* list, int rowHeight);
// The same for a list box, with its columns and heading (column titles separated by tabs,
// empty for none).
void SetUpListBox(QTreeWidget* list, int columns, const QString& heading, int rowHeight);

// Hands the presses on a list to a handler before the list sees them: the press and the cell
// under it (invalid when none). A press the handler returns true for is kept from the list,
// and so is its release; with keepDrags every move made with a button held is kept from the
// list as well, so that no drag selects.
class ListPresses : public QObject {
public:
    using Handler = std::function<bool(const QMouseEvent&, const QModelIndex&)>;
    ListPresses(QAbstractItemView* list, Handler handler, bool keepDrags = false);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QAbstractItemView* m_list;
    Handler m_handler;
    bool m_keepDrags;
    bool m_keepRelease = false;
};

// Sorts rows on a column, ascending and stable, in the system's text order (as the records
// list sorts its subjects).
void SortRows(QList<QTreeWidgetItem*>& rows, int column);
// Sorts a list's rows on a column, ascending, in the system's text order; tags, selection and the
// current row move with their rows.
void SortListRows(QTreeWidget* list, int column);

// Selects that row of a list and no other (none for -1).
void SelectOnly(QTreeWidget* list, int row);
// A list's row height in pixels: its fixed one, else the height of its first row.
int RowHeight(const QTreeWidget* list);
// Scrolls a list (scrolling by rows) so that the row is its first visible one, as far as its
// rows allow; rows just added count.
void SetFirstVisibleRow(QTreeWidget* list, int row);

// Check boxes, radio buttons and one-line labels of the dialogs grow to show their whole
// caption in the language and font in force, within their parent: rightwards, a right-aligned
// label leftwards, a centred one both ways. They grow as a dialog shows and whenever a caption
// of a shown dialog changes; installed once, on the application.
class QCoreApplication;
void GrowDialogCaptions(QCoreApplication& application);

// A name the user gave, as the caption of a button or a menu item shows it: each "&" doubled,
// so that none marks a shortcut.
QString CaptionText(const QString& name);

// The design's fonts: family "System" is the application font; size 0 keeps the default size.
// Sizes are in pixels, as the design's points were on its 72 dpi screens.
void SetDesignFont(QWidget* w, const QString& family, int pixelSize, bool bold = false, bool italic = false);
