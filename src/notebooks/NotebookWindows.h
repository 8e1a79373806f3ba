#pragma once

#include <QDialog>
#include <QList>

#include "notebooks/WInformations.h"
#include "notebooks/WRecents.h"
#include "platform/Modal.h"

class Label;
class QComboBox;
class QPushButton;
class QTreeWidget;

// The small windows of the notebook side, each one instance created hidden on first use.

// Chooses, for each collection, the notebook opened at start, or none. Works on NotebookIndex
// only: the caller fills it, calls WResize, shows the window modally and reads it back after OK.
class WinRecents : public QDialog {
    Q_OBJECT
public:
    WinRecents();

    bool IsOk = false;
    QList<qint32> NotebookIndex;       // per collection: the pending default row, -1 for none
    qint32 IndexCollection = 0;        // the collection shown
    qint32 PMCollectionListIndex = 0;  // its row of the pop-up and of the collections list

    QComboBox* PMCollectionChoice = nullptr;
    QTreeWidget* LBNoteBookOrg = nullptr;
    Label* STFileSurname = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBNoDefaultRecent = nullptr;
    QPushButton* PBCancel = nullptr;

    void WResize();
    // Fills the list with the notebooks of the collection shown, its pending default ticked.
    void BuildLBRecents();
    void Event_Activate();
    void PMCollectionChoice_Change();
    bool LBNoteBookOrg_CellClick(qint32 row, qint32 column);
    void PBNoDefaultRecent_Action();
    void PBOk_Action();
    void PBCancel_Action();

protected:
    bool event(QEvent* e) override;

private:
    // The shown collection's pending entry from its stored default.
    void LoadShownCollection();
    // The no-default button and the label follow the shown collection's pending entry.
    void ShowDefaultControls();
};

// Lists the notebook files of a chosen folder, to be ticked.
class WFindNoteBooks : public QDialog {
    Q_OBJECT
public:
    WFindNoteBooks();

    bool IsOk = false;
    qint32 NChoosen = 0;

    QPushButton* PBSelect = nullptr;
    Label* LabelCurrentFolder = nullptr;
    QTreeWidget* LBBef = nullptr;
    Label* LabelNbrChoosen = nullptr;
    QPushButton* PBOk = nullptr;
    QPushButton* PBCancel = nullptr;

    void PBOk_Action();
    void PBCancel_Action();
    void PBSelect_Action();
    bool LBBef_CellClick(qint32 row, qint32 column);
    void Event_Activate();
    // Counts the ticked rows into NChoosen and the count label.
    void CalculeLaSomme();
    // The notebook files lying directly in the folder: hidden ones too, no folders, none whose
    // path holds a line end.
    static QStringList NotebookFiles(const QString& folder);

protected:
    bool event(QEvent* e) override;
    // Escape and the window manager's close cancel.
    void reject() override;

private:
    // Its folder chooser and messages: their closing is no activation.
    OwnDialogs m_ownDialogs{this};
};

WinRecents& winRecents();
WinRecents* winRecentsIfMade();
WFindNoteBooks& wFindNoteBooks();
WFindNoteBooks* wFindNoteBooksIfMade();
