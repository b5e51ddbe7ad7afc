#pragma once

#include "devices/IMidiInputBackend.h"

#include <QByteArray>
#include <QList>
#include <memory>
#include <mutex>
#include <vector>

class RtMidiIn;

// The MIDI client on the platform's sequencer (RtMidi over ALSA). RtMidi calls
// back on a thread of its own with one whole message at a time; the callback
// only queues a copy of a system-exclusive message, and the main thread takes
// them in its idle calls. Short messages (notes, clock, time code quarter
// frames) are ignored.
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

    // One message as the sequencer hands it over, on any thread.
    void Receive(const std::vector<unsigned char>& message);

protected:
    // Without a sequencer, for a stand-in that answers the port calls itself.
    CMSC_MidiInput();

private:
    explicit CMSC_MidiInput(std::unique_ptr<RtMidiIn> in);
    static void received(double deltaTime, std::vector<unsigned char>* message, void* self);

    std::unique_ptr<RtMidiIn> mIn;
    bool mOpen = false;
    std::mutex mMutex;
    QList<QByteArray> mPending; // guarded by mMutex
};
