/*
 * Turns raw MIDI bytes from two inputs into show control events and a running time code. FeedBlock
 * collects bytes in one shared buffer and calls ProcessSysExBuffer when a message or quarter frame
 * is complete; that logs the bytes, offers them to both decoders and empties the buffer.
 * DecodeMSCMessage appends finished events to a queue that GetNextEvent empties from the front,
 * while ProcessQuarterFrame gathers time code digits until the last piece arrives. Open and Close
 * manage the MIDI client and the timer that polls it.
 */
#include "devices/modMSC_MIDI.h"

#include "common/modAppGlobals.h"
#include "devices/modMSC_EthernetGMA.h"
#include "devices/modMSC_WinOS.h"
#include "platform/runtime/EventGuard.h"
#include "platform/text/LocalizedStrings.h"

#include <QList>
#include <QTimer>
#include <memory>

namespace modMSC_MIDI {

namespace {

constexpr uint8_t kSysExStart = 0xF0;
constexpr uint8_t kSysExEnd = 0xF7;
constexpr uint8_t kUniversalRealTime = 0x7F;
constexpr uint8_t kQuarterFrame = 0xF1;
// The sub-identifier of MIDI show control among the universal real-time
// messages; the others (time code, machine control ...) are not ours.
constexpr uint8_t kMSCSubID = 0x02;

// One instance holds everything, so bytes from the MIDI port and from the network meet in the same
// buffer and the same queue.
struct State {
    QList<CMSCEvent> eventQueue;
    QByteArray sysExBuffer;
    // True while the buffer holds a message that began F0 7F; it decides whether the closing F7
    // decodes the buffer or discards it.
    bool mscStarted = false;
    std::unique_ptr<QTimer> midiTimer;
    // The latest four-bit piece for each slot, kept between messages because a full time takes
    // eight of them.
    std::array<int64_t, 8> quarterFrames{};
    TimeCode timeCode;
};

State& state()
{
    static State s;
    return s;
}

QString hex(int64_t value) { return QString::number(value, 16).toUpper(); }

void appendByte(uint8_t b) { state().sysExBuffer.append(char(b)); }

} // namespace

QString kMIDI_PORT_NONE()
{
    return LocalizedStrings::Lookup(QStringLiteral("modMSC_MIDI.kMIDI_PORT_NONE"), QStringLiteral("None"));
}

// ===================================================================
// The MIDI side
// ===================================================================

void Open()
{
    // Events left from before are dropped, so a restart does not fire old cues.
    ClearEventQueue();
    modMSC_WinOS::OpenMidiClient();
    State& s = state();
    s.midiTimer = std::make_unique<QTimer>();
    s.midiTimer->setInterval(100);
    QObject::connect(s.midiTimer.get(), &QTimer::timeout,
                     EventGuard::Guarded(QStringLiteral("modMSC_MIDI.MidiTimer_Action"), [] { MidiIdle(); }));
    s.midiTimer->start();
}

void Close()
{
    State& s = state();
    // The timer exists only between Open and Close, which is also what IsOpen tests; a second
    // Close skips this step.
    if (s.midiTimer) {
        s.midiTimer->stop();
        s.midiTimer.reset();
    }
    modMSC_WinOS::CloseMidiClient();
    modMSC_EthernetGMA::Close();
    ClearEventQueue();
}

bool IsOpen() { return bool(state().midiTimer); }

void MidiIdle() { modMSC_WinOS::MidiIdle(); }

void BuildPortPopupMenu(QComboBox* popup) { modMSC_WinOS::BuildPortPopupMenu(popup); }

void OpenMidiPort(const QString& portName) { modMSC_WinOS::OpenMidiPort(portName); }

// ===================================================================
// Event queue
// ===================================================================

void ClearEventQueue() { state().eventQueue.clear(); }

void AddEvent(const std::optional<CMSCEvent>& event)
{
    if (!event)
        return;
    // Every event waits its turn: a burst is worked off one a tick.
    state().eventQueue.append(*event);
}

bool HasEvents() { return !state().eventQueue.isEmpty(); }
bool IsEventAvailable() { return HasEvents(); }
qsizetype QueuedEventCount() { return state().eventQueue.size(); }

// Hands out the oldest event and removes it, or returns nullopt on an empty queue, so callers need
// not ask HasEvents first.
std::optional<CMSCEvent> GetNextEvent()
{
    QList<CMSCEvent>& queue = state().eventQueue;
    if (queue.isEmpty())
        return std::nullopt;
    return queue.takeFirst();
}

// ===================================================================
// Byte buffer
// ===================================================================

const QByteArray& SysExBuffer() { return state().sysExBuffer; }

void FeedBlock(const QByteArray& block, Feeder feeder)
{
    State& s = state();
    // Set by an F1 outside a message; the next ordinary byte completes the pair. From the MIDI
    // port, F1 35 is thus processed as soon as 35 is appended.
    bool pending = false;
    for (qsizetype k = 0; k < block.size(); ++k) {
        const uint8_t b = uint8_t(block.at(k));
        if (b == kSysExStart) {
            // Whatever came before is no message of ours any more.
            ClearSysExBuffer();
            appendByte(b);
            // Looks one byte ahead, within the block, to tell universal real-time messages from
            // other system-exclusive ones. F0 7E leaves the flag false, so its F7 only clears the
            // buffer.
            s.mscStarted = k + 1 < block.size() && uint8_t(block.at(k + 1)) == kUniversalRealTime;
        } else if (b == kSysExEnd) {
            appendByte(b);
            if (s.mscStarted)
                ProcessSysExBuffer();
            else
                ClearSysExBuffer();
        } else if (b == kQuarterFrame && feeder == Feeder::MidiPort) {
            appendByte(b);
            // Inside a started message the F1 stays plain content and must not trigger early
            // processing, which would empty the half-filled buffer.
            if (!s.mscStarted)
                pending = true;
        } else {
            appendByte(b);
            if (pending) {
                ProcessSysExBuffer();
                pending = false;
            }
        }
    }
}

// Both decoders see the same bytes, but at most one acts: a quarter frame must start with F1 and a
// show control message with F0. Clearing comes last because the decoders read the shared buffer
// directly.
void ProcessSysExBuffer()
{
    const QByteArray& buffer = state().sysExBuffer;
    QString text;
    for (const char c : buffer)
        text += hex(uint8_t(c)) + QLatin1Char(' ');
    if (!text.isEmpty()) {
        DebugLogLine(text);
        ProcessQuarterFrame();
        DecodeMSCMessage();
    }
    ClearSysExBuffer();
}

void ClearSysExBuffer()
{
    State& s = state();
    s.sysExBuffer.clear();
    s.mscStarted = false;
}

// Walks the buffer by position, each stage opening the next: F0, 7F, device, sub-identifier,
// format, command, then data. For F0 7F 01 02 01 01 35 00 31 F7 the device is 1, the cue number
// "5", the cue list "1" and the path empty. If any stage fails, complete stays false and no event
// is queued.
void DecodeMSCMessage()
{
    const QByteArray& buffer = state().sysExBuffer;
    CMSCEvent event;
    QString fields[3];
    int field = 0;
    int timeStep = 1;
    int64_t hr = 0, mn = 0, sc = 0, fr = 0;
    bool start = false, universal = false, header = false, complete = false;

    // A zero byte moves on to the next text field: number, list, path. The index stops at 2, so
    // text after further zeros is added to the path instead of running past the array.
    const auto cueFieldStep = [&](uint8_t b) {
        if (b == 0)
            field = std::min(field + 1, 2);
        else
            fields[field] += QChar(char16_t(b));
    };

    for (qsizetype i = 0; i < buffer.size() && !complete; ++i) {
        const uint8_t b = uint8_t(buffer.at(i));
        if (i == 0 && b == kSysExStart) {
            start = true;
        } else if (i == 1 && b == kUniversalRealTime) {
            universal = start;
        } else if (i == 2 && universal) {
            event.DeviceID = b;
        } else if (i == 3 && universal) {
            header = b == kMSCSubID;
        } else if (i == 4 && header) {
            event.CommandFormat = b;
        } else if (i == 5 && header) {
            // Other formats than the three accepted below never reach the F7 test, so their
            // messages end without an event.
            event.Command = b;
        } else if (i >= 6 && header
                   && (event.CommandFormat == 0x01 || event.CommandFormat == 0x02 || event.CommandFormat == 0x7F)) {
            // Tested before the command, so a command without data handling here still completes
            // and is queued with empty cue fields.
            if (b == kSysExEnd) {
                complete = true;
            } else if (event.Command >= CMSCEvent::kGo && event.Command <= CMSCEvent::kResume) {
                cueFieldStep(b);
            } else if (event.Command == CMSCEvent::kTimedGo) {
                switch (timeStep) {
                case 1: hr = b; break;
                case 2: mn = b; break;
                case 3: sc = b; break;
                case 4: fr = b; break;
                case 5: event.TimeCode = MSCTimeToTenths(hr, mn, sc, fr, b); break;
                default: cueFieldStep(b); break;
                }
                // The first five data bytes are the time; from the sixth on the step stays at 6
                // and the bytes are cue text.
                timeStep = std::min(timeStep + 1, 6);
            }
        }
    }
    if (!complete)
        return;

    event.CueNumber = fields[0];
    event.CueList = fields[1];
    event.CuePath = fields[2];
    DebugLogLine(QStringLiteral("DeviceID : ") + hex(event.DeviceID));
    DebugLogLine(QStringLiteral("CommandFormat : ") + hex(event.CommandFormat));
    DebugLogLine(QStringLiteral("Command : ") + hex(event.Command));
    DebugLogLine(QStringLiteral("Cue Number : ") + event.CueNumber);
    DebugLogLine(QStringLiteral("Cue List : ") + event.CueList);
    DebugLogLine(QStringLiteral("Cue Path : ") + event.CuePath);
    DebugLogLine(QStringLiteral("Timed_Go Time : ") + QString::number(double(event.TimeCode) / 10.0, 'g', 15));
    AddEvent(event);
}

// ===================================================================
// Time
// ===================================================================

int64_t MSCTimeToTenths(int64_t hr, int64_t mn, int64_t sc, int64_t fr, int64_t ff)
{
    (void)ff;
    // The hour byte carries the frame rate in bits 5 and 6 and the hours in the low five bits.
    // Bytes 21 02 03 0C give 25 frames, 1 hour, 2 minutes, 3 seconds and 12 frames: 36000 + 1200 +
    // 30 + 4 = 37234 tenths, the 4.8 from the frames being cut to 4. Types 2 and 3 both count as
    // 30 frames.
    const int64_t type = (hr >> 5) & 0x03;
    const int64_t hours = hr & 0x1F;
    const int64_t minutes = mn & 0x3F;
    const int64_t seconds = sc & 0x3F;
    const int64_t frames = fr & 0x1F;
    const double rate = type == 0 ? 24.0 : (type == 1 ? 25.0 : 30.0);
    return hours * 36000 + minutes * 600 + seconds * 10 + int64_t(double(frames) / rate * 10.0);
}

void ProcessQuarterFrame()
{
    State& s = state();
    const QByteArray& buffer = s.sysExBuffer;
    if (buffer.size() != 2 || uint8_t(buffer.at(0)) != kQuarterFrame)
        return;
    const uint8_t d = uint8_t(buffer.at(1));
    // The high half of the data byte names the slot and the low half is its value: 35 hex puts 5
    // into slot 3. Slots 8 to 15 match neither branch and are ignored.
    const int slot = (d & 0xF0) >> 4;
    const int value = d & 0x0F;
    if (slot >= 0 && slot <= 6) {
        s.quarterFrames[size_t(slot)] = value;
    } else if (slot == 7) {
        // Slot 7 carries the top bit of the hours in bit 0 and the rate in bits 1 and 2, so 73 hex
        // stores 1 and logs "25 FPS". The rate is not stored. This slot alone triggers the update,
        // so the visible time changes once per full set.
        s.quarterFrames[7] = d & 1;
        static const char* const kRates[] = {"24 FPS", "25 FPS", "29.97 FPS", "30 FPS"};
        DebugLogLine(QString::fromLatin1(kRates[(d >> 1) & 0x03]));
        UpdateTimeCode();
    }
}

void UpdateTimeCode()
{
    State& s = state();
    const auto& q = s.quarterFrames;
    // Each part joins two slots, the odd one holding the high digits: hours with slot 7 at 1 and
    // slot 6 at 6 are 16 + 6 = 22.
    s.timeCode.frames = (q[1] << 4) | q[0];
    s.timeCode.seconds = (q[3] << 4) | q[2];
    s.timeCode.minutes = (q[5] << 4) | q[4];
    s.timeCode.hours = (q[7] << 4) | q[6];
    DebugLogLine(QString::number(s.timeCode.hours) + QLatin1Char(':') + QString::number(s.timeCode.minutes) + QLatin1Char(':')
                 + QString::number(s.timeCode.seconds) + QLatin1Char(':') + QString::number(s.timeCode.frames));
}

TimeCode CurrentTimeCode() { return state().timeCode; }
std::array<int64_t, 8> QuarterFrames() { return state().quarterFrames; }

void DebugLogLine(const QString& text) { modAppGlobals::WriteDebugLog(text, true); }

void ResetForTests()
{
    Close();
    State& s = state();
    // Close leaves the byte buffer and time code alone, so they are reset separately here.
    ClearSysExBuffer();
    s.quarterFrames = {};
    s.timeCode = {};
}

} // namespace modMSC_MIDI
