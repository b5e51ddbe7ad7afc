/*
 * Plays the server side of an SMTP conversation on the loopback interface and keeps what the
 * client sent for a test to inspect. Each connection gets a Session; arriving bytes are buffered,
 * cut into command lines or a whole message, and answered from onLine or, after a message, from
 * onReadyRead. Commands, the last login and the messages are gathered across connections.
 * ReceivedMail then picks headers and MIME parts out of a message's raw text.
 */
#include "support/LocalSmtpServer.h"

#include "support/TestData.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>

// State of one connection. The two flags decide how the next bytes are read: as message text, as a
// login reply, or as a command when neither is set.
struct LocalSmtpServer::Session {
    QSslSocket* socket = nullptr;
    QByteArray buffer;
    bool inData = false;
    bool awaitingLogin = false;
    QByteArray data;
};

namespace {

QByteArray readFile(const QString& name)
{
    QFile file(TestDataDir() + QStringLiteral("/smtp/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Port 0 lets the system choose a free port.
LocalSmtpServer::LocalSmtpServer(Options options) : mOptions(std::move(options)) { listen(QHostAddress::LocalHost, 0); }

LocalSmtpServer::~LocalSmtpServer()
{
    // Sessions stay in the list after their client has gone, since the readyRead handler refers to
    // them; they are freed only here.
    for (Session* session : mSessions) {
        session->socket->abort();
        delete session->socket;
        delete session;
    }
}

QString LocalSmtpServer::CAFile() { return TestDataDir() + QStringLiteral("/smtp/ca.crt"); }

bool LocalSmtpServer::Received(const QByteArray& verb) const
{
    // A prefix match without regard to case, so "MAIL" finds "mail from:<a>". Login replies are
    // among the recorded lines, message text is not.
    for (const Command& command : mCommands)
        if (command.line.toUpper().startsWith(verb.toUpper()))
            return true;
    return false;
}

void LocalSmtpServer::incomingConnection(qintptr descriptor)
{
    auto* session = new Session;
    session->socket = new QSslSocket;
    mSessions.append(session);
    if (!session->socket->setSocketDescriptor(descriptor))
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(QSslCertificate(readFile(QStringLiteral("server.crt"))));
    config.setPrivateKey(QSslKey(readFile(QStringLiteral("server.key")), QSsl::Rsa));
    // The client is not asked for a certificate. The configuration takes effect only at STARTTLS;
    // until then the socket speaks plain text.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    session->socket->setSslConfiguration(config);
    QObject::connect(session->socket, &QSslSocket::readyRead, this, [this, session] { onReadyRead(*session); });
    session->socket->write("220 localhost ESMTP test server\r\n");
}

void LocalSmtpServer::onReadyRead(Session& session)
{
    session.buffer += session.socket->readAll();
    // One read can bring half a line or several commands at once, so the loop works until only an
    // incomplete piece is left in the buffer for the next signal.
    for (;;) {
        if (session.inData) {
            // The message ends with a line holding one dot.
            const qsizetype end = session.buffer.indexOf("\r\n.\r\n");
            if (end < 0)
                return;
            // The line break before the dot belongs to the message, so it is kept while the whole
            // terminator is removed. For "Hi\r\n.\r\n" `end` is 2: four bytes go to the data and
            // seven leave the buffer.
            session.data += session.buffer.left(end + 2);
            session.buffer.remove(0, end + 5);
            session.inData = false;
            QByteArray message;
            // Undoes the sender's dot stuffing: "..x" becomes ".x". Splitting after the final line
            // break yields an empty last piece, whose added newline is chopped off below.
            for (const QByteArray& line : session.data.split('\n'))
                message += (line.startsWith("..") ? line.mid(1) : line) + '\n';
            message.chop(1);
            mMessages.append(message);
            session.data.clear();
            session.socket->write("250 Queued\r\n");
            continue;
        }
        const qsizetype end = session.buffer.indexOf("\r\n");
        if (end < 0)
            return;
        const QByteArray line = session.buffer.left(end);
        session.buffer.remove(0, end + 2);
        onLine(session, line);
    }
}

void LocalSmtpServer::onLine(Session& session, const QByteArray& line)
{
    const bool encrypted = session.socket->isEncrypted();
    // Recorded with the encryption state at arrival, so STARTTLS itself counts as sent in plain
    // text.
    mCommands.append({line, encrypted});
    // Must come before the verb is read, because this line is base64 text and not a command. Any
    // login is accepted.
    if (session.awaitingLogin) {
        session.awaitingLogin = false;
        mLastLogin = QByteArray::fromBase64(line);
        session.socket->write("235 Authenticated\r\n");
        return;
    }
    const QByteArray verb = line.split(' ').first().toUpper();
    if (verb == "EHLO") {
        QByteArray reply = "250-localhost\r\n";
        // Not offered again once encrypted, so the EHLO after the handshake lists only the rest.
        // The space in the last "250 " line marks the end of the reply.
        if (mOptions.offerStartTls && !encrypted)
            reply += "250-STARTTLS\r\n";
        reply += "250-AUTH PLAIN\r\n250 8BITMIME\r\n";
        session.socket->write(reply);
    } else if (verb == "HELO") {
        session.socket->write("250 localhost\r\n");
    } else if (verb == "STARTTLS" && mOptions.offerStartTls && !encrypted) {
        session.socket->write("220 Ready to start TLS\r\n");
        // The reply has to leave unencrypted, before the handshake begins, because the client
        // waits for it in plain text.
        session.socket->flush();
        session.socket->startServerEncryption();
    } else if (verb == "AUTH") {
        const QList<QByteArray> words = line.split(' ');
        // "AUTH PLAIN" with the credentials behind it is three words and is answered at once;
        // without them the empty 334 asks for them on the next line.
        if (words.size() >= 3) {
            mLastLogin = QByteArray::fromBase64(words.at(2));
            session.socket->write("235 Authenticated\r\n");
        } else {
            session.awaitingLogin = true;
            session.socket->write("334 \r\n");
        }
    } else if (verb == "MAIL") {
        // The reply comes from the options, so a test can have the sender refused.
        session.socket->write(mOptions.mailFromReply + "\r\n");
    } else if (verb == "RCPT" || verb == "RSET" || verb == "NOOP") {
        session.socket->write("250 OK\r\n");
    } else if (verb == "DATA") {
        session.inData = true;
        session.socket->write("354 End data with <CR><LF>.<CR><LF>\r\n");
    } else if (verb == "QUIT") {
        session.socket->write("221 Bye\r\n");
        session.socket->disconnectFromHost();
    } else {
        session.socket->write("502 Command not implemented\r\n");
    }
}

ReceivedMail::ReceivedMail(const QByteArray& message) : raw(message) {}

QByteArray ReceivedMail::Header(const QByteArray& name) const
{
    const qsizetype headerEnd = raw.indexOf("\r\n\r\n");
    // Returns the first match, and of a header folded over several lines only its first line.
    for (const QByteArray& line : raw.left(headerEnd).split('\n'))
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

// Finds the part around the first occurrence of the marker, which is expected among the part's
// headers: back to the boundary line before it, on to the blank line that ends the headers, then
// to the next boundary. If one of these is missing, `found` keeps its initial value.
ReceivedMail::Part ReceivedMail::PartWith(const QByteArray& marker) const
{
    Part part;
    const qsizetype at = raw.indexOf(marker);
    if (at < 0)
        return part;
    const qsizetype start = raw.lastIndexOf("\r\n--", at);
    const qsizetype headersEnd = raw.indexOf("\r\n\r\n", at);
    const qsizetype next = raw.indexOf("\r\n--", headersEnd);
    if (start < 0 || headersEnd < 0 || next < 0)
        return part;
    part.found = true;
    part.headers = raw.mid(start + 2, headersEnd - start - 2);
    // The line break before the next boundary belongs to the boundary and is left out. With
    // headersEnd at 100 and next at 150, the body is the 46 bytes from 104.
    const QByteArray body = raw.mid(headersEnd + 4, next - headersEnd - 4);
    part.encodedLines = body.split('\n');
    for (QByteArray& line : part.encodedLines)
        line = line.trimmed();
    // The base64 decoder skips the line breaks, so the body can be decoded in one piece.
    part.content = part.headers.toLower().contains("content-transfer-encoding: base64") ? QByteArray::fromBase64(body) : body;
    return part;
}
