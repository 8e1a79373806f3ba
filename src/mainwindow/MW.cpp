#include "mainwindow/MW.h"

#include "app/App.h"
#include "app/Colors.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "platform/Errors.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeWidget>

namespace {
MW* g_mw = nullptr;
}

MW::MW()
{
    setObjectName(QStringLiteral("MW"));
    setWindowTitle(QStringLiteral("Zephlorium"));
    resize(1057, 667);
    StatisticsColor = Utilites_100::OppositeColor(WindowColor);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    LBNotebook = new QTreeWidget(central);
    LBNotebook->setObjectName(QStringLiteral("LBNotebook"));
    LBNotebook->setColumnCount(2);
    LBNotebook->setColumnHidden(1, true);
    LBNotebook->header()->hide();
    LBNotebook->setRootIsDecorated(false);
    layout->addWidget(LBNotebook);
    MScrollbar = new QScrollBar(Qt::Vertical, central);
    MScrollbar->setObjectName(QStringLiteral("MScrollbar"));
    layout->addStretch(1);
    layout->addWidget(MScrollbar);
    setCentralWidget(central);
}

MW& mw()
{
    return *checkedPtr(g_mw);
}

void _MakeDefaultView()
{
    if (g_mw)
        return;
    g_mw = new MW;
    if (MainMenuBar* bar = app().MenuBar()) {
        g_mw->setMenuBar(bar); // the window takes the bar
        app().SetMenuBar(bar);
    }
    g_mw->hide();
}

bool MW::Event_CancelClose(bool)
{
    return app().DoClose();
}

void MW::closeEvent(QCloseEvent* event)
{
    bool cancel = true;
    guarded([&] { cancel = Event_CancelClose(false); });
    if (cancel)
        event->ignore();
    else
        event->accept();
}

void MW::DoResize() {}

void MW::SetRecordLocation() {}

qint32 MW::GetSelectedRow() const
{
    for (int i = 0; i < LBNotebook->topLevelItemCount(); ++i) {
        if (LBNotebook->topLevelItem(i)->isSelected())
            return i;
    }
    return -1;
}
