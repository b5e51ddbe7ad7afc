#pragma once

#include "db/SQLiteTransaction.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/KeptImportRows.h"
#include "imports/ReplacedKinds.h"
#include "imports/eos/EosImportContext.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct DocContext;
class ImportProgressState;

namespace EOS_CONSOLE {

// One Eos CSV import into the context's show. The file is read through before
// anything of the show is removed: a file that cannot be read, one cut short
// (a section not ended by its own END marker before another marker or the end
// of the file), or one without any section, is refused with one error line
// naming the fault (for a cut file, its section and line). Then each section
// is read in a transaction of its own; a write the show refuses is logged and
// the import goes on, as the reports of each step say, while a transaction
// SQLite ended by itself (a full disk) ends the import with an exception.
//
// Each removal of the rows the file replaces (Replace's removals before the
// sections, a merge's before the first row of its kind) is tried where its
// step removes, and a show that refuses it keeps the whole file out
// (NotStored), with one error line: imported beside the old rows, the file's
// would stand twice. It then waits, and goes in with the first row of its
// kind that the show takes (ReplacedKinds): the patch, the cue lists and cue
// data, the presets and palettes, the groups, the effects. A kind the show
// takes none of keeps its old rows, and so do the cue lists whose cue data
// LEVELS skipped because the show took none of the file's patch, and the
// presets and palettes LEVELS would have brought; the other kinds go in. A
// kind the file does not bring goes as its step says once the show took rows
// of the file; a file the show took none of leaves the show as it was. The
// kinds kept, and the count of the file's rows the show refused (each logged
// where its step writes it), are told in the run's error lines and answered
// for its one box (RunEnd).
//
// CHANNELS, TARGETS and LEVELS share one commit, made after LEVELS: the new
// patch, cue lists and cue data, and the removal of what they replace, are
// stored together or not at all. A cue's data goes in only with its own cue
// row, its list, cue number and Part: the data of a cue whose row the show
// refused is left out, told once per cue and Part. The cue lists and their
// cue data go in together or stay out together: cue rows that went in with
// none of their data (refused, or left out with its cue or with its channel's
// patch row) are taken back, and counted among the rows the show refused;
// a failure that breaks the run off in TARGETS or LEVELS takes them back (the
// patch CHANNELS read before them stays), and a commit of theirs the show
// takes back ends the run with nothing of the file stored.
// A commit the show refuses (another program reading the file) keeps its rows
// on the connection, so the later sections see them and they go in with the
// next commit that succeeds; what is still kept when the import ends is
// committed then, or, refused again, taken back and told in one error line;
// a run of which the show then holds nothing answers NotStored and says so.
// The lines that tell a removal ("Deleted all console ... data.", "Deleted
// all EOS console ... data.") are logged once their removal is stored. Runs
// on the thread that owns the connection for the import (the import worker in
// the program); reports only through the progress state, which may be null.
class EosCsvImport {
public:
    // NotStored: the file was read, but the show refused to remove the rows
    // it replaces, took none of its rows, or refused every commit and took
    // back all that they kept.
    enum class Outcome { NoDatabase, NoFile, Unreadable, Damaged, Stored, NotStored };

    EosCsvImport(DocContext& ctx, ImportProgressState* progress, bool importSubmastersAsCues = false);
    ~EosCsvImport();
    EosCsvImport(const EosCsvImport&) = delete;
    EosCsvImport& operator=(const EosCsvImport&) = delete;

    Outcome ImportEOScsvFile(const QString& path, bool replace);
    // Whether the show holds rows of the run, once it has ended, also by a
    // failure it passed on.
    bool StoredSome() const { return mStoredSome; }
    // The show's reason when it refused to remove the rows the file replaces
    // and the file was kept out; empty otherwise.
    const QString& KeptOutReason() const { return mKeptOutReason; }
    // The show's reason when it would not take the console the file's rows go
    // in with and the file was kept out; empty otherwise.
    const QString& ConsoleRefusal() const { return mConsoleRefusal; }
    // The show's reason when the file was read and the show holds none of its
    // rows (NotStored, told as nothing of the file stored); empty otherwise.
    const QString& NothingStoredReason() const { return mNothingStoredReason; }
    // What a stored run did not store, told in one box once it has ended: the
    // file's rows the show refused (each logged as its step logs it), the
    // kinds of the file that keep their old rows (ReplacedKinds' names, in
    // the order the run replaced them), those whose old rows the show refused
    // to remove, and the show's reason; empty when none, and for a run that
    // stored nothing (NothingStoredReason tells that).
    const ImportRunEnd& RunEnd() const { return mRunEnd; }

