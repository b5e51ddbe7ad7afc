#pragma once

#include "devices/IMidiInputBackend.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <mutex>

class RtMidiIn;

// The MIDI client on the platform's sequencer (RtMidi over ALSA). RtMidi calls
// back on a thread of its own; the callback only queues a copy of the bytes,
// and the main thread takes them in its idle calls. A quarter frame arrives as
// its own 2-byte block.
class CMSC_MidiInput : public IMidiInputBackend {
public:
    // None when the platform has no MIDI sequencer.
    static std::unique_ptr<IMidiInputBackend> Create();
    ~CMSC_MidiInput() override;

    QStringList InputPortNames() override;
    bool OpenPort(int index, QString& error) override;
    bool StartPort(QString& error) override;
    void ClosePort() override;
    QList<QByteArray> TakeReceivedBlocks() override;

private:
    explicit CMSC_MidiInput(std::unique_ptr<RtMidiIn> in);
    static void received(double deltaTime, std::vector<unsigned char>* message, void* self);

    std::unique_ptr<RtMidiIn> mIn;
    bool mOpen = false;
    std::mutex mMutex;
    QList<QByteArray> mPending; // guarded by mMutex
};
