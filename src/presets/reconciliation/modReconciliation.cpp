/*
 * Compares the preset documentation with the imported console data, the tracked cue data and the
 * patch, and queues the resulting edits in a ReconciliationRun. The free functions at the top
 * manage one shared current run: begin it, log to it, then execute or discard it. The steps below
 * take a run explicitly, read the documentation through it, and put additions, deletions and
 * changed working copies back into it. Entry marks tell the outcome: 1 for added here, 2 for gone
 * from the console, 3 for unused in the cues, 0 for none. Deleting presets also shortens the
 * caller's preset list, so steps given that list afterwards no longer visit them.
 */
#include "presets/reconciliation/modReconciliation.h"

#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CommandHistory.h"
#include "common/modAppGlobals.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "presets/usage/CPresetUseQueries.h"
#include "cues/CRigCheck.h"
#include "cues/tracking/CTrackedCueData.h"
#include "common/modMessages.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBToolsRig.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/data/PresetLastImport.h"
#include "presets/usage/modPresetUse.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <algorithm>
#include <set>

namespace modReconciliation {

namespace {

// Returns the holder itself by reference, so callers can replace or reset the run and not just use
// it. The holder is empty until the first Begin and again after a discard; no lock guards it here.
std::shared_ptr<ReconciliationRun>& current()
{
    static std::shared_ptr<ReconciliationRun> run;
    return run;
}

// Without a current run nothing is busy. Functions that would replace, drop or execute the run
// test the busy flag first, so the run is not exchanged while a worker still runs its steps.
bool busy()
{
    const auto& run = current();
    return run && run->Busy().load();
}

// Replaces the message of an OrvException with the step's name. The bare throw passes on the same
// exception object, so its concrete type survives while the earlier text is lost. When steps nest,
// the outermost name wins: a failure in AddPreset called from ReconcileAddNewPresets arrives as
// "modReconciliation.ReconcileAddNewPresets". Other exception types pass untouched.
template <class F>
void renamed(const char* name, F&& f)
{
    try {
        f();
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("modReconciliation.") + QLatin1String(name));
        throw;
    }
}

// Columns count from 1 in the order of the SELECT list, so reordering a query's columns means
// changing the numbers passed here.
QString text(RecordSet& rs, int column) { return rs.IdxField(column)->StringValue(); }

// "12" or "12\3": the channel, and the fixture when there is one.
QString channelFixture(int64_t channel, int64_t fixture, const QString& separator)
{
    // With "/" as separator, channel 12 and fixture 3 give "12/3", and channel 12 with fixture 0
    // gives "12". An entry with a fixture alone shows its zero channel: "0/5".
    return fixture >= 1 ? QString::number(channel) + separator + QString::number(fixture) : QString::number(channel);
}

QString presetPart(const CPresetData_PresetInfo& e)
{
    return QStringLiteral(", Preset Type: ") + e.PresetType + QStringLiteral(", ID: ") + e.PresetID + QStringLiteral(", Name: ")
           + e.PresetName;
}

// A preset entry's channel entries as CPresetData_PresetInfo::GetChannels
// reads them (none when its query fails, which it logs), each as the run's
// working copy: the one an earlier step of the run already changed, or the
// entry as read.
std::vector<std::shared_ptr<CPresetData_PresetInfo>> channelEntries(ReconciliationRun& run, const CPresetData_PresetInfo& preset)
{
    // Adopting matters when several steps touch the same entry: a rename and a later fixture type
    // change must land on one object, or the second would start again from the values as read.
    // Entries without a UUID are left out because the run finds its copies by UUID.
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> entries;
    for (const auto& channel : preset.GetChannels())
        if (channel && !channel->GetUUID().isEmpty())
            entries.push_back(run.Adopt(channel));
    return entries;
}

// The console patch's fixture type for the pair, one patch query each; the
// fixture counts on the grandMA consoles only.
QString patchType(ReconciliationRun& run, int64_t channel, int64_t fixture)
{
    return ShowDBTools::GetFixtureTypeFromPatch(run.DB(), channel, fixture, run.Context().consoleDataFormat);
}

// Shared body of the two "add" steps. Each preset ID of the type passes a chain of filters: not
// yet documented, known to the console data, absent from the last import (only with newOnly), and
// used in the cues (only with addOnlyUsedPresets). What remains goes to AddPreset, which also adds
// its channels.
void reconcileAddPresets(ReconciliationRun& run, bool newOnly, const QString& presetType, bool addOnlyUsedPresets,
                         bool addOnlyUsedChannels, bool ignoreMulticellCells)
{
    run.AddLogLine(newOnly ? QStringLiteral("---- Reconcilication Added Presets ----")
                           : QStringLiteral("---- Reconcilication Add Undocumented Presets ----"));
    // DISTINCT gives one pass per preset ID, however many rows of PresetData carry it.
    auto ids = run.Select(QStringLiteral("SELECT DISTINCT PresetID FROM PresetData WHERE PresetType = ?"), {presetType});
    for (; !ids->AfterLastRow(); ids->MoveNext()) {
        run.Yield();
        const QString id = text(*ids, 1);
        if (run.IsDocumented(presetType, id))
            continue;
        const auto* console = run.ConsolePresetFor(presetType, id);
        if (!console)
            continue;
        const QString type = presetType, presetID = id, name = console->name;
        // PresetData_LastImport holds the snapshot of the import before, so an ID found there is
        // not new, even when it is undocumented. With newOnly false the query is not run and such
        // presets are added too.
        if (newOnly
            && run.HasRow(QStringLiteral("SELECT rowID FROM PresetData_LastImport WHERE PresetType = ? AND PresetID = ? LIMIT 1"),
                          {type, presetID}))
            continue;
        modAppGlobals::WriteDebugLog(QStringLiteral("Preset Type: ") + type + QStringLiteral(" PresetID: ") + presetID
                                         + QStringLiteral(" Name: ") + name
                                         + (newOnly ? QStringLiteral(" Does not exist in Preset Doc and was added in the last "
                                                                     "console data import.")
                                                    : QStringLiteral(" Does not exist in Preset Doc.")),
                                     true);
        // Tested after the debug line above, so a preset skipped here as unused still shows up in
        // the debug log.
        if (addOnlyUsedPresets
            && !IsPresetUsedInChannelData(run, name, PresetReferenceText(run.Context().consoleDataFormat, type, presetID)))
            continue;
        AddPreset(run, type, presetID, name, addOnlyUsedChannels, ignoreMulticellCells);
    }
}

} // namespace

