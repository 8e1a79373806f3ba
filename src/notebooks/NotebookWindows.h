#pragma once

#include <QDialog>
#include <QList>

class QPushButton;
class QToolButton;

// The small windows of the notebook side, each one instance created hidden on first use.
// They hold the controls that the language pass captions.

// Reopens a notebook met since start.
class WRecents : public QDialog {
    Q_OBJECT
public:
    WRecents();
    QPushButton* PBErasePSW = nullptr;

protected:
    void changeEvent(QEvent* event) override;
};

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

// The first-run window: create a notebook or open one.
class WInformations : public QDialog {
    Q_OBJECT
public:
    WInformations();
    QToolButton* BBCreate = nullptr;
    QToolButton* BBLoad = nullptr;
};

WRecents& wRecents();
WinRecents& winRecents();
WFindNoteBooks& wFindNoteBooks();
WInformations& wInformations();
