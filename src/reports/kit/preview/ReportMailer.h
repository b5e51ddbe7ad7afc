#pragma once

#include "platform/network/SmtpClient.h"
#include "reports/kit/document/RKT_Doriza.h"

#include <QObject>
#include <QString>

class QWidget;

// Mails the report a preview shows as a PDF attachment, to one address the
// user types each time. The mail server, login and security settings are the
// report designer's preferences; the password is the credential store's (or
// an older preferences file's). The preview holds one mailer and calls
// EMailPDF from its export command.
//
// EMailPDF asks and renders on the main thread and returns once the message
// is handed to sock_email; the outcome arrives later through the socket
// handlers, which report it in the debug log and in message boxes. However
// the preferences are set, the login never leaves the machine unencrypted:
// the socket insists on TLS. Failures while rendering or saving the
// preferences pass to the caller.
class ReportMailer : public QObject {
    Q_OBJECT

public:
    explicit ReportMailer(QObject* parent = nullptr);

    // `parent` hosts the preferences window; `document` is what the viewer
    // shows (none, or no pages: the address is still asked for and kept).
    void EMailPDF(QWidget* parent, const RKT_Doriza::DocumentPtr& document);

    // The one subject of every report mail.
    static QString Subject();

    SmtpClient& sock_email() { return m_sock; }

    // False from handing a message to the socket until the socket reports it
    // sent; connection errors are shown only while it is false.
    bool bMailSent = false;

    void sock_email_MessageSent(const SmtpClient::Message& message);
    void sock_email_ServerError(int code, const QString& message, const SmtpClient::Message& email);
    void sock_email_Error(int code, const QString& text);

private:
    SmtpClient m_sock;
};
