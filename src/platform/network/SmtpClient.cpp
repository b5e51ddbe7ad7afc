/*
 * Sends mail through libcurl, with one task per message. Send checks the input, copies the
 * settings and message into a run handler, and starts the task; transfer then does the blocking
 * SMTP exchange and writes what happened into a shared Outcome. When the task ends, deliver queues
 * a call that drops the task from mSends, sets the last error code and raises one signal. Input
 * that fails the checks takes the same route with the transfer skipped, so its error arrives
 * queued too. The worker's link back to the client is the task's cancel flag, polled by the
 * progress callback.
 */
#include "platform/network/SmtpClient.h"

#include "platform/runtime/Task.h"

#include <QDateTime>
#include <QMetaObject>
#include <QUrl>
#include <curl/curl.h>

#include <atomic>
#include <mutex>

namespace {

constexpr int kSmtpsPort = 465;

// What a worker needs of the client, copied on the main thread.
struct Settings {
    QByteArray url;
    QByteArray username;
    QByteArray password;
    QByteArray caFile;
    long sslVersion = CURL_SSLVERSION_DEFAULT;
    long timeoutSeconds = 30;
};

void initCurlOnce()
{
    // Sends can overlap on separate threads. call_once makes latecomers wait until the global
    // set-up is complete before they create a handle.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool hasLineBreak(const QString& text)
{
    // A CR or LF in a value would begin a new line in the mail header or the SMTP dialogue, and a
    // NUL would cut the text where it is passed to libcurl as a C string.
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
}

// A header value in plain ASCII as it is, otherwise as one UTF-8 encoded word.
QByteArray headerText(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() >= 0x20 && c.unicode() < 0x7f;
    if (ascii)
        return text.toLatin1();
    // Control characters such as a tab also lead here, not just non-ASCII letters. "Café" becomes
    // "=?UTF-8?B?Q2Fmw6k=?=".
    return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
}

long sslVersionOf(bool secure, int connectionType)
{
    if (!secure)
        return CURL_SSLVERSION_DEFAULT;
    // libcurl treats these constants as the lowest version allowed, not the exact one, so 5 still
    // lets the two sides agree on TLS 1.3.
    switch (connectionType) {
    case 3: return CURL_SSLVERSION_TLSv1_0;
    case 4: return CURL_SSLVERSION_TLSv1_1;
    case 5: return CURL_SSLVERSION_TLSv1_2;
    default: return CURL_SSLVERSION_DEFAULT;
    }
}

// Owns the handles of one transfer, whatever way it ends.
struct CurlTransfer {
    CURL* easy = nullptr;
    curl_mime* mime = nullptr;
    curl_slist* recipients = nullptr;
    curl_slist* headers = nullptr;
    // libcurl doesn't copy the two lists it is given, so they must last until the transfer is over
    // and are freed here instead of right after being set. The mime and list functions accept
    // null, which covers a return before they were built.
    ~CurlTransfer()
    {
        curl_mime_free(mime);
        curl_slist_free_all(recipients);
        curl_slist_free_all(headers);
        if (easy)
            curl_easy_cleanup(easy);
    }
};

// The server's replies as they arrive: a reply may span lines ("250-…"
// continues, "250 …" ends it). The last refusal (4xx, 5xx) is kept, since
// the QUIT that ends every session is answered after it.
struct Replies {
    // Text of the reply being read, gathered over its lines and emptied when the last line
    // arrives.
    QString pending;
    long refusalCode = 0;
    QString refusalText;
};

// Gathers one reply line per call. "550-No such" followed by "550 user" leaves code 550 with the
// text "No such user". The data has no terminating NUL, so the length has to come from size and
// count.
size_t onReplyLine(char* data, size_t size, size_t count, void* userData)
{
    auto* replies = static_cast<Replies*>(userData);
    const size_t length = size * count;
    const QString line = QString::fromUtf8(data, qsizetype(length)).trimmed();
    if (line.size() >= 3 && line.at(0).isDigit() && line.at(1).isDigit() && line.at(2).isDigit()) {
        const QString text = line.mid(4).trimmed();
        if (!replies->pending.isEmpty() && !text.isEmpty())
            replies->pending += QLatin1Char(' ');
        replies->pending += text;
        // The length test comes first because a bare "250" has no fourth character to look at.
        if (line.size() == 3 || line.at(3) != QLatin1Char('-')) {
            const long code = line.left(3).toLong();
            if (code >= 400) {
                replies->refusalCode = code;
                replies->refusalText = replies->pending;
            }
            replies->pending.clear();
        }
    }
    // libcurl takes any other count as a write failure and aborts the transfer, so lines that
    // aren't replies are reported as consumed too.
    return length;
}

int onProgress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    // A non-zero answer makes libcurl give up the transfer at once.
    return static_cast<std::atomic<bool>*>(userData)->load() ? 1 : 0;
}

} // namespace

