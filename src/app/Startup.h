#pragma once

// Start-up before the event loop: file types, the application object with its menu bar,
// the menu handlers and the hidden main window.
void _Startup(int& argc, char** argv);
void _NewAppInstance(int& argc, char** argv);
void _ApplicationAddMenuHandlers();

class DocumentHandOver;
#include <QStringList>

// The documents of one hand-over: each notebook file is read in turn, the last staying open;
// the missing ones and those that are no file (a folder, fifo or device) are named in one
// message.
void OpenHandedDocuments(const QStringList& paths);

// Start-up learns from it whether documents wait to be read.
void WatchHandedDocuments(const DocumentHandOver& handOver);
// Documents handed over go to the open-document event once the program is free; every later
// start brings the main window back at once, raised and active.
void ReceiveHandedDocuments(DocumentHandOver& handOver);

// The whole program: start-up, the open event, the event loop; returns the exit code.
int RunProgram(int argc, char** argv);
