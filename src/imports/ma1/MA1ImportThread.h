#pragma once

#include "imports/DocContext.h"
#include "imports/ImportRunEnd.h"
#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "platform/runtime/WorkerThread.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

class CueRowsUnit;
class ImportProgressState;
class SQLiteBinder;
class SQLitePreparedStatement;
class SQLiteTransaction;
namespace MA1 {
struct BlockIdentity;
struct ParameterBlock;
} // namespace MA1

// The shape the three grandMA1 import threads share: one export file, the
// progress dialog's state to report to (none: every report does nothing), a
// cancel request and the finished test the dialog's timer polls. The removal
// of the rows a Devices or Presets file replaces is tried at its step:
// refused, it is logged and the file is kept out. It then waits, and goes in
// with the first of the file's rows the show takes (ReplacedKinds), its
// conflict line logged there, so a show that takes none of them keeps its old
// rows, named at the file's end (RunEnd) with an error line. An insert the show refuses is logged with
// its error line and the run goes on; what was committed stays. The console
// format and control type of the context are written with the file's rows. A commit the show refuses
// (another program reading the file) is logged too, and its rows wait on the
// connection for the run's next commit, which takes them with it; what still
// waits when the file ends is committed then, or, refused again, rolled back
// with two lines saying from which step on nothing is stored; the steps whose
// refused commit a later one stored are named in one line. A run that
// raises logs "ERROR - " and the reason, the level it had open is rolled
// back, and it counts as finished like any other. Every row of the file the
// show refused (an insert, or a commit taken back) is counted, and the file
// ends with the lines of its run end (ImportRunEnd): the dialog tells the
// run's files in one box.
class MA1ImportThread : public WorkerThread {
public:
    explicit MA1ImportThread(ImportProgressState* dialog) : mDialogImportProgress(dialog) {}

    // Starts the run when the file exists and the context has a connection;
    // otherwise starts nothing and answers false.
    bool ProcessFile(const QString& path, const DocContext& ctx);
    // The name the import records as the last imported file, stored with the
    // file's rows; none by default. Set before ProcessFile.
    void RecordFileName(const QString& name) { mImportedFileName = name; }
    bool IsThreadFinished() const { return IsDone(); }
    // Asks the run to stop reading at its next line end; what was read up to
    // then is still written.
    void CancelThread() { Cancel(); }
    bool EndedWithError() const { return GetState() == State::EndedWithError; }
    // The run reached its end, after the whole file or after a cancel.
    bool Stored() const { return mStored; }
    // None of the file went in: the show refused to remove the rows it
    // replaces, or (a sequence) took none of its cue data.
    bool KeptOut() const { return mKeptOut; }
    // The show's reason when it refused to remove the rows the file replaces;
    // empty otherwise. Read once the run has finished.
    const QString& KeptOutReason() const { return mKeptOutReason; }
    // The show's reason when it would not take the console the file's rows go
    // in with; empty otherwise. Read once the run has finished.
    const QString& ConsoleRefusal() const { return mConsoleRefusal; }
    // The show's reason when it refused every commit of the file to its end,
    // so that none of it is stored (KeptImportRows::NothingStoredReason);
    // empty otherwise. Read once the run has finished.
    QString NothingStoredReason() const { return mKept.NothingStoredReason(); }
    // Whether the run wrote rows of the file (their commits may yet have been
    // refused). Read once the run has finished.
    bool SavedRows() const { return mRowsWritten > 0; }
    // Whether the show holds rows of the file. Read once the run has finished.
    bool StoredRows() const { return mKept.StoredSome(); }
    // What of the file the show did not take: its refused rows, the kinds it
    // replaces ("patch", "presets", "cue lists and cue data") of which the
    // show took none of the file's rows, so that it keeps the old ones, and
    // the show's reason. Read once the run has finished.
    const ImportRunEnd& RunEnd() const { return mRunEnd; }

    static const QString kPatchKind;
    static const QString kPresetsKind;
    static const QString kCueRowsKind;

protected:
    void Run() final;
    void CleanUp(State endState) override;
    virtual void Event_Run() = 0;
    // A kind the file replaces (its removal went into the file's first
    // level, or waits for its first row), and one it brought rows of: when
    // the show holds none of the file in the end, each kind it replaced and
    // brought keeps its old rows, whatever step the show refused, and the
    // run's end names it.
    void ReplacesKind(const QString& kind);
    void BringsKind(const QString& kind);

