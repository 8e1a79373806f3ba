#include "platform/Launcher.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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

bool RunsAsProgram(const QString& absolutePath)
{
    const QFileInfo info(absolutePath);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile f(absolutePath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == QByteArrayLiteral("\x7f" "ELF") || head.startsWith("#!");
}

bool DesktopLauncher::OpenFile(const QString& absolutePath)
{
    if (RunsAsProgram(absolutePath))
        return QProcess::startDetached(QFileInfo(absolutePath).absoluteFilePath(), {});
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

bool DesktopLauncher::OpenerMissing() const
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}
