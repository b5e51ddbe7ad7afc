/*
 * Tests how MIDI Show Control messages travel from a MIDI port or a UDP datagram through the
 * decoder into an event queue, and how an event becomes a cue action. The fixture replaces the
 * real MIDI client with a fake through a factory and resets the module's static state before and
 * after each test. Decoder tests feed hex text and drain the queue; port tests need Open first,
 * which makes the client, and then MidiIdle, which moves received blocks on. The last two tests
 * need no fixture and check addressing and cue numbers on plain event values.
 */
#include "devices/CMSCEvent.h"
#include "devices/CMSC_MidiInput.h"
#include "devices/IMidiInputBackend.h"
#include "devices/MSCEventActions.h"
#include "devices/modMSC_EthernetGMA.h"
#include "devices/modMSC_MIDI.h"
#include "devices/modMSC_WinOS.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/FreePorts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray bytes(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

// The MIDI client stands for a sequencer with the given ports; what a test
// pushes is handed over at the next idle call.
class FakeMidi : public IMidiInputBackend {
public:
    QStringList ports;
    QStringList calls;
    QList<QByteArray> blocks;
    // Opening and starting then fail through the return value and the error text, without an
    // exception.
    bool openFails = false;
    // Listing the ports and taking blocks then throw, while OpenPort and StartPort do not look at
    // this flag.
    bool fails = false;

    QStringList InputPortNames() override
    {
        if (fails)
            throw OrvException(QStringLiteral("sequencer gone"));
        return ports;
    }
    bool OpenPort(int index, QString& error) override
    {
        calls << QStringLiteral("open %1").arg(index);
        if (openFails)
            error = QStringLiteral("busy");
        return !openFails;
    }
    bool StartPort(QString& error) override
    {
        if (openFails)
            error = QStringLiteral("not open");
        return !openFails;
    }
    void ClosePort() override { calls << QStringLiteral("close"); }
    QList<QByteArray> TakeReceivedBlocks() override
    {
        if (fails)
            throw OrvException(QStringLiteral("sequencer gone"));
        QList<QByteArray> out;
        // Swapping with an empty list hands each block over once and leaves nothing behind for the
        // next idle call.
        out.swap(blocks);
        return out;
    }
};

class MSCInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory captures this fixture, so TearDown has to take it out again before the
        // fixture is gone.
        modMSC_WinOS::SetBackendFactory([this] {
            auto made = std::make_unique<FakeMidi>();
            // Copied when the client is made, so a test has to fill ports before it calls Open.
            made->ports = ports;
            // A borrowed pointer: ownership leaves with the return value, so midi is valid only as
            // long as the client lives.
            midi = made.get();
            return std::unique_ptr<IMidiInputBackend>(std::move(made));
        });
        modMSC_MIDI::ResetForTests();
    }
    void TearDown() override
    {
        modMSC_MIDI::ResetForTests();
        modMSC_WinOS::SetBackendFactory({});
    }
    static std::vector<CMSCEvent> drain()
    {
        std::vector<CMSCEvent> out;
        // GetNextEvent takes the event off the queue, so a later drain sees just what was added in
        // between.
        while (auto e = modMSC_MIDI::GetNextEvent())
            out.push_back(*e);
        return out;
    }
    static void feed(const char* hex) { modMSC_MIDI::FeedBlock(bytes(hex), modMSC_MIDI::Feeder::MidiPort); }

    QStringList ports;
    FakeMidi* midi = nullptr;
    ScriptedPrompts prompts;
    // Declared after prompts because it refers to it and so has to be destroyed first.
    ScopedPrompts scoped{prompts};
    DebugLog::Capture log;
};

// ---- Decoding ----

