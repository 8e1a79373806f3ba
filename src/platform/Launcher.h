#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

// Opens documents, folders, programs, URLs and mail addresses with their default handlers.
// Programs start from an argument vector, never through a shell.
class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool OpenFile(const QString& absolutePath) = 0;
    virtual bool OpenUrl(const QUrl& url) = 0;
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

class DesktopLauncher : public Launcher {
public:
    bool OpenFile(const QString& absolutePath) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;
    // No xdg-open on the PATH.
    bool OpenerMissing() const override;
};
