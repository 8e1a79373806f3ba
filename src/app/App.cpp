/*
 * Runs the application object. The constructor sets the program's identity, fills the font
 * database and installs the style. notify turns any exception that escapes an event handler into
 * one message through Event_UnhandledException. Starting goes from Event_Open to OpenSteps, which
 * resets globals, reads the preferences and builds the empty notebook's form; then to StartAppli,
 * which picks and reads the start notebook and shows the main window; then to AfterWindowShown,
 * which starts the sort weights in the thread pool and reads the network and the printer. Closing
 * goes through DoClose, which offers to save before the event loop exits. Menu items run by name
 * through handlers kept in the order they were added.
 */
#include "app/App.h"

#include "app/AboutDlg.h"
#include "app/Colors.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/OneWindow.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "editor/TEditField.h"
#include "editor/TListBox.h"
#include "links/Drawer.h"
#include "links/Opening.h"
#include "links/DrawerWindow.h"
#include "links/TSticker.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "notebooks/WInformations.h"
#include "platform/Bundle.h"
#include "platform/Errors.h"
#include "platform/FontWarmUp.h"
#include "platform/Launcher.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "platform/NetworkInfo.h"
#include "platform/Pictures.h"
#include "platform/PrintSystem.h"
#include "platform/Sound.h"
#include "platform/SpecialFolders.h"
#include "platform/SystemInfo.h"
#include "records/CryptModule.h"
#include "records/NotebookFile.h"
#include "records/NotebookState.h"
#include "records/SubjectOrder.h"
#include "texts/AutoLangModule.h"
#include "texts/EditorTexts.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"
#include "update/SparkleModule.h"

#include <QClipboard>
#include <QThreadPool>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QGuiApplication>
#include <QScreen>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    // The application and organization names are the ones QSettings and QStandardPaths use for
    // this program.
    setApplicationName(QStringLiteral("Zephlorium"));
    setOrganizationName(QStringLiteral("Orvandelle"));
    setApplicationVersion(QStringLiteral(ZEPH_VERSION_STRING));
    FontWarmUp::FillDatabase();
    setStyle(new DeferredExtensionIconStyle); // the menu bar loads no image plugin
    GrowDialogCaptions(*this);
}

// Waits for the font warm-up before anything is released. It then frees the sound, the updater and
// the single windows, and deletes the menu bar given to SetMenuBar and PtrSp.
App::~App()
{
    FontWarmUp::Wait();
    ReleaseSound();
    SparkleModule::ReleaseSparkle();
    ReleaseOneWindows();
    delete m_menuBar;
    delete PtrSp;
}

MainMenuBar* App::MenuBar() const
{
    return m_menuBar;
}

// App takes the bar over and the destructor deletes whichever bar was set last. A bar replaced
// here is not deleted by App.
void App::SetMenuBar(MainMenuBar* bar)
{
    m_menuBar = bar;
}

// The cast is static, so the running application object must be an App.
App& app()
{
    return *checkedPtr(static_cast<App*>(QCoreApplication::instance()));
}

// Uses qobject_cast, so with no application object, or one that is not an App, the error is
// dropped without a message.
void ReportUnhandled(const std::exception& error)
{
    if (auto* a = qobject_cast<App*>(QCoreApplication::instance()))
        a->Event_UnhandledException(error);
}

// Wraps every event delivery. A standard exception is reported as it is, and anything else as a
// runtime_error with the text unknown error. The event then counts as not handled (false).
bool App::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
    } catch (...) {
        Event_UnhandledException(std::runtime_error("unknown error"));
    }
    return false;
}

// Shows the same message whatever the error and reports it as handled.
bool App::Event_UnhandledException(const std::exception&)
{
    modal().MsgBox(TamsaNotes::StrVeryBadError);
    return true;
}

