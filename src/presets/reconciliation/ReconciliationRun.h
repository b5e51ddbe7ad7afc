#pragma once

#include "presets/usage/PresetUseContext.h"

#include <QHash>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;
class CmdGrpAddPresetInfo;
class RecordSet;
class SQLiteDatabase;
class modPresetUse;

// What a reconciliation run works from, taken on the main thread when it
// begins, so that no step reads the show window, its views or its
// preferences from the run's thread.
struct ReconciliationContext {
    std::shared_ptr<SQLiteDatabase> showDB;
    // The preset use questions' context; its trackedData is null while the
    // show has no tracked cue data.
    PresetUseContext use;
    int64_t consoleDataFormat = 0;
    int64_t defaultPriority = 0;
    // The order number the first preset added by the run takes.
    int64_t firstFreeOrder = 1;
    // Parameter slots of the tracked cue data the use test scans.
    int64_t maxParameters = 100;
    QString channelDataColumns;

    // The open show's context; a NilObjectException when no show is open.
    static ReconciliationContext ForOpenShow();
};

// One reconciliation of the preset documentation with the console data: its
// own command group (built only at the end), log and context.
//
// Steps never write the show. They read and change documentation entries
// through one entry cache holding, per UUID, the entry as stored when the run
// first read it and a working copy that every step of the run shares, so a
// later step never overwrites an earlier one's change with a stale copy.
// BuildGroup then emits the additions, one delete per deleted entry and one
// edit per entry a step marked or changed, even where the show already holds
// those values (it writes only the columns that differ). When two
// steps mark one entry, mark 2 (gone from the console) wins over 3 (unused),
// which wins over 1 (added).
//
// One thread at a time uses a run: the main thread builds it, a worker may
// run the steps, and the main thread takes the group only after the worker
// has ended. Failed queries raise a DatabaseException; they never read as
// "no rows".
class ReconciliationRun {
public:
    ReconciliationRun(QString actionText, ReconciliationContext context);
    ~ReconciliationRun();
    ReconciliationRun(const ReconciliationRun&) = delete;
    ReconciliationRun& operator=(const ReconciliationRun&) = delete;

    const QString& ActionText() const { return mActionText; }
    const ReconciliationContext& Context() const { return mContext; }
    const std::shared_ptr<SQLiteDatabase>& DB() const { return mContext.showDB; }
    bool HasTrackedData() const;

    // ---- Log ----
    void AddLogLine(const QString& line);
    // Every line followed by an end of line.
    QString LogText() const;
    const QStringList& LogLines() const { return mLog; }
    void ClearLog() { mLog.clear(); }

    // ---- Thread ----
    // A run has no cancel: a started run goes to its end. Lets the other
    // threads run; each pass of a step's loops ends with it.
    void Yield() const;
    // Set while a worker runs the steps: a second run is then refused.
    std::atomic<bool>& Busy() { return mBusy; }

    // ---- Entry cache ----
    // The working copy of the entry of that UUID, loaded on first use.
    std::shared_ptr<CPresetData_PresetInfo> Load(const QString& uuid);
    // The entry as stored when the run first read it; null before.
    std::shared_ptr<CPresetData_PresetInfo> Original(const QString& uuid) const;
    // Makes `entry` (loaded by the caller) the working copy of its UUID,
    // unless the cache already holds one, which it answers.
    std::shared_ptr<CPresetData_PresetInfo> Adopt(const std::shared_ptr<CPresetData_PresetInfo>& entry);
    // Notes that a step changed the working copy.
    void Changed(const CPresetData_PresetInfo& entry);
    void Delete(const QString& uuid);
    bool IsDeleted(const QString& uuid) const;
    // Sets a mark unless this run already gave the entry one that ranks
    // higher; answers whether it was set. 0 is set only where the run gave
    // no mark.
    bool SetPresetState(CPresetData_PresetInfo& entry, int64_t state);
    bool SetChannelState(CPresetData_PresetInfo& entry, int64_t state);
    // A new entry, inserted by a command with that action text.
    void Add(const std::shared_ptr<CPresetData_PresetInfo>& entry, const QString& actionText);
    int64_t NextPresetOrder() { return mNextOrder++; }

    // ---- Queries on the show, values bound; a failure raises ----
    std::shared_ptr<RecordSet> Select(const QString& sql, const QVariantList& values) const;
    bool HasRow(const QString& sql, const QVariantList& values) const;

