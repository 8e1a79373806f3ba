#include "support/Recorders.h"

#include <QFileInfo>

bool RecordingLauncher::OpenFile(const QString& absolutePath)
{
    // The real launcher's choice: run the file as a program, or open it as a document.
    Calls.append({RunsAsProgram(absolutePath) ? QStringLiteral("program") : QStringLiteral("file"), absolutePath, {}});
    return Succeeds;
}

bool RecordingLauncher::OpenUrl(const QUrl& url)
{
    Calls.append({QStringLiteral("url"), url.toString(), {}});
    return Succeeds;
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