void App::Event_Open()
{
    // A step that fails is reported once; the start still ends with the window shown.
    try {
        OpenSteps();
        StartAppli();
    } catch (const std::exception& e) {
        Event_UnhandledException(e);
        // A failed step means StartAppli, which normally shows the window, did not finish, so it
        // is shown here.
        if (!TamsaNotes::ImmediatStop)
            ShowMainWindow();
    }
    // Runs after a failed step too, as long as ImmediatStop is clear.
    if (!TamsaNotes::ImmediatStop)
        guarded([this] { AfterWindowShown(); });
    // The sticker is placed at the WRLeft and WRTop set in OpenSteps only once the start is over.
    if (Outils::Sticker && !TamsaNotes::ImmediatStop) {
        Outils::Sticker->TakePlace(Outils::WRLeft, Outils::WRTop);
        Outils::Sticker->UpdateShow();
    }
}

// Sets each global the program reads to a default, reads the preferences over them, then builds
// the empty notebook's form in the main window; the numbered groups follow that order.
// CanReadWritePrefs stays false until just before ReadPreferences. The language is set both before
// the read, from the system, and after it, from the preferences.
void App::OpenSteps()
{
    MW& w = mw();
    // 1 - 3.
    TamsaBasic::CanReadWritePrefs = false;
    FromOpenDocument = false;
    PreferencesFileInUse = false;
    Version = QStringLiteral("Version %1.%2.%3 (Build %4)")
                  .arg(Bundle::VersionMajor())
                  .arg(Bundle::VersionMinor())
                  .arg(Bundle::VersionPatch())
                  .arg(Bundle::VersionBuild());
    AppFullName = QStringLiteral("Zephlorium  ") + Version;
    // The three version parts are joined as digits and read as a number: version 2.1.3 gives the
    // text 213 and the value 213.
    TamsaBasic::NumericVersion =
        QStringLiteral("%1%2%3").arg(Bundle::VersionMajor()).arg(Bundle::VersionMinor()).arg(Bundle::VersionPatch()).toInt();
    PrefVersion = 16;
    // 4 - 9.
    SetEncoding();
    SetMenuVisible(QStringLiteral("MenuTools"), true);
    AppOn = false;
    TamsaNotes::NbrAppOnDrawer = 0;
    drawer().hide();
    w.SetHeight(480);
    ModMenuRecents::InitRecents(ModMenuRecents::MenuRecentIndex);
    TamsaBasic::PaperScaling = false;
    // 10. The preferences file's place; this system's path code stays (it is written in headers).
    PreferencesFileName = QStringLiteral("MacPrefsZephlorium.txt");
    PrefsFolder = FolderItem::FromPath(SpecialFolders::Preferences() + QStringLiteral("Orvandelle"));
    // If FromPath gives no folder, the file sits directly in the system preferences folder.
    if (PrefsFolder && !PrefsFolder->Exists())
        PrefsFolder->CreateAsFolder();
    PrefFile = (PrefsFolder ? PrefsFolder->AbsolutePath() : SpecialFolders::Preferences()) + PreferencesFileName;
    // The decimal text of RuningOS, cut to its first 9 characters.
    TamsaBasic::RuningOSID = QString::number(TamsaBasic::RuningOS).left(9);
    // 11 - 15. The network identity is taken once the window shows (AfterWindowShown).
    TextSize = 12;
    TamsaNotes::ColorNote = TamsaNotes::ColorDoc = TamsaNotes::ColorUrl = TamsaNotes::ColorPsw = QColor(0xFF, 0xFF, 0xFF);
    DefaultLength = 109.0;
    Longueur = 109.0;
    TamsaBasic::Langage = 0;
    Unit = 0;
    Orientation = 1;
    // 13. The language follows the system's until the preferences say otherwise.
    TamsaBasic::Langage = AutoLangModule::GetAutomaticLangage();
    TamsaBasic::SetLangage();
    SparkleModule::CheckAtStart = false;
    // With the default Longueur of 109 this makes Scale 0.218. AfterWindowShown divides the paper
    // size by it.
    Scale = Longueur / 500;
    TamsaBasic::SetLangage();
    TamsaBasic::MWLeft = w.Left();
    TamsaBasic::MWTop = w.Top();
    TamsaNotes::LastReadedFile.clear();
    // 16. The preferences dialog leaves its calibration out as it is made (prefsDlg).
    // 17 - 19.
    TamsaBasic::CanReadWritePrefs = true;
    TamsaNotes::NbrAppOnDrawer = 0;
    w.WinHasBackColor = true;
    w.WindowColor = QColor(0x40, 0x1D, 0x00);
    w.StatisticsColor = Utilites_100::OppositeColor(w.WindowColor);
    TamsaNotes::KeepStatisticsColor = w.StatisticsColor;
    DrawerHidden = true;
    // 20. The sticker at the right edge of the screen, halfway down.
    // 96 by 96, the size of its picture, which is read when the sticker first shows.
    TSticker& sticker = Outils::MakeSticker();
    sticker.SetPictOnShow(&Res::Zephlorium_96x96);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Example: a 1920 by 1080 screen gives WRLeft 1920 - 96 = 1824 and WRTop (1080 - 96) / 2 =
        // 492.
        Outils::WRLeft = screen->geometry().width() - sticker.width();
        Outils::WRTop = qint32((screen->geometry().height() - sticker.height()) / 2.0);
    }
    // 21 - 24.
    TamsaNotes::DefaultCollection_Name = TamsaNotes::StrDefault_Collection_Name;
    // The defaults above are what stays when the file lacks a value. The language is then set
    // again from what the file holds.
    ReadPreferences();
    TamsaBasic::SetLangage();
    SetMenuVisible(QStringLiteral("MenuTools"), true);
    SetMenuVisible(QStringLiteral("MenuShowHideTools"), true);
    // The default page setup is made once the window shows (AfterWindowShown).
    // 25 - 28.
    w.setWindowTitle(AppFullName);
    w.SetMarksColors();
    Clip = clipboard();
    SomeThingHasChanged = false;
    w.CurrentFileAbsolutePath.clear();
    w.CurrentFileName = TamsaNotes::StrInitFileName;
    w.STFileName->setText(w.CurrentFileName);
    w.STFileName->setToolTip(w.CurrentFileAbsolutePath);
    w.STNbrRecords->setText(TListBoxModule::RecordCountText(w.MyRecord.size()));
    // SomeThingHasChanged was just cleared, so Save and its menu item start disabled.
    w.BBSave->setEnabled(SomeThingHasChanged && w.LB1->ListCount() > 0);
    SetMenuVisible(QStringLiteral("MenuSave"), w.BBSave->isEnabled());
    SetMenuVisible(QStringLiteral("MenuMerge"), false);
    // 29 - 31.
    w.CryptageActif = false;
    w.CheckCrypt();
    CryptModule::SetMarker();
    w.InitData();
    // With no collection in the preferences, one is made with the default name and no recent is
    // marked as the default.
    if (TamsaNotes::CollectionsNumber == 0) {
        ModMenuRecents::IndexDefaultRecent = -1;
        TamsaNotes::LastReadedFile.clear();
        TamsaNotes::ACollection = {TCollection{TamsaNotes::CollectIon_Name}};
    }
    // 32 - 35. The prompts are not edits.
    const auto prompt = [](TEditField* field, const QString& text) {
        field->noChange = true;
        field->Set(text);
        field->noChange = false;
    };
    prompt(w.SubjectTitle, TamsaNotes::StrNewSubject);
    prompt(checkedAt(w.nEFDoc, 0), TamsaNotes::StrDocument);
    w.SubjectTitle->setToolTip(TamsaNotes::StrNewSubjectHelpTag);
    w.BBHasChanged->SetIcon(Res::IconeUntouch20x20());
    w.BBDocHasChanged->SetIcon(Res::IconeUntouch20x20());
    TamsaNotes::ComputerName = SystemInfo::ComputerName();
    CryptModule::MergePassWord = TPsw();
    // 36 - 39.
    SparkleModule::InitSparkle();
    w.DTProg->setVisible(true);
    w.DoResize();
    MenuBarHeight = 20;
    // Centres the window in the available area, lowered by MenuBarHeight. An area at 0,25 of 1920
    // by 1055 and an 800 by 480 window give x 560 and y 25 + 20 + 287.5, cut to 332.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        w.move(qint32(area.x() + (area.width() - w.Width()) / 2.0),
               qint32(area.y() + MenuBarHeight + (area.height() - w.Height()) / 2.0));
    }
    NoteOnOff = DocOnOff = UrlOnOff = PswOnOff = true;
}