    // Each fills its column map from a header line and answers the line's
    // field count; an unknown field name is logged.
    int64_t ProcessChannelsHeader(const QString& line);
    int64_t ProcessFixturesHeader(const QString& line);
    int64_t ProcessTargetsHeader(const QString& line);
    int64_t ProcessLevelsHeader(const QString& line);
    int64_t ProcessShowControlHeader(const QString& line);

    // Adds one parameter to a fixture type, making the type when its name is
    // new; "Intens" goes to slot 1.
    void ReadFixturesData(const QString& typeName, const QString& parameter);
    // The channel's patch type; a channel patched with several types gets a
    // combined type "_A_B", registered with the parameters of its parts.
    QString GetChannelFixtureType(int64_t channel);
    // The highest entry of the table whose name equals; 0 for none.
    int64_t FindFixtureTypeIndex(const QString& typeName) const;

    // Remove the show's Eos presets, or its palettes of the four kinds, at
    // once; a refused removal is told to the user. (A run's removals of them
    // wait for their first row.)
    void DeleteAllEOSPresets();
    void DeleteAllEOSPalettes();
    // Write the pending level group as one PresetData row, once.
    void SaveEOSPreset();
    void SaveEOSPalette();

    // Adds the channels of a group's channel list: runs "a>b" either way,
    // divisions in brackets. A run longer than the show can hold is refused
    // with an error line.
    void AddGroupChannels(CGroup& group, const QString& channelList);

    // Write the pending level group of a cue, or of a submaster when they are
    // imported as cues, as a CueData row with the channel's tracked level.
    void SaveCueLevels();
    void SaveSubmasterLevels();

    // Carries each channel's intensity forward through the cues of each cue
    // list, in cue order, into every CueData row's DimmerLevelTracked.
    void RebuildTrackIntensity();

    const EosImportContext& State() const { return mState; }
    EosImportContext& MutableState() { return mState; }

    // The relays to the progress state; silent without one.
    void LogImportText(const QString& text);
    void LogImportError(const QString& text);
    void SetImportStepText(const QString& text);
    void SetImportTotalMaximum(int64_t n);
    void SetImportTotalValue(int64_t n);

private:
    struct SectionFound {
        bool present = false;
        int64_t position = 0;
        bool result = false;
    };
    // What a section read saw of its frame.
    struct SectionRead {
        bool sawStart = false;
        bool sawEnd = false;
        int64_t fieldCount = 0;
    };

    enum class Scan { Read, Unreadable, Damaged };
    // A removal's line, or one that tells rows the run wrote, told once the
    // commit that stores them has succeeded: in the document's log (the
    // console data removals) or in the run's log (the Eos presets, palettes,
    // groups and effects removed, and every written row's line). A removal's
    // line names its kind: dropped, it tells that the kind kept its old rows.
    struct RemovalLine {
        QString text;
        bool runLog = false;
        QString kind;
    };

    Outcome run(const QString& path, bool replace);
    // The pass over the whole file: section positions and the line count; on
    // Damaged (a section without its end marker, or no section at all),
    // `damage` tells the fault.
    Scan analyse(SectionFound (&found)[kSectionCount], QString& damage);
    // Reads one section from its start marker to its end marker or the end of
    // the file; `header` parses the header line, `data` gets each data line.
    // `tell`: whether the line that counts the header's fields is logged.
    SectionRead readSection(Section kind, int64_t position, const std::function<int64_t(const QString&)>& header,
                            const std::function<void(const QString&)>& data, bool tell = true);
    bool readLine(QString& line);

