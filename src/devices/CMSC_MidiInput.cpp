/*
 * Collects system-exclusive MIDI messages from an RtMidi input port and hands them over in
 * batches. Create makes the client, then OpenPort must succeed before StartPort, which registers
 * the callback. From then on received and Receive fill mPending on RtMidi's thread, and
 * TakeReceivedBlocks empties it on the caller's; the mutex guards that list alone.
 */
#include "devices/CMSC_MidiInput.h"

#include <RtMidi.h>

std::unique_ptr<IMidiInputBackend> CMSC_MidiInput::Create()
{
    try {
        auto in = std::make_unique<RtMidiIn>(RtMidi::UNSPECIFIED, "Orvane");
        // Show control is system exclusive; timing and active sensing
        // are short messages, which the input ignores.
        in->ignoreTypes(false, true, true);
        // The constructor is private, which std::make_unique cannot reach, hence the plain new.
        return std::unique_ptr<IMidiInputBackend>(new CMSC_MidiInput(std::move(in)));
    } catch (const RtMidiError&) {
        return nullptr;
    }
}

CMSC_MidiInput::CMSC_MidiInput(std::unique_ptr<RtMidiIn> in) : mIn(std::move(in)) {}

CMSC_MidiInput::CMSC_MidiInput() = default;

CMSC_MidiInput::~CMSC_MidiInput() { ClosePort(); }

QStringList CMSC_MidiInput::InputPortNames()
{
    QStringList names;
    try {
        const unsigned int count = mIn->getPortCount();
        for (unsigned int i = 0; i < count; ++i)
            names << QString::fromStdString(mIn->getPortName(i));
    } catch (const RtMidiError&) {
    }
    // After an error this holds the names read before it, possibly none.
    return names;
}

bool CMSC_MidiInput::OpenPort(int index, QString& error)
{
    try {
        mIn->openPort(unsigned(index), "Orvane MSC In");
        mOpen = true;
        return true;
    } catch (const RtMidiError& e) {
        error = QString::fromStdString(e.getMessage());
        return false;
    }
}

bool CMSC_MidiInput::StartPort(QString& error)
{
    if (!mOpen) {
        error = QStringLiteral("The MIDI port is not open.");
        return false;
    }
    try {
        mIn->setCallback(&CMSC_MidiInput::received, this);
        return true;
    } catch (const RtMidiError& e) {
        error = QString::fromStdString(e.getMessage());
        return false;
    }
}

void CMSC_MidiInput::ClosePort()
{
    if (!mOpen)
        return;
    try {
        // The callback is removed before the port closes; blocks still queued are dropped below,
        // so a reopened port starts with an empty list.
        mIn->cancelCallback();
        mIn->closePort();
    } catch (const RtMidiError&) {
    }
    mOpen = false;
    std::lock_guard<std::mutex> lock(mMutex);
    mPending.clear();
}

QList<QByteArray> CMSC_MidiInput::TakeReceivedBlocks()
{
    std::lock_guard<std::mutex> lock(mMutex);
    QList<QByteArray> blocks;
    // Swapping keeps the lock short, so the callback thread hardly waits.
    blocks.swap(mPending);
    return blocks;
}

void CMSC_MidiInput::Receive(const std::vector<unsigned char>& message)
{
    // RtMidi joins a system-exclusive message before it calls back, so it
    // starts with its F0; anything else is a short message.
    if (message.empty() || message.front() != 0xF0)
        return;
    // RtMidi keeps ownership of the vector, so the bytes are copied, and this is done before
    // taking the lock.
    QByteArray block(reinterpret_cast<const char*>(message.data()), qsizetype(message.size()));
    std::lock_guard<std::mutex> lock(mMutex);
    mPending.append(std::move(block));
}

void CMSC_MidiInput::received(double, std::vector<unsigned char>* message, void* self)
{
    if (!message || !self)
        return;
    static_cast<CMSC_MidiInput*>(self)->Receive(*message);
}
