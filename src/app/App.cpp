#include "app/App.h"

#include "app/Colors.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/Res.h"
#include "app/Shell.h"
#include "app/TamsaBasic.h"
#include "app/Utilites_100.h"
#include "mainwindow/Controls.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "platform/Errors.h"
#include "platform/MacRoman.h"
#include "platform/Modal.h"
#include "platform/SpecialFolders.h"
#include "records/NotebookFile.h"
#include "texts/Langage.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TamsaNotesTexts.h"

#include <QClipboard>

App::App(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Zephlorium"));
    setOrganizationName(QStringLiteral("Orvandelle"));
    setApplicationVersion(QStringLiteral(ZEPH_VERSION_STRING));
}

App::~App()
{
    delete m_menuBar;
}

App& app()
{
    return *checkedPtr(static_cast<App*>(QCoreApplication::instance()));
}

void ReportUnhandled(const std::exception& error)
{
    if (auto* a = qobject_cast<App*>(QCoreApplication::instance()))
        a->Event_UnhandledException(error);
}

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

bool App::Event_UnhandledException(const std::exception&)
{
    modal().MsgBox(TamsaNotes::StrVeryBadError);
    return true;
}

void App::Event_Open()
{
    FromOpenDocument = false;
    TamsaBasic::CanReadWritePrefs = false;

    // Defaults.
    PreferencesFileName = QStringLiteral("MacPrefsZephlorium.txt");
    PrefVersion = 16;
    Longueur = 109.0;
    DefaultLength = 109.0;
    Scale = Longueur / 500;
    Unit = 0;
    Orientation = 1;
    TextSize = 12;
    MenuBarHeight = 20;
    DrawerHidden = true;
    NoteOnOff = DocOnOff = UrlOnOff = PswOnOff = true;
    Clip = clipboard();
    SetEncoding();
    PrefsFolder = FolderItem::FromPath(SpecialFolders::Preferences() + QStringLiteral("Orvandelle"));
    PrefFile = SpecialFolders::Preferences() + QStringLiteral("Orvandelle/") + PreferencesFileName;

    TamsaBasic::SetLangage();
    TamsaBasic::CanReadWritePrefs = true;
    mw().WinHasBackColor = true;
    mw().WindowColor = QColor(0x40, 0x1D, 0x00);
    mw().StatisticsColor = Utilites_100::OppositeColor(mw().WindowColor);
    ReadPreferences();
    mw().SetMarksColors();
    mw().InitData();
    // The change marks: nothing has changed yet.
    mw().BBHasChanged->SetIcon(Res::IconeUntouch20x20());
    mw().BBDocHasChanged->SetIcon(Res::IconeUntouch20x20());
    StartAppli();
}

void App::StartAppli()
{
    mw().show();
    mw().SetTextSize();
    mw().CheckChanged();
    AppOn = true;
}

bool App::Event_CancelClose()
{
    return DoClose();
}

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

void App::Event_OpenDocument(const FolderItem& item)
{
    if (item.AbsolutePath().endsWith(QStringLiteral(".bef"), Qt::CaseInsensitive))
        ReadThisFile(item);
}

bool App::CheckFileError(const FolderItem& file)
{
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
    if (MacRoman::decode(MacRoman::encode(sample)) == sample)
        TamsaBasic::TE = TamsaBasic::TextEncoding::MacRoman;
}

void App::_AddMenuHandler(const QString& itemName, MenuHandler handler)
{
    m_handlers.emplace_back(itemName, std::move(handler));
}

bool App::RunMenuHandler(const QString& itemName)
{
    for (const auto& [name, handler] : m_handlers) {
        if (name == itemName)
            return handler();
    }
    return false;
}

void App::ReadThisFile(const std::optional<FolderItem>& item)
{
    TamsaNotes::ImmediatStop = false;
    if (!TamsaNotes::Merge && !mw().SaveIfChanged())
        return;
    if (!item)
        return;
    if (!item->Exists()) {
        ModMenuRecents::DeleteNoteBook(*item);
        WritePreferences();
        modal().MsgBox(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + item->DisplayName() + QStringLiteral(")."));
        return;
    }
    mw().ReadBinData(*item);
    if (TamsaNotes::ImmediatStop)
        QCoreApplication::exit(0);
    else if (mw().OpenAnother)
        mw().OpenAnotherFile();
}

void App::GetNetworkInterface() {}

void App::DoHelp() {}
