#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <list>
#include <memory>

class Task;

// The program's outgoing mail: one message per Send, written as a MIME
// message (a plain-text body and attachments) and handed to an SMTP server in
// one transfer on a worker thread of its own, so the main thread never waits
// for the network. The outcome comes back on the main thread, queued, as one
// of three signals per send: MessageSent, ServerError (the server refused with
// a 4xx or 5xx reply) or Error (no server reply to blame: the connection, TLS,
// a certificate, a bad setting).
//
// Security is not a choice: the server's certificate is always verified (by
// the system's authorities, or by SetCAFile's), port 465 speaks TLS from the
// first byte and every other port must agree to STARTTLS before anything else
// is sent, so a user name and password never cross the network in clear. The
// `Secure` setting only decides whether `ConnectionType` picks the lowest TLS
// version; unsecured it is ignored and TLS negotiates.
//
// Main thread only. Settings are read when Send is called; a send in progress
// keeps the settings and message it started with. Destroying the client stops
// its sends at the next network wait and joins their threads; no signal comes
// after that.
class SmtpClient : public QObject {
    Q_OBJECT

public:
    struct Attachment {
        QByteArray data;
        QString mimeType;
        QString name;
    };
    struct Message {
        QString recipient;
        QString sender;
        QString subject;
        QString body;
        QList<Attachment> attachments;
    };

    // How a send ended, as its worker left it (opaque outside the client).
    struct Outcome;

    explicit SmtpClient(QObject* parent = nullptr);
    ~SmtpClient() override;

    QString Address;
    int Port = 0;
    QString Username;
    QString Password;
    bool Secure = false;
    // 1: TLS as negotiated, 3: TLS 1.0 or newer, 4: 1.1 or newer, 5: 1.2 or
    // newer; used only when Secure is set (any other value then negotiates).
    int ConnectionType = 0;

    // A PEM file of the authorities that may sign the server's certificate, in
    // place of the system's (tests, private servers). Empty: the system's.
    void SetCAFile(const QString& path) { mCAFile = path; }
    // Seconds a send may wait for the server before it gives up (connecting,
    // or no byte moving); 30 unless set.
    void SetTimeout(int seconds) { mTimeoutSeconds = seconds; }

    // Starts sending the message with the current settings and returns. A
    // message whose recipient or sender is empty or holds a line break, or
    // settings without an address or port, end at once in Error (queued, like
    // every outcome). Sends may overlap; each ends in its own signal.
    void Send(const Message& message);
    // Sends still in progress (their signal not delivered yet).
    int PendingSends() const { return int(mSends.size()); }

    // The code of the last failed send: libcurl's result code (for a server's
    // refusal too); 0 after a send that succeeded or before any.
    int LastErrorCode() const { return mLastErrorCode; }

Q_SIGNALS:
    void MessageSent(const SmtpClient::Message& message);
    void ServerError(int code, const QString& message, const SmtpClient::Message& sent);
    void Error(int code, const QString& text);

private:
    void deliver(Task* task, const Message& message, const std::shared_ptr<Outcome>& outcome, bool failed,
                 const QString& failure);

    QString mCAFile;
    int mTimeoutSeconds = 30;
    int mLastErrorCode = 0;
    std::list<std::unique_ptr<Task>> mSends;
};
