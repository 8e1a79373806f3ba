#pragma once

#include "app/TamsaBasic.h"
#include "platform/FolderItem.h"
#include "records/TPsw.h"
#include "records/TRecord.h"

#include <QColor>
#include <QList>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>

class BevelButton;
class DisclosureTriangle;
class Label;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QAction;
class QMenu;
class QMimeData;
class QPainter;
class QTextEdit;
class QTreeWidget;
class TEditField;
class TEditPsw;
class TListBox;

// The main window: one instance for the whole run. It holds the open notebook and the
// editor state; its methods are defined in the folders of the subsystems they belong to.
class MW : public QMainWindow {
    Q_OBJECT
public:
    // Layout, then CreateControls; the open event runs when start-up has made the window.
    MW();
    ~MW() override;

    // Properties, in declaration order.
    bool NoteHasChanged = false;
    QList<TEditField*> nEFNote;
    QList<BevelButton*> nBBPNote;
    QList<BevelButton*> nBBMNote;
    QList<TEditField*> nEFDoc;
    QList<BevelButton*> nBBPDoc;
    QList<BevelButton*> nBBMDoc;
    QList<Label*> nStrPath;
    QList<BevelButton*> nBBIDoc;
    QList<BevelButton*> nBBLDoc;
    QList<TEditField*> nEFUrlId;
    QList<TEditField*> nEFUrl;
    QList<BevelButton*> nBBWUrl;
    QList<BevelButton*> nBBPUrl;
    QList<BevelButton*> nBBMUrl;
    qint32 Spacing = 3;
    QList<TEditField*> nEFPswId;
    QList<TEditPsw*> nEFPsw;
    QList<BevelButton*> nBBCPsw;
    QList<BevelButton*> nBBPPsw;
    QList<BevelButton*> nBBMPsw;
    qint32 TitleWidth = 100;
    qint32 RecordWidth = 400;
    qint32 RecordTop = 58;
    qint32 RecordLeft = 0;
    qint32 NoteHeight = 300;
    qint32 NoteWidth = 0;
    bool SaisieLocked = false;
    QList<TRecord> MyRecord;
    qint32 HeightDoc = 0;
    qint32 HeightNote = 0;
    qint32 HeightUrl = 0;
    qint32 HeightPsw = 0;
    qint32 CurrentRecordIndex = 0;
    bool RecordFromList = false;
    QString CurrentFileAbsolutePath;
    QString CurrentFileName;
    bool CryptageActif = false;
    QString LastUpdateMark;
    qint32 ComputerSourceID = TamsaBasic::RuningOS; // path convention of the file read last
    bool fileRead = false;
    bool fileWasCrypted = false;
    bool LoadingNow = false;
    bool NoteConstruction = false;
    QString Extension;
    // Another writer's marker phrase the open notebook was read with, hidden; the next save
    // writes it back. Empty: ours.
    TPsw Marker;
    qint32 SMarging = 20;
    qint32 HeightDates = 0;
    bool Debug = false;
    QList<TRecord> ClipRecord;
    QString StringToFind;
    bool OpenAnother = false;
    QColor WindowColor = QColor(0x40, 0x1D, 0x00);
    QColor StatisticsColor;
    bool WinHasBackColor = true;
    qint32 hTop = 0;
    qint32 hMiddle = 0;
    qint32 hBottom = 0;
    QString PSW;
    qint32 Choisie = 0;

