#include "imports/vx76/Vx76ReplacedKinds.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"

#include <utility>

Vx76ReplacedKinds::Vx76ReplacedKinds(std::shared_ptr<SQLiteDatabase> db, KeptImportRows& rows, LinesOut linesOut)
    : mDb(db), mRows(rows), mLinesOut(std::move(linesOut)),
      mKinds(std::move(db), rows, [this](const QString&, const QStringList& lines) { mLinesSinceCommit += lines; })
{}

bool Vx76ReplacedKinds::Defer(const QString& kind, const ReplacedKinds::Removal& removal, QString& error, QStringList& lines)
{
    if (!mKinds.Defer(kind, removal, error, &lines))
        return false;
    if (!mGiven.contains(kind))
        mGiven << kind;
    mWaitingAtCommit.insert(kind);
    return true;
}

bool Vx76ReplacedKinds::Row(const QString& kind, const QString& step, const std::function<bool()>& write)
{
    ++mBrought;
    // Rows of one kind come one after another: the set is asked once per run of them.
    if (kind != mLastBrought) {
        mBroughtKinds.insert(kind);
        mLastBrought = kind;
    }
    const bool taken = mKinds.Row(kind, step, write) != KeptImportRows::Landed::Lost;
    if (taken) {
        ++mTaken;
        ++mHeld;
    }
    return taken;
}

void Vx76ReplacedKinds::Dropped(int64_t rows) { mHeld -= rows; }

QSet<QString> Vx76ReplacedKinds::waitingNow() const
{
    QSet<QString> waiting;
    for (const QString& kind : mGiven)
        if (mKinds.Waits(kind))
            waiting.insert(kind);
    return waiting;
}

QSet<QString> Vx76ReplacedKinds::landedSinceCommit() const { return mWaitingAtCommit - waitingNow(); }

void Vx76ReplacedKinds::Committed(KeptImportRows::Landed landed)
{
    const QSet<QString> landedNow = landedSinceCommit();
    switch (landed) {
    case KeptImportRows::Landed::Stored: {
        mStood += mKeptKinds + landedNow;
        mKeptKinds.clear();
        QStringList lines = std::exchange(mKeptLines, {}) + std::exchange(mLinesSinceCommit, {});
        if (mLinesOut && !lines.isEmpty())
            mLinesOut(lines);
        break;
    }
    case KeptImportRows::Landed::Kept:
        mKeptKinds += landedNow;
        mKeptLines += std::exchange(mLinesSinceCommit, {});
        break;
    case KeptImportRows::Landed::Lost:
        // Taken back with the level: each removal waits again for the next
        // row of its kind, and so does every one that waited with levels
        // kept before it when they went too.
        for (const QString& kind : landedNow)
            mKinds.Rewait(kind);
        mLinesSinceCommit.clear();
        if (mRows.Waiting().isEmpty()) {
            for (const QString& kind : std::as_const(mKeptKinds))
                mKinds.Rewait(kind);
            mKeptKinds.clear();
            mKeptLines.clear();
        }
        break;
    }
    mWaitingAtCommit = waitingNow();
}

void Vx76ReplacedKinds::CueRowsBegan()
{
    mTakenAtUnit = mTaken;
    mHeldAtUnit = mHeld;
}

void Vx76ReplacedKinds::TakenBack()
{
    // The unit began after the run's last commit to the file: what went in
    // with its levels is all it takes back. Levels kept before it still wait.
    for (const QString& kind : landedSinceCommit())
        mKinds.Rewait(kind);
    mLinesSinceCommit.clear();
    mWaitingAtCommit = waitingNow();
    mTaken = mTakenAtUnit;
    mHeld = mHeldAtUnit;
}

