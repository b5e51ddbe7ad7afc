#pragma once

#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "platform/WorkerThread.h"

#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// One streaming import of a Vx76 export into the context's show. The file is
// opened first (a missing one fails with nothing removed); then the removal of
// the data the run replaces and every chunk of 100,000 bytes run in one
// transaction, which is committed only when the whole document parsed: a
// malformed chunk, a cut file, a writer's exception, a refused commit or a
// cancel roll all of it back, leave the counts at 0 and the show as it was.
// Every failure ends in Error/ErrorMessage; ThreadFinished is stored last, so
// the dialog polling it never waits forever and reads the results only then.
class thrdVx76XMLReader : public WorkerThread {
public:
    // Makes the writers of a run; tests hand in writers that fail.
    using WriterFactory = std::function<std::unique_ptr<modVx76StreamImport>(Vx76ImportContext&, Vx76ImportOptions)>;

    explicit thrdVx76XMLReader(Vx76ImportContext ctx, WriterFactory factory = {});
    ~thrdVx76XMLReader() override;

    // Starts the import of that file (an empty path: the run fails at once).
    void ProcessFile(const QString& path, const Vx76ImportOptions& options);
    int64_t GetProgressPercent() const;
    // The run stops before its next chunk and rolls back.
    void CancelImport() { mCancelImport.store(true); }

    bool ThreadFinished() const { return mThreadFinished.load(std::memory_order_acquire); }
    // Read once ThreadFinished is set.
    bool Error() const { return mError.load(); }
    bool Cancelled() const { return mCancelled.load(); }
    QString ErrorMessage() const;
    modVx76StreamImport::Counts ImportCounts() const;
    // The run's context: its show's control type is the one the run wrote.
    const Vx76ImportContext& Context() const { return mCtx; }
    bool VersionInfoSaved() const { return mVersionInfoSaved.load(); }

    // The tick count the dialog noted when it started the run.
    int64_t mStartTicks = 0;

protected:
    void Run() override;
    QString WorkerName() const override { return QStringLiteral("thrdVx76XMLReader"); }
    // After each chunk has parsed; a seam for tests.
    virtual void chunkParsed() {}

private:
    void Run_XMLReaderChunks();
    void fail(const QString& message);

    Vx76ImportContext mCtx;
    WriterFactory mFactory;
    Vx76ImportOptions mOptions;
    std::unique_ptr<modVx76StreamImport> mWriter;
    QString mXMLFile;
    std::atomic<uint64_t> mBytePosition{0};
    std::atomic<uint64_t> mFileSize{0};
    std::atomic<bool> mCancelImport{false};
    std::atomic<bool> mCancelled{false};
    std::atomic<bool> mVersionInfoSaved{false};
    std::atomic<bool> mThreadFinished{false};
    std::atomic<bool> mError{false};
    mutable std::mutex mMutex;
    QString mErrorMessage; // guarded by mMutex
};
