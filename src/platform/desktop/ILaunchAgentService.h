#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// The per-user service manager that starts the camera helper: its launchctl
// command and the user's library folder, where the agent's property list
// lives. The runner calls launchctl as a program with an argument list, never
// through a shell; where the platform has no such manager (Linux) a stub
// stands in whose every command fails and which offers no library folder, so
// nothing is ever written into the home folder. Main thread only; commands
// block until launchctl ends.
class ILaunchAgentService {
public:
    struct Result {
        // launchctl's exit status; 127 when it could not be run at all.
        int ExitCode = 0;
        // What it wrote to its standard output and error.
        QString Output;
    };

    virtual ~ILaunchAgentService() = default;

    // The user's library folder (~/Library); empty where there is none.
    virtual QString UserLibraryFolder() const = 0;
    virtual Result RunLaunchctl(const QStringList& arguments) = 0;

    // The exit status of a command that could not be started.
    static constexpr int kNotRunnable = 127;

    static ILaunchAgentService& Current();
    // Replaces the platform's own service (empty: back to it); tests use it.
    static void SetCurrent(std::shared_ptr<ILaunchAgentService> service);
};

// launchctl found on PATH, run with QProcess, and $HOME/Library.
class LaunchctlService : public ILaunchAgentService {
public:
    QString UserLibraryFolder() const override;
    Result RunLaunchctl(const QStringList& arguments) override;
};

// A platform without launchd: no library folder, every command fails.
class NoLaunchAgentService : public ILaunchAgentService {
public:
    QString UserLibraryFolder() const override { return QString(); }
    Result RunLaunchctl(const QStringList&) override { return {kNotRunnable, QString()}; }
};
