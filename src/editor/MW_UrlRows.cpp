// URL rows of the record area.
#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/Utilites_100.h"
#include "editor/RowParts.h"
#include "editor/RowScheme.h"
#include "editor/TEditField.h"
#include "links/Opening.h"
#include "platform/Errors.h"
#include "texts/EditorTexts.h"

#include <QUrl>
#include <algorithm>

namespace {

// Runs f on each list of the URL kind with its template, in the order a row creates them.
template <typename F>
void forUrlLists(MW& m, F&& f)
{
    // Each call pairs a list of row controls with the template its clones copy. nEFUrl, the
    // address list, is the one whose size the callers use as the row count.
    f(m.nEFUrl, m.EFUrl);
    f(m.nEFUrlId, m.EFUrlId);
    f(m.nBBPUrl, m.BBPUrl);
    f(m.nBBMUrl, m.BBMUrl);
    f(m.nBBWUrl, m.BBWUrl);
}

} // namespace

void MW::FormCreateUrl(qint32 i, bool withRecord)
{
    // The row count is read before any clone is placed. A row past the end makes every list cut or
    // padded to i + 1; otherwise the clones are inserted at i. Empty Urls and UrlsId cells are
    // added only when withRecord is set.
    RowScheme::CreateRow(*this, i, withRecord, nEFUrl.size(), [](MW& m, auto&& f) { forUrlLists(m, f); },
                         {&TRecord::Urls, &TRecord::UrlsId});

    // Both fields share these bits. The address also gets kKindUrl, which makes SetField show its
    // text blue and underlined.
    const quint64 bits = kKindEntry | kKindPlain | kKindStoreOnReturn | kKindRecordField;
    TEditField* label = nEFUrlId[i];
    TEditField* address = nEFUrl[i];
    // The label gets ID 2 and the URL title; the address gets ID 3 and starts empty. Neither first
    // text counts as an edit.
    SetUpRowField(label, TamsaNotes::ColorUrl, 2, bits, 0, TEditFieldModule::StrUrlTitle);
    SetUpRowField(address, TamsaNotes::ColorUrl, 3, bits, kKindUrl, QString());

    // Each field has its own colour handler, so a colour chosen on either one is given to the
    // other and saved as the URL default.
    connect(label, &TEditField::ColorChanged, this, [this](TEditField* f) { guarded([&] { EFUrlId_ColorChanged(f); }); });
    connect(address, &TEditField::ColorChanged, this, [this](TEditField* f) { guarded([&] { EFUrl_ColorChanged(f); }); });
    for (TEditField* f : {label, address}) {
        // Mouse tracking on the viewport makes move events arrive with no button pressed. The hook
        // is parented to the viewport, so it is deleted with the field.
        f->viewport()->setMouseTracking(true);
        new EventHook(f->viewport(), {QEvent::MouseMove, QEvent::Enter}, [this, f, label](QEvent*) {
            guarded([&] { f == label ? EFUrlId_MouseMove(f) : EFUrl_MouseMove(f); });
            // Returning false leaves the event to the field, so moves and enters still behave as
            // usual.
            return false;
        });
    }
    BindRowButton(this, nBBWUrl[i], &MW::BBWUrl_Action, &MW::BBWUrl_MouseMove);
    BindRowButton(this, nBBPUrl[i], &MW::BBPUrl_Action, &MW::BBPUrl_MouseMove);
    BindRowButton(this, nBBMUrl[i], &MW::BBMUrl_Action, &MW::BBMUrl_MouseMove);
}

void MW::SetUrlLocation(qint32 i, qint32 width, qint32 top, qint32 left, qint32 labelWidth)
{
    // HeightUrl is overwritten by each row placed; SetRecordLocation and TRecord::Height use it as
    // the height of every URL row.
    HeightUrl = PlaceLabelledRow(checkedAt(nEFUrlId, i), checkedAt(nEFUrl, i), checkedAt(nBBWUrl, i),
                                  checkedAt(nBBPUrl, i), checkedAt(nBBMUrl, i), width, top, left, labelWidth,
                                  Spacing);
}

void MW::VisibleUrl(qint32 i, bool v)
{
    RowScheme::Show(nEFUrlId, i, v);
    RowScheme::Show(nEFUrl, i, v);
    RowScheme::Show(nBBWUrl, i, v);
    RowScheme::Show(nBBPUrl, i, v);
    // The first URL can never be removed.
    RowScheme::Show(nBBMUrl, i, i > 0 && v);
}

void MW::BBPUrl_Action(BevelButton* sender)
{
    // The new row goes at the plus button's Index, right below the clicked row; every URL row is
    // then shown and the area laid out again.
    RowScheme::AddRow(*this, sender, nEFUrl, &MW::FormCreateUrl, &MW::VisibleUrl);
}

void MW::BBMUrl_Action(BevelButton* sender)
{
    // The row at the minus button's Index minus one goes, together with its Urls and UrlsId cells,
    // unless editing is locked.
    RowScheme::RemoveRow(*this, sender, nEFUrl, &MW::VisibleUrl, [](MW& m, auto&& f) { forUrlLists(m, f); },
                         {&TRecord::Urls, &TRecord::UrlsId});
}

void MW::BBWUrl_Action(BevelButton* sender)
{
    // The field keeps the text as typed; only the copy is made openable.
    QString u = checkedAt(nEFUrl, ControlIndex(sender) - 1)->Text();
    // Nothing opens when CheckUrl refuses the text. TolerantMode lets QUrl accept common slips
    // such as stray spaces.
    if (CheckUrl(u))
        OpenOrSay(QUrl(u, QUrl::TolerantMode));
}

void MW::EFUrlId_ColorChanged(TEditField* sender)
{
    TamsaNotes::ColorUrl = sender->CouleurDuFond;
    // The label's colour passes to the address of the same row, whose Index matches the label's.
    checkedAt(nEFUrl, ControlIndex(sender) - 1)->SetBackColor(sender->CouleurDuFond);
    app().WritePreferences();
}

void MW::EFUrl_ColorChanged(TEditField* sender)
{
    TamsaNotes::ColorUrl = sender->CouleurDuFond;
    // The address's colour passes back to the label of the same row.
    checkedAt(nEFUrlId, ControlIndex(sender) - 1)->SetBackColor(sender->CouleurDuFond);
    app().WritePreferences();
}

void MW::EFUrlId_MouseMove(TEditField* sender)
{
    // The tooltip shows the whole text, which a narrow label or address field may cut off.
    sender->setToolTip(sender->Text());
}

void MW::EFUrl_MouseMove(TEditField* sender)
{
    sender->setToolTip(sender->Text());
}

void MW::BBWUrl_MouseMove(BevelButton* sender)
{
    // The three button tooltips are fixed texts, set again on each pointer move.
    sender->setToolTip(Outils::StrBBWUrl);
}

void MW::BBPUrl_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBPUrl);
}

void MW::BBMUrl_MouseMove(BevelButton* sender)
{
    sender->setToolTip(Outils::StrBBMUrl);
}
