// The window's background colour and the status labels' text colour.
#include "mainwindow/MW.h"

#include "mainwindow/Controls.h"

void MW::SetMarksColors()
{
    // The window's surface, not its menu bar.
    QWidget* surface = centralWidget();
    QPalette p = surface->palette();
    p.setColor(QPalette::Window, WinHasBackColor ? WindowColor : QColor(0xDE, 0xDE, 0xDE));
    surface->setPalette(p);
    SetTextColor();
}

void MW::SetTextColor()
{
    for (Label* l : {STFileName, STModifDate, STNbrRecords, STDateC, STDateM, STNbrTheme, LabelCollectionName})
        l->SetTextColor(StatisticsColor);
}
