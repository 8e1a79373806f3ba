// The applications drawer's triangle on the main window.
#include "mainwindow/MW.h"

#include "mainwindow/Controls.h"

void MW::DTProg_Action(DisclosureTriangle* triangle)
{
    DoDrawer(triangle->Value());
}
