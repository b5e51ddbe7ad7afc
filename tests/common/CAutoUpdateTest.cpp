/*
 * Drives the update check end to end against a small web server on the loopback address, then
 * tests its tag parsing, version comparison and domain rule separately through tables of cases.
 * The fixture builds settings that point at the server and records prompts, log lines and opened
 * addresses. A test starts the server, scripts an answer if a dialog is due, runs the check and
 * reads the records. Server and check share one thread, so the server can answer only while the
 * check processes events.
 */
#include "common/updates/CAutoUpdate.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Answers every request with one fixed page, or never answers at all.
class LocalUpdateServer {
public:
    // Without a port argument, listen takes a free one, which host() passes on to the check. With
    // answer set to false the request is still read and kept, but the connection stays open and
    // silent, so the client has to end the wait by its own timeout.
    explicit LocalUpdateServer(QByteArray body, bool answer = true) : mBody(std::move(body)), mAnswer(answer)
    {
        EXPECT_TRUE(mServer.listen(QHostAddress::LocalHost));
        QObject::connect(&mServer, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = mServer.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    mRequest += s->readAll();
                    // A request can arrive in pieces, and the blank line marks the end of its
                    // headers. Nothing is sent before that.
                    if (!mAnswer || !mRequest.contains("\r\n\r\n"))
                        return;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                             + QByteArray::number(mBody.size()) + "\r\n\r\n" + mBody);
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(mServer.serverPort()); }
    // The request line, when a plain HTTP request arrived.
    QByteArray requestLine() const
    {
        // An HTTPS client opens with a TLS handshake, which does not begin with "GET ", so it
        // gives the same empty result as no request at all. The buffer is never cleared, so after
        // several requests this is still the first one's line.
        return mRequest.startsWith("GET ") ? mRequest.left(mRequest.indexOf("\r\n")) : QByteArray();
    }

private:
    QTcpServer mServer;
    QByteArray mBody;
    bool mAnswer;
    QByteArray mRequest;
};

// The name tag says 1.5 whatever version is passed in. A page for 1.4.1 thus shows whether the
// dialog takes its heading from the name and the log takes its figure from the version.
QByteArray page(const QByteArray& version, const QByteArray& downloadPage = "https://www.kelm.com/orvane/download")
{
    return "<html><head><title>Orvane</title></head><body>"
           "<version>"
           + version
           + "</version><name>Orvane 1.5</name>"
             "<description>Faster reports.</description>"
             "<url_macosx>https://www.kelm.com/orvane/mac</url_macosx>"
             "<url_windowsos>https://downloads.kelm.com/orvane/win</url_windowsos>"
             "<url_downloadpage>"
           + downloadPage + "</url_downloadpage></body></html>";
}

class UpdateCheck : public ::testing::Test {
protected:
    CAutoUpdate::Settings settingsFor(const LocalUpdateServer& server)
    {
        CAutoUpdate::Settings s;
        // Stage 3 lets the check go ahead, while stage 2 ends it before a request is sent. The
        // last version figure keeps its default, so the running version reads 1.4.0.
        s.stageCode = 3;
        s.majorVersion = 1;
        s.minorVersion = 4;
        s.updateHost = server.host();
        s.allowPlainHttpOnLoopback = true;
        // Recording the address takes the place of opening it. The lambda holds the fixture's
        // pointer, so these settings must not outlive the test.
        s.openUrl = [this](const QUrl& u) { opened.append(u.toString()); };
        return s;
    }
    // With manual false, outcomes such as "current version" or "no connection" bring up no prompt;
    // with true they do. A newer version brings up the dialog even when manual is false.
    void run(const LocalUpdateServer& server, bool manual, int64_t minor = 4)
    {
        CAutoUpdate::Settings s = settingsFor(server);
        s.minorVersion = minor;
        CAutoUpdate update(s);
        update.CheckVersion(manual);
        update.Close();
    }

    ScriptedPrompts prompts;
    // Declared after prompts, from which it is built, so that it is destroyed first.
    ScopedPrompts scoped{prompts};
    DebugLog::Capture log;
    QStringList opened;
};

TEST_F(UpdateCheck, NewerVersionShowsTheDialogAndOpensTheDownloadPage)
{
    LocalUpdateServer server(page("1.4.1"));
    // The answer has to be in place before the run, because the dialog comes up inside
    // CheckVersion.
    prompts.answerDialog(Prompts::Button::Action);
    run(server, false);
    EXPECT_EQ(server.requestLine(), "GET /AutoUpdateORV/index.html HTTP/1.1");
    ASSERT_EQ(prompts.shown().size(), 1);
    const Prompts::Dialog d = prompts.shown()[0].dialog;
    EXPECT_EQ(d.message, "Orvane 1.5\n\nThere is a newer application version available. Would you like to visit "
                         "the Orvane website to download it ?");
    EXPECT_EQ(d.explanation, "Faster reports.");
    EXPECT_EQ(d.actionCaption, "Visit Website");
    EXPECT_TRUE(d.cancelVisible);
    EXPECT_EQ(opened, QStringList{"https://www.kelm.com/orvane/download"});
    EXPECT_EQ(log.lines(),
              QStringList{"CAutoUpdate:CheckVersion - Newer Version available = v1.4.1 App Current Version = 1.4.0"});
}

