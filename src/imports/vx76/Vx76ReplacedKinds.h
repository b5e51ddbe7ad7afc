#pragma once

#include "imports/CueRowsUnit.h"
#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;

// The removals of one Vx76 run (either import), each held until the show
// takes a row of the file of its kind (ReplacedKinds), and what became of
// each once the levels holding it were committed. The run writes its rows in
// levels of its own (a chunk, a list, a stack), committed as its Part commits
// them: a removal that went into such a level stands only once that level is
// stored, waits with it while the show refuses its commit, and is taken back
// with it. Its lines ("Deleted all …", a conflict step's line) wait likewise,
// so the log never says a kind was removed that the show still holds. At the
// run's end the kinds whose removal never stood are the ones kept with their
// old rows: those the file brought rows of, and, apart, those it brought none
// of whose removal the show refused at the end.
//
// One per run, on the thread that writes, beside the run's KeptImportRows.
class Vx76ReplacedKinds {
public:
    // Where the lines of a removal that stood go: the import's log.
    using LinesOut = std::function<void(const QStringList& lines)>;

    Vx76ReplacedKinds(std::shared_ptr<SQLiteDatabase> db, KeptImportRows& rows, LinesOut linesOut);
    Vx76ReplacedKinds(const Vx76ReplacedKinds&) = delete;
    Vx76ReplacedKinds& operator=(const Vx76ReplacedKinds&) = delete;

    // ReplacedKinds::Defer: false, with the show's reason and the removal's
    // lines, when the show refuses it and the import keeps the file out.
    bool Defer(const QString& kind, const ReplacedKinds::Removal& removal, QString& error, QStringList& lines);
    bool Waits(const QString& kind) const { return mKinds.Waits(kind); }

    // One row of the file of `kind`, written inside the run's open level:
    // whether it went in.
    bool Row(const QString& kind, const QString& step, const std::function<bool()>& write);
    // Rows of the file the run took out again after the show had taken them
    // (a refused cue row's data): the levels holding them hold that many less.
    void Dropped(int64_t rows);
    // The rows of the file the unit of the run's cue rows holds now: those
    // the show took since it began and still holds.
    int64_t HeldInCueRows() const { return mHeld - mHeldAtUnit; }
    // Rows of the file the run wrote, those that went in, and those that went
    // in and are still held, so far: a level that took none of them holds
    // only what refused rows took back, and the rows a level holds are the
    // change of Held over it.
    int64_t Taken() const { return mTaken; }
    int64_t Held() const { return mHeld; }
    int64_t Brought() const { return mBrought; }
    // Whether the file brought rows and the show holds none of them.
    bool TookNone() const { return mBrought > 0 && mHeld == 0; }

    // The unit of the run's cue rows began: taken back, it takes back what
    // was taken since.
    void CueRowsBegan();
    // Ends the unit of the run's cue rows: taken back whole while it holds
    // only what the file's refused rows took back (it would mark the show
    // with the file's console and hold nothing of it), else as it ends.
    CueRowsUnit::Ended EndCueRows(CueRowsUnit& unit) const;

    // A level of the run's was committed to the file (not released into a
    // level of the run's that still holds): stored, kept for a later commit,
    // or taken back (what waited with it too, when nothing waits now).
    void Committed(KeptImportRows::Landed landed);
    // The unit of the run's cue rows was taken back at once: the removals
    // that went in with it wait again, and its rows are no longer held.
    void TakenBack();
    // The end of the file's rows, with no level of the run's open: the
    // removals of the kinds the file brought no row of go in, when the show
    // holds or waits with rows of the file, or the file brought none at all
    // (a removal the user chose stands then, as its Part removes it).
    void End();
    // The run's kept rows ended: stored, or refused once more and taken back.
    void KeptRowsEnded(bool stored);
    // The line of the steps whose refused commit a later one stored
    // (KeptImportRows::StoredLaterText), without the removals End ran for
    // kinds the show held no row of: they stored nothing a name would tell.
    // Empty when there are none.
    QString StoredLaterText() const;

    // The kinds the file brought rows of whose removal did not stand (the
    // show took none of their rows, or lost them) and that still hold old
    // rows, in the order they were given: a kind the show held no row of
    // keeps nothing.
    QStringList KeptKinds() const;
    // Whether the show keeps old rows of `kind` that a removal given for it
    // was to replace: the removal did not stand and the rows are there.
    bool KeepsOldRows(const QString& kind) const;
    // The kinds the file brought no row of whose removal the show refused at
    // the end (or lost with the rows kept from a refused commit) and that
    // still hold old rows: a kind the show held no row of keeps nothing.
    QStringList UnremovedKinds() const;
    // The show's reason for the last row or removal of a kind it refused.
    const QString& Refusal() const { return mKinds.Refusal(); }

private:
    QSet<QString> waitingNow() const;
    // Whether the show holds rows of the kind; asked where none of the file's
    // rows of it stand, they are old ones.
    bool holdsRows(const QString& kind) const;
    // The kinds whose removal went into a level since the last commit.
    QSet<QString> landedSinceCommit() const;

    std::shared_ptr<SQLiteDatabase> mDb;
    KeptImportRows& mRows;
    LinesOut mLinesOut;
    ReplacedKinds mKinds;
    QStringList mGiven;
    // Waiting as of the last commit; landed in levels kept; stood; brought rows of.
    QSet<QString> mWaitingAtCommit, mKeptKinds, mStood, mBroughtKinds;
    QString mLastBrought; // the kind of the last row, already in mBroughtKinds
    // The lines of removals that went into the level being written, and into
    // levels kept.
    QStringList mLinesSinceCommit, mKeptLines;
    int64_t mBrought = 0;
    int64_t mTaken = 0;
    int64_t mHeld = 0;
    // Taken and held when the cue rows' unit began.
    int64_t mTakenAtUnit = 0;
    int64_t mHeldAtUnit = 0;
    // Whether End ran the removals of the kinds the file brought no row of.
    bool mEndRemoved = false;
    // The steps of End's removals whose kind held no row when they ran.
    QStringList mEmptyEndRemovals;
};

// The kinds a Vx76 run replaces, as the box that tells the kinds kept names them.
namespace Vx76Kind {
inline QString Patch() { return QStringLiteral("patch"); }
inline QString Groups() { return QStringLiteral("groups"); }
inline QString Presets() { return QStringLiteral("presets"); }
inline QString ColourPalettes() { return QStringLiteral("colour palettes"); }
inline QString BeamPalettes() { return QStringLiteral("beam palettes"); }
// Every preset and palette row at once, as the whole-document Replace removes them.
inline QString PresetsAndPalettes() { return QStringLiteral("presets and palettes"); }
inline QString CueRows() { return QStringLiteral("cue lists and cue data"); }
} // namespace Vx76Kind
