/*
 * Tests the download that asks an Eos console for its patch, cue list and group counts, one
 * question at a time. A worker waits on the current request until a reply or the time-out settles
 * it, then moves on; the debug log's "Request" lines show the progress. The tests go from a single
 * request, through a download with a captured sender and a hand-moved clock, to the socket link
 * and a real UDP exchange. Sending needs running timers, so the tests wait with Qt's
 * event-processing waits. The last two tests cover how version and patch replies are logged.
 */
#include "devices/osc/COSCDownload.h"
#include "devices/osc/COSCSocket.h"
#include "platform/runtime/DebugLog.h"
#include "platform/text/FwTicks.h"
#include "platform/network/SocketErrors.h"
#include "support/FreePorts.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUdpSocket>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using AduroOSC::OSCMethod;
using AduroOSC::OSCMethodDelegate;
using AduroOSC::OSCParameter;
using ORV_OSC::COSCDownload;
using ORV_OSC::COSCDownloadRequest;
using ORV_OSC::COSCSocket;

namespace {

// The tick clock held still until the test moves it; the real one comes back
// at the end. Declared before any download, so every worker has stopped
// reading it by then.
struct ManualClock {
    ManualClock()
    {
        // The source captures this object's address, so the clock must stay in place and outlive
        // its readers.
        FwTicks::SetSource([this] { return now.load(); });
    }
    ~ManualClock() { FwTicks::SetSource({}); }
    // Atomic because the test moves it while a worker thread reads it.
    std::atomic<int64_t> now{1000};
};

QStringList DownloadLines(const DebugLog::Capture& log)
{
    // Other entries may share the log, so only those starting with "Request" count towards the
    // expected sequences.
    QStringList lines;
    for (const QString& line : log.lines())
        if (line.startsWith(QLatin1String("Request")))
            lines << line;
    return lines;
}

bool WaitForLines(const DebugLog::Capture& log, int count, int timeoutMs = 2000)
{
    // Events keep running during this wait; a plain sleep would hold up the timers and sockets the
    // download depends on.
    return QTest::qWaitFor([&] { return DownloadLines(log).size() >= count; }, timeoutMs);
}

struct SentMessage {
    QString address;
    QList<OSCParameter> parameters;
};

} // namespace

// Answer and TimeOut both try to settle the request and return true only to the call that does.
// The loser gets false and leaves the stored outcome alone, so "/second" doesn't replace the first
// reply and "/late" leaves the timed-out request without one.
TEST(OSCDownloadRequest, EndsAnsweredOrTimedOutNeverBoth)
{
    COSCDownloadRequest answered;
    EXPECT_FALSE(answered.Processed());
    EXPECT_TRUE(answered.Answer(QStringLiteral("/eos/out/get/patch/count"), {OSCParameter::Int32(4)}));
    EXPECT_FALSE(answered.TimeOut());
    EXPECT_FALSE(answered.Answer(QStringLiteral("/second"), {}));
    EXPECT_TRUE(answered.Processed());
    EXPECT_FALSE(answered.TimedOut());
    EXPECT_EQ(answered.OSCReplyAddress(), QStringLiteral("/eos/out/get/patch/count"));
    EXPECT_EQ(answered.OSCReplyParameters(), QList<OSCParameter>{OSCParameter::Int32(4)});

    COSCDownloadRequest given;
    EXPECT_TRUE(given.TimeOut());
    EXPECT_FALSE(given.Answer(QStringLiteral("/late"), {OSCParameter::Int32(1)}));
    EXPECT_TRUE(given.Processed());
    EXPECT_TRUE(given.TimedOut());
    EXPECT_TRUE(given.OSCReplyAddress().isEmpty());
    EXPECT_TRUE(given.OSCReplyParameters().isEmpty());
}

