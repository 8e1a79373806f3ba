/*
 * Builds the modal find dialog from fixed positions, reports through IsOk whether a search should
 * run, and keeps the search's interface texts. OK and Cancel only set IsOk and hide the dialog,
 * while the two radio buttons tick or clear the four part boxes. Every showing or activation puts
 * the current texts back on the controls and ticks all boxes. SetLangageFindDlg fills the static
 * texts for language 0 or 1, and findDlg hands out the one dialog kept by g_window.
 */
#include "search/FindDlg.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TextTable.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

FindDlg::FindDlg()
{
    setObjectName(QStringLiteral("FindDlg"));
    // No close box: the dialog ends only through OK and Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Find"));
    setModal(true);
    setFixedSize(300, 270);

    const auto tenPoint = [](QWidget* w) { SetDesignFont(w, QStringLiteral("System"), 10); };
    STToFind = NamedControl<Label>(this, "STToFind", {100, 14, 100, 20});
    STToFind->setAlignment(Qt::AlignCenter);
    tenPoint(STToFind);
    EFStringToFind = NamedControl<QLineEdit>(this, "EFStringToFind", {20, 38, 260, 22});
    // The check boxes share x 100 and stand 32 pixels apart, from 72 down to 168.
    const auto box = [&](const char* name, int top) {
        auto* b = NamedControl<QCheckBox>(this, name, {100, top, 100, 20});
        tenPoint(b);
        return b;
    };
    CBInSubject = box("CBInSubject", 72);
    CBInNote = box("CBInNote", 104);
    CBIndoc = box("CBIndoc", 136);
    CBInUrl = box("CBInUrl", 168);
    // toggled fires both when a button becomes checked and when it is unchecked, so each action
    // reads its own state.
    const auto radio = [&](const char* name, QRect place, void (FindDlg::*action)()) {
        auto* r = NamedControl<QRadioButton>(this, name, place);
        tenPoint(r);
        RunOn(r, &QRadioButton::toggled, this, action);
        return r;
    };
    RBInAll = radio("RBInAll", {20, 200, 123, 20}, &FindDlg::RBInAll_Action);
    RBInNone = radio("RBInNone", {155, 200, 125, 20}, &FindDlg::RBInNone_Action);
    PBOk = HandlerButton(this, "PBOk", {20, 230, 80, 20}, &FindDlg::PBOk_Action);
    PBOk->setDefault(true);
    PBCancel = HandlerButton(this, "PBCancel", {200, 230, 80, 20}, &FindDlg::PBCancel_Action);

    // Tab order: OK, Cancel, the text field, the four boxes in their screen order, then the two
    // radio buttons.
    QWidget::setTabOrder(PBOk, PBCancel);
    QWidget::setTabOrder(PBCancel, EFStringToFind);
    QWidget* previous = EFStringToFind;
    for (QWidget* w : {static_cast<QWidget*>(CBInSubject), static_cast<QWidget*>(CBInNote), static_cast<QWidget*>(CBIndoc),
                       static_cast<QWidget*>(CBInUrl), static_cast<QWidget*>(RBInAll), static_cast<QWidget*>(RBInNone)}) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    setVisible(false);
}

void FindDlg::PBOk_Action()
{
    IsOk = false;
    // IsOk becomes true only with a non-empty text and at least one part ticked. Anything else
    // ends the dialog as Cancel does, and the caller reads IsOk once the dialog is hidden.
    if (!EFStringToFind->text().isEmpty())
        for (QCheckBox* b : {CBInSubject, CBInNote, CBIndoc, CBInUrl})
            if (b->isChecked()) {
                IsOk = true;
                break;
            }
    hide();
}

void FindDlg::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void FindDlg::RBInAll_Action()
{
    // Unchecking RBInAll, which happens when RBInNone is chosen, changes no box.
    if (!RBInAll->isChecked())
        return;
    for (QCheckBox* b : {CBInSubject, CBInNote, CBIndoc, CBInUrl})
        b->setChecked(true);
}

void FindDlg::RBInNone_Action()
{
    // The subject box is ticked in both states. Choosing RBInNone leaves only the subject ticked,
    // and unchecking RBInNone ticks the other three again.
    const bool subjectOnly = RBInNone->isChecked();
    CBInSubject->setChecked(true);
    for (QCheckBox* b : {CBInNote, CBIndoc, CBInUrl})
        b->setChecked(!subjectOnly);
}

void FindDlg::Event_Activate()
{
    // This runs on each Show and on each regaining of activation. IsOk therefore starts false, and
    // the ticks go back to all every time the dialog becomes active.
    IsOk = false;
    setWindowTitle(StrTitle);
    STToFind->setText(StrToFind);
    CBInSubject->setText(StrInSubject);
    CBInNote->setText(StrInNote);
    CBIndoc->setText(StrInDoc);
    CBInUrl->setText(StrInUrl);
    RBInAll->setText(StrInAll);
    RBInNone->setText(StrInNone);
    RBInAll->setChecked(true);
    for (QCheckBox* b : {CBInSubject, CBInNote, CBIndoc, CBInUrl})
        b->setChecked(true);
    PBOk->setText(TamsaBasic::StrOk);
    PBCancel->setText(TamsaBasic::StrCancel);
    // The buttons are brought back to 20 pixels high, keeping their width.
    for (QPushButton* b : {PBOk, PBCancel})
        b->resize(b->width(), 20);
}

void FindDlg::SetLangageFindDlg()
{
    const qint32 lang = TamsaBasic::Langage;
    // Any other language value leaves every text as it is.
    if (lang != 0 && lang != 1)
        return;
    // Each entry names a text and gives its two forms; SetTexts writes the one chosen by lang.
    const LangText texts[] = {
        {&StrTitle, u"Find", u"Trouver"},
        {&StrToFind, u"String to find", u"Chaîne à trouver"},
        {&StrInSubject, u"In topics", u"Dans les sujets"},
        {&StrInNote, u"In notes", u"Dans les notes"},
        {&StrInDoc, u"In documents", u"Dans les documents"},
        {&StrInUrl, u"In Url", u"Dans les Url"},
        {&StrInAll, u"In all", u"Dans tous"},
        {&StrInNone, u"Not in all", u"Pas dans tous"},
        {&StrNoOccur, u"No occurence of ", u"Aucune occurence de "},
        {&StrFounded, u"Found ", u"Trouvé "},
        {&StrOccurences, u" occurences.", u" occurences."},
        {&StrSearchResults, u"Search results", u"Résultats de la recherche"},
        {&SearchResultsHelp(), u"Click on a occurence\nto find the topic.", u"Cliquez sur une occurence\npour trouver le sujet."},
    };
    SetTexts(texts, lang);
    if (WindowSearchResults* results = existingSearchResults())
        results->STHelp->setText(SearchResultsHelp()); // a window made later takes it as it is made
}

bool FindDlg::event(QEvent* e)
{
    // Every showing counts as an activation, also where the platform keeps the window active.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

qint32 FindDlg::CentredLeft(qint32 left, qint32 width, qint32 dialogWidth)
{
    // The result is truncated toward zero after halving. Left 100, width 800 and dialog 300 give
    // 100 + 500 / 2 = 350. A dialog wider than the window starts further left: a difference of
    // -301 gives -50.5, so -50.
    const qint32 difference = width - dialogWidth;
    return static_cast<qint32>(static_cast<double>(difference) / 2.0 + static_cast<double>(left));
}

namespace {
OneWindow<FindDlg> g_window;
} // namespace

FindDlg& findDlg()
{
    return g_window.Get();
}
