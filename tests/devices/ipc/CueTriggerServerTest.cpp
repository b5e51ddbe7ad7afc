#include "devices/ipc/CArtNetControllerServer.h"
#include "IPCTestPeer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QString SocketPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("com.kelm.orvane.ipc.socket");
}

TEST(CueTriggerServerTest, ACompletedCueReachesAConnectedHelperOnly)
{
    CArtNetControllerServer server;
    // Not initialised: no socket, nothing to send through.
    server.SendCueTriggerEvent(QStringLiteral("1"), 1.0);
    EXPECT_EQ(server.IPCSocket(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(SocketPath()));

    server.Initialise();
    ASSERT_TRUE(server.IPCSocket());
    EXPECT_TRUE(server.IPCSocket()->IsListening());
    // Nobody connected yet: lost, not queued.
    server.SendCueTriggerEvent(QStringLiteral("2"), 2.0);
    server.SendCueTriggerEvent(QStringLiteral("3"), 3.0);

    IPCTestPeer helper;
    ASSERT_TRUE(helper.Connect(SocketPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.Connected(); }, 2000));
    server.SendCueTriggerEvent(QStringLiteral("5"), 300 / 60.0);
    ASSERT_TRUE(helper.WaitForLines(1));
    SettleEvents();
    ASSERT_EQ(helper.Lines().size(), 1);
    const QJsonObject event = QJsonDocument::fromJson(helper.Lines().first()).object();
    EXPECT_EQ(event.value("message").toString(), QStringLiteral("EVENT_CUE_TRIGGER"));
    EXPECT_EQ(event.value("parameters").toObject(), (QJsonObject{{"cue_number", QStringLiteral("5")}, {"cue_duration", 5.0}}));
    EXPECT_TRUE(event.value("timestamp").isDouble());

    server.Close();
    server.SendCueTriggerEvent(QStringLiteral("6"), 1.0);
    SettleEvents();
    EXPECT_EQ(helper.Lines().size(), 1);
}

// The program holds no cue-trigger server: a completed cue sends nothing and
// the close closes nothing. One put there takes the cue and is closed by the
// program's close, and kept.
TEST(CueTriggerServerTest, TheProgramsServerTakesACompletedCueWhenThereIsOne)
{
    ASSERT_EQ(CueTriggerLink::ArtNetIPCController(), nullptr);
    CueTriggerLink::CueTimerCompleted(QStringLiteral("1"), 1.0);
    CueTriggerLink::Close();

    CueTriggerLink::SetArtNetIPCController(std::make_unique<CArtNetControllerServer>());
    CArtNetControllerServer* server = CueTriggerLink::ArtNetIPCController();
    ASSERT_TRUE(server);
    server->Initialise();
    IPCTestPeer helper;
    ASSERT_TRUE(helper.Connect(SocketPath()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server->Connected(); }, 2000));
    CueTriggerLink::CueTimerCompleted(QStringLiteral("12.5"), 2.5);
    ASSERT_TRUE(helper.WaitForLines(1));
    const QJsonObject event = QJsonDocument::fromJson(helper.Lines().first()).object();
    EXPECT_EQ(event.value("parameters").toObject(), (QJsonObject{{"cue_number", QStringLiteral("12.5")}, {"cue_duration", 2.5}}));

    CueTriggerLink::Close();
    EXPECT_EQ(CueTriggerLink::ArtNetIPCController(), server);
    EXPECT_EQ(server->IPCSocket(), nullptr);
    CueTriggerLink::SetArtNetIPCController(nullptr);
}

} // namespace