TEST(OSCDownloadRequest, AReplyRacingTheTimeOutHasOneWinner)
{
    for (int round = 0; round < 2000; ++round) {
        COSCDownloadRequest request;
        std::atomic<bool> go{false};
        bool answered = false;
        bool timedOut = false;
        std::thread worker([&] {
            // Spinning on the flag lets both calls start almost together, once the thread is
            // already running; the many rounds vary which comes first.
            while (!go.load()) {
            }
            timedOut = request.TimeOut();
        });
        go.store(true);
        answered = request.Answer(QStringLiteral("/r"), {OSCParameter::Int32(round)});
        // timedOut is a plain bool written by the other thread, so it may be read only after the
        // join.
        worker.join();
        ASSERT_NE(answered, timedOut) << round;
        ASSERT_EQ(request.TimedOut(), timedOut) << round;
        // A reply that lost must leave no trace: the address is empty exactly when the time-out
        // won.
        ASSERT_EQ(request.OSCReplyAddress().isEmpty(), timedOut) << round;
    }
}

TEST(OSCDownload, AsksThreeQuestionsOnceEachAndGivesUpAfterThreeHundredTicks)
{
    ManualClock clock;
    DebugLog::Capture log;
    std::vector<SentMessage> sent;
    // The sender only records, so the test itself plays the console and decides when a request is
    // answered.
    COSCDownload download([&](const QString& a, const QList<OSCParameter>& p) { sent.push_back({a, p}); });
    download.RunThread();

    // The first question goes out once, however many timer periods pass.
    ASSERT_TRUE(WaitForLines(log, 1));
    // A quarter of a second of real time passes while the tick clock stands at 1000, so a resend
    // would show but a time-out can't occur.
    QTest::qWait(250);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].address, QStringLiteral("/eos/get/patch/count"));
    EXPECT_EQ(sent[0].parameters, QList<OSCParameter>{OSCParameter::Nil()});
    const auto first = download.GetRequest();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Processing);
    // This releases the worker, which logs "Request Replied" and asks the next question; with the
    // first "Request Sent." that makes the three lines awaited below.
    ASSERT_TRUE(first->Answer(QStringLiteral("/eos/out/get/patch/count"), {OSCParameter::Int32(24)}));

    // The second: 300 ticks after its making it still waits, one more and it
    // is given up.
    ASSERT_TRUE(WaitForLines(log, 3));
    const auto second = download.GetRequest();
    // Each question gets a request object of its own, so first keeps its reply while second waits.
    ASSERT_NE(second, first);
    EXPECT_EQ(second->OSCRequestAddress, QStringLiteral("/eos/get/cuelist/count"));
    // The clock hasn't moved since the second question was made, so its Timestamp is 1000: at 1300
    // it still waits and at 1301 it ends.
    clock.now = second->Timestamp + 300;
    // Real time for the worker to look at the moved clock; without it the check could pass before
    // the worker has noticed.
    QTest::qWait(60);
    EXPECT_FALSE(second->Processed());
    clock.now = second->Timestamp + 301;
    ASSERT_TRUE(WaitForLines(log, 5));
    EXPECT_TRUE(second->TimedOut());

    // A late reply to the last question changes nothing.
    clock.now = clock.now + 302;
    // The third question was made with the clock at 1301, so 1603 is 302 ticks later and ends the
    // worker's last wait.
    ASSERT_TRUE(download.Wait(2000));
    const auto third = download.GetRequest();
    EXPECT_FALSE(third->Answer(QStringLiteral("/eos/out/get/group/count"), {}));
    // Leaves time for a stray fourth question or a second outcome line, either of which would
    // break the exact lists below.
    QTest::qWait(250);
    EXPECT_EQ(DownloadLines(log), (QStringList{"Request Sent.", "Request Replied", "Request Sent.", "Request Timed Out",
                                               "Request Sent.", "Request Timed Out"}));
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].address, QStringLiteral("/eos/get/group/count"));
    EXPECT_EQ(sent[2].parameters, QList<OSCParameter>{OSCParameter::Nil()});
}

