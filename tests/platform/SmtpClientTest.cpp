/*
 * Sends mail through SmtpClient to a local server and checks both ends: the signals the client
 * raises and the commands and messages the server recorded. Most tests follow one path: pointAt
 * sets up the client, Outcomes connects to its signals, Send starts the work and Wait runs the
 * event loop until an outcome arrives. The cases cover a full encrypted delivery, refusals by
 * either side, bad settings, subject encoding and destruction during a send.
 */
#include "platform/network/SmtpClient.h"
#include "support/LocalSmtpServer.h"
#include "support/TcpPeer.h"

#include <QElapsedTimer>
#include <QTest>
#include <curl/curl.h>
#include <gtest/gtest.h>

namespace {

// What a client signalled, in order, as text.
struct Outcomes {
    // The connected lambdas write into this object through its address, so it must stay in place
    // and alive for as long as the client can signal. It is created before Send, so no outcome is
    // missed.
    explicit Outcomes(SmtpClient& client)
    {
        QObject::connect(&client, &SmtpClient::MessageSent,
                         [this](const SmtpClient::Message& m) { events << QStringLiteral("sent to ") + m.recipient; });
        QObject::connect(&client, &SmtpClient::ServerError, [this](int code, const QString& text, const SmtpClient::Message&) {
            events << QStringLiteral("server %1: %2").arg(code).arg(text);
        });
        QObject::connect(&client, &SmtpClient::Error, [this](int code, const QString& text) {
            events << QStringLiteral("error %1").arg(code);
            errorText = text;
        });
    }
    // Keeps the event loop running, which the queued outcomes need, and returns at the first event
    // or false after the time limit. Tests then compare the whole list, so a wrong kind of signal
    // shows up as well.
    bool Wait(int ms = 20000)
    {
        return QTest::qWaitFor([this] { return !events.isEmpty(); }, ms);
    }
    QStringList events;
    QString errorText;
};

// The attachment is 9 bytes of header plus the values 0 to 199, 209 in all, so it holds NUL, CR,
// LF and bytes above 127. Base64 turns that into 280 characters: three lines of 76 and one of 52.
// Each call builds the same message, so a fresh one can serve as the expected value.
SmtpClient::Message pdfMessage()
{
    SmtpClient::Message m;
    m.recipient = QStringLiteral("lx@example.org");
    m.sender = QStringLiteral("programmer@example.org");
    m.subject = QStringLiteral("Report PDF Export");
    m.body = QStringLiteral("This is the text in your email.");
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 200; ++i)
        pdf += char(i); // binary bytes, long enough for several encoded lines
    m.attachments.append({pdf, QStringLiteral("application/pdf"), QStringLiteral("report.pdf")});
    return m;
}

// Gives the client settings that work with the local server, including the CA file its certificate
// is checked against. Secure and ConnectionType are left alone. A test that needs a different
// value must set it after this call, or it is overwritten here.
void pointAt(SmtpClient& client, int port)
{
    client.Address = QStringLiteral("localhost");
    client.Port = port;
    client.Username = QStringLiteral("programmer@example.org");
    client.Password = QStringLiteral("s3cret");
    client.SetCAFile(LocalSmtpServer::CAFile());
    client.SetTimeout(10);
}

} // namespace

