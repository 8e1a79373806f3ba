/*
 * Asks for a collection name in a fixed-size modal dialog. Each showing or activation reloads the
 * field from Collection_Name, clears the message and sets IsOk false. OK checks the typed text and
 * keeps it in Collection_Name. OK and Cancel both hide the dialog, after which IsOk and
 * Collection_Name hold the outcome.
 */
#include "notebooks/WCollectionName.h"

#include "app/Guard.h"
#include "app/OneWindow.h"
#include "mainwindow/Controls.h"
#include "notebooks/TCollection.h"
#include "platform/Modal.h"
#include "texts/TamsaNotesTexts.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

WCollectionName::WCollectionName()
{
    setObjectName(QStringLiteral("WCollectionName"));
    // No close box: the dialog ends only through OK and Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFixedSize(342, 117);

    PBOk = HandlerButton(this, "PBOk", {20, 77, 120, 20}, &WCollectionName::PBOk_Action);
    PBOk->setDefault(true);
    PBCancel = HandlerButton(this, "PBCancel", {202, 77, 120, 20}, &WCollectionName::PBCancel_Action);
    TECollection_Name = NamedControl<QLineEdit>(this, "TECollection_Name", {71, 14, 200, 22});
    TECollection_Name->setPlaceholderText(QStringLiteral("Nom de la collection"));
    LabelMessage = NamedControl<Label>(this, "LabelMessage", {15, 46, 307, 20});
    LabelMessage->setAlignment(Qt::AlignCenter);
    LabelMessage->SetTextColor(QColor(0, 0, 0));

    // Tab runs OK, Cancel, then the field.
    QWidget::setTabOrder(PBOk, PBCancel);
    QWidget::setTabOrder(PBCancel, TECollection_Name);
    setVisible(false);
}

bool WCollectionName::event(QEvent* e)
{
    // Every showing counts as an activation, also where the platform keeps the window active.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

void WCollectionName::reject()
{
    // Escape is Cancel.
    guarded([this] { PBCancel_Action(); });
}

// Runs on every reactivation too, so the message line and IsOk are reset whenever the dialog comes
// back to the front.
void WCollectionName::Event_Activate()
{
    PlaceOkCancel(this, PBOk, PBCancel);
    setWindowTitle(TamsaNotes::StrAskForCollectionName);
    TECollection_Name->setText(Collection_Name);
    TECollection_Name->selectAll();
    TECollection_Name->setFocus(Qt::OtherFocusReason);
    LabelMessage->clear();
    IsOk = false;
}

void WCollectionName::PBOk_Action()
{
    const QString typed = TECollection_Name->text();
    // A name holding a line end would break the preferences file's one name per line.
    if (typed.isEmpty() || typed.contains(u'\n') || typed.contains(u'\r')) {
        modal().Beep();
        return;
    }
    // Stored before the uniqueness check, so a refused name stays in Collection_Name and is what
    // the field shows at the next activation.
    Collection_Name = typed;
    if (!Collection_NameIsUnique()) {
        modal().Beep();
        IsOk = false;
        LabelMessage->setText(TamsaNotes::StrNameExist);
        return;
    }
    IsOk = true;
    hide();
}

void WCollectionName::PBCancel_Action()
{
    IsOk = false;
    hide();
}

bool WCollectionName::Collection_NameIsUnique() const
{
    // Every collection is compared, element 0 included, so keeping the current collection's own
    // name is refused as a duplicate.
    for (const TCollection& c : TamsaNotes::ACollection)
        if (c.Name == Collection_Name)
            return false;
    return true;
}

namespace {
OneWindow<WCollectionName> g_window;
} // namespace

WCollectionName& wCollectionName()
{
    return g_window.Get();
}
