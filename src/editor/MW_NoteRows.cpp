// Note rows of the record area.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/RowParts.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "platform/Errors.h"
#include "texts/EditorTexts.h"

#include <algorithm>

namespace {

// Runs f on each list of the note kind with its template, in the order a row creates them.
template <typename F>
void forNoteLists(MW& m, F&& f)
{
    f(m.nEFNote, m.EFNote);
    f(m.nBBPNote, m.BBPNote);
    f(m.nBBMNote, m.BBMNote);
}

} // namespace

// Kind = 0, then the given bits, kKindReserved cleared, then the extra bit; the first text
// set with noChange raised, so it is no edit.
void SetUpRowField(TEditField* f, const QColor& background, qint32 id, quint64 bits, quint64 extra, const QString& text)
{
    // Only the four listed bits are taken from bits and any other bit in it is dropped; extra is
    // set after kKindReserved is cleared, so an extra of 0 adds nothing.
    f->SetBackColor(background);
    f->ID = id;
    f->Kind = 0;
    for (quint64 bit : {kKindEntry, kKindPlain, kKindStoreOnReturn, kKindRecordField})
        if (TamsaBasic::IsOfKind(bits, bit))
            f->Kind = TamsaBasic::SetBit(f->Kind, bit);
    f->Kind = TamsaBasic::ResetBit(f->Kind, kKindReserved);
    if (extra)
        f->Kind = TamsaBasic::SetBit(f->Kind, extra);
    // A text size of 0 or less keeps the field's own font size.
    if (app().TextSize > 0) {
        QFont font = f->font();
        font.setPixelSize(app().TextSize);
        f->setFont(font);
    }
    f->noChange = true;
    f->Set(text);
    f->noChange = false;
}

// Builds note row i over its three lists and the record's Notes cells; SetUpRowField gives the
// field its kind, its font size and an empty text without restyling the other fields, which a
// document row does through SetTextSize.
void MW::FormCreateNote(qint32 i, bool withRecord)
{
    RowScheme::CreateRow(*this, i, withRecord, nEFNote.size(), [](MW& m, auto&& f) { forNoteLists(m, f); },
                         {&TRecord::Notes});

    TEditField* field = nEFNote[i];
    SetUpRowField(field, TamsaNotes::ColorNote, i, kKindEntry | kKindPlain | kKindStoreOnReturn | kKindRecordField,
                  kKindNote, QString());
    connect(field, &TEditField::ColorChanged, this, [this](TEditField* f) { guarded([&] { EFNote_ColorChanged(f); }); });
    BindRowButton(this, nBBPNote[i], &MW::BBPNote_Action, &MW::BBPNote_MouseMove);
    BindRowButton(this, nBBMNote[i], &MW::BBMNote_Action, &MW::BBMNote_MouseMove);
}

void MW::SetNoteLocation(qint32 i, qint32 width, qint32 height, qint32 top, qint32 left)
{
    TEditField* e = checkedAt(nEFNote, i);
    BevelButton* p = checkedAt(nBBPNote, i);
    BevelButton* m = checkedAt(nBBMNote, i);
    // The row starts one spacing below top; the field takes the given height here and its width
    // only at setGeometry below.
    top += Spacing;
    e->resize(e->width(), height);
    const qint32 band = std::max({e->height(), p->height(), m->height()});
    const qint32 fieldLeft = left + Spacing;
    // Four spacings: before the field, between field and plus, between plus and minus, and one
    // after minus; width 600, buttons of 24 and Spacing 4 give 600 - (16 + 48) = 536.
    const qint32 fieldWidth = width - (4 * Spacing + p->width() + m->width());
    e->setGeometry(fieldLeft, e->y(), fieldWidth, e->height());
    p->move(fieldLeft + fieldWidth + Spacing, p->y());
    m->move(p->x() + p->width() + Spacing, m->y());
    for (QWidget* w : {static_cast<QWidget*>(e), static_cast<QWidget*>(p), static_cast<QWidget*>(m)})
        w->move(w->x(), static_cast<qint32>(top + (band - w->height()) / 2.0));
    // HeightNote leaves out the top spacing; FormCreateNewRecord adds it and one spacing to place
    // the document row, and NoteWidth keeps the field's width.
    HeightNote = band;
    NoteWidth = fieldWidth;
}

void MW::VisibleNote(qint32 i, bool v)
{
    RowScheme::Show(nEFNote, i, v);
    // The plus button shows on every visible row; only the minus button depends on the row index.
    RowScheme::Show(nBBPNote, i, v);
    // The first note can never be removed.
    RowScheme::Show(nBBMNote, i, i > 0 && v);
}

void MW::BBPNote_Action(BevelButton* sender)
{
    // AddRow's result is not used here: unlike a document row, the record is not redisplayed after
    // a note is added.
    RowScheme::AddRow(*this, sender, nEFNote, &MW::FormCreateNote, &MW::VisibleNote);
}

void MW::BBMNote_Action(BevelButton* sender)
{
    // Only the Notes cells are passed, so removing a note touches no other list of the record.
    RowScheme::RemoveRow(*this, sender, nEFNote, &MW::VisibleNote, [](MW& m, auto&& f) { forNoteLists(m, f); },
                         {&TRecord::Notes});
}

void MW::BBPNote_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBPNote);
}

void MW::BBMNote_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBMNote);
}

void MW::EFNote_ColorChanged(TEditField* sender)
{
    // The colour picked on one field becomes ColorNote and is written to the preferences at once;
    // SetTextSize later gives it to every note field.
    TamsaNotes::ColorNote = sender->CouleurDuFond;
    app().WritePreferences();
}
