/*
 * Runs one update check from top to bottom: CheckVersion fetches a small tagged page with
 * fetchDescription, cuts values out of it with ParseKey, compares versions and, for a newer one,
 * hands over to ShowUpdateDialog. An empty string is the failure signal throughout, so a failed
 * request and a missing tag need no separate error type. The mUpdate fields carry the description
 * from the check to the dialog, so they have to be filled before the dialog is shown.
 */
#include "common/updates/CAutoUpdate.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/FwText.h"
#include "platform/prompts/Prompts.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

const QString kDescriptionPath = QStringLiteral("/AutoUpdateORV/index.html");

// Decides by the text alone, with no name lookup: setAddress accepts numeric addresses, so the
// name localhost has to be matched separately.
bool isLoopback(const QString& host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

} // namespace

CAutoUpdate::Settings& CAutoUpdate::DefaultSettings()
{
    // One object for the life of the program, made at the first call. A change to it reaches only
    // CAutoUpdate objects built from it afterwards, since the constructor keeps its own copy.
    static Settings settings;
    return settings;
}

CAutoUpdate::CAutoUpdate(Settings settings) : mSettings(std::move(settings)) {}

QString CAutoUpdate::ParseKey(const QString& key, const QString& text)
{
    const QString open = QLatin1Char('<') + key + QLatin1Char('>');
    const QString close = QStringLiteral("</") + key + QLatin1Char('>');
    const qsizetype start = text.indexOf(open, 0, Qt::CaseInsensitive);
    const qsizetype end = text.indexOf(close, 0, Qt::CaseInsensitive);
    // The last test catches a closing tag that stands before the opening one, which would make the
    // length negative. With key version and value 1.2.3 at the very start of the text, start is 0,
    // the opening tag has 9 characters and end is 14, so mid takes 5 characters from position 9.
    if (start < 0 || end < 0 || end < start + open.size())
        return QString();
    return text.mid(start + open.size(), end - start - open.size());
}

bool CAutoUpdate::IsNewerVersion(const QString& offered, const QString& running) { return fw::TextCompare(offered, running) > 0; }

bool CAutoUpdate::IsInUpdateDomain(const QString& address) const
{
    const QString domain = mSettings.updateDomain.trimmed().toLower();
    if (domain.isEmpty())
        return false;
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https"))
        return false;
    const QString host = url.host().toLower();
    // The added dot keeps the match on a label boundary: a host that merely ends in the same
    // letters as the domain fails, while a subdomain at any depth passes.
    return host == domain || host.endsWith(QLatin1Char('.') + domain);
}

QString CAutoUpdate::fetchDescription() const
{
    QUrl url(QStringLiteral("https://") + mSettings.updateHost.trimmed() + kDescriptionPath, QUrl::StrictMode);
    // The path comparison rejects a host setting that brings its own path or query, since the
    // parsed path would then differ from kDescriptionPath.
    if (!url.isValid() || url.host().isEmpty() || url.path() != kDescriptionPath || !url.userInfo().isEmpty())
        return QString();
    if (mSettings.allowPlainHttpOnLoopback && isLoopback(url.host()))
        url.setScheme(QStringLiteral("http"));

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    timer.start(mSettings.timeoutMs);
    // The wait is a nested event loop, so other events are handled meanwhile. A reply already
    // finished has emitted its signal, and entering the loop then would leave nothing to quit it.
    // On time-out, abort makes the reply finish, which ends the loop.
    if (!reply->isFinished())
        loop.exec();
    timer.stop();
    QString body;
    // HTTP errors from ContentAccessDenied up keep their page, which is how CheckVersion gets to
    // see a 404 title. Lower codes, the abort at time-out among them, give an empty body, so a
    // partly received page is dropped.
    if (reply->error() == QNetworkReply::NoError || reply->error() >= QNetworkReply::ContentAccessDenied)
        body = QString::fromUtf8(reply->readAll());
    delete reply;
    return body;
}

void CAutoUpdate::CheckVersion(bool manual)
{
    Prompts& prompts = Prompts::instance();
    if (mSettings.stageCode != 3) {
        if (manual)
            prompts.MsgBox(QStringLiteral("Check for updates is only available for release application versions."));
        return;
    }

    const QString body = fetchDescription();
    if (body.isEmpty()) {
        DebugLog::write(QStringLiteral("CAutoUpdate:CheckVersion - No Data(TimedOut)."));
        if (manual)
            prompts.MsgBox(QStringLiteral("Unable to connect to the Orvane website."));
        return;
    }
    if (body.contains(QStringLiteral("<title>404 Not Found</title>"), Qt::CaseInsensitive)) {
        DebugLog::write(QStringLiteral("CAutoUpdate:CheckVersion - File not found on server."));
        if (manual)
            prompts.MsgBox(QStringLiteral("Update data not found on the Orvane website."));
        return;
    }

    const QString offered = ParseKey(QStringLiteral("version"), body);
    if (offered.isEmpty())
        return;
    const QString running
        = QStringLiteral("%1.%2.%3").arg(mSettings.majorVersion).arg(mSettings.minorVersion).arg(mSettings.bugVersion);
    if (!IsNewerVersion(offered, running)) {
        DebugLog::write(QStringLiteral("CAutoUpdate:CheckVersion - App Version is current."));
        if (manual)
            prompts.MsgBox(QStringLiteral("Application is the current version."));
        return;
    }

    DebugLog::write(QStringLiteral("CAutoUpdate:CheckVersion - Newer Version available = v") + offered
                    + QStringLiteral(" App Current Version = ") + running);
    mUpdateVersion = offered;
    mUpdateName = ParseKey(QStringLiteral("name"), body);
    mUpdateDescription = ParseKey(QStringLiteral("description"), body);
    mUpdateURL_MacOSX = ParseKey(QStringLiteral("url_macosx"), body);
    mUpdateURL_WindowsOS = ParseKey(QStringLiteral("url_windowsos"), body);
    mUpdateURL_DownloadPage = ParseKey(QStringLiteral("url_downloadpage"), body);

    // One refused or empty address is enough to stop the dialog, though the browser is sent to the
    // download page alone.
    if (IsInUpdateDomain(mUpdateURL_MacOSX) && IsInUpdateDomain(mUpdateURL_WindowsOS)
        && IsInUpdateDomain(mUpdateURL_DownloadPage))
        ShowUpdateDialog();
    else
        DebugLog::write(QStringLiteral("CAutoUpdate:CheckVersion - Supplied downloadURL is not to the ORV domain."));
}

void CAutoUpdate::ShowUpdateDialog()
{
    Prompts::Dialog dialog;
    dialog.icon = Prompts::Icon::Note;
    dialog.message = mUpdateName + fw::EndOfLine() + fw::EndOfLine()
                     + QStringLiteral("There is a newer application version available. Would you like to visit the "
                                      "Orvane website to download it ?");
    dialog.explanation = mUpdateDescription;
    dialog.actionCaption = QStringLiteral("Visit Website");
    dialog.cancelVisible = true;
    if (Prompts::instance().ShowDialog(dialog) != Prompts::Button::Action)
        return;
    // Checked again here: the dialog can be shown on its own.
    if (!IsInUpdateDomain(mUpdateURL_DownloadPage))
        return;
    const QUrl url(mUpdateURL_DownloadPage, QUrl::StrictMode);
    if (mSettings.openUrl)
        mSettings.openUrl(url);
    else
        QDesktopServices::openUrl(url);
}
