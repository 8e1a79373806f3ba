#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

// Opens documents, folders, programs, URLs and mail addresses with their default handlers.
// Programs start from an argument vector, never through a shell.
class Launcher {
public:
    // Runs on the event loop once an opening failed: at once when nothing could be started,
    // otherwise when the desktop's opener ended without opening it. The window goes on meanwhile.
    using Failed = std::function<void()>;

    virtual ~Launcher() = default;
    // Opens the file with its handler, or runs it when it is a program (RunsAsProgram).
    virtual void OpenFile(const QString& absolutePath, Failed failed) = 0;
    virtual void OpenUrl(const QUrl& url, Failed failed) = 0;
    // False when the program could not be started.
    virtual bool StartProgram(const QString& program, const QStringList& arguments) = 0;
    // Whether the desktop's opener, through which documents, folders and addresses open, is
    // missing: asked after an open failed, to tell the user why.
    virtual bool OpenerMissing() const { return false; }
};

Launcher& launcher();

// Whether opening the file runs it as a program: an executable ELF binary or "#!" script.
// Every other file, whatever its execute bit (all files on vfat, NTFS or SMB mounts carry
// it), opens with the desktop's handler for its type.
bool RunsAsProgram(const QString& absolutePath);
std::unique_ptr<Launcher> setLauncher(std::unique_ptr<Launcher> l);

// The desktop's terminal, which runs the command given after its option "-e"; empty when there
// is none on the PATH.
QString TerminalProgram();

// Opens through xdg-open, whose exit status says whether the target opened.
class DesktopLauncher : public Launcher {
public:
    void OpenFile(const QString& absolutePath, Failed failed) override;
    void OpenUrl(const QUrl& url, Failed failed) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    // No xdg-open on the PATH.
    bool OpenerMissing() const override;

private:
    static void Open(const QString& target, Failed failed);
};