TEST_F(MSCInput, AGoBecomesOneEventWithItsFieldsAndLogLines)
{
    // After F0 7F come device 1, 02 for show control, format 1 and command 1. The text 31 32 2E 35
    // is the cue "12.5", the 00 ends it, and 33 is the cue list "3". F7 closes the message and
    // triggers the decoding.
    feed("F0 7F 01 02 01 01 31 32 2E 35 00 33 F7");
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Command, CMSCEvent::kGo);
    EXPECT_EQ(events[0].DeviceID, 1);
    EXPECT_EQ(events[0].CommandFormat, 1);
    EXPECT_EQ(events[0].CueNumber, QStringLiteral("12.5"));
    EXPECT_EQ(events[0].CueList, QStringLiteral("3"));
    EXPECT_EQ(events[0].CuePath, QString());
    EXPECT_EQ(events[0].TimeCode, 0);
    const QStringList lines = log.lines();
    // An assertion rather than an expectation, because the indexed reads below need these lines to
    // exist.
    ASSERT_GE(lines.size(), 8);
    // The log writes bytes without a leading zero, so 01 appears as 1.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("F0 7F 1 2 1 1 31 32 2E 35 0 33 F7")));
    EXPECT_EQ(lines[4], QStringLiteral("Cue Number : 12.5"));
    EXPECT_TRUE(modMSC_MIDI::SysExBuffer().isEmpty());
}

TEST_F(MSCInput, MessagesDecodeAsTheCommandAsks)
{
    struct Case {
        const char* hex;
        bool queued;
        int64_t command;
        int64_t device;
        const char* cue;
        const char* list;
        const char* path;
        int64_t timeCode;
    };
    // In a timed go (command 4) five time bytes precede the cue, and the result counts tenths of a
    // second. 01 02 03 0C is 1 h 2 min 3 s and 12 frames: 3723 s plus 12/24 gives 37235. With 21
    // as the hour byte the rate bits say 25 frames, and 12/25 = 0.48 is cut to 37234. A 00
    // separates cue, list and path: a leading one leaves the cue empty, and a third one drops out,
    // so 33 00 34 gives the path "34".
    const Case cases[] = {
        {"F0 7F 7F 02 7F 02 F7", true, 2, 127, "", "", "", 0},
        // Sound (format 10) is not ours.
        {"F0 7F 01 02 10 01 31 F7", false, 0, 0, "", "", "", 0},
        // FIRE: no data read, still queued.
        {"F0 7F 01 02 01 07 05 F7", true, 7, 1, "", "", "", 0},
        {"F0 7F 01 02 01 04 01 02 03 0C 00 31 F7", true, 4, 1, "1", "", "", 37235},
        {"F0 7F 01 02 01 04 21 02 03 0C 00 31 F7", true, 4, 1, "1", "", "", 37234},
        {"F0 7F 01 02 01 01 31 00 32 00 33 00 34 F7", true, 1, 1, "1", "2", "34", 0},
        {"F0 7F 01 02 01 01 00 31 F7", true, 1, 1, "", "1", "", 0},
        // The end byte too early, or none.
        {"F0 7F 01 02 01 F7", false, 0, 0, "", "", "", 0},
        {"F0 7F 01 02 01 01 31", false, 0, 0, "", "", "", 0},
        // Another universal real-time message (time code full frame) is no MSC.
        {"F0 7F 01 01 01 01 31 F7", false, 0, 0, "", "", "", 0},
    };
    for (const Case& c : cases) {
        // The row without an end byte leaves its bytes in the buffer, and no row may depend on the
        // one before it.
        modMSC_MIDI::ClearSysExBuffer();
        feed(c.hex);
        const auto events = drain();
        ASSERT_EQ(events.size(), c.queued ? 1u : 0u) << c.hex;
        // A rejected message has no event to look at, and events[0] would be out of range.
        if (!c.queued)
            continue;
        EXPECT_EQ(events[0].Command, c.command) << c.hex;
        EXPECT_EQ(events[0].DeviceID, c.device) << c.hex;
        EXPECT_EQ(events[0].CueNumber, QString::fromLatin1(c.cue)) << c.hex;
        EXPECT_EQ(events[0].CueList, QString::fromLatin1(c.list)) << c.hex;
        EXPECT_EQ(events[0].CuePath, QString::fromLatin1(c.path)) << c.hex;
        EXPECT_EQ(events[0].TimeCode, c.timeCode) << c.hex;
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Timed_Go Time : 3723.5")));
}

TEST_F(MSCInput, AForeignSysExNeverCostsTheNextGo)
{
    // A vendor message, then a GO: the vendor's F7 throws its bytes away.
    feed("F0 41 10 42 12 40 00 7F F7 F0 7F 01 02 01 01 31 F7");
    // This also empties the queue, so the event checked at the end can only come from the second
    // part.
    ASSERT_EQ(drain().size(), 1u);
    // A vendor message cut short: the next F0 starts over.
    feed("F0 41 10 42");
    feed("F0 7F 01 02 01 01 32 F7");
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].CueNumber, QStringLiteral("2"));
}