TEST(OSCDownload, AQuestionNotYetSentTimesOutAllTheSame)
{
    ManualClock clock;
    DebugLog::Capture log;
    COSCDownload download({});
    std::shared_ptr<COSCDownloadRequest> request;
    // Asked from a thread of the test's own: no timer runs, nothing is sent.
    std::thread asker([&] { request = download.RequestSend(QStringLiteral("/eos/get/patch/count"), {}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return download.GetRequest() != nullptr; }, 1000));
    // Moved only after the request exists: it was stamped 1000, so 1301 ends it. Moving the clock
    // earlier would stamp it 1301 and the wait would never end.
    clock.now = clock.now + 301;
    asker.join();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->TimedOut());
    // Processing stays false for a question that was never sent, and its time-out writes no log
    // line.
    EXPECT_FALSE(request->Processing);
    // An empty address must be turned down at once; with the clock standing still, a wait here
    // would hang the test.
    EXPECT_EQ(download.RequestSend(QString(), {OSCParameter::Nil()}), nullptr);
    EXPECT_TRUE(DownloadLines(log).isEmpty());
}

TEST(OSCDownload, KillingItMidWaitStopsAtOnceWithoutAnOutcome)
{
    ManualClock clock;
    DebugLog::Capture log;
    int sends = 0;
    auto download = std::make_unique<COSCDownload>([&](const QString&, const QList<OSCParameter>&) { ++sends; });
    download->RunThread();
    // The "Request Sent." line shows that the worker is now inside its wait, which is the state to
    // be interrupted.
    ASSERT_TRUE(WaitForLines(log, 1));
    QElapsedTimer took;
    took.start();
    download->KillThread();
    // The tick clock stands still, so no time-out can end the wait; only the kill itself can
    // finish the worker this soon.
    EXPECT_LT(took.elapsed(), 500);
    EXPECT_TRUE(download->IsFinished());
    // Goes well past the 300-tick limit to show that the stopped download doesn't log a time-out
    // afterwards.
    clock.now = clock.now + 1000;
    QTest::qWait(250);
    download.reset();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(DownloadLines(log), QStringList{"Request Sent."});
}

TEST(OSCDownload, TheLinkMatchesRepliesToTheCurrentQuestionOnly)
{
    // With the ticks held still no question can time out, so a request becomes processed only
    // through a reply.
    ManualClock clock;
    DebugLog::Capture log;
    COSCSocket link;
    const OSCMethodDelegate patchReply{QStringLiteral("/eos/out/get/patch/count")};

    // No download yet: a reply finds nothing to answer.
    link.SetConsoleType(QStringLiteral("ETC EOS Family"));
    link.EOS_DelegateGet(patchReply, {OSCParameter::Int32(1)});
    // Only an Eos link downloads.
    link.SetConsoleType(QStringLiteral("Highend Whole Hog 4"));
    link.EOS_DownloadShowData();
    EXPECT_EQ(link.EOS_OSCDownload(), nullptr);

    link.SetConsoleType(QStringLiteral("ETC EOS Family"));
    link.EOS_DownloadShowData();
    const auto first = link.EOS_OSCDownload();
    ASSERT_TRUE(first);
    // The worker makes its request on its own thread, so it may not exist yet when the download
    // starts.
    ASSERT_TRUE(QTest::qWaitFor([&] { return first->GetRequest() != nullptr; }, 1000));
    // A second download stops the first and takes its place; only its
    // questions are answered from now on.
    link.EOS_DownloadShowData();
    const auto second = link.EOS_OSCDownload();
    ASSERT_NE(second, first);
    EXPECT_TRUE(first->IsFinished());
    // Being replaced is not an outcome: the first download's request stays neither answered nor
    // timed out.
    EXPECT_FALSE(first->GetRequest()->Processed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->GetRequest() != nullptr; }, 1000));
    const auto patch = second->GetRequest();

    // The reply must match the current question's whole address. This one belongs to a later
    // question, and the next merely begins with the right address.
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/get/cuelist/count"), {OSCParameter::Int32(9)});
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/get/patch/count/x"), {OSCParameter::Int32(9)});
    EXPECT_FALSE(patch->Processed());
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/get/patch/count"), {OSCParameter::Int32(24)});
    EXPECT_TRUE(patch->Processed());
    EXPECT_FALSE(patch->TimedOut());
    EXPECT_EQ(patch->OSCReplyAddress(), QStringLiteral("/eos/out/get/patch/count"));
    EXPECT_EQ(patch->OSCReplyParameters(), QList<OSCParameter>{OSCParameter::Int32(24)});
    EXPECT_FALSE(first->GetRequest()->Processed());

    // The worker moves on; the old reply coming again answers nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return second->GetRequest() != patch; }, 1000));
    // The current question is now the cue list count, so a repeated patch reply fits neither it
    // nor the settled request, which keeps 24 and not 25.
    const auto cuelists = second->GetRequest();
    link.EOS_DelegateGet(patchReply, {OSCParameter::Int32(25)});
    EXPECT_FALSE(cuelists->Processed());
    EXPECT_EQ(patch->OSCReplyParameters(), QList<OSCParameter>{OSCParameter::Int32(24)});
    // Another console type routes no "get" reply to the download.
    link.SetConsoleType(QStringLiteral("None"));
    // This address does fit the current question, so the changed console type is the only thing
    // that holds it back.
    link.Handler_UnhandledMethod(QStringLiteral("/eos/out/get/cuelist/count"), {OSCParameter::Int32(3)});
    EXPECT_FALSE(cuelists->Processed());
}

