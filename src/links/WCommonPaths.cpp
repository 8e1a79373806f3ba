/*
 * Edits a list of named folders in one instance of a dialog. LBPaths is the visible table, and LBS
 * is a hidden copy that SaveLB and LoadLB copy rows to and from. A deactivation or finished edit
 * saves to LBS, and each activation reloads LBPaths from LBS, so that copy is the state that
 * survives. Ok drops incomplete and repeated rows and writes the rest into LocalCommonPaths.
 */
#include "links/WCommonPaths.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "links/CommonPathsDialogs.h"
#include "links/CommonPathsTexts.h"
#include "mainwindow/Controls.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// The grey used for folders and for names still equal to kNewName.
constexpr QRgb kGrey = 0x7F7F7F;

QString cellText(const QTableWidget* list, int row, int column)
{
    const QTableWidgetItem* item = list->item(row, column);
    // A cell with no item reads as empty, which PBOk_Action treats as an incomplete row.
    return item ? item->text() : QString();
}

// A row at the end of a list: the name editable in place, the folder not.
void addRow(QTableWidget* list, const QString& name, const QString& folder)
{
    const int row = list->rowCount();
    list->insertRow(row);
    list->setItem(row, 0, new QTableWidgetItem(name));
    auto* path = new QTableWidgetItem(folder);
    // Without the editable flag the folder can change only through LBPaths_CellClick and the
    // folder chooser.
    path->setFlags(path->flags() & ~Qt::ItemIsEditable);
    list->setItem(row, 1, path);
}

// Replaces the rows of one list by those of the other, without reporting them as edits.
void copyRows(const QTableWidget* from, QTableWidget* to)
{
    // Blocking the target's signals keeps itemChanged from firing while LoadLB fills LBPaths;
    // otherwise LBPaths_CellAction would copy a half-built table back into LBS.
    const QSignalBlocker quiet(to);
    // Emptying first lets the target end up with exactly the source's row count, even if it had
    // more rows.
    to->setRowCount(0);
    for (int row = 0; row < from->rowCount(); ++row)
        addRow(to, cellText(from, row, 0), cellText(from, row, 1));
}

// The list of names and folders. Moving to a cell scrolls it into view only up and down, so a
// click on a long folder never pushes the names out of sight.
class PathsList : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        // The horizontal position is saved and restored around the base scroll, so only the
        // vertical scroll takes effect.
        const int x = horizontalScrollBar()->value();
        QTableWidget::scrollTo(index, hint);
        horizontalScrollBar()->setValue(x);
    }
};

// Folders are drawn grey and italic; a name is grey while it is still the default one.
class PathsDelegate : public FixedRowHeight {
public:
    using FixedRowHeight::FixedRowHeight;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        FixedRowHeight::initStyleOption(option, index);
        LBPaths_CellTextPaint(*option, index.column(), index.data().toString());
    }

private:
    static void LBPaths_CellTextPaint(QStyleOptionViewItem& option, int column, const QString& text)
    {
        // A cell is grey if it is in the folder column or if its name is still exactly kNewName.
        // For example, "Common path" is drawn grey and "Server" is drawn black.
        const bool grey = column == 1 || text == WCommonPaths::kNewName;
        const QColor color = QColor::fromRgb(grey ? kGrey : 0x000000);
        option.palette.setColor(QPalette::Text, color);
        // HighlightedText gets the same colour, so a selected row keeps its grey or black.
        option.palette.setColor(QPalette::HighlightedText, color);
        if (column == 1)
            option.font.setItalic(true);
    }
};

} // namespace

