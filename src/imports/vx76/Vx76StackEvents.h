#pragma once

#include "platform/XmlDoc.h"

#include <QString>
#include <QXmlStreamAttributes>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

// What the stacks of a Vx76 document read as, in document order: each root
// "stacks" element, each "stack" in it (with its attributes), each "cue" of a
// stack as its own tree, and the text runs and other elements between them
// (the stack import counts them as child nodes). The read stops at the first
// error, the root's end or the document's end.
struct Vx76StackEvent {
    enum class Kind { StacksStart, StacksEnd, StackStart, StackEnd, Cue, Text, Skipped, End, Error };
    Kind kind = Kind::End;
    QXmlStreamAttributes attributes; // StackStart
    std::unique_ptr<XmlNode> cue;    // Cue
    QString errorText;               // Error: the reader's message
    int errorNumber = 0;
    int64_t errorLine = 0;
};

// Reads the stack events of a document on a thread of its own, a bounded way
// ahead of the import that takes them, so reading the cue trees and saving
// their rows overlap. The reading thread touches nothing but its own file;
// letting the reader go stops and joins it, whatever it was doing.
class Vx76StackEventReader {
public:
    // Reads the file at `path`, without its control characters when `stripped`.
    Vx76StackEventReader(const QString& path, bool stripped, size_t ahead = 64);
    ~Vx76StackEventReader();
    Vx76StackEventReader(const Vx76StackEventReader&) = delete;
    Vx76StackEventReader& operator=(const Vx76StackEventReader&) = delete;

    // The next event; after End or Error, End again.
    Vx76StackEvent Next();

private:
    void run(const QString& path, bool stripped);
    // False once the taker has let go: the read ends.
    bool push(Vx76StackEvent event);

    const size_t mAhead;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::deque<Vx76StackEvent> mEvents; // guarded by mMutex
    bool mStopped = false;              // guarded by mMutex
    bool mFinished = false;             // guarded by mMutex: the last event is queued
    std::thread mThread;
};
