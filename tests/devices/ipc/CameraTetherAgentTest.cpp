#include "devices/ipc/CameraTetherAgent.h"
#include "platform/runtime/DebugLog.h"
#include "platform/desktop/ILaunchAgentService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes, QFileDevice::Permissions permissions = {})
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    if (permissions)
        file.setPermissions(permissions);
}

// A private home with a Library folder, a helper program beside a fake
// program folder, and a fake launchctl first on PATH that records each
// call's arguments and answers with a chosen status and output.
class TetherAgent : public ::testing::Test {
protected:
    QTemporaryDir root;
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldPath = qgetenv("PATH");
    QString program;

    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(root.filePath("home/Library")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("bin")));
        ASSERT_TRUE(QDir().mkpath(root.filePath("Orvane & Co")));
        program = root.filePath("Orvane & Co/ORVCameraAgent");
        writeAll(program, "#!/bin/sh\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        writeAll(root.filePath("bin/launchctl"),
                 "#!/bin/sh\n"
                 "d=$(dirname \"$0\")\n"
                 "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$d/argv\"; done\n"
                 "printf -- '--\\n' >> \"$d/argv\"\n"
                 "cat \"$d/output\" 2>/dev/null\n"
                 "exit $(cat \"$d/status\" 2>/dev/null || echo 0)\n",
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("HOME", root.filePath("home").toUtf8());
        qputenv("PATH", root.filePath("bin").toUtf8() + ":" + oldPath);
        ILaunchAgentService::SetCurrent(std::make_shared<LaunchctlService>());
        CameraTetherAgent::SetAgentProgramPath(program);
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        qputenv("PATH", oldPath);
        ILaunchAgentService::SetCurrent(nullptr);
        CameraTetherAgent::SetAgentProgramPath(QString());
    }

    QString plistPath() const { return root.filePath("home/Library/LaunchAgents/com.kelm.orvcameraagent.plist"); }
    void answer(int status, const QByteArray& output = {})
    {
        writeAll(root.filePath("bin/status"), QByteArray::number(status));
        writeAll(root.filePath("bin/output"), output);
    }
    // Each call's arguments, joined by spaces.
    QStringList calls()
    {
        QStringList result;
        QStringList current;
        for (const QString& line : QString::fromUtf8(readAll(root.filePath("bin/argv"))).split('\n', Qt::SkipEmptyParts)) {
            if (line == "--") {
                result << current.join(' ');
                current.clear();
            } else {
                current << line;
            }
        }
        return result;
    }
    QByteArray expectedPlist() const
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
               "<plist version=\"1.0\">\n"
               "<dict>\n"
               "\t<key>Label</key>\n"
               "\t<string>com.kelm.orvcameraagent</string>\n"
               "\t<key>Program</key>\n"
               "\t<string>"
               + program.toUtf8().replace("&", "&amp;")
               + "</string>\n"
                 "\t<key>RunAtLoad</key>\n"
                 "\t<false/>\n"
                 "</dict>\n"
                 "</plist>\n";
    }
};

TEST_F(TetherAgent, AFirstInstallMakesTheFolderAndWritesTheTwelveLinesOnce)
{
    DebugLog::Capture log;
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentFileInstalled());
    EXPECT_TRUE(CameraTetherAgent::InstallLaunchAgentFile());
    EXPECT_EQ(log.lines(),
              (QStringList{"LaunchAgents folder does not exist in the users Library folder.",
                           "Created LaunchAgents folder in users Library folder.", "Camera Tether Launch Agent file written."}));
    const QByteArray written = readAll(plistPath());
    EXPECT_EQ(written, expectedPlist());
    EXPECT_EQ(written.count('\n'), 12);
    EXPECT_TRUE(CameraTetherAgent::IsLaunchAgentFileInstalled());
    EXPECT_TRUE(CameraTetherAgent::IsLaunchAgentFileCurrent());

    // Present already, whatever it holds: left alone.
    writeAll(plistPath(), "edited by hand");
    log.clear();
    EXPECT_FALSE(CameraTetherAgent::InstallLaunchAgentFile());
    EXPECT_EQ(log.lines(), QStringList{"Camera Tether Launch Agent file exists."});
    EXPECT_EQ(readAll(plistPath()), "edited by hand");
}

TEST_F(TetherAgent, OnlyTheExactTextIsCurrent)
{
    ASSERT_TRUE(QDir().mkpath(root.filePath("home/Library/LaunchAgents")));
    QByteArray otherProgram = expectedPlist();
    otherProgram.replace("ORVCameraAgent</string>", "ORVCameraAgent2</string>");
    const std::pair<const char*, QByteArray> cases[] = {
        {"exact", expectedPlist()},
        {"empty", QByteArray()},
        {"CR LF", QByteArray(expectedPlist()).replace("\n", "\r\n")},
        {"no final line feed", expectedPlist().chopped(1)},
        {"another program", otherProgram},
        {"trailing bytes", expectedPlist() + "x"},
    };
    for (const auto& [name, bytes] : cases) {
        writeAll(plistPath(), bytes);
        EXPECT_EQ(CameraTetherAgent::IsLaunchAgentFileCurrent(), QByteArray(name) == "exact") << name;
    }
    QFile::remove(plistPath());
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentFileCurrent());
}