    // Controls, in creation order; a row template is member 0 of its control set.
    TEditField* EFUrl = nullptr;
    TEditField* EFUrlId = nullptr;
    BevelButton* BBMDoc = nullptr;
    BevelButton* BBPDoc = nullptr;
    BevelButton* BBLDoc = nullptr;
    TEditField* EFDoc = nullptr;
    BevelButton* BBIDoc = nullptr;
    TEditField* EFNote = nullptr;
    TEditField* SubjectTitle = nullptr;
    BevelButton* BevelButton1 = nullptr;
    BevelButton* BevelButton4 = nullptr;
    BevelButton* BevelButton5 = nullptr;
    BevelButton* BevelButton6 = nullptr;
    Label* StrPath = nullptr;
    BevelButton* BBWUrl = nullptr;
    BevelButton* BBCPsw = nullptr;
    TEditPsw* EFPsw = nullptr;
    TEditField* EFPswId = nullptr;
    QPushButton* PBStore = nullptr;
    QScrollBar* MScrollbar = nullptr;
    TListBox* LB1 = nullptr;
    BevelButton* BBPNote = nullptr;
    BevelButton* BBMNote = nullptr;
    BevelButton* BBPUrl = nullptr;
    BevelButton* BBMUrl = nullptr;
    BevelButton* BBPPsw = nullptr;
    BevelButton* BBMPsw = nullptr;
    QPlainTextEdit* EFMyRecord = nullptr;
    Label* STNbrRecords = nullptr;
    Label* STFileName = nullptr;
    BevelButton* BBModel = nullptr;
    Label* STDateC = nullptr;
    Label* STDateM = nullptr;
    BevelButton* BBHasChanged = nullptr;
    BevelButton* BBDocHasChanged = nullptr;
    BevelButton* BBLockUnlock = nullptr;
    QTextEdit* EF = nullptr;
    Label* STModifDate = nullptr;
    DisclosureTriangle* DTProg = nullptr;
    BevelButton* BBCheckUpdate = nullptr;
    BevelButton* BBPrefs = nullptr;
    BevelButton* BBHelp = nullptr;
    BevelButton* BBPublicPrivate = nullptr;
    BevelButton* BBFind = nullptr;
    BevelButton* BBLockedUnlocked = nullptr;
    BevelButton* BBSaveAs = nullptr;
    BevelButton* BBSave = nullptr;
    BevelButton* BBRecents = nullptr;
    BevelButton* BBAddRecord = nullptr;
    BevelButton* BBOpen = nullptr;
    BevelButton* BBNewData = nullptr;
    BevelButton* BBPrint = nullptr;
    QTreeWidget* LBNotebook = nullptr; // column 0 name, column 1 path; cell tags in Qt::UserRole
    Label* STNbrTheme = nullptr;
    QTreeWidget* LBSave = nullptr;
    QTreeWidget* LBCollection = nullptr;
    QTreeWidget* LBRecents = nullptr;
    Label* LabelCollectionName = nullptr;

    // Construction.
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    // The window's geometry as the design counts it: the area below the menu bar.
    qint32 Top() const;
    qint32 Left() const;
    qint32 Width() const;
    qint32 Height() const;
    qint32 MinHeight() const;
    void SetWidth(qint32 w);
    void SetHeight(qint32 h);
    void SetMinHeight(qint32 h);

    // Window events.
    void Event_Open();
    void Event_Activate();
    void Event_Resized();
    void Event_Resizing();
    void Event_Restore();
    void Event_Minimize();
    void Event_MouseMove(qint32 x, qint32 y);
    void Event_MouseExit();
    // Notebook files dropped on the window: each one read, or merged after a question.
    void Event_DropObject(const QMimeData* item, qint32 action);
    bool Event_CancelClose(bool appQuitting);
    // Appends the colour items to a contextual menu being built: the window's own, or a
    // record field's after the field's items.
    bool Event_ConstructContextualMenu(QMenu* base, qint32 x, qint32 y);
    // Acts on a chosen item by its tag; false for a tag that is not the window's.
    bool Event_ContextualMenuAction(QAction* item);

    // Tool column.
    void BBCheckUpdate_Action();
    void BBPrefs_Action();
    void BBHelp_Action();
    void BBPublicPrivate_Action();
    void BBFind_Action();
    void BBLockedUnlocked_Action();
    void BBSaveAs_Action();
    void BBSave_Action();
    void BBRecents_Action();
    void BBAddRecord_Action();
    void BBOpen_Action();
    void BBNewData_Action();
    void BBPrint_Action();

    // Layout.
    void DoResize();

    // Colours.
    void SetMarksColors();
    void SetTextColor();
    void DrawToolBar() {}

    // Record area: subject title, placement and scrolling.
    void FormCreateTitle();
    void SetTitleLocation();
    void SetRecordLocation();
    void AdjustScrolling();
    void VisibleRecord(bool v);
    void MScrollbar_ValueChanged();
    void AfficheRecord(qint32 i);
    // After a row was added or removed: the notebook changed, the area laid out and stored.
    void RowsChanged();
    // Tab goes from the subject through the fields shown, in their order, then on to the
    // controls that follow the subject in the design order.
    void ChainRecordFields();
    // Scrolls the record area until the field shows, whole when it fits.
    void ScrollFieldInView(QWidget* field);

