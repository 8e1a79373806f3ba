#include "app/Startup.h"

#include "app/App.h"
#include "app/DocumentHandOver.h"
#include "app/Guard.h"
#include "app/MainMenuBar.h"
#include "app/MyFiles.h"
#include "app/Shell.h"
#include "links/TSticker.h"
#include "mainwindow/MW.h"
#include "notebooks/ModMenuRecents.h"
#include "notebooks/TCollection.h"
#include "notebooks/WInformations.h"
#include "platform/FontWarmUp.h"
#include "platform/Modal.h"
#include "records/NotebookFile.h"
#include "texts/AutoLangModule.h"
#include "texts/TamsaBasicTexts.h"
#include "texts/TextTables.h"

#include <QFileInfo>
#include <QTimer>
#include <utility>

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
    // The notebook files are read in turn, the last one staying open; the paths that are no
    // file, and the folders, fifos and devices named like notebooks, are named in one message
    // first.
    QList<FolderItem> notebooks;
    QStringList missing;
    QStringList refused;
    for (const QString& path : paths) {
        const auto item = FolderItem::FromPath(path);
        // By its name: a folder's absolute path ends with "/".
        if (!item || !item->NativePath().endsWith(QStringLiteral(".bef"), Qt::CaseInsensitive))
            continue; // not a notebook the system hands over
        const QFileInfo info(path);
        if (info.isFile()) {
            notebooks.append(*item);
        } else if (info.exists()) {
            refused.append(item->DisplayName() + QStringLiteral(": ") + TamsaNotes::StrDamagedFile);
        } else {
            missing.append(item->DisplayName());
            ModMenuRecents::DeleteNoteBook(*item);
        }
    }
    QStringList lines;
    if (!missing.isEmpty()) {
        app().WritePreferences();
        lines.append(TamsaBasic::StrFileNotFound + QStringLiteral(" (") + missing.join(QStringLiteral(", "))
                     + QStringLiteral(")."));
    }
    lines += refused;
    // A refusal in the reader's form; missing files alone in the plain one.
    if (!refused.isEmpty())
        modal().MsgBox(lines.join(u'\n'), 48, TamsaBasic::ReadFileError);
    else if (!lines.isEmpty())
        modal().MsgBox(lines.join(u'\n'));
    for (const FolderItem& notebook : notebooks) {
        const bool read = app().Event_OpenDocument(notebook);
        // Stop quits; a cancelled save question (or a save that failed) keeps the open notebook
        // and leaves the rest unread. A password cancelled goes on with the next.
        if (TamsaNotes::ImmediatStop || (!read && notebook.Exists()))
            break;
    }
}

void ReceiveHandedDocuments(DocumentHandOver& handOver)
{
    handOver.SetReceivers(
        [](const QStringList& paths) {
            guarded([&paths] { OpenHandedDocuments(paths); });
            // The start's own documents read no notebook: it ends as a start without them does.
            if (std::exchange(app().FirstRunWindowWaits, false) && !TamsaNotes::ImmediatStop
                && TamsaNotes::CurrentCollection().NbrNoteBook == 0)
                guarded([] { wInformations().ShowAtScreenTop(); });
        },
        [] { Outils::BringForward(); });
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