// ---- The current run ----

bool BeginReconciliation(const QString& actionText)
{
    // Tested here as well as in the overload, so that no context is built for the open show when
    // the run would be refused anyway.
    if (busy())
        return false;
    return BeginReconciliation(actionText, ReconciliationContext::ForOpenShow());
}

bool BeginReconciliation(const QString& actionText, ReconciliationContext context)
{
    if (busy())
        return false;
    // Replaces the previous run whether or not it was executed; its queued changes are gone unless
    // somebody still holds a pointer from CurrentRun.
    current() = std::make_shared<ReconciliationRun>(actionText, std::move(context));
    return true;
}

// Hands out shared ownership: the caller's run stays alive when the current one is later replaced
// or discarded.
std::shared_ptr<ReconciliationRun> CurrentRun() { return current(); }

void AddReconciliationLogLine(const QString& line)
{
    if (current())
        current()->AddLogLine(line);
}

QString GetReconciliationLog() { return current() ? current()->LogText() : QString(); }

void ClearReconciliationLog()
{
    if (current())
        current()->ClearLog();
}

QStringList ReconciliationLog() { return current() ? current()->LogLines() : QStringList(); }

bool ClearReconciliationState()
{
    if (busy())
        return false;
    // An executed run can't be executed again, so edits queued in it would never reach the
    // history. A fresh run with an empty action text takes them instead. A run not yet executed is
    // kept, and the edits join those it already holds.
    if (!current() || current()->Executed())
        BeginReconciliation(QString());
    ClearReconciliationState(*current());
    return true;
}

// Does nothing without a run, for a run already executed, or while a worker is busy with it. The
// caller gets no result; a refusal by the history shows only in the run's log.
void ExecuteReconciliationCommands()
{
    // A copy of the pointer, not a reference to the holder, so the run outlives the command
    // execution even if the current run is replaced meanwhile.
    const std::shared_ptr<ReconciliationRun> run = current();
    if (!run || run->Executed() || run->Busy().load())
        return;
    // Set before the group is built and executed, so a second call made during execution, or after
    // a failed one, stops at the check above. A run with an empty group counts as executed too.
    run->SetExecuted();
    const auto group = run->BuildGroup();
    // ExecuteCommand's result is inverted for the log: the argument is true when the history
    // reported failure.
    if (group->CommandCount() > 0)
        run->LogWhatWasNotStored(!CommandHistory::ExecuteCommand(group));
}

