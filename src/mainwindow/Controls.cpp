/*
 * Holds shared helpers for hand-placed windows. They set up and place controls, and give list rows
 * a fixed height through FixedRowHeight, which RowHeight recognises. ListPresses intercepts list
 * presses. The row helpers sort, select and scroll QTreeWidget rows. GrowDialogCaptions installs
 * an application-wide filter that widens dialog controls whose captions no longer fit. The font
 * helper maps the design's font names and sizes.
 */
#include "mainwindow/Controls.h"

#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "records/SubjectOrder.h"
#include "texts/TamsaBasicTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHeaderView>
#include <QIcon>
#include <QMouseEvent>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

void PlaceOkCancel(QWidget* window, QPushButton* ok, QPushButton* cancel)
{
    // Both buttons get the shared height, but each keeps its own width.
    for (QPushButton* b : {ok, cancel})
        b->resize(b->width(), TamsaBasic::PBHeight);
    ok->setText(TamsaBasic::StrOk);
    cancel->setText(TamsaBasic::StrCancel);
    ok->move(20, ok->y());
    // Cancel's x is the window width minus 20 minus its own width; in a 600-wide window, a
    // 120-wide Cancel lands at 460. Its y is taken from Ok, so the two line up.
    cancel->move(window->width() - 20 - cancel->width(), ok->y());
}

qint32 ControlIndex(const QWidget* control)
{
    // The index is stored as a dynamic property named "Index"; a control that never got one reads
    // as -1.
    const QVariant v = control->property("Index");
    return v.isValid() ? v.toInt() : -1;
}

void SetControlIndex(QWidget* control, qint32 index)
{
    control->setProperty("Index", index);
}

BevelButton::BevelButton(QWidget* parent) : QToolButton(parent)
{
    // Mouse tracking makes moves reach mouseMoveEvent even with no button held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void BevelButton::mouseMoveEvent(QMouseEvent* e)
{
    if (MouseMove)
        guarded([this] { MouseMove(this); });
    QToolButton::mouseMoveEvent(e);
}

void BevelButton::enterEvent(QEnterEvent* e)
{
    // Entering the button counts as a move, so the handler runs as soon as the pointer arrives.
    if (MouseMove)
        guarded([this] { MouseMove(this); });
    QToolButton::enterEvent(e);
}

void BevelButton::SetIcon(const QPixmap* picture)
{
    // The pointer is kept even when null, so Icon returns exactly what was last given.
    m_picture = picture;
    if (!picture || picture->isNull()) {
        setIcon(QIcon());
        return;
    }
    // The design gives disabled buttons pictures of their own: show them as drawn.
    QIcon icon;
    icon.addPixmap(*picture, QIcon::Normal);
    icon.addPixmap(*picture, QIcon::Disabled);
    setIcon(icon);
    // The icon size is set to the picture's size, so the picture is not scaled.
    setIconSize(picture->size());
}

Label::Label(QWidget* parent) : QLabel(parent)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAutoFillBackground(true);
}

void Label::SetTextColor(const QColor& c)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, c);
    setPalette(p);
}

DisclosureTriangle::DisclosureTriangle(QWidget* parent) : QToolButton(parent)
{
    setCheckable(true);
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setArrowType(Qt::RightArrow);
    // The arrow follows the checked state, so SetValue changes the arrow through the toggled
    // signal.
    connect(this, &QToolButton::toggled, this, [this](bool on) { setArrowType(on ? Qt::DownArrow : Qt::RightArrow); });
}

QSize FixedRowHeight::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The height is replaced whatever the content asks for; the width stays the style's.
    s.setHeight(m_height);
    return s;
}

void SetUpListBox(QTreeWidget* list, int columns, const QString& heading, int rowHeight)
{
    list->setColumnCount(columns);
    // Passing 0 keeps SetUpListView from adding a delegate, so a list box gets at most the one
    // added below.
    SetUpListView(list, 0);
    if (heading.isEmpty())
        list->setHeaderHidden(true);
    else
        list->setHeaderLabels(heading.split(QLatin1Char('\t')));
    if (rowHeight > 0)
        list->setItemDelegate(new FixedRowHeight(rowHeight, list));
}

void SetUpListView(QTreeView* list, int rowHeight)
{
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->header()->setSectionsMovable(false);
    list->header()->setSectionResizeMode(QHeaderView::Fixed);
    list->header()->setStretchLastSection(false);
    // A minimum section size of 0 lets a column be narrowed to nothing.
    list->header()->setMinimumSectionSize(0);
    if (rowHeight > 0)
        list->setItemDelegate(new FixedRowHeight(rowHeight, list));
}

ListPresses::ListPresses(QAbstractItemView* list, Handler handler, bool keepDrags)
    : QObject(list), m_list(list), m_handler(std::move(handler)), m_keepDrags(keepDrags)
{
    // Mouse events go to the viewport rather than the view, so the filter is placed there. The
    // filter is a child of the list, so it is deleted with the list.
    list->viewport()->installEventFilter(this);
}

