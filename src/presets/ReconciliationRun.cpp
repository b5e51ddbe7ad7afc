/*
 * Collects the changes of one reconciliation in memory and turns them into a single group command.
 * ForOpenShow gathers the database, preferences and limits from the open document; the run then
 * hands out working objects of entries and keeps a copy of their first state beside them. Load or
 * Adopt registers an entry, Changed, Delete and the state setters mark it, and Add queues new
 * ones. BuildGroup makes the commands from those marks and keeps its first result, so it comes
 * last.
 */
#include "presets/ReconciliationRun.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/IDocumentWindow.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "platform/OrvException.h"
#include "presets/CPresetUseQueries.h"
#include "presets/CmdDeletePresetInfo.h"
#include "presets/CmdEditPresetChannel.h"
#include "presets/CmdEditPresetInfo.h"
#include "presets/PresetDocAdding.h"
#include "presets/modPresetUse.h"
#include "records/CPresetData_PresetInfo.h"

namespace {

// Mark 2 (gone from the console) over 3 (unused) over 1 (added).
int rankOf(int64_t state)
{
    switch (state) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 3;
    // Other states, such as 0, have no rank, so setState takes them only while no mark is set.
    default: return 0;
    }
}

std::shared_ptr<CPresetData_PresetInfo> copyOf(const CPresetData_PresetInfo& entry)
{
    // The clone's ownership passes on through release; the cast is unchecked and relies on a clone
    // having the type of its source.
    return std::shared_ptr<CPresetData_PresetInfo>(static_cast<CPresetData_PresetInfo*>(entry.Clone().release()));
}

} // namespace

ReconciliationContext ReconciliationContext::ForOpenShow()
{
    IDocumentWindow& window = IDocumentWindow::Require(QStringLiteral("modReconciliation.BeginReconciliation"));
    ReconciliationContext c;
    c.showDB = ShowDBTools::GetShowDB();
    if (!c.showDB)
        throw NilObjectException(QStringLiteral("modReconciliation.BeginReconciliation"));
    c.consoleDataFormat = window.GetConsoleDataFormat();
    const CDocumentPreferencesPtr prefs = window.mDocumentPreferences();
    if (prefs)
        c.defaultPriority = prefs->PresetDoc_PriorityDefault;
    if (auto queries = CPresetUseQueries::ForOpenShow())
        c.use = queries->Context();
    // These assignments come after the copied query context, so the database and preferences read
    // here win over what it held.
    c.use.showDB = c.showDB;
    c.use.consoleDataFormat = c.consoleDataFormat;
    if (prefs) {
        c.use.rigCheckIgnore = prefs->RigCheckIgnore;
        c.use.rigCheckWholeSequence = prefs->RigCheckWholeSequence;
        c.use.rigCheckSequence = prefs->RigCheckSequence;
        c.use.rigCheckFromCue = prefs->RigCheckFromCue;
        c.use.rigCheckToCue = prefs->RigCheckToCue;
    }
    c.maxParameters = c.use.trackedData ? c.use.trackedData->MaxParameters() : CTrackedCueData::kParameterGroups;
    c.channelDataColumns = CTrackedCueData::ColumnsForParameters(c.maxParameters);
    c.firstFreeOrder = PresetDocAdding::GetNewPresetOrderNumber(c.showDB);
    return c;
}

// mCancel is initialised from mContext, not from the moved parameter, so mContext must be declared
// before it in the class.
ReconciliationRun::ReconciliationRun(QString actionText, ReconciliationContext context)
    : mActionText(std::move(actionText)), mContext(std::move(context)), mCancel(mContext.use.cancel)
{
    // A flag is needed even when the caller gave none, because Checkpoint reads it without a null
    // test.
    if (!mCancel)
        mCancel = std::make_shared<std::atomic<bool>>(false);
    // Written back so that modPresetUse, built later from this context, is given the same flag.
    mContext.use.cancel = mCancel;
    if (!mContext.use.showDB)
        mContext.use.showDB = mContext.showDB;
    mNextOrder = mContext.firstFreeOrder;
}

ReconciliationRun::~ReconciliationRun() = default;

bool ReconciliationRun::HasTrackedData() const { return mContext.use.trackedData != nullptr; }

void ReconciliationRun::AddLogLine(const QString& line) { mLog.append(line); }

QString ReconciliationRun::LogText() const
{
    QString text;
    for (const QString& line : mLog)
        text += line + QLatin1Char('\n');
    return text;
}

void ReconciliationRun::Checkpoint() const
{
    if (mCancel->load())
        throw ReconciliationCancelled{};
}

ReconciliationRun::Entry* ReconciliationRun::find(const QString& uuid) const
{
    // Keys are upper case throughout, so the letter case of a UUID does not split one entry into
    // two.
    auto it = mEntries.find(uuid.toUpper());
    return it == mEntries.end() ? nullptr : it->get();
}

// Returns the held entry or reads it from the database once. The reference stays good while more
// entries load, since the map holds shared pointers.
ReconciliationRun::Entry& ReconciliationRun::entryFor(const QString& uuid)
{
    if (Entry* e = find(uuid))
        return *e;
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.Load"));
    auto loaded = std::make_shared<CPresetData_PresetInfo>(uuid, DB(), CPresetData_PresetInfo::kTableName);
    // An entry that counts as new is refused like a read error. Nothing is registered before this
    // test, so a failed load leaves the run as it was.
    if (loaded->Error() || loaded->IsNew())
        throw DatabaseException(QStringLiteral("The preset documentation entry ") + uuid + QStringLiteral(" could not be read: ")
                                + loaded->ErrorMessage());
    auto entry = std::make_shared<Entry>();
    entry->original = copyOf(*loaded);
    entry->working = loaded;
    mEntries.insert(uuid.toUpper(), entry);
    mOrder.push_back(uuid.toUpper());
    return *entry;
}