void DiscardReconciliation()
{
    // While a worker is busy the call is silently ignored and the run stays current.
    if (!busy())
        current().reset();
}

// ---- Steps ----

void ClearReconciliationState(ReconciliationRun& run)
{
    renamed("ClearReconciliationState", [&] {
        // Either mark is enough to select a row, so preset entries and channel entries are both
        // covered by the one query.
        auto rs = run.Select(QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE Reconcilliation_PresetState <> 0 "
                                            "OR Reconcilliation_ChannelState <> 0"),
                             {});
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            const QString uuid = text(*rs, 1);
            if (uuid.isEmpty())
                continue;
            auto entry = run.Load(uuid);
            // The 3 must be tested before the mark is zeroed, as it is the only sign that the
            // unused flag came with it. Marks 3 and 0 end as 0 and 0 with PresetUnused cleared;
            // marks 1 and 2 end as 0 and 0 with PresetUnused left as it was.
            for (int64_t* state : {&entry->Reconcilliation_PresetState, &entry->Reconcilliation_ChannelState}) {
                if (*state == 3)
                    entry->PresetUnused = false;
                *state = 0;
            }
            run.Changed(*entry);
        }
        run.AddLogLine(QStringLiteral("---- Cleared Reconciliation State ----"));
    });
}

void ReconcileAddNewPresets(ReconciliationRun& run, const QString& presetType, bool addOnlyUsedPresets, bool addOnlyUsedChannels,
                            bool ignoreMulticellCells)
{
    renamed("ReconcileAddNewPresets",
            [&] { reconcileAddPresets(run, true, presetType, addOnlyUsedPresets, addOnlyUsedChannels, ignoreMulticellCells); });
}

void ReconcileAddUndocumentedPresets(ReconciliationRun& run, const QString& presetType, bool addOnlyUsedPresets,
                                     bool addOnlyUsedChannels, bool ignoreMulticellCells)
{
    renamed("ReconcileAddUndocumentedPresets",
            [&] { reconcileAddPresets(run, false, presetType, addOnlyUsedPresets, addOnlyUsedChannels, ignoreMulticellCells); });
}

// The result must match the stored reference text. With ID "5", format 6 gives "Preset 5", "CP 5"
// for Color and "BP 5" for Beam, and an empty text for other types. Formats 3, 4, 6 and 7 are
// matched by this text, so an empty one makes IsPresetUsedInChannelData answer false.
QString PresetReferenceText(int64_t consoleDataFormat, const QString& presetType, const QString& presetID)
{
    switch (consoleDataFormat) {
    case 3: {
        const QString prefix = CPresetUseQueries::EosReferencePrefix(presetType);
        // A type without a prefix gives an empty text rather than the bare ID, which would name no
        // type.
        return prefix.isEmpty() ? QString() : prefix + presetID;
    }
    case 4:
    case 7: return CPresetUseQueries::MA2Address(presetType, presetID);
    case 6:
        if (fw::TextEquals(presetType, QStringLiteral("Preset")))
            return presetType + QLatin1Char(' ') + presetID;
        if (fw::TextEquals(presetType, QStringLiteral("Color")))
            return QStringLiteral("CP ") + presetID;
        if (fw::TextEquals(presetType, QStringLiteral("Beam")))
            return QStringLiteral("BP ") + presetID;
        return {};
    // The remaining formats are matched by preset name in IsPresetUsedInChannelData, so they need
    // no reference.
    default: return {};
    }
}

