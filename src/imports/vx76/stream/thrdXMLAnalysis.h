#pragma once

#include "imports/vx76/stream/Vx76AnalysisResult.h"
#include "imports/vx76/stream/Vx76StreamThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <mutex>

// The pre-analysis of one Vx76 export: reads the whole file in chunks of
// 100,000 bytes, never touching the show, into a fresh analysis result. A cut
// file is no error: it just leaves no file information. A cancel takes effect
// before the next chunk.
class thrdXMLAnalysis : public Vx76StreamThread {
public:
    thrdXMLAnalysis() = default;
    ~thrdXMLAnalysis() override;

    void ProcessFile(const QString& path);
    void CancelAnalysis() { mCancelThread.store(true); }

    // What the run found; read once ThreadFinished is set.
    const Vx76AnalysisResult& Result() const { return mResult; }

protected:
    QString WorkerName() const override { return QStringLiteral("thrdXMLAnalysis"); }

private:
    void Run_XMLReaderChunks() override;

    Vx76AnalysisResult mResult;
    std::atomic<bool> mCancelThread{false};
};