bool ListPresses::eventFilter(QObject*, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The handler's answer decides both whether this press is kept from the list and whether
        // the matching release will be.
        m_keepRelease = m_handler(*m, m_list->indexAt(m->position().toPoint()));
        return m_keepRelease;
    }
    case QEvent::MouseButtonRelease:
        // std::exchange resets the flag, so only the one release that follows a kept press is
        // swallowed.
        return std::exchange(m_keepRelease, false);
    case QEvent::MouseMove:
        return m_keepDrags && static_cast<QMouseEvent*>(e)->buttons() != Qt::NoButton;
    default:
        return false;
    }
}

void SortRows(QList<QTreeWidgetItem*>& rows, int column)
{
    SortByText(rows, [column](const QTreeWidgetItem* r) { return r->text(column); });
}

void SortListRows(QTreeWidget* list, int column)
{
    QList<QTreeWidgetItem*> rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        rows.append(list->topLevelItem(row));
    QList<QTreeWidgetItem*> sorted = rows;
    SortRows(sorted, column);
    // If the order is unchanged the list is left untouched, so selection and scroll are not
    // disturbed.
    if (sorted == rows)
        return;
    QTreeWidgetItem* current = list->currentItem();
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // takeChildren detaches the rows without deleting them, and they go back in sorted order. The
    // current row and selection are restored afterwards, since detaching drops them.
    list->invisibleRootItem()->takeChildren();
    list->addTopLevelItems(sorted);
    if (current)
        list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    for (QTreeWidgetItem* r : selected)
        r->setSelected(true);
}

void SelectOnly(QTreeWidget* list, int row)
{
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setSelected(r == row);
}

int RowHeight(const QTreeWidget* list)
{
    if (const auto* fixed = dynamic_cast<const FixedRowHeight*>(list->itemDelegate()))
        return fixed->Height();
    // Without a FixedRowHeight delegate, the first row's hint is used, and qMax keeps it at least
    // 1 when the list reports no positive height.
    return qMax(1, list->sizeHintForRow(0));
}

void SetFirstVisibleRow(QTreeWidget* list, int row)
{
    // Laying out first makes rows just added count in the scroll range; the value is then taken as
    // a row number.
    list->doItemsLayout();
    list->verticalScrollBar()->setValue(row);
}

namespace {

// A control of a dialog that a caption longer than its width widens to the caption's width,
// as far as its parent's edges; a control placed by a layout keeps its place.
void GrowToCaption(QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    // Controls without a parent, and controls under a layout, are left where they are.
    if (!parent || parent->layout())
        return;
    Qt::Alignment grows = Qt::AlignLeft;
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->wordWrap() || label->text().isEmpty())
            return;
        // The label's right or centre alignment decides the growth direction; no such flag means
        // rightwards.
        grows = label->alignment() & (Qt::AlignRight | Qt::AlignHCenter);
    } else if (!qobject_cast<const QCheckBox*>(control) && !qobject_cast<const QRadioButton*>(control)) {
        return;
    }
    const QRect place = control->geometry();
    // The extra width is the size hint minus the current width. A 100-wide control whose caption
    // needs 130 gets 30 more.
    const int more = control->sizeHint().width() - place.width();
    if (more <= 0)
        return;
    QRect grown = place;
    if (grows & Qt::AlignRight)
        grown.setLeft(place.left() - more);
    else if (grows & Qt::AlignHCenter)
        grown.adjust(-more / 2, 0, more - more / 2, 0);
    else
        grown.setRight(place.right() + more);
    const QRect inside(0, place.y(), parent->width(), place.height());
    // Intersecting with the parent's width clips the growth to its edges. Uniting with the old
    // place means the control never ends up smaller than it was.
    control->setGeometry(grown.intersected(inside).united(place));
}

class CaptionGrowth : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // A widget shows (a dialog with all its controls), or the size hint of a child changed.
        const bool shows = e->type() == QEvent::ShowToParent;
        // Only a widget being shown or asking for a new layout is handled. The filter never
        // consumes an event, so it always returns false.
        if (!shows && e->type() != QEvent::LayoutRequest)
            return false;
        auto* w = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
        if (!w || !qobject_cast<QDialog*>(w->window()))
            return false;
        if (shows)
            GrowToCaption(w);
        // On a show, every descendant is checked; on a layout request, only direct children, whose
        // captions may have changed.
        for (QWidget* c : w->findChildren<QWidget*>(shows ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly))
            GrowToCaption(c);
        return false;
    }
};

} // namespace

QString CaptionText(const QString& name)
{
    // For example, "A&B" becomes "A&&B", which shows as "A&B" with no shortcut.
    return QString(name).replace(u'&', QStringLiteral("&&"));
}

void GrowDialogCaptions(QCoreApplication& application)
{
    // A filter on the application sees the events of every object; the application owns it.
    application.installEventFilter(new CaptionGrowth(&application));
}

void SetDesignFont(QWidget* w, const QString& family, int pixelSize, bool bold, bool italic)
{
    QFont f = QApplication::font();
    // "System" keeps the application font's family, and a size of 0 or less keeps its size; bold
    // and italic are always set from the arguments.
    if (family != QLatin1String("System"))
        f.setFamily(family);
    if (pixelSize > 0)
        f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    w->setFont(f);
}
