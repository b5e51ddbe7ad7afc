/*
 * Owns the MIDI client and remembers which input port is open. On each idle call the client's
 * received blocks are taken, stripped of active-sensing bytes and fed to modMSC_MIDI, so decoding
 * happens in the caller's turn. OpenMidiClient must come before a port can be listed or opened;
 * without a client the idle call does nothing. Each public action on client or port runs its body
 * through RenameFailures under its own name.
 */
#include "devices/modMSC_WinOS.h"

#include "devices/CMSC_MidiInput.h"
#include "devices/modMSC_MIDI.h"
#include "platform/runtime/DebugLog.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/OrvException.h"

#include <QComboBox>

namespace modMSC_WinOS {

namespace {

struct State {
    BackendFactory factory;
    std::unique_ptr<IMidiInputBackend> client;
    // Position in the client's port list, or -1 while none is open; set only after OpenPort
    // succeeds.
    int openPortIndex = -1;
};

State& state()
{
    static State s;
    return s;
}

std::unique_ptr<IMidiInputBackend> makeClient()
{
    if (state().factory)
        return state().factory();
    return CMSC_MidiInput::Create();
}

// Has to run before the client is replaced or reset, since the port is closed through that client.
// The index is cleared in any case, so it never refers to a port of an earlier client.
void closeOpenPort()
{
    State& s = state();
    if (s.client && s.openPortIndex >= 0)
        s.client->ClosePort();
    s.openPortIndex = -1;
}

} // namespace

void SetBackendFactory(BackendFactory factory) { state().factory = std::move(factory); }

void OpenMidiClient()
{
    RenameFailures("modMSC_WinOS.OpenMidiClient", [] {
        closeOpenPort();
        state().client = makeClient();
    });
}

void CloseMidiClient()
{
    RenameFailures("modMSC_WinOS.CloseMidiClient", [] {
        closeOpenPort();
        state().client.reset();
    });
}

bool HasMidiClient() { return bool(state().client); }
int OpenPortIndex() { return state().openPortIndex; }

static void midiIdleBody()
{
    State& s = state();
    if (!s.client)
        return;
    for (const QByteArray& block : s.client->TakeReceivedBlocks())
        Event_DeviceLongData(block);
}

static void buildPortPopupMenuBody(QComboBox* popup)
{
    if (!popup)
        return;
    State& s = state();
    popup->clear();
    popup->addItem(modMSC_MIDI::kMIDI_PORT_NONE());
    // Holds a row of the popup, not a port index: the "None" row comes first, so port 2 sits in
    // row 3.
    int selected = -1;
    if (s.client) {
        const QStringList names = s.client->InputPortNames();
        for (int i = 0; i < names.size(); ++i) {
            popup->addItem(names.at(i).isEmpty() ? QStringLiteral("Unamed ") + QString::number(i) : names.at(i));
            if (s.openPortIndex >= 0 && s.openPortIndex == i)
                selected = popup->count() - 1;
        }
    }
    popup->setCurrentIndex(selected < 0 ? 0 : selected);
}

static void openMidiPortBody(const QString& portName)
{
    State& s = state();
    int index = -1;
    if (s.client) {
        const QStringList names = s.client->InputPortNames();
        // The loop runs on after a match, so among ports of equal name the highest index wins.
        for (int i = 0; i < names.size(); ++i)
            if (names.at(i).compare(portName, Qt::CaseInsensitive) == 0)
                index = i;
    }
    if (index >= 0) {
        // Reached only for a name that was found, which is why an unknown name leaves the current
        // port open.
        closeOpenPort();
        QString error;
        if (!s.client->OpenPort(index, error))
            Prompts::instance().MsgBox(QStringLiteral("MIDI Open Port Error : ") + error);
        else
            s.openPortIndex = index;
        // A port that did not open cannot start either; the user sees both.
        if (!s.client->StartPort(error))
            Prompts::instance().MsgBox(QStringLiteral("MIDI Start Port Error : ") + error);
    }
    // Compares with the same localized text that the popup shows in its first row, so choosing
    // that row closes the port in any language.
    if (portName.compare(modMSC_MIDI::kMIDI_PORT_NONE(), Qt::CaseInsensitive) == 0)
        closeOpenPort();
}

static QByteArray filterPacketBody(const QByteArray& data)
{
    QByteArray filtered;
    filtered.reserve(data.size());
    // Active sensing may arrive in the middle of a message. The decoder goes by byte position, so
    // F0 7F FE 01 must become F0 7F 01 or the device would be read as FE.
    for (const char c : data)
        if (uint8_t(c) != 0xFE)
            filtered.append(c);
    return filtered;
}

static void deviceLongDataBody(const QByteArray& data)
{
    // The size logged is that before filtering, so it can exceed what the decoder gets.
    DebugLog::write(QStringLiteral("MIDI Received: ") + QString::number(data.size()) + QStringLiteral(" bytes."));
    modMSC_MIDI::FeedBlock(FilterPacket(data), modMSC_MIDI::Feeder::MidiPort);
}

void MidiIdle()
{
    RenameFailures("modMSC_WinOS.MidiIdle", [] { midiIdleBody(); });
}

void BuildPortPopupMenu(QComboBox* popup)
{
    RenameFailures("modMSC_WinOS.BuildPortPopupMenu", [popup] { buildPortPopupMenuBody(popup); });
}

void OpenMidiPort(const QString& portName)
{
    RenameFailures("modMSC_WinOS.OpenMidiPort", [&portName] { openMidiPortBody(portName); });
}

QByteArray FilterPacket(const QByteArray& data)
{
    return RenameFailures("CMSC_MidiInput.FilterPacket", [&data] { return filterPacketBody(data); });
}

void Event_DeviceLongData(const QByteArray& data)
{
    RenameFailures("CMSC_MidiInput.DeviceLongData", [&data] { deviceLongDataBody(data); });
}

} // namespace modMSC_WinOS
