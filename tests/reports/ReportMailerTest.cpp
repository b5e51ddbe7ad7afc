/*
 * Runs the report mailer from its settings to the outcome, against an SMTP server on the local
 * machine. The fixture supplies temporary preferences, a credential store in memory, scripted
 * prompts and a log capture; configure() fills in a complete setup that each test then changes as
 * it needs. EMailPDF only starts the sending, so tests call waitForOutcome() before they look at
 * the server, the message boxes or bMailSent. Tests of refused settings check instead that nothing
 * was queued.
 */
#include "platform/runtime/DebugLog.h"
#include "platform/desktop/MemoryCredentialStore.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/preview/ReportMailer.h"
#include "support/LocalSmtpServer.h"

#include "ReportKitFolders.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <curl/curl.h>
#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

// The texts are written out here and not taken from the mailer, so a change in its wording fails
// the tests.
const QString kTypeFailure = QStringLiteral("Connection Type Failure");
const QString kTypeFailureWhy = QStringLiteral(
    "The security settings you have selected for your mail server are no longer considered secure. Please select a new "
    "connection type from the preferences window.");
const QString kMailError = QStringLiteral("EMail Error");
const QString kFillIn = QStringLiteral("Use Preferences to fill in EMail Server Details.");

// Gives the document one page, because a document without pages is not mailed, and one text so
// that the page has something to draw.
DocumentPtr onePageReport()
{
    auto document = std::make_shared<Document>();
    auto page = std::make_shared<Page>(612, 792);
    page->Append(std::make_shared<TextItem>(QStringLiteral("Fixture 101"), 72, 72, 200, 20));
    document->AppendPage(page);
    return document;
}

class ReportMailerTest : public ReportKitFolders {
protected:
    void SetUp() override
    {
        // The base has to redirect the data folder first; otherwise LoadPrefs would read from the
        // folder of the user running the tests.
        ReportKitFolders::SetUp();
        PreferencesModule::LoadPrefs(); // a fresh, empty store for each test
        // The factory holds this, and its table outlives the fixture, so TearDown must clear it.
        ReportKitDialogs::SetFactory(QStringLiteral("winPreferences"), [this](QWidget*, const QVariantList&) {
            ++preferencesOpened;
            return QVariant(true);
        });
        // The local server's certificate is checked against this file, as the client would
        // otherwise have no ground to accept it.
        mailer.sock_email().SetCAFile(LocalSmtpServer::CAFile());
        mailer.sock_email().SetTimeout(10);
    }
    void TearDown() override
    {
        // Drops the factory that points back at this fixture while the fixture still exists.
        ReportKitDialogs::ResetAll();
        ReportKitFolders::TearDown();
    }

    // A complete, secure setup pointing at `port`.
    void configure(int port)
    {
        PreferencesModule::SetPref("ServerAddress", "String", "localhost");
        PreferencesModule::SetPref("ServerPort", "String", QString::number(port));
        PreferencesModule::SetPref("ServerUserName", "String", "programmer@example.org");
        PreferencesModule::SetPref("EMailSecureConnection", "boolean", true);
        // 5 passes the mailer's test for secure connections, where 0 and 2 are refused.
        PreferencesModule::SetPref("ConnectionType", "Integer", 5);
        // The password goes into the credential store and not among the preferences, so a test can
        // empty it separately.
        credentials.Write(PreferencesModule::ServerPasswordKey(), "s3cret");
    }
    // Runs the event loop while it waits, since the sending reports back through it. True means
    // only that nothing is pending, which is also so when nothing was queued; callers must check
    // the result itself. After 20 seconds it gives up and answers false.
    bool waitForOutcome()
    {
        return QTest::qWaitFor([this] { return mailer.sock_email().PendingSends() == 0; }, 20000);
    }
    // Reads the file on disk and not the loaded preferences, so it shows what was really saved. A
    // file that cannot be opened counts as empty.
    QJsonArray prefsFile() const
    {
        QFile file(PreferencesModule::PrefsFile().NativePath());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).array() : QJsonArray();
    }
    // Each preference is an object with its name and data; without a saved address the answer is
    // an empty string.
    QString storedLastAddress() const
    {
        for (const QJsonValue& v : prefsFile())
            if (v.toObject().value("name").toString() == "LastEMailAddress")
                return v.toObject().value("data").toString();
        return {};
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // mailer goes before the log, prompts and credentials that it works with.
    MemoryCredentialStore credentials;
    ScopedCredentialStore scopedCredentials{credentials};
    ScriptedPrompts prompts;
    ScopedPrompts scopedPrompts{prompts};
    DebugLog::Capture log;
    ReportMailer mailer;
    int preferencesOpened = 0;
};

} // namespace