void App::AfterWindowShown()
{
    // The records list's first fill sorts with the weights made here while the user chooses.
    QThreadPool::globalInstance()->start([] { SubjectOrder::Prepare(); });
    // Neither shows in the main window; both load system libraries (the print system, the
    // network interfaces), so the window maps first.
    GetNetworkInterface();
    DefaultPrinter();
    // Converts the printable size from points to millimetres (divide by 72, multiply by 25.4),
    // then to virtual pixels by dividing by Scale. For example, 770 points are 271.6 mm, which
    // with Scale 0.218 give 1246.
    VirtualPaperHeightInit_InPixels = qint32(PrintableHeightInPixels / 72.0 * 25.4 / Scale);
    VirtualPaperWidthInit_InPixels = qint32(PrintableWidthInPixels / 72.0 * 25.4 / Scale);
}

// The record list scrolls back to the top before the window shows. Text size and the change check
// run on the shown window, and the list takes the focus last.
void App::ShowMainWindow()
{
    MW& w = mw();
    w.DoResize();
    w.MScrollbar->setValue(0);
    w.show();
    w.SetTextSize();
    w.CheckChanged();
    // Merging needs a notebook with records in its list.
    SetMenuVisible(QStringLiteral("MenuMerge"), w.LB1->ListCount() > 0 && !w.SaisieLocked);
    w.LB1->setFocus(Qt::OtherFocusReason);
}

