/*
 * Runs CIPCController as server and as client over a real local socket and compares the events and
 * log lines it gives with exact lists. A recording subclass notes poll and quit events and lets a
 * test run the poll check by hand, while an IPCTestPeer or a second controller answers from the
 * other end. Both ends share the test's own event loop, so an answer arrives only while the test
 * waits; a check run without that wait would find the peer silent.
 */
#include "devices/ipc/CIPCController.h"
#include "IPCTestPeer.h"
#include "platform/runtime/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A controller of either role that records what it raises and lets the test
// drive the poll check instead of waiting a second per tick.
class RecordingController : public CIPCController {
public:
    explicit RecordingController(bool server)
    {
        // The role has to stand before Initialise(), which makes a server log "Listening" and a
        // client log "Connecting...".
        mIsServer = server;
        // One hour in milliseconds, so the real timer does not fire during a test and the number
        // of polls sent equals the number of Tick() calls.
        mPollPeriodMs = 3600 * 1000;
    }
    void Tick() { Handler_IPCPollTimer(); }
    QStringList events;

protected:
    void Event_PollConnected() override { events << QStringLiteral("PollConnected"); }
    void Event_PollDisconnected() override { events << QStringLiteral("PollDisconnected"); }
    void Event_ReplyPoll(const CIPCPacketPtr&) override { events << QStringLiteral("ReplyPoll"); }
    void Event_RequestPoll(const CIPCPacketPtr&) override { events << QStringLiteral("RequestPoll"); }
    void Event_RequestQuit(const CIPCPacketPtr&) override { events << QStringLiteral("RequestQuit"); }
};

QString SocketPath()
{
    // The file name is spelled out instead of being asked of the controller, so a changed path
    // makes the peers fail to connect. The same text also fills the path into the expected log
    // lines.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("com.kelm.orvane.ipc.socket");
}

bool WaitConnected(const CIPCController& controller)
{
    // qWaitFor runs the event loop, without which the controller would not learn of the new link;
    // it gives up with false after 2000 ms.
    return QTest::qWaitFor([&] { return controller.Connected(); }, 2000);
}

TEST(IPCControllerTest, TheServerReportsOnlyChangesOfAPeersAnswers)
{
    RecordingController server(true);
    server.Initialise();
    EXPECT_FALSE(server.IsPolling());
    IPCTestPeer peer(true);
    ASSERT_TRUE(peer.Connect(SocketPath()));
    ASSERT_TRUE(WaitConnected(server));
    // The poll timer runs only while a peer is connected.
    EXPECT_TRUE(server.IsPolling());

    for (int tick = 1; tick <= 5; ++tick) {
        server.Tick();
        // The answer must be in before the next check, or that check would raise PollDisconnected
        // and spoil the counts below.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.events.count("ReplyPoll") == tick; }, 2000)) << tick;
    }
    EXPECT_EQ(server.events.count("PollConnected"), 1);
    // The first check of a new link counts the peer as alive before any answer has come, so
    // PollConnected precedes the first ReplyPoll.
    EXPECT_EQ(server.events.first(), QStringLiteral("PollConnected"));
    EXPECT_EQ(server.events.count("PollDisconnected"), 0);
    EXPECT_EQ(peer.Count("REQUEST_POLL"), 5);

    peer.SetAnswerPolls(false);
    // This check still sees the answer to poll 5 and raises nothing, then sends poll 6, the first
    // to stay unanswered.
    server.Tick();
    ASSERT_TRUE(peer.WaitForLines(6));
    server.events.clear();
    // The first of these two checks finds poll 6 unanswered and raises PollDisconnected; the
    // second finds the same silence and raises nothing, because only a change is reported. Both
    // still send a poll, which makes 8 lines at the peer.
    server.Tick();
    server.Tick();
    EXPECT_EQ(server.events, QStringList{"PollDisconnected"});
    // Polls 7 and 8 must have reached the peer before it answers again, so that the single
    // ReplyPoll below comes from the message sent by hand.
    ASSERT_TRUE(peer.WaitForLines(8));

    // Answers again: counted alive at the first check after the answer.
    peer.SetAnswerPolls(true);
    peer.SendMessage(QStringLiteral("REPLY_POLL"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.events.contains("ReplyPoll"); }, 2000));
    server.Tick();
    EXPECT_EQ(server.events, (QStringList{"PollDisconnected", "ReplyPoll", "PollConnected"}));
}

