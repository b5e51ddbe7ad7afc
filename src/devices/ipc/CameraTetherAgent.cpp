/*
 * Manages the camera helper's launch agent in two halves: the property list file, and the
 * launchctl commands run through ILaunchAgentService. The file operations resolve the LaunchAgents
 * folder afresh and compare or write the text of kLaunchAgentPlist. The usual order is install,
 * load, start, since load needs the file and start needs a loaded label. The only state kept
 * between calls is the program path override.
 */
#include "devices/ipc/CameraTetherAgent.h"

#include "common/modAppGlobals.h"
#include "platform/files/FolderItem.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/desktop/ILaunchAgentService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace CameraTetherAgent {

namespace {

// Empty means the helper beside the running program.
QString gProgramPath;

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

// The LaunchAgents folder; an invalid item where there is no library folder.
FolderItem agentsFolder()
{
    const QString library = ILaunchAgentService::Current().UserLibraryFolder();
    if (library.isEmpty())
        return FolderItem();
    return FolderItem(library).Child(kLaunchAgentsFolderName);
}

// Passes an invalid folder on as an invalid item, so callers can test the result alone.
FolderItem agentFile(const FolderItem& folder) { return folder.IsValid() ? folder.Child(kLaunchAgentFileName) : FolderItem(); }

// Success means only that launchctl exited with 0. Otherwise the code is added to the prefix, as
// in "launchctl load error code : 3", and the command's output is not logged.
bool run(const QStringList& arguments, const QString& errorPrefix)
{
    const ILaunchAgentService::Result result = ILaunchAgentService::Current().RunLaunchctl(arguments);
    if (result.ExitCode == 0)
        return true;
    log(errorPrefix + QString::number(result.ExitCode));
    return false;
}

} // namespace

void SetAgentProgramPath(const QString& path) { gProgramPath = path; }

QString AgentProgramPath()
{
    if (!gProgramPath.isEmpty())
        return gProgramPath;
    return QDir(QCoreApplication::applicationDirPath()).filePath(kAgentProgramName);
}