    // Note rows.
    void FormCreateNote(qint32 i, bool withRecord);
    void SetNoteLocation(qint32 i, qint32 width, qint32 height, qint32 top, qint32 left);
    void VisibleNote(qint32 i, bool v);
    void BBPNote_Action(BevelButton* sender);
    void BBMNote_Action(BevelButton* sender);
    void BBPNote_MouseMove(BevelButton* sender);
    void BBMNote_MouseMove(BevelButton* sender);
    void EFNote_ColorChanged(TEditField* sender);

    // Document rows.
    void FormCreateDoc(qint32 i, bool withRecord);
    void SetDocLocation(qint32 i, qint32 width, qint32 top, qint32 left);
    void VisibleDoc(qint32 i, bool v);
    void BBIDoc_Action(BevelButton* sender);
    void BBIDoc_MouseMove(BevelButton* sender);
    void BBLDoc_Action(BevelButton* sender);
    void BBLDoc_MouseMove(BevelButton* sender);
    void BBPDoc_Action(BevelButton* sender);
    void BBPDoc_MouseMove(BevelButton* sender);
    void BBMDoc_Action(BevelButton* sender);
    void BBMDoc_MouseMove(BevelButton* sender);
    void EFDoc_ColorChanged(TEditField* sender);
    void EFDoc_DropObject(TEditField* sender);

    // URL rows.
    void FormCreateUrl(qint32 i, bool withRecord);
    void SetUrlLocation(qint32 i, qint32 width, qint32 top, qint32 left, qint32 labelWidth);
    void VisibleUrl(qint32 i, bool v);
    void EFUrlId_ColorChanged(TEditField* sender);
    void EFUrl_ColorChanged(TEditField* sender);
    void EFUrlId_MouseMove(TEditField* sender);
    void EFUrl_MouseMove(TEditField* sender);
    void BBWUrl_Action(BevelButton* sender);
    void BBWUrl_MouseMove(BevelButton* sender);
    void BBPUrl_Action(BevelButton* sender);
    void BBPUrl_MouseMove(BevelButton* sender);
    void BBMUrl_Action(BevelButton* sender);
    void BBMUrl_MouseMove(BevelButton* sender);

    // Password rows.
    void FormCreatePsw(qint32 i, bool withRecord);
    void SetPswLocation(qint32 i, qint32 width, qint32 top, qint32 left, qint32 labelWidth);
    void VisiblePsw(qint32 i, bool v);
    void EFPswId_ColorChanged(TEditField* sender);
    void BBCPsw_Action(BevelButton* sender);
    void BBCPsw_MouseMove(BevelButton* sender);
    void BBPPsw_Action(BevelButton* sender);
    void BBPPsw_MouseMove(BevelButton* sender);
    void BBMPsw_Action(BevelButton* sender);
    void BBMPsw_MouseMove(BevelButton* sender);

    // Empties the seven field and path lists of the record area; their controls leave it.
    void EmptyFieldLists();

    // Document links.
    void ShowFile(qint32 position);
    void LocateFile(qint32 position);
    void LocateDrag(qint32 position, const std::optional<FolderItem>& item);
    // Makes u an address the system can open; false when it cannot be opened.
    static bool CheckUrl(QString& u);

    // Applications drawer: hidden or shown; a change is written to the preferences unless the
    // reader has the file in use.
    void DoDrawer(bool hidden);
    // The drawer's triangle pressed: its value true hides the drawer.
    void DTProg_Action(DisclosureTriangle* triangle);

    // Date labels.
    void SetDatesLocation(qint32 width, qint32 top, qint32 left);
    void FormCreateDates();
    void VisibleDates(bool visible);

    // Notebook commands.
    bool SaveBin();
    bool SaveAsBin();
    void OpenBin();
    void OpenThisFile(const FolderItem& file);
    void OpenAnotherFile();
    // Stores pending edits and offers to save a changed notebook; false when the caller must
    // stop (cancelled, or the save did not complete).
    bool SaveIfChanged();
    // The only writer and reader of notebook files in the window. replaceAgreed: the user
    // chose the file in the save dialog, which asked before replacing it.
    bool SaveBinData(const FolderItem& file, bool replaceAgreed = false);
    void ReadBinData(const FolderItem& file);
    void DoInitDataSet(bool newNotebook);
    void InitData();
    // Set by the start, whose open steps have just built the empty notebook's form: the next
    // reset (DoInitDataSet) keeps that form instead of building the same one again.
    bool KeepBlankForm = false;
    // InitData once the new record's form stands: the entry state of an empty notebook.
    void ResetEntry();

