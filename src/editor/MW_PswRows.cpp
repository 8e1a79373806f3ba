// Password rows of the record area.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/RowParts.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "editor/TEditPsw.h"
#include "platform/Errors.h"
#include "texts/EditorTexts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <algorithm>

namespace {

// Runs f on each list of the password kind with its template, in the order a row creates them.
template <typename F>
void forPswLists(MW& m, F&& f)
{
    // Each call pairs a list of row controls with the template its clones copy. nEFPsw, the
    // value-field list, is the one whose size the callers use as the row count.
    f(m.nEFPsw, m.EFPsw);
    f(m.nEFPswId, m.EFPswId);
    f(m.nBBPPsw, m.BBPPsw);
    f(m.nBBMPsw, m.BBMPsw);
    f(m.nBBCPsw, m.BBCPsw);
}

} // namespace

void MW::FormCreatePsw(qint32 i, bool withRecord)
{
    // The row count is read before any clone is placed. For i = 1 with 3 rows, a clone is inserted
    // at 1 in every list and the old rows 1 and 2 move to 2 and 3. For i = 3 the lists are cut or
    // padded to 4 elements. Psws and PswsId get matching empty cells only when withRecord is set.
    RowScheme::CreateRow(*this, i, withRecord, nEFPsw.size(), [](MW& m, auto&& f) { forPswLists(m, f); },
                         {&TRecord::Psws, &TRecord::PswsId});

    TEditField* label = nEFPswId[i];
    // The label gets ID 2, the entry, plain, store-on-Return and record-field bits, and the
    // password title as a first text that does not count as an edit.
    SetUpRowField(label, TamsaNotes::ColorPsw, 2, kKindEntry | kKindPlain | kKindStoreOnReturn | kKindRecordField, 0,
                  TEditFieldModule::StrEPswTitle);
    TEditPsw* value = nEFPsw[i];
    value->SetBackColor(TamsaNotes::ColorPsw);
    // The value is a TEditPsw rather than a TEditField, so it is set up here by hand with the
    // steps SetUpRowField takes, plus the password bit.
    value->ID = 3;
    value->Kind = 0;
    for (quint64 bit : {kKindEntry, kKindPlain, kKindStoreOnReturn, kKindRecordField, kKindPassword})
        value->Kind = TamsaBasic::SetBit(value->Kind, bit);
    value->Kind = TamsaBasic::ResetBit(value->Kind, kKindReserved);
    // A TextSize of zero or less leaves the clone with its template's font.
    if (app().TextSize > 0) {
        QFont font = value->font();
        font.setPixelSize(app().TextSize);
        value->setFont(font);
    }
    // noChange keeps the masking text set by Set from marking the note as edited.
    value->noChange = true;
    value->Set(QString()); // masks the field
    value->noChange = false;

    // Only the label has a colour handler; it sets the colour default for password rows and gives
    // the value field the same colour.
    connect(label, &TEditField::ColorChanged, this, [this](TEditField* f) { guarded([&] { EFPswId_ColorChanged(f); }); });
    BindRowButton(this, nBBCPsw[i], &MW::BBCPsw_Action, &MW::BBCPsw_MouseMove);
    BindRowButton(this, nBBPPsw[i], &MW::BBPPsw_Action, &MW::BBPPsw_MouseMove);
    BindRowButton(this, nBBMPsw[i], &MW::BBMPsw_Action, &MW::BBMPsw_MouseMove);
}

void MW::SetPswLocation(qint32 i, qint32 width, qint32 top, qint32 left, qint32 labelWidth)
{
    // HeightPsw is overwritten by each row placed; SetRecordLocation and TRecord::Height use it as
    // the height of every password row.
    HeightPsw = PlaceLabelledRow(checkedAt(nEFPswId, i), checkedAt(nEFPsw, i), checkedAt(nBBCPsw, i),
                                  checkedAt(nBBPPsw, i), checkedAt(nBBMPsw, i), width, top, left, labelWidth,
                                  Spacing);
}

void MW::VisiblePsw(qint32 i, bool v)
{
    RowScheme::Show(nEFPswId, i, v);
    RowScheme::Show(nEFPsw, i, v);
    RowScheme::Show(nBBCPsw, i, v);
    RowScheme::Show(nBBPPsw, i, v);
    // The first password can never be removed.
    RowScheme::Show(nBBMPsw, i, i > 0 && v);
}

void MW::BBPPsw_Action(BevelButton* sender)
{
    // The plus button carries Index = position + 1, so the new row is created at that index, right
    // below the clicked row.
    RowScheme::AddRow(*this, sender, nEFPsw, &MW::FormCreatePsw, &MW::VisiblePsw);
}

void MW::BBMPsw_Action(BevelButton* sender)
{
    // The row at the minus button's Index minus one goes, together with its Psws and PswsId cells;
    // the rows after it are renumbered.
    RowScheme::RemoveRow(*this, sender, nEFPsw, &MW::VisiblePsw, [](MW& m, auto&& f) { forPswLists(m, f); },
                         {&TRecord::Psws, &TRecord::PswsId});
}

// A masked field refuses to copy, so the clear text goes to the clipboard directly; the
// field keeps its selection and its mask. Copying works while editing is locked.
void MW::BBCPsw_Action(BevelButton* sender)
{
    TEditPsw* f = checkedAt(nEFPsw, ControlIndex(sender) - 1);
    // The clipboard gets the field's full text whether or not the user selected part of it.
    QGuiApplication::clipboard()->setText(f->text());
}

void MW::EFPswId_ColorChanged(TEditField* sender)
{
    // The colour becomes the default for new password rows and is written to the preferences at
    // once.
    TamsaNotes::ColorPsw = sender->CouleurDuFond;
    checkedAt(nEFPsw, ControlIndex(sender) - 1)->CouleurDuFond = sender->CouleurDuFond;
    app().WritePreferences();
}

void MW::BBCPsw_MouseMove(BevelButton* sender)
{
    // Each button's tooltip is set on each pointer move over it, from the tools texts.
    sender->setToolTip(Outils::StrBBCPsw);
}

void MW::BBPPsw_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBPPsw);
}

void MW::BBMPsw_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBMPsw);
}
