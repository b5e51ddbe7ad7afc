/*
 * Renders the shown document to PDF and sends it by mail with the settings kept in the
 * preferences. EMailPDF checks the settings, asks for the address, remembers it, renders and hands
 * the message to the socket, then returns. The socket's signals later reach the three handlers,
 * which write to the debug log and show failures in message boxes. bMailSent links the two halves:
 * it is cleared before sending, set on success, and read when a connection error comes in.
 */
#include "reports/kit/preview/ReportMailer.h"

#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/dialogs/winInput.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/View.h"
#include "reports/kit/pdf/Renderer.h"
#include "reports/kit/strings/mStrings.h"

#include <QLineEdit>

#include <limits>

namespace {

// Preferences are read as text, so one with empty text gives 0 through numberPref; EMailPDF takes
// an empty server, user name or password, or a port of 0, as not filled in.
QString textPref(const char* name) { return PreferencesModule::GetPref(QString::fromLatin1(name)).toString(); }

// The framework's whole-number reading: the leading number, 0 for none.
int64_t numberPref(const char* name) { return fw::ValInt(textPref(name)); }

// Applied only when the secure connection is on. An empty preference reads as 0 and is turned
// away, as is 2.
bool acceptedConnectionType(int64_t type) { return type == 1 || type == 3 || type == 4 || type == 5; }

// The port as the socket takes it; a number no port can be stays one the
// socket refuses, rather than wrapping round onto a real port.
int socketPort(int64_t port)
{
    // A plain cast could turn 4294967321 into 25; here it becomes -1. A number such as 70000 fits
    // an int and is passed on unchanged.
    return port >= std::numeric_limits<int>::min() && port <= std::numeric_limits<int>::max() ? int(port) : -1;
}

} // namespace

ReportMailer::ReportMailer(QObject* parent) : QObject(parent)
{
    connect(&m_sock, &SmtpClient::MessageSent, this, &ReportMailer::sock_email_MessageSent);
    connect(&m_sock, &SmtpClient::ServerError, this, &ReportMailer::sock_email_ServerError);
    connect(&m_sock, &SmtpClient::Error, this, &ReportMailer::sock_email_Error);
}

QString ReportMailer::Subject() { return QStringLiteral("Report PDF Export"); }

void ReportMailer::EMailPDF(QWidget* parent, const RKT_Doriza::DocumentPtr& document)
{
    // Must come before the first textPref below, which reads the loaded preferences.
    if (!PreferencesModule::PrefsLoaded())
        PreferencesModule::LoadPrefs();
    const QString serverAddress = textPref("ServerAddress");
    const int64_t serverPort = numberPref("ServerPort");
    const QString userName = textPref("ServerUserName");
    const QString password = PreferencesModule::ServerPassword();
    // A preference with other text, or none, counts as off.
    const bool secure = fw::TextEquals(textPref("EMailSecureConnection"), QStringLiteral("True"));
    const int64_t connectionType = numberPref("ConnectionType");

    // Tested before the missing details, so a refused type is reported first. The mail is dropped
    // here, and the user has to start the command again after choosing another type.
    if (secure && !acceptedConnectionType(connectionType)) {
        ShowMessageBox(QStringLiteral("Connection Type Failure"),
                       QStringLiteral("The security settings you have selected for your mail server are no longer "
                                      "considered secure. Please select a new connection type from the preferences "
                                      "window."));
        ReportKitDialogs::Open(QStringLiteral("winPreferences"), parent);
        return;
    }
    if (serverAddress.isEmpty() || serverPort == 0 || userName.isEmpty() || password.isEmpty()) {
        ShowMessageBox(QStringLiteral("EMail Error"), QStringLiteral("Use Preferences to fill in EMail Server Details."));
        return;
    }

    winInput input;
    // The last address is offered again.
    if (const QString last = textPref("LastEMailAddress"); !last.isEmpty())
        input.txtInput()->setText(last);
    const QString address = input.GetInput(mStrings::Input_the_Email_address(), mStrings::OK(), mStrings::Cancel(),
                                           mStrings::Email_Required(), false);
    // Cancelling leaves the remembered address as it was.
    if (input.bCancelled)
        return;
    PreferencesModule::SetPref(QStringLiteral("LastEMailAddress"), QStringLiteral("String"), address);
    // A preferences file that cannot be written is told and the report is
    // sent all the same: passed on, the failure would end the program.
    try {
        PreferencesModule::SavePrefs();
    } catch (const IOException& failure) {
        Prompts::instance().MsgBox(failure.message());
    }

    // Tested after the address is saved, so the next prompt offers that address even when there
    // was nothing to send.
    if (!document || document->PageCount() == 0)
        return;

    auto view = std::make_shared<RKT_Doriza::View>();
    // A view of its own, at the origin and at scale 1.0, keeps the viewer's scroll position and
    // zoom out of the PDF.
    view->ViewLeft = 0;
    view->ViewTop = 0;
    view->Scale = 1.0;
    RKT_DorizaDynaPDF::Renderer renderer;
    document->Render(&renderer, view);

    SmtpClient::Message message;
    message.recipient = address;
    message.sender = userName;
    message.subject = Subject();
    message.body = QStringLiteral("This is the text in your email.");
    // The attachment is taken from the renderer's buffer, so it can be added only after Render has
    // run.
    message.attachments.append({renderer.m_sBuffer, QStringLiteral("application/pdf"), QStringLiteral("report.pdf")});

    // Cleared before Send, or an earlier mail's success would make sock_email_Error keep quiet
    // about a failure of this one.
    bMailSent = false;

    // The socket is set up anew for each mail, so changed preferences apply from the next one
    // without a new mailer.
    m_sock.Address = serverAddress;
    m_sock.Username = userName;
    m_sock.Password = password;
    m_sock.Port = socketPort(serverPort);
    m_sock.Secure = secure;
    m_sock.ConnectionType = int(connectionType);
    m_sock.Send(message);
}

void ReportMailer::sock_email_MessageSent(const SmtpClient::Message& message)
{
    (void)message;
    DebugLog::write(QStringLiteral("Message sent."));
    // From here until the next mail, connection errors are passed over, such as one raised while
    // the finished connection closes.
    bMailSent = true;
}

void ReportMailer::sock_email_ServerError(int code, const QString& message, const SmtpClient::Message& email)
{
    (void)email;
    // Unlike connection errors, a server's refusal is shown whatever bMailSent says.
    const QString text = QStringLiteral("Server error ") + QString::number(code) + QStringLiteral(": ") + message;
    DebugLog::write(text);
    Prompts::instance().MsgBox(text);
}

void ReportMailer::sock_email_Error(int code, const QString& text)
{
    (void)code, (void)text;
    // The message has already gone out, so an error now says nothing about its delivery.
    if (bMailSent)
        return;
    // The number shown is the socket's last error code, not the one passed in.
    const QString shown = QStringLiteral("Error sending email, error n\u00b0: ") + QString::number(m_sock.LastErrorCode());
    Prompts::instance().MsgBox(shown);
    DebugLog::write(shown);
}