TEST_F(UpdateCheck, CancelOpensNothing)
{
    LocalUpdateServer server(page("2.0.0"));
    prompts.answerDialog(Prompts::Button::Cancel);
    run(server, true);
    EXPECT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheck, VersionsCompareAsTexts)
{
    // The second figures 1 and 9 decide: 1.10.0 offered to 1.9.0 is no update.
    LocalUpdateServer server(page("1.10.0"));
    run(server, true, 9);
    EXPECT_EQ(prompts.messages(), QStringList{"Application is the current version."});
    EXPECT_EQ(log.lines(), QStringList{"CAutoUpdate:CheckVersion - App Version is current."});
}

TEST_F(UpdateCheck, SameVersion)
{
    LocalUpdateServer server(page("1.4.0"));
    run(server, true);
    EXPECT_EQ(prompts.messages(), QStringList{"Application is the current version."});
    EXPECT_EQ(log.lines(), QStringList{"CAutoUpdate:CheckVersion - App Version is current."});
    // Clearing the first run's prompt lets the silence of the automatic run be seen by itself.
    prompts.clear();
    run(server, false);
    EXPECT_TRUE(prompts.shown().isEmpty());
}

TEST_F(UpdateCheck, AddressOutsideTheDomainShowsNothing)
{
    // The expected domain stands only in the path here, while the host is another one, so finding
    // the name somewhere in the address is not enough. The version is logged before the address is
    // judged, hence two log lines and no dialog.
    LocalUpdateServer server(page("1.5.0", "https://evil.example/www.kelm.com/download"));
    run(server, true);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(log.lines(), (QStringList{"CAutoUpdate:CheckVersion - Newer Version available = v1.5.0 App Current Version = 1.4.0",
                                        "CAutoUpdate:CheckVersion - Supplied downloadURL is not to the ORV domain."}));
}

TEST_F(UpdateCheck, NoAnswerInTimeReportsOnlyOnAManualCheck)
{
    LocalUpdateServer server("", false);
    CAutoUpdate::Settings s = settingsFor(server);
    // A short limit keeps the test quick, since both checks wait it out in full.
    s.timeoutMs = 300;
    CAutoUpdate(s).CheckVersion(false);
    EXPECT_TRUE(prompts.shown().isEmpty());
    CAutoUpdate(s).CheckVersion(true);
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to connect to the Orvane website."});
    // Two equal lines, one for each check: the automatic one stays quiet on screen but still logs.
    EXPECT_EQ(log.lines(), QStringList(2, "CAutoUpdate:CheckVersion - No Data(TimedOut)."));
    EXPECT_EQ(CAutoUpdate::Settings().timeoutMs, 2000);
}

TEST_F(UpdateCheck, NotFoundPage)
{
    // The server sends status 200 with this page too, so the outcome can come only from the page's
    // text, here in capitals.
    LocalUpdateServer server("<html><head><TITLE>404 NOT FOUND</TITLE></head></html>");
    run(server, true);
    EXPECT_EQ(prompts.messages(), QStringList{"Update data not found on the Orvane website."});
    EXPECT_EQ(log.lines(), QStringList{"CAutoUpdate:CheckVersion - File not found on server."});
}