std::shared_ptr<CPresetData_PresetInfo> ReconciliationRun::Load(const QString& uuid) { return entryFor(uuid).working; }

std::shared_ptr<CPresetData_PresetInfo> ReconciliationRun::Original(const QString& uuid) const
{
    Entry* e = find(uuid);
    return e ? e->original : nullptr;
}

// When the UUID is already held, the earlier working object is returned, so a caller must go on
// with the result and not with its argument. For a new one the original is copied now, so edits
// made before this call count as part of it.
std::shared_ptr<CPresetData_PresetInfo> ReconciliationRun::Adopt(const std::shared_ptr<CPresetData_PresetInfo>& entry)
{
    if (!entry)
        return nullptr;
    if (Entry* e = find(entry->GetUUID()))
        return e->working;
    auto created = std::make_shared<Entry>();
    created->original = copyOf(*entry);
    created->working = entry;
    mEntries.insert(entry->GetUUID().toUpper(), created);
    mOrder.push_back(entry->GetUUID().toUpper());
    return entry;
}

// An entry that was neither loaded nor adopted is ignored.
void ReconciliationRun::Changed(const CPresetData_PresetInfo& entry)
{
    if (Entry* e = find(entry.GetUUID()))
        e->changed = true;
}

void ReconciliationRun::Delete(const QString& uuid)
{
    // Loading first gives BuildGroup the original that the delete command is made from.
    Entry& e = entryFor(uuid);
    if (e.deleted)
        return;
    e.deleted = true;
    mDeleteOrder.push_back(uuid.toUpper());
}

bool ReconciliationRun::IsDeleted(const QString& uuid) const
{
    Entry* e = find(uuid);
    return e && e->deleted;
}

// Keeps the strongest mark, for preset and channel separately. After state 3 (rank 2) a state 1
// (rank 1) is refused with false, while state 2 (rank 3) replaces it; an equal rank is written
// again. The value goes to the held working object, even if the argument is another object with
// that UUID.
bool ReconciliationRun::setState(CPresetData_PresetInfo& entry, int64_t state, bool channel)
{
    Entry& e = entryFor(entry.GetUUID());
    int& rank = channel ? e.channelRank : e.presetRank;
    const int wanted = rankOf(state);
    if (wanted == 0 ? rank != 0 : wanted < rank)
        return false;
    rank = wanted;
    (channel ? e.working->Reconcilliation_ChannelState : e.working->Reconcilliation_PresetState) = state;
    e.changed = true;
    return true;
}

bool ReconciliationRun::SetPresetState(CPresetData_PresetInfo& entry, int64_t state) { return setState(entry, state, false); }

bool ReconciliationRun::SetChannelState(CPresetData_PresetInfo& entry, int64_t state) { return setState(entry, state, true); }

void ReconciliationRun::Add(const std::shared_ptr<CPresetData_PresetInfo>& entry, const QString& actionText)
{
    mAdditions.push_back({entry, actionText});
}

// Returns a result set or throws, never null, so HasRow can use it without a test.
std::shared_ptr<RecordSet> ReconciliationRun::Select(const QString& sql, const QVariantList& values) const
{
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.Select"));
    auto stmt = DB()->Prepare(sql);
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        throw DatabaseException(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ") + DB()->ErrorMessage());
    return rs;
}

bool ReconciliationRun::HasRow(const QString& sql, const QVariantList& values) const
{
    return Select(sql, values)->RecordCount() > 0;
}

modPresetUse& ReconciliationRun::PresetUse()
{
    if (!mPresetUse) {
        mPresetUse = std::make_unique<modPresetUse>(mContext.use);
        mPresetUse->InitModule();
    }
    return *mPresetUse;
}

std::shared_ptr<CmdGrpAddPresetInfo> ReconciliationRun::BuildGroup()
{
    // Later calls return the same group; changes recorded after the first call do not reach it.
    if (mGroup)
        return mGroup;
    auto group = std::make_shared<CmdGrpAddPresetInfo>(mActionText);
    for (const Addition& a : mAdditions) {
        auto command = std::make_shared<CmdAddPresetInfo>(a.entry);
        command->SetCommandActionString(a.actionText);
        group->AppendCommand(command);
    }
    // Deletes carry the copy taken at registration, not the working object with the run's edits.
    for (const QString& key : mDeleteOrder)
        group->AppendCommand(std::make_shared<CmdDeletePresetInfo>(mEntries.value(key)->original));
    // mOrder keeps the sequence in which entries were registered, so the edit commands follow it
    // too.
    for (const QString& key : mOrder) {
        const Entry& e = *mEntries.value(key);
        // A deleted entry already has its command from the loop above.
        if (!e.changed || e.deleted)
            continue;
        std::shared_ptr<CmdReplacePresetInfo> command;
        if (e.working->IsChannelEntry)
            command = std::make_shared<CmdEditPresetChannel>(e.working, DB());
        else
            command = std::make_shared<CmdEditPresetInfo>(e.working, DB());
        // An entry steps touched back to its stored values needs no step of undo.
        if (command->OldStateRead() && command->Columns().isEmpty())
            continue;
        group->AppendCommand(command);
    }
    mGroup = group;
    return mGroup;
}
