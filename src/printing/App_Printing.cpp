// Page setup and printing of the application object.
#include "app/App.h"

void App::PrinterSetUp() {}

void App::DefaultPrinter() {}

void App::DoPrint() {}
