#include "app/Startup.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "platform/FontWarmUp.h"
#include "platform/Modal.h"
#include "texts/AutoLangModule.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TextTables.h"

#include <QFileInfo>
#include <QTimer>

void _NewAppInstance(int& argc, char** argv)
{
    auto* a = new App(argc, argv);
    a->SetMenuBar(new MainMenuBar);
}

void _Startup(int& argc, char** argv)
{
    _InitFileTypes();
    _NewAppInstance(argc, argv);
    _ApplicationAddMenuHandlers();
    _MakeDefaultView();
}

void WatchHandedDocuments(const DocumentHandOver& handOver)
{
    app().HandedDocumentsWaiting = [&handOver] { return !handOver.Pending().isEmpty(); };
}

void OpenHandedDocuments(const QStringList& paths)
{
    // Each read replaces the notebook before it, so only the last notebook file is read; the
    // ones that are no file to read are named in one message.
    std::optional<FolderItem> last;
    QStringList missing;
    for (const QString& path : paths) {
        const auto item = FolderItem::FromPath(path);
        if (!item || !item->AbsolutePath().endsWith(QStringLiteral(".bef"), Qt::CaseInsensitive))
            continue; // not a notebook the system hands over
        if (QFileInfo(path).isFile()) {
            last = item;
        } else {
            missing.append(item->DisplayName());
            ModMenuRecents::DeleteNoteBook(*item);
        }
    }
    if (!missing.isEmpty()) {
        app().WritePreferences();
        modal().MsgBox(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + missing.join(QStringLiteral(", "))
                       + QStringLiteral(")."));
    }
    if (last)
        app().Event_OpenDocument(*last);
}

void ReceiveHandedDocuments(DocumentHandOver& handOver)
{
    handOver.SetReceivers(
        [](const QStringList& paths) { guarded([&paths] { OpenHandedDocuments(paths); }); },
        [] {
            mw().show();
            mw().raise();
            mw().activateWindow();
        });
}

int RunProgram(int argc, char** argv)
{
    FontWarmUp::Begin();
    // Window placement needs absolute positions: prefer X11 under Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    _Startup(argc, argv);
    const QStringList paths = DocumentHandOver::AbsolutePaths(QCoreApplication::arguments().mid(1));
    DocumentHandOver handOver(DocumentHandOver::PrivateFolder());
    switch (handOver.Begin(paths)) {
    case DocumentHandOver::Start::HandedOver:
        delete &app();
        return 0;
    case DocumentHandOver::Start::Busy:
        // No window of its own yet: the texts of the system's language.
        SetTexts(TamsaBasic::ShellTexts(), AutoLangModule::GetAutomaticLangage());
        modal().MsgBox(TamsaBasic::StrProgramBusy, Modal::IconCaution, TamsaBasic::Warning + QStringLiteral(" !"));
        delete &app();
        return 1;
    case DocumentHandOver::Start::First:
    case DocumentHandOver::Start::Alone:
        break;
    }
    handOver.Enqueue(paths);
    WatchHandedDocuments(handOver);
    QTimer::singleShot(0, &app(), [&handOver] {
        guarded([] { app().Event_Open(); });
        ReceiveHandedDocuments(handOver);
    });
    const int code = App::exec();
    delete &app();
    return code;
}
