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
    BBCreate = new QPushButton(QStringLiteral("New notebook"), this);
    BBCreate->setObjectName(QStringLiteral("BBCreate"));
    BBCreate->setGeometry(10, 70, 160, 26);
    BBLoad = new QPushButton(QStringLiteral("Open a notebook"), this);
    BBLoad->setObjectName(QStringLiteral("BBLoad"));
    BBLoad->setGeometry(190, 70, 160, 26);
    connect(BBCreate, &QPushButton::clicked, this, [this] { guarded([this] { BBCreate_Action(); }); });
    connect(BBLoad, &QPushButton::clicked, this, [this] { guarded([this] { BBLoad_Action(); }); });
}

void WInformations::BBCreate_Action()
{
    hide();
    mw().DoInitDataSet(true);
}

void WInformations::BBLoad_Action()
{
    hide();
    mw().OpenBin();
}

WInformations& wInformations()
{
    static WInformations* w = new WInformations;
    return *w;
}
