#pragma once

#include "common/progress/ImportProgressState.h"
#include "imports/DocContext.h"
#include "imports/ImportRunEnd.h"
#include "imports/KeptImportRows.h"
#include "imports/vx76/Vx76DocumentImportOptions.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// What one Vx76 import run needs, built on the main thread before its worker
// starts, so the worker never reaches for a window or the application: the
// show (with its console format, 6 for Vx76, and the run's control type), the
// replace choice, the progress the worker reports to (may be null: nothing is
// reported) and the channel -> device type map. The map is a hash because
// channel numbers come from the file: any number is a key and a channel the
// run has not seen reads "". A streaming run takes it from its analysis; a
// whole-document run starts from what the earlier runs' patches recorded
// (modVx76DocumentImport::ChannelDeviceTypes).
class CueRowsUnit;
class Vx76ReplacedKinds;

struct Vx76ImportContext {
    static constexpr int64_t kConsoleDataFormat = 6;

    DocContext doc;
    bool replaceData = false;
    std::shared_ptr<ImportProgressState> progress;
    QString controlType;
    QHash<QString, QString> channelDeviceTypes;
    // The kinds a whole-document import takes.
    Vx76DocumentImportOptions documentOptions;
    // The kinds of rows (by table and type) a whole-document run has already
    // cleared: a second section of a kind keeps what the first one wrote.
    QStringList clearedKinds;
    // Where a long run may be stopped (the worker's checkpoint; it raises); may be empty.
    std::function<void()> checkpoint;
    // Set once a run has begun to write to the show (once the show took its
    // removals' trials), so the window takes the run's console even when the
    // run then raised.
    bool showWritten = false;
    // Where the run's committed rows are after the commits the show refused;
    // the run ends what still waits.
    KeptImportRows rows;
    // The reason the show refused the first row of the list (or stack) being
    // written, for the list's check after its commit; empty when none was.
    QString refusedRow;
    // From the file's first cue row on, while the run writes: the unit its
    // rows are held in until the show took a cue row of the file with its cue
    // data (the run's commits go through it, and its cue rows and cue data
    // rows are told to its ledger); null before, and without cue data.
    CueRowsUnit* cueRows = nullptr;
    // The file's cue elements read so far, the one being read the last: each
    // is its own entry of its cue (CueKey::entry), so a stack that brings one
    // cue number twice keeps each element's cue data with that element's row.
    int64_t cueEntry = 0;
    // The show's reason when it would not give up the rows the file replaces
    // and the file was kept out, for the window's box; empty otherwise.
    QString keptOutReason;
    // The show's reason when it would not take the console the file's rows go
    // in with and the file was kept out, for the window's box; empty otherwise.
    QString consoleRefusal;
    // While a run writes: its removals, each held until the show takes a row
    // of the file of its kind; null when none is (a test's element importer).
    Vx76ReplacedKinds* replaced = nullptr;
    // Begins the unit of the run's cue rows (CueRowsUnit) when the run
    // imports cue data and has not begun it yet: a writer asks for it before
    // the file's first cue row, so the file's other rows before it commit on
    // their own and stay when the show then takes no cue of the file. Empty:
    // there is no unit (a list importer called alone).
    std::function<void()> beginCueRows;
    // Sets the unit of the run's cue rows aside while it holds cue rows with
    // none of their cue data (a cue row only goes in with its data, or with
    // the file's others once it brings none): a writer asks for it before it
    // writes a row of another kind, which then goes in at its own commit
    // whatever becomes of the cues. The unit is taken back, and true: the
    // writer writes its cue rows again in the next unit, or at the end of the
    // file's rows, where the file's cue data decides their fate as before.
    // False, with nothing done, when there is no unit or it is to be
    // committed (a cue row of the file went in with its data). Empty: there is
    // no unit to set aside (the whole-document import writes its stacks last).
    std::function<bool()> setAsideCueRows;
    // How the run ended, for the window's box: the file brought rows and the
    // show took none of them (the show's reason for the last one it refused);
    // otherwise the rows it refused, the kinds whose old rows it keeps because
    // none of the file's stood in their place, and the kinds the file brought
    // none of whose old rows it refused to remove (ImportRunEnd).
    bool tookNone = false;
    QString tookNoneReason;
    ImportRunEnd runEnd;

    // The run's kept rows, for a step committed on its own; none inside the
    // unit, whose commit tells them.
    KeptImportRows* RowsOfAStep() { return cueRows ? nullptr : &rows; }

    // One row of the file of that kind, in the run's open level: whether it
    // went in (with the removal of its kind's old rows, while that waits).
    bool WriteRow(const QString& kind, const std::function<bool()>& write);
    // Whether the show holds nothing of the file: every row the run wrote was
    // refused, or every commit of them, and taken back.
    bool StoredNothing() const { return tookNone || rows.StoredNothing(); }
    // Whether the show holds something the run wrote: it began to write, and
    // not every write it was told of was refused and taken back.
    bool ShowChanged() const { return showWritten && !StoredNothing(); }
    QString DeviceTypeOfChannel(const QString& channel) const { return channelDeviceTypes.value(channel); }
    // The run's end: what its refused commits kept goes in now. Refused once
    // more, none of it is stored, and the answer is the line that tells it
    // (for the run's log, after its "ERROR: "); empty when the rows went in.
    QString EndKeptRows();
    // A run's start: nothing of how an earlier run with this context ended.
    void ClearOutcome();
    // Notes how the run ended (after EndKeptRows): what the box tells.
    void NoteKinds(const Vx76ReplacedKinds& kinds);
    // The run's end lines for its log, each after the import's error prefix,
    // the show's reason after the last: empty when the box tells nothing
    // but that nothing of the file is stored, or the file was kept out.
    QStringList RunEndLines() const;
    // The one box that tells a file the show did not take whole, for the
    // window to show once the run has ended: kept out because the show would
    // not give up the rows it replaces or take its console; nothing of it
    // stored (every row refused, or every commit, another program reading the
    // show); or the rows it refused, the kinds whose old rows stay because the
    // show took none of the file's and those whose removal it refused, with
    // the show's reason below (ImportRunEnd). Empty for a run the show took
    // whole.
    QString KeptOutMessage() const;
    void LogText(const QString& text) const
    {
        if (progress)
            progress->LogText(text);
    }
    void Checkpoint() const
    {
        if (checkpoint)
            checkpoint();
    }
    bool CancelRequested() const { return progress && progress->cancelRequested.load(); }
};
