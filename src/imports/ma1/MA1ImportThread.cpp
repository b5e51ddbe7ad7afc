/*
 * Carries one export file's import from the check of its path to the closing lines of its log,
 * while the subclass's Event_Run reads the file and writes its rows through the helpers here. Two
 * helpers decide what reaches the show: mKinds holds the removals of old rows until a new row of
 * their kind goes in, and mKept holds the rows whose commit was refused. Progress and log text go
 * to the dialog's state when there is one. The closing steps run in a fixed order, because each
 * reads what the one before it settled.
 */
#include "imports/ma1/MA1ImportThread.h"

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "db/ShowDBQuery.h"
#include "common/progress/ImportProgressState.h"
#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ma1/MA1ParameterGrid.h"
#include "imports/ma1/MA1Text.h"
#include "platform/runtime/OrvException.h"

#include <QFileInfo>
#include <utility>

const QString MA1ImportThread::kPatchKind = QStringLiteral("patch");
const QString MA1ImportThread::kPresetsKind = QStringLiteral("presets");
const QString MA1ImportThread::kCueRowsKind = QStringLiteral("cue lists and cue data");

bool MA1ImportThread::ProcessFile(const QString& path, const DocContext& ctx)
{
    if (path.isEmpty() || !QFileInfo::exists(path) || !ctx.db)
        return false;
    // Both are set before Start, because the worker thread reads them from its first step on.
    mFile = path;
    mCtx = ctx;
    return Start();
}

void MA1ImportThread::Run()
{
    mStored = false;
    mKeptOut = false;
    mKeptOutReason.clear();
    mConsoleRefusal.clear();
    mRowsWritten = 0;
    mRunEnd = {};
    mRunEnded = false;
    mStoredLaterTold = false;
    mRemovalLines.clear();
    mReplacedKinds.clear();
    mBroughtKinds.clear();
    // Built anew for each run, so no removal held for an earlier file can go in with this one.
    // Lines about removals come back through RemovalLines, which decides when they may be told.
    mKinds.emplace(mCtx.db, mKept, [this](const QString&, const QStringList& lines) { RemovalLines(lines); });
    Event_Run();
    // Waiting removals come first, so that a commit of theirs that is refused can still be tried
    // again with the kept rows. endRun is last: it asks mKept what was stored, which is settled
    // only after endKeptRows. An exception in Event_Run skips all three calls, and CleanUp then
    // makes the last two.
    endReplacedKinds();
    endKeptRows();
    endRun();
}

void MA1ImportThread::endReplacedKinds()
{
    // A file that brought no row of a kind it replaces removes it, as its
    // step did; one the show took none of the rows of leaves it as it was.
    mKinds->End(!mKinds->TookNone());
}

void MA1ImportThread::endRun()
{
    // Both Run and CleanUp can get here; the flag keeps the closing error lines from being logged
    // twice.
    if (std::exchange(mRunEnded, true))
        return;
    mRunEnd = ImportRunEnd::Of(mKept, &*mKinds);
    if (!mKept.StoredSome()) {
        // Nothing of the file went in, its removals neither: a commit taken
        // back after the kind's first row went into it keeps the kind too.
        QStringList kept;
        // Only a kind both replaced and brought is named. With "patch" and "presets" replaced but
        // rows brought of "patch" alone, kept holds just "patch".
        for (const QString& kind : std::as_const(mReplacedKinds))
            if (mBroughtKinds.contains(kind))
                kept << kind;
        mRunEnd.Add(ImportRunEnd{0, kept, {}, {}});
        if (mRunEnd.reason.isEmpty() && !mRunEnd.IsEmpty())
            mRunEnd.reason = mKept.Refusal();
    }
    // Named in a box that tells several files.
    mRunEnd.file = QFileInfo(mFile).fileName();
    // A file the show holds none of is told as such, in the words of the
    // run's box: "not all" would say that some of it went in, and the kinds
    // it keeps are all it would have replaced.
    if (!mKept.StoredSome() && !mRunEnd.IsEmpty()) {
        mRunEnd.nothingStored = true;
        LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::NothingStoredText());
        return;
    }
    for (const QString& line : mRunEnd.Lines())
        LogText(QStringLiteral("ERROR - ") + line);
}

