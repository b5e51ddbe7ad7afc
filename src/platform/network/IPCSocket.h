#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;

// The framework's local socket: a QLocalServer that serves at most one
// QLocalSocket peer, or the client end that connects to one. Listen removes a
// stale socket file at the path first, makes the socket user-only and accepts
// one peer, then stops accepting until Listen is called again. Errors carry
// the framework's codes (SocketErrors): 102 peer closed, 103 not found, 105 in
// use, 106 bad state, 108 resources, 100 other (a path longer than a socket
// address holds is 100 too). A failed Listen or Connect raises Error queued,
// as the framework does, so the caller finishes first.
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
    // Joins the server at Path as its client; Connected follows once it answers.
    void Connect();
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
    // Sets LastErrorCode and raises Error now, as the transport does (tests of
    // the owners' error handling).
    void ReportError(int code) { fail(code, false); }

Q_SIGNALS:
    void Connected();
    void DataAvailable();
    void Error(int code);

private:
    void takePeer();
    void dropPeer();
    void fail(int code, bool queued);
    void watchPeer(QLocalSocket* socket);
    bool pathFits();

    QString mPath;
    QLocalServer* mServer = nullptr;
    QPointer<QLocalSocket> mPeer;
    int mLastErrorCode = 0;
    // What Connect raises while it runs is queued, as a failed Listen's error is.
    bool mQueueErrors = false;
};