TEST_F(MSCInput, EveryByteOfALongForeignMessageIsKeptUntilTheNextStart)
{
    QByteArray flood = bytes("F0 41");
    flood.append(QByteArray(10000, char(0x11)));
    modMSC_MIDI::FeedBlock(flood, modMSC_MIDI::Feeder::Ethernet);
    // The 2 opening bytes plus 10000 data bytes: the buffer has no upper limit that this message
    // would reach.
    EXPECT_EQ(modMSC_MIDI::SysExBuffer().size(), 10002);
    feed("F0 7F 01 02 01 01 31 F7");
    EXPECT_EQ(drain().size(), 1u);
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
}

TEST_F(MSCInput, QuarterFramesAssembleTheTimeCode)
{
    // The high nibble of the data byte picks the slot and the low nibble is its value, so 71 puts
    // 1 into slot 7. That slot holds the top bit of the hours, worth 16, and above it the frame
    // rate code, here 0 for 24 frames.
    feed("F1 71");
    EXPECT_EQ(modMSC_MIDI::QuarterFrames()[7], 1);
    EXPECT_EQ(modMSC_MIDI::CurrentTimeCode().hours, 16);
    EXPECT_TRUE(log.contains(QStringLiteral("24 FPS")));
    // The hours' low nibble, then the last quarter frame again (30 frames, code 3).
    feed("F1 63");
    // The value 7 is binary 0111: the lowest bit gives 16 hours again and the two above it the
    // rate code 3. With the 3 from slot 6 the hours come to 16 + 3 = 19.
    feed("F1 77");
    EXPECT_EQ(modMSC_MIDI::CurrentTimeCode().hours, 19);
    EXPECT_TRUE(log.contains(QStringLiteral("30 FPS")));
    // Over the network a quarter frame is no message of its own.
    log.clear();
    modMSC_MIDI::FeedBlock(bytes("F1 62"), modMSC_MIDI::Feeder::Ethernet);
    EXPECT_FALSE(log.contains(QStringLiteral("F1 62")));
}

TEST_F(MSCInput, TheQueueIsFirstInFirstOutAndLosesNoEvent)
{
    EXPECT_FALSE(modMSC_MIDI::GetNextEvent().has_value());
    for (int i = 0; i < 1000; ++i) {
        CMSCEvent e;
        e.CueNumber = QString::number(i);
        modMSC_MIDI::AddEvent(e);
    }
    // An empty optional is ignored, so the count below stays at 1000.
    modMSC_MIDI::AddEvent(std::nullopt);
    EXPECT_EQ(modMSC_MIDI::QueuedEventCount(), 1000);
    EXPECT_FALSE(log.contains(QStringLiteral("dropped")));
    const auto events = drain();
    ASSERT_EQ(events.size(), 1000u);
    EXPECT_EQ(events.front().CueNumber, QStringLiteral("0"));
    EXPECT_EQ(events.back().CueNumber, QStringLiteral("999"));
}

// ---- UDP input ----

