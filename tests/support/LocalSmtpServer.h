#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTcpServer>

class QSslSocket;

// A small SMTP server on a free local port for mail tests, answering on the
// test's event loop. It offers STARTTLS (unless told not to) with the test
// certificate for "localhost" in tests/data/smtp, and AUTH PLAIN; it takes
// any login, keeps every command line it received (saying whether it came
// encrypted) and the text of every message after DATA, dots unstuffed.
class LocalSmtpServer : public QTcpServer {
public:
    struct Options {
        bool offerStartTls = true;
        // The reply to MAIL FROM; anything but 2xx refuses the message.
        QByteArray mailFromReply = "250 OK";
    };
    struct Command {
        QByteArray line;
        bool encrypted = false;
    };

    LocalSmtpServer() : LocalSmtpServer(Options{}) {}
    explicit LocalSmtpServer(Options options);
    ~LocalSmtpServer() override;

    bool Listening() const { return isListening(); }
    int Port() const { return int(serverPort()); }
    // The PEM file of the authority that signed the server's certificate.
    static QString CAFile();

    const QList<Command>& Commands() const { return mCommands; }
    bool Received(const QByteArray& verb) const;
    const QList<QByteArray>& Messages() const { return mMessages; }
    // The "user\0user\0password" of the last AUTH PLAIN.
    QByteArray LastLogin() const { return mLastLogin; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    struct Session;
    void onReadyRead(Session& session);
    void onLine(Session& session, const QByteArray& line);

    Options mOptions;
    QList<Command> mCommands;
    QList<QByteArray> mMessages;
    QByteArray mLastLogin;
    QList<Session*> mSessions;
};

// The parts of a received MIME message that mail tests look at.
struct ReceivedMail {
    explicit ReceivedMail(const QByteArray& message);
    QByteArray Header(const QByteArray& name) const;
    // The headers and decoded content of the first part whose headers hold `marker`.
    struct Part {
        QByteArray headers;
        QByteArray content;
        QList<QByteArray> encodedLines;
        bool found = false;
    };
    Part PartWith(const QByteArray& marker) const;
    QByteArray raw;
};
