#pragma once

#include <QLocalServer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// Documents handed to the program: the paths on its own command line, and those of later
// starts, which pass theirs to the running program over a local socket and exit. Paths wait
// until no modal window and no nested event loop is running, so a read never starts inside
// another command.
class DocumentHandOver : public QObject {
    Q_OBJECT
public:
    explicit DocumentHandOver(QString serverName, QObject* parent = nullptr);

    // The socket of this user's running program (in the user's runtime folder).
    static QString DefaultServerName();
    // Absolute paths of command-line arguments, taken from the working folder.
    static QStringList AbsolutePaths(const QStringList& arguments);

    // True when a running program took the paths: this start should then end.
    bool HandToRunningProgram(const QStringList& paths, int timeoutMs = 2000);
    // Listens for later starts; a socket left by a program that ended is replaced.
    bool Listen();

    // Each path goes to the receiver once the program is free; an empty hand-over raises the window.
    void SetReceivers(std::function<void(const QString&)> openPath, std::function<void()> raise);
    void Enqueue(const QStringList& paths);

    QStringList Pending() const { return m_pending; }

private:
    void DeliverWhenFree();
    static bool ProgramIsFree();

    QString m_serverName;
    QLocalServer m_server;
    QStringList m_pending;
    QTimer m_retry;
    std::function<void(const QString&)> m_openPath;
    std::function<void()> m_raise;
};