// Queues the preset entry first and then its channel entries, which are tied to it by UUID. An
// empty ID adds and logs nothing. It does not look for an existing entry itself;
// reconcileAddPresets does that before calling.
void AddPreset(ReconciliationRun& run, const QString& presetType, const QString& presetID, const QString& presetName,
               bool addOnlyUsedChannels, bool ignoreMulticellCells)
{
    renamed("AddPreset", [&] {
        if (presetID.isEmpty())
            return;
        auto entry = std::make_shared<CPresetData_PresetInfo>(run.DB(), CPresetData_PresetInfo::kTableName);
        const QString uuid = entry->GetUUID();
        entry->IsChannelEntry = false;
        entry->PresetType = presetType;
        entry->PresetID = presetID;
        // A 1 marks the entry as added by reconciliation until ClearReconciliationState sets it
        // back.
        entry->Reconcilliation_PresetState = 1;
        entry->PresetIDAsNumeric = PresetDocAdding::PresetIDAsNumeric(presetID, run.Context().consoleDataFormat);
        entry->PresetName = presetName;
        // Presets added by one run take consecutive numbers, so none shares a place.
        entry->PresetOrder = run.NextPresetOrder();
        entry->Priority = run.Context().defaultPriority;
        run.Add(entry,
                QStringLiteral("Add Preset - ") + presetType + QLatin1Char(' ') + presetID + QStringLiteral(" - ") + presetName);
        run.AddLogLine(QStringLiteral("Adding Console Preset - Preset Type: ") + presetType + QStringLiteral(", ID: ") + presetID
                       + QStringLiteral(", Name: ") + presetName);
        // The channels take over the new entry's UUID, cue and scenery. Without a UUID they could
        // not be tied to their preset, so none are added.
        if (!uuid.isEmpty())
            AddChannelsForConsolePreset(run, presetType, presetID, presetName, uuid, entry->Cue, entry->Scenery,
                                        addOnlyUsedChannels, true, ignoreMulticellCells);
    });
}

// Answers true at the first tracked row that counts. The usual path asks the run's lit pairs; when
// Oracle() is true, the rows are queried and judged one by one here.
bool IsPresetUsedInChannelData(ReconciliationRun& run, const QString& presetName, const QString& presetReference)
{
    if (presetName.isEmpty() && presetReference.isEmpty())
        return false;
    const int64_t format = run.Context().consoleDataFormat;
    // Two choices are made here: what to look for and in which columns. Formats 4, 6 and 7 look
    // for the reference in ParameterPresetID1, 2 and so on; format 3 looks for the reference too,
    // but in ParameterPreset1, 2 and so on; other formats look for the name in those same
    // ParameterPreset columns.
    const bool byID = format == 4 || format == 6 || format == 7;
    const QString value = format == 3 || byID ? presetReference : presetName;
    // An empty value would match every empty slot of every row.
    if (value.isEmpty() || !run.HasTrackedData())
        return false;
    // At most 100 slot columns are searched: a maximum of 24 gives 24, one of 250 gives 100. Zero
    // or less leaves no column to compare, and the WHERE clause below would be empty.
    const int64_t slots = std::min<int64_t>(run.Context().maxParameters, 100);
    if (slots < 1)
        return false;
    const auto tracked = run.Context().use.trackedData->Connection();
    if (!tracked)
        return false;
    const QString column = byID ? QStringLiteral("ParameterPresetID") : QStringLiteral("ParameterPreset");
    if (!run.Oracle())
        return run.LitPairs(column, value) != nullptr;
    // Terms and bound values must grow together, one value per placeholder. Two slots give
    // "ParameterPreset1 = ? OR ParameterPreset2 = ?" with the same value bound twice.
    QStringList terms;
    QVariantList values;
    for (int64_t n = 1; n <= slots; ++n) {
        terms << column + QString::number(n) + QStringLiteral(" = ?");
        values << value;
    }
    const QString sql = QStringLiteral("SELECT SequenceID, CueNumberAsNumeric, DimmerLevelTracked FROM ChannelData WHERE (")
                        + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    auto stmt = tracked->Prepare(sql);
    auto rs = stmt ? stmt->SQLSelect(values) : nullptr;
    // The statement and database message travel in the exception. ReconcileUnusedPresets lets them
    // through, whereas the "add" steps replace them with their own name.
    if (!rs)
        throw DatabaseException(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ")
                                + tracked->ErrorMessage());
    const bool ignoreRig = run.Context().use.rigCheckIgnore;
    for (; !rs->AfterLastRow(); rs->MoveNext()) {
        run.Yield();
        // Field 3 is the tracked dimmer level. At zero or below the channel is dark in that cue,
        // so the reference doesn't count as use.
        if (rs->IdxField(3)->DoubleValue() <= 0)
            continue;
        if (!ignoreRig)
            return true;
        // With the rig check ignored, a row counts only if its sequence has no rig check range or
        // its cue lies outside that range. A row inside the range proves nothing, and the search
        // goes on.
        const auto range = run.PresetUse().IsSequenceInRigCheck(text(*rs, 1));
        if (!range || !range->IsCueInRigCheck(rs->IdxField(2)->DoubleValue()))
            return true;
    }
    return false;
}