TEST(SmtpClient, SendsOneMessageWithItsAttachmentAfterStartTlsAndLogsInOnlyEncrypted)
{
    LocalSmtpServer server;
    ASSERT_TRUE(server.Listening());
    SmtpClient client;
    pointAt(client, server.Port());
    client.Secure = true;
    client.ConnectionType = 5;
    Outcomes outcomes(client);

    client.Send(pdfMessage());
    // The send still counts as pending here because its outcome is only delivered once the event
    // loop runs in Wait.
    EXPECT_EQ(client.PendingSends(), 1);
    ASSERT_TRUE(outcomes.Wait()) << "no outcome";
    EXPECT_EQ(outcomes.events, QStringList{QStringLiteral("sent to lx@example.org")}) << outcomes.errorText.toStdString();
    EXPECT_EQ(client.LastErrorCode(), 0);
    EXPECT_EQ(client.PendingSends(), 0);

    bool sawStartTls = false;
    for (const LocalSmtpServer::Command& c : server.Commands()) {
        if (c.line.toUpper().startsWith("STARTTLS"))
            sawStartTls = true;
        // The login and the envelope must come after the switch to TLS; the server notes for each
        // command whether it arrived encrypted.
        if (c.line.toUpper().startsWith("AUTH") || c.line.toUpper().startsWith("MAIL")) {
            EXPECT_TRUE(c.encrypted) << c.line.toStdString();
        }
    }
    EXPECT_TRUE(sawStartTls);
    // This is the SASL PLAIN form: an empty authorization identity, NUL, user name, NUL, password.
    // The NULs are built as separate arrays because a plain string literal would end at the first
    // one.
    EXPECT_EQ(server.LastLogin(), QByteArray(1, '\0') + "programmer@example.org" + QByteArray(1, '\0') + "s3cret");
    ASSERT_EQ(server.Messages().size(), 1);

    const ReceivedMail mail(server.Messages().first());
    EXPECT_EQ(mail.Header("Subject"), "Report PDF Export");
    EXPECT_EQ(mail.Header("From"), "programmer@example.org");
    EXPECT_EQ(mail.Header("To"), "lx@example.org");
    EXPECT_TRUE(mail.raw.contains("This is the text in your email."));
    const ReceivedMail::Part pdf = mail.PartWith("filename=\"report.pdf\"");
    ASSERT_TRUE(pdf.found) << mail.raw.toStdString();
    EXPECT_TRUE(pdf.headers.contains("Content-Type: application/pdf")) << pdf.headers.toStdString();
    EXPECT_TRUE(pdf.headers.contains("Content-Transfer-Encoding: base64"));
    EXPECT_EQ(pdf.content, pdfMessage().attachments.first().data);
    ASSERT_GT(pdf.encodedLines.size(), 2);
    for (const QByteArray& line : pdf.encodedLines)
        EXPECT_LE(line.size(), 76);
    // MIME allows at most 76 characters in a base64 line; a full first line shows that the encoder
    // uses the whole width.
    EXPECT_EQ(pdf.encodedLines.first().size(), 76);
}

TEST(SmtpClient, NeverLogsInWhenTheServerOffersNoStartTlsEvenUnsecured)
{
    // Both settings must give the same result: Secure set to false does not permit a login in
    // plain text. The client gets as far as EHLO, finds no STARTTLS on offer and stops before
    // AUTH.
    for (const bool secure : {false, true}) {
        LocalSmtpServer::Options options;
        options.offerStartTls = false;
        LocalSmtpServer server(options);
        SmtpClient client;
        pointAt(client, server.Port());
        client.Secure = secure;
        client.ConnectionType = 0;
        Outcomes outcomes(client);

        client.Send(pdfMessage());
        ASSERT_TRUE(outcomes.Wait());
        EXPECT_EQ(outcomes.events, QStringList{QStringLiteral("error %1").arg(int(CURLE_USE_SSL_FAILED))});
        EXPECT_EQ(client.LastErrorCode(), int(CURLE_USE_SSL_FAILED));
        EXPECT_TRUE(server.Received("EHLO"));
        EXPECT_FALSE(server.Received("AUTH")) << "secure " << secure;
        EXPECT_FALSE(server.Received("MAIL"));
        EXPECT_TRUE(server.Messages().isEmpty());
    }
}

TEST(SmtpClient, RefusesAServerWhoseCertificateNoTrustedAuthoritySigned)
{
    LocalSmtpServer server;
    SmtpClient client;
    pointAt(client, server.Port());
    client.SetCAFile(QString()); // the system's authorities do not know the test CA
    Outcomes outcomes(client);

    client.Send(pdfMessage());
    ASSERT_TRUE(outcomes.Wait());
    EXPECT_EQ(outcomes.events, QStringList{QStringLiteral("error %1").arg(int(CURLE_PEER_FAILED_VERIFICATION))})
        << outcomes.errorText.toStdString();
    // The handshake fails before the login, so the password is never sent to this server.
    EXPECT_FALSE(server.Received("AUTH"));
    EXPECT_TRUE(server.Messages().isEmpty());
}

TEST(SmtpClient, AServerRefusalComesWithItsCodeAndText)
{
    LocalSmtpServer::Options options;
    options.mailFromReply = "550 5.7.1 Sender not allowed";
    LocalSmtpServer server(options);
    SmtpClient client;
    pointAt(client, server.Port());
    Outcomes outcomes(client);

    client.Send(pdfMessage());
    ASSERT_TRUE(outcomes.Wait());
    // The reply is split at its first blank: 550 becomes the code and the rest, enhanced status
    // included, the text. It arrives as ServerError alone, without an additional Error.
    EXPECT_EQ(outcomes.events, QStringList{QStringLiteral("server 550: 5.7.1 Sender not allowed")});
    EXPECT_NE(client.LastErrorCode(), 0);
    EXPECT_TRUE(server.Messages().isEmpty());
}

