#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1, on a thread of its own, for transfer tests. It answers
// the responses a test sets by path (404 for others) and stops by itself after a minute.
class LoopbackHttpServer {
public:
    struct Response {
        QByteArray body;
        int status = 200;
        bool sendLength = true; // without it the total stays unknown (the connection ends the body)
        bool silent = false;    // accept the request and never answer
        qsizetype pauseAfter = -1; // bytes of the body sent before a short pause
        QByteArray location;       // a redirection's target (with a 3xx status)
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Serve(const QString& path, const Response& response);
    void Serve(const QString& path, const QByteArray& body) { Serve(path, Response{body}); }
    void Remove(const QString& path);
    QString Url(const QString& path) const;
    QStringList Requests() const;
    // Stops answering: later connections are refused.
    void Stop();
    // A loopback port on which nothing listens.
    static quint16 ClosedPort();

private:
    void Run();
    void Answer(int fd);

    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop = false;
    mutable std::mutex m_mutex;
    QMap<QString, Response> m_responses;
    QStringList m_requests;
    std::vector<int> m_held; // connections of silent responses, closed at the end
    std::thread m_thread;
};