TEST_F(ReportMailerTest, MailsTheShownReportAsOnePdfAttachmentToTheTypedAddress)
{
    LocalSmtpServer server;
    configure(server.Port());
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    // Still false because the call returns before the outcome is known; the event loop has to run
    // first.
    EXPECT_FALSE(mailer.bMailSent);
    ASSERT_TRUE(waitForOutcome());

    ASSERT_EQ(prompts.textsAsked().size(), 1);
    const Prompts::TextRequest asked = prompts.textsAsked().first();
    EXPECT_EQ(asked.prompt, "Input the email address to send this report to.");
    EXPECT_EQ(asked.actionCaption, "OK");
    EXPECT_EQ(asked.cancelCaption, "Cancel");
    EXPECT_TRUE(asked.emptyValueWarning.endsWith("An email address is required to send the message."));
    EXPECT_FALSE(asked.masked);
    EXPECT_EQ(asked.initialText, ""); // no address sent to before

    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(" | ").toStdString();
    EXPECT_TRUE(mailer.bMailSent);
    EXPECT_TRUE(log.lines().contains("Message sent."));
    // Read from the file, so the typed address was saved and not only kept in memory.
    EXPECT_EQ(storedLastAddress(), "lx@example.org");

    ASSERT_EQ(server.Messages().size(), 1);
    // A PLAIN login is an empty identity, the user name and the password with a NUL byte between
    // them. The NULs are built with QByteArray(1, '\0'), since one inside a literal would end the
    // string there.
    EXPECT_EQ(server.LastLogin(), QByteArray(1, '\0') + "programmer@example.org" + QByteArray(1, '\0') + "s3cret");
    const ReceivedMail mail(server.Messages().first());
    EXPECT_EQ(mail.Header("Subject"), "Report PDF Export");
    EXPECT_EQ(mail.Header("From"), "programmer@example.org");
    EXPECT_EQ(mail.Header("To"), "lx@example.org");
    EXPECT_TRUE(mail.raw.contains("This is the text in your email."));
    const ReceivedMail::Part pdf = mail.PartWith("filename=\"report.pdf\"");
    ASSERT_TRUE(pdf.found);
    EXPECT_TRUE(pdf.headers.contains("Content-Type: application/pdf"));
    // "%PDF" opens every PDF file, so finding it at the start shows that the attachment was
    // decoded and begins where the document does.
    EXPECT_TRUE(pdf.content.startsWith("%PDF")) << pdf.content.left(20).toStdString();
    EXPECT_TRUE(pdf.content.contains("/MediaBox"));
}

