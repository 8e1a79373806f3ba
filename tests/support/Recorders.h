#pragma once

#include "platform/Launcher.h"
#include "platform/Sound.h"

#include <QList>
#include <QStringList>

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

RecordingLauncher& testLauncher();
RecordingSound& testSound();