TEST_F(MSCInput, DatagramsAreCheckedBeforeTheyAreRead)
{
    struct Case {
        const char* hex;
        size_t events;
    };
    // The ninth byte has to equal the size of the whole datagram. In the first row 14 hex is 20:
    // 12 header bytes and an 8-byte message. Two messages make 12 + 16 = 28, which is 1C, and the
    // extra F8 in the last row makes 21, which is 15.
    const Case cases[] = {
        {"47 4D 41 00 4D 53 43 00 14 00 00 00 F0 7F 01 02 01 01 31 F7", 1},
        // Length byte wrong, a header byte wrong, cut after the header.
        {"47 4D 41 00 4D 53 43 00 15 00 00 00 F0 7F 01 02 01 01 31 F7", 0},
        {"47 4D 41 00 4D 53 44 00 14 00 00 00 F0 7F 01 02 01 01 31 F7", 0},
        {"47 4D 41 00 4D 53 43 00 14 00 00 00", 0},
        {"47 4D 41 00 4D 53 43", 0},
        // Two messages in one datagram.
        {"47 4D 41 00 4D 53 43 00 1C 00 00 00 F0 7F 01 02 01 01 31 F7 F0 7F 01 02 01 02 32 F7", 2},
        // Only the header and the length decide: a status byte inside the frame is read as it comes.
        {"47 4D 41 00 4D 53 43 00 15 00 00 00 F0 7F 01 02 01 01 F8 31 F7", 1},
    };
    for (const Case& c : cases) {
        modMSC_EthernetGMA::ProcessDatagram(bytes(c.hex));
        EXPECT_EQ(drain().size(), c.events) << c.hex;
    }
    // A datagram cut after 12 bytes costs nothing: the next valid one works.
    modMSC_EthernetGMA::ProcessDatagram(bytes("47 4D 41 00 4D 53 43 00 14 00 00 00"));
    modMSC_EthernetGMA::ProcessDatagram(bytes("47 4D 41 00 4D 53 43 00 14 00 00 00 F0 7F 01 02 01 01 31 F7"));
    EXPECT_EQ(drain().size(), 1u);
    // Stray datagrams leave no trace in the log.
    EXPECT_FALSE(log.contains(QStringLiteral("modMSC_EthernetGMA")));
}

TEST_F(MSCInput, AMessageSplitOverTwoDatagramsIsDecodedAtItsEnd)
{
    // 11 hex is 17, the 12 header bytes and 5 of the message; the second datagram has 12 + 3 = 15,
    // which is 0F. Each one passes the length check by itself, and the decoder's buffer joins the
    // two parts.
    modMSC_EthernetGMA::ProcessDatagram(bytes("47 4D 41 00 4D 53 43 00 11 00 00 00 F0 7F 01 02 01"));
    EXPECT_TRUE(drain().empty());
    modMSC_EthernetGMA::ProcessDatagram(bytes("47 4D 41 00 4D 53 43 00 0F 00 00 00 01 31 F7"));
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].CueNumber, QStringLiteral("1"));
}

TEST_F(MSCInput, TheUdpInputTakesAGoFromAnySender)
{
    // The fraction of the port text is cut off.
    const QString free = FreeUdpPort();
    ASSERT_TRUE(modMSC_EthernetGMA::Open(free + QStringLiteral(".9")));
    ASSERT_TRUE(modMSC_EthernetGMA::IsOpen());
    ASSERT_TRUE(modMSC_EthernetGMA::Socket());
    const quint16 port = modMSC_EthernetGMA::Socket()->localPort();
    EXPECT_EQ(QString::number(port), free);
    QUdpSocket sender;
    sender.writeDatagram(bytes("47 4D 41 00 4D 53 43 00 14 00 00 00 F0 7F 01 02 01 01 31 F7"), QHostAddress::LocalHost, port);
    QElapsedTimer clock;
    clock.start();
    // The socket reports a datagram only while the event loop runs, so the test has to pump events
    // itself. It gives up after three seconds, and the size check below then fails instead of the
    // test hanging.
    while (!modMSC_MIDI::HasEvents() && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const auto events = drain();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].CueNumber, QStringLiteral("1"));
    modMSC_EthernetGMA::Close();
    EXPECT_FALSE(modMSC_EthernetGMA::IsOpen());
    // Closing an input that is already closed has to be harmless.
    modMSC_EthernetGMA::Close();
}