TEST(SmtpClient, BadSettingsOrHeaderInjectionEndInAQueuedErrorWithoutConnecting)
{
    struct Case {
        const char* name;
        // Breaks one thing in a client and message that would otherwise work, so the expected code
        // can only come from that change.
        std::function<void(SmtpClient&, SmtpClient::Message&)> spoil;
        int code;
    };
    const Case cases[] = {
        {"no address", [](SmtpClient& c, SmtpClient::Message&) { c.Address.clear(); }, CURLE_URL_MALFORMAT},
        {"port 0", [](SmtpClient& c, SmtpClient::Message&) { c.Port = 0; }, CURLE_URL_MALFORMAT},
        {"address with a path", [](SmtpClient& c, SmtpClient::Message&) { c.Address = QStringLiteral("host/evil"); },
         CURLE_URL_MALFORMAT},
        {"no recipient", [](SmtpClient&, SmtpClient::Message& m) { m.recipient.clear(); }, CURLE_BAD_FUNCTION_ARGUMENT},
        {"recipient with a line break",
         [](SmtpClient&, SmtpClient::Message& m) { m.recipient = QStringLiteral("a@b.org\r\nBcc: c@d.org"); },
         CURLE_BAD_FUNCTION_ARGUMENT},
        {"sender with a line break", [](SmtpClient&, SmtpClient::Message& m) { m.sender = QStringLiteral("a@b.org\n"); },
         CURLE_BAD_FUNCTION_ARGUMENT},
        {"subject with a line break",
         [](SmtpClient&, SmtpClient::Message& m) { m.subject = QStringLiteral("Hi\r\nBcc: c@d.org"); },
         CURLE_BAD_FUNCTION_ARGUMENT},
    };
    for (const Case& c : cases) {
        LocalSmtpServer server;
        SmtpClient client;
        pointAt(client, server.Port());
        SmtpClient::Message message = pdfMessage();
        c.spoil(client, message);
        Outcomes outcomes(client);

        client.Send(message);
        // Even an error found at once must not be signalled from inside Send; it waits for the
        // event loop, so a caller never gets the signal before Send returns.
        EXPECT_TRUE(outcomes.events.isEmpty()) << c.name << ": not queued";
        ASSERT_TRUE(outcomes.Wait()) << c.name;
        EXPECT_EQ(outcomes.events, QStringList{QStringLiteral("error %1").arg(c.code)}) << c.name;
        EXPECT_FALSE(outcomes.errorText.isEmpty()) << c.name;
        // The server is real and reachable, so an empty command list shows that the check came
        // before any SMTP exchange.
        EXPECT_TRUE(server.Commands().isEmpty()) << c.name;
    }
}

TEST(SmtpClient, ANonAsciiSubjectTravelsAsAnEncodedWord)
{
    LocalSmtpServer server;
    SmtpClient client;
    pointAt(client, server.Port());
    Outcomes outcomes(client);
    SmtpClient::Message message = pdfMessage();
    message.subject = QStringLiteral("Rapport \u00e9clairage");

    client.Send(message);
    ASSERT_TRUE(outcomes.Wait());
    ASSERT_EQ(server.Messages().size(), 1);
    // The 18 UTF-8 bytes give 24 base64 characters, 36 with the markers around them. That is below
    // the limit of 75 for one encoded word, so the subject is not split.
    EXPECT_EQ(ReceivedMail(server.Messages().first()).Header("Subject"),
              "=?UTF-8?B?" + QStringLiteral("Rapport \u00e9clairage").toUtf8().toBase64() + "?=");
}

TEST(SmtpClient, DestroyingTheClientStopsASendThatWaitsForTheServerAndSignalsNothing)
{
    TcpPeer silent; // accepts the connection and never greets
    ASSERT_TRUE(silent.listening);
    // The counter lives outside the block because the lambdas refer to it until the client is
    // gone.
    int signals = 0;
    QElapsedTimer timer;
    {
        SmtpClient client;
        pointAt(client, silent.Port().toInt());
        client.SetTimeout(60);
        QObject::connect(&client, &SmtpClient::MessageSent, [&] { ++signals; });
        QObject::connect(&client, &SmtpClient::Error, [&] { ++signals; });
        QObject::connect(&client, &SmtpClient::ServerError, [&] { ++signals; });
        client.Send(pdfMessage());
        // Waiting for the connection makes sure the send is under way when the client is
        // destroyed. The timer starts after it, so it measures little more than the destructor.
        ASSERT_NE(silent.Accept(), nullptr);
        timer.start();
    }
    EXPECT_LT(timer.elapsed(), 5000);
    // Gives a signal that was still queued the chance to arrive before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(signals, 0);
}
