#include "imports/ReplacedKinds.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "imports/ImportRunEnd.h"

#include <utility>

ReplacedKinds::ReplacedKinds(std::shared_ptr<SQLiteDatabase> db, KeptImportRows& rows, LinesOut linesOut)
    : mDb(std::move(db)), mRows(rows), mLinesOut(std::move(linesOut))
{}

ReplacedKinds::Entry& ReplacedKinds::entry(const QString& kind)
{
    for (Entry& e : mEntries)
        if (e.kind == kind)
            return e;
    Entry& e = mEntries.emplace_back();
    e.kind = kind;
    return e;
}

const ReplacedKinds::Entry* ReplacedKinds::find(const QString& kind) const
{
    for (const Entry& e : mEntries)
        if (e.kind == kind)
            return &e;
    return nullptr;
}

bool ReplacedKinds::insideLevel() const
{
    return mDb->TransactionOwnedByThisThread() && mDb->TransactionDepth() > 0 && !mDb->HoldsKeptTransaction();
}

bool ReplacedKinds::Defer(const QString& kind, const Removal& remove, QString& error, QStringList* lines, bool removesRows)
{
    bool found = false;
    {
        // Tried first, so that a show that will not give the rows up keeps
        // the whole file out, with nothing removed or written. What it
        // changed tells whether there is anything for the kind to keep.
        SQLiteTransaction trial(mDb);
        if (!trial.Began()) {
            error = mDb->ErrorMessage();
            return false;
        }
        QStringList tried;
        if (!remove(tried, error)) {
            if (lines)
                *lines = tried;
            return false;
        }
        found = removesRows && trial.Changed();
    }
    Entry& e = entry(kind);
    e.replaced = true;
    e.foundRows = e.foundRows || found;
    e.removals.push_back(remove);
    return true;
}

bool ReplacedKinds::Waits(const QString& kind) const
{
    const Entry* e = find(kind);
    return e && !e->removals.empty();
}

bool ReplacedKinds::AnyWaits() const
{
    for (const Entry& e : mEntries)
        if (!e.removals.empty())
            return true;
    return false;
}

bool ReplacedKinds::runRemovals(Entry& e, QStringList& lines)
{
    for (const Removal& remove : e.removals) {
        QString error;
        if (!remove(lines, error)) {
            mRefusal = error.isEmpty() ? mDb->ErrorMessage() : error;
            return false;
        }
    }
    return true;
}

void ReplacedKinds::removalIn(Entry& e, const QStringList& lines)
{
    e.landed = std::exchange(e.removals, {});
    if (mLinesOut && !lines.isEmpty())
        mLinesOut(e.kind, lines);
}

KeptImportRows::Landed ReplacedKinds::Row(const QString& kind, const QString& step, const std::function<bool()>& write)
{
    Entry& e = entry(kind);
    e.brought = true;
    bool written = false;
    const auto writeRow = [&] {
        written = write();
        if (!written)
            mRefusal = mDb->ErrorMessage();
        return written;
    };
    // A row that does not go in here counts as refused; one taken back with
    // a commit is counted by the commit.
    const auto lost = [this] {
        mRows.RowsRefused(1, mRefusal);
        return KeptImportRows::Landed::Lost;
    };
    const bool inside = insideLevel();
    if (e.removals.empty()) {
        if (inside) {
            e.taken = writeRow() || e.taken;
            return written ? KeptImportRows::Landed::Stored : lost();
        }
        const KeptImportRows::Landed landed = mRows.WriteRow(mDb, step, writeRow);
        // Written but lost with its commit (the level the run's mark goes in
        // with): the show's reason is the commit's, which the row's own
        // error line names.
        if (landed == KeptImportRows::Landed::Lost && written)
            mRefusal = mRows.Refusal();
        e.taken = e.taken || landed != KeptImportRows::Landed::Lost;
        return landed;
    }
    if (e.rowRefused) {
        // A row of the kind was refused with the removal: the next ones are
        // tried alone first, in a level taken back at once, so that a show
        // refusing them all does not remove and put back every old row once
        // per row. Only a row it takes is written again, with the removal.
        SQLiteTransaction probe(mDb);
        if (!probe.Began()) {
            mRefusal = mDb->ErrorMessage();
            return lost();
        }
        const bool taken = writeRow();
        probe.Rollback();
        if (!taken)
            return lost();
    }
    // Outside the import's own levels the removal and its row are one commit
    // of the run, kept with the run's rows when the show refuses it.
    SQLiteTransaction level(mDb, inside ? SQLiteTransaction::RefusedCommit::RollBack : SQLiteTransaction::RefusedCommit::Keep);
    if (!level.Began()) {
        mRefusal = mDb->ErrorMessage();
        return lost();
    }
    QStringList lines;
    if (!runRemovals(e, lines)) {
        level.Rollback();
        return lost();
    }
    if (!writeRow()) {
        level.Rollback();
        e.rowRefused = true;
        return lost();
    }
    if (inside) {
        // A release, which no reader of the file refuses; one that fails found
        // the transaction ended by SQLite itself, the removal with it.
        if (!level.Commit()) {
            mRefusal = mDb->ErrorMessage();
            return lost();
        }
        e.taken = true;
        removalIn(e, lines);
        return KeptImportRows::Landed::Stored;
    }
    const KeptImportRows::Landed landed = mRows.Commit(level, *mDb, step, 1);
    if (landed == KeptImportRows::Landed::Lost) {
        // Taken back with the row: the old rows are there, and the removal
        // waits for the kind's next row.
        mRefusal = mRows.Refusal();
        return landed;
    }
    e.taken = true;
    removalIn(e, lines);
    return landed;
}

