// The upload of a report to a local HTTPS server with a test certificate
// authority.

#include "BugReporterTestFixture.h"

#include "support/TestData.h"

#include <QFile>
#include <QNetworkReply>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTest>
#include <memory>

namespace {

// Sends reports over real TLS to a server inside the test process and checks both what arrives and
// how the window reacts. Certificates and keys are read from the test data; a file that cannot be
// opened gives empty bytes. SetUp points the shared settings at the server, and onlineWindow then
// makes a window ready to send. Client and server share the test's event loop, so nothing is
// received or answered until a wait turns it. A test that replaces the server has to set the
// endpoint again.
QByteArray fixture(const char* name)
{
    QFile file(TestDataDir() + "/bugreporter/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers each HTTPS request with `status` and `answer`, or holds it until
// answerHeld(); records what it received.
class LocalHttpsServer {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QByteArray contentType;
        QByteArray body;
    };

    LocalHttpsServer(const char* certificate, const char* key)
    {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(fixture(certificate)));
        tls.setPrivateKey(QSslKey(fixture(key), QSsl::Rsa));
        // Only means that the server asks the client for no certificate. The client's check of the
        // server is not affected.
        tls.setPeerVerifyMode(QSslSocket::VerifyNone);
        mServer.setSslConfiguration(tls);
        QObject::connect(&mServer, &QSslServer::startedEncryptionHandshake, [this](QSslSocket*) { ++handshakes; });
        QObject::connect(&mServer, &QTcpServer::pendingConnectionAvailable, [this] {
            while (auto* socket = qobject_cast<QSslSocket*>(mServer.nextPendingConnection())) {
                // Each connection has its own buffer, since a request may arrive in several
                // pieces. The lambda holds it, so it goes when the socket does.
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
                    *buffer += socket->readAll();
                    received(socket, *buffer);
                });
            }
        });
        // Port 0 lets the system pick a free one, so test runs side by side do not collide. host()
        // gives the right address only after this call.
        mServer.listen(QHostAddress::LocalHost, 0);
    }

    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(mServer.serverPort()); }

    void answerHeld()
    {
        // The client may have closed a held connection meanwhile; its QPointer is then null and is
        // skipped.
        for (QSslSocket* socket : std::as_const(mHeld))
            if (socket)
                respond(socket);
        mHeld.clear();
    }

    int status = 200;
    QByteArray answer = "OK";
    bool hold = false;
    QList<Request> requests;
    int handshakes = 0;

private:
    // Called with everything received so far each time data arrives. It returns without effect
    // until the request is complete, so one request is recorded once.
    void received(QSslSocket* socket, const QByteArray& data)
    {
        const qsizetype end = data.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request r;
        qsizetype length = 0;
        const QList<QByteArray> head = data.left(end).split('\n');
        const QList<QByteArray> requestLine = head.value(0).trimmed().split(' ');
        r.method = requestLine.value(0);
        r.path = requestLine.value(1);
        // Header names are lowered because HTTP ignores their case. Without a content length the
        // body counts as empty.
        for (const QByteArray& line : head.mid(1)) {
            const qsizetype colon = line.indexOf(':');
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length")
                length = value.toLongLong();
            if (name == "content-type")
                r.contentType = value;
        }
        // The 4 is the blank line's "\r\n\r\n". With a head of 100 bytes and a body of 20, nothing
        // happens before 124 bytes are there.
        if (data.size() < end + 4 + length)
            return;
        r.body = data.mid(end + 4, length);
        requests << r;
        if (hold)
            mHeld << socket;
        else
            respond(socket);
    }

    // Reads status and answer when it replies, not when the request came in, so a held request
    // gets the values set by then. The disconnect waits until the written bytes are sent.
    void respond(QSslSocket* socket)
    {
        socket->write("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Type: text/plain\r\nContent-Length: "
                      + QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
        socket->disconnectFromHost();
    }

    QSslServer mServer;
    QList<QPointer<QSslSocket>> mHeld;
};

class BugReporterUpload : public BugReporterTest {
protected:
    void SetUp() override
    {
        BugReporterTest::SetUp();
        BugReporter::DefaultSettings().endpointHost = server->host();
        // Makes the test authority known to the reporter, so that ServerCert.pem is accepted; the
        // certificate of the untrusted server is still refused.
        BugReporter::DefaultSettings().extraCaCertificates = QSslCertificate::fromData(fixture("TestCA.pem"));
        // The online check succeeds at once without asking a name server. The upload itself goes
        // to endpointHost and does not use this address.
        BugReporter::DefaultSettings().lookup = [](const QString&) { return QStringLiteral("192.0.2.1"); };
    }

    // A window whose online check found the internet, on screen.
    std::unique_ptr<BugReporter> onlineWindow()
    {
        auto w = std::make_unique<BugReporter>();
        w->CheckSending();
        EXPECT_TRUE(w->HaveInternet);
        w->show();
        return w;
    }

    // Created with the test object, before SetUp runs, because SetUp already needs its port.
    std::unique_ptr<LocalHttpsServer> server = std::make_unique<LocalHttpsServer>("ServerCert.pem", "ServerKey.pem");
};

// What a standard form decoder makes of a form field's value.
QString formValue(QByteArray encoded)
{
    // Has to come before the percent decoding: "1%2B1+is" becomes "1%2B1 is" and then "1+1 is".
    // The other way round, the real plus sign would turn into a blank too.
    encoded.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(encoded));
}

