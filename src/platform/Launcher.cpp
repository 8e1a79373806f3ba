#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>

namespace {
std::unique_ptr<Launcher>& current()
{
    static std::unique_ptr<Launcher> l = std::make_unique<DesktopLauncher>();
    return l;
}
} // namespace

Launcher& launcher()
{
    return *current();
}

std::unique_ptr<Launcher> setLauncher(std::unique_ptr<Launcher> l)
{
    auto previous = std::move(current());
    current() = l ? std::move(l) : std::make_unique<DesktopLauncher>();
    return previous;
}

bool DesktopLauncher::OpenFile(const QString& absolutePath)
{
    const QFileInfo info(absolutePath);
    // An executable file (not a folder) is a program: start it directly.
    if (info.isFile() && info.isExecutable())
        return QProcess::startDetached(info.absoluteFilePath(), {});
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}

bool DesktopLauncher::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopLauncher::StartProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}
