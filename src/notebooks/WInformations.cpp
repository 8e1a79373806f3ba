/*
 * Builds the fixed modal window offered while the current collection has no notebook: three text
 * labels and two picture buttons. One picture button starts a new notebook through the main
 * window's DoInitDataSet; the other opens one through its OpenBin. OK and Cancel are made but kept
 * hidden, and closing, Escape and minimising are all refused, so hiding comes from the buttons'
 * actions. ShowAtScreenTop places and shows it. The single instance copies the main window's help
 * tags when it is first made.
 */
#include "notebooks/WInformations.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/Res.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "platform/Modal.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

WInformations::WInformations()
{
    setObjectName(QStringLiteral("WInformations"));
    // A title bar without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(314, 141);
    setVisible(false);

    PBOk = HandlerButton(this, "PBOk", {20, 123, 120, 20}, &WInformations::PBOk_Action);
    PBCancel = HandlerButton(this, "PBCancel", {174, 123, 120, 20}, &WInformations::PBCancel_Action);
    // Hidden yet still laid out by PlaceOkCancel at each activation.
    PBOk->setVisible(false);
    PBCancel->setVisible(false);
    PBOk->setText(TamsaBasic::StrOk);
    PBCancel->setText(TamsaBasic::StrCancel);

    Label1 = NamedControl<Label>(this, "Label1", {20, 14, 274, 35});
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label2 = NamedControl<Label>(this, "Label2", {65, 56, 172, 20});
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label3 = NamedControl<Label>(this, "Label3", {20, 95, 217, 20});
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Set again at each activation, so the labels follow the text constants then in force.
    Label1->setText(TamsaNotes::StrInfos1);
    Label2->setText(TamsaNotes::StrInfos2);
    Label3->setText(TamsaNotes::StrInfos3);

    // Names and places the button, gives it its picture and ties its click to the given member
    // action.
    const auto bevel = [this](const char* name, QRect place, const QPixmap* picture, void (WInformations::*action)()) {
        auto* b = NamedControl<BevelButton>(this, name, place);
        b->SetIcon(picture);
        RunOn(b, &BevelButton::clicked, this, action);
        return b;
    };
    BBCreate = bevel("BBCreate", {241, 50, 32, 32}, Res::FileNew32x32(), &WInformations::BBCreate_Action);
    BBLoad = bevel("BBLoad", {241, 89, 32, 32}, Res::FileOpen32x32(), &WInformations::BBLoad_Action);
    // Its only controls: Tab goes from one to the other, Space or Return presses the one focused.
    for (BevelButton* b : {BBCreate, BBLoad})
        b->setFocusPolicy(Qt::StrongFocus);
}

bool WInformations::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    // Focus goes to the create button only on Show, not on later activations, so a focus the user
    // moved survives a return to the window.
    if (e->type() == QEvent::Show) {
        // Focused and shown so, as the keys will find it.
        setAttribute(Qt::WA_KeyboardFocusChange);
        BBCreate->setFocus(Qt::OtherFocusReason);
    }
    // Some window managers give it a minimise button all the same: it stays up.
    if (e->type() == QEvent::WindowStateChange && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    return QDialog::event(e);
}

void WInformations::keyPressEvent(QKeyEvent* e)
{
    // The OK and Cancel buttons are hidden: Return presses the picture button that has the
    // focus, and Escape does what closing does: nothing.
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept();
        // With neither picture button focused, Return is swallowed and does nothing; the cast
        // holds because both are BevelButtons.
        if (focusWidget() == BBCreate || focusWidget() == BBLoad)
            static_cast<BevelButton*>(focusWidget())->click();
        return;
    case Qt::Key_Escape:
        e->accept();
        return;
    default:
        // Other keys, Tab among them, keep the dialog's own handling.
        QDialog::keyPressEvent(e);
    }
}

void WInformations::closeEvent(QCloseEvent* e)
{
    // No close box: only the picture buttons end it.
    e->ignore();
}

void WInformations::Event_Activate()
{
    PlaceOkCancel(this, PBOk, PBCancel);
    setWindowTitle(TamsaNotes::StrInformations);
    Label1->setText(TamsaNotes::StrInfos1);
    Label2->setText(TamsaNotes::StrInfos2);
    Label3->setText(TamsaNotes::StrInfos3);
    // Only PBOk_Action sets it true.
    IsOk = false;
}

void WInformations::PBOk_Action()
{
    IsOk = true;
    hide();
}

void WInformations::PBCancel_Action()
{
    IsOk = false;
    hide();
}

void WInformations::BBCreate_Action()
{
    // Taken off the screen before the main window starts the new notebook.
    hide();
    setVisible(false);
    mw().DoInitDataSet(true);
}

void WInformations::BBLoad_Action()
{
    // Taken off the screen before the main window opens a notebook.
    hide();
    setVisible(false);
    mw().OpenBin();
}

void WInformations::ShowAtScreenTop()
{
    // Without a primary screen it is shown unplaced, where it already stands.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        PlaceOnMainScreen(this, screen->availableGeometry().y());
    modal().ShowModal(this);
}

void WInformations::TakeToolTips()
{
    const MW& w = mw();
    // Copied once; later changes to the main window's help tags reach these buttons only if this
    // runs again.
    BBCreate->setToolTip(w.BBNewData->toolTip());
    BBLoad->setToolTip(w.BBOpen->toolTip());
}

namespace {
OneWindow<WInformations> g_informations([](WInformations& w) { w.TakeToolTips(); });
} // namespace

WInformations& wInformations()
{
    return g_informations.Get();
}

WInformations* wInformationsIfMade()
{
    return g_informations.IfMade();
}
