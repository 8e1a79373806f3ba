#pragma once

#include "platform/Launcher.h"
#include "platform/NetworkInfo.h"
#include "platform/Sound.h"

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
    bool OpenFile(const QString& absolutePath) override;
    bool OpenUrl(const QUrl& url) override;
    bool StartProgram(const QString& program, const QStringList& arguments) override;

    QList<Call> Calls;
    bool Succeeds = true;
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

RecordingLauncher& testLauncher();
FakeNetworkInfo& testNetwork();
RecordingSound& testSound();