TEST_F(MSCInput, APortOutsideTheRangeIsRefusedLikeAFailedBind)
{
    // Valid ports end at 65535. Text that is no number is refused in the same way as a number out
    // of range.
    for (const char* port : {"0", "abc", "70000", "-5"}) {
        // The comparison below is for the whole list, so messages of the previous port must be
        // gone.
        prompts.clear();
        EXPECT_FALSE(modMSC_EthernetGMA::Open(QString::fromLatin1(port))) << port;
        EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Unable to bind ethernet port.\nError : 107")}) << port;
        EXPECT_FALSE(modMSC_EthernetGMA::IsOpen());
    }
}

// ---- MIDI input ----

TEST_F(MSCInput, AFailingMidiClientReachesTheCallerNamedAfterTheOperation)
{
    modMSC_MIDI::Open();
    // Set only after Open, because midi points to nothing before the factory has run.
    midi->fails = true;
    QComboBox popup;
    // Each operation has to replace the client's own message, "sequencer gone", with its name.
    // OpenMidiPort fails as well, although the fake's OpenPort does not throw, because it looks
    // the name up in the port list first.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"modMSC_WinOS.MidiIdle", [] { modMSC_MIDI::MidiIdle(); }},
        {"modMSC_WinOS.BuildPortPopupMenu", [&popup] { modMSC_MIDI::BuildPortPopupMenu(&popup); }},
        {"modMSC_WinOS.OpenMidiPort", [] { modMSC_MIDI::OpenMidiPort(QStringLiteral("A")); }},
    };
    for (const auto& [name, call] : cases) {
        try {
            call();
            // Without this a call that returns normally would let the test pass.
            ADD_FAILURE() << name << " raised nothing";
        } catch (const OrvException& e) {
            EXPECT_EQ(e.message(), QLatin1String(name));
        }
    }
}

TEST_F(MSCInput, ThePortListShowsNoneThenEachPort)
{
    QComboBox popup;
    modMSC_MIDI::BuildPortPopupMenu(&popup); // no client yet
    ASSERT_EQ(popup.count(), 1);
    EXPECT_EQ(popup.itemText(0), QStringLiteral("None"));

    // The second port has no name and is shown with its zero-based index, hence "Unamed 1".
    ports = {QStringLiteral("A"), QString(), QStringLiteral("A")};
    modMSC_MIDI::Open();
    modMSC_MIDI::BuildPortPopupMenu(&popup);
    QStringList rows;
    for (int i = 0; i < popup.count(); ++i)
        rows << popup.itemText(i);
    EXPECT_EQ(rows, (QStringList{"None", "A", "Unamed 1", "A"}));
    EXPECT_EQ(popup.currentIndex(), 0);

    // The later of two equal names opens, and its row is selected.
    modMSC_MIDI::OpenMidiPort(QStringLiteral("a"));
    EXPECT_EQ(modMSC_WinOS::OpenPortIndex(), 2);
    modMSC_MIDI::BuildPortPopupMenu(&popup);
    // The row is the port index plus one, because "None" takes row 0: port 2 is in row 3.
    EXPECT_EQ(popup.currentIndex(), 3);
    // A nameless port's row opens nothing and leaves the open port open.
    modMSC_MIDI::OpenMidiPort(QStringLiteral("Unamed 1"));
    EXPECT_EQ(modMSC_WinOS::OpenPortIndex(), 2);
    modMSC_MIDI::OpenMidiPort(QStringLiteral("None"));
    EXPECT_EQ(modMSC_WinOS::OpenPortIndex(), -1);
    // The complete record of calls: choosing the nameless row neither opened a port nor closed the
    // open one.
    EXPECT_EQ(midi->calls, (QStringList{"open 2", "close"}));
}

