/*
 * Tests the socket layer beneath the controller: where it listens, how it cuts the byte stream
 * into packets, what it writes, and how it reports errors. A listening socket and a raw peer share
 * one event loop, so a test writes bytes and then waits for the callbacks to record something.
 * Where nothing more may arrive, SettleEvents() follows that wait, because the wait ends as soon
 * as its condition is met and would miss a surplus packet.
 */
#include "devices/ipc/CCameraIPCPacket.h"
#include "devices/ipc/CIPCCameraSocket.h"
#include "devices/ipc/CIPCSocket.h"
#include "IPCTestPeer.h"
#include "platform/runtime/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// A socket listening at its own path with a peer connected, recording what it raises.
struct LinkedSocket {
    CIPCSocket socket;
    IPCTestPeer peer;
    QStringList received;
    QStringList events;

    LinkedSocket()
    {
        // The callbacks hold a pointer to this struct, so it must stay at its address while the
        // socket can raise anything.
        socket.OnPacketReceived = [this](const CIPCPacketPtr& packet) { received << packet->GetMessage(); };
        socket.OnDisconnected = [this] { events << QStringLiteral("Disconnected"); };
        socket.OnError = [this] { events << QStringLiteral("Error"); };
    }
    bool Link()
    {
        // Listen() is checked through LastErrorCode(). It must come before the peer connects, and
        // the wait is needed because the socket learns of the peer only in the event loop.
        socket.Listen();
        return socket.LastErrorCode() == 0 && peer.Connect(socket.Path())
               && QTest::qWaitFor([&] { return socket.IsConnected(); }, 2000);
    }
};

TEST(IPCSocketTest, EachLinkHasItsOwnFileInTheApplicationDataFolder)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    CIPCSocket cueTrigger;
    CIPCCameraSocket camera;
    // Both paths are known from construction on, before Listen() is called, and differ only in the
    // file name.
    EXPECT_EQ(cueTrigger.Path(), QDir(folder).filePath("com.kelm.orvane.ipc.socket"));
    EXPECT_EQ(camera.Path(), QDir(folder).filePath("com.kelm.orvane.camerahelper.socket"));
    EXPECT_EQ(cueTrigger.LastErrorMessage(), QString());
}

TEST(IPCSocketTest, ReceivedBytesAreCutIntoPacketsAtEachLineFeed)
{
    DebugLog::Capture capture;
    LinkedSocket link;
    ASSERT_TRUE(link.Link());
    // One write with a whole line and the start of the next. The fragment {"mess must be held back
    // until the following write completes it as {"message":"B"}.
    link.peer.Write(R"({"message":"A"})"
                    "\n"
                    R"({"mess)");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.received.isEmpty(); }, 2000));
    SettleEvents();
    EXPECT_EQ(link.received, QStringList{"A"});
    // Completes B, then adds an invalid line, a blank one and C with a carriage return before its
    // line feed. Only the invalid line is logged.
    link.peer.Write(R"(age":"B"})"
                    "\nnot json\n\n"
                    R"({"message":"C"})"
                    "\r\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.received.size() >= 3; }, 2000));
    SettleEvents();
    // The invalid line and the empty one between the valid ones raise nothing.
    EXPECT_EQ(link.received, (QStringList{"A", "B", "C"}));
    EXPECT_EQ(capture.lines(), QStringList{"InvalidJSONException"});
}

