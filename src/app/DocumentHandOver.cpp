#include "app/DocumentHandOver.h"

#include <QApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

DocumentHandOver::DocumentHandOver(QString serverName, QObject* parent)
    : QObject(parent), m_serverName(std::move(serverName))
{
    m_retry.setInterval(200);
    connect(&m_retry, &QTimer::timeout, this, &DocumentHandOver::DeliverWhenFree);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = m_server.nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                QDataStream in(peer);
                in.startTransaction();
                QStringList paths;
                in >> paths;
                if (!in.commitTransaction())
                    return; // more bytes to come
                peer->write("1");
                peer->flush();
                peer->disconnectFromServer();
                if (paths.isEmpty() && m_raise)
                    m_raise();
                Enqueue(paths);
            });
        }
    });
}

QString DocumentHandOver::DefaultServerName()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/zephlorium.socket");
}

QStringList DocumentHandOver::AbsolutePaths(const QStringList& arguments)
{
    QStringList paths;
    for (const QString& a : arguments) {
        if (!a.isEmpty())
            paths.append(QFileInfo(a).absoluteFilePath());
    }
    return paths;
}

bool DocumentHandOver::HandToRunningProgram(const QStringList& paths, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << paths;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running program answers once it holds the paths.
    return socket.waitForReadyRead(timeoutMs) && socket.read(1) == "1";
}

bool DocumentHandOver::Listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_serverName))
        return true;
    if (m_server.serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(m_serverName);
    return m_server.listen(m_serverName);
}

void DocumentHandOver::SetReceivers(std::function<void(const QString&)> openPath, std::function<void()> raise)
{
    m_openPath = std::move(openPath);
    m_raise = std::move(raise);
    DeliverWhenFree();
}

void DocumentHandOver::Enqueue(const QStringList& paths)
{
    m_pending.append(paths);
    DeliverWhenFree();
}

bool DocumentHandOver::ProgramIsFree()
{
    return QApplication::activeModalWidget() == nullptr && QThread::currentThread()->loopLevel() <= 1;
}

void DocumentHandOver::DeliverWhenFree()
{
    if (!m_openPath)
        return;
    while (!m_pending.isEmpty()) {
        if (!ProgramIsFree()) {
            m_retry.start();
            return;
        }
        m_openPath(m_pending.takeFirst());
    }
    m_retry.stop();
}
