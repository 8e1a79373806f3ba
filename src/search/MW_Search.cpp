// The find command of the main window.
#include "mainwindow/MW.h"

void MW::DoToolFind() {}
