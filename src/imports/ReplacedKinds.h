#pragma once

#include "imports/KeptImportRows.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class SQLiteDatabase;

// The removals a replacing import runs before the file's rows (the replace
// question's, a conflict step's, a Replace option's), each held until the
// show takes a row of the file of its kind (the patch, the groups, the
// presets, the fixture types …). Committed before the rows, a removal stood
// when the show then refused every row of its kind: the old rows gone, none
// of the file's in their place, and nothing told.
//
// Each removal is given where the import's steps remove (Defer) and tried
// there in a level taken back at once: a show that refuses it keeps the file
// out before anything is removed, as a removal committed there would. It then
// waits, and goes in one level with the first of the file's rows of its kind
// that the show takes (Row): a row that does not go in takes the removal back
// with it, and the next row of the kind tries again. So the file's rows never
// stand beside the rows they replace, and a kind of which the show takes none
// of the file's rows keeps its old rows.
//
// End, once the file's rows are written: the removals of the kinds the file
// brought no row of go in, as the import's steps remove them, when the show
// holds (or waits with) rows of the file; when it holds none, nothing is
// removed and the show is as it was. The kinds the file brought rows of and
// the show took none of are then told, in one box (ImportRunEnd).
//
// One per run, on the thread that writes, beside the run's KeptImportRows.
// A level of the import's that holds a removal (a row's level released into
// it) goes in, waits or is taken back as that level does; an import that
// takes such a level back and goes on writing rows of the kind calls Rewait.
class ReplacedKinds {
public:
    // A kind's removal: true when each of its statements went in; the lines
    // it logs once it went in go to `lines`, the reason of a refused
    // statement to `error`.
    using Removal = std::function<bool(QStringList& lines, QString& error)>;
    // Where a removal's lines go once the removal went into a level of the
    // run: the import logs them as it logs its removals.
    using LinesOut = std::function<void(const QString& kind, const QStringList& lines)>;

    ReplacedKinds(std::shared_ptr<SQLiteDatabase> db, KeptImportRows& rows, LinesOut linesOut = {});
    ReplacedKinds(const ReplacedKinds&) = delete;
    ReplacedKinds& operator=(const ReplacedKinds&) = delete;

    // The removal of `kind` that the import's step runs here, tried now and
    // then held until a row of the kind goes in. False, with the show's
    // reason in `error` (and the trial's lines in `lines`, for the import's
    // error lines), when the show refuses it: nothing is removed, and the
    // import keeps the file out. A kind given again while it waits runs both
    // removals, in the order given. A removal whose changes are no old rows
    // of the kind (a snapshot taken before them) passes `removesRows` false:
    // what it changes tells nothing of what the kind keeps (KeptKinds).
    bool Defer(const QString& kind, const Removal& remove, QString& error, QStringList* lines = nullptr, bool removesRows = true);
    // Whether a removal of `kind` waits for its first row.
    bool Waits(const QString& kind) const;
    // Whether any removal waits.
    bool AnyWaits() const;

    // One row of the file of `kind`: `write` answers whether it went in.
    // While a removal of the kind waits, the removal and the row go in one
    // level: inside a level of the thread's, a savepoint released into it
    // (Stored: the row went in); outside one, a level committed as the run's
    // kept rows commit `step`. Without a waiting removal: `write` as it is
    // inside a level, or KeptImportRows::WriteRow outside one. Lost: the row
    // did not go in (its removal, if it waited, still waits), and counts
    // among the run's refused rows (KeptImportRows::RefusedRows). Once a row
    // of the kind was refused with its removal, each later one is tried alone
    // first in a level taken back at once, and `write` runs again with the
    // removal only when the show took it: a show refusing every row of the
    // kind costs a row per row, not a removal. `write` must stand being run
    // again after its level was taken back (a record's save looks its row up).
    KeptImportRows::Landed Row(const QString& kind, const QString& step, const std::function<bool()>& write);
    // Counts a row of `kind` the import wrote in its own way (Row's level
    // would not fit it): `stored` whether it went in (a refused one counts
    // among the run's refused rows). An import writes so only while no
    // removal of the kind waits.
    void Wrote(const QString& kind, bool stored);
    // A level holding the removal of `kind` was taken back by the import: the
    // removal waits again for the next row of the kind.
    void Rewait(const QString& kind);
    // The file's rows of `kind` are out of the show by the import's own doing:
    // it took back the level that held every one of them the show took (and
    // the removal, if it went in there), or skipped them with the rows they
    // depend on. The removal waits again (Rewait), and the kind keeps its old
    // rows as one the file brought and the show took none of: End leaves it,
    // KeptKinds names it.
    void KeptOut(const QString& kind);

