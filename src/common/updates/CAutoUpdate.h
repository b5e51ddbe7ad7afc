#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QUrl;

// One check for a newer release of the program: reads the update description
// from the update host, and when it offers a newer version tells the user and
// offers to open its download page in the web browser. Nothing is downloaded
// or installed. Main thread; the request waits at most the time-out.
class CAutoUpdate {
public:
    struct Settings {
        // host, or host:port, serving /AutoUpdateORV/index.html over HTTPS.
        // Empty: no request is made, and the check ends as one that got no answer.
        QString updateHost;
        // Every address in the description must lie on this domain or under it.
        QString updateDomain = QStringLiteral("kelm.com");
        // The running program's version and stage, which its caller gives.
        int64_t majorVersion = 0;
        int64_t minorVersion = 0;
        int64_t bugVersion = 0;
        int64_t stageCode = 0; // 3: final release
        int timeoutMs = 2000;
        // Tests serve the description from a local server without TLS; never
        // honoured for any host but a loopback address.
        bool allowPlainHttpOnLoopback = false;
        // Opens an address in the web browser; the system's unless replaced.
        std::function<void(const QUrl&)> openUrl;
    };

    // The build's settings, to which a caller adds the running program's version.
    static Settings& DefaultSettings();

    explicit CAutoUpdate(Settings settings);

    // manual: the Help menu's check, which reports every outcome; otherwise
    // only a newer release is shown.
    void CheckVersion(bool manual);
    void ShowUpdateDialog();
    void Close() {}

    // The text between the first <key> and the first </key>, letter case ignored.
    static QString ParseKey(const QString& key, const QString& text);
    // The two texts compared character by character, letter case ignored, a text
    // that begins the other being the smaller: 1.10.0 is not newer than 1.9.0.
    static bool IsNewerVersion(const QString& offered, const QString& running);
    // An https address whose host is the update domain or one under it.
    bool IsInUpdateDomain(const QString& address) const;

    QString mUpdateVersion;
    QString mUpdateDescription;
    QString mUpdateURL_MacOSX;
    QString mUpdateURL_WindowsOS;
    QString mUpdateName;
    QString mUpdateURL_DownloadPage;

private:
    QString fetchDescription() const;

    Settings mSettings;
};
