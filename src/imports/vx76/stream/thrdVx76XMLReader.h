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

class Vx76ReplacedKinds;

// One streaming import of a Vx76 export into the context's show. The removal
// of each kind the run replaces is tried first: when the show refuses one,
// the run ends with its error and the file is kept out. Each then waits, and
// goes in with the first of the file's rows of its kind that the show takes
// (the show's console format with the run's first stored rows); a kind the
// show takes none of keeps its old rows, and the kinds the file brings no row
// of are removed at the end of its rows, when the show holds rows of the file
// or the file brought none. The file is read in chunks of 100,000 bytes, each
// parsed in a transaction of its own and committed after it. A run that
// imports the cues of chosen stacks holds its cue rows and their cue data
// from the file's first cue on in one unit (CueRowsUnit) until the show took
// a cue row of the file with its cue data, and commits them with it; when it
// took none, the unit is taken back whole at the run's end, and the show
// keeps the cue lists and cue data it held (a cue's data never stands without
// its cue row). Rows of other kinds are no part of it: a unit still holding
// when one comes (the stacks before the patch) is set aside, its cue rows
// written again after, and those rows go in at their chunks' commits. A cancel
// stops after the chunk being parsed; a malformed chunk, a
// writer's exception or a file that ends inside an element ends the run with
// its error. Either way the chunks committed before stay. A commit the show
// refuses is logged and keeps its rows for the next chunk's commit; what is
// still kept when the run ends is committed then or, refused again, logged,
// and the counts and the version record say only what the show holds. What
// the show did not take (the rows it refused, the kinds it keeps) is told in
// one box (Vx76ImportContext::KeptOutMessage).
class thrdVx76XMLReader : public Vx76StreamThread {
public:
    // Makes the writers of a run; tests hand in writers that fail.
    using WriterFactory = std::function<std::unique_ptr<modVx76StreamImport>(Vx76ImportContext&, Vx76ImportOptions)>;

    explicit thrdVx76XMLReader(Vx76ImportContext ctx, WriterFactory factory = {});
    ~thrdVx76XMLReader() override;

    // Starts the import of that file (an empty path: the run fails at once).
    void ProcessFile(const QString& path, const Vx76ImportOptions& options);
    // The run stops before its next chunk; what it committed stays.
    void CancelImport() { mCancelImport.store(true); }
    // Whether a cancel stopped the run before the end of its file (a cancel
    // that came after the last chunk stopped nothing).
    bool StoppedByCancel() const { return mStoppedByCancel.load(); }

    // Read once ThreadFinished is set.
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
    // The removals and the chunks; `tookCommit` after each commit that went
    // through, `lostSinceCommit` when SQLite took a chunk's transaction back.
    void readChunks(Vx76ReplacedKinds& kinds, const std::function<void()>& tookCommit,
                    const std::function<void()>& lostSinceCommit);

    Vx76ImportContext mCtx;
    WriterFactory mFactory;
    Vx76ImportOptions mOptions;
    std::unique_ptr<modVx76StreamImport> mWriter;
    std::atomic<bool> mCancelImport{false};
    std::atomic<bool> mStoppedByCancel{false};
    std::atomic<bool> mVersionInfoSaved{false};
};