// A run that raised may not have reached the closing calls in Run, so they are made here, after
// its error line. Removals still waiting are not put in on this path, since endReplacedKinds is
// not called: a file that broke off has not shown that it brings no row of a kind.
void MA1ImportThread::CleanUp(State endState)
{
    if (endState == State::EndedWithError)
        LogText(QStringLiteral("ERROR - ") + ErrorMessage());
    endKeptRows();
    if (endState == State::EndedWithError)
        endRun();
}

void MA1ImportThread::endKeptRows()
{
    for (const QString& text : EndGrandMAKeptRows(mKept, *mCtx.db))
        LogText(text);
    // Asked for only after the last commit attempt above, which decides whether the count lines
    // held until now are true.
    for (const QString& text : mKept.TakeStoredLines())
        LogText(text);
    // The steps whose refused commit a later one stored, after their error
    // lines, which would otherwise stand for rows the show holds; told once,
    // though a cancelled run ends its kept rows again.
    if (const QString storedLater = mKept.StoredLaterText(); !storedLater.isEmpty() && !std::exchange(mStoredLaterTold, true))
        LogText(storedLater);
    // Every commit of the file refused and taken back: none of it went in.
    if (mKept.StoredNothing())
        mKeptOut = true;
}

void MA1ImportThread::SetProgressTextLine1(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine1(text);
}

void MA1ImportThread::SetProgressTextLine2(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine2(text);
}

void MA1ImportThread::SetProgressTextLine3(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetLine3(text);
}

void MA1ImportThread::SetProgressValue(int64_t value)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetProgressValue(value);
}

void MA1ImportThread::SetProgressMaximum(int64_t maximum)
{
    if (mDialogImportProgress)
        mDialogImportProgress->SetProgressMaximum(maximum);
}

void MA1ImportThread::LogText(const QString& text)
{
    if (mDialogImportProgress)
        mDialogImportProgress->LogText(text);
}

void MA1ImportThread::LogFileStart(const QString& kindWord, const QString& displayName)
{
    SetProgressTextLine2(QStringLiteral("Analyising file..."));
    LogText(QStringLiteral("----------------------------------"));
    LogText(QStringLiteral("Importing ") + kindWord + QStringLiteral(" file - ") + displayName);
}

// Answers true when nothing stands in the way of the file's rows: no old rows, a failed select, or
// a removal that was accepted and now waits. Table and column become part of the SQL text, while
// the key is bound as a value. With a count of 3 the removal is deferred; with 0 no conflict line
// is ever told.
bool MA1ImportThread::RemoveRowsOf(const QString& kind, const QString& table, const QString& column, const QString& key,
                                   const QString& conflictLine, const QString& errorPrefix, bool logFailedSelect)
{
    const auto& db = mCtx.db;
    const QString where = QStringLiteral(" FROM \"") + table + QStringLiteral("\" WHERE ") + column + QStringLiteral(" = ?");
    const QString select = QStringLiteral("SELECT COUNT(*)") + where;
    auto existing = db->Prepare(select);
    auto found = existing ? existing->SQLSelect({key}) : nullptr;
    if (!found && logFailedSelect)
        ShowDBQuery::LogSelectError(*db, select);
    if (!found || found->RecordCount() == 0 || found->IdxField(1)->IntegerValue() <= 0)
        return true;
    QString error;
    // The step is tried now and runs again when the kind's first row goes in, long after this call
    // has returned, so it captures copies and not references to the arguments.
    const bool removed = mKinds->Defer(
        kind,
        [db, where, key, conflictLine](QStringList& lines, QString& reason) {
            lines << conflictLine;
            auto remove = db->Prepare(QStringLiteral("DELETE") + where);
            if (remove && remove->SQLExecute({key}))
                return true;
            reason = db->ErrorMessage();
            return false;
        },
        error);
    if (removed) {
        ReplacesKind(kind);
        return true;
    }
    // A refused removal will not run again, so its conflict line is told here directly, before the
    // error that explains it.
    LogText(conflictLine);
    LogText(errorPrefix + error);
    KeepFileOut(error);
    return false;
}

