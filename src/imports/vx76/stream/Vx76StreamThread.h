#pragma once

#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

// What the streaming import and its analysis pass share as threads: the file,
// how far the run has read it, its error and the finished flag the dialogs
// poll. Any failure, thrown or reported, ends in Error/ErrorMessage, and
// ThreadFinished is stored last, so a dialog never waits forever and reads
// the results only then.
class Vx76StreamThread : public WorkerThread {
public:
    int64_t GetProgressPercent() const;
    bool ThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    bool Error() const { return mError.load(); }
    QString ErrorMessage() const;

    // The tick count the dialog noted when it started the run.
    int64_t mStartTicks = 0;

protected:
    void Run() final;
    // The run itself: reads mXMLFile, keeping mBytePosition and mFileSize.
    virtual void Run_XMLReaderChunks() = 0;
    void fail(const QString& message);
    // Before Start: the file and a cleared finished flag.
    void prepare(const QString& path);

    QString mXMLFile;
    std::atomic<uint64_t> mBytePosition{0};
    std::atomic<uint64_t> mFileSize{0};

private:
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mError{false};
    mutable std::mutex mMutex;
    QString mErrorMessage; // guarded by mMutex
};