// Completes presets that are already documented with the channels they lack. There is no renaming
// here, so a failure while adding carries the name of AddChannelsForConsolePreset.
void ReconcileAddedChannels(ReconciliationRun& run, const PresetList& presets, bool addOnlyUsedChannels,
                            bool ignoreMulticellCells)
{
    for (const auto& p : presets) {
        run.Yield();
        if (p)
            AddChannelsForConsolePreset(run, p->PresetType, p->PresetID, p->PresetName, p->GetUUID(), p->Cue, p->Scenery,
                                        addOnlyUsedChannels, true, ignoreMulticellCells);
    }
}

// Turns the console's rows for one preset into channel entries, leaving out pairs that are already
// documented. A preset the console data doesn't hold gives no rows and so adds nothing.
void AddChannelsForConsolePreset(ReconciliationRun& run, const QString& presetType, const QString& presetID,
                                 const QString& presetName, const QString& presetUUID, const QString& cue, const QString& scenery,
                                 bool addOnlyUsedChannels, bool autoPhotograph, bool ignoreMulticellCells)
{
    renamed("AddChannelsForConsolePreset", [&] {
        const int64_t format = run.Context().consoleDataFormat;
        // Must come before the loop: PairUsed takes no preset and answers for the one prepared
        // here.
        if (addOnlyUsedChannels)
            run.BuildUsedPairs(presetType, presetID, presetName);
        // Pointers are sorted instead of the rows, so the run's own console data keeps its order
        // and nothing is copied. They are valid only while that data stays in place.
        std::vector<const ReconciliationRun::ConsoleRow*> rows;
        if (const auto* console = run.ConsolePresetFor(presetType, presetID))
            for (const auto& row : console->rows)
                rows.push_back(&row);
        // Orders by channel, then fixture: (2,0), (1,2), (1,1) become (1,1), (1,2), (2,0). Being
        // stable, the sort keeps the console's order among equal pairs, so the first of them
        // supplies the entry.
        std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
            return std::pair(a->channel, a->fixture) < std::pair(b->channel, b->fixture);
        });
        const bool byFixture = format == 1 || format == 4;
        std::set<std::pair<int64_t, int64_t>> added;
        for (const auto* row : rows) {
            run.Yield();
            const int64_t channel = row->channel, fixture = row->fixture;
            // A row is skipped only when both numbers are missing; a fixture without a channel,
            // such as (0,5), still goes on.
            if (channel <= 0 && fixture <= 0)
                continue;
            // A pair the console holds twice still gets one entry.
            if (added.count({channel, fixture}))
                continue;
            const bool documented = run.IsChannelDocumented(presetUUID, channel, fixture, byFixture);
            if (documented)
                continue;
            if (addOnlyUsedChannels && !run.PairUsed(channel, fixture))
                continue;
            // The cell test applies to format 3 alone; in other formats the option has no effect.
            if (ignoreMulticellCells && format == 3 && ExceedsFiveDigits(channel))
                continue;
            added.insert({channel, fixture});
            auto e = std::make_shared<CPresetData_PresetInfo>(run.DB(), CPresetData_PresetInfo::kTableName);
            e->IsChannelEntry = true;
            e->ChannelNumber = channel;
            e->FixtureNumber = fixture;
            // Format 4 carries the fixture type in the console row itself. For the others the
            // patch is queried, and doing so after the filters spends a query only on pairs that
            // are really added.
            e->FixtureType = format == 4 ? row->fixtureType : patchType(run, channel, fixture);
            e->PresetID = presetID;
            e->PresetIDAsNumeric = PresetDocAdding::PresetIDAsNumeric(presetID, format);
            e->PresetType = presetType;
            e->PresetName = presetName;
            e->Scenery = scenery;
            e->Cue = cue;
            e->CueAsNumeric = fw::Val(cue);
            e->AutoPhotograph = autoPhotograph;
            e->PresetUUID = presetUUID;
            // Channel entries carry their mark in the channel state; AddPreset uses the preset
            // state for its own entry.
            e->Reconcilliation_ChannelState = 1;
            e->Priority = run.Context().defaultPriority;
            const bool pair = fixture >= 1;
            const QString numbers = channelFixture(channel, fixture, QStringLiteral("/"));
            run.Add(e, (pair ? QStringLiteral("Add Channel/Fixture : ") : QStringLiteral("Add Channel : ")) + numbers
                           + QStringLiteral(" - (") + presetType + QLatin1Char(' ') + presetID + QStringLiteral(" - ")
                           + presetName + QLatin1Char(')'));
            run.AddLogLine((pair ? QStringLiteral("Adding Channel/Fixture : ") : QStringLiteral("Adding Channel : ")) + numbers
                           + QStringLiteral(", Preset Type: ") + presetType + QStringLiteral(", ID: ") + presetID
                           + QStringLiteral(", Name: ") + presetName);
        }
    });
}