void App::StartAppli()
{
    MW& w = mw();
    // Only the open event calls this, right after its steps built the empty notebook's form
    // (step 30), which nothing has touched since: the reset keeps it.
    w.KeepBlankForm = true;
    w.DoInitDataSet(false);
    TCollection& current = checkedAt(TamsaNotes::ACollection, 0);
    ModMenuRecents::IndexDefaultRecent = current.IndexDefaultRecent;
    // The start notebook: the default one of the list, or else the last one read.
    std::optional<FolderItem> start;
    bool read = false;
    if (ModMenuRecents::IndexDefaultRecent >= 0) {
        const qint32 rows = w.LBNotebook->topLevelItemCount();
        if (rows > 0) {
            // A default index too large for the notebook list is moved to its last row: index 7
            // with 3 rows reads row 2. The path is taken from column 1.
            ModMenuRecents::IndexDefaultRecent = std::clamp(ModMenuRecents::IndexDefaultRecent, 0, rows - 1);
            start = FolderItem::FromPath(w.LBNotebook->topLevelItem(ModMenuRecents::IndexDefaultRecent)->text(1));
            read = start && start->Exists();
        }
    } else {
        TamsaNotes::LastReadedFile = current.LastReadedFile;
        if (!TamsaNotes::LastReadedFile.isEmpty()) {
            start = FolderItem::FromPath(TamsaNotes::LastReadedFile);
            // Without a default, the last-read path is read only if it still exists and contains
            // .bef in any letter case.
            read = start && start->Exists() && start->AbsolutePath().contains(u".bef", Qt::CaseInsensitive);
        }
    }
    if (read) {
        w.OpenThisFile(*start);
        // The list marks the notebook the read left open: another one chosen instead of it, or
        // none when its password was not given.
        const qint32 open = w.OpenNotebookRow();
        start = open >= 0 ? FolderItem::FromPath(w.LBNotebook->topLevelItem(open)->text(1)) : std::nullopt;
        if (!start)
            SelectOnly(w.LBNotebook, -1);
    }
    // ImmediatStop set during the read keeps the window from showing, and AppOn stays false.
    if (TamsaNotes::ImmediatStop)
        return;
    drawer().resize(96, drawer().height());
    ShowMainWindow();
    if (start)
        ModMenuRecents::SelectEntryInLBNotebook(*start);
    AppOn = true;
    // A notebook handed to this start is read into the empty collection first: the window waits.
    if (TamsaNotes::CollectionsNumber == 0 || checkedAt(TamsaNotes::ACollection, 0).NbrNoteBook == 0) {
        if (HandedDocumentsWaiting && HandedDocumentsWaiting())
            FirstRunWindowWaits = true;
        else
            wInformations().ShowAtScreenTop();
    }
}