void Vx76ReplacedKinds::End()
{
    const bool fileStored = !TookNone() && (mBrought == 0 || mRows.StoredSome() || !mRows.Waiting().isEmpty());
    mEndRemoved = fileStored;
    // Each removal that runs here commits as "the removal of the old <kind>";
    // one of a kind the show holds no row of removes nothing that stood.
    mEmptyEndRemovals.clear();
    if (fileStored)
        for (const QString& kind : mGiven)
            if (mKinds.Waits(kind) && !mBroughtKinds.contains(kind) && !holdsRows(kind))
                mEmptyEndRemovals << QStringLiteral("the removal of the old ") + kind;
    mKinds.End(fileStored);
    // Each end removal was a level of its own, committed as the run's rows
    // are: stored, or kept with the rows that wait.
    Committed(mRows.Waiting().isEmpty() ? KeptImportRows::Landed::Stored : KeptImportRows::Landed::Kept);
}

void Vx76ReplacedKinds::KeptRowsEnded(bool stored)
{
    if (stored) {
        Committed(KeptImportRows::Landed::Stored);
        return;
    }
    mKeptKinds.clear();
    mKeptLines.clear();
    mLinesSinceCommit.clear();
}

QString Vx76ReplacedKinds::StoredLaterText() const { return mRows.StoredLaterText(mEmptyEndRemovals); }

QStringList Vx76ReplacedKinds::KeptKinds() const
{
    QStringList kept;
    for (const QString& kind : mGiven)
        if (mBroughtKinds.contains(kind) && KeepsOldRows(kind))
            kept << kind;
    return kept;
}

bool Vx76ReplacedKinds::KeepsOldRows(const QString& kind) const
{
    return mGiven.contains(kind) && !mStood.contains(kind) && holdsRows(kind);
}

QStringList Vx76ReplacedKinds::UnremovedKinds() const
{
    QStringList kept;
    if (!mEndRemoved)
        return kept;
    for (const QString& kind : mGiven)
        if (!mStood.contains(kind) && !mBroughtKinds.contains(kind) && holdsRows(kind))
            kept << kind;
    return kept;
}

bool Vx76ReplacedKinds::holdsRows(const QString& kind) const
{
    // What each kind's removal empties; a kind not listed is taken to hold rows.
    const auto rowsOf = [&]() -> QStringList {
        if (kind == Vx76Kind::Patch())
            return {QStringLiteral("SELECT 1 FROM Patch LIMIT 1")};
        if (kind == Vx76Kind::Groups())
            return {QStringLiteral("SELECT 1 FROM Groups LIMIT 1")};
        if (kind == Vx76Kind::CueRows())
            return {QStringLiteral("SELECT 1 FROM CueList LIMIT 1"), QStringLiteral("SELECT 1 FROM CueData LIMIT 1")};
        if (kind == Vx76Kind::PresetsAndPalettes())
            return {QStringLiteral("SELECT 1 FROM PresetData LIMIT 1")};
        const QString type = kind == Vx76Kind::Presets()          ? QStringLiteral("Preset")
                             : kind == Vx76Kind::ColourPalettes() ? QStringLiteral("Color")
                             : kind == Vx76Kind::BeamPalettes()   ? QStringLiteral("Beam")
                                                                  : QString();
        if (type.isEmpty())
            return {};
        return {QStringLiteral("SELECT 1 FROM PresetData WHERE PresetType = '") + type + QStringLiteral("' LIMIT 1")};
    };
    const QStringList selects = rowsOf();
    if (selects.isEmpty())
        return true;
    for (const QString& select : selects) {
        const auto rs = mDb->SQLSelect(select);
        // A select that fails cannot say the rows are gone: they count as held.
        if (!rs) {
            ShowDBQuery::LogSelectError(*mDb, select);
            return true;
        }
        if (rs->RecordCount() > 0)
            return true;
    }
    return false;
}

CueRowsUnit::Ended Vx76ReplacedKinds::EndCueRows(CueRowsUnit& unit) const
{
    if (!unit.Holding() || !TookNone())
        return unit.End();
    unit.TakeBack();
    return CueRowsUnit::Ended::TakenBack;
}
