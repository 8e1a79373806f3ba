#pragma once

#include <QDialog>
#include <QList>

#include "notebooks/WInformations.h"
#include "notebooks/WRecents.h"

class QPushButton;

// The small windows of the notebook side, each one instance created hidden on first use.
// They hold the controls that the language pass captions.

// Chooses the notebook each collection opens at start.
class WinRecents : public QDialog {
    Q_OBJECT
public:
    WinRecents();
    bool IsOk = false;
    QList<qint32> NotebookIndex;
    QPushButton* PBNoDefaultRecent = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
};

// Finds notebook files in a folder.
class WFindNoteBooks : public QDialog {
    Q_OBJECT
public:
    WFindNoteBooks();
    bool IsOk = false;
    qint32 NChoosen = 0;
    QPushButton* PBSelect = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;
};

WinRecents& winRecents();
WFindNoteBooks& wFindNoteBooks();