TEST_F(MSCInput, APortThatDoesNotOpenShowsBothErrors)
{
    ports = {QStringLiteral("A")};
    modMSC_MIDI::Open();
    midi->openFails = true;
    modMSC_MIDI::OpenMidiPort(QStringLiteral("A"));
    // StartPort is tried even after OpenPort has failed, which is why the user sees two messages
    // and not one.
    EXPECT_EQ(prompts.messages(), (QStringList{"MIDI Open Port Error : busy", "MIDI Start Port Error : not open"}));
    EXPECT_EQ(modMSC_WinOS::OpenPortIndex(), -1);
}

TEST_F(MSCInput, ReceivedBlocksReachTheDecoderAtTheIdleCall)
{
    ports = {QStringLiteral("A")};
    modMSC_MIDI::Open();
    modMSC_MIDI::OpenMidiPort(QStringLiteral("A"));
    // Active sensing is filtered out, and a message split over two blocks
    // is decoded at its end.
    midi->blocks = {bytes("FE FE"), bytes("F0 7F 01 FE 02 01"), bytes("01 31 F7"), bytes("F1 71")};
    modMSC_MIDI::MidiIdle();
    EXPECT_EQ(drain().size(), 1u);
    EXPECT_TRUE(log.contains(QStringLiteral("MIDI Received: 2 bytes.")));
    EXPECT_EQ(modMSC_MIDI::QuarterFrames()[7], 1);
    EXPECT_EQ(modMSC_WinOS::FilterPacket(bytes("FE 01 FE 02")), bytes("01 02"));

    // Closed, the input is gone with its queue.
    modMSC_MIDI::AddEvent(CMSCEvent{});
    modMSC_MIDI::Close();
    EXPECT_FALSE(modMSC_MIDI::HasEvents());
    EXPECT_FALSE(modMSC_WinOS::HasMidiClient());
}

// The platform's MIDI client with one port "A" and no sequencer behind it: what
// a test hands to Receive comes as the sequencer's thread would hand it over.
class SequencerStandIn : public CMSC_MidiInput {
public:
    QStringList InputPortNames() override { return {QStringLiteral("A")}; }
    bool OpenPort(int, QString&) override { return true; }
    bool StartPort(QString&) override { return true; }
    // Calls Receive on the test's own thread, so the results do not depend on timing.
    void message(const char* hex)
    {
        const QByteArray b = bytes(hex);
        Receive(std::vector<unsigned char>(b.begin(), b.end()));
    }
};

TEST_F(MSCInput, OnlySystemExclusiveMessagesFromThePortReachTheDecoder)
{
    SequencerStandIn* port = nullptr;
    // Replaces the fixture's factory and has to do so before Open, where the client is made.
    modMSC_WinOS::SetBackendFactory([&port] {
        auto made = std::make_unique<SequencerStandIn>();
        port = made.get();
        return std::unique_ptr<IMidiInputBackend>(std::move(made));
    });
    modMSC_MIDI::Open();
    modMSC_MIDI::OpenMidiPort(QStringLiteral("A"));
    ASSERT_TRUE(port);
    // If the F1 71 below got through, it would write 1 into slot 7, as it does for the blocks of
    // FakeMidi. Here CMSC_MidiInput has to drop it in Receive.
    const std::array<int64_t, 8> before = modMSC_MIDI::QuarterFrames();
    // A desk's clock, a note, a quarter frame and stray data around a go.
    for (const char* shortMessage : {"F8", "F8", "90 3C 7F", "F1 71", "FA", "B0 07 64", "F8"})
        port->message(shortMessage);
    port->message("F0 7F 01 02 01 01 31 F7");
    port->message("F8");
    modMSC_MIDI::MidiIdle();
    EXPECT_EQ(drain().size(), 1u);
    // Joining all matching lines makes a second received block fail the comparison, not only a
    // wrong size.
    EXPECT_EQ(log.lines().filter(QStringLiteral("MIDI Received: ")).join(QLatin1Char('\n')).toStdString(),
              "MIDI Received: 8 bytes.");
    EXPECT_EQ(modMSC_MIDI::QuarterFrames(), before);
    modMSC_MIDI::Close();
}

