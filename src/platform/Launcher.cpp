#include "platform/Launcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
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

QString TerminalProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
}

void DesktopLauncher::OpenFile(const QString& absolutePath, Failed failed)
{
    if (!RunsAsProgram(absolutePath))
        return Open(absolutePath, std::move(failed));
    if (!QProcess::startDetached(QFileInfo(absolutePath).absoluteFilePath(), {}))
        failed();
}

void DesktopLauncher::OpenUrl(const QUrl& url, Failed failed)
{
    Open(url.toString(QUrl::FullyEncoded), std::move(failed));
}

namespace {

// The openers still running. They belong to no object, so that nothing destroys them at quit:
// a QProcess destroyed while running kills its process.
QList<QProcess*>& openers()
{
    static auto* running = new QList<QProcess*>;
    return *running;
}

// At quit the running openers are let go: what they opened stays open, and their end, which
// nobody waits for any more, is no failed opening.
void letGoOfOpenersAtQuit()
{
    static bool connected = false;
    if (connected || !QCoreApplication::instance())
        return;
    connected = true;
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] {
        for (QProcess* process : std::as_const(openers()))
            QObject::disconnect(process, nullptr, nullptr, nullptr);
    });
}

void ended(QProcess* process)
{
    openers().removeOne(process);
    process->deleteLater();
}

} // namespace

void DesktopLauncher::Open(const QString& target, Failed failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return failed();
    letGoOfOpenersAtQuit();
    // Where the desktop has no opening service, xdg-open runs the handler and ends with it: an
    // end long after the start is the handler's, not a failed opening.
    constexpr int kAnswerMs = 30000;
    auto* process = new QProcess;
    openers().append(process);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    const QDeadlineTimer answer(kAnswerMs);
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, answer](int code, QProcess::ExitStatus status) {
                         ended(process);
                         if ((status != QProcess::NormalExit || code != 0) && !answer.hasExpired())
                             failed();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        ended(process);
        failed();
    });
    process->start(opener, {target});
}

bool DesktopLauncher::StartProgram(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

bool DesktopLauncher::OpenerMissing() const
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
}