// The step can run twice, in the trial and again with the kind's first row, so it must bear
// repeating and own all it captures. It has no way to report a failure: the wrapper answers true
// whenever the step returns.
bool MA1ImportThread::DeferWithKind(const QString& kind, const std::function<void()>& step, const QString& errorPrefix)
{
    QString error;
    // The write removes no old row of the kind: what the kind keeps is told
    // by the removal of its rows.
    if (mKinds->Defer(
            kind,
            [step](QStringList&, QString&) {
                step();
                return true;
            },
            error, nullptr, false))
        return true;
    LogText(errorPrefix + error);
    KeepFileOut(error);
    return false;
}

bool MA1ImportThread::RemovalWaits(const QString& kind) const { return mKinds->Waits(kind); }

void MA1ImportThread::RemovalTakenBack(const QString& kind) { mKinds->Rewait(kind); }

void MA1ImportThread::LogCountLine(const QString& text)
{
    for (const QString& line : mKept.CountLine(text))
        LogText(line);
}

void MA1ImportThread::ReplacesKind(const QString& kind)
{
    if (!mReplacedKinds.contains(kind))
        mReplacedKinds << kind;
}

// InsertKindRow calls this before each insert, so a kind counts as brought even when its rows are
// refused.
void MA1ImportThread::BringsKind(const QString& kind)
{
    if (!mBroughtKinds.contains(kind))
        mBroughtKinds << kind;
}

void MA1ImportThread::RemovalLines(const QStringList& lines)
{
    const auto& db = *mCtx.db;
    // True only inside a level of this thread's that may still be rolled back. The transaction
    // kept open for refused rows does not count as one: its lines go to LogCountLine, which holds
    // them while those rows wait.
    if (db.TransactionOwnedByThisThread() && db.TransactionDepth() > 0 && !db.HoldsKeptTransaction()) {
        mRemovalLines += lines;
        return;
    }
    for (const QString& line : lines)
        LogCountLine(line);
}

void MA1ImportThread::SettleRemovalLines(KeptImportRows::Landed landed)
{
    // The list is emptied before the lines are passed on, because RemovalLines may put them back
    // into it when a level is still open; clearing it afterwards would lose them.
    const QStringList lines = std::exchange(mRemovalLines, {});
    if (landed != KeptImportRows::Landed::Lost)
        RemovalLines(lines);
}

// The reason itself is not logged here; the callers have already logged it behind their own
// prefix.
void MA1ImportThread::KeepFileOut(const QString& reason)
{
    LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::FileKeptOutText());
    mKeptOut = true;
    mKeptOutReason = reason;
}

bool MA1ImportThread::StoreConsole()
{
    if (ConsoleDataOps::StoreConsoleWithRows(mCtx, mKept, mImportedFileName, mConsoleRefusal))
        return true;
    LogText(QStringLiteral("ERROR - ") + ConsoleDataOps::ConsoleKeptOutText());
    LogText(QStringLiteral("ERROR - ") + mConsoleRefusal);
    mKeptOut = true;
    return false;
}

bool MA1ImportThread::InsertRow(SQLitePreparedStatement* insert, const QString& prepareError,
                                const std::function<void(SQLiteBinder&)>& bind, const QString& errorPrefix)
{
    if (insert && insert->Execute(bind)) {
        ++mRowsWritten;
        return true;
    }
    // The connection's message is read before anything else uses the connection. Without a
    // statement there was no execution, so the reason is the one from preparing it.
    const QString reason = insert ? mCtx.db->ErrorMessage() : prepareError;
    LogText(errorPrefix + reason);
    mKept.RowsRefused(1, reason);
    return false;
}

// The error told depends on where the row was lost: prepareError without a statement, the
// connection's message when the insert failed, and the refusal of the commit when the insert
// worked but was taken back.
bool MA1ImportThread::InsertKindRow(const QString& kind, SQLitePreparedStatement* insert, const QString& prepareError,
                                    const std::function<void(SQLiteBinder&)>& bind, const QString& errorPrefix,
                                    const QString& step)
{
    QString error = prepareError;
    bool written = false;
    BringsKind(kind);
    const KeptImportRows::Landed landed = mKinds->Row(kind, step, [&] {
        written = insert && insert->Execute(bind);
        if (insert && !written)
            error = mCtx.db->ErrorMessage();
        return written;
    });
    // A row that waits for a later commit counts as written too, so mRowsWritten can be above 0
    // although the show ends up holding none of them.
    if (landed != KeptImportRows::Landed::Lost) {
        ++mRowsWritten;
        return true;
    }
    if (written)
        error = mKept.Refusal();
    LogText(errorPrefix + error);
    return false;
}