// Checks all documented presets, not just those in the list. The list is changed only when
// deleting, so that later steps don't work on presets this run removes.
void ReconcileDeletedPresets(ReconciliationRun& run, PresetList& presets, bool deletePresets)
{
    renamed("ReconcileDeletedPresets", [&] {
        run.AddLogLine(QStringLiteral("---- Reconcilication Deleted Presets ----"));
        auto rs = run.Select(
            QStringLiteral("SELECT UUID, PresetType, PresetID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"), {});
        for (; !rs->AfterLastRow(); rs->MoveNext()) {
            run.Yield();
            const QString uuid = text(*rs, 1);
            if (uuid.isEmpty() || run.ConsolePresetFor(text(*rs, 2), text(*rs, 3)))
                continue;
            auto entry = run.Load(uuid);
            // Taken after Load, which brings the entry into the run. The log names the preset by
            // its stored values, so a rename queued earlier in the run doesn't change what the
            // line says.
            const auto stored = run.Original(uuid);
            if (deletePresets) {
                run.AddLogLine(QStringLiteral("Deleting Deleted Console Preset - Preset Type: ") + stored->PresetType
                               + QStringLiteral(", ID: ") + stored->PresetID + QStringLiteral(", Name: ") + stored->PresetName);
                // The rows cover the preset entry and its channel entries, so no channel is left
                // behind without its preset. They are gathered in full before the first deletion.
                const QStringList rows = run.EntryAndChildUUIDs(uuid);
                if (rows.isEmpty())
                    continue;
                for (const QString& row : rows)
                    if (!row.isEmpty())
                        run.Delete(row);
                RemovePresetFromList(presets, entry.get());
            } else {
                // Marked presets stay in the list, and their channel entries are not touched here;
                // ReconcileDeletedChannels judges those.
                run.SetPresetState(*entry, 2);
                run.AddLogLine(QStringLiteral("Indicating Deleted Console Preset - Preset Type: ") + stored->PresetType
                               + QStringLiteral(", ID: ") + stored->PresetID + QStringLiteral(", Name: ") + stored->PresetName);
            }
        }
    });
}

// Compares UUIDs rather than pointers, as the run's working copy can be another object than the
// one in the list. It returns right after erasing, because the erase invalidates the iterator.
void RemovePresetFromList(PresetList& presets, const CPresetData_PresetInfo* preset)
{
    if (!preset)
        return;
    for (auto it = presets.begin(); it != presets.end(); ++it) {
        if (*it && fw::TextEquals((*it)->GetUUID(), preset->GetUUID())) {
            presets.erase(it);
            return;
        }
    }
}

void ReconcileDeletedChannels(ReconciliationRun& run, const PresetList& presets, bool deleteChannels)
{
    renamed("ReconcileDeletedChannels", [&] {
        run.AddLogLine(QStringLiteral("---- Reconciliation Deleted Channels ----"));
        for (const auto& p : presets) {
            run.Yield();
            if (!p)
                continue;
            // Null when the console no longer holds the preset. Then nothing below counts as kept,
            // and all its channel entries that name a channel or fixture are treated as lost.
            const auto* console = run.ConsolePresetFor(p->PresetType, p->PresetID);
            for (const auto& row : run.ChannelEntriesFor(p->PresetType, p->PresetID)) {
                run.Yield();
                const QString& uuid = row.uuid;
                const int64_t channel = row.channel, fixture = row.fixture;
                // An entry without channel and fixture names nothing the console could have lost.
                if (uuid.isEmpty() || (channel <= 0 && fixture <= 0) || run.IsDeleted(uuid))
                    continue;
                // The comparison is as exact as the entry. Entry (12,3) needs that very pair on
                // the console, (12,0) is kept by channel 12 with whatever fixture, and (0,3) is
                // kept by fixture 3 alone.
                const bool kept = console
                                  && (channel >= 1 && fixture >= 1 ? console->pairs.contains({channel, fixture})
                                      : channel >= 1               ? console->channels.contains(channel)
                                                                   : console->fixtures.contains(fixture));
                if (kept)
                    continue;
                auto entry = run.Load(uuid);
                const auto stored = run.Original(uuid);
                const bool pair = stored->FixtureNumber >= 1;
                const QString what = (pair ? QStringLiteral("Console Channel/Fixture: ") : QStringLiteral("Console Channel: "))
                                     + channelFixture(stored->ChannelNumber, stored->FixtureNumber, QStringLiteral("\\"))
                                     + presetPart(*stored);
                if (deleteChannels) {
                    run.AddLogLine(QStringLiteral("Deleting Deleted ") + what);
                    run.Delete(uuid);
                } else {
                    run.SetChannelState(*entry, 2);
                    run.AddLogLine(QStringLiteral("Indicating Deleted ") + what);
                }
            }
        }
    });
}

