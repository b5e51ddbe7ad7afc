// The report text, the online check, the upload and the report file.

#include "production/BugReporter.h"

#include "platform/files/WholeFileWriter.h"
#include "platform/prompts/Prompts.h"
#include "platform/network/SocketErrors.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSslConfiguration>
#include <QUrl>
#include <arpa/inet.h>
#include <netdb.h>

namespace {

const QString kCRLF = QStringLiteral("\r\n");

// A multi-line text as report lines: every CR, LF and CR LF ends a line. An
// empty text gives no line.
QStringList textLines(QString text)
{
    if (text.isEmpty())
        return {};
    text.replace(kCRLF, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text.split(QLatin1Char('\n'));
}

// The first address of a host by the system's resolver; empty when it has none.
QString systemLookup(const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found) != 0 || !found)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* address = found->ai_family == AF_INET6
                              ? static_cast<const void*>(&reinterpret_cast<const sockaddr_in6*>(found->ai_addr)->sin6_addr)
                              : static_cast<const void*>(&reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr);
    const char* ok = inet_ntop(found->ai_family, address, text, sizeof text);
    freeaddrinfo(found);
    return ok ? QString::fromLatin1(text) : QString();
}

} // namespace

// ===================================================================
// Report text
// ===================================================================

QStringList BugReporter::MakeReport() const
{
    QStringList lines;
    lines << QStringLiteral("Reason: ") + mReason->text();
    lines << QStringLiteral("Name: ") + mName->text();
    lines << QStringLiteral("Company: ") + mCompany->text();
    lines << QStringLiteral("Email: ") + mEmail->text();
    lines << QStringLiteral("Computer: ") + mComputer->text();
    lines << QStringLiteral("Product: ") + mProduct->text();
    lines << QStringLiteral("Classification: ") + mClassification->currentText();
    lines << QString();
    lines << QStringLiteral("Description:");
    lines << textLines(mDescription->toPlainText());
    lines << QString();
    lines << QStringLiteral("Steps:");
    lines << textLines(mSteps->toPlainText());
    lines << QString();
    lines << QStringLiteral("Comment:");
    lines << textLines(mComment->toPlainText());
    lines << QString();
    lines << QStringLiteral("Details:");
    lines << textLines(iDetails);
    lines << QString();
    return lines;
}

// ===================================================================
// Online check and button caption
// ===================================================================

void BugReporter::CheckSending()
{
    // Without an endpoint nothing goes on the network, not even a look-up.
    if (mSettings.endpointHost.isEmpty() || mSettings.probeHosts.isEmpty()) {
        mSendButton->setText(kSave());
        return;
    }
    const auto lookup = mSettings.lookup ? mSettings.lookup : std::function<QString(const QString&)>(systemLookup);
    // One after the other, each as long as the name service takes to answer.
    int answered = 0;
    for (const QString& host : std::as_const(mSettings.probeHosts))
        if (!lookup(host).isEmpty())
            ++answered;
    const int needed = std::min(3, int(mSettings.probeHosts.size()));
    if (answered >= needed) {
        HaveInternet = true;
        mSendButton->setText(kSend());
    } else {
        mSendButton->setText(kSave());
    }
}

void BugReporter::Timer1_Action() { mSendButton->setText(altKeyDown(false) || !HaveInternet ? kSave() : kSend()); }

// ===================================================================
// Buttons
// ===================================================================

void BugReporter::SendButton_Action()
{
    if (altKeyDown(!mPushedByTimer) || !HaveInternet)
        DoSave();
    else
        DoSend();
}

void BugReporter::CancelButton_Action() { closeWindow(); }

void BugReporter::AutoSendTimer_Action()
{
    if (!mSendButton->isEnabled())
        return;
    // No input event brings this press: Alt is read as held at this moment,
    // not from whatever key or click came last.
    const QScopedValueRollback pushedByTimer(mPushedByTimer, true);
    mSendButton->click();
}