// The text depends on the helper's path at the time of the call. If the program moves, a file
// written earlier no longer matches and IsLaunchAgentFileCurrent answers false.
QString kLaunchAgentPlist()
{
    const QString tab = QStringLiteral("\t");
    const QStringList lines = {
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
        QStringLiteral(
            "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
        QStringLiteral("<plist version=\"1.0\">"),
        QStringLiteral("<dict>"),
        tab + QStringLiteral("<key>Label</key>"),
        tab + QStringLiteral("<string>") + kAgentLabel + QStringLiteral("</string>"),
        tab + QStringLiteral("<key>Program</key>"),
        // A folder name with "&" or "<" must not break the property list.
        tab + QStringLiteral("<string>") + AgentProgramPath().toHtmlEscaped() + QStringLiteral("</string>"),
        tab + QStringLiteral("<key>RunAtLoad</key>"),
        tab + QStringLiteral("<false/>"),
        QStringLiteral("</dict>"),
        QStringLiteral("</plist>"),
    };
    // Twelve lines give eleven line feeds between them and one at the end. All of them count in
    // the comparison with the installed file.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString LaunchAgentFilePath() { return agentFile(agentsFolder()).NativePath(); }

// Tests presence only; the content is the business of IsLaunchAgentFileCurrent.
bool IsLaunchAgentFileInstalled()
{
    const FolderItem folder = agentsFolder();
    if (!folder.IsValid() || !folder.IsFolder()) {
        log(QStringLiteral("LaunchAgents folder does not exist in the users Library folder."));
        return false;
    }
    return agentFile(folder).Exists();
}

// Never overwrites. To replace an outdated file, call DeleteLaunchAgentFile first; otherwise this
// answers false and the old text stays.
bool InstallLaunchAgentFile()
{
    FolderItem folder = agentsFolder();
    if (folder.IsValid() && !folder.Exists()) {
        folder.CreateFolder();
        if (folder.LastErrorCode() != 0)
            log(QStringLiteral("Failed to create LaunchAgents folder in user's Library folder. Error : ")
                + QString::number(folder.LastErrorCode()));
        else
            log(QStringLiteral("Created LaunchAgents folder in users Library folder."));
    }
    // Decides after the attempt above, whose failure is only logged. It also stops when there is
    // no library folder or when something other than a folder has that name.
    if (!folder.IsValid() || !folder.IsFolder())
        return false;
    const FolderItem file = agentFile(folder);
    if (!file.IsValid())
        return false;
    if (file.Exists()) {
        log(QStringLiteral("Camera Tether Launch Agent file exists."));
        return false;
    }
    if (!WriteLaunchAgentFile(file.NativePath())) {
        log(QStringLiteral("Camera Tether Launch Agent file FAILED to be written."));
        return false;
    }
    log(QStringLiteral("Camera Tether Launch Agent file written."));
    return true;
}

// Does not check for an existing file or create the folder; InstallLaunchAgentFile does both
// before calling it. The UTF-8 bytes are the same ones IsLaunchAgentFileCurrent compares.
bool WriteLaunchAgentFile(const QString& path)
{
    return !path.isEmpty() && WholeFileWriter::Write(path, kLaunchAgentPlist().toUtf8()).Ok();
}

// False covers a missing file, an unreadable one and a different one alike; only read failures are
// logged.
bool IsLaunchAgentFileCurrent()
{
    const FolderItem folder = agentsFolder();
    if (!folder.IsValid() || !folder.IsFolder())
        return false;
    const FolderItem item = agentFile(folder);
    if (!item.IsValid() || !item.Exists())
        return false;
    QFile file(item.NativePath());
    if (!file.open(QIODevice::ReadOnly)) {
        log(QStringLiteral("CameraTetherAgent.IsLaunchAgentFileCurrent - File IO Exception: ") + file.errorString());
        return false;
    }
    // Compared byte for byte: only our own text, every line feed included, is current.
    const QByteArray content = file.read(kMaxPlistBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        log(QStringLiteral("CameraTetherAgent.IsLaunchAgentFileCurrent - File IO Exception: ") + file.errorString());
        return false;
    }
    // At most 65,537 bytes were read, so a huge file is not loaded whole and still compares
    // unequal to the short expected text.
    return !content.isEmpty() && content == kLaunchAgentPlist().toUtf8();
}

// Returns nothing: a missing folder or file is passed over silently, and a failed removal shows
// only in the log. It does not unload the agent, and UnloadLaunchAgent needs the file's path, so
// unload before deleting.
void DeleteLaunchAgentFile()
{
    const FolderItem folder = agentsFolder();
    if (!folder.IsValid() || !folder.IsFolder())
        return;
    FolderItem file = agentFile(folder);
    if (!file.IsValid() || !file.Exists())
        return;
    file.Remove();
    if (file.LastErrorCode() == 0)
        log(QStringLiteral("Camera Tether Launch Agent file deleted."));
    else
        log(QStringLiteral("Unable to delete Launch Agent file : ") + kLaunchAgentFileName);
}

// Loading only registers the agent. RunAtLoad is false in the property list, so the helper does
// not run until StartLaunchAgent.
bool LoadLaunchAgent()
{
    return run({QStringLiteral("load"), LaunchAgentFilePath()}, QStringLiteral("launchctl load error code : "));
}

bool UnloadLaunchAgent()
{
    return run({QStringLiteral("unload"), LaunchAgentFilePath()}, QStringLiteral("launchctl unload error code : "));
}

// Start, stop and list name the agent by its label, while load and unload take the path of the
// file. The label must therefore match the one in the property list.
bool StartLaunchAgent() { return run({QStringLiteral("start"), kAgentLabel}, QStringLiteral("launchctl start error code : ")); }

bool StopLaunchAgent() { return run({QStringLiteral("stop"), kAgentLabel}, QStringLiteral("launchctl stop error code : ")); }

bool IsLaunchAgentRunning()
{
    const ILaunchAgentService::Result result = ILaunchAgentService::Current().RunLaunchctl({QStringLiteral("list"), kAgentLabel});
    if (result.ExitCode != 0) {
        log(QStringLiteral("launchctl list error code : ") + QString::number(result.ExitCode));
        log(QStringLiteral("launchctl list error result : ") + result.Output);
        return false;
    }
    // A loaded agent is listed with exit code 0 even when its process is not running, so the exit
    // code is not enough. The "PID" entry appears only while there is a process.
    return result.Output.contains(QLatin1String("PID"));
}

} // namespace CameraTetherAgent