void ReplacedKinds::Wrote(const QString& kind, bool stored)
{
    Entry& e = entry(kind);
    e.brought = true;
    e.taken = e.taken || stored;
    if (!stored) {
        mRefusal = mDb->ErrorMessage();
        mRows.RowsRefused(1, mRefusal);
    }
}

void ReplacedKinds::Rewait(const QString& kind)
{
    Entry& e = entry(kind);
    if (e.landed.empty())
        return;
    std::vector<Removal> waiting = std::exchange(e.landed, {});
    for (Removal& remove : e.removals)
        waiting.push_back(std::move(remove));
    e.removals = std::move(waiting);
}

void ReplacedKinds::KeptOut(const QString& kind)
{
    Rewait(kind);
    Entry& e = entry(kind);
    e.brought = true;
    e.taken = false;
}

QStringList ReplacedKinds::End(bool fileStored)
{
    for (Entry& e : mEntries) {
        // A kind the file brought keeps its removal waiting when the show
        // took none of its rows; with nothing of the file in the show, every
        // removal is left undone.
        if (e.removals.empty() || e.brought || !fileStored)
            continue;
        const bool inside = insideLevel();
        SQLiteTransaction level(mDb,
                                inside ? SQLiteTransaction::RefusedCommit::RollBack : SQLiteTransaction::RefusedCommit::Keep);
        QStringList lines;
        if (!level.Began()) {
            mRefusal = mDb->ErrorMessage();
            e.refusedAtEnd = true;
            continue;
        }
        if (!runRemovals(e, lines)) {
            level.Rollback();
            e.refusedAtEnd = true;
            continue;
        }
        // A removal that found no old row keeps nothing when it is refused.
        const bool removesRows = level.Changed();
        if (inside) {
            if (!level.Commit()) {
                mRefusal = mDb->ErrorMessage();
                e.refusedAtEnd = removesRows;
                continue;
            }
        } else if (mRows.Commit(level, *mDb, QStringLiteral("the removal of the old ") + e.kind)
                   == KeptImportRows::Landed::Lost) {
            mRefusal = mRows.Refusal();
            e.refusedAtEnd = removesRows;
            continue;
        }
        removalIn(e, lines);
    }
    return KeptKinds();
}

QStringList ReplacedKinds::KeptKinds() const
{
    QStringList kinds;
    for (const Entry& e : mEntries)
        if (e.replaced && e.brought && !e.taken && e.foundRows)
            kinds << e.kind;
    return kinds;
}

bool ReplacedKinds::FoundRows(const QString& kind) const
{
    const Entry* e = find(kind);
    return e && e->foundRows;
}

QStringList ReplacedKinds::UnremovedKinds() const
{
    QStringList kinds;
    for (const Entry& e : mEntries)
        if (e.replaced && e.refusedAtEnd)
            kinds << e.kind;
    return kinds;
}

bool ReplacedKinds::TookNone() const
{
    bool brought = false;
    for (const Entry& e : mEntries) {
        if (e.taken)
            return false;
        brought = brought || e.brought;
    }
    return brought;
}

QString ReplacedKinds::KeptKindsText(const QStringList& kinds)
{
    return QStringLiteral("Not imported, the show took none of this file's rows of these kinds and keeps the old ones: ")
           + kinds.join(QStringLiteral(", ")) + QLatin1Char('.');
}

QString ReplacedKinds::KeptKindsMessage(const QStringList& kinds, const QString& reason)
{
    return ImportRunEnd{0, kinds, {}, reason}.Message();
}

QString ReplacedKinds::UnremovedKindsText(const QStringList& kinds)
{
    return QStringLiteral("The show refused to remove the old rows of these kinds, and keeps them: ")
           + kinds.join(QStringLiteral(", ")) + QLatin1Char('.');
}
