#include "support/Recorders.h"

#include <QFileInfo>

bool RecordingLauncher::OpenFile(const QString& absolutePath)
{
    Calls.append({QStringLiteral("file"), absolutePath, {}});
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
