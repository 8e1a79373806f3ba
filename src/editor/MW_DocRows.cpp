// Document rows of the record area.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/RowParts.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "platform/Errors.h"
#include "platform/Modal.h"
#include "texts/EditorTexts.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QDropEvent>
#include <QMimeData>
#include <algorithm>

namespace {

// Runs f on each list of the document kind with its template, in the order a row creates them.
template <typename F>
void forDocLists(MW& m, F&& f)
{
    f(m.nEFDoc, m.EFDoc);
    f(m.nBBPDoc, m.BBPDoc);
    f(m.nBBMDoc, m.BBMDoc);
    f(m.nBBIDoc, m.BBIDoc);
    f(m.nBBLDoc, m.BBLDoc);
    f(m.nStrPath, m.StrPath);
}

} // namespace

// Builds document row i from the six lists through RowScheme::CreateRow, with the record's Docs
// and DocsPath cells, then sets up its title field and binds the row's four buttons.
void MW::FormCreateDoc(qint32 i, bool withRecord)
{
    RowScheme::CreateRow(*this, i, withRecord, nEFDoc.size(), [](MW& m, auto&& f) { forDocLists(m, f); },
                         {&TRecord::Docs, &TRecord::DocsPath});

    TEditField* field = nEFDoc[i];
    field->SetBackColor(TamsaNotes::ColorDoc);
    field->ID = i;
    // Kind starts at 0 and takes the entry, plain, store-on-Return and record-field bits before
    // kKindReserved is cleared; unlike a note row, no kind-specific extra bit is added.
    field->Kind = 0;
    for (quint64 bit : {kKindEntry, kKindPlain, kKindStoreOnReturn, kKindRecordField})
        field->Kind = TamsaBasic::SetBit(field->Kind, bit);
    field->Kind = TamsaBasic::ResetBit(field->Kind, kKindReserved);
    // A document row restyles the whole editor.
    SetTextSize();
    // noChange is raised around the default title, so that setting it does not count as a user
    // edit.
    field->noChange = true;
    field->Set(TamsaNotes::StrDocument);
    field->noChange = false;
    // A new row starts with no path, so its open button does nothing until a file is located.
    nStrPath[i]->setText(QString());

    connect(field, &TEditField::ColorChanged, this, [this](TEditField* f) { guarded([&] { EFDoc_ColorChanged(f); }); });
    // Files may be dropped on a title; the drop handler takes them, and nothing is typed in.
    new EventHook(field->viewport(), {QEvent::DragEnter, QEvent::DragMove, QEvent::Drop}, [this, field](QEvent* e) {
        // The hook only receives drag and drop events, so the cast holds; data without URLs is
        // ignored, so the field never takes it as typed text.
        auto* drop = static_cast<QDropEvent*>(e);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls()) {
            e->ignore();
            return true;
        }
        // Only the drop itself reaches the handler; enter and move are merely accepted, which the
        // drop needs in order to arrive at all.
        if (e->type() == QEvent::Drop)
            guarded([&] { EFDoc_DropObject(field); });
        drop->acceptProposedAction();
        return true;
    });
    BindRowButton(this, nBBIDoc[i], &MW::BBIDoc_Action, &MW::BBIDoc_MouseMove);
    BindRowButton(this, nBBLDoc[i], &MW::BBLDoc_Action, &MW::BBLDoc_MouseMove);
    BindRowButton(this, nBBPDoc[i], &MW::BBPDoc_Action, &MW::BBPDoc_MouseMove);
    BindRowButton(this, nBBMDoc[i], &MW::BBMDoc_Action, &MW::BBMDoc_MouseMove);
}

void MW::SetDocLocation(qint32 i, qint32 width, qint32 top, qint32 left)
{
    TEditField* e = checkedAt(nEFDoc, i);
    BevelButton* loc = checkedAt(nBBIDoc, i);
    BevelButton* open = checkedAt(nBBLDoc, i);
    BevelButton* p = checkedAt(nBBPDoc, i);
    BevelButton* m = checkedAt(nBBMDoc, i);
    // The field gets what is left after the four buttons and six spacings: width 600, buttons of
    // 24 and Spacing 4 give 600 - (96 + 24) = 480.
    e->resize(width - (loc->width() + open->width() + p->width() + m->width() + 6 * Spacing), e->height());
    const qint32 S = Spacing;
    // The band height PlaceBand returns becomes HeightDoc, which FormCreateNewRecord adds to y to
    // place the URL row below.
    const qint32 band = PlaceBand({{loc, S}, {e, S}, {open, S}, {p, S}, {m, S}}, left, top + S);
    HeightDoc = band;
}

void MW::VisibleDoc(qint32 i, bool v)
{
    RowScheme::Show(nBBIDoc, i, v);
    RowScheme::Show(nEFDoc, i, v);
    RowScheme::Show(nBBLDoc, i, v);
    RowScheme::Show(nBBPDoc, i, v);
    // The first document can never be removed; the path label never shows.
    RowScheme::Show(nBBMDoc, i, i > 0 && v);
}

void MW::BBPDoc_Action(BevelButton* sender)
{
    // Unlike adding a note, a successful add redisplays the current record; when AddRow returns
    // false nothing more happens.
    if (!RowScheme::AddRow(*this, sender, nEFDoc, &MW::FormCreateDoc, &MW::VisibleDoc))
        return;
    AfficheRecord(CurrentRecordIndex);
}

void MW::BBMDoc_Action(BevelButton* sender)
{
    // Docs and DocsPath are both passed, so a row's title cell and path cell stay paired at the
    // same index.
    RowScheme::RemoveRow(*this, sender, nEFDoc, &MW::VisibleDoc, [](MW& m, auto&& f) { forDocLists(m, f); },
                         {&TRecord::Docs, &TRecord::DocsPath});
}

void MW::BBLDoc_Action(BevelButton* sender)
{
    // The row is ControlIndex minus 1; a row whose path label is empty opens nothing.
    const qint32 p = ControlIndex(sender) - 1;
    if (checkedAt(nStrPath, p)->text().isEmpty())
        return;
    ShowFile(p);
}

void MW::BBIDoc_Action(BevelButton* sender)
{
    // The tooltip is set first, so it shows even when the data are locked.
    BBIDoc_MouseMove(sender);
    if (SaisieLocked) {
        // No click on this road.
        modal().MsgBox(TEditFieldModule::StrDataLocked, Modal::IconCaution, TamsaBasic::Warning + QStringLiteral("!"));
        return;
    }
    // LocateFile takes the same row index as ShowFile, ControlIndex minus 1.
    LocateFile(ControlIndex(sender) - 1);
}

void MW::BBIDoc_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBIDocHelpTag);
}

void MW::BBLDoc_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBLDocHelpTag);
}

void MW::BBPDoc_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBPDoc);
}

void MW::BBMDoc_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBMDoc);
}

void MW::EFDoc_ColorChanged(TEditField* sender)
{
    // The colour picked on one field becomes ColorDoc and is written to the preferences at once;
    // every later SetTextSize paints all document fields with it.
    TamsaNotes::ColorDoc = sender->CouleurDuFond;
    app().WritePreferences();
}

void MW::EFDoc_DropObject(TEditField*) {}
