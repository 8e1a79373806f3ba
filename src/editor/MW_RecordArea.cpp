// The record area: subject title, placement of the whole record, scrolling, date labels and
// showing a record.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "mainwindow/Controls.h"
#include "platform/Errors.h"
#include "platform/Ticks.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

namespace {
// Fills a field from a cell without counting it as an edit.
void fill(TEditField* field, const TCryptedString& cell)
{
    field->noChange = true;
    field->SetText(cell.StrOriginal());
    field->noChange = false;
}

// The password field keeps the mask its builder gave it.
void fill(TEditPsw* field, const TCryptedString& cell)
{
    field->noChange = true;
    field->setText(cell.StrOriginal());
    field->noChange = false;
}

// The cell at k, or an empty one when the paired list is shorter.
TCryptedString cellAt(const CellList& cells, qsizetype k)
{
    return k < cells.size() ? cells[k] : TCryptedString();
}

template <typename T>
void dropAll(QList<T*>& list)
{
    for (T* c : list)
        RowScheme::Drop(c);
    list.clear();
}

// The record fields in the order shown: the subject, the notes, the documents, each URL label
// then its address, each password label then its password.
QList<QWidget*> shownFields(const MW& m)
{
    QList<QWidget*> out{m.SubjectTitle};
    out.append(QList<QWidget*>(m.nEFNote.begin(), m.nEFNote.end()));
    out.append(QList<QWidget*>(m.nEFDoc.begin(), m.nEFDoc.end()));
    for (qsizetype k = 0; k < m.nEFUrl.size(); ++k)
        out << m.nEFUrlId.value(k) << m.nEFUrl[k];
    for (qsizetype k = 0; k < m.nEFPsw.size(); ++k)
        out << m.nEFPswId.value(k) << m.nEFPsw[k];
    out.removeAll(nullptr);
    return out;
}
} // namespace

qint32 TRecord::Height() const
{
    const MW& m = mw();
    qint32 h = m.Spacing + m.SubjectTitle->height() + m.Spacing;
    h += qint32(m.nEFNote.size()) * (m.HeightNote + m.Spacing);
    h += qint32(m.nEFDoc.size()) * (m.HeightDoc + m.Spacing);
    h += qint32(m.nEFUrl.size()) * (m.HeightUrl + m.Spacing);
    h += qint32(m.nEFPsw.size()) * (m.HeightPsw + m.Spacing);
    return h + m.HeightDates;
}

void MW::EmptyFieldLists()
{
    dropAll(nEFNote);
    dropAll(nEFDoc);
    dropAll(nStrPath);
    dropAll(nEFPswId);
    dropAll(nEFPsw);
    dropAll(nEFUrlId);
    dropAll(nEFUrl);
}

void MW::FormCreateTitle()
{
    SubjectTitle->ID = 0;
    SubjectTitle->Kind = 0;
    SubjectTitle->Kind = TamsaBasic::SetBit(SubjectTitle->Kind, kKindPlain);
    SubjectTitle->Kind = TamsaBasic::SetBit(SubjectTitle->Kind, kKindStoreOnReturn);
    SubjectTitle->Kind = TamsaBasic::SetBit(SubjectTitle->Kind, kKindRecordField);
    SubjectTitle->Kind = TamsaBasic::ResetBit(SubjectTitle->Kind, kKindReserved);
    SubjectTitle->noChange = true;
    SubjectTitle->Set(TamsaNotes::StrNewSubject);
    SubjectTitle->noChange = false;
    RowScheme::StampModification(*this);
}

void RowScheme::Hide(QWidget* control)
{
    // The window's focus child, whether or not the window is active.
    QWidget* focused = control->window()->focusWidget();
    if (focused && (focused == control || control->isAncestorOf(focused)))
        focused->clearFocus();
    control->hide();
}

void RowScheme::StampModification(MW& m)
{
    checkedAt(m.MyRecord, m.CurrentRecordIndex).DateModification.Set(Utilites_100::GetDateAndTime(QStringLiteral("SHORT")));
}

void MW::RowsChanged()
{
    app().SomeThingHasChanged = true;
    SetRecordLocation();
    AdjustScrolling();
    ChainRecordFields();
    StoreInMyRecord();
}