WCommonPaths::WCommonPaths()
{
    using namespace CommonPathsDialogs;
    SetUpFrame(this, "WCommonPaths", QStringLiteral("Parcours communs à travers le réseau"), {600, 339}, {});
    // Both the visible table and the hidden copy get the same two columns, headerless and
    // single-row selection, so copyRows can move cells column for column.
    const auto list = [this](const char* name, QRect place) {
        auto* l = NamedControl<PathsList>(this, name, place);
        l->setColumnCount(2);
        l->horizontalHeader()->hide();
        l->verticalHeader()->hide();
        l->setSelectionBehavior(QAbstractItemView::SelectRows);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setDragEnabled(false);
        return l;
    };
    PBOk = Button(this, "PBOk", {20, 299, 120, 20}, QStringLiteral("Ok"), &WCommonPaths::PBOk_Action);
    PBOk->setDefault(true);
    PBCancel = Button(this, "PBCancel", {460, 299, 120, 20}, QStringLiteral("Annuler"), &WCommonPaths::PBCancel_Action);

    LBPaths = list("LBPaths", {20, 38, 560, 216});
    // The delegate's 20 pixels match the fixed vertical section size set just below.
    LBPaths->setItemDelegate(new PathsDelegate(20, LBPaths));
    LBPaths->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LBPaths->verticalHeader()->setDefaultSectionSize(20);
    LBPaths->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    LBPaths->setColumnWidth(0, 200);
    // At 1000 pixels the folder column is wider than the 560-pixel table, so long folders scroll
    // sideways, pixel by pixel, instead of being cut.
    LBPaths->setColumnWidth(1, 1000);
    LBPaths->setShowGrid(true);
    LBPaths->setGridStyle(Qt::SolidLine);
    LBPaths->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // These triggers start editing only the name column, because folder items are not editable.
    // AnyKeyPressed lets typing on a selected row begin a rename.
    LBPaths->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                             | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    connect(LBPaths, &QTableWidget::cellClicked, this,
            [this](int row, int column) { guarded([&] { LBPaths_CellClick(row, column); }); });
    // Each finished name edit copies the table to LBS at once.
    RunOn(LBPaths, &QTableWidget::itemChanged, this, &WCommonPaths::LBPaths_CellAction);

    LabelPathName = NamedControl<Label>(this, "LabelPathName", {20, 13, 100, 20});
    LabelPathName->setText(QStringLiteral("Nom du chemin"));
    PBAdd = Button(this, "PBAdd", {19, 264, 44, 20}, QStringLiteral("+"), &WCommonPaths::PBAdd_Action);
    PBSuppress = Button(this, "PBSuppress", {536, 266, 44, 20}, QStringLiteral("-"), &WCommonPaths::PBSuppress_Action);
    LabelValeur = NamedControl<Label>(this, "LabelValeur", {236, 13, 100, 20});
    LabelValeur->setText(QStringLiteral("Valeur"));
    for (Label* l : {LabelPathName, LabelValeur})
        l->SetTextColor(Qt::black);
    // LBS is never shown; its folder column is hidden too, although copyRows still fills it.
    LBS = list("LBS", {246, 228, 100, 100});
    LBS->setColumnHidden(1, true);
    LBS->hide();

    const QList<QWidget*> order{PBOk, PBCancel, LBPaths, PBAdd, PBSuppress};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    setVisible(false);
}

// A deactivation, such as the folder chooser taking focus, saves to LBS, and the activation that
// follows reloads from it.
bool WCommonPaths::event(QEvent* e)
{
    // Every showing counts as an activation, also where the platform keeps the window active.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    else if (e->type() == QEvent::WindowDeactivate)
        guarded([this] { Event_Deactivate(); });
    return QDialog::event(e);
}

// Init must run after LocalCommonPaths is filled and before showing. Without SaveLB at the end,
// the LoadLB on activation would bring back the previous LBS rows.
void WCommonPaths::Init()
{
    {
        const QSignalBlocker quiet(LBPaths);
        LBPaths->setRowCount(0);
        for (const TCommonPaths& e : LocalCommonPaths)
            addRow(LBPaths, e.Name, e.Path);
    }
    SaveLB();
}

void WCommonPaths::Event_Activate()
{
    PlaceOkCancel(this, PBOk, PBCancel);
    // The window texts are set again on each activation, so they follow the language in force.
    setWindowTitle(CommonPathsModule::StrWCommonPathsTitle);
    LabelPathName->setText(CommonPathsModule::StrPathName);
    LabelValeur->setText(CommonPathsModule::StrTheValue);
    LoadLB();
    IsOk = false;
}

void WCommonPaths::Event_Deactivate()
{
    SaveLB();
}

void WCommonPaths::LBPaths_CellAction()
{
    SaveLB();
}