TEST(IPCControllerTest, ALostPeerIsLoggedAndTheNextOneIsServed)
{
    DebugLog::Capture capture;
    RecordingController server(true);
    server.Initialise();
    EXPECT_EQ(capture.lines(), QStringList{"Listening"});
    {
        IPCTestPeer peer;
        ASSERT_TRUE(peer.Connect(SocketPath()));
        ASSERT_TRUE(WaitConnected(server));
        // Drops the "Listening" of the first start, so the wait below can only be met by the
        // restart.
        capture.clear();
        peer.Disconnect();
        // Waits for the restart as well as the loss, since the log is compared as a whole right
        // after.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !server.Connected() && capture.contains("Listening"); }, 2000));
    }
    EXPECT_EQ(capture.lines(), (QStringList{"CIPCController Event - Disconnected", "CIPCController Event Error : LostConnection",
                                            "CIPCController IPC Socket Error Event : LostConnection", "Listening"}));
    // The cue-trigger server raises nothing of its own on a lost peer.
    EXPECT_TRUE(server.events.isEmpty());
    EXPECT_FALSE(server.IsPolling());

    IPCTestPeer next(true);
    ASSERT_TRUE(next.Connect(SocketPath()));
    ASSERT_TRUE(WaitConnected(server));
    // The second peer gets exactly one poll for one check, so nothing meant for the lost peer is
    // carried over to the new link.
    server.Tick();
    ASSERT_TRUE(next.WaitForLines(1));
    EXPECT_EQ(next.Messages(), QStringList{"REQUEST_POLL"});
}

TEST(IPCControllerTest, TheClientAnswersPollsAndHandsOnRequests)
{
    RecordingController server(true);
    server.Initialise();
    // Started after the server is up, so its "Listening" stays out and only the client's line is
    // compared.
    DebugLog::Capture capture;
    RecordingController client(false);
    client.Initialise();
    EXPECT_EQ(capture.lines(), QStringList{"Connecting..."});
    ASSERT_TRUE(WaitConnected(client));
    ASSERT_TRUE(WaitConnected(server));

    server.Tick();
    server.Tick();
    // The server's second ReplyPoll proves that the client has handled both polls. On its side the
    // first poll raises PollConnected and then RequestPoll, the second only RequestPoll.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.events.count("ReplyPoll") == 2; }, 2000));
    EXPECT_EQ(client.events, (QStringList{"PollConnected", "RequestPoll", "RequestPoll"}));

    // Messages of the other role, and unknown ones, raise nothing.
    auto packet = [](const QString& message) {
        auto p = std::make_shared<CIPCPacket>();
        p->CreateMessagePacket(message);
        return p;
    };
    client.SendPacket(packet("REQUEST_POLL"));
    client.SendPacket(packet("REQUEST_QUIT"));
    server.SendPacket(packet("REPLY_POLL"));
    server.SendPacket(packet("request_quit"));
    // Sent last on purpose: the link keeps the order, so once this one arrives the client has
    // already read REPLY_POLL and the lower-case request_quit, which must not match.
    server.SendPacket(packet("REQUEST_QUIT"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.events.contains("RequestQuit"); }, 2000));
    // The two packets sent to the server travel the other way and are not covered by the wait
    // above, so they get time to arrive here.
    SettleEvents();
    EXPECT_EQ(client.events, (QStringList{"PollConnected", "RequestPoll", "RequestPoll", "RequestQuit"}));
    EXPECT_EQ(server.events.count("ReplyPoll"), 2);

    // The server goes: a client that had been polled reports it, and polls
    // on the next link count as new.
    server.Close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.events.count("PollDisconnected") == 1; }, 2000));
    EXPECT_FALSE(client.Connected());
    RecordingController again(true);
    again.Initialise();
    // Closing first ends the old link's state, and Initialise() then connects to the new server at
    // the same path.
    client.Close();
    client.Initialise();
    ASSERT_TRUE(WaitConnected(again));
    again.Tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.events.contains("ReplyPoll"); }, 2000));
    // One PollConnected for each of the two links, although the client object is the same.
    EXPECT_EQ(client.events.count("PollConnected"), 2);
}