TEST_F(ReportMailerTest, RefusedOrMissingSettingsShowTheirBoxAndSendNothing)
{
    // One way to break a complete setup, with the box it must lead to. preferencesOpen tells
    // whether the preferences window is opened as well, which these rows expect for a refused
    // connection type only.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        QString message;
        QString explanation;
        bool preferencesOpen;
    };
    const Case cases[] = {
        {"secure, type 2", [] { PreferencesModule::SetPref("ConnectionType", "Integer", 2); }, kTypeFailure, kTypeFailureWhy,
         true},
        {"secure, type 0", [] { PreferencesModule::SetPref("ConnectionType", "Integer", 0); }, kTypeFailure, kTypeFailureWhy,
         true},
        {"secure, type 2 and no address (the type is tested first)",
         [] {
             PreferencesModule::SetPref("ConnectionType", "Integer", 2);
             PreferencesModule::SetPref("ServerAddress", "String", "");
         },
         kTypeFailure, kTypeFailureWhy, true},
        {"empty password", [this] { credentials.Write(PreferencesModule::ServerPasswordKey(), ""); }, kMailError, kFillIn, false},
        {"no address", [] { PreferencesModule::SetPref("ServerAddress", "String", ""); }, kMailError, kFillIn, false},
        {"port not a number", [] { PreferencesModule::SetPref("ServerPort", "String", "smtp"); }, kMailError, kFillIn, false},
        {"port 0", [] { PreferencesModule::SetPref("ServerPort", "String", "0"); }, kMailError, kFillIn, false},
        {"no user name", [] { PreferencesModule::SetPref("ServerUserName", "String", ""); }, kMailError, kFillIn, false},
    };
    for (const Case& c : cases) {
        LocalSmtpServer server;
        // Loading again drops the values the former case spoiled, and configure() then restores
        // the whole setup, the password included, for the new server's port.
        PreferencesModule::LoadPrefs();
        configure(server.Port());
        c.spoil();
        prompts.clear();
        preferencesOpened = 0;

        mailer.EMailPDF(nullptr, onePageReport());
        EXPECT_EQ(prompts.messages(), QStringList{c.message}) << c.name;
        EXPECT_EQ(prompts.lastDialog().explanation, c.explanation) << c.name;
        EXPECT_EQ(prompts.lastDialog().icon, Prompts::Icon::Note) << c.name;
        EXPECT_EQ(preferencesOpened, c.preferencesOpen ? 1 : 0) << c.name;
        EXPECT_EQ(mailer.sock_email().PendingSends(), 0) << c.name;
        // Runs the event loop for a moment, so that a connection started by mistake has time to
        // reach the server before its commands are checked.
        QTest::qWait(20);
        EXPECT_TRUE(server.Commands().isEmpty()) << c.name;
    }
    EXPECT_TRUE(prompts.textsAsked().isEmpty());
}

