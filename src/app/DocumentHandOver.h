#pragma once

#include "platform/FileLock.h"
#include "platform/LocalSocket.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>

class QSocketNotifier;

// Documents handed to the program: the paths on its own command line, and those of later
// starts, which pass theirs to the running program over a local socket and exit. The socket
// and the lock that decides the first program live in the user's private runtime folder;
// without one every start runs alone. Paths wait until no modal window, no nested event loop
// and no busy command is running, so a read never starts inside another command.
class DocumentHandOver : public QObject {
    Q_OBJECT
public:
    // folder: the private folder of the socket and the lock; empty for no hand-over.
    explicit DocumentHandOver(QString folder, QObject* parent = nullptr);
    ~DocumentHandOver() override;

    // The user's runtime folder when it is the user's own with mode 0700; empty otherwise.
    static QString PrivateFolder();
    // Absolute paths of command-line arguments, taken from the working folder.
    static QStringList AbsolutePaths(const QStringList& arguments);

    enum class Start {
        First,      // this is the running program now, listening for later starts
        HandedOver, // the running program took the paths: this start ends
        Busy,       // a program runs but took nothing within the wait
        Alone,      // no hand-over here: this start runs on its own
    };
    // The start that takes the lock is the first program and listens; a later one hands its
    // paths over, waiting up to waitMs for a running program that is busy or still starting.
    Start Begin(const QStringList& paths, int waitMs = 10000);

    // Every hand-over raises the window at once; its paths go to openPaths together once the
    // program is free.
    void SetReceivers(std::function<void(const QStringList&)> openPaths, std::function<void()> raise);
    // At most kMaxPaths wait at a time; later ones are dropped.
    void Enqueue(const QStringList& paths);

    QStringList Pending() const { return m_pending; }

    // While one lives, a command that yields to the event loop is running (a print): handed
    // documents wait until it ends, as they wait for a modal window.
    class Busy {
    public:
        Busy() { ++s_busy; }
        ~Busy() { --s_busy; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
    };

    QString SocketPath() const;

    static constexpr qint64 kMaxMessage = 1 << 20;
    static constexpr int kMaxPaths = 32;
    static constexpr int kMessageTimeoutMs = 5000;
    // How long the socket is left alone when a connection cannot be taken (no descriptor free).
    static constexpr int kAcceptPauseMs = 250;

    // A message: the byte count (big-endian, 4 bytes), then each path in UTF-8 ended by a zero.
    static QByteArray Message(const QStringList& paths);

private:
    enum class Delivery { Taken, NoAnswer, Refused };
    Delivery HandOver(const QStringList& paths, QDeadlineTimer deadline);
    void Accept();
    void Receive(const QByteArray& body);
    void DeliverWhenFree();
    static bool ProgramIsFree();

    static inline int s_busy = 0;

    QString m_folder;
    std::unique_ptr<FileLock> m_lock;
    LocalSocket m_server; // after the lock: the socket goes before the lock is released
    std::unique_ptr<QSocketNotifier> m_accept;
    QStringList m_pending;
    QTimer m_retry;
    QTimer m_acceptAgain;
    std::function<void(const QStringList&)> m_openPaths;
    std::function<void()> m_raise;
};
