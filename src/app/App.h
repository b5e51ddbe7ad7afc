#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

// The single application object: program-wide state of one run.
class App : public QObject {
    Q_OBJECT
public:
    static App& instance();

    // Version data shown by the launch window and the About box.
    QString Version = QStringLiteral("v1.4");
    int64_t NonReleaseVersion = 522;
    // 0 development, 1 alpha, 2 beta, 3 final.
    int StageCode = 3;
    int MajorVersion = 1;
    int MinorVersion = 4;
    int BugVersion = 0;

    // The build's platform text, as shown after the build number.
    static QString PlatformText() { return QStringLiteral(" (Linux 64bit)"); }

private:
    App() = default;
};
