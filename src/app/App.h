#pragma once

#include <QApplication>
#include <QColor>
#include <QPointer>
#include <QString>
#include <exception>
#include <functional>
#include <map>
#include <optional>

#include "platform/FolderItem.h"

class Graphics;
class QClipboard;
class MainMenuBar;
class PageSetup;

// The application object: one instance for the whole run, holding the program-wide settings.
class App : public QApplication {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // Properties, in declaration order.
    QString PreferencesFileName;
    qint32 PrefVersion = 1;
    double Longueur = 0;
    double Scale = 0;
    double DefaultLength = 0;
    qint32 Unit = 0;
    QString IPAdress;
    QString MACAdress;
    QString SubnetMask;
    bool PrinterExist = false;
    PageSetup* PtrSp = nullptr;
    qint32 PageTop = 0;
    qint32 PageLeft = 0;
    qint32 PageHeight = 0;
    qint32 PageWidth = 0;
    qint32 PrintableHeightInPixels = 0;
    qint32 PrintableWidthInPixels = 0;
    qint32 Orientation = 0;
    qint32 VirtualPaperHeightInit_InPixels = 0;
    qint32 VirtualPaperWidthInit_InPixels = 0;
    QString PrefFile;
    bool SomeThingHasChanged = false;
    double HPixelsPerMM = 0;
    double VPixelsPerMM = 0;
    qint32 HorizontalResolution = 0;
    qint32 VerticalResolution = 0;
    QClipboard* Clip = nullptr;
    qint32 TextSize = 0;
    QColor StringColor = Qt::black;
    QString Version;
    QString AppFullName;
    bool SplashScreenShowed = false;
    bool FromOpenDocument = false;
    bool PreferencesFileInUse = false;
    qint32 MenuBarHeight = 0;
    std::optional<FolderItem> PrefsFolder;
    // Hidden until the preferences say otherwise: the window is laid out before they are read.
    bool DrawerHidden = true;
    bool AppOn = false;
    bool NoteOnOff = false;
    bool DocOnOff = false;
    bool UrlOnOff = false;
    bool PswOnOff = false;
    bool Quitter = false;
    bool QuitDone = false;
    // True while documents handed to the program wait to be read.
    std::function<bool()> HandedDocumentsWaiting;
    // The start left its first-run window to the documents it was handed: shown when they
    // read no notebook.
    bool FirstRunWindowWaits = false;

    // Application events.
    void Event_Open();
    bool Event_CancelClose();
    // False when the document was no ".bef" or the read stopped before it began.
    bool Event_OpenDocument(const FolderItem& item);
    bool Event_UnhandledException(const std::exception& error);

    // Menu handlers, in table order.
    bool _AidePreferences_Action();
    bool _AideApropos_Action();
    bool _FilePrtOptions_Action();
    bool _AideHelp_Action();
    bool _MenuShowHideTools_Action();
    bool _FindMenu_Action();
    bool _MenuChangePsw_Action();
    bool _MenuLockUnlock_Action();
    bool _MenuPublicPrivate_Action();
    bool _MenuSave_Action();
    bool _MenuSaveAs_Action();
    bool _MenuOpen_Action();
    bool _MenuNewData_Action();
    bool _MenuAddRecord_Action();
    bool _MenuMerge_Action();
    bool _MenuCheckUpdate_Action();
    bool _MenuPrint_Action();
    bool _MenuPageSetUp_Action();
    bool _MenuCommonPath_Action();
    bool _MenuFindNotebook_Action();

    // Operations.
    void ReadPreferences();
    bool WritePreferences();
    void PrinterSetUp();
    void DefaultPrinter();
    bool CheckFileError(const FolderItem& file);
    QString GetDateTimeStr(const QString& format);
    void SetBgkPicture(const QPixmap* picture, QWidget* window);
    void SetEncoding();
    void DoPrefs();
    // False when it stopped before the reader: at the save question, without a file reference,
    // or on a missing file.
    bool ReadThisFile(const std::optional<FolderItem>& item);
    void DoPrint();
    // Draws the ticked records on g, each shown in the editor in turn, the footers included;
    // false when it stopped on a page that failed.
    bool PrintM(Graphics& g, bool showPasswords);
    // Draws the footer of the current page and counts the page.
    void NewPage(Graphics& g, qint32& page, qint32 margin);
    void GetNetworkInterface();
    bool DoClose();
    void StartAppli();
    // The open event's steps before StartAppli.
    void OpenSteps();
    // The open event's steps that wait until the main window is shown: the network identity
    // and the default page setup.
    void AfterWindowShown();
    // The main window shown laid out, the focus in the records list.
    void ShowMainWindow();
    void DoHelp();

    MainMenuBar* MenuBar() const;
    void SetMenuBar(MainMenuBar* bar);

    // The menu-handler table: item name -> handler on this instance.
    using MenuHandler = std::function<bool()>;
    void _AddMenuHandler(const QString& itemName, MenuHandler handler);
    const std::vector<std::pair<QString, MenuHandler>>& MenuHandlers() const { return m_handlers; }
    // Runs the handler registered for an item; returns its result, false when none.
    bool RunMenuHandler(const QString& itemName);

    // Last guard: an exception that reached Qt's event delivery.
    bool notify(QObject* receiver, QEvent* event) override;

private:
    // The main window takes the bar: it may go first.
    QPointer<MainMenuBar> m_menuBar;
    std::vector<std::pair<QString, MenuHandler>> m_handlers;
};

// The one application object.
App& app();