// Returns true to cancel the quit, which is what DoClose returns.
bool App::Event_CancelClose()
{
    return DoClose();
}

// Asks only when something changed. Save quits only after a completed save, Don't save discards
// the changes, and Cancel stays. On quitting, the change flag is cleared, QuitDone is set and the
// event loop exits with 0.
bool App::DoClose()
{
    bool cancelled = false;
    if (SomeThingHasChanged) {
        Modal::Dialog d;
        d.Message = TamsaBasic::LastWarningBeforeLiving;
        d.Explanation = TamsaNotes::StrNoSaveWarning;
        d.ActionButton = TamsaNotes::StrSave;
        d.CancelButton = TamsaBasic::StrCancel;
        d.AlternateActionButton = TamsaNotes::StrNoSave;
        switch (modal().ShowDialog(d)) {
        case Modal::DialogButton::Action:
            // Quit only when the save completed.
            cancelled = !(mw().CurrentFileAbsolutePath.isEmpty() ? mw().SaveAsBin() : mw().SaveBin());
            if (!cancelled)
                SomeThingHasChanged = false;
            break;
        case Modal::DialogButton::Alternate:
            SomeThingHasChanged = false;
            break;
        case Modal::DialogButton::Cancel:
            cancelled = true;
            break;
        }
    }
    Quitter = !cancelled;
    if (!cancelled) {
        SomeThingHasChanged = false;
        QuitDone = true;
        QCoreApplication::exit(0);
    }
    return cancelled;
}

bool App::Event_OpenDocument(const FolderItem& item)
{
    // Only names ending in .bef, in any letter case, are read. Any other file is refused with
    // false and nothing is read.
    return item.AbsolutePath().endsWith(QStringLiteral(".bef"), Qt::CaseInsensitive) && ReadThisFile(item);
}

bool App::CheckFileError(const FolderItem& file)
{
    // Returns true without a message when the file's last error is 0. Otherwise it shows the
    // file's name with a reason and returns false. An unlisted code shows as the unknown-error
    // text followed by the code, for example (123).
    const qint32 code = file.LastErrorCode;
    if (code == 0)
        return true;
    QString reason;
    switch (code) {
    case FolderItem::DestDoesNotExist: reason = TamsaBasic::StrDestDoesNotExistError; break;
    case FolderItem::FileNotFound: reason = TamsaBasic::StrFileNotFound; break;
    case FolderItem::AccessDenied:
    case FolderItem::SystemAccessDenied: reason = TamsaBasic::StrAccessDenied; break;
    case FolderItem::NotEnoughMemory: reason = TamsaBasic::StrNotEnoughMemory; break;
    case FolderItem::FileInUse: reason = TamsaBasic::StrFileInUse; break;
    case FolderItem::InvalidName: reason = TamsaBasic::StrInvalidName; break;
    case FolderItem::DiskFull: reason = TamsaBasic::StrDiskFull; break;
    default: reason = TamsaBasic::UnKnownError + QStringLiteral(" (") + QString::number(code) + QStringLiteral(")."); break;
    }
    modal().MsgBox(file.DisplayName() + QStringLiteral(": ") + reason, 48, TamsaBasic::Warning + QStringLiteral(" !"));
    return false;
}

QString App::GetDateTimeStr(const QString& format)
{
    return Utilites_100::GetDateAndTime(format);
}

void App::SetBgkPicture(const QPixmap*, QWidget*) {}

void App::SetEncoding()
{
    // The sample survives the round trip only in Mac Roman, the encoding of every stored text.
    const QString sample = QStringLiteral("àâééèèêïîöôùùÉÀç");
    // Mac Roman is chosen only when the sample comes back equal; otherwise TE keeps the value it
    // had.
    if (MacRoman::decode(MacRoman::encode(sample)) == sample)
        TamsaBasic::TE = TamsaBasic::TextEncoding::MacRoman;
}