// Filled in by the worker and read by the queued call in deliver once the task has ended, so it
// needs no lock. replyCode stays 0 unless the server refused, and deliver relies on that to choose
// between ServerError and Error.
struct SmtpClient::Outcome {
    int curlCode = CURLE_OK;
    long replyCode = 0;
    QString replyText;
    QString errorText;
};

namespace {

// Runs on the task's thread and blocks until the mail is accepted, refused, timed out or
// cancelled. It works only from its arguments and touches no field of the client.
void transfer(const Settings& settings, const SmtpClient::Message& message, std::atomic<bool>& cancel,
              SmtpClient::Outcome& outcome)
{
    initCurlOnce();
    CurlTransfer t;
    t.easy = curl_easy_init();
    if (!t.easy) {
        outcome.curlCode = CURLE_FAILED_INIT;
        outcome.errorText = QStringLiteral("The mail transfer could not be prepared.");
        return;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Replies replies;
    CURL* e = t.easy;

    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(e, CURLOPT_URL, settings.url.constData());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Port 465 is TLS from the start; every other port must take STARTTLS,
    // or the transfer ends before the login.
    curl_easy_setopt(e, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    // Both checks are needed: the first verifies who signed the certificate, the second (value 2)
    // that it was issued for the host in the URL. A properly signed certificate for another host
    // would pass the first alone.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!settings.caFile.isEmpty())
        curl_easy_setopt(e, CURLOPT_CAINFO, settings.caFile.constData());
    curl_easy_setopt(e, CURLOPT_SSLVERSION, settings.sslVersion);
    // Without a user name no credentials are set, and a password on its own is ignored.
    if (!settings.username.isEmpty()) {
        curl_easy_setopt(e, CURLOPT_USERNAME, settings.username.constData());
        curl_easy_setopt(e, CURLOPT_PASSWORD, settings.password.constData());
    }
    // Signals belong to the whole process, so libcurl must not use them for its timeouts while
    // other threads run.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Closes the connection as the transfer ends. Otherwise the closing exchange could wait for
    // the cleanup in t, and errorBuffer and replies, declared after t, are destroyed before that.
    curl_easy_setopt(e, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, settings.timeoutSeconds);
    // Gives up when less than one byte per second moves for the whole timeout. Total time has no
    // cap, so with 30 seconds a large attachment may take minutes as long as data keeps flowing.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, settings.timeoutSeconds);
    // libcurl calls the progress function only when this is 0; without it a cancelled send would
    // run on to its end or timeout.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &cancel);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onReplyLine);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &replies);

    const QByteArray from = "<" + message.sender.toUtf8() + ">";
    curl_easy_setopt(e, CURLOPT_MAIL_FROM, from.constData());
    // The list keeps its own copy of the string, so the temporary bytes may go at the end of this
    // statement.
    t.recipients = curl_slist_append(nullptr, ("<" + message.recipient.toUtf8() + ">").constData());
    curl_easy_setopt(e, CURLOPT_MAIL_RCPT, t.recipients);

    const QByteArray headerLines[] = {
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "From: " + message.sender.toUtf8(),
        "To: " + message.recipient.toUtf8(),
        "Subject: " + headerText(message.subject),
    };
    // With a MIME body, libcurl writes this list at the top of the mail and adds the MIME headers
    // itself. Send has already turned away line breaks in the sender, recipient and subject, so
    // each entry stays a single header.
    for (const QByteArray& line : headerLines)
        t.headers = curl_slist_append(t.headers, line.constData());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);

    t.mime = curl_mime_init(e);
    curl_mimepart* body = curl_mime_addpart(t.mime);
    const QByteArray bodyText = message.body.toUtf8();
    curl_mime_data(body, bodyText.constData(), size_t(bodyText.size()));
    curl_mime_type(body, "text/plain; charset=utf-8");
    // Keeps the body in short ASCII lines whatever its text: "é" travels as "=C3=A9", and a long
    // paragraph is folded and joined again by the reader.
    curl_mime_encoder(body, "quoted-printable");
    for (const SmtpClient::Attachment& attachment : message.attachments) {
        curl_mimepart* part = curl_mime_addpart(t.mime);
        // The explicit length lets binary data contain zero bytes. libcurl copies the data into
        // the part.
        curl_mime_data(part, attachment.data.constData(), size_t(attachment.data.size()));
        curl_mime_type(part, attachment.mimeType.toUtf8().constData());
        curl_mime_filename(part, attachment.name.toUtf8().constData());
        // Base64 in lines of 76 characters.
        curl_mime_encoder(part, "base64");
    }
    curl_easy_setopt(e, CURLOPT_MIMEPOST, t.mime);

    const CURLcode result = curl_easy_perform(e);
    outcome.curlCode = result;
    if (result == CURLE_OK)
        return;
    long code = 0;
    curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &code);
    // libcurl's response code is the reply the transfer ended on.
    if (code >= 400) {
        outcome.replyCode = code;
        // The text is used only if the refusal on record has the same code, so an earlier
        // refusal's words are never paired with a later code. If the link breaks after a positive
        // reply, code is below 400 and the send ends in Error.
        outcome.replyText = replies.refusalCode == code ? replies.refusalText : QString();
    }
    // The buffer holds the detailed message when libcurl wrote one; it starts zeroed, so an empty
    // buffer falls back to the general text for the code.
    outcome.errorText = errorBuffer[0] ? QString::fromUtf8(errorBuffer) : QString::fromUtf8(curl_easy_strerror(result));
}

} // namespace

