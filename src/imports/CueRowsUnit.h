#pragma once

#include "db/SQLiteTransaction.h"
#include "imports/KeptImportRows.h"

#include <QHash>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class SQLiteDatabase;

// A cue of a file as its rows name it: the sequence and the cue number, the
// Part where the file gives parts (empty where it gives none, for the cue row
// and its data alike), and the file's entry. A file may bring one cue number
// twice (two columns of a cue text, two cue elements): each entry is its own
// cue, and its data goes with its own row. An import whose data rows cannot
// tell a cue's entries apart gives them all entry 0: then the cue's data
// stands while any of its rows does.
struct CueKey {
    CueKey(QString sequenceID_, QString cueNumber_, QString part_ = {}, int64_t entry_ = 0)
        : sequenceID(std::move(sequenceID_)), cueNumber(std::move(cueNumber_)), part(std::move(part_)), entry(entry_)
    {}

    QString sequenceID;
    QString cueNumber;
    QString part;
    int64_t entry = 0;
};

// The cues of a file (CueKey), and what of each the show took. A cue's data
// stands only with its cue row: a cue row the show refuses takes out the data
// rows written for it before (deleted by their row ids in the level open
// then), and an import asks Refused before it writes a cue's data after its
// row, and leaves that data out. So cue data never stands without its cue,
// whatever order an import writes them in. The kind "cue lists and cue data"
// counts as taken only when a cue row went in with its data (or, for a file
// that brings no cue data, when a cue row went in). A data row the import
// leaves out because of what the show refused (its cue's row, its channel's
// patch row) still counts as brought (DataLeftOut): a file whose cue rows
// went in with none of their data is not a file of cue rows only.
//
// On the thread that writes the file's rows; `dataTable` is the table of the
// cue data rows.
class CueLedger {
public:
    explicit CueLedger(QString dataTable = QStringLiteral("CueData"));

    // A cue data row of the cue, whether its insert went in, and the row id it
    // got (the connection's LastRowID after the insert).
    void DataRow(const CueKey& cue, bool stored, int64_t rowID);
    // A cue data row with no cue named (an import that counts its cue data
    // only, or data of a cue the file brings no row of): it counts as taken
    // once stored.
    void DataRow(bool stored);
    // A cue data row of the file the import left out before writing it,
    // because the show refused a row it depends on.
    void DataLeftOut(int64_t rows = 1) { mDataBrought += rows; }
    // The cue's row, and whether it went in. Refused: the cue's data rows
    // written before are deleted on `db`; false when that delete fails, with
    // the connection's error set: the data would stand without its cue, so
    // the import takes back the level that holds it.
    bool CueRow(SQLiteDatabase& db, const CueKey& cue, bool stored);
    // Whether the show refused the cue's row: the import leaves its data out.
    bool Refused(const CueKey& cue) const;
    // The data rows that refused cue rows took out with them, in all.
    int64_t DataTakenOut() const { return mTakenOut; }

    bool Brought() const { return mDataBrought > 0 || mRowsBrought > 0; }
    // Whether a cue row went in with its data (see above).
    bool Taken() const;
    // Whether a cue row went in with its data, not counting a file of cue
    // rows only: all a unit can know before the file's cue rows end.
    bool PairTaken() const;
    // Brought, and nothing of it taken: its removal is taken back.
    bool NoneTaken() const { return Brought() && !Taken(); }

private:
    struct Cue {
        std::vector<int64_t> dataRows; // stored, by row id
        bool rowStored = false;
        bool rowRefused = false;
    };
    static QString key(const CueKey& cue);

    QString mDataTable;
    QHash<QString, Cue> mCues;
    int64_t mDataBrought = 0;
    int64_t mRowsBrought = 0;
    int64_t mPairs = 0; // cues whose row went in with stored data
    int64_t mRowsStored = 0;
    int64_t mUnnamedStored = 0;
    int64_t mTakenOut = 0;
};

// The cue lists a file brings and their cue data, with the removal of the cue
// rows they replace, held in one level of the import's transaction until the
// show has taken a cue row of the file with its data (CueLedger). Committed on
// their own, the removal and the cue lists would stand when the show then
// refused every cue data row, or every cue row (each logged and skipped as its
// import does): the file's cue lists without their cue data, or its cue data
// without their cue lists, and the old ones gone.
//
// Begun on the thread that writes the file's rows, at its outermost level (or
// on the rows that wait from the run's refused commits), before the removal.
// The import's commits of the levels it writes inside the unit go through
// Commit: until a cue row of the file went in with its data, a level is
// released into it; the first commit that finds one commits the unit with it through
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

    CueRowsUnit(const std::shared_ptr<SQLiteDatabase>& db, KeptImportRows& rows, const QString& step,
                const QString& dataTable = QStringLiteral("CueData"));
    CueRowsUnit(const CueRowsUnit&) = delete;
    CueRowsUnit& operator=(const CueRowsUnit&) = delete;

    bool Began() const { return mLevel.Began(); }
    // Whether the unit is open with none of the file's cue data committed yet.
    bool Holding() const { return mHolding; }
    // The file's cues, as the import writes their rows (CueLedger): a cue
    // data row, a cue row, and whether a cue's row was refused.
    CueLedger& Cues() { return mCues; }
    // One cue data row of the file that names no cue, and whether its insert went in.
    void CueDataRow(bool stored) { mCues.DataRow(stored); }
    // The commit of a level of the file's rows begun inside the unit (or after
    // it was committed): Stored also for a level released into the unit.
    // `rows`: the file's rows the level holds (KeptImportRows::Commit).
    KeptImportRows::Landed Commit(SQLiteTransaction& level, const QString& step, int64_t rows = 0);
    // The end of the file's cue rows.
    Ended End();
    // How the unit's commit landed, once it was committed.
    KeptImportRows::Landed Landed() const { return mLanded; }
    // Takes the unit back now, before anything of it was committed (the show
    // refused its removal): the import keeps the file out.
    void TakeBack();

    // The line that tells a unit taken back; each import puts its own error
    // prefix before it. `rowsKept`: the show holds cue rows that the file's
    // were to replace, and the line says they are kept; a show that held none
    // (a new sequence, a fresh show) is told only that the file's are not in.
    static QString TakenBackText(bool rowsKept);

private:
    KeptImportRows::Landed commitUnit();

    std::shared_ptr<SQLiteDatabase> mDb;
    KeptImportRows& mRows;
    QString mStep;
    SQLiteTransaction mLevel;
    bool mHolding = false;
    KeptImportRows::Landed mLanded = KeptImportRows::Landed::Stored;
    CueLedger mCues;
    int64_t mUnitRows = 0; // the rows of the levels released into the unit
};