TEST(OSCDownload, AgainstAConsoleThatAnswersOnlyThePatchCount)
{
    QUdpSocket console;
    // Port 0 lets the system pick a free port, which the link is then given through localPort().
    ASSERT_TRUE(console.bind(QHostAddress::LocalHost, 0));
    auto link = std::make_unique<COSCSocket>();
    const QString localPort = FreeUdpPort();
    ASSERT_EQ(link->ConnectToConsoleUDP(QStringLiteral("127.0.0.1"), localPort, QStringLiteral("127.0.0.1"),
                                        QString::number(console.localPort()), QStringLiteral("ETC EOS Family")),
              SocketErrors::kNoError);
    QStringList asked;
    QObject::connect(&console, &QUdpSocket::readyRead, [&] {
        while (console.hasPendingDatagrams()) {
            // Sized to the waiting datagram and left uninitialized, since readDatagram fills it.
            QByteArray packet(int(console.pendingDatagramSize()), Qt::Uninitialized);
            QHostAddress from;
            quint16 port = 0;
            console.readDatagram(packet.data(), packet.size(), &from, &port);
            const auto message = OSCMethod::Decode(packet);
            if (!message)
                continue;
            asked << message->Address + QLatin1Char(' ') + message->TypeTags();
            // The reply goes back to the address and port the question came from; the other two
            // questions are noted but left unanswered.
            if (message->Address == QLatin1String("/eos/get/patch/count"))
                console.writeDatagram(OSCMethod(QStringLiteral("/eos/out/get/patch/count"), {OSCParameter::Int32(48)}).Encode(),
                                      from, port);
        }
    });

    DebugLog::Capture log;
    QElapsedTimer took;
    took.start();
    link->EOS_DownloadShowData();
    const auto download = link->EOS_OSCDownload();
    ASSERT_TRUE(download);
    // No ManualClock here: the two unanswered questions run to their limits in real time, hence
    // the long bound.
    ASSERT_TRUE(QTest::qWaitFor([&] { return download->IsFinished(); }, 16000));
    EXPECT_LT(took.elapsed(), 16000);
    EXPECT_EQ(DownloadLines(log), (QStringList{"Request Sent.", "Request Replied", "Request Sent.", "Request Timed Out",
                                               "Request Sent.", "Request Timed Out"}));
    // Each question carries a single nil argument, which OSC writes as the type tag N after the
    // comma.
    EXPECT_EQ(asked, (QStringList{"/eos/get/patch/count ,N", "/eos/get/cuelist/count ,N", "/eos/get/group/count ,N"}));

    // A download under way when the link goes: the worker is waited for.
    link->EOS_DownloadShowData();
    const auto running = link->EOS_OSCDownload();
    // The first download left six lines, so the seventh is the second download's first "Request
    // Sent." and its worker is waiting for a reply.
    ASSERT_TRUE(WaitForLines(log, 7));
    link.reset();
    // The shared pointer keeps the download object alive past the link, but its worker must have
    // stopped by the time the link's destruction returns.
    EXPECT_TRUE(running->IsFinished());
    const qsizetype atQuit = DownloadLines(log).size();
    QTest::qWait(250);
    EXPECT_EQ(DownloadLines(log).size(), atQuit);
}

