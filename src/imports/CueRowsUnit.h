#pragma once

#include "db/SQLiteTransaction.h"
#include "imports/KeptImportRows.h"

#include <QString>
#include <cstdint>
#include <memory>

class SQLiteDatabase;

// The cue data rows a file brought and how many of them the show took: when it
// brought some and took none, its cue lists are not stored either, and the
// rows they replace stay.
struct CueDataTally {
    int64_t brought = 0;
    int64_t stored = 0;

    void Row(bool wentIn)
    {
        ++brought;
        if (wentIn)
            ++stored;
    }
    bool NoneStored() const { return brought > 0 && stored == 0; }
};

// The cue lists a file brings and their cue data, with the removal of the cue
// rows they replace, held in one level of the import's transaction until the
// show has taken cue data of the file. Committed on their own, the removal and
// the cue lists would stand when the show then refused every cue data row
// (each logged and skipped as its import does): the file's cue lists without
// their cue data, and the old cue data gone.
//
// Begun on the thread that writes the file's rows, at its outermost level (or
// on the rows that wait from the run's refused commits), before the removal.
// The import's commits of the levels it writes inside the unit go through
// Commit: while no cue data row is stored in the unit, a level is released
// into it; the first commit that finds one commits the unit with it through
// the run's kept rows, as `step` (the unit's first step: given, or the first
// level's), and from then on every level commits as the run's commits do.
// End, at the end of the file's cue rows: a unit still holding is taken back
// whole when the file brought cue data and the show took none of it, so the
// rows it replaces stay (the kept rows count it as lost); otherwise it is
// committed. A unit left without End (a failure raised through it) is rolled
// back with everything in it.
class CueRowsUnit {
public:
    // What End did: nothing (the unit was committed with a level before),
    // took it back, or committed it (Landed says how).
    enum class Ended { Earlier, TakenBack, Committed };

    CueRowsUnit(const std::shared_ptr<SQLiteDatabase>& db, KeptImportRows& rows, const QString& step);
    CueRowsUnit(const CueRowsUnit&) = delete;
    CueRowsUnit& operator=(const CueRowsUnit&) = delete;

    bool Began() const { return mLevel.Began(); }
    // Whether the unit is open with none of the file's cue data committed yet.
    bool Holding() const { return mHolding; }
    // One cue data row of the file, and whether its insert went in.
    void CueDataRow(bool stored);
    // The commit of a level of the file's rows begun inside the unit (or after
    // it was committed): Stored also for a level released into the unit.
    KeptImportRows::Landed Commit(SQLiteTransaction& level, const QString& step);
    // The end of the file's cue rows.
    Ended End();
    // How the unit's commit landed, once it was committed.
    KeptImportRows::Landed Landed() const { return mLanded; }
    // Takes the unit back now, before anything of it was committed (the show
    // refused its removal): the import keeps the file out.
    void TakeBack();

    // The line that tells a unit taken back; each import puts its own error
    // prefix before it.
    static QString TakenBackText();

private:
    KeptImportRows::Landed commitUnit();

    std::shared_ptr<SQLiteDatabase> mDb;
    KeptImportRows& mRows;
    QString mStep;
    SQLiteTransaction mLevel;
    bool mHolding = false;
    KeptImportRows::Landed mLanded = KeptImportRows::Landed::Stored;
    CueDataTally mCueData;
};