TEST(IPCControllerTest, SocketErrorsAreLoggedAndOnlyALostLinkOrAnAddressInUseRestarts)
{
    struct Case {
        int code;
        QStringList lines;
        // Whether the controller puts a new socket in place of the one that reported the error.
        bool restarts;
    };
    const Case cases[] = {
        {0, {"CIPCController Event - No Error."}, false},
        {100,
         {"CIPCController Event - Error: 100 - Error opening and initilising. Path: %1",
          "CIPCController IPC Socket Error Event - Error: 100 - Error opening and initilising. Path: %1"},
         false},
        {106,
         {"CIPCController Event - Error: 106 - Socket is in an invalid state. Path: %1",
          "CIPCController IPC Socket Error Event - Error: 106 - Socket is in an invalid state. Path: %1"},
         false},
        {108,
         {"CIPCController Event - Error: 108 - Out of memory.",
          "CIPCController IPC Socket Error Event - Error: 108 - Out of memory."},
         false},
        {105,
         {"CIPCController Event - Error: 105 - IP address currently in use. Path: %1",
          "CIPCController IPC Socket Error Event - Error: 105 - IP address currently in use. Path: %1", "Listening"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        RecordingController server(true);
        server.Initialise();
        // Kept for comparing addresses after ReportError(); in the restarting case the controller
        // no longer holds this socket, so the pointer must not be followed then.
        CIPCSocket* socket = server.IPCSocket();
        ASSERT_TRUE(socket);
        DebugLog::Capture capture;
        socket->ReportError(c.code);
        QStringList expected;
        // Only lines with a %1 go through arg(), which would otherwise warn about a missing
        // placeholder.
        for (const QString& line : c.lines)
            expected << (line.contains("%1") ? line.arg(SocketPath()) : line);
        EXPECT_EQ(capture.lines(), expected);
        EXPECT_EQ(server.IPCSocket() == socket, !c.restarts);
        if (c.restarts) {
            ASSERT_TRUE(server.IPCSocket());
            EXPECT_TRUE(server.IPCSocket()->IsListening()) << "restarted at once";
        }
    }
}

TEST(IPCControllerTest, AnAddressInUseIsRetriedAtOnceEveryTime)
{
    DebugLog::Capture capture;
    RecordingController server(true);
    server.Initialise();
    // Every socket finds its address in use; each is replaced by a listening one at once.
    for (int attempt = 0; attempt < 4; ++attempt) {
        CIPCSocket* socket = server.IPCSocket();
        ASSERT_TRUE(socket) << attempt;
        // The event loop is not run between this call and the checks, so the replacement must be
        // in place when ReportError() returns; a delayed retry would fail here.
        socket->ReportError(105);
        ASSERT_NE(server.IPCSocket(), nullptr) << attempt;
        EXPECT_NE(server.IPCSocket(), socket) << attempt;
        EXPECT_TRUE(server.IPCSocket()->IsListening()) << attempt;
    }
    // One line from Initialise() and one from each of the four restarts.
    EXPECT_EQ(capture.lines().count("Listening"), 5);
}

TEST(IPCControllerTest, NothingIsSentWithoutALinkAndClosingTwiceIsHarmless)
{
    RecordingController server(true);
    server.Close();
    auto packet = std::make_shared<CIPCPacket>();
    packet->CreateMessagePacket(QStringLiteral("REQUEST_QUIT"));
    server.SendPacket(packet);
    server.Initialise();
    IPCTestPeer peer;
    ASSERT_TRUE(peer.Connect(SocketPath()));
    // Before the server has seen the peer connect, the packet is dropped.
    server.SendPacket(packet);
    ASSERT_TRUE(WaitConnected(server));
    server.Close();
    server.SendPacket(packet);
    server.Close();
    // Gives wrongly written bytes time to reach the peer, so the empty result covers all three
    // sends: before Initialise(), before the link was seen, and after Close().
    SettleEvents();
    EXPECT_TRUE(peer.Lines().isEmpty());
    EXPECT_FALSE(server.IsPolling());
    EXPECT_FALSE(QFile::exists(SocketPath()));
}

} // namespace
