// The window's background colour, the status labels' text colour and the contextual menu
// that chooses them.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Colors.h"
#include "app/Guard.h"
#include "editor/TEditField.h"
#include "mainwindow/Controls.h"
#include "notebooks/WRecents.h"
#include "platform/Modal.h"
#include "texts/TamsaNotesTexts.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>

namespace {
// A widget's own background colour, or none: then its window's shows through.
void SetBackColor(QWidget* w, const std::optional<QColor>& c)
{
    // Auto-fill follows whether a colour is given. Without one the widget paints nothing of its
    // own, and the parent's background shows through.
    w->setAutoFillBackground(c.has_value());
    if (c) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, *c);
        w->setPalette(p);
    } else {
        // A default QPalette replaces the whole palette, so the Window colour set by an earlier
        // call does not linger.
        w->setPalette(QPalette());
    }
}

// A 16 x 16 picture of one colour.
QIcon Swatch(const QColor& c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return QIcon(p);
}

// The colour the window draws with when it has no background colour of its own.
const QColor kDrawingColor(0x00, 0x00, 0x00);
} // namespace

// Only the flag decides. WindowColor keeps its last value while WinHasBackColor is false, but it
// is not shown.
void MW::ApplyBackColor()
{
    // The window's surface, not its menu bar.
    SetBackColor(centralWidget(), WinHasBackColor ? std::optional<QColor>(WindowColor) : std::nullopt);
}

// Both marks are reapplied from the stored state, the background first and then the status labels'
// text.
void MW::SetMarksColors()
{
    ApplyBackColor();
    SetTextColor();
}

void MW::SetTextColor()
{
    // All seven labels get the same StatisticsColor, whatever colour each one had before.
    for (Label* l : {STFileName, STModifDate, STNbrRecords, STDateC, STDateM, STNbrTheme, LabelCollectionName})
        l->SetTextColor(StatisticsColor);
}

// The position arguments are ignored. Each item carries a string tag as its data, and
// Event_ContextualMenuAction matches on that tag. The text swatch reads STFileName's current
// palette rather than StatisticsColor.
bool MW::Event_ConstructContextualMenu(QMenu* base, qint32, qint32)
{
    const QColor back = WinHasBackColor ? WindowColor : kDrawingColor;
    const QColor text = STFileName->palette().color(QPalette::WindowText);
    QMenu* parent = base->addMenu(Swatch(back), TamsaNotes::StrColorChoice);
    // The submenu's own action is tagged too, but no branch of the action handler matches
    // "colorchoice", so choosing it returns false.
    parent->menuAction()->setData(QStringLiteral("colorchoice"));
    parent->addAction(Swatch(back), TamsaNotes::StrWindowColor)->setData(QStringLiteral("windowcolor"));
    parent->addAction(Swatch(text), TamsaNotes::StrStatColor)->setData(QStringLiteral("statcolor"));
    return true;
}

bool MW::Event_ContextualMenuAction(QAction* item)
{
    // A null item gives an empty tag. That falls through to the final branch and is reported as
    // not handled.
    const QString tag = item ? item->data().toString() : QString();
    if (tag == u"windowcolor") {
        const QColor start = WinHasBackColor ? WindowColor : kDrawingColor;
        // Cancelling the colour dialog does not leave things as they were: it removes the own
        // background. The recents window loses its colour and the statistics text goes back to
        // black.
        if (const std::optional<QColor> c = modal().SelectColor(start, QString())) {
            WindowColor = *c;
            WinHasBackColor = true;
            SetBackColor(&wRecents(), *c);
            // The status text takes the colour opposite to the chosen background, so it stays
            // readable on it.
            StatisticsColor = Utilites_100::OppositeColor(*c);
        } else {
            WinHasBackColor = false;
            SetBackColor(&wRecents(), std::nullopt);
            StatisticsColor = QColor(0x00, 0x00, 0x00);
        }
        // Reached in both branches, so the central widget matches the new flag whether a colour
        // was chosen or the dialog was cancelled.
        ApplyBackColor();
    } else if (tag == u"statcolor") {
        const std::optional<QColor> c = modal().SelectColor(StatisticsColor, QString());
        // A cancelled text colour changes nothing and writes no preferences, but it still counts
        // as handled.
        if (!c)
            return true;
        StatisticsColor = *c;
    } else {
        return false;
    }
    // Both handled branches arrive here. The colour is kept for the preferences, applied to the
    // labels and written out, and then the layout is redone.
    TamsaNotes::KeepStatisticsColor = StatisticsColor;
    SetTextColor();
    app().WritePreferences();
    DoResize();
    return true;
}

// The menu deletes itself once closed. When an action callback is given, it replaces the window's
// handler, and its return value is ignored. Each choice runs inside guarded.
void MW::PopUpContextualMenu(QMenu* menu, const QPoint& globalPos, std::function<bool(QAction*)> action)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The action is captured by value because the menu outlives this call.
    connect(menu, &QMenu::triggered, this, [this, action](QAction* item) {
        guarded([&] {
            if (action)
                action(item);
            else
                Event_ContextualMenuAction(item);
        });
    });
    // popup does not block, so this method returns while the menu is still open.
    menu->popup(globalPos);
}

void MW::contextMenuEvent(QContextMenuEvent* event)
{
    // The menu is parented to the window. PopUpContextualMenu then makes it delete itself on
    // close.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("WindowMenu"));
    guarded([&] { Event_ConstructContextualMenu(menu, event->x(), event->y()); });
    PopUpContextualMenu(menu, event->globalPos());
}

// The field is made read-only under the lock before its items are built. Nothing here sets it back
// afterwards.
void MW::ShowFieldMenu(TEditField* field, const QPoint& globalPos)
{
    // The field's own items, then the window's.
    if (SaisieLocked)
        field->setReadOnly(true);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("FieldMenu"));
    guarded([&] { field->Event_ConstructContextualMenu(menu); });
    // The window's builder takes window coordinates, so the global point is mapped first.
    const QPoint at = mapFromGlobal(globalPos);
    guarded([&] { Event_ConstructContextualMenu(menu, at.x(), at.y()); });
    // The field sees every choice first: under the lock it refuses them all, the window's too.
    PopUpContextualMenu(menu, globalPos, [this, field = QPointer<TEditField>(field)](QAction* item) {
        if (field && field->Event_ContextualMenuAction(item))
            return true;
        Event_ContextualMenuAction(item);
        return true;
    });
}