SmtpClient::SmtpClient(QObject* parent) : QObject(parent) {}

// The tasks' destructors kill their runs (the progress callback ends the
// transfer) and join them before the members go.
SmtpClient::~SmtpClient() = default;

void SmtpClient::Send(const Message& message)
{
    // Shared because the run handler, the two end handlers and the queued call in deliver each
    // need it, and the last of these outlives the task.
    auto outcome = std::make_shared<Outcome>();
    Settings settings;
    QString refused;
    if (Address.trimmed().isEmpty() || Port <= 0 || Port > 65535) {
        refused = QStringLiteral("No mail server address and port are set.");
        outcome->curlCode = CURLE_URL_MALFORMAT;
    } else if (message.recipient.trimmed().isEmpty() || message.sender.trimmed().isEmpty() || hasLineBreak(message.recipient)
               || hasLineBreak(message.sender) || hasLineBreak(message.subject)) {
        refused = QStringLiteral("The message's sender, recipient or subject is not valid.");
        outcome->curlCode = CURLE_BAD_FUNCTION_ARGUMENT;
    } else {
        QUrl url;
        // The port alone picks the scheme: 465 gives smtps, while 587, for instance, gives smtp
        // and so the STARTTLS route.
        url.setScheme(Port == kSmtpsPort ? QStringLiteral("smtps") : QStringLiteral("smtp"));
        url.setHost(Address.trimmed());
        url.setPort(Port);
        if (!url.isValid() || url.host().isEmpty()) {
            refused = QStringLiteral("The mail server address is not valid.");
            outcome->curlCode = CURLE_URL_MALFORMAT;
        }
        settings.url = url.toString(QUrl::FullyEncoded).toUtf8();
    }
    for (const Attachment& attachment : message.attachments)
        if (refused.isEmpty() && (hasLineBreak(attachment.name) || hasLineBreak(attachment.mimeType))) {
            refused = QStringLiteral("An attachment's name or type is not valid.");
            outcome->curlCode = CURLE_BAD_FUNCTION_ARGUMENT;
        }
    if (!refused.isEmpty())
        outcome->errorText = refused;
    settings.username = Username.toUtf8();
    settings.password = Password.toUtf8();
    settings.caFile = mCAFile.toLocal8Bit();
    settings.sslVersion = sslVersionOf(Secure, ConnectionType);
    // Zero or less must not reach libcurl, where 0 switches the stall check off and puts the
    // connection limit back to its own default.
    settings.timeoutSeconds = mTimeoutSeconds > 0 ? mTimeoutSeconds : 30;

    auto task = std::make_unique<Task>();
    Task* raw = task.get();
    const bool run = refused.isEmpty();
    // Captures copies of the settings and message, so changing the client's fields during a send
    // has no effect on it.
    task->SetRunHandler([settings, message, outcome, run](Task& self) {
        if (run)
            transfer(settings, message, *self.CancelFlag(), *outcome);
    });
    task->SetFinishedHandler([this, raw, message, outcome] { deliver(raw, message, outcome, false, {}); });
    task->SetFailedHandler(
        [this, raw, message, outcome](const QString& failure) { deliver(raw, message, outcome, true, failure); });
    // Only the destructor kills a send, and its notices go with the task.
    mSends.push_back(std::move(task));
    raw->Start();
}

void SmtpClient::deliver(Task* task, const Message& message, const std::shared_ptr<Outcome>& outcome, bool failed,
                         const QString& failure)
{
    // Called inside the task's own delivery: the task goes, and the signal is
    // raised, one event-loop turn later, so a handler that shows a modal box
    // (and with it runs the event loop) never finds the task half gone.
    QMetaObject::invokeMethod(
        this,
        [this, task, message, outcome, failed, failure] {
            // The task goes before any signal is raised, so a handler that asks PendingSends no
            // longer counts this send. The lambda works on its own copies, as the task's handlers
            // are destroyed here.
            mSends.remove_if([task](const std::unique_ptr<Task>& t) { return t.get() == task; });
            // Checked first, because a run that failed may have left the outcome at its defaults,
            // which would read as success.
            if (failed) {
                mLastErrorCode = CURLE_FAILED_INIT;
                Q_EMIT Error(mLastErrorCode, failure);
            } else if (outcome->curlCode == CURLE_OK) {
                mLastErrorCode = 0;
                Q_EMIT MessageSent(message);
            } else if (outcome->replyCode >= 400) {
                mLastErrorCode = outcome->curlCode;
                Q_EMIT ServerError(int(outcome->replyCode), outcome->replyText, message);
            } else {
                mLastErrorCode = outcome->curlCode;
                Q_EMIT Error(mLastErrorCode, outcome->errorText);
            }
        },
        Qt::QueuedConnection);
}
