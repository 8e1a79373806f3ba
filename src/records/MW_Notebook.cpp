// Notebook and password commands of the main window. The notebook file format lives in the
// core; these commands come with the notebook commands and the password dialog.
#include "mainwindow/MW.h"

bool MW::SaveBin()
{
    return false;
}

bool MW::SaveAsBin()
{
    return false;
}

void MW::OpenBin() {}

void MW::DoInitDataSet(bool) {}

void MW::DoChangePsw() {}

void MW::DoPublicPrivate() {}
