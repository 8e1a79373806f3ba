#include "links/DrawerWindow.h"

#include <QLabel>
#include <QPushButton>

Drawer::Drawer()
{
    setObjectName(QStringLiteral("Drawer"));
    setWindowFlag(Qt::Tool);
    STApp = new QLabel(this);
    STApp->setObjectName(QStringLiteral("STApp"));
    STApp->setGeometry(4, 4, 92, 20);
    PBAdd = new QPushButton(QStringLiteral("+"), this);
    PBAdd->setObjectName(QStringLiteral("PBAdd"));
    PBAdd->setGeometry(4, 28, 24, 20);
    resize(100, 300);
}

Drawer& drawer()
{
    static Drawer* d = new Drawer;
    return *d;
}