    bool CancelThreadRequested() const { return CancelRequested(); }
    void SetProgressTextLine1(const QString& text);
    void SetProgressTextLine2(const QString& text);
    void SetProgressTextLine3(const QString& text);
    void SetProgressValue(int64_t value);
    void SetProgressMaximum(int64_t maximum);
    void LogText(const QString& text);
    // The 34 hyphens and "Importing <kind> file - <name>" that open every file's log.
    void LogFileStart(const QString& kindWord, const QString& displayName);
    // The removal of the rows of `table` whose `column` holds `key`, as a
    // removal of `kind`, logging `conflictLine` first when there are any:
    // tried now and taken back, then held until the first of the file's rows
    // of the kind goes in with it (InsertKindRow). A delete the show refuses
    // logs `errorPrefix` and the reason and answers false: the file is kept
    // out, its rows would stand beside the old ones. A select that fails
    // removes nothing (with `logFailedSelect` it is written to the debug log).
    bool RemoveRowsOf(const QString& kind, const QString& table, const QString& column, const QString& key,
                      const QString& conflictLine, const QString& errorPrefix, bool logFailedSelect = false);
    // A write of the replace step that goes with `kind`'s removal (a
    // snapshot of the rows it removes), held as the removal is; false as for
    // a refused removal.
    bool DeferWithKind(const QString& kind, const std::function<void()>& step, const QString& errorPrefix);
    // The removal of the rows the file replaces was refused for `reason`
    // (and taken back): the file's line that it is kept out, and the reason
    // for the dialog's box.
    void KeepFileOut(const QString& reason);
    // The context's console format and control type, and the name the import
    // records, to go in with the file's first stored rows; called before
    // anything of the file is removed or written. False when the show will
    // not take them (logged, the reason kept for the dialog's box): the file
    // is kept out.
    bool StoreConsole();
    // Inserts one row with `insert` (null when the show would not prepare it,
    // `prepareError` then holds the reason), into the level open or on its
    // own. A row the show refuses logs `errorPrefix` and the reason, and
    // counts among the file's refused rows; the answer says whether it went in.
    bool InsertRow(SQLitePreparedStatement* insert, const QString& prepareError, const std::function<void(SQLiteBinder&)>& bind,
                   const QString& errorPrefix);
    // The same for a row of a kind the file may replace: with the kind's
    // removal while that waits. Inside a level of the thread's, into it;
    // outside, stored on its own through the kept rows as `step`.
    bool InsertKindRow(const QString& kind, SQLitePreparedStatement* insert, const QString& prepareError,
                       const std::function<void(SQLiteBinder&)>& bind, const QString& errorPrefix, const QString& step);
    // Whether a removal of `kind` waits for its first row.
    bool RemovalWaits(const QString& kind) const;
    // A level that held `kind`'s removal was taken back: it waits again.
    void RemovalTakenBack(const QString& kind);
    // A line that counts the file's stored rows: held while rows wait for a
    // later commit, told once they went in, dropped when they are taken back.
    void LogCountLine(const QString& text);
    // Lines that name a removal ("Import ... conflict - Deleting ..."), told
    // where the removal goes in: inside a level of the thread's, they wait
    // for its outermost commit (SettleRemovalLines), and are then told as a
    // count line is; a removal taken back with its level drops them. So the
    // log never names a removal of rows the show still holds.
    void RemovalLines(const QStringList& lines);
    // The outermost level that held the removal lines waiting landed so.
    void SettleRemovalLines(KeptImportRows::Landed landed);
    // Commits a block's transaction (made to keep its rows when the commit is
    // refused; through `unit`, when the block is written in one); a refused
    // commit logs `errorPrefix` and the reason, and its rows wait from `step`
    // on (as the log names the block). `rows`: the file's rows the level
    // holds, refused rows when it is taken back. Answers how the block landed.
    KeptImportRows::Landed CommitBlock(SQLiteTransaction& transaction, const QString& errorPrefix, const QString& step,
                                       CueRowsUnit* unit = nullptr, int64_t rows = 0);
    KeptImportRows& KeptRows() { return mKept; }
    // A block as the log names it ("Channel : 5"), for CommitBlock.
    static QString BlockStep(const MA1::BlockIdentity& block);
    // One parameter line (field 1 the channel or fixture, 2 the fixture name,
    // 3 the parameter, then one value per column) into the block. A line
    // naming another channel or fixture first has `writeBlock` store the
    // block in progress, and the next block starts from it.
    void ReadParameterLine(MA1::ParameterBlock& block, const QStringList& fields, const std::function<void()>& writeBlock);
    // "Channel : 5" and `figures`, with the too-many-parameters lines; none for
    // the lines before any channel or fixture.
    void LogBlockSummary(const MA1::ParameterBlock& block, const QString& figures);

    QString mFile;
    DocContext mCtx;
    std::optional<QString> mImportedFileName;
    bool mStored = false;
    bool mKeptOut = false;

private:
    QString mKeptOutReason;
    QString mConsoleRefusal;
    // Commits what still waits of refused commits, telling it when refused again.
    void endKeptRows();
    // The end of the file's rows: the removals of kinds it brought none of go
    // in.
    void endReplacedKinds();
    // What the show did not take of the file, logged and kept for the dialog.
    void endRun();

    ImportProgressState* mDialogImportProgress;
    KeptImportRows mKept;
    std::optional<ReplacedKinds> mKinds;
    ImportRunEnd mRunEnd;
    bool mRunEnded = false;
    bool mStoredLaterTold = false;
    QStringList mRemovalLines; // waiting for their level's outermost commit
    QStringList mReplacedKinds, mBroughtKinds;
    int64_t mRowsWritten = 0;
};
