#include "platform/desktop/SingleInstance.h"
#include "platform/Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>

#include <sys/socket.h>
#include <unistd.h>

namespace nim {

namespace {
const QByteArray kActivateMessage = QByteArrayLiteral("Nimbrelle_Activate_Message\n");
const QByteArray kRequestPrefix = QByteArrayLiteral("Nimbrelle_Request ");
constexpr int kConnectTimeoutMs = 500;
// A request carries at most a text for a new clip; anything longer is not one of ours.
constexpr qint64 kMaxRequestBytes = 256 * 1024 * 1024;

// The socket file is private to the user already; the peer's credentials are checked all the same, since a
// request can add clips and put them on the clipboard.
bool peerIsSameUser(const QLocalSocket &socket)
{
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}
} // namespace

SingleInstance::SingleInstance(const QString &key, QObject *parent)
    : QObject(parent)
{
    // The runtime folder is private to the user; names in the temporary folder would clash between users.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = QStringLiteral("Nimbrelle_Single_Instance");
    if (!key.isEmpty())
        name += QLatin1Char('-') +
                QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    m_path = QDir(folder).filePath(name);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    // Two copies starting at once must not both decide the socket is stale.
    QLockFile lock(m_path + QStringLiteral(".lock"));
    lock.setStaleLockTime(5000);
    if (!lock.tryLock(3000))
        return false;

    QLocalSocket probe;
    probe.connectToServer(m_path);
    if (probe.waitForConnected(kConnectTimeoutMs)) {
        probe.disconnectFromServer();
        return false;
    }
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        qCWarning(lcPlatform, "cannot listen on %s: %s", qPrintable(m_path), qPrintable(m_server->errorString()));
        return true; // run anyway: one copy without wake-ups beats none
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readRequest);
    return true;
}

bool SingleInstance::wakeFirst()
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kActivateMessage);
    const bool sent = socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return sent;
}

std::optional<QByteArray> SingleInstance::request(const QByteArray &payload, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_path);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return std::nullopt;
    socket.write(kRequestPrefix + payload + '\n');
    QByteArray reply;
    QDeadlineTimer deadline(timeoutMs);
    while (!reply.endsWith('\n')) {
        if (!socket.bytesAvailable() && !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return std::nullopt;
        reply += socket.readAll();
        if (deadline.hasExpired() && !reply.endsWith('\n'))
            return std::nullopt;
    }
    reply.chop(1);
    return reply;
}

void SingleInstance::setRequestHandler(std::function<QByteArray(const QByteArray &)> handler)
{
    m_handler = std::move(handler);
    const QList<QPointer<QLocalSocket>> waiting = std::exchange(m_waiting, {});
    for (const QPointer<QLocalSocket> &socket : waiting)
        if (socket)
            answer(socket);
}

void SingleInstance::readRequest()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        answer(socket); // the request may have arrived with the connection
    }
}

void SingleInstance::answer(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kMaxRequestBytes)
            socket->abort();
        return;
    }
    if (!m_handler && !socket->peek(kActivateMessage.size()).startsWith(kActivateMessage)) {
        // A request that arrives while the program is still starting is answered once it can be.
        if (!m_waiting.contains(socket))
            m_waiting.append(socket);
        return;
    }
    const QByteArray line = socket->readLine();
    if (line == kActivateMessage) {
        emit activationRequested();
        return;
    }
    if (!line.startsWith(kRequestPrefix) || !peerIsSameUser(*socket)) {
        socket->abort();
        return;
    }
    QByteArray reply = m_handler(line.mid(kRequestPrefix.size()).trimmed());
    reply.replace('\n', ' ');
    socket->write(reply + '\n');
    socket->flush();
}

} // namespace nim