void ReconcileUnusedPresets(ReconciliationRun& run, const PresetList& presets)
{
    // A failure passes with its own message: the run's log then says what failed.
    run.AddLogLine(QStringLiteral("---- Reconcilication Unused Presets ----"));
    for (const auto& listed : presets) {
        run.Yield();
        if (!listed)
            continue;
        auto preset = run.Adopt(listed);
        // Use is judged by the stored name and type: a name update queued earlier in this run has
        // not reached the tracked cues, and searching for the new name could miss them.
        const auto stored = run.Original(preset->GetUUID());
        const QString reference = PresetReferenceText(run.Context().consoleDataFormat, stored->PresetType, stored->PresetID);
        if (IsPresetUsedInChannelData(run, stored->PresetName, reference))
            continue;
        // The unused flag follows only when SetPresetState returns true. The log line below is
        // written either way.
        if (run.SetPresetState(*preset, 3))
            preset->PresetUnused = true;
        run.AddLogLine(QStringLiteral("Indicating Unused Console Preset - Preset Type: ") + stored->PresetType
                       + QStringLiteral(", ID: ") + stored->PresetID + QStringLiteral(", Name: ") + stored->PresetName);
        // An unused preset makes its channels unused as well, so they are marked without a test of
        // their own.
        for (const auto& channel : channelEntries(run, *listed)) {
            run.Yield();
            if (run.SetChannelState(*channel, 3))
                channel->PresetUnused = true;
        }
    }
}

void ReconcileUnusedChannels(ReconciliationRun& run, const PresetList& presets)
{
    renamed("ReconcileUnusedChannels", [&] {
        run.AddLogLine(QStringLiteral("---- Reconciliation Unused Channels ----"));
        for (const auto& p : presets) {
            run.Yield();
            if (!p)
                continue;
            const auto stored = run.Original(p->GetUUID());
            // The listed preset is neither loaded nor adopted here, so the run may hold no
            // original of it. In that case the listed object supplies type, ID and name.
            const CPresetData_PresetInfo& preset = stored ? *stored : *p;
            // Prepares the used pairs for this preset; PairUsed below depends on it, so it has to
            // be repeated for each preset before its channels are tested.
            run.BuildUsedPairs(preset.PresetType, preset.PresetID, preset.PresetName);
            for (const auto& row : run.ChannelEntriesFor(preset.PresetType, preset.PresetID)) {
                run.Yield();
                const QString& uuid = row.uuid;
                if (uuid.isEmpty())
                    continue;
                const bool used = run.PairUsed(row.channel, row.fixture);
                auto entry = run.Load(uuid);
                const auto original = run.Original(uuid);
                const QString what = (original->FixtureNumber >= 1 ? QStringLiteral("Console Channel/Fixture: ")
                                                                   : QStringLiteral("Console Channel: "))
                                     + channelFixture(original->ChannelNumber, original->FixtureNumber, QStringLiteral("\\"))
                                     + presetPart(*original);
                // Judged by the stored state, as the show held it before the run.
                if (!used) {
                    // Logged only when SetChannelState returns true, unlike
                    // ReconcileUnusedPresets, which logs regardless.
                    if (run.SetChannelState(*entry, 3))
                        run.AddLogLine(QStringLiteral("Indicating Unused ") + what);
                } else if (original->Reconcilliation_ChannelState == 3) {
                    if (run.SetChannelState(*entry, 0))
                        run.AddLogLine(QStringLiteral("Changing previously unused to used ") + what);
                }
            }
        }
    });
}