// A helper that is missing shows only when launchd fails to start it.
TEST_F(TetherAgent, TheFileIsWrittenAlsoForAHelperProgramThatIsNotThere)
{
    CameraTetherAgent::SetAgentProgramPath(root.filePath("missing/ORVCameraAgent"));
    DebugLog::Capture log;
    EXPECT_TRUE(CameraTetherAgent::InstallLaunchAgentFile());
    EXPECT_TRUE(CameraTetherAgent::IsLaunchAgentFileCurrent());
    EXPECT_EQ(log.lines().last(), "Camera Tether Launch Agent file written.");
}

TEST_F(TetherAgent, DeletingRemovesTheFileAndIsSilentWithoutOne)
{
    DebugLog::Capture log;
    CameraTetherAgent::DeleteLaunchAgentFile();
    EXPECT_TRUE(log.lines().isEmpty());
    ASSERT_TRUE(CameraTetherAgent::InstallLaunchAgentFile());
    log.clear();
    CameraTetherAgent::DeleteLaunchAgentFile();
    EXPECT_FALSE(QFileInfo::exists(plistPath()));
    EXPECT_EQ(log.lines(), QStringList{"Camera Tether Launch Agent file deleted."});
}

TEST_F(TetherAgent, EachCommandRunsLaunchctlWithItsArgumentsAndReportsItsStatus)
{
    struct Case {
        bool (*operation)();
        QString arguments;
        QString errorLine;
    };
    const Case cases[] = {
        {CameraTetherAgent::LoadLaunchAgent, "load " + plistPath(), "launchctl load error code : 5"},
        {CameraTetherAgent::UnloadLaunchAgent, "unload " + plistPath(), "launchctl unload error code : 5"},
        {CameraTetherAgent::StartLaunchAgent, "start com.kelm.orvcameraagent", "launchctl start error code : 5"},
        {CameraTetherAgent::StopLaunchAgent, "stop com.kelm.orvcameraagent", "launchctl stop error code : 5"},
    };
    for (const Case& c : cases) {
        QFile::remove(root.filePath("bin/argv"));
        DebugLog::Capture log;
        answer(0);
        EXPECT_TRUE(c.operation()) << c.arguments.toStdString();
        EXPECT_TRUE(log.lines().isEmpty());
        answer(5);
        EXPECT_FALSE(c.operation());
        EXPECT_EQ(log.lines(), QStringList{c.errorLine});
        EXPECT_EQ(calls(), (QStringList{c.arguments, c.arguments}));
    }
    EXPECT_TRUE(QFileInfo(plistPath()).isAbsolute());
}

TEST_F(TetherAgent, TheHelperRunsOnlyWhenItsListingShowsAProcessId)
{
    DebugLog::Capture log;
    answer(0, "{\n\t\"PID\" = 4711;\n\t\"Label\" = \"com.kelm.orvcameraagent\";\n};\n");
    EXPECT_TRUE(CameraTetherAgent::IsLaunchAgentRunning());
    answer(0, "{\n\t\"LastExitStatus\" = 0;\n};\n");
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentRunning());
    EXPECT_TRUE(log.lines().isEmpty());
    answer(3, "Could not find service");
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentRunning());
    EXPECT_EQ(log.lines(),
              (QStringList{"launchctl list error code : 3", "launchctl list error result : Could not find service"}));
    EXPECT_EQ(calls().last(), "list com.kelm.orvcameraagent");
}

TEST_F(TetherAgent, WithoutLaunchctlEveryCommandFailsWithOneLine)
{
    qputenv("PATH", root.filePath("home").toUtf8());
    DebugLog::Capture log;
    EXPECT_FALSE(CameraTetherAgent::StartLaunchAgent());
    EXPECT_EQ(log.lines(), QStringList{"launchctl start error code : 127"});
}

TEST_F(TetherAgent, WhereThereAreNoLaunchAgentsNothingIsWrittenIntoTheHome)
{
    ILaunchAgentService::SetCurrent(std::make_shared<NoLaunchAgentService>());
    DebugLog::Capture log;
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentFileInstalled());
    EXPECT_FALSE(CameraTetherAgent::InstallLaunchAgentFile());
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentFileCurrent());
    EXPECT_FALSE(CameraTetherAgent::LoadLaunchAgent());
    EXPECT_FALSE(CameraTetherAgent::IsLaunchAgentRunning());
    EXPECT_EQ(log.lines(),
              (QStringList{"LaunchAgents folder does not exist in the users Library folder.", "launchctl load error code : 127",
                           "launchctl list error code : 127", "launchctl list error result : "}));
    EXPECT_EQ(QDir(root.filePath("home/Library")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    EXPECT_FALSE(QFileInfo::exists(root.filePath("bin/argv")));
}

} // namespace
