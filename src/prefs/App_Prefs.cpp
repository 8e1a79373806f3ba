// The preferences file and command of the application object.
#include "app/App.h"
#include "app/TamsaBasic.h"

void App::ReadPreferences() {}

bool App::WritePreferences()
{
    return TamsaBasic::CanReadWritePrefs;
}

void App::DoPrefs() {}
