#include "platform/network/IPCSocket.h"

#include "platform/network/SocketErrors.h"

#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>

IPCSocket::IPCSocket(QObject* parent) : QObject(parent) {}

IPCSocket::~IPCSocket() { Close(); }

void IPCSocket::Listen()
{
    dropPeer();
    if (!mServer) {
        mServer = new QLocalServer(this);
        mServer->setSocketOptions(QLocalServer::UserAccessOption);
        // One peer at a time: a second client is not even queued.
        mServer->setMaxPendingConnections(1);
        connect(mServer, &QLocalServer::newConnection, this, [this] { takePeer(); });
    } else if (mServer->isListening()) {
        mServer->close();
    }
    mLastErrorCode = 0;
    if (!pathFits())
        return;
    // A file left by a run that crashed would make listening fail.
    QLocalServer::removeServer(mPath);
    if (!mServer->listen(mPath))
        fail(SocketErrors::FrameworkCode(mServer->serverError()), true);
}

void IPCSocket::takePeer()
{
    QLocalSocket* socket = mServer->nextPendingConnection();
    if (!socket)
        return;
    // Stop accepting: closing the server removes its file, not the link.
    mServer->close();
    Adopt(socket);
}

bool IPCSocket::pathFits()
{
    // sun_path holds 108 bytes with its NUL; Qt would cut a longer path short
    // and could then bind somewhere else.
    if (mPath.toUtf8().size() <= 107)
        return true;
    fail(SocketErrors::kOther, true);
    return false;
}

void IPCSocket::Connect()
{
    dropPeer();
    if (mServer && mServer->isListening())
        mServer->close();
    mLastErrorCode = 0;
    if (!pathFits())
        return;
    auto* socket = new QLocalSocket(this);
    mPeer = socket;
    watchPeer(socket);
    connect(socket, &QLocalSocket::connected, this, [this] {
        // A local server answers inside connectToServer; the caller still finishes first.
        if (mQueueErrors)
            QMetaObject::invokeMethod(
                this, [this] { Q_EMIT Connected(); }, Qt::QueuedConnection);
        else
            Q_EMIT Connected();
    });
    mQueueErrors = true;
    socket->connectToServer(mPath);
    mQueueErrors = false;
}

void IPCSocket::Adopt(QLocalSocket* socket)
{
    dropPeer();
    if (!socket)
        return;
    socket->setParent(this);
    mPeer = socket;
    watchPeer(socket);
    if (socket->state() == QLocalSocket::ConnectedState)
        Q_EMIT Connected();
}

void IPCSocket::watchPeer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::readyRead, this, [this] { Q_EMIT DataAvailable(); });
    connect(socket, &QLocalSocket::errorOccurred, this,
            [this](QLocalSocket::LocalSocketError error) { fail(SocketErrors::FrameworkCode(error), mQueueErrors); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
}

void IPCSocket::dropPeer()
{
    if (!mPeer)
        return;
    QLocalSocket* peer = mPeer;
    mPeer = nullptr;
    peer->disconnect(this);
    // What was written last (a goodbye) still reaches the peer.
    peer->flush();
    peer->disconnectFromServer();
    peer->deleteLater();
}

void IPCSocket::fail(int code, bool queued)
{
    mLastErrorCode = code;
    if (queued)
        QMetaObject::invokeMethod(
            this, [this, code] { Q_EMIT Error(code); }, Qt::QueuedConnection);
    else
        Q_EMIT Error(code);
}

QByteArray IPCSocket::ReadAll() { return mPeer ? mPeer->readAll() : QByteArray(); }

qint64 IPCSocket::BytesAvailable() const { return mPeer ? mPeer->bytesAvailable() : 0; }

void IPCSocket::Write(const QByteArray& data)
{
    if (!mPeer || mPeer->state() != QLocalSocket::ConnectedState) {
        mLastErrorCode = SocketErrors::kInvalidState;
        return;
    }
    mPeer->write(data);
}

void IPCSocket::Flush()
{
    if (mPeer)
        mPeer->flush();
}

bool IPCSocket::IsConnected() const { return mPeer && mPeer->state() == QLocalSocket::ConnectedState; }

bool IPCSocket::IsListening() const { return mServer && mServer->isListening(); }

void IPCSocket::Close()
{
    dropPeer();
    if (mServer && mServer->isListening())
        mServer->close();
    if (!mPath.isEmpty() && mServer)
        QLocalServer::removeServer(mPath);
}
