#include "notebooks/WRecents.h"

#include "app/App.h"
#include "app/Guard.h"
#include "mainwindow/MW.h"
#include "texts/TamsaNotesTexts.h"

#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <QTreeWidget>

WRecents::WRecents()
{
    setObjectName(QStringLiteral("WRecents"));
    setWindowTitle(ModMenuRecents::StrWRecentsTitle);
    setModal(true);
    setFixedSize(320, 90);
    PopupMenu1 = new QComboBox(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu1->setGeometry(10, 10, 300, 24);
    PBErasePSW = new QPushButton(QStringLiteral("Erase passwords"), this);
    PBErasePSW->setObjectName(QStringLiteral("PBErasePSW"));
    PBErasePSW->setGeometry(10, 50, 140, 26);
    PBErasePSW->setVisible(false);
    PBOpen = new QPushButton(QStringLiteral("Open"), this);
    PBOpen->setObjectName(QStringLiteral("PBOpen"));
    PBOpen->setGeometry(230, 50, 80, 26);
    connect(PBOpen, &QPushButton::clicked, this, [this] { guarded([this] { PBOpen_Action(); }); });
    connect(PBErasePSW, &QPushButton::clicked, this, [this] { guarded([this] { PBErasePSW_Action(); }); });
}

void WRecents::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    guarded([this] { Event_Open(); });
}

void WRecents::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setWindowTitle(ModMenuRecents::StrWRecentsTitle);
    QDialog::changeEvent(event);
}

void WRecents::Event_Open()
{
    PopupMenu1->clear();
    for (int i = 0; i < mw().LBNotebook->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = mw().LBNotebook->topLevelItem(i);
        PopupMenu1->addItem(row->text(0), row->text(1));
    }
}

void WRecents::PBOpen_Action()
{
    const QString path = PopupMenu1->currentData().toString();
    hide();
    if (CanChange && !path.isEmpty())
        app().ReadThisFile(FolderItem::FromPath(path));
}

void WRecents::PBErasePSW_Action()
{
    for (int i = 0; i < mw().LBNotebook->topLevelItemCount(); ++i)
        mw().LBNotebook->topLevelItem(i)->setData(0, Qt::UserRole, QByteArray());
    PBErasePSW->setVisible(false);
}

WRecents& wRecents()
{
    static WRecents* w = new WRecents;
    return *w;
}