void ReconcileUpdateFixtureTypes(ReconciliationRun& run, const PresetList& presets)
{
    // The one step that passes its failures on as they are.
    run.AddLogLine(QStringLiteral("---- Reconcilication Update Fixture Types ----"));
    for (const auto& p : presets) {
        run.Yield();
        if (!p)
            continue;
        for (const auto& entry : channelEntries(run, *p)) {
            run.Yield();
            // Entries are read afresh from the documentation, where a deletion queued in this run
            // hasn't happened yet; without the test a deleted entry would be queued as changed.
            if (run.IsDeleted(entry->GetUUID()))
                continue;
            const QString oldType = entry->FixtureType;
            const QString newType = patchType(run, entry->ChannelNumber, entry->FixtureNumber);
            const QString preset = QStringLiteral(", Preset (") + entry->PresetType + QLatin1Char(' ') + entry->PresetID
                                   + QStringLiteral(") ") + entry->PresetName;
            // An empty answer from the patch never overwrites a documented type; it is only
            // logged.
            if (newType.isEmpty()) {
                run.AddLogLine(QStringLiteral("NOT Changed Fixture Type - Channel: ") + QString::number(entry->ChannelNumber)
                               + QStringLiteral(" as there is not a fixture type in the patch. Preset (") + entry->PresetType
                               + QLatin1Char(' ') + entry->PresetID + QStringLiteral(") ") + entry->PresetName);
            } else if (!fw::TextEquals(newType, oldType)) {
                entry->FixtureType = newType;
                run.Changed(*entry);
                const bool pair = entry->FixtureNumber >= 1;
                run.AddLogLine((pair ? QStringLiteral("Changed Fixture Type - Channel/Fixture: ")
                                     : QStringLiteral("Changed Fixture Type - Channel: "))
                               + channelFixture(entry->ChannelNumber, entry->FixtureNumber, QStringLiteral("/"))
                               + QStringLiteral(" From: ") + oldType + QStringLiteral(" To: ") + newType + preset);
            }
        }
    }
}

// Takes the console's name for presets whose documented name differs. A preset missing from the
// console data, or without a name there, keeps its own name and gets a log line.
void ReconcileUpdatePresetNames(ReconciliationRun& run, const PresetList& presets)
{
    renamed("ReconcileUpdatePresetNames", [&] {
        run.AddLogLine(QStringLiteral("---- Reconcilication Update Preset Names ----"));
        for (const auto& listed : presets) {
            run.Yield();
            if (!listed)
                continue;
            auto preset = run.Adopt(listed);
            const auto* console = run.ConsolePresetFor(preset->PresetType, preset->PresetID);
            if (!console) {
                run.AddLogLine(QStringLiteral("Preset not found in console data - Preset Type: ") + preset->PresetType
                               + QStringLiteral(", ID: ") + preset->PresetID + QStringLiteral(", Name: ") + preset->PresetName);
                continue;
            }
            const QString consoleName = console->name;
            if (consoleName.isEmpty()) {
                run.AddLogLine(QStringLiteral("Preset has no Name - Preset Type: ") + preset->PresetType
                               + QStringLiteral(", ID: ") + preset->PresetID);
                continue;
            }
            // Copied before the assignment below, because the log line needs both names.
            const QString oldName = preset->PresetName;
            if (fw::TextEquals(oldName, consoleName))
                continue;
            preset->PresetName = consoleName;
            run.Changed(*preset);
            run.AddLogLine(QStringLiteral("Updating Preset Name - Preset Type: ") + preset->PresetType + QStringLiteral(", ID: ")
                           + preset->PresetID + QStringLiteral(", From: ") + oldName + QStringLiteral(" To: ") + consoleName);
            // Channel entries hold their own copy of the preset name, so they must change along
            // with it. They are visited only when the preset's name differed; if it already
            // matches, its channels are left as they are.
            for (const auto& channel : channelEntries(run, *listed)) {
                run.Yield();
                channel->PresetName = consoleName;
                run.Changed(*channel);
            }
        }
    });
}

// Raises NilObjectException for a null database. Otherwise it looks for a single row, which is
// enough to tell whether a snapshot exists, and leaves an existing one untouched.
void BuildPresetLastImportIfEmpty(const std::shared_ptr<SQLiteDatabase>& db)
{
    if (!db)
        throw NilObjectException(QStringLiteral("modReconciliation.BuildPresetLastImportIfEmpty"));
    const QString sql = QStringLiteral("SELECT rowID FROM PresetData_LastImport LIMIT 1");
    auto rs = db->SQLSelect(sql);
    // A select that fails counts as an empty snapshot.
    if (!rs)
        ShowDBQuery::LogSelectError(*db, sql);
    if (rs && rs->RecordCount() > 0)
        return;
    BuildPresetLastImport(db);
}

} // namespace modReconciliation