// A transaction that never began answers Lost and logs nothing here. Any landing other than Stored
// logs the refusal, also when the rows merely wait for a later commit.
KeptImportRows::Landed MA1ImportThread::CommitBlock(SQLiteTransaction& transaction, const QString& errorPrefix,
                                                    const QString& step, CueRowsUnit* unit, int64_t rows)
{
    if (!transaction.Began())
        return KeptImportRows::Landed::Lost;
    const KeptImportRows::Landed landed
        = unit ? unit->Commit(transaction, step, rows) : mKept.Commit(transaction, *mCtx.db, step, rows);
    const auto& db = *mCtx.db;
    // Removal lines are settled only when the outermost level has ended. A commit that goes from
    // depth 2 to 1 leaves them waiting; one from 1 to 0 settles them, and so does a refused one
    // whose transaction is kept open.
    if (!db.TransactionOwnedByThisThread() || db.TransactionDepth() == 0 || db.HoldsKeptTransaction())
        SettleRemovalLines(landed);
    if (landed != KeptImportRows::Landed::Stored)
        LogText(errorPrefix + mKept.Refusal());
    return landed;
}

QString MA1ImportThread::BlockStep(const MA1::BlockIdentity& block)
{
    const QString name = MA1::BlockSummaryName(block);
    return name.isEmpty() ? QStringLiteral("the rows before the first channel") : name;
}

// Each line is one parameter, and its fields from the fourth on fill columns 0, 1, 2 and so on at
// the row parameterCount. A block is written only when a line of another one arrives, so the
// caller has to write the last block itself after the final line.
void MA1ImportThread::ReadParameterLine(MA1::ParameterBlock& block, const QStringList& fields,
                                        const std::function<void()>& writeBlock)
{
    int column = 0;
    QString preset, value;
    for (int i = 1; i <= fields.size(); ++i) {
        const QString& field = fields[i - 1];
        if (i == 1) {
            const MA1::RowIdentity row = MA1::ReadDesignation(field);
            if (!row.progressText.isEmpty())
                SetProgressTextLine2(row.progressText);
            switch (MA1::DecideBlock(row, block.block)) {
            case MA1::BlockStep::Join: break;
            // Only the identity is taken over; the count and the cells gathered so far stay.
            case MA1::BlockStep::StartBlock: block.block = MA1::BlockFromRow(row); break;
            case MA1::BlockStep::FinishBlock:
                SetProgressTextLine3(QStringLiteral("Adding to database."));
                // Must run before the resets below, since it stores the identity, count and cells
                // they overwrite. The two names need no reset: fields 2 and 3 of this line replace
                // them.
                writeBlock();
                block.block = MA1::BlockFromRow(row);
                block.parameterCount = 0;
                block.tooManyParameters = false;
                block.grid.Clear();
                column = 0;
                break;
            }
        } else if (i == 2) {
            block.fixtureName = field;
        } else if (i == 3) {
            block.parameterName = field;
            SetProgressTextLine3(QStringLiteral("Parameter : ") + field);
            // Counts on past the grid's size. With room for 10 parameters, an eleventh line raises
            // the count to 11, and its values set tooManyParameters and are not stored; Stored()
            // still gives 10.
            ++block.parameterCount;
        } else {
            if (column < block.grid.Columns() && block.parameterCount >= 1) {
                if (block.parameterCount > block.grid.Parameters()) {
                    block.tooManyParameters = true;
                } else if (block.grid.HasPresets()) {
                    MA1::SplitValueCell(field, preset, value);
                    block.grid.Set(column, block.parameterCount, block.parameterName, preset, value);
                } else {
                    block.grid.Set(column, block.parameterCount, block.parameterName, QString(), field);
                }
            }
            // Counted for values beyond the last column too, which are dropped without setting a
            // flag.
            ++column;
        }
    }
}

void MA1ImportThread::LogBlockSummary(const MA1::ParameterBlock& block, const QString& figures)
{
    if (block.block.Kind == 0)
        return;
    LogText(MA1::BlockSummaryName(block.block) + figures);
    if (block.tooManyParameters)
        for (const QString& text : MA1::TooManyParametersLines(block.block, block.grid.Parameters()))
            LogText(text);
}
