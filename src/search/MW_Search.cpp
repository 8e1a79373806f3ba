// The find command, the record search and the display of a record found.
#include "app/TamsaBasic.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "mainwindow/MW.h"
#include "platform/Modal.h"
#include "search/FindDlg.h"
#include "search/RecordSearch.h"
#include "texts/TamsaBasicTexts.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTreeWidget>
#include <algorithm>

void MW::DoToolFind()
{
    // The last search text is put back and selected, so typing replaces it.
    FindDlg& dlg = findDlg();
    dlg.EFStringToFind->setText(StringToFind);
    // Centred over the main window, top edges level.
    dlg.setGeometry(FindDlg::CentredLeft(Left(), Width(), dlg.width()), Top(), dlg.width(), dlg.height());
    dlg.EFStringToFind->setFocus(Qt::OtherFocusReason);
    dlg.EFStringToFind->selectAll();
    modal().ShowModal(&dlg);
    if (!dlg.IsOk)
        return;
    StringToFind = dlg.EFStringToFind->text();
    // The flags follow the order of RecordSearch::Part: subject, notes, documents, URLs.
    QList<bool> scope;
    for (const QCheckBox* b : {dlg.CBInSubject, dlg.CBInNote, dlg.CBIndoc, dlg.CBInUrl})
        scope.append(b->isChecked());
    DoSearch(StringToFind, scope);
}

void MW::DoSearch(const QString& text, const QList<bool>& scope)
{
    const FindDlg& dlg = findDlg();
    const QList<qint32> hits = RecordSearch::FindRecords(MyRecord, text, scope);
    // With no hit, the results window stays as it was, and a message box says so.
    if (hits.isEmpty()) {
        modal().MsgBox(dlg.StrNoOccur + text + QStringLiteral("."), 64, TamsaBasic::StrSorry);
        return;
    }
    WindowSearchResults& results = windowSearchResults();
    // The window is hidden while its header and rows change, and shown again below once placed.
    results.hide();
    results.LBSearch->setHeaderLabel(QStringLiteral("(") + text + QStringLiteral("): ") + dlg.StrFounded
                                     + QString::number(hits.size()) + dlg.StrOccurences);
    results.LBSearch->clear();
    const qint32 first = hits.first();
    // The first hit, which is the lowest record index, appears in the main window without sorting
    // its list.
    ShowFoundRecord(first, false);

    // Against the main window's left edge, inside the screen's available area.
    qint32 left = Left() - results.width();
    qint32 top = Top();
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // std::max keeps the upper bound no lower than the lower one when the window is wider or
        // taller than the area. A main window at left 100 with a results window 235 wide gives
        // -135, which is raised to the area's left edge.
        left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - results.width()));
        top = std::clamp(top, area.top(), std::max(area.top(), area.bottom() + 1 - results.height()));
    }
    results.setGeometry(left, top, results.width(), results.height());
    results.show();
    // The rows are filled after showing, and then the first hit is selected among them.
    results.SetRows(hits, MyRecord);
    results.SelectRecord(first);
}

void MW::ShowFoundRecord(qint32 index, bool sortList)
{
    RecordFromList = true;
    PaintText(SubjectTitle, QColor(0, 0, 0));
    CurrentRecordIndex = index;
    // Any row selected before is cleared first, so only the found record's row ends up selected.
    const qint32 selected = LB1->FindSelectedRow();
    if (selected >= 0)
        LB1->SetSelected(selected, false);
    // A record with no row in the list is still shown below.
    const qint32 row = LB1->FindRowFromTag(index);
    if (row >= 0) {
        // The search leaves the list where it is scrolled; a click in the results sorts it
        // and brings the row into view.
        const bool autoScroll = LB1->hasAutoScroll();
        LB1->setAutoScroll(sortList);
        LB1->SetSelected(row, true);
        LB1->setAutoScroll(autoScroll);
        if (sortList)
            LB1->SortNow();
    }
    VisibleRecord(false);
    AfficheRecord(index);
}

void MW::ForgetSearchResults()
{
    // Only an existing window is cleared; none is made for this.
    if (WindowSearchResults* results = existingSearchResults())
        results->Forget();
}
