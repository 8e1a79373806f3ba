/*
 * Two modal dialogs, each reached through one OneWindow holder. WinRecents shows the notebooks of
 * a chosen collection with tick boxes, and keeps one default notebook per collection in
 * NotebookIndex, where -1 means none. It loads that value from TamsaNotes::ACollection when a
 * collection is shown and leaves it, with IsOk, for the caller after hiding. WFindNoteBooks lists
 * the ".bef" files of a chosen folder, lets any number of them be ticked and counts the ticks into
 * NChoosen. In both dialogs, CellClicks sends left clicks to the window's handler and TickRow
 * makes rows whose ticks only those handlers change.
 */
#include "notebooks/NotebookWindows.h"

#include "app/OneWindow.h"
#include "texts/WindowTexts.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/Collections.h"
#include "notebooks/TCollection.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <functional>

namespace {

// Column 1's tag role: WinRecents stores the notebook's index in its collection, and
// WFindNoteBooks stores the file's full path.
constexpr int kTagRole = Qt::UserRole;

// Left clicks on a list's cells go to the window's handler first; a click it reports as
// handled gets no handling of the list's own (no selection, no tick).
void CellClicks(QTreeWidget* list, std::function<bool(qint32, qint32)> handler)
{
    // The press handler's result is handed to ListPresses; true keeps the list from handling the
    // press itself.
    new ListPresses(list, [handler = std::move(handler)](const QMouseEvent& m, const QModelIndex& cell) {
        bool handled = false;
        if (m.button() == Qt::LeftButton && cell.isValid())
            guarded([&] { handled = handler(cell.row(), cell.column()); });
        return handled;
    });
}

bool IsTicked(const QTreeWidgetItem* row)
{
    return row->checkState(0) == Qt::Checked;
}

// A row whose tick box in column 0 changes only through the window's handler.
QTreeWidgetItem* TickRow(QTreeWidget* list, const QString& text0, const QString& text1, const QVariant& tag)
{
    auto* row = new QTreeWidgetItem(list, {text0, text1});
    // Without ItemIsUserCheckable the list never toggles the box on its own; only setCheckState
    // calls change it.
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    row->setCheckState(0, Qt::Unchecked);
    // The tag goes on column 1, while the tick is on column 0.
    row->setData(1, kTagRole, tag);
    return row;
}

// The row of the collections list that stands for collection 0, -1 when none.
qint32 CurrentCollectionRow()
{
    // Collection 0 is found by tag, since rows are ordered by name and not by index.
    const QTreeWidget* list = mw().LBCollection;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->data(0, Qt::UserRole).toInt() == 0)
            return i;
    return -1;
}

} // namespace

// ---- WinRecents ----

WinRecents::WinRecents()
{
    setObjectName(QStringLiteral("WinRecents"));
    // Movable, with a title but no close, zoom or minimise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Organisation des fichiers récents"));
    resize(437, 300);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setVisible(false);

    PMCollectionChoice = NamedControl<QComboBox>(this, "PMCollectionChoice", {20, 9, 260, 20});
    RunOn(PMCollectionChoice, &QComboBox::activated, this, &WinRecents::PMCollectionChoice_Change);
    LBNoteBookOrg = NamedControl<QTreeWidget>(this, "LBNoteBookOrg", {20, 37, 260, 176});
    SetUpListBox(LBNoteBookOrg, 2, QStringLiteral("D\t") + TamsaNotes::StrFilePath, 20);
    SetDesignFont(LBNoteBookOrg, QStringLiteral("System"), 10);
    LBNoteBookOrg->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LBNoteBookOrg->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A click on the tick column reports handled; clicks on the path column fall through to the
    // list's own selection.
    CellClicks(LBNoteBookOrg, [this](qint32 row, qint32 column) { return LBNoteBookOrg_CellClick(row, column); });
    STFileSurname = NamedControl<Label>(this, "STFileSurname", {20, 225, 260, 20});
    SetDesignFont(STFileSurname, QStringLiteral("System"), 10);
    STFileSurname->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    PBOk = HandlerButton(this, "PBOk", {20, 260, 80, 20}, &WinRecents::PBOk_Action);
    PBOk->setText(QStringLiteral("Ok"));
    PBOk->setDefault(true);
    PBNoDefaultRecent = HandlerButton(this, "PBNoDefaultRecent", {112, 260, 214, 20}, &WinRecents::PBNoDefaultRecent_Action);
    PBNoDefaultRecent->setText(QStringLiteral("Pas de bloc-note au démarrage"));
    PBCancel = HandlerButton(this, "PBCancel", {337, 260, 80, 20}, &WinRecents::PBCancel_Action);
    PBCancel->setText(QStringLiteral("Annuler"));
    setTabOrder(PBOk, PBCancel);
    setTabOrder(PBCancel, LBNoteBookOrg);
    setTabOrder(LBNoteBookOrg, PBNoDefaultRecent);
    setTabOrder(PBNoDefaultRecent, PMCollectionChoice);
}