    // ---- Preset use ----
    // The run's preset use module, rig-check ranges loaded on first use.
    modPresetUse& PresetUse();
    // With the oracle the use questions ask the tracked data per preset, as
    // the module does; without it (the default) one pass per slot column
    // reads every lit row once and the questions are answered from memory.
    // Both give the same answers; tests hold them against each other.
    void SetOracle(bool oracle) { mOracle = oracle; }
    bool Oracle() const { return mOracle; }
    using Pair = QPair<qint64, qint64>;
    // The (channel, fixture) pairs of the tracked rows that hold `value` in one
    // of the run's slots of `column` ("ParameterPreset", "ParameterPresetID")
    // and are lit outside the rig check (when the show ignores it); null when none.
    const QSet<Pair>* LitPairs(const QString& column, const QString& value);
    // The pairs that use a preset, for PairUsed, as the preset use module
    // builds them (the grandMA2 effect rule included).
    void BuildUsedPairs(const QString& presetType, const QString& presetID, const QString& presetName);
    bool PairUsed(int64_t channel, int64_t fixture);
    // Whether the show documents that channel (and fixture, `byFixture`)
    // under the preset entry of that UUID, as stored before the run; one
    // read of the channel entries serves the run.
    bool IsChannelDocumented(const QString& presetUUID, int64_t channel, int64_t fixture, bool byFixture);

    // ---- The show's console data and documentation, read once per run ----
    // Nothing writes the show while a run works, so one read of each table
    // answers every step as the per-entry queries would, in their row order.
    struct ConsoleRow {
        int64_t channel = 0;
        int64_t fixture = 0;
        QString fixtureType;
    };
    struct ConsolePreset {
        QString name; // of the preset's first row
        std::vector<ConsoleRow> rows;
        QSet<Pair> pairs;
        QSet<qint64> channels;
        QSet<qint64> fixtures;
    };
    // The console's rows of that preset (type and ID as the show spells
    // them); null when the console has none.
    const ConsolePreset* ConsolePresetFor(const QString& presetType, const QString& presetID);
    struct DocumentedRow {
        int position = 0; // in the table's row order
        QString uuid;
        QString presetUUID;
        int64_t isChannelEntry = 0;
        int64_t channel = 0;
        int64_t fixture = 0;
    };
    // Whether any documentation row, preset or channel entry, carries that
    // type and ID.
    bool IsDocumented(const QString& presetType, const QString& presetID);
    // The channel entries of that type and ID.
    const std::vector<DocumentedRow>& ChannelEntriesFor(const QString& presetType, const QString& presetID);
    // That entry's UUID and those of every row under it, in row order.
    QStringList EntryAndChildUUIDs(const QString& uuid);

    // ---- The group ----
    // The command group of the run's changes (built once; later calls answer
    // the same group). Edits are built against the stored rows now.
    std::shared_ptr<CmdGrpAddPresetInfo> BuildGroup();
    bool Executed() const { return mExecuted; }
    void SetExecuted() { mExecuted = true; }
    // After the group ran: adds to the log what of it the show does not hold,
    // so the log tells only what was stored. `refused`: the show refused the
    // whole step (nothing is stored).
    void LogWhatWasNotStored(bool refused);

private:
    struct Entry {
        std::shared_ptr<CPresetData_PresetInfo> original;
        std::shared_ptr<CPresetData_PresetInfo> working;
        bool changed = false;
        bool deleted = false;
        int presetRank = 0;
        int channelRank = 0;
    };
    Entry& entryFor(const QString& uuid);
    Entry* find(const QString& uuid) const;
    bool setState(CPresetData_PresetInfo& entry, int64_t state, bool channel);

    QString mActionText;
    ReconciliationContext mContext;
    QStringList mLog;
    std::atomic<bool> mBusy{false};
    // Keyed by upper-cased UUID; mOrder keeps first-read order so the group's
    // edits come in the order the steps met the entries.
    mutable QHash<QString, std::shared_ptr<Entry>> mEntries;
    std::vector<QString> mOrder;
    std::vector<QString> mDeleteOrder;
    struct Addition {
        std::shared_ptr<CPresetData_PresetInfo> entry;
        QString actionText;
    };
    std::vector<Addition> mAdditions;
    int64_t mNextOrder = 1;
    std::unique_ptr<modPresetUse> mPresetUse;
    bool mOracle = false;
    std::map<QString, QHash<QString, QSet<Pair>>> mLitPairs;
    const QSet<Pair>* mUsedPairs = nullptr;
    bool mUsedPairsFromModule = false;
    bool mDocumentedRead = false;
    QHash<QString, QSet<Pair>> mDocumented; // by upper-cased preset UUID
    void readConsole();
    void readDocumentation();
    bool mConsoleRead = false;
    QHash<QString, ConsolePreset> mConsole; // by type and ID
    bool mDocumentationRead = false;
    std::vector<DocumentedRow> mDocRows;
    QSet<QString> mDocumentedKeys;
    QHash<QString, std::vector<DocumentedRow>> mChannelEntriesByKey;
    QHash<QString, std::vector<int>> mChildrenByPresetUUID; // positions in mDocRows
    QHash<QString, std::vector<int>> mRowsByUUID;
    std::shared_ptr<CmdGrpAddPresetInfo> mGroup;
    bool mExecuted = false;
};
