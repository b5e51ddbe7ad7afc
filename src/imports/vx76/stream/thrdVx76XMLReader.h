#pragma once

#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/stream/Vx76ImportOptions.h"
#include "imports/vx76/stream/modVx76StreamImport.h"
#include "imports/vx76/stream/Vx76StreamThread.h"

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
class thrdVx76XMLReader : public Vx76StreamThread {
public:
    // Makes the writers of a run; tests hand in writers that fail.
    using WriterFactory = std::function<std::unique_ptr<modVx76StreamImport>(Vx76ImportContext&, Vx76ImportOptions)>;

    explicit thrdVx76XMLReader(Vx76ImportContext ctx, WriterFactory factory = {});
    ~thrdVx76XMLReader() override;

    // Starts the import of that file (an empty path: the run fails at once).
    void ProcessFile(const QString& path, const Vx76ImportOptions& options);
    // The run stops before its next chunk and rolls back.
    void CancelImport() { mCancelImport.store(true); }

    // Read once ThreadFinished is set.
    bool Cancelled() const { return mCancelled.load(); }
    modVx76StreamImport::Counts ImportCounts() const;
    // The run's context: its show's control type is the one the run wrote.
    const Vx76ImportContext& Context() const { return mCtx; }
    bool VersionInfoSaved() const { return mVersionInfoSaved.load(); }

protected:
    QString WorkerName() const override { return QStringLiteral("thrdVx76XMLReader"); }
    // After each chunk has parsed; a seam for tests.
    virtual void chunkParsed() {}

private:
    void Run_XMLReaderChunks() override;

    Vx76ImportContext mCtx;
    WriterFactory mFactory;
    Vx76ImportOptions mOptions;
    std::unique_ptr<modVx76StreamImport> mWriter;
    std::atomic<bool> mCancelImport{false};
    std::atomic<bool> mCancelled{false};
    std::atomic<bool> mVersionInfoSaved{false};
};