void WCommonPaths::SaveLB()
{
    copyRows(LBPaths, LBS);
}

void WCommonPaths::LoadLB()
{
    copyRows(LBS, LBPaths);
    LBPaths->clearSelection();
}

void WCommonPaths::LBPaths_CellClick(int row, int column)
{
    // Only a click on the folder column of a row that has a name opens the chooser.
    if (column != 1 || cellText(LBPaths, row, 0).isEmpty())
        return;
    const std::optional<QString> folder = CommonPathsDialogs::ChooseFolder();
    if (!folder)
        return;
    // The rows are rebuilt from LBS first. The folder is then written into the same row of both
    // lists with their signals blocked, so the two stay equal without an itemChanged round, and a
    // row missing from a list is skipped.
    LoadLB();
    for (QTableWidget* list : {LBPaths, LBS}) {
        const QSignalBlocker quiet(list);
        if (QTableWidgetItem* item = list->item(row, 1))
            item->setText(*folder);
    }
}

void WCommonPaths::PBAdd_Action()
{
    {
        const QSignalBlocker quiet(LBPaths);
        addRow(LBPaths, QString(), QString());
        // The name is set while signals are still blocked; the SaveLB call just after copies the
        // new row to LBS.
        LBPaths->item(LBPaths->rowCount() - 1, 0)->setText(kNewName);
    }
    SaveLB();
    LBPaths->clearSelection();
    // The new row is left as the only selection, ready for a typed name.
    LBPaths->selectRow(LBPaths->rowCount() - 1);
}

void WCommonPaths::PBSuppress_Action()
{
    int first = -1;
    // The lowest selected row is taken; with single selection there is at most one.
    for (const QModelIndex& i : LBPaths->selectionModel()->selectedRows())
        if (first < 0 || i.row() < first)
            first = i.row();
    // With nothing selected, "-" does nothing.
    if (first < 0)
        return;
    // removeRow is not under a QSignalBlocker; SaveLB runs just after either way.
    LBPaths->removeRow(first);
    // Kept in step at once: the folder chooser's LoadLB must not bring the row back.
    SaveLB();
}

// Names are compared first, then folders, against every other row; one match in either column is
// enough. For example, rows "A /x" and "B /x" are each a repeat of the other.
bool WCommonPaths::LBPathsDeIisAdoublon(int row) const
{
    for (int column : {0, 1}) {
        const QString own = cellText(LBPaths, row, column);
        for (int other = 0; other < LBPaths->rowCount(); ++other)
            if (other != row && cellText(LBPaths, other, column) == own)
                return true;
    }
    return false;
}

// Both passes go upward, so removing a row never shifts the rows still to be checked. For example,
// if rows 0 and 2 share a name, row 2 is found and removed first, and row 0 then has no repeat and
// stays.
void WCommonPaths::PBOk_Action()
{
    // Incomplete rows go first, so that they cannot make a complete row a repeat.
    for (int row = LBPaths->rowCount() - 1; row >= 0; --row)
        if (cellText(LBPaths, row, 0).isEmpty() || cellText(LBPaths, row, 1).isEmpty())
            LBPaths->removeRow(row);
    // Of rows sharing a name or a folder, the top-most stays.
    for (int row = LBPaths->rowCount() - 1; row >= 0; --row)
        if (LBPathsDeIisAdoublon(row))
            LBPaths->removeRow(row);
    // LocalCommonPaths is replaced wholesale by the remaining rows, in table order.
    LocalCommonPaths.clear();
    for (int row = 0; row < LBPaths->rowCount(); ++row) {
        TCommonPaths e;
        e.SetInternalNameAndPath(cellText(LBPaths, row, 0), cellText(LBPaths, row, 1));
        LocalCommonPaths.append(e);
    }
    IsOk = true;
    hide();
}

void WCommonPaths::PBCancel_Action()
{
    // Cancel leaves LocalCommonPaths as the caller filled it.
    IsOk = false;
    hide();
}

namespace {
// Built on the first call to wCommonPaths and kept hidden between uses.
OneWindow<WCommonPaths> g_window;
} // namespace

WCommonPaths& wCommonPaths()
{
    return g_window.Get();
}