    // Removes the table's rows that match, in a transaction of their own (a
    // savepoint inside a reader's); nothing, and no line, when none match or
    // the select fails. Answers false with the reason when the removal failed.
    bool deleteRows(const QString& table, const QString& where, bool& hadRows, QString& error);
    // A write the show refused: its line (an error line, or an ordinary one
    // where the step logs it so), and the reader goes on with the next line,
    // but never outside its transaction.
    void refusedWrite(const QString& text, bool errorLine = true);
    // `what` names the rows in the line that tells their removal.
    void deleteByType(const QString& where, const QString& what);
    // The removal of the rows of PresetData that match, or of every row of
    // `table`: its line tells `what` when there were rows.
    ReplacedKinds::Removal removalOfRows(const QString& table, const QString& where, const QString& what);
    // A removal of the run, where its step removes: tried, then waiting for
    // the first row of `kind` the show takes. Refused, `refused` tells the
    // show's reason as the step does, and the file is kept out (`what` names
    // the rows in the run's error line). `removesRows` as ReplacedKinds::Defer.
    void deferRemoval(const QString& kind, const ReplacedKinds::Removal& removal, const QString& what,
                      const std::function<void(const QString&)>& refused = {}, bool removesRows = true);
    void deferConsoleData(const QString& kind, bool (*remove)(DocContext&, QStringList&, QString*), const QString& what);
    // The run's removals; made at the first use (the writers also run on
    // their own).
    ReplacedKinds& kinds();
    // The end of the file's rows for the removals (ReplacedKinds::End): those
    // of the kinds it brought no row of go in one level, when the show took
    // rows of the file.
    void endRemovals(bool fileStored);
    // A merge's snapshot of the presets before they are removed (at the step
    // that takes it, in the unit), and again inside their removal when the
    // unit that held it was taken back for holding nothing of the file. (A
    // replace takes it inside its removal of the presets and palettes.)
    void takePresetSnapshot();
    void retakePresetSnapshot();
    // One row of the file of `kind` (ReplacedKinds::Row), written by `write`.
    KeptImportRows::Landed writeRow(const QString& kind, const QString& step, const std::function<bool()>& write);
    // The file's rows of `kind` are out of the show by the run's own doing.
    void keepOut(const QString& kind);
    bool brought(const QString& kind) const { return mBroughtKinds.contains(kind); }
    bool taken(const QString& kind) const { return mTakenKinds.contains(kind); }
    // The lines of a removal that went into a level of the run, told with it.
    void removalWentIn(const QString& kind, const QStringList& lines);
    // Lines that wait with a refused commit's rows, held once the connection
    // holds them no more: told when those rows went in with a later commit,
    // dropped when they were taken back (the kinds of the removals among them
    // keep their old rows).
    void holdKept(const QList<RemovalLine>& lines);
    void settleKeptLines();
    void dropKeptLines(const QString& reason);
    void SaveEOSGroups();
    void SaveEOSEffects();
    void savePresetRow(bool preset);
    bool ImportChannelsData(int64_t position);
    bool ImportFixturesData(int64_t position);
    bool ImportTargetsData(int64_t position);
    void ImportLevelsData(int64_t position);
    bool ImportShowControlData(int64_t position);
    void SaveShowControlLists();
    // The new row's rowid, none when the show refused it.
    std::optional<int64_t> saveCueRow(bool submaster);
    // The cue row of the file the pending cue or submaster levels go with:
    // the row of their own Part; else the cue's row of no Part (a file
    // without a part column writes its cue rows with none and its levels
    // with Part 1); else, levels of a Part the file brings no row of, any
    // row of the cue the show took, so that they stand while one does.
    // None for a cue the file brings no row of.
    std::optional<CueKey> cueOfLevels(bool submaster) const;
    // Whether the pending level group is of a cue whose row the show refused:
    // its data is left out with it, told once per cue and Part, and counts
    // among the file's rows the show refused and its cue data brought (once
    // per `mergeKey`, the key a repeated row merges by; each row when empty).
    bool leftOutWithCue(bool submaster, const QString& mergeKey);
    // Whether the pending level group is of a channel whose patch rows the
    // show refused, all of them: without its fixture type its levels would
    // stand in a row with no slots, so they are left out, told once per
    // channel and counted among the refused rows (and a cue's among the cue
    // data the file brought).
    bool leftOutWithChannel();
    // The rows LEVELS would have written, for a section skipped because the
    // show took none of the file's patch: one per level group, a cue's
    // repeated key merging into its first row, none for a channel below 1 or
    // a submaster not imported as a cue. Read without a line of the log.
    int64_t levelRowsOf(int64_t position);
    // Rows of the file the show does not hold because of what it refused
    // before (rows taken back or left out with them), counted with the
    // refused ones under the last refusal's reason.
    void rowsLeftOut(int64_t rows);
    void ReSaveCueLevels(int64_t rowid);
    int64_t dimmerSlot() const;
    void updateTrackedLevel(int64_t dimmer);
    // The rebuild's pass over the rows, moving the step bar once for each of
    // `channelKeys` (the distinct channels in the pass's order) as it is done.
    void rebuildTrackedLevels(const QStringList& channelKeys, const std::function<void()>& logError);
    void handToWriter();
    void addGroupToken(CGroup& group, const QString& token, int64_t division);
    // Commits the transaction of `part` (a section's name): true when its rows
    // and what refused commits kept before it are stored; a refused commit
    // keeps them for the next one. `rows`: the file's rows it holds, refused
    // when it is taken back (now or at the run's end).
    bool commitPart(SQLiteTransaction& transaction, const QString& part, int64_t rows = 0);
    // The level of a section read inside the unit goes into it; its rows wait
    // for the unit's commit, whose failure `commitError` (the section's own
    // commit error line, before the reason; none for the removals) tells
    // when it is the last.
    void commitInUnit(SQLiteTransaction& transaction, const QString& part, const std::optional<QString>& commitError);
    // The unit's one commit, for every section read inside it: false when
    // the show took its rows back (not when a refusal keeps them).
    bool closeUnit();
    // The span of the unit from TARGETS to the end of LEVELS, as one level:
    // released after LEVELS, or, when a failure breaks the run off, the show
    // took none of the cue data LEVELS brought, or LEVELS was skipped for a
    // patch the show took none of, taken back whole, so that the show keeps
    // its own cue lists and cue data rather than the file's cue lists without
    // theirs; the kinds of the rows it held then keep their old rows. The
    // sections taken back are logged after `told`, and the take-back answers
    // how many of the file's rows went with them.
    void beginCueSpan();
    void endCueSpan();
    int64_t takeBackCueSpan(const QString& told = QStringLiteral("Import : Failure - not stored: "));
    // A line that tells rows the run added or changed (or the fixture types
    // of the rows it adds): it waits for the commit that stores them, the
    // unit's, an open section's, or that of the kept rows they joined, and
    // goes with them when the show takes them back; told at once where
    // nothing waits.
    void logWritten(const QString& text);
    // The run's end for refused commits: what is still kept goes in now, or is
    // taken back; then one line tells what a refusal left unstored, and one
    // what a later commit stored. Answers whether the show holds none of the
    // run's rows, every commit refused and taken back.
    bool endKeptRows();
    // What of a run the show holds rows of it did not take (RunEnd), told
    // in its error lines, once its kept rows ended.
    void tellRunEnd();
    void logStoredRemovals(QList<RemovalLine>& lines);