TEST_F(BugReporterUpload, TheReportIsPostedAsOneFormFieldAndAnOkAnswerClosesTheWindow)
{
    // An error status with an accepted answer shows that the answer's text decides, not the
    // status. Lower case and further words after "ok" are fine.
    server->status = 500;
    server->answer = "ok thanks";
    auto w = onlineWindow();
    w->iDescription()->setPlainText(QString::fromUtf16(u"1+1 is 100% sure\r\nDonn\u00e9es &=?"));
    w->iDetails = QStringLiteral("first\nsecond");
    ASSERT_EQ(w->SendButton()->text(), "Send");
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->isVisible(); }, 10000)) << w->Status()->text().toStdString();
    ASSERT_EQ(server->requests.size(), 1);
    const LocalHttpsServer::Request& r = server->requests[0];
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.path, "/bugreporter.php");
    EXPECT_EQ(r.contentType, "application/x-www-form-urlencoded");
    ASSERT_TRUE(r.body.startsWith("text="));
    // The 5 skips "text=". The description contains "&" and "=", which must arrive encoded or the
    // field would be cut there.
    EXPECT_FALSE(r.body.mid(5).contains('&')) << "one field";
    const QString text = formValue(r.body.mid(5));
    EXPECT_EQ(text, w->MakeReport().join("\r\n"));
    EXPECT_TRUE(text.endsWith("second\r\n"));
    // MakeReport's empty last entry gives the single line end; the saved file has one more.
    EXPECT_FALSE(text.endsWith("\r\n\r\n"));
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"1+1 is 100% sure\r\nDonn\u00e9es &=?")));
    EXPECT_EQ(w->Status()->text(), "Page Received: 500");
}

TEST_F(BugReporterUpload, AnyOtherAnswerLeavesTheWindowOpenWhateverItsStatus)
{
    server->answer = "NO";
    auto w = onlineWindow();
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Status()->text().startsWith("Page"); }, 10000));
    EXPECT_EQ(w->Status()->text(), "Page Received: 200");
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->IsSending());
    EXPECT_EQ(server->requests.size(), 1);
}

TEST_F(BugReporterUpload, AnUntrustedServerGetsNothingAndTheStatusShowsTheError)
{
    // The new server listens on another port, hence the new endpoint below. Its certificate is
    // refused during the handshake, before the report's text is sent.
    server = std::make_unique<LocalHttpsServer>("UntrustedCert.pem", "UntrustedKey.pem");
    BugReporter::DefaultSettings().endpointHost = server->host();
    auto w = onlineWindow();
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Status()->text().startsWith("Error: "); }, 10000));
    EXPECT_EQ(w->Status()->text(), "Error: " + QString::number(QNetworkReply::SslHandshakeFailedError));
    EXPECT_TRUE(server->requests.isEmpty());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(BugReporterUpload, ASecondSendWhileThePostIsPendingPostsAgainAndAltSaves)
{
    server->hold = true;
    server->answer = "NO";
    bool alt = false;
    // Captures alt by reference, so the test can press and release the key between clicks. alt is
    // declared before the window and outlives it.
    BugReporter::DefaultSettings().altKeyDown = [&alt] { return alt; };
    auto w = onlineWindow();
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests.size() == 1; }, 10000));
    w->iDescription()->setPlainText(QStringLiteral("second thoughts"));
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests.size() == 2; }, 10000));
    // The text is composed anew at each click, so the second post carries the edited description.
    EXPECT_TRUE(formValue(server->requests[1].body.mid(5)).contains("second thoughts"));
    alt = true;
    w->SendButton()->click();
    EXPECT_EQ(prompts.savesAsked().size(), 1);
    // Saving leaves the pending posts alone: the window still counts as sending, and no third
    // request has gone out.
    EXPECT_TRUE(w->IsSending());
    server->answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->IsSending(); }, 10000));
    EXPECT_EQ(w->Status()->text(), "Page Received: 200");
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(server->requests.size(), 2);

    // A window that goes takes its upload with it.
    alt = false;
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->requests.size() == 3; }, 10000));
    // Destroys the window while its post is still unanswered. The late answer and the short wait
    // below would bring out a reply handler that still used the window.
    w.reset();
    server->answerHeld();
    QTest::qWait(50);
}

TEST_F(BugReporterUpload, AWindowLeftAloneOnlinePostsTheReportOnce)
{
    BugReporter::DefaultSettings().autoSendPeriodMs = 60;
    server->answer = "NO";
    auto w = onlineWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Status()->text().startsWith("Page"); }, 10000));
    // More than three periods of 60 ms, so an automatic send that repeated after the refused
    // answer would show up as a second request.
    QTest::qWait(200);
    ASSERT_EQ(server->requests.size(), 1);
    EXPECT_EQ(formValue(server->requests[0].body.mid(5)), w->MakeReport().join("\r\n"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(prompts.savesAsked().isEmpty());
}

TEST_F(BugReporterUpload, AnEndpointThatCannotBeFoundTurnsTheWindowToSaving)
{
    // Names under .invalid are reserved and never resolve. The fixed lookup still reports a
    // connection, so the window starts out ready to send and learns of the trouble only from the
    // post.
    BugReporter::DefaultSettings().endpointHost = QStringLiteral("reports.invalid");
    auto w = onlineWindow();
    w->SendButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompts.savesAsked().isEmpty(); }, 10000));
    EXPECT_EQ(prompts.messages(), QStringList{BugReporter::kInternetTrouble()});
    EXPECT_FALSE(w->HaveInternet);
    EXPECT_TRUE(w->isVisible()) << "the save dialog was cancelled";
    // The caption follows on a timer set to 20 ms in the fixture, so the button needs a few turns
    // to change from "Send".
    QTest::qWait(60);
    EXPECT_EQ(w->SendButton()->text(), "Save...");
    w->SendButton()->click();
    // The first dialog opened by itself after the failed post; this click asks for a file straight
    // away and starts no new upload.
    EXPECT_EQ(prompts.savesAsked().size(), 2);
    EXPECT_FALSE(w->IsSending());
}

} // namespace