bool WinRecents::event(QEvent* e)
{
    // Both events run Event_Activate, so showing and then activating the window rebuilds the list
    // twice, each time from TamsaNotes::ACollection.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

void WinRecents::WResize()
{
    constexpr int margin = 20;
    PMCollectionChoice->move(PMCollectionChoice->x(), 14);
    STFileSurname->move(margin, STFileSurname->y());
    LBNoteBookOrg->move(LBNoteBookOrg->x(), PMCollectionChoice->y() + PMCollectionChoice->height() + 5);
    for (QPushButton* b : {PBOk, PBNoDefaultRecent, PBCancel})
        b->setFixedHeight(20);
    // With the constructor's widths of 80 and 214, the minimum is 4 × 20 + 2 × 80 + 214 = 454.
    const int minWidth = 4 * margin + 2 * PBOk->width() + PBNoDefaultRecent->width();
    resize(std::max(minWidth, width()), height());
    STFileSurname->move(STFileSurname->x(), LBNoteBookOrg->y() + LBNoteBookOrg->height() + 10);
    const int labelBottom = STFileSurname->y() + STFileSurname->height() + margin / 2;
    // With the combo at y 14 and height 20, the list sits at 39. A list height of 176 puts the
    // label at 225, so labelBottom is 225 + 20 + 10 = 255 and minHeight is 255 + 20 + 20 + 20 =
    // 315.
    const int minHeight = labelBottom + margin + PBOk->height() + margin;
    setMinimumSize(minWidth, minHeight);
    resize(width(), std::max(minHeight, height()));
    const int inner = width() - 2 * margin;
    STFileSurname->resize(inner, STFileSurname->height());
    LBNoteBookOrg->setGeometry(margin, LBNoteBookOrg->y(), inner, LBNoteBookOrg->height());
    PMCollectionChoice->setGeometry(margin, PMCollectionChoice->y(), inner, PMCollectionChoice->height());
    PBOk->move(margin, labelBottom);
    PBCancel->move(width() - margin - PBCancel->width(), labelBottom);
    // Centres the middle button on the window's width.
    PBNoDefaultRecent->move(static_cast<int>(width() / 2.0 - PBNoDefaultRecent->width() / 2.0), labelBottom);
    // Fits the height to the buttons, though setMinimumSize above still bounds it from below.
    resize(width(), PBOk->y() + PBOk->height() + margin);
}

void WinRecents::LoadShownCollection()
{
    // Both arrays are bounds-checked; an index outside either leaves NotebookIndex as it was.
    if (IndexCollection >= 0 && IndexCollection < NotebookIndex.size()
        && IndexCollection < TamsaNotes::ACollection.size())
        NotebookIndex[IndexCollection] = TamsaNotes::ACollection[IndexCollection].IndexDefaultRecent;
}

void WinRecents::Event_Activate()
{
    // Each activation starts as a cancel; only PBOk_Action sets IsOk.
    IsOk = false;
    // The index made again: the collection a first start makes is not in it yet.
    TamsaNotes::UpdateTheCollectionsList();
    const QTreeWidget* collections = mw().LBCollection;
    // Existing entries keep their values, and only added collections start at -1.
    NotebookIndex.resize(collections->topLevelItemCount(), -1);
    PMCollectionChoice->clear();
    for (int i = 0; i < collections->topLevelItemCount(); ++i)
        PMCollectionChoice->addItem(collections->topLevelItem(i)->text(0));
    // The current collection is the row tagged 0, whatever its name.
    const qint32 current = CurrentCollectionRow();
    // When no row is tagged 0, the collection shown last time stays chosen.
    if (current >= 0) {
        IndexCollection = 0;
        PMCollectionListIndex = current;
    }
    // The shown collection's default is reloaded from its stored value, replacing any tick made
    // for it earlier.
    LoadShownCollection();
    // setCurrentIndex does not emit activated, so the list is rebuilt explicitly below.
    PMCollectionChoice->setCurrentIndex(PMCollectionListIndex);
    BuildLBRecents();
}

void WinRecents::PMCollectionChoice_Change()
{
    // The combo was filled in the collections list's order, so its index is that list's row.
    PMCollectionListIndex = PMCollectionChoice->currentIndex();
    if (const QTreeWidgetItem* row = mw().LBCollection->topLevelItem(PMCollectionListIndex))
        IndexCollection = row->data(0, Qt::UserRole).toInt();
    // Switching collections reloads the newly shown collection's stored default before its rows
    // are built.
    LoadShownCollection();
    BuildLBRecents();
}

void WinRecents::ShowDefaultControls()
{
    // Hidden when the index is out of range or the entry is -1.
    const bool chosen = IndexCollection >= 0 && IndexCollection < NotebookIndex.size() && NotebookIndex[IndexCollection] > -1;
    PBNoDefaultRecent->setVisible(chosen);
    STFileSurname->setVisible(chosen);
}

void WinRecents::BuildLBRecents()
{
    LBNoteBookOrg->setColumnWidth(0, 20);
    // A wide path column lets long paths scroll horizontally rather than be cut.
    LBNoteBookOrg->setColumnWidth(1, 1200);
    LBNoteBookOrg->setHeaderLabels({QStringLiteral("D"), TamsaNotes::StrFilePath});
    // -1 when the shown collection has no entry, which hides the button and the label below.
    const qint32 d = IndexCollection >= 0 && IndexCollection < NotebookIndex.size() ? NotebookIndex[IndexCollection] : -1;
    PBNoDefaultRecent->setVisible(d > -1);
    LBNoteBookOrg->clear();
    if (IndexCollection >= 0 && IndexCollection < TamsaNotes::ACollection.size()) {
        const TCollection& shown = TamsaNotes::ACollection[IndexCollection];
        // Each row is labelled from its own path: paths added since the last read have no label.
        for (qint32 i = 0; i < shown.NbrNoteBook && i < shown.filePath.size(); ++i) {
            // The tag is the loop index, so each row's tag equals its own row number.
            QTreeWidgetItem* row = TickRow(LBNoteBookOrg, QStringLiteral(" "),
                                           TamsaNotes::NameAndFolderLabel(shown.filePath[i]), i);
            row->setCheckState(0, i == d ? Qt::Checked : Qt::Unchecked);
        }
    }
    // A default beyond the built rows shows no label and selects nothing.
    if (d >= 0 && d < LBNoteBookOrg->topLevelItemCount()) {
        STFileSurname->setText(LBNoteBookOrg->topLevelItem(d)->text(1));
        STFileSurname->setVisible(true);
        SelectOnly(LBNoteBookOrg, d);
    } else {
        STFileSurname->setVisible(false);
    }
}

bool WinRecents::LBNoteBookOrg_CellClick(qint32 row, qint32 column)
{
    const QTreeWidgetItem* clicked = LBNoteBookOrg->topLevelItem(row);
    if (!clicked)
        return false;
    // The tag equals the row here, because BuildLBRecents tags each row with its index.
    const qint32 t = clicked->data(1, kTagRole).toInt();
    STFileSurname->setText(LBNoteBookOrg->topLevelItem(t)->text(1));
    SelectOnly(LBNoteBookOrg, row);
    // A click on the path column only selects and names the row, and returns false so the list
    // also handles it.
    if (column != 0)
        return false;
    // One tick at most: clicking row 2 ticks row 2 and clears the rest, and clicking an already
    // ticked row keeps it ticked.
    for (int r = 0; r < LBNoteBookOrg->topLevelItemCount(); ++r)
        LBNoteBookOrg->topLevelItem(r)->setCheckState(0, r == row ? Qt::Checked : Qt::Unchecked);
    if (IndexCollection >= 0 && IndexCollection < NotebookIndex.size())
        NotebookIndex[IndexCollection] = t;
    ShowDefaultControls();
    return true;
}

void WinRecents::PBNoDefaultRecent_Action()
{
    // Clears every tick and the shown collection's default, which also hides the button and the
    // label.
    for (int r = 0; r < LBNoteBookOrg->topLevelItemCount(); ++r)
        LBNoteBookOrg->topLevelItem(r)->setCheckState(0, Qt::Unchecked);
    if (IndexCollection >= 0 && IndexCollection < NotebookIndex.size())
        NotebookIndex[IndexCollection] = -1;
    ShowDefaultControls();
}

void WinRecents::PBOk_Action()
{
    // The caller reads IsOk and NotebookIndex once the dialog is hidden.
    IsOk = true;
    hide();
}

void WinRecents::PBCancel_Action()
{
    IsOk = false;
    hide();
}

// ---- WFindNoteBooks ----

WFindNoteBooks::WFindNoteBooks()
{
    setObjectName(QStringLiteral("WFindNoteBooks"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setWindowTitle(QStringLiteral("Dialogue"));
    // Fixed size, so the constructor's coordinates are the final layout apart from the Ok and
    // Cancel placement.
    setFixedSize(355, 430);
    setVisible(false);

    PBSelect = HandlerButton(this, "PBSelect", {65, 14, 224, 20}, &WFindNoteBooks::PBSelect_Action);
    PBSelect->setText(QStringLiteral("Sélectionnez un répertoire"));
    LabelCurrentFolder = NamedControl<Label>(this, "LabelCurrentFolder", {20, 40, 315, 20});
    LabelCurrentFolder->setAlignment(Qt::AlignCenter);
    SetDesignFont(LabelCurrentFolder, QStringLiteral("System"), 10);
    LBBef = NamedControl<QTreeWidget>(this, "LBBef", {20, 66, 315, 282});
    SetUpListBox(LBBef, 2, QStringLiteral("S\tN"), 20);
    LBBef->setColumnWidth(0, 20);
    LBBef->setColumnWidth(1, 295);
    LBBef->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    LBBef->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    CellClicks(LBBef, [this](qint32 row, qint32 column) { return LBBef_CellClick(row, column); });
    LabelNbrChoosen = NamedControl<Label>(this, "LabelNbrChoosen", {20, 358, 315, 20});
    LabelNbrChoosen->setAlignment(Qt::AlignCenter);
    PBOk = HandlerButton(this, "PBOk", {20, 390, 120, 20}, &WFindNoteBooks::PBOk_Action);
    PBOk->setText(TamsaBasic::StrOk);
    PBOk->setDefault(true);
    PBCancel = HandlerButton(this, "PBCancel", {215, 390, 120, 20}, &WFindNoteBooks::PBCancel_Action);
    PBCancel->setText(TamsaBasic::StrCancel);
    setTabOrder(PBOk, PBCancel);
    setTabOrder(PBCancel, PBSelect);
    setTabOrder(PBSelect, LBBef);
}

bool WFindNoteBooks::event(QEvent* e)
{
    // Coming back from its own folder chooser is no activation: the chosen folder stays shown.
    const bool back = m_ownDialogs.BackFrom(e);
    // BackFrom is asked about every event before the type test, so it sees each one. A Show always
    // rebuilds.
    if (e->type() == QEvent::Show || (e->type() == QEvent::WindowActivate && !back))
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

// Escape or a close request takes the Cancel path, leaving IsOk false and hiding the dialog.
void WFindNoteBooks::reject()
{
    PBCancel_Action();
}

void WFindNoteBooks::Event_Activate()
{
    PBSelect->setFixedHeight(TamsaBasic::PBHeight);
    PlaceOkCancel(this, PBOk, PBCancel);
    setWindowTitle(TamsaNotes::StrSelectNotebooks);
    // The folder label goes back to "?" but the list keeps its rows.
    LabelCurrentFolder->setText(TamsaNotes::StrCurentFolder + QStringLiteral("  ?"));
    LabelNbrChoosen->setText(TamsaNotes::NotebookCountText(0));
    // Recounts the ticks left in the list, so the label ends up with that count rather than the 0
    // just written.
    CalculeLaSomme();
    IsOk = false;
}

QStringList WFindNoteBooks::NotebookFiles(const QString& folder)
{
    QStringList found;
    // Hidden and system files are included. The order is whatever the file system returns.
    const QFileInfoList items = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& item : items) {
        const QString path = item.absoluteFilePath();
        // The extension test ignores case, so "A.BEF" is accepted.
        if (!item.isFile() || !path.endsWith(QStringLiteral(".bef"), Qt::CaseInsensitive))
            continue;
        // A line end would shift the preferences file's rows.
        if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')))
            continue;
        found << path;
    }
    return found;
}

void WFindNoteBooks::PBSelect_Action()
{
    const auto folder = modal().SelectFolder(PBSelect->text());
    // A cancelled chooser leaves the label and the list unchanged.
    if (!folder)
        return;
    const QString path = QDir(*folder).absolutePath();
    LabelCurrentFolder->setText(TamsaNotes::StrCurentFolder + QLatin1Char(' ') + path);
    // A path that is not a folder updates the label but keeps the previous rows.
    if (QFileInfo(path).isDir()) {
        LBBef->clear();
        for (const QString& file : NotebookFiles(path)) {
            const QString name = QFileInfo(file).fileName();
            // Drops the 4-character extension, so "Notes.bef" shows as "Notes"; the tag keeps the
            // full path.
            QTreeWidgetItem* row = TickRow(LBBef, QString(), name.left(name.size() - 4), file);
            const qint32 index = LBBef->indexOfTopLevelItem(row);
            // Row parity picks one of two background colours for the name column.
            row->setBackground(1, index % 2 == 0 ? QColor(0x00, 0xFF, 0xFF) : QColor(0xC6, 0xF0, 0xEE));
        }
    }
    CalculeLaSomme();
}

bool WFindNoteBooks::LBBef_CellClick(qint32 row, qint32 column)
{
    // Only the tick column toggles; other clicks return false and get the list's usual selection.
    if (column != 0)
        return false;
    // CellClicks passes only valid cells, so the row exists.
    QTreeWidgetItem* clicked = LBBef->topLevelItem(row);
    // A plain toggle: unlike WinRecents, any number of rows can be ticked.
    clicked->setCheckState(0, IsTicked(clicked) ? Qt::Unchecked : Qt::Checked);
    CalculeLaSomme();
    return true;
}

void WFindNoteBooks::CalculeLaSomme()
{
    qint32 count = 0;
    for (int r = 0; r < LBBef->topLevelItemCount(); ++r)
        count += IsTicked(LBBef->topLevelItem(r)) ? 1 : 0;
    // NChoosen is left for the caller, together with the ticked rows' path tags.
    NChoosen = count;
    LabelNbrChoosen->setText(TamsaNotes::NotebookCountText(count));
}

void WFindNoteBooks::PBOk_Action()
{
    IsOk = true;
    hide();
}

void WFindNoteBooks::PBCancel_Action()
{
    IsOk = false;
    hide();
}

namespace {
// One holder per dialog; callers reach each dialog only through the four functions below.
OneWindow<WinRecents> g_organiser(TamsaBasic::Relabel);
OneWindow<WFindNoteBooks> g_findNotebooks(TamsaBasic::Relabel);
} // namespace

WinRecents& winRecents()
{
    return g_organiser.Get();
}

WinRecents* winRecentsIfMade()
{
    return g_organiser.IfMade();
}

WFindNoteBooks& wFindNoteBooks()
{
    return g_findNotebooks.Get();
}

WFindNoteBooks* wFindNoteBooksIfMade()
{
    return g_findNotebooks.IfMade();
}
