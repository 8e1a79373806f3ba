#include "support/Recorders.h"

#include <QFileInfo>

void RecordingLauncher::OpenFile(const QString& absolutePath, Failed failed)
{
    // The real launcher's choice: run the file as a program, or open it as a document.
    Calls.append({RunsAsProgram(absolutePath) ? QStringLiteral("program") : QStringLiteral("file"), absolutePath, {}});
    if (!Succeeds)
        failed();
}

void RecordingLauncher::OpenUrl(const QUrl& url, Failed failed)
{
    Calls.append({QStringLiteral("url"), url.toString(), {}});
    if (!Succeeds)
        failed();
}

bool RecordingLauncher::StartProgram(const QString& program, const QStringList& arguments)
{
    Calls.append({QStringLiteral("program"), program, arguments});
    return Succeeds;
}

void RecordingSound::Play(const QString& absolutePath)
{
    if (QFileInfo(absolutePath).isFile())
        Played.append(QFileInfo(absolutePath).fileName());
}