TEST_F(ReportMailerTest, AServerAddressOfBlanksIsNotMissingButTheSendingFails)
{
    LocalSmtpServer server;
    configure(server.Port());
    PreferencesModule::SetPref("ServerAddress", "String", "   ");
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    ASSERT_TRUE(waitForOutcome());
    // The address prompt appears because three blanks are not an empty string. The settings test
    // lets them through and the failure comes later, in the sending.
    EXPECT_EQ(prompts.textsAsked().size(), 1) << "only an empty address counts as missing";
    EXPECT_FALSE(prompts.messages().contains(kMailError));
    EXPECT_EQ(prompts.messages(),
              QStringList{QStringLiteral("Error sending email, error n\u00b0: %1").arg(int(CURLE_URL_MALFORMAT))});
    // libcurl refused the address as malformed, so no connection was made and the server saw
    // nothing.
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST_F(ReportMailerTest, AnUnsecuredSetupSkipsTheTypeTestButStillSendsOverTls)
{
    LocalSmtpServer server;
    configure(server.Port());
    PreferencesModule::SetPref("EMailSecureConnection", "boolean", false);
    // Type 0 would be refused with the secure setting on, as the test above shows; with it off,
    // the type is not looked at.
    PreferencesModule::SetPref("ConnectionType", "Integer", 0);
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(preferencesOpened, 0);
    EXPECT_TRUE(mailer.bMailSent);
    ASSERT_EQ(server.Messages().size(), 1);
    // The server notes for each command whether it came over TLS, so this checks the login itself
    // and not just that TLS was used at some point.
    for (const LocalSmtpServer::Command& c : server.Commands())
        if (c.line.startsWith("AUTH")) {
            EXPECT_TRUE(c.encrypted);
        }
}

TEST_F(ReportMailerTest, AServerWithoutStartTlsGetsNoLoginAndTheFailureIsShown)
{
    LocalSmtpServer::Options options;
    // TLS cannot begin on such a server. The client must then give up before AUTH, even with the
    // secure setting off, so that the password does not travel unencrypted.
    options.offerStartTls = false;
    LocalSmtpServer server(options);
    configure(server.Port());
    PreferencesModule::SetPref("EMailSecureConnection", "boolean", false);
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    ASSERT_TRUE(waitForOutcome());
    EXPECT_FALSE(server.Received("AUTH"));
    EXPECT_TRUE(server.Messages().isEmpty());
    // CURLE_USE_SSL_FAILED is libcurl's answer when the TLS level asked for cannot be reached. The
    // same line goes to the box and to the log.
    const QString shown = QStringLiteral("Error sending email, error n\u00b0: %1").arg(int(CURLE_USE_SSL_FAILED));
    EXPECT_EQ(prompts.messages(), QStringList{shown});
    EXPECT_EQ(log.lines(), QStringList{shown});
    EXPECT_FALSE(mailer.bMailSent);
}

TEST_F(ReportMailerTest, AServerRefusalIsLoggedAndShownAndALaterConnectionErrorToo)
{
    LocalSmtpServer::Options options;
    // The server answers here, so the box shows the reply's code and text, 550 and "Relaying
    // denied", and not a libcurl number.
    options.mailFromReply = "550 Relaying denied";
    LocalSmtpServer server(options);
    configure(server.Port());
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    ASSERT_TRUE(waitForOutcome());
    EXPECT_EQ(prompts.messages(), QStringList{"Server error 550: Relaying denied"});
    EXPECT_EQ(log.lines(), QStringList{"Server error 550: Relaying denied"});
    EXPECT_FALSE(mailer.bMailSent);

    // Still not sent, so a connection error that follows is shown as well,
    // with the socket's code rather than the one it came with.
    mailer.sock_email_Error(999, "connection reset");
    const QString shown = QStringLiteral("Error sending email, error n\u00b0: %1").arg(mailer.sock_email().LastErrorCode());
    EXPECT_NE(mailer.sock_email().LastErrorCode(), 999);
    EXPECT_EQ(prompts.messages().last(), shown);
    EXPECT_EQ(log.lines().last(), shown);
}

TEST_F(ReportMailerTest, AConnectionErrorAfterTheMessageWentIsNotShown)
{
    // The handlers are called directly, so no server is needed. This one sets bMailSent, and the
    // error handler then neither shows nor logs anything, since a connection closing after
    // delivery is no failure for the user.
    mailer.sock_email_MessageSent({});
    EXPECT_TRUE(mailer.bMailSent);
    mailer.sock_email_Error(7, "closed");
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(log.lines(), QStringList{"Message sent."});
}

TEST_F(ReportMailerTest, AnyAddressTypedIsKeptAndHandedOnAndACancelKeepsTheLastOne)
{
    LocalSmtpServer server;
    configure(server.Port());
    PreferencesModule::SetPref("LastEMailAddress", "String", "old@example.org");
    // Puts the address on disk, where storedLastAddress() looks for it.
    PreferencesModule::SavePrefs();

    // An address the mail client cannot send to fails in the sending, not before.
    const QString typed[] = {"lx@example.org\r\nBcc: all@example.org", "lx@example.org\n"};
    // Follows what the next prompt should offer: the old address in the first round, then whatever
    // was typed in the round before, line breaks included.
    QString last = "old@example.org";
    for (const QString& address : typed) {
        prompts.clear();
        prompts.answerText(address);
        mailer.EMailPDF(nullptr, onePageReport());
        ASSERT_TRUE(waitForOutcome()) << address.toStdString();
        ASSERT_FALSE(prompts.textsAsked().isEmpty());
        EXPECT_EQ(prompts.textsAsked().last().initialText, last);
        // The address is kept although the sending fails, so the user finds it in the next prompt
        // and can correct it.
        EXPECT_EQ(storedLastAddress(), address);
        ASSERT_EQ(prompts.messages().size(), 1) << address.toStdString();
        EXPECT_TRUE(prompts.messages().front().startsWith("Error sending email, error n")) << address.toStdString();
        last = address;
    }
    prompts.clear();
    // The prompt hands back the typed text even when cancelled, so the mailer has to look at the
    // cancel flag and not at whether the text is empty.
    prompts.answerText("new@example.org", true);
    mailer.EMailPDF(nullptr, onePageReport());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(storedLastAddress(), last);
    EXPECT_EQ(mailer.sock_email().PendingSends(), 0);
}

TEST_F(ReportMailerTest, APortNoServerCanHaveReachesTheSocketWhichFails)
{
    // Only 0 and text that is no number count as a missing port, so these get past the settings
    // test. 4294967321 is 2^32 + 25: cut to 32 bits it would become the valid port 25, so it has
    // to reach the socket unshortened to fail.
    for (const char* port : {"-1", "70000", "4294967321"}) {
        LocalSmtpServer server;
        configure(server.Port());
        PreferencesModule::SetPref("ServerPort", "String", port);
        prompts.clear();
        prompts.answerText("lx@example.org");
        mailer.EMailPDF(nullptr, onePageReport());
        ASSERT_TRUE(waitForOutcome()) << port;
        ASSERT_EQ(prompts.messages().size(), 1) << port;
        EXPECT_TRUE(prompts.messages().front().startsWith("Error sending email, error n")) << port;
        EXPECT_TRUE(server.Commands().isEmpty()) << port;
    }
}

TEST_F(ReportMailerTest, WithoutAReportTheAddressIsStillKeptAndNothingElseHappens)
{
    LocalSmtpServer server;
    configure(server.Port());
    auto empty = std::make_shared<Document>();
    // No document at all and a document without pages must end alike: the address is kept, and
    // there is no box and no sending.
    const std::pair<const char*, DocumentPtr> documents[] = {{"none", nullptr}, {"no pages", empty}};
    for (const auto& [name, document] : documents) {
        const QString address = QStringLiteral("%1@example.org").arg(QString::fromLatin1(name).remove(' '));
        prompts.answerText(address);
        mailer.EMailPDF(nullptr, document);
        EXPECT_EQ(storedLastAddress(), address) << name;
        // Checks the loaded preferences as well, because the line above sees only the file.
        EXPECT_EQ(PreferencesModule::GetPref("LastEMailAddress").toString(), address);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_EQ(mailer.sock_email().PendingSends(), 0);
    QTest::qWait(20);
    EXPECT_TRUE(server.Commands().isEmpty());
}

TEST_F(ReportMailerTest, AnOlderPreferencesFilesBase64PasswordStillLogsIn)
{
    LocalSmtpServer server;
    configure(server.Port());
    // An empty entry in the credential store makes the mailer turn to the ServerPassword
    // preference. Without that either, it refuses to send, as the "empty password" case shows.
    credentials.Write(PreferencesModule::ServerPasswordKey(), "");
    // The password has a blank and a letter outside ASCII, so the login matches only if the
    // decoded bytes are passed on unchanged.
    PreferencesModule::SetPref("ServerPassword", "String", QString::fromLatin1(QByteArray("old p\u00e4ss").toBase64()));
    prompts.answerText("lx@example.org");

    mailer.EMailPDF(nullptr, onePageReport());
    ASSERT_TRUE(waitForOutcome());
    ASSERT_EQ(server.Messages().size(), 1) << prompts.messages().join(" | ").toStdString();
    EXPECT_TRUE(server.LastLogin().endsWith(QByteArray(1, '\0') + QByteArray("old p\u00e4ss")));
}

TEST_F(ReportMailerTest, APreferencesFileThatCannotBeWrittenIsToldAndTheReportIsStillSent)
{
    LocalSmtpServer server;
    configure(server.Port());
    // A folder holds the file's place.
    ASSERT_TRUE(QDir().mkpath(PreferencesModule::PrefsFile().NativePath()));
    prompts.answerText("lx@example.org");
    // Saving the address fails inside this call. The failure must end in a message box and not
    // leave as an exception, or the report would not be sent.
    EXPECT_NO_THROW(mailer.EMailPDF(nullptr, onePageReport()));
    ASSERT_TRUE(waitForOutcome());
    ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join("|").toStdString();
    EXPECT_TRUE(prompts.messages().front().startsWith("PreferencesModule.SavePrefs - the file "));
    ASSERT_EQ(server.Messages().size(), 1);
    EXPECT_EQ(ReceivedMail(server.Messages().first()).Header("To"), "lx@example.org");
    // The file could not be written, but the loaded preferences still hold the new address for the
    // rest of the run.
    EXPECT_EQ(PreferencesModule::GetPref("LastEMailAddress").toString(), "lx@example.org");
}