// ===================================================================
// Upload
// ===================================================================

void BugReporter::DoSend()
{
    // A new post replaces one still under way: only the last report's answer
    // reaches the window.
    abortUpload();
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setAuthority(mSettings.endpointHost, QUrl::StrictMode);
    url.setPath(QStringLiteral("/bugreporter.php"));
    // The setting names a host and port only: nothing else may steer the post.
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty()
        || url.authority().compare(mSettings.endpointHost, Qt::CaseInsensitive) != 0) {
        sock_Error(int(QNetworkReply::ProtocolUnknownError));
        return;
    }
    const QByteArray body = QByteArrayLiteral("text=") + QUrl::toPercentEncoding(MakeReport().join(kCRLF));

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // The report goes to the endpoint or nowhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    if (!mSettings.extraCaCertificates.isEmpty())
        tls.addCaCertificates(mSettings.extraCaCertificates);
    request.setSslConfiguration(tls);

    QNetworkReply* reply = mSock->post(request, body);
    mReply = reply;
    // Certificate errors are never ignored: the handshake fails and nothing is posted.
    connect(reply, &QNetworkReply::encrypted, this, [this] { sock_Connected(); });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { uploadFinished(reply); });
}

void BugReporter::uploadFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (mReply == reply)
        mReply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        sock_PageReceived(reply->url().toString(), status.toInt(), reply->rawHeaderPairs(), QString::fromUtf8(reply->readAll()));
        return;
    }
    switch (reply->error()) {
    case QNetworkReply::HostNotFoundError: sock_Error(SocketErrors::kNameResolution); break;
    case QNetworkReply::RemoteHostClosedError: sock_Error(SocketErrors::kLostConnection); break;
    case QNetworkReply::OperationCanceledError:
        // The window aborted it.
        break;
    default: sock_Error(int(reply->error())); break;
    }
}

void BugReporter::abortUpload()
{
    QNetworkReply* reply = mReply;
    mReply = nullptr;
    if (!reply)
        return;
    // The reply's events may no longer reach a window that goes.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void BugReporter::sock_Connected()
{
    if (mStatus)
        mStatus->setText(QStringLiteral("Connected"));
}

void BugReporter::sock_Error(int code)
{
    if (code == SocketErrors::kLostConnection)
        return;
    if (code == SocketErrors::kNameResolution) {
        HaveInternet = false;
        Prompts::instance().MsgBox(kInternetTrouble());
        DoSave();
        return;
    }
    if (mStatus)
        mStatus->setText(QStringLiteral("Error: ") + QString::number(code));
}

void BugReporter::sock_PageReceived(const QString& url, int httpStatus, const QList<std::pair<QByteArray, QByteArray>>& headers,
                                    const QString& content)
{
    (void)url;
    (void)headers;
    if (mStatus)
        mStatus->setText(QStringLiteral("Page Received: ") + QString::number(httpStatus));
    // The server's answer decides, whatever its status.
    if (content.left(2).compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0)
        closeWindow();
}

// ===================================================================
// Report file
// ===================================================================

void BugReporter::DoSave()
{
    const QString path = Prompts::instance().SaveFile(QString(), QString(), QStringLiteral("Report.txt"),
                                                      {Prompts::FileFilter{QStringLiteral("text"), {QStringLiteral("*.txt")}}});
    if (path.isEmpty())
        return;
    QByteArray text;
    for (const QString& line : MakeReport())
        text += line.toUtf8() + "\r\n";
    // Written beside the chosen name and put in its place whole: a failed
    // write never leaves a cut report or an earlier file damaged.
    if (!WholeFileWriter::Write(path, text).Ok()) {
        Prompts::instance().MsgBox(kFailedToCreateTextFile());
        return;
    }
    Prompts::instance().MsgBox(kFileSaved().replace(QLatin1Char('%'), mSettings.supportAddress));
    closeWindow();
}
