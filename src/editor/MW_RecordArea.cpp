// The record area: subject title, placement of the whole record, scrolling, date labels and
// showing a record.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "platform/Errors.h"
#include "platform/Ticks.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QScrollBar>

namespace {
// Fills a field from a cell without counting it as an edit.
void fill(TEditField* field, const TCryptedString& cell)
{
    field->noChange = true;
    field->setPlainText(cell.StrOriginal);
    field->noChange = false;
}

template <typename T>
void dropAll(QList<T*>& list)
{
    for (T* c : list)
        RowScheme::Drop(c);
    list.clear();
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
    checkedAt(MyRecord, CurrentRecordIndex).DateModification.Set(Utilites_100::GetDateAndTime(QStringLiteral("SHORT")));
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
    STDateC->setText(TEditFieldModule::StrCreationDate + r.DateCreation.StrOriginal);
    STDateM->setText(TEditFieldModule::StrModificationDate + r.DateModification.StrOriginal);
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
    dropAll(nEFNote);
    dropAll(nEFDoc);
    dropAll(nStrPath);
    dropAll(nEFPswId);
    dropAll(nEFPsw);
    dropAll(nEFUrlId);
    dropAll(nEFUrl);
    fill(SubjectTitle, r.Subject);

    qint32 y = RecordTop + SubjectTitle->height() + 2 * Spacing;
    for (qint32 k = 0; k < r.Notes.size(); ++k) {
        FormCreateNote(k, false);
        SetNoteLocation(k, RecordWidth, NoteHeight, y, RecordLeft);
        VisibleNote(k, true);
        y += HeightNote + Spacing;
        fill(nEFNote[k], r.Notes[k]);
    }
    SetTitleLocation();
    FormCreateDates();
    SetDatesLocation(RecordWidth, y, RecordLeft);
    VisibleDates(true);
    SetTextSize();
    AdjustScrolling();
}