    // Passwords.
    void CheckCrypt();
    bool DoGetPsw(const QString& fileName);
    void SetPassWord(const QString& psw);
    void DoNewPassWord();
    void DoChangePsw();
    void DoPublicPrivate();

    // Record editor.
    void StoreInMyRecord();
    void CheckChanged();
    void ShowMyRecord();
    void PBStore_Action();
    void SetTextSize();
    void ChangeTextSize(qint32 n);
    void EF_GotFocus(QWidget* sender);
    // Connects the editor's own controls of the window (store button, lock button, EF).
    void ConnectEditorControls();
    // Binds the notebook list's painting and clicks to the window's handlers.
    void ConnectNotebookList();
    // Adds a record; a new record without its row is stored first, as Return in its subject
    // stores it.
    void OpenANewRecord();
    void CreateANewRecord();
    // The focus moves into the subject field, which selects its text.
    void FocusSubject();
    void FormCreateNewRecord(qint32 i);
    void LockUnlock();
    void LockUnlockRecord();
    void BBLockUnlock_Action();
    void SetBBAddData(bool enabled);
    void RenameColumns();
    void DoAddOrModif();
    bool IsItADoublon(const QString& subject) const;

    // Search.
    void DoToolFind();
    // Looks for the text in the parts of every record that the scope flags tick (subject,
    // notes, documents, URLs); lists the records found and shows the first, or says none.
    void DoSearch(const QString& text, const QList<bool>& scope);
    // Shows a record found, as a click in the records list would; sortList: the list is
    // sorted and scrolled to it, otherwise it stays as it is.
    void ShowFoundRecord(qint32 index, bool sortList);
    // The records were replaced or some removed: the results, which name records by index,
    // are hidden and emptied.
    void ForgetSearchResults();

    // Notebook list.
    qint32 GetSelectedRow() const;
    // Marks the row of the notebook just read "loaded" (the others "not loaded"), selects it
    // alone and scrolls it into view.
    void SelectLoadedNotebook(const FolderItem& f);
    // The row of the open notebook: the loaded one while a notebook file is open; -1 for an
    // untitled notebook or an unlisted one.
    qint32 OpenNotebookRow() const;
    // Paints the band behind column 0 of even rows (blue while selected); always false.
    bool LBNotebook_CellBackgroundPaint(QPainter& g, qint32 row, qint32 column);
    // Opens a clicked row that is not selected yet; always false.
    bool LBNotebook_CellClick(qint32 row, qint32 column, qint32 x, qint32 y);
    // The list's contextual menu: right clicks on the list open it instead of the window's.
    void ConnectNotebookMenu();
    void ShowNotebookMenu(const QPoint& at, const QPoint& globalPos);
    // Builds the menu from the current state and sets Choisie (first selected row, -1 for
    // none) while the list has rows; always true.
    bool LBNotebook_ConstructContextualMenu(QMenu* base, qint32 x, qint32 y);
    // Carries out the item of that tag; always false.
    bool LBNotebook_ContextualMenuAction(QAction* item);
    // Deletes the current collection: the next one becomes current and its first notebook
    // opens; without another, no collection is left, the notebook list is emptied and the open
    // notebook stays open.
    void EraseCollection();
    // Makes collection i (1 or more) current, listing its notebooks whose files exist, and
    // opens its default, last-read or first notebook in a window emptied first.
    void SelectCollection(qint32 i);
    // Takes the notebook of row Choisie out of the list and the collection; its file stays.
    void RemoveNoteBook();
    // Writes the open notebook, shown in row Choisie, to a new file the row then names.
    void RenameAsBin(const QString& oldName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Tab and Shift+Tab: a record field that takes the focus is scrolled into view.
    bool focusNextPrevChild(bool next) override;

private:
    qint32 MenuStrip() const;
    // Binds the tool buttons and the window's own events (mouse moves, field menus).
    void ConnectTools();
    void ConnectWindowEvents();
    // Shows a contextual menu at a screen position; its choices go to action, or else to
    // the window.
    void PopUpContextualMenu(QMenu* menu, const QPoint& globalPos, std::function<bool(QAction*)> action = {});
    // A record field's contextual menu: the field's items, then the window's.
    void ShowFieldMenu(TEditField* field, const QPoint& globalPos);
    // The window's background: WindowColor while WinHasBackColor, else none of its own.
    void ApplyBackColor();
    qint32 m_minHeight = 64;
};

// The one main window.
MW& mw();
// Creates the main window (start-up), hidden; it goes last of the windows released before
// the application object.
void _MakeDefaultView();
