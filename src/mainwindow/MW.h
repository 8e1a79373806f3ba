#pragma once

#include <QColor>
#include <QMainWindow>
#include <QString>

class QScrollBar;
class QTreeWidget;

// The main window: one instance for the whole run. It holds the open notebook and the
// editor state; its methods are defined in the folders of the subsystems they belong to.
class MW : public QMainWindow {
    Q_OBJECT
public:
    MW();

    // Open notebook state.
    qint32 CurrentRecordIndex = 0;
    bool RecordFromList = false;
    QString CurrentFileAbsolutePath;
    QString CurrentFileName;
    bool CryptageActif = false;
    bool fileWasCrypted = false;
    bool fileRead = false;
    bool OpenAnother = false;
    bool NoteHasChanged = false;
    bool SaisieLocked = false;
    QString StringToFind;
    qint32 Spacing = 3;
    QColor WindowColor = QColor(0x40, 0x1D, 0x00);
    QColor StatisticsColor;
    bool WinHasBackColor = true;

    // Controls.
    QScrollBar* MScrollbar = nullptr;
    QTreeWidget* LBNotebook = nullptr; // column 0 name, column 1 path; cell tags in Qt::UserRole

    // Window events.
    bool Event_CancelClose(bool appQuitting);

    // Layout.
    void DoResize();
    void SetRecordLocation();

    // Notebook commands.
    bool SaveBin();
    bool SaveAsBin();
    void OpenBin();
    void DoInitDataSet(bool newNotebook);

    // Passwords.
    void DoChangePsw();
    void DoPublicPrivate();

    // Record editor.
    void StoreInMyRecord();
    void CheckChanged();
    void SetTextSize();
    void OpenANewRecord();
    void LockUnlock();

    // Search.
    void DoToolFind();

    // Notebook list.
    qint32 GetSelectedRow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// The one main window.
MW& mw();
// Creates the main window (start-up), hidden.
void _MakeDefaultView();