    DocContext& mCtx;
    ImportProgressState* mProgress;
    EosImportContext mState;
    QFile mFile;
    // The transaction of the section being read, while one is.
    const SQLiteTransaction* mSection = nullptr;
    // Where the parts' rows are after the commits the show refused.
    KeptImportRows mRows;
    // The removals of the run, each waiting for its kind's first row.
    std::optional<ReplacedKinds> mKinds;
    // The kinds of which the file brought rows, and those the show holds
    // (or waits with) rows of.
    QStringList mBroughtKinds, mTakenKinds;
    // The show control of the file (its lists and the cues' timecodes):
    // whether it brought any, and whether the show took any.
    bool mShowControlBrought = false, mShowControlTaken = false;
    QString mShowControlRefusal;
    // Whether the snapshot of the presets was taken in the unit, and whether
    // that unit was taken back.
    bool mSnapshotInUnit = false, mSnapshotTakenBack = false;
    // Whether TARGETS named presets, or palettes, whose rows LEVELS writes.
    bool mNamesPresets = false, mNamesPalettes = false;
    // The file's rows in the section being read inside the unit, and in the
    // sections released into it.
    int64_t mSectionRows = 0, mUnitRows = 0;
    // The transaction of the sections that replace rows, and of the removals
    // that go in with their rows, open from the first of them to the end of
    // LEVELS; the sections read in it, and the commit error line of the last
    // one.
    std::optional<SQLiteTransaction> mUnit;
    QStringList mUnitSteps;
    std::optional<QString> mUnitCommitError;
    // The cue span's level, and what the unit held when it began.
    std::optional<SQLiteTransaction> mCueSpan;
    qsizetype mCueSpanSteps = 0, mCueSpanRemovalLines = 0;
    int64_t mCueSpanRows = 0;
    std::optional<QString> mCueSpanCommitError;
    // The file's cues in the cue span: each cue row and its cue data rows, so
    // that a cue's data goes in only with its row (CueLedger), keyed by list,
    // cue number and Part. The Parts of the rows TARGETS brings of each list
    // and cue number, in the file's order; a LEVELS cue none of them names
    // stands as the file gives it.
    CueLedger mCues;
    QHash<QString, QStringList> mCueParts;
    // The cues whose row the show refused (by list, cue number and Part),
    // each with the show's reason, and whether the line that tells its cue
    // data left out was logged; the cue data rows left out, by the key a
    // repeated row merges by.
    struct RefusedCue {
        QString reason;
        bool told = false;
    };
    QHash<QString, RefusedCue> mRefusedCues;
    QSet<QString> mCueRowsLeftOut;
    // The channels whose patch row the show refused, with its reason, and
    // those whose levels were told left out.
    QHash<int64_t, QString> mRefusedChannels;
    QHash<int64_t, bool> mChannelsToldLeftOut;
    // The removal and written-row lines that wait with the kept rows, those
    // of the sections read in the unit, and those of the open transaction.
    QList<RemovalLine> mKeptRemovalLines, mUnitRemovalLines, mRemovalLines;
    // What the run's kept rows had come to when the held lines began to wait.
    qsizetype mKeptStoredLater = 0;
    // The kinds whose removals were taken back with refused commits' rows,
    // and the show's reason.
    QStringList mLostKinds;
    QString mLostReason;
    // The show's reason when it took back the unit's commit.
    QString mUnitRefusal;
    bool mStoredSome = false;
    QString mKeptOutReason;
    QString mConsoleRefusal;
    QString mNothingStoredReason;
    ImportRunEnd mRunEnd;
};

} // namespace EOS_CONSOLE