void App::_AddMenuHandler(const QString& itemName, MenuHandler handler)
{
    // Handlers are appended. A second handler for the same name is kept but never reached, because
    // RunMenuHandler stops at the first match.
    m_handlers.emplace_back(itemName, std::move(handler));
}

bool App::RunMenuHandler(const QString& itemName)
{
    // Returns false when no handler has this name, and otherwise the handler's own answer.
    for (const auto& [name, handler] : m_handlers) {
        if (name == itemName)
            return handler();
    }
    return false;
}

bool App::ReadThisFile(const std::optional<FolderItem>& item)
{
    // Clears ImmediatStop first, so only this read can set it.
    TamsaNotes::ImmediatStop = false;
    // Unless merging, unsaved work must be saved or given up first. Refusing stops the read.
    if (!TamsaNotes::Merge && !mw().SaveIfChanged())
        return false;
    if (!item)
        return false;
    if (!item->Exists()) {
        // A missing file is dropped from the recents, and the preferences are written before the
        // message so the list stays without it.
        ModMenuRecents::DeleteNoteBook(*item);
        WritePreferences();
        modal().MsgBox(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + item->DisplayName() + QStringLiteral(")."));
        return false;
    }
    mw().ReadBinData(*item);
    // After the read, ImmediatStop quits and OpenAnother reads the next file. true means a read
    // was attempted, not that it succeeded.
    if (TamsaNotes::ImmediatStop)
        QCoreApplication::exit(0);
    else if (mw().OpenAnother)
        mw().OpenAnotherFile();
    return true;
}

void App::GetNetworkInterface()
{
    // The placeholders are set first, so they remain if there is no usable interface, an
    // exception, or no connection.
    auto placeholders = [this] {
        IPAdress = QStringLiteral("???.???.???.???");
        MACAdress = QStringLiteral("XX:XX:XX:XX:XX:XX");
        SubnetMask = QStringLiteral("XXX.XXX.XXX.0");
    };
    try {
        placeholders();
        // The first interface that is up with an address; never the loopback.
        for (const NetworkInfo::Interface& i : networkInfo().Interfaces()) {
            if (i.Loopback || !i.Up || i.IPAddress == u"0.0.0.0")
                continue;
            IPAdress = i.IPAddress;
            MACAdress = i.MACAddress;
            SubnetMask = i.SubnetMask;
            break;
        }
    } catch (const std::exception&) {
        placeholders();
    }
    // The about dialog is made here if needed. Its site and update lines show only when connected,
    // and it is left hidden.
    AboutDlg& about = aboutDlg();
    about.STURL->setVisible(true);
    about.STUpdate->setVisible(true);
    if (!networkInfo().Connected()) {
        placeholders();
        about.STURL->setVisible(false);
        about.STUpdate->setVisible(false);
    }
    about.hide();
}

// Opens the help document from the resources folder with the system's opener. When the file is
// missing or the opener fails, it offers the web copy instead.
void App::DoHelp()
{
    const QString path = Bundle::ResourcesFolder() + TamsaBasic::HelpFileName;
    const std::optional<FolderItem> file = FolderItem::FromPath(path);
    // Says why the document did not open, and asks whether to open its web copy.
    const auto offerWebCopy = [](const QString& why) {
        const QString question = why + QStringLiteral("\n") + TamsaBasic::LookFileOnTheWeb;
        if (modal().MsgBox(question, 36, TamsaBasic::Warning + QStringLiteral(" !")) == TamsaBasic::YesPressed)
            OpenOrSay(QUrl(TamsaBasic::URLHelpFileName));
    };
    if (!file || !file->Exists())
        return offerWebCopy(TamsaBasic::UnableToOpenFile + TamsaBasic::HelpFileName + QStringLiteral("."));
    // path and offerWebCopy are captured by copy, so the failure callback does not depend on
    // DoHelp's locals when it runs.
    launcher().OpenFile(file->AbsolutePath(), [path, offerWebCopy] {
        guarded([&] {
            // Without the opener the web copy would not open either: that is said instead.
            if (launcher().OpenerMissing())
                SayCannotOpen(path);
            else
                offerWebCopy(CannotOpenText(path));
        });
    });
}
