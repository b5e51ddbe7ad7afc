#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;

// The framework's local socket: a QLocalServer that serves at most one
// QLocalSocket peer. Listen removes a stale socket file at the path first,
// makes the socket user-only and accepts one peer, then stops accepting until
// Listen is called again. Errors carry the framework's codes (SocketErrors);
// a failed Listen raises Error queued, as the framework does.
//
// Main thread only. Nothing raises: failures are LastErrorCode and Error.
class IPCSocket : public QObject {
    Q_OBJECT
public:
    explicit IPCSocket(QObject* parent = nullptr);
    ~IPCSocket() override;

    QString Path() const { return mPath; }
    void SetPath(const QString& path) { mPath = path; }
    // Waits for one peer at Path; a peer already connected is dropped first.
    void Listen();
    // Serves an already connected socket as the peer (the socket is taken over).
    void Adopt(QLocalSocket* socket);
    QByteArray ReadAll();
    qint64 BytesAvailable() const;
    void Write(const QByteArray& data);
    void Flush();
    bool IsConnected() const;
    // Stops listening and drops the peer; the socket file goes too.
    void Close();
    int LastErrorCode() const { return mLastErrorCode; }
    // The peer while one is served (tests, status).
    QLocalSocket* Socket() const { return mPeer.data(); }
    bool IsListening() const;

Q_SIGNALS:
    void Connected();
    void DataAvailable();
    void Error(int code);

private:
    void takePeer();
    void dropPeer();
    void fail(int code, bool queued);

    QString mPath;
    QLocalServer* mServer = nullptr;
    QPointer<QLocalSocket> mPeer;
    int mLastErrorCode = 0;
};
