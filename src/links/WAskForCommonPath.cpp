/*
 * Runs a one-instance dialog that asks for a local folder. Each showing or activation resets IsOk
 * and recomputes whether Ok is open from the label. The folder button fills the label from the
 * folder chooser. Ok sets IsOk and hides, while Cancel only hides. The caller then reads IsOk and
 * LabelPath.
 */
#include "links/WAskForCommonPath.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "app/TamsaBasic.h"
#include "links/CommonPathsDialogs.h"
#include "platform/FolderItem.h"

#include <QEvent>
#include <QPushButton>

namespace {

// Ok is open only while the label holds a folder, never the "?" of a new question.
void enableOk(WAskForCommonPath& w)
{
    // The label's text counts as a folder only when FolderItem::FromPath yields a value, which is
    // what opens Ok.
    w.PBOk->setEnabled(FolderItem::FromPath(w.LabelPath->text()).has_value());
}

} // namespace

WAskForCommonPath::WAskForCommonPath()
{
    using namespace CommonPathsDialogs;
    // Only the maximise hint is passed, so the window's title-bar buttons are limited to that one.
    SetUpFrame(this, "WAskForCommonPath", QStringLiteral("Choix d'un parcours commun"), {600, 121},
               Qt::WindowMaximizeButtonHint);
    PBOk = Button(this, "PBOk", {20, 81, 120, 20}, QStringLiteral("Ok"), &WAskForCommonPath::PBOk_Action);
    PBOk->setDefault(true);
    PBCancel = Button(this, "PBCancel", {460, 81, 120, 20}, QStringLiteral("Annuler"), &WAskForCommonPath::PBCancel_Action);
    PBPathChoice = Button(this, "PBPathChoice", {20, 14, 560, 20}, QStringLiteral("Path sans titre"),
                          &WAskForCommonPath::PBPathChoice_Action);
    LabelPath = NamedControl<Label>(this, "LabelPath", {20, 46, 560, 20});
    LabelPath->setAlignment(Qt::AlignCenter);
    LabelPath->SetTextColor(Qt::black);
    LabelPath->setText(QStringLiteral("Sans_titre"));
    // Tab order runs Ok, Cancel, then the folder button.
    setTabOrder(PBOk, PBCancel);
    setTabOrder(PBCancel, PBPathChoice);
    setVisible(false);
}

bool WAskForCommonPath::event(QEvent* e)
{
    // Every showing counts as an activation, also where the platform keeps the window active.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

// This also runs when the window is reactivated after the folder chooser closes, so IsOk is false
// again until Ok is actually clicked.
void WAskForCommonPath::Event_Activate()
{
    // Only the height is set here; the width keeps the 560 from the constructor.
    PBPathChoice->resize(PBPathChoice->width(), TamsaBasic::PBHeight);
    PlaceOkCancel(this, PBOk, PBCancel);
    enableOk(*this);
    IsOk = false;
}

void WAskForCommonPath::PBPathChoice_Action()
{
    const std::optional<QString> folder = CommonPathsDialogs::ChooseFolder();
    // A cancelled chooser leaves the label, and so Ok's state, as they were.
    if (!folder)
        return;
    LabelPath->setText(*folder);
    enableOk(*this);
}

void WAskForCommonPath::PBOk_Action()
{
    // IsOk is set before hide so that it is already true when the caller reads it after the window
    // closes.
    IsOk = true;
    hide();
}

void WAskForCommonPath::PBCancel_Action()
{
    // IsOk keeps the false that Event_Activate gave it, which tells the caller the question was
    // cancelled.
    hide();
}

namespace {
// Built on the first call to wAskForCommonPath, then reused for every question.
OneWindow<WAskForCommonPath> g_window;
} // namespace

WAskForCommonPath& wAskForCommonPath()
{
    return g_window.Get();
}
