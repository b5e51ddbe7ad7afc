/*
 * Picks the service that callers reach through Current() and runs launchctl for it. An installed
 * replacement wins; otherwise the platform's own service, fixed at build time, answers.
 * RunLaunchctl finds the program, waits for it and returns its status with its output.
 */
#include "platform/desktop/ILaunchAgentService.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace {

std::shared_ptr<ILaunchAgentService>& replacement()
{
    static std::shared_ptr<ILaunchAgentService> service;
    return service;
}

ILaunchAgentService& platformService()
{
#ifdef Q_OS_MACOS
    static LaunchctlService service;
#else
    static NoLaunchAgentService service;
#endif
    return service;
}

} // namespace

ILaunchAgentService& ILaunchAgentService::Current() { return replacement() ? *replacement() : platformService(); }

// Gives up the share held in the earlier replacement, so a reference taken from Current() may not
// outlive this call.
void ILaunchAgentService::SetCurrent(std::shared_ptr<ILaunchAgentService> service) { replacement() = std::move(service); }

QString LaunchctlService::UserLibraryFolder() const
{
    const QString home = QDir::homePath();
    return home.isEmpty() ? QString() : QDir::cleanPath(QDir(home).absoluteFilePath(QStringLiteral("Library")));
}

ILaunchAgentService::Result LaunchctlService::RunLaunchctl(const QStringList& arguments)
{
    // An absolute program path: no shell, and no file of that name in the
    // working folder is ever run instead.
    const QString program = QStandardPaths::findExecutable(QStringLiteral("launchctl"));
    if (program.isEmpty())
        return {kNotRunnable, QString()};
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments, QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return {kNotRunnable, QString()};
    // -1 lifts QProcess's default limit of 30 seconds.
    process.waitForFinished(-1);
    const QString output = QString::fromUtf8(process.readAll());
    // A crashed process has no meaningful exit code, so it counts as not runnable, but what it
    // wrote is kept.
    if (process.exitStatus() != QProcess::NormalExit)
        return {kNotRunnable, output};
    return {process.exitCode(), output};
}
