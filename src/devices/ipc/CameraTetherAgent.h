#pragma once

#include <QString>

// The camera helper as a per-user launch agent: its property list in the
// LaunchAgents folder of the user's library folder, and the launchctl
// commands that load, start, stop, unload and list it. No state of its own:
// every call looks at the file or runs a command afresh through
// ILaunchAgentService, answers success and leaves the details in the debug
// log (always written). Main thread only; nothing raises for an expected
// failure. Where the platform has no launch agents every operation fails with
// its log line and no file is written.
namespace CameraTetherAgent {

inline const QString kAgentLabel = QStringLiteral("com.kelm.orvcameraagent");
inline const QString kLaunchAgentsFolderName = QStringLiteral("LaunchAgents");
inline const QString kLaunchAgentFileName = QStringLiteral("com.kelm.orvcameraagent.plist");
// The helper program's file name beside the running program.
inline const QString kAgentProgramName = QStringLiteral("ORVCameraAgent");
// A property list is a few hundred bytes; a larger file is not ours.
inline constexpr qint64 kMaxPlistBytes = 64 * 1024;

// The helper program the agent starts: beside the running program unless
// set (tests); an empty path goes back to that.
void SetAgentProgramPath(const QString& path);
QString AgentProgramPath();

// The twelve-line property list naming the helper program.
QString kLaunchAgentPlist();
// Where the property list lies; empty where there is no library folder.
QString LaunchAgentFilePath();

bool IsLaunchAgentFileInstalled();
bool IsLaunchAgentFileCurrent();
// Creates the folder when missing and writes the file when absent; true only
// when this call wrote it. A helper program that is not there gets no file.
bool InstallLaunchAgentFile();
bool WriteLaunchAgentFile(const QString& path);
void DeleteLaunchAgentFile();

bool LoadLaunchAgent();
bool UnloadLaunchAgent();
bool StartLaunchAgent();
bool StopLaunchAgent();
// True when launchctl lists the agent with a process id.
bool IsLaunchAgentRunning();

} // namespace CameraTetherAgent
