// Window events of the main window: mouse, minimise and restore, dropped notebooks.
#include "mainwindow/MW.h"

#include "app/DocumentHandOver.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "notebooks/WRecents.h"
#include "platform/Modal.h"
#include "platform/Ticks.h"
#include "records/NotebookFile.h"
#include "search/FindDlg.h"
#include "texts/TamsaNotesTexts.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace {
// The dropped entries that are notebook files; an entry without a file gives nothing.
QList<QUrl> notebookUrls(const QMimeData* item)
{
    QList<QUrl> found;
    if (!item)
        return found;
    for (const QUrl& u : item->urls()) {
        if (u.isLocalFile() && MyFiles::Bin().Accepts(u.toLocalFile()))
            found.append(u);
    }
    return found;
}

// The record field whose contextual menu an event asks for, if any.
TEditField* FieldOfMenuEvent(QObject* watched)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return nullptr;
    if (auto* f = qobject_cast<TEditField*>(w))
        return f;
    return qobject_cast<TEditField*>(w->parentWidget()); // the field's viewport
}
} // namespace

void MW::ConnectWindowEvents()
{
    // Moves over the window itself, not over its controls, are the window's; they and the
    // record fields' menus reach the window through its filter of the application's events.
    centralWidget()->setMouseTracking(true);
    qApp->installEventFilter(this);
    ConnectTools();
}

void MW::Event_MouseMove(qint32, qint32)
{
    LB1->NumberOfSelected();
    if (NoteHasChanged)
        StoreInMyRecord();
}

void MW::Event_MouseExit()
{
    SetMenuVisible(QStringLiteral("MenuTools"), true);
}

void MW::Event_Resizing()
{
    DoResize();
}

void MW::Event_Restore()
{
    DoResize();
}

void MW::Event_Minimize()
{
    WindowSearchResults* results = existingSearchResults();
    if (results && results->isVisible()) {
        TamsaBasic::ToolShiftH = 3;
        results->hide();
    }
    if (WRecents* recents = wRecentsIfMade())
        recents->hide();
}

void MW::Event_DropObject(const QMimeData* item, qint32)
{
    // The loop yields between files: documents handed over meanwhile are read once it ends,
    // not into a merge or under a question about another notebook.
    const DocumentHandOver::Busy busy;
    struct MergeOff {
        ~MergeOff() { TamsaNotes::Merge = false; }
    } mergeOff;

    for (const QUrl& u : notebookUrls(item)) {
        // Cancelled, or a save that did not complete: the rest of the drop is dropped too.
        if (!SaveIfChanged())
            return;
        const std::optional<FolderItem> file = FolderItem::FromPath(u.toLocalFile());
        if (file) {
            // Decided per file: an earlier file of the drop may have opened another notebook.
            // The question names the selected row, so it is asked only when that row is the
            // open notebook's, the one a merge goes into.
            const qint32 row = GetSelectedRow();
            const QTreeWidgetItem* selected = row >= 0 ? LBNotebook->topLevelItem(row) : nullptr;
            TamsaNotes::Merge = false;
            if (MyRecord.size() >= 2 && selected && row == OpenNotebookRow()) {
                QString question = TamsaNotes::StrMergeOrLoad;
                question.replace(QLatin1Char('@'), selected->text(0));
                TamsaNotes::Merge = modal().MsgBox(question, Modal::IconCaution | Modal::ButtonsYesNo, QString())
                                    == TamsaBasic::YesPressed;
            }
            ReadBinData(*file);
            if (OpenAnother)
                OpenAnotherFile();
        }
        Yield();
    }
}

void MW::leaveEvent(QEvent* event)
{
    QMainWindow::leaveEvent(event);
    guarded([this] { Event_MouseExit(); });
}

void MW::dragEnterEvent(QDragEnterEvent* event)
{
    if (!notebookUrls(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MW::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    // Read once the drag has ended: the reading may ask questions.
    const QList<QUrl> urls = event->mimeData()->urls();
    const auto action = static_cast<qint32>(event->dropAction());
    QTimer::singleShot(0, this, [this, urls, action] {
        QMimeData item;
        item.setUrls(urls);
        guarded([&] { Event_DropObject(&item, action); });
    });
}

bool MW::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove && watched == centralWidget()) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        guarded([&] { Event_MouseMove(at.x(), at.y()); });
    } else if (event->type() == QEvent::ContextMenu) {
        TEditField* field = FieldOfMenuEvent(watched);
        if (field && field->window() == this) {
            ShowFieldMenu(field, static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