    // The end of the file's rows. `fileStored`: whether the show holds, or
    // waits with, rows of the file. Then each waiting removal of a kind the
    // file brought no row of goes in (inside a level of the thread's, into
    // it; outside, as a level committed as the run's kept rows commit
    // "the removal of the old <kind>"); a removal the show refuses then is
    // logged by the import as it sees fit (Refusal) and its kind is kept.
    // Otherwise nothing is removed. Answers the kinds kept with their old
    // rows (KeptKinds).
    QStringList End(bool fileStored);

    // The kinds the file brought rows of and the show took none of, that
    // keep old rows, in the order the import first wrote them: a kind whose
    // removal found no row to remove when it was tried (a show that never
    // held any) keeps nothing, and is not named.
    QStringList KeptKinds() const;
    // Whether a removal of `kind` found old rows to remove when it was tried
    // (Defer), as its trial's changes tell: what a kind the show keeps holds.
    bool FoundRows(const QString& kind) const;
    // After End: the kinds the file brought no row of whose removal the show
    // refused there, which keep their old rows.
    QStringList UnremovedKinds() const;
    // Whether the file brought rows and the show took none of them.
    bool TookNone() const;
    // The show's reason for the last row, removal or commit of a kind it
    // refused.
    const QString& Refusal() const { return mRefusal; }

    // "Not imported, the show took none of this file's rows of these kinds
    // and keeps the old ones: patch, groups." An import puts its own error
    // prefix before it in its log.
    static QString KeptKindsText(const QStringList& kinds);
    // "The show refused to remove the old rows of these kinds, and keeps
    // them: groups, presets." (UnremovedKinds). The run's box says both
    // (ImportRunEnd).
    static QString UnremovedKindsText(const QStringList& kinds);
    // The box of a run that lost nothing else: the kept kinds' sentence, the
    // show's reason below it.
    static QString KeptKindsMessage(const QStringList& kinds, const QString& reason);

private:
    struct Entry {
        QString kind;
        std::vector<Removal> removals; // waiting
        std::vector<Removal> landed;   // gone in with the last row's level, for Rewait
        bool replaced = false;         // given a removal
        bool brought = false;
        bool taken = false;
        bool refusedAtEnd = false;
        bool rowRefused = false; // a row went out with the removal while it waited
        bool foundRows = false;  // a removal's trial changed rows: the show held old ones
    };

    Entry& entry(const QString& kind);
    const Entry* find(const QString& kind) const;
    // Runs the entry's waiting removals in the open level; their lines in
    // `lines`, the reason of a refused one in mRefusal.
    bool runRemovals(Entry& e, QStringList& lines);
    // Whether the calling thread writes inside a level of its own now (not on
    // a kept transaction alone).
    bool insideLevel() const;
    void removalIn(Entry& e, const QStringList& lines);

    std::shared_ptr<SQLiteDatabase> mDb;
    KeptImportRows& mRows;
    LinesOut mLinesOut;
    // A deque: a row's write may bring a row of another kind, and the
    // entry being written stays where it is.
    std::deque<Entry> mEntries;
    QString mRefusal;
};