TEST_F(UpdateCheck, PageWithoutVersionEndsSilently)
{
    // An empty version ends even a manual check without a prompt or a log line.
    LocalUpdateServer server("<html><version></version></html>");
    run(server, true);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(UpdateCheck, PreReleaseBuildSendsNoRequest)
{
    // 9.0.0 would count as newer than 1.4.0, so the missing dialog is due to the stage alone.
    LocalUpdateServer server(page("9.0.0"));
    CAutoUpdate::Settings s = settingsFor(server);
    s.stageCode = 2;
    CAutoUpdate(s).CheckVersion(false);
    EXPECT_TRUE(prompts.shown().isEmpty());
    CAutoUpdate(s).CheckVersion(true);
    EXPECT_EQ(prompts.messages(), QStringList{"Check for updates is only available for release application versions."});
    EXPECT_TRUE(server.requestLine().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(UpdateCheck, TheBuildHasNoUpdateHostSoTheCheckGetsNoAnswer)
{
    EXPECT_TRUE(CAutoUpdate::DefaultSettings().updateHost.isEmpty());
    EXPECT_FALSE(CAutoUpdate::DefaultSettings().allowPlainHttpOnLoopback);
    CAutoUpdate::Settings release = CAutoUpdate::DefaultSettings();
    // Without the release stage the check could stop at the stage rule and never reach the empty
    // host, which is reported just like a timeout.
    release.stageCode = 3;
    CAutoUpdate(release).CheckVersion(false);
    EXPECT_TRUE(prompts.shown().isEmpty());
    CAutoUpdate(release).CheckVersion(true);
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to connect to the Orvane website."});
    EXPECT_EQ(log.lines(), QStringList(2, "CAutoUpdate:CheckVersion - No Data(TimedOut)."));
}

TEST_F(UpdateCheck, PlainHttpOnlyWhenAllowedForLoopback)
{
    LocalUpdateServer server(page("1.5.0"));
    CAutoUpdate::Settings s = settingsFor(server);
    s.allowPlainHttpOnLoopback = false; // HTTPS to a server that speaks no TLS
    CAutoUpdate(s).CheckVersion(true);
    // An empty request line shows that the check did not fall back to plain HTTP after the
    // handshake failed.
    EXPECT_TRUE(server.requestLine().isEmpty());
    EXPECT_EQ(prompts.messages(), QStringList{"Unable to connect to the Orvane website."});
}

// An empty value stands for a missing tag, an unclosed one and an empty one alike; the cases do
// not tell them apart.
struct KeyCase {
    const char* key;
    const char* text;
    const char* value;
};

// GoogleTest finds this overload through the argument's namespace and uses it to name the case
// when it fails, so it must stay in the same namespace as the struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key << " in " << c.text; }

class ParseKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ParseKey, Value) { EXPECT_EQ(CAutoUpdate::ParseKey(GetParam().key, GetParam().text), GetParam().value); }

// Tag names match in any letter case, the first pair wins, and the text keeps its spaces, line
// ends and entities. An opening tag with an attribute does not match, and a closing tag ahead of
// the opening one gives nothing even though a whole pair follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseKey,
    ::testing::Values(KeyCase{"version", "<p><version>1.4.1</version></p>", "1.4.1"},
                      KeyCase{"version", "<VERSION>1.4.1</Version>", "1.4.1"},
                      KeyCase{"version", "<version> 1.4.1\n</version>", " 1.4.1\n"},
                      KeyCase{"version", "<version class=\"x\">1.4.1</version>", ""}, KeyCase{"name", "<name>Orvane", ""},
                      KeyCase{"name", "</name><name>Orvane</name>", ""}, KeyCase{"name", "<name></name>", ""},
                      KeyCase{"description", "<description>a &amp; b</description><description>2</description>", "a &amp; b"}));

struct VersionCase {
    const char* offered;
    const char* running;
    bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.offered << " vs " << c.running; }

class Versions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Versions, IsNewer) { EXPECT_EQ(CAutoUpdate::IsNewerVersion(GetParam().offered, GetParam().running), GetParam().newer); }

// Characters are compared from the left and the first difference decides. "1.10.0" against "1.9.0"
// differs at the third character, where 1 is below 9, so it is not newer. A text that merely
// begins the other is the lesser: "1.4" loses to "1.4.0", and "1.4.0b" beats it. Line ends, spaces
// and dots sort below digits, so "\n1.5.0", " 9" and "1..5" lose at once or at the second figure,
// and capital B sorts below small b.
INSTANTIATE_TEST_SUITE_P(Cases, Versions,
                         ::testing::Values(VersionCase{"1.4.1", "1.4.0", true}, VersionCase{"1.4.0", "1.4.0", false},
                                           VersionCase{"1.10.0", "1.9.0", false}, VersionCase{"1.9.0", "1.10.0", true},
                                           VersionCase{"1.4", "1.4.0", false}, VersionCase{"2", "1.4.0", true},
                                           VersionCase{"1.5.0\n", "1.4.0", true}, VersionCase{"\n1.5.0", "1.4.0", false},
                                           VersionCase{" 9", "1.4.0", false}, VersionCase{"1.4.0b", "1.4.0", true},
                                           VersionCase{"1.4.0B", "1.4.0b", false}, VersionCase{"", "1.4.0", false},
                                           VersionCase{"1..5", "1.4.0", false}));

struct DomainCase {
    const char* address;
    bool inDomain;
};

void PrintTo(const DomainCase& c, std::ostream* os) { *os << c.address; }

class Domain : public ::testing::TestWithParam<DomainCase> {};

TEST_P(Domain, Rule)
{
    EXPECT_EQ(CAutoUpdate(CAutoUpdate::Settings()).IsInUpdateDomain(GetParam().address), GetParam().inDomain);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Domain,
    ::testing::Values(DomainCase{"https://kelm.com/download", true}, DomainCase{"https://www.KELM.com/download", true},
                      DomainCase{"https://a.b.kelm.com:8443/x", true}, DomainCase{"http://www.kelm.com/download", false},
                      DomainCase{"https://notkelm.com/download", false}, DomainCase{"https://kelm.com.evil.example/", false},
                      DomainCase{"https://evil.example/?next=https://kelm.com", false},
                      DomainCase{"https://kelm.com@evil.example/", false}, DomainCase{"", false}, DomainCase{"kelm.com", false}));

} // namespace