TEST(IPCSocketTest, AHandlerThatRunsTheEventLoopSeesEachLineOnceInOrder)
{
    LinkedSocket link;
    ASSERT_TRUE(link.Link());
    link.socket.OnPacketReceived = [&](const CIPCPacketPtr& packet) {
        link.received << packet->GetMessage();
        // As a message box would: more bytes arrive while the handler waits.
        if (link.received.size() == 1) {
            // C is sent while A is still being handled and B is already waiting. The nested event
            // loop must not deliver A again or let C overtake B.
            link.peer.SendMessage(QStringLiteral("C"));
            QTest::qWait(200);
        }
    };
    link.peer.Write("{\"message\":\"A\"}\n{\"message\":\"B\"}\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.received.size() >= 3; }, 3000));
    SettleEvents();
    EXPECT_EQ(link.received, (QStringList{"A", "B", "C"}));
}

TEST(IPCSocketTest, ALineTooLongIsDroppedAndTheLinkGoesOn)
{
    DebugLog::Capture capture;
    LinkedSocket link;
    ASSERT_TRUE(link.Link());
    // A valid object, so only the length can refuse it.
    QByteArray huge = R"({"message":"HUGE","pad":")" + QByteArray(2 * 1024 * 1024, 'x') + "\"}\n";
    // The padding alone is 2097152 bytes, twice the limit of 1048576. AFTER follows in the same
    // write, so dropping has to stop exactly at the line feed.
    link.peer.Write(huge + R"({"message":"AFTER"})" + "\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !link.received.isEmpty(); }, 5000));
    SettleEvents();
    EXPECT_EQ(link.received, QStringList{"AFTER"});
    EXPECT_TRUE(capture.contains("CIPCSocket.Event_DataAvailable - Dropped a line over 1048576 bytes"));
}

TEST(IPCSocketTest, SendWritesTheJSONTextAndOneLineFeed)
{
    LinkedSocket link;
    ASSERT_TRUE(link.Link());
    auto packet = std::make_shared<CIPCPacket>();
    ASSERT_TRUE(packet->CreateCueTriggerEventPacket(QStringLiteral("Ä 1"), 1.0));
    link.socket.Send(packet);
    // A null packet and one with invalid text are skipped without writing anything, so of the four
    // sends only the first and the last reach the peer.
    link.socket.Send(nullptr);
    link.socket.Send(std::make_shared<CIPCPacket>(QStringLiteral("not json")));
    link.socket.Send(packet);
    ASSERT_TRUE(link.peer.WaitForLines(2));
    SettleEvents();
    // Compared byte for byte in UTF-8, so a missing or doubled line feed would show as well.
    const QByteArray line = packet->GetJSONText().toUtf8() + '\n';
    EXPECT_EQ(link.peer.Raw(), line + line);
}

TEST(IPCSocketTest, ListeningServesOneUserOnlyPeerDespiteALeftoverFile)
{
    CIPCCameraSocket socket;
    {
        // Stands for a file left behind by an earlier run; Listen() has to clear it, as a local
        // socket cannot bind to a path that is already taken.
        QFile leftover(socket.Path());
        ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    }
    int connected = 0;
    QObject::connect(&socket, &IPCSocket::Connected, [&] { ++connected; });
    socket.Listen();
    ASSERT_EQ(socket.LastErrorCode(), 0);
    EXPECT_TRUE(socket.IsListening());
    // The mask picks the group and other bits, all of which must be off; the owner's bits are not
    // checked.
    const QFile::Permissions others
        = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(socket.Path()).permissions() & others, QFile::Permissions());

    IPCTestPeer first;
    ASSERT_TRUE(first.Connect(socket.Path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected == 1; }, 2000));
    IPCTestPeer second;
    // While one peer is linked a second is refused, and the first keeps its connection.
    EXPECT_FALSE(second.Connect(socket.Path()));
    SettleEvents();
    EXPECT_EQ(connected, 1);
    EXPECT_TRUE(socket.IsConnected());
    EXPECT_EQ(first.Socket().state(), QLocalSocket::ConnectedState);

    // Saved first, because closing empties Path() and the removed file could not be looked up
    // afterwards.
    const QString path = socket.Path();
    socket.CloseIPCSocket();
    EXPECT_EQ(socket.Path(), QString());
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(IPCSocketTest, ErrorsAreTranslatedAndALostPeerDisconnectsFirst)
{
    struct Case {
        int code;
        const char* message;
        bool withPath;
        QStringList events;
    };
    const QStringList error{"Error"};
    // Codes 101 and 104 have no text of their own and become Unknown. Only 102 raises
    // Disconnected, and it does so before Error; 0 and 108 leave out the path.
    const Case cases[] = {
        {0, "No Error.", false, error},
        {100, "Error: 100 - Error opening and initilising. Path: ", true, error},
        {101, "Error: Unknown. Path: ", true, error},
        {102, "Error: 102 - Connection was terminated. Path: ", true, {"Disconnected", "Error"}},
        {103, "Error: 103 - Unable to resolve hostname. Path: ", true, error},
        {104, "Error: Unknown. Path: ", true, error},
        {105, "Error: 105 - IP address currently in use. Path: ", true, error},
        {106, "Error: 106 - Socket is in an invalid state. Path: ", true, error},
        {107, "Error: 107 - Invalid port number. Path: ", true, error},
        {108, "Error: 108 - Out of memory.", false, error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        LinkedSocket link;
        // No link is needed: the translation and the callbacks run inside this call, so the
        // results can be checked at once.
        link.socket.ReportError(c.code);
        EXPECT_EQ(link.socket.LastErrorMessage(), QString::fromUtf8(c.message) + (c.withPath ? link.socket.Path() : QString()));
        EXPECT_EQ(link.events, c.events);
    }

    // A peer that goes away is reported the same way by the transport.
    LinkedSocket link;
    ASSERT_TRUE(link.Link());
    link.peer.Disconnect();
    ASSERT_TRUE(QTest::qWaitFor([&] { return link.events.size() >= 2; }, 2000));
    EXPECT_EQ(link.events, (QStringList{"Disconnected", "Error"}));
    EXPECT_EQ(link.socket.LastErrorCode(), 102);
}

TEST(IPCSocketTest, TheCameraTwinCarriesCameraPackets)
{
    CIPCCameraSocket socket;
    QList<CCameraIPCPacketPtr> received;
    socket.OnPacketReceived = [&](const CCameraIPCPacketPtr& packet) { received << packet; };
    // The callback is in place before listening starts, so no packet can arrive unheard.
    socket.Listen();
    IPCTestPeer peer;
    ASSERT_TRUE(peer.Connect(socket.Path()));
    peer.Write(R"({"message":"EVENT_FILE_DOWNLOADED","filename":"a.jpg"})"
               "\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !received.isEmpty(); }, 2000));
    EXPECT_EQ(received.first()->GetFileName(), QStringLiteral("a.jpg"));
}

} // namespace