void MW::ChainRecordFields()
{
    // Each field moves right behind the one before it; what followed the subject follows the
    // last field. New rows join the chain at its end, so it is laid again after every change.
    QWidget* previous = nullptr;
    for (QWidget* f : shownFields(*this)) {
        if (f->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            setTabOrder(previous, f);
        previous = f;
    }
}

void MW::ScrollFieldInView(QWidget* field)
{
    if (!field || !shownFields(*this).contains(field))
        return;
    // The record area shows what lies beside its scroll bar.
    const qint32 top = MScrollbar->y();
    const qint32 bottom = MScrollbar->y() + MScrollbar->height();
    const auto shift = [&] {
        const QRect r = field->geometry();
        if (r.top() < top)
            return r.top() - top;
        if (r.bottom() >= bottom)
            return std::min(r.bottom() + 1 - bottom, r.top() - top);
        return 0;
    };
    if (shift() == 0)
        return;
    // From the places the scroll value gives (a showing puts the rows a little apart).
    SetRecordLocation();
    MScrollbar->setValue(MScrollbar->value() + shift());
}

bool MW::focusNextPrevChild(bool next)
{
    if (!QMainWindow::focusNextPrevChild(next))
        return false;
    guarded([this] { ScrollFieldInView(focusWidget()); });
    return true;
}

void MW::SetTitleLocation()
{
    const qint32 v = MScrollbar->value();
    SubjectTitle->setGeometry(RecordLeft + Spacing, RecordTop - v + Spacing, NoteWidth, SubjectTitle->height());
}

void MW::SetRecordLocation()
{
    SetTitleLocation();
    const qint32 v = MScrollbar->value();
    qint32 y = RecordTop - v + SubjectTitle->height() + 2 * Spacing;
    for (qint32 i = 0; i < nEFNote.size(); ++i) {
        SetNoteLocation(i, RecordWidth, NoteHeight, y, RecordLeft);
        y += HeightNote + Spacing;
    }
    for (qint32 i = 0; i < nEFDoc.size(); ++i) {
        SetDocLocation(i, RecordWidth, y, RecordLeft);
        y += HeightDoc + Spacing;
    }
    for (qint32 i = 0; i < nEFUrl.size(); ++i) {
        SetUrlLocation(i, RecordWidth, y, RecordLeft, TitleWidth);
        y += HeightUrl + Spacing;
    }
    for (qint32 i = 0; i < nEFPsw.size(); ++i) {
        SetPswLocation(i, RecordWidth, y, RecordLeft, TitleWidth);
        y += HeightPsw + Spacing;
    }
    SetDatesLocation(RecordWidth, y, RecordLeft);
}

void MW::AdjustScrolling()
{
    MScrollbar->setMinimum(RecordTop);
    MScrollbar->setMaximum(STDateM->y() + 50);
    MScrollbar->setValue(RecordTop);
}

void MW::VisibleRecord(bool v)
{
    for (qint32 i = 0; i < nEFNote.size(); ++i)
        VisibleNote(i, v);
    for (qint32 i = 0; i < nEFDoc.size(); ++i)
        VisibleDoc(i, v);
    for (qint32 i = 0; i < nEFUrl.size(); ++i)
        VisibleUrl(i, v);
    for (qint32 i = 0; i < nEFPsw.size(); ++i)
        VisiblePsw(i, v);
    VisibleDates(v);
}

void MW::MScrollbar_ValueChanged()
{
    SetRecordLocation();
}

void MW::SetDatesLocation(qint32 width, qint32 top, qint32 left)
{
    qint32 y = top + Spacing;
    STDateC->setGeometry(left, y, width, STDateC->height());
    y += STDateC->height() + Spacing;
    STDateM->setGeometry(left, y, width, STDateM->height());
}

void MW::FormCreateDates()
{
    const TRecord& r = checkedAt(MyRecord, CurrentRecordIndex);
    STDateC->setText(TEditFieldModule::StrCreationDate + r.DateCreation.StrOriginal());
    STDateM->setText(TEditFieldModule::StrModificationDate + r.DateModification.StrOriginal());
}

void MW::VisibleDates(bool visible)
{
    STDateC->setVisible(visible);
    STDateM->setVisible(visible);
}

void MW::AfficheRecord(qint32 i)
{
    const TRecord& r = checkedAt(MyRecord, i);
    VisibleRecord(false);
    EmptyFieldLists();
    SubjectTitle->SetAlignment(Qt::AlignHCenter);
    fill(SubjectTitle, r.Subject);

    qint32 y = RecordTop + SubjectTitle->height() + 2 * Spacing;
    for (qint32 k = 0; k < r.Notes.size(); ++k) {
        FormCreateNote(k, false);
        SetNoteLocation(k, RecordWidth, NoteHeight, y, RecordLeft);
        VisibleNote(k, true);
        y += HeightNote + Spacing;
        fill(nEFNote[k], r.Notes[k]);
    }
    for (qint32 k = 0; k < r.Docs.size(); ++k) {
        FormCreateDoc(k, false);
        SetDocLocation(k, RecordWidth, y, RecordLeft);
        VisibleDoc(k, true);
        y += HeightDoc + Spacing;
        TEditField* title = nEFDoc[k];
        fill(title, r.Docs[k]);
        nStrPath[k]->setText(cellAt(r.DocsPath, k).StrOriginal());
        title->setReadOnly(false);
        nBBLDoc[k]->setToolTip(QString());
        const QString path = nStrPath[k]->text();
        if (!path.isEmpty()) {
            title->setToolTip(path);
            // A title that does not name this computer was set by locating the document.
            if (!title->Text().contains(TamsaNotes::ComputerName))
                title->setReadOnly(true);
        }
    }
    for (qint32 k = 0; k < r.Urls.size(); ++k) {
        FormCreateUrl(k, false);
        SetUrlLocation(k, RecordWidth, y, RecordLeft, TitleWidth);
        VisibleUrl(k, true);
        y += HeightUrl + Spacing;
        fill(nEFUrl[k], r.Urls[k]);
        fill(nEFUrlId[k], cellAt(r.UrlsId, k));
    }
    for (qint32 k = 0; k < r.Psws.size(); ++k) {
        FormCreatePsw(k, false);
        SetPswLocation(k, RecordWidth, y, RecordLeft, TitleWidth);
        VisiblePsw(k, true);
        y += HeightPsw + Spacing;
        fill(nEFPsw[k], r.Psws[k]);
        fill(nEFPswId[k], cellAt(r.PswsId, k));
    }
    SetTitleLocation();
    FormCreateDates();
    SetDatesLocation(RecordWidth, y, RecordLeft);
    VisibleDates(true);
    SetTextSize();
    // The rows stay where this showing put them, whether or not the scroll value moves.
    const QSignalBlocker keepPlaces(MScrollbar);
    AdjustScrolling();
    ChainRecordFields();
}
