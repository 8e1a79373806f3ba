/*
 * Builds a modal dialog with four check boxes, two radio buttons and OK and Cancel, all at fixed
 * positions. Each time the dialog is shown or activated, it reloads its texts and box states from
 * the On/Off properties. OK copies the boxes back into the properties and hides the dialog, Cancel
 * only hides it, and IsOk tells the caller which one closed it. Every button action and the
 * password box's action run inside guarded. The single instance from wPrintSelection keeps the
 * properties between uses.
 */
#include "printing/WPrintSelection.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/TamsaBasic.h"
#include "mainwindow/Controls.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

WPrintSelection::WPrintSelection()
{
    Layout();
    CreateControls();
}

void WPrintSelection::Layout()
{
    setObjectName(QStringLiteral("WPrintSelection"));
    // CustomizeWindowHint drops the default buttons, so only the listed ones appear: there is no
    // maximize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(270, 229);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // It stays hidden until it is shown modally.
    setVisible(false);
}

void WPrintSelection::CreateControls()
{
    // Each helper makes a named child control at a fixed rectangle.
    const auto box = [this](const char* name, QRect place) { return NamedControl<QCheckBox>(this, name, place); };
    const auto radio = [this](const char* name, QRect place) { return NamedControl<QRadioButton>(this, name, place); };
    const auto button = [this](const char* name, QRect place, void (WPrintSelection::*action)()) {
        auto* b = NamedControl<QPushButton>(this, name, place);
        // Neither button is a default one, so Return presses neither of them.
        b->setAutoDefault(false);
        b->setDefault(false);
        // The member-function pointer picks the action, which runs inside guarded.
        connect(b, &QPushButton::clicked, this, [this, action] { guarded([&] { (this->*action)(); }); });
        return b;
    };
    CBNote = box("CBNote", {87, 14, 131, 20});
    CBDoc = box("CBDoc", {87, 46, 131, 20});
    CBUrl = box("CBUrl", {87, 78, 131, 20});
    CBPsw = box("CBPsw", {87, 110, 131, 20});
    RBCrypted = radio("RBCrypted", {102, 131, 100, 20});
    RBNotCrypted = radio("RBNotCrypted", {102, 157, 100, 20});
    PBOk = button("PBOk", {20, 189, 100, 20}, &WPrintSelection::PBOk_Action);
    PBCancel = button("PBCancel", {150, 189, 100, 20}, &WPrintSelection::PBCancel_Action);
    // Each radio button is a tab stop of its own, so the two exclude each other here.
    for (const auto& pair : {std::pair{RBCrypted, RBNotCrypted}, std::pair{RBNotCrypted, RBCrypted}}) {
        QRadioButton* own = pair.first;
        QRadioButton* other = pair.second;
        // With auto-exclusion off, clicking the checked button unchecks it; the handler checks it
        // again and clears the other one.
        own->setAutoExclusive(false);
        connect(own, &QRadioButton::clicked, this, [own, other] {
            own->setChecked(true);
            other->setChecked(false);
        });
    }
    // The keyboard reaches the second radio button last.
    const QList<QWidget*> order{CBNote, CBDoc, CBUrl, CBPsw, RBCrypted, PBOk, PBCancel, RBNotCrypted};
    // Each control is linked to the one before it in the list.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // toggled also fires on setChecked, which is why Event_Activate blocks it.
    connect(CBPsw, &QCheckBox::toggled, this, [this] { guarded([this] { CBPsw_Action(); }); });
}

bool WPrintSelection::event(QEvent* e)
{
    // Shown modally it is activated; the activation is made sure of on showing too.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

void WPrintSelection::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QDialog's handler is skipped, so Escape does not reject the dialog and the key goes to
        // the parent.
        e->ignore();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void WPrintSelection::Event_Activate()
{
    setWindowTitle(TamsaNotes::StrFieldsChoice);
    for (QPushButton* b : {PBOk, PBCancel})
        b->resize(b->width(), TamsaBasic::PBHeight);
    PBOk->setText(TamsaBasic::StrOk);
    PBCancel->setText(TamsaBasic::StrCancel);
    CBNote->setText(TamsaNotes::StrNotes);
    CBDoc->setText(TamsaNotes::StrDoc);
    CBUrl->setText(TamsaNotes::StrURLOrMail);
    CBPsw->setText(TamsaNotes::StrPsw);
    // Reset on every activation, so a dialog closed without OK reads as not OK; boxes changed but
    // not confirmed go back to the properties whenever the window is activated again.
    IsOk = false;
    CBNote->setChecked(NoteOnOff);
    CBDoc->setChecked(DocOnOff);
    CBUrl->setChecked(UrlOnOff);
    // Set without its action: the radio buttons follow below.
    {
        const QSignalBlocker quiet(CBPsw);
        CBPsw->setChecked(PswOnOff);
    }
    RBCrypted->setText(TamsaNotes::StrCrypted);
    RBNotCrypted->setText(TamsaNotes::StrUnCrypted);
    RBCrypted->setEnabled(PswOnOff);
    RBNotCrypted->setEnabled(PswOnOff);
    // With a password, the crypted choice is selected anew each time; without one, both buttons
    // are disabled and keep their state.
    if (PswOnOff) {
        RBCrypted->setChecked(true);
        RBNotCrypted->setChecked(false);
    }
}

void WPrintSelection::CBPsw_Action()
{
    // Both radio buttons follow the box, whether it is turned on or off.
    RBCrypted->setEnabled(CBPsw->isChecked());
    RBNotCrypted->setEnabled(CBPsw->isChecked());
}

void WPrintSelection::PBOk_Action()
{
    // The properties change only on OK.
    IsOk = true;
    NoteOnOff = CBNote->isChecked();
    DocOnOff = CBDoc->isChecked();
    UrlOnOff = CBUrl->isChecked();
    PswOnOff = CBPsw->isChecked();
    hide();
}

void WPrintSelection::PBCancel_Action()
{
    IsOk = false;
    hide();
}

namespace {
OneWindow<WPrintSelection> g_selection;
}

WPrintSelection& wPrintSelection()
{
    return g_selection.Get();
}
