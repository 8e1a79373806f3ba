#include "app/Startup.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "mainwindow/MW.h"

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

void ReceiveHandedDocuments(DocumentHandOver& handOver)
{
    handOver.SetReceivers(
        [](const QString& path) {
            guarded([&path] {
                if (const auto item = FolderItem::FromPath(path))
                    app().Event_OpenDocument(*item);
            });
        },
        [] {
            mw().show();
            mw().raise();
            mw().activateWindow();
        });
}

int RunProgram(int argc, char** argv)
{
    // Window placement needs absolute positions: prefer X11 under Wayland.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    _Startup(argc, argv);
    const QStringList paths = DocumentHandOver::AbsolutePaths(QCoreApplication::arguments().mid(1));
    DocumentHandOver handOver(DocumentHandOver::DefaultServerName());
    if (handOver.HandToRunningProgram(paths)) {
        delete &app();
        return 0;
    }
    handOver.Listen();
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