TEST(OSCDownload, VersionRepliesKeepTheirLastText)
{
    COSCSocket link;
    DebugLog::Capture log;
    const OSCMethodDelegate version{QStringLiteral("/eos/out/get/version")};
    // The arguments are searched by kind: "3.2.1" replaces "2.9" and the integer between them is
    // passed over.
    link.EOS_DelegateGetVersion(version, {OSCParameter::String(QStringLiteral("2.9")), OSCParameter::Int32(3),
                                          OSCParameter::String(QStringLiteral("3.2.1"))});
    EXPECT_EQ(link.EOSConsoleVersion(), QStringLiteral("3.2.1"));
    // A reply without a string clears the version instead of keeping the old one.
    link.EOS_DelegateGetVersion(version, {OSCParameter::Float32(1)});
    EXPECT_TRUE(link.EOSConsoleVersion().isEmpty());
    EXPECT_EQ(log.lines(), (QStringList{"EOS Version: 3.2.1 Received.", "EOS Version:  Received."}));
}

TEST(OSCDownload, PatchRepliesAreLoggedByTheirFields)
{
    // The fields are read by position, from the index to the gel; the tenth argument appears
    // nowhere in the expected lines.
    const QList<OSCParameter> entry{OSCParameter::Int32(3),
                                    OSCParameter::String(QStringLiteral("UID7")),
                                    OSCParameter::String(QStringLiteral("Spot L")),
                                    OSCParameter::String(QStringLiteral("Maker")),
                                    OSCParameter::String(QStringLiteral("Model X")),
                                    OSCParameter::Int32(101),
                                    OSCParameter::Int32(102),
                                    OSCParameter::Int32(255),
                                    OSCParameter::String(QStringLiteral("R02")),
                                    OSCParameter::String(QStringLiteral("ignored"))};
    QList<OSCParameter> wrongKinds = entry;
    // A field of the wrong kind falls back to an empty text or 0 without shifting the rest: the
    // integer 5 gives an empty UID and the float 101 gives address 0.
    wrongKinds[1] = OSCParameter::Int32(5);
    wrongKinds[5] = OSCParameter::Float32(101);
    // In "/eos/out/get/patch/12/1/list/0/1" the parts after "patch" are channel 12, part 1, the
    // data kind, index 0 and count 1. Only the kind "list" has its arguments logged, and parts
    // that a short address lacks are logged as empty.
    const struct {
        const char* name;
        QString address;
        QList<OSCParameter> parameters;
        QStringList lines;
    } cases[] = {
        {"list entry",
         "/eos/out/get/patch/12/1/list/0/1",
         entry,
         {"EOS Patch Data Received.", "Channel: 12 Part: 1 Data: list Index: 0 Of: 1",
          "Index: 3 UID: UID7 Label: Spot L Man: Maker Model: Model X Address: 101 Inten Address: 102 Level: 255 Gel: R02"}},
        {"other data kind",
         "/eos/out/get/patch/12/1/notes/0/1",
         entry,
         {"EOS Patch Data Received.", "Channel: 12 Part: 1 Data: notes Index: 0 Of: 1"}},
        {"arguments of other kinds",
         "/eos/out/get/patch/12/1/list/0/1",
         wrongKinds,
         {"EOS Patch Data Received.", "Channel: 12 Part: 1 Data: list Index: 0 Of: 1",
          "Index: 3 UID:  Label: Spot L Man: Maker Model: Model X Address: 0 Inten Address: 102 Level: 255 Gel: R02"}},
        {"short address", "/eos/out/get/patch/12", {}, {"EOS Patch Data Received.", "Channel: 12 Part:  Data:  Index:  Of: "}},
    };
    for (const auto& c : cases) {
        COSCSocket link;
        DebugLog::Capture log;
        link.EOS_DelegateGetPatch(OSCMethodDelegate{c.address}, c.parameters);
        EXPECT_EQ(log.lines(), c.lines) << c.name;
    }
}
