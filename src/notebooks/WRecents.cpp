/*
 * Runs the recents window, a modal pop-up over the main window. Each showing or activation
 * re-centres it, refills the pop-up from the main window's recents list and shows the password
 * button only when some notebook row holds remembered data. Choosing a row reads that file through
 * the application, selects it in the notebook list, refreshes the notebook count and hides the
 * window. The instance sits behind a guarded pointer: its close box deletes it, and the accessor
 * builds a fresh one when none is held.
 */
#include "notebooks/WRecents.h"

#include "app/App.h"
#include "app/Guard.h"
#include "app/OneWindow.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "texts/TamsaNotesTexts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// QPointer becomes null once the window is deleted, so held() never returns a destroyed window.
QPointer<WRecents>& held()
{
    static QPointer<WRecents> w;
    return w;
}
} // namespace

WRecents::WRecents()
{
    setObjectName(QStringLiteral("WRecents"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(300, 121);
    setVisible(false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);

    PPRecents = NamedControl<QComboBox>(this, "PPRecents", {20, 14, 260, 20});
    QFont popupFont = PPRecents->font();
    popupFont.setPointSize(12);
    PPRecents->setFont(popupFont);
    PBErasePSW = NamedControl<QPushButton>(this, "PBErasePSW", {20, 70, 260, 16});
    QFont buttonFont = PBErasePSW->font();
    buttonFont.setPointSize(10);
    PBErasePSW->setFont(buttonFont);
    // Return must not erase the passwords just because this button holds the focus.
    PBErasePSW->setAutoDefault(false);
    PBErasePSW->setText(ModMenuRecents::StrErasePSWList);
    // Shown by Event_Activate only when a remembered password exists.
    PBErasePSW->setVisible(false);
    setTabOrder(PPRecents, PBErasePSW);
    // A choice of the user's only; Init's refill raises no activation.
    connect(PPRecents, &QComboBox::activated, this, [this] { guarded([this] { PPRecents_Change(); }); });
    connect(PBErasePSW, &QPushButton::clicked, this, [this] { guarded([this] { PBErasePSW_Action(); }); });
}

bool WRecents::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        guarded([this] { Event_Activate(); });
    return QDialog::event(e);
}

void WRecents::closeEvent(QCloseEvent* e)
{
    QDialog::closeEvent(e);
    // A close the base refused keeps the window as it is.
    if (!e->isAccepted())
        return;
    // The close box discards the window; the next use builds a new one.
    if (held() == this)
        held() = nullptr;
    deleteLater();
}

qint32 WRecents::ShortHeight() const
{
    // With the pop-up at y 14 and 20 high, this gives 54.
    return PPRecents->y() + PPRecents->height() + 20;
}

void WRecents::Event_Activate()
{
    const MW& w = mw();
    // Over the main window, wherever it stands now.
    move(static_cast<qint32>(static_cast<double>(w.Width() - width()) / 2.0 + static_cast<double>(w.Left())),
         w.Top() + 48);
    Init();
    setWindowTitle(ModMenuRecents::StrWRecentsTitle);
    PBErasePSW->setVisible(false);
    // Starts short and grows to 106 (70 + 16 + 20) only when a notebook row holds non-empty data
    // in column 0's user role.
    setFixedHeight(ShortHeight());
    const QTreeWidget* list = w.LBNotebook;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        if (!list->topLevelItem(r)->data(0, Qt::UserRole).toByteArray().isEmpty()) {
            PBErasePSW->setVisible(true);
            setFixedHeight(PBErasePSW->y() + PBErasePSW->height() + 20);
            break;
        }
    }
}

void WRecents::Init()
{
    // PPRecents_Change does nothing while the refill runs.
    CanChange = false;
    PPRecents->setFixedHeight(20);
    PPRecents->clear();
    PPRecents->addItem(ModMenuRecents::StrFileList);
    const QTreeWidget* recents = mw().LBRecents;
    // Pop-up row i is recents row i − 1, row 0 being the heading; rows stop at NbrRecents or the
    // list's count, whichever is smaller.
    for (qint32 i = 1; i <= ModMenuRecents::NbrRecents && i <= recents->topLevelItemCount(); ++i)
        PPRecents->addItem(recents->topLevelItem(i - 1)->text(0));
    PSW.clear();
    PPRecents->setCurrentIndex(0);
    CanChange = true;
}

void WRecents::PPRecents_Change()
{
    if (!CanChange)
        return;
    const qint32 i = PPRecents->currentIndex();
    // The heading row, or a row past the recents list, only hides the window.
    if (i > 0 && i <= mw().LBRecents->topLevelItemCount()) {
        // Column 1 holds the path; when no item comes from it, nothing is read and the window
        // still hides.
        if (const auto f = FolderItem::FromPath(mw().LBRecents->topLevelItem(i - 1)->text(1))) {
            app().ReadThisFile(f);
            ModMenuRecents::SelectEntryInLBNotebook(*f);
            MW& w = mw();
            // Kept in step with the notebook list as it stands after the read.
            ModMenuRecents::NbrOfLoadedNotebooks = w.LBNotebook->topLevelItemCount();
            w.STNbrTheme->setText(TamsaNotes::NotebookCountText(w.LBNotebook->topLevelItemCount()));
        }
    }
    hide();
}

void WRecents::PBErasePSW_Action()
{
    QTreeWidget* list = mw().LBNotebook;
    for (int r = 0; r < list->topLevelItemCount(); ++r)
        list->topLevelItem(r)->setData(0, Qt::UserRole, QByteArray());
    PBErasePSW->setVisible(false);
    setFixedHeight(ShortHeight());
}

WRecents& wRecents()
{
    if (!held()) {
        // Each new window is registered for deletion at release, capturing that window's own
        // pointer.
        held() = new WRecents;
        // Released even when its close box discarded it and it waits for its deletion.
        AtReleaseOneWindows([made = held()] { delete made; });
    }
    return *held();
}

WRecents* wRecentsIfMade()
{
    return held();
}
