#pragma once

#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "platform/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

// The pre-analysis of one Vx76 export: reads the whole file in chunks of
// 100,000 bytes, never touching the show, into a fresh analysis result. A cut
// file is no error: it just leaves no file information. Every failure ends in
// Error/ErrorMessage; ThreadFinished is stored last, and the result is read
// only once it is set. A cancel takes effect before the next chunk.
class thrdXMLAnalysis : public WorkerThread {
public:
    thrdXMLAnalysis() = default;
    ~thrdXMLAnalysis() override;

    void ProcessFile(const QString& path);
    int64_t GetProgressPercent() const;
    void CancelAnalysis() { mCancelThread.store(true); }

    bool ThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    bool Error() const { return mError.load(); }
    QString ErrorMessage() const;
    // What the run found; read once ThreadFinished is set.
    const Vx76AnalysisResult& Result() const { return mResult; }

    int64_t mStartTicks = 0;

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdXMLAnalysis"); }

private:
    void Run_XMLReaderChunks();
    void fail(const QString& message);

    QString mXMLFile;
    Vx76AnalysisResult mResult;
    std::atomic<uint64_t> mBytePosition{0};
    std::atomic<uint64_t> mFileSize{0};
    std::atomic<bool> mCancelThread{false};
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mError{false};
    mutable std::mutex mMutex;
    QString mErrorMessage; // guarded by mMutex
};
