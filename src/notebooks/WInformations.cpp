#include "notebooks/WInformations.h"

#include "app/Guard.h"
#include "mainwindow/MW.h"

#include <QLabel>
#include <QPushButton>

WInformations::WInformations()
{
    setObjectName(QStringLiteral("WInformations"));
    setWindowTitle(QStringLiteral("Zephlorium"));
    setModal(true);
    setFixedSize(360, 110);
    auto* text = new QLabel(QStringLiteral("This collection holds no notebook yet."), this);
    text->setGeometry(10, 10, 340, 40);
    PBNew = new QPushButton(QStringLiteral("New notebook"), this);
    PBNew->setObjectName(QStringLiteral("PBNew"));
    PBNew->setGeometry(10, 70, 160, 26);
    PBOpen = new QPushButton(QStringLiteral("Open a notebook"), this);
    PBOpen->setObjectName(QStringLiteral("PBOpen"));
    PBOpen->setGeometry(190, 70, 160, 26);
    connect(PBNew, &QPushButton::clicked, this, [this] { guarded([this] { PBNew_Action(); }); });
    connect(PBOpen, &QPushButton::clicked, this, [this] { guarded([this] { PBOpen_Action(); }); });
}

void WInformations::PBNew_Action()
{
    hide();
    mw().DoInitDataSet(true);
}

void WInformations::PBOpen_Action()
{
    hide();
    mw().OpenBin();
}

WInformations& wInformations()
{
    static WInformations* w = new WInformations;
    return *w;
}
