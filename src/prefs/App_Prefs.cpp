// The preferences file and command of the application object.
#include "app/App.h"
#include "app/TamsaBasic.h"
#include "mainwindow/MW.h"

void App::ReadPreferences() {}

// Until the file is written: the size in effect is at least 8 and the fields take the
// current sizes and colours.
bool App::WritePreferences()
{
    if (TextSize < 8)
        TextSize = 8;
    mw().SetTextSize();
    return TamsaBasic::CanReadWritePrefs;
}

void App::DoPrefs() {}
