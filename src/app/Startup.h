#pragma once

// Start-up before the event loop: file types, the application object with its menu bar,
// the menu handlers and the hidden main window.
void _Startup(int& argc, char** argv);
void _NewAppInstance(int& argc, char** argv);
void _ApplicationAddMenuHandlers();

// The whole program: start-up, the open event, the event loop; returns the exit code.
int RunProgram(int argc, char** argv);