// ---- What an event asks of the show ----

TEST(MSCEventActionsTest, OnlyEventsForThisProgramInItsFormatAreTaken)
{
    struct Case {
        int64_t device, group, format; // settings
        int64_t eventDevice, eventFormat;
        bool addressed;
    };
    // The event's device has to equal the device or the group, or be 127, which addresses every
    // device. A group of 0 matches nothing: device 3 with group 0 refuses an event for device 0.
    // The format has to be equal and has no such wildcard, so 127 fits only 127, and a setting of
    // 0 refuses format 1.
    const Case cases[] = {
        {1, 0, 1, 1, 1, true},    {1, 0, 1, 2, 1, false},    {5, 0, 1, 127, 1, true},    {0, 0, 1, 0, 1, true},
        {3, 0, 1, 0, 1, false},   {0, 115, 1, 115, 1, true}, {0, 115, 1, 116, 1, false}, {1, 0, 0, 1, 1, false},
        {1, 0, 127, 1, 1, false}, {1, 0, 1, 1, 127, false},  {1, 0, 127, 1, 127, true},
    };
    for (const Case& c : cases) {
        CMSCEvent e;
        e.DeviceID = c.eventDevice;
        e.CommandFormat = c.eventFormat;
        const MSCEventActions::Settings s{c.device, c.group, c.format};
        EXPECT_EQ(MSCEventActions::IsAddressed(e, s), c.addressed)
            << c.device << "/" << c.group << "/" << c.format << " <- " << c.eventDevice << "/" << c.eventFormat;
    }
}

TEST(MSCEventActionsTest, CommandsBecomeCueActions)
{
    struct Case {
        int64_t command;
        const char* cue;
        const char* action; // "" for none
        const char* parameter;
        bool alsoMain;
    };
    // Go turns the three parts of "12.5.3" into "5.3", while Stop turns "3.2.1" into "3.2". The
    // result is written as a number, so "5.50" becomes "5.5", "007" becomes "7" and "abc" becomes
    // "0". Without a cue, Go and Jump move to the next cue, but Stop keeps its action with an
    // empty parameter. Only a Go with a cue also concerns the main window, and command 7 asks for
    // nothing.
    const Case cases[] = {
        {1, "12.5.3", "Goto Cue", "5.3", true}, {1, "5.50", "Goto Cue", "5.5", true},
        {1, "abc", "Goto Cue", "0", true},      {1, "", "Goto Next Cue", "", false},
        {2, "3.2.1", "Stop Cue", "3.2", false}, {2, "", "Stop Cue", "", false},
        {3, "007", "Resume Cue", "7", false},   {4, "4", "Jump To Cue", "4", false},
        {4, "", "Jump To Next Cue", "", false}, {7, "1", "", "", false},
    };
    // Matches the device and format given to each event below, so the address check passes and
    // only command and cue decide.
    const MSCEventActions::Settings settings{1, 0, 1};
    for (const Case& c : cases) {
        CMSCEvent e;
        e.DeviceID = 1;
        e.CommandFormat = 1;
        e.Command = c.command;
        e.CueNumber = QString::fromLatin1(c.cue);
        const auto action = MSCEventActions::ActionFor(e, settings);
        if (!*c.action) {
            EXPECT_FALSE(action.has_value()) << c.command;
            continue;
        }
        ASSERT_TRUE(action.has_value()) << c.command << c.cue;
        EXPECT_EQ(action->action, QString::fromLatin1(c.action)) << c.cue;
        EXPECT_EQ(action->parameter, QString::fromLatin1(c.parameter)) << c.cue;
        EXPECT_EQ(action->alsoMainWindow, c.alsoMain) << c.cue;
    }
}

} // namespace
