#pragma once

#include "platform/Launcher.h"
#include "platform/NetworkInfo.h"
#include "platform/Sound.h"
#include "update/SUUpdaterMBS.h"

#include <QList>
#include <QStringList>
#include <optional>

// Records what the program asked to open instead of opening it.
class RecordingLauncher : public Launcher {
public:
    struct Call {
        QString what;       // "file", "url" or "program"
        QString target;
        QStringList arguments;
    };
    void OpenFile(const QString& absolutePath, Failed failed) override;
    void OpenUrl(const QUrl& url, Failed failed) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

    QList<Call> Calls;
    bool Succeeds = true; // false: every opening fails at once
};

// Records the sounds played.
class RecordingSound : public Sound {
public:
    void Play(const QString& absolutePath) override;
    QStringList Played; // file names
};

// Network interfaces as a test lists them; no interface (offline) until it does.
class FakeNetworkInfo : public NetworkInfo {
public:
    QList<Interface> Interfaces() const override { return List; }
    bool Connected() const override { return Online.value_or(NetworkInfo::Connected()); }
    QList<Interface> List;
    std::optional<bool> Online; // unset: connected when an interface is up with an address
};

// The update back end as a test sets it: loaded unless told otherwise; records the checks.
class FakeUpdateBackEnd : public UpdateBackEnd {
public:
    bool Load(const FolderItem& folder) override
    {
        LoadedFrom.append(folder.AbsolutePath());
        return Loads;
    }
    void Created(SUUpdaterMBS&) override
    {
        if (!ThrowOnCreate.isEmpty())
            throw NSExceptionMBS(ThrowOnCreate);
    }
    void Check(SUUpdaterMBS&, Mode mode) override { Checks.append(mode); }

    bool Loads = true;
    QString ThrowOnCreate; // the message of an exception the updater's creation raises
    QStringList LoadedFrom;
    QList<Mode> Checks;
};

RecordingLauncher& testLauncher();
FakeUpdateBackEnd& testUpdateBackEnd();
FakeNetworkInfo& testNetwork();
RecordingSound& testSound();
