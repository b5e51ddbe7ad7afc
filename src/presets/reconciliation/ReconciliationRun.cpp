/*
 * Collects the changes that bring the preset documentation in line with the console data and turns
 * them into one command group. ForOpenShow gathers the show, preferences and tracked data into a
 * context, which the constructor takes over. Steps then query the read-once indexes and the
 * preset-use questions, change working copies held in the entry cache and queue additions and
 * deletes, so nothing here writes the show itself. BuildGroup turns cache and queues into commands
 * at the end. LogWhatWasNotStored belongs after that group was executed, since it compares the
 * queues with what the show then holds.
 */
#include "presets/reconciliation/ReconciliationRun.h"

#include "commands/CDocumentPreferences.h"
#include "commands/CmdAddPresetInfo.h"
#include "commands/CmdGrpAddPresetInfo.h"
#include "commands/CmdReplacePresetInfo.h"
#include "commands/IDocumentWindow.h"
#include "cues/CRigCheck.h"
#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteRow.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"
#include "presets/usage/CPresetUseQueries.h"
#include "presets/commands/CmdDeletePresetInfo.h"
#include "presets/commands/CmdEditPresetChannel.h"
#include "presets/commands/CmdEditPresetInfo.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/usage/modPresetUse.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <algorithm>
#include <thread>

namespace {

// A read of the show that failed is written to the debug log as every failed
// show select is, and ends the run: a reconciliation on part of the data would
// queue wrong changes.
[[noreturn]] void failedShowSelect(const SQLiteDatabase& db, const QString& sql)
{
    ShowDBQuery::LogSelectError(db, sql);
    throw DatabaseException(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ") + db.ErrorMessage());
}

// Mark 2 (gone from the console) over 3 (unused) over 1 (added).
int rankOf(int64_t state)
{
    // The rank is not the state number: state 3 ranks 2 and state 2 ranks 3. A state outside 1 to
    // 3, 0 included, ranks 0, which setState treats as clearing a mark.
    switch (state) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 3;
    default: return 0;
    }
}

// Makes a separate copy, so later changes to the working entry do not reach the stored picture of
// it. release() hands the clone to the shared_ptr, which becomes its only owner.
std::shared_ptr<CPresetData_PresetInfo> copyOf(const CPresetData_PresetInfo& entry)
{
    return std::shared_ptr<CPresetData_PresetInfo>(static_cast<CPresetData_PresetInfo*>(entry.Clone().release()));
}

} // namespace

ReconciliationContext ReconciliationContext::ForOpenShow()
{
    IDocumentWindow& window = IDocumentWindow::Require(QStringLiteral("modReconciliation.BeginReconciliation"));
    ReconciliationContext c;
    c.showDB = ShowDBTools::GetShowDB();
    // Without a show database no step could read anything, so the context is refused here rather
    // than at the first query.
    if (!c.showDB)
        throw NilObjectException(QStringLiteral("modReconciliation.BeginReconciliation"));
    c.consoleDataFormat = window.GetConsoleDataFormat();
    const CDocumentPreferencesPtr prefs = window.mDocumentPreferences();
    if (prefs)
        c.defaultPriority = prefs->PresetDoc_PriorityDefault;
    // The open show's use context may be missing. The defaults of PresetUseContext then stay, and
    // the lines below still fill in the show, the format and the rig-check preferences.
    if (std::optional<PresetUseContext> use = CPresetUseQueries::OpenShowContext())
        c.use = std::move(*use);
    // Set again over whatever the use context brought, so that the use questions and the steps
    // read the same show in the same format.
    c.use.showDB = c.showDB;
    c.use.consoleDataFormat = c.consoleDataFormat;
    if (prefs) {
        c.use.rigCheckIgnore = prefs->RigCheckIgnore;
        c.use.rigCheckWholeSequence = prefs->RigCheckWholeSequence;
        c.use.rigCheckSequence = prefs->RigCheckSequence;
        c.use.rigCheckFromCue = prefs->RigCheckFromCue;
        c.use.rigCheckToCue = prefs->RigCheckToCue;
    }
    // With tracked data the slot count comes from that data, otherwise the full number of
    // parameter groups stands in.
    c.maxParameters = c.use.trackedData ? c.use.trackedData->MaxParameters() : CTrackedCueData::kParameterGroups;
    c.channelDataColumns = CTrackedCueData::ColumnsForParameters(c.maxParameters);
    // Asked once, because queued additions are not in the show until the group runs: asking again
    // for each addition would give the same number. NextPresetOrder counts on from here instead.
    c.firstFreeOrder = PresetDocAdding::GetNewPresetOrderNumber(c.showDB);
    return c;
}

ReconciliationRun::ReconciliationRun(QString actionText, ReconciliationContext context)
    : mActionText(std::move(actionText)), mContext(std::move(context))
{
    // A started run goes to its end: the preset-use queries of its steps are
    // not stopped by a cancel request either.
    mContext.use.cancel.reset();
    // A context that was not made by ForOpenShow may lack the show in its use part, so the run's
    // own show is filled in.
    if (!mContext.use.showDB)
        mContext.use.showDB = mContext.showDB;
    mNextOrder = mContext.firstFreeOrder;
}

// Defined here, where modPresetUse is a complete type. The header only declares that class, and
// the unique_ptr member could not delete it there.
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

void ReconciliationRun::Yield() const { std::this_thread::yield(); }

// Looks up by upper-cased UUID, so two spellings of one UUID reach the same entry. It never loads,
// and null means the run has not met the entry yet.
ReconciliationRun::Entry* ReconciliationRun::find(const QString& uuid) const
{
    auto it = mEntries.find(uuid.toUpper());
    return it == mEntries.end() ? nullptr : it->get();
}

// Answers the cached entry or reads it from the show. Entries live on the heap behind shared
// pointers, so a reference handed out here stays valid when the hash grows later.
ReconciliationRun::Entry& ReconciliationRun::entryFor(const QString& uuid)
{
    if (Entry* e = find(uuid))
        return *e;
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.Load"));
    auto loaded = std::make_shared<CPresetData_PresetInfo>(uuid, DB(), CPresetData_PresetInfo::kTableName);
    // A record that comes back as new is refused like a read error, since there would be no stored
    // row to edit or delete.
    if (loaded->Error() || loaded->IsNew())
        throw DatabaseException(QStringLiteral("The preset documentation entry ") + uuid + QStringLiteral(" could not be read: ")
                                + loaded->ErrorMessage());
    auto entry = std::make_shared<Entry>();
    // The copy is taken before any step gets hold of the working object. Afterwards it would
    // already carry the run's changes.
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

// The caller must go on with the returned object, not its own: when the UUID is already cached,
// changes to the passed one would never reach the group. Adopt an entry before changing it,
// because the original is copied from it at this moment.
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

// Only sets the flag that makes BuildGroup emit an edit. The values are taken from the working
// copy, and an entry the cache does not hold is ignored.
void ReconciliationRun::Changed(const CPresetData_PresetInfo& entry)
{
    if (Entry* e = find(entry.GetUUID()))
        e->changed = true;
}

void ReconciliationRun::Delete(const QString& uuid)
{
    // Loads the entry if no step has read it yet, because the delete command is built from the
    // stored original.
    Entry& e = entryFor(uuid);
    // A second call changes nothing, so two steps deleting one entry still give one delete
    // command.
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

// Writes the mark to the cached working copy, which need not be the object passed in, as that one
// serves only for its UUID. Ranks start at 0 in each run, so a mark already stored in the show
// does not hold back a new one.
bool ReconciliationRun::setState(CPresetData_PresetInfo& entry, int64_t state, bool channel)
{
    Entry& e = entryFor(entry.GetUUID());
    // Preset and channel marks are ranked apart, so a high preset mark does not block a channel
    // mark on the same entry.
    int& rank = channel ? e.channelRank : e.presetRank;
    const int wanted = rankOf(state);
    // After mark 3 (rank 2), mark 1 (rank 1) is refused, mark 2 (rank 3) replaces it and 0 is
    // refused. An equal rank passes, and 0 passes only while the rank is still 0.
    if (wanted == 0 ? rank != 0 : wanted < rank)
        return false;
    rank = wanted;
    (channel ? e.working->Reconcilliation_ChannelState : e.working->Reconcilliation_PresetState) = state;
    e.changed = true;
    return true;
}

bool ReconciliationRun::SetPresetState(CPresetData_PresetInfo& entry, int64_t state) { return setState(entry, state, false); }

bool ReconciliationRun::SetChannelState(CPresetData_PresetInfo& entry, int64_t state) { return setState(entry, state, true); }

// A queued addition does not enter the entry cache, so Load and IsDeleted do not know it by way of
// this call.
void ReconciliationRun::Add(const std::shared_ptr<CPresetData_PresetInfo>& entry, const QString& actionText)
{
    mAdditions.push_back({entry, actionText});
}

std::shared_ptr<RecordSet> ReconciliationRun::Select(const QString& sql, const QVariantList& values) const
{
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.Select"));
    auto stmt = DB()->Prepare(sql);
    // A statement that could not be prepared and one that failed to run both end as a null record
    // set, and so both raise.
    std::shared_ptr<RecordSet> rs = stmt ? stmt->SQLSelect(values) : nullptr;
    if (!rs)
        failedShowSelect(*DB(), sql);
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
        // The oracle choice is handed over once, when the module is made. A later SetOracle does
        // not reach it, so choose before the first use question.
        mPresetUse->SetOracle(mOracle);
        mPresetUse->InitModule();
    }
    return *mPresetUse;
}

// Builds one index per column on the first question, from slot text to the pairs that hold it, and
// answers later values from it. The returned pointer stays valid for the run: map nodes do not
// move, and a finished index is not changed again.
const QSet<ReconciliationRun::Pair>* ReconciliationRun::LitPairs(const QString& column, const QString& value)
{
    auto built = mLitPairs.find(column);
    if (built == mLitPairs.end()) {
        QHash<QString, QSet<Pair>> index;
        const int64_t slots = std::min<int64_t>(mContext.maxParameters, CTrackedCueData::kParameterGroups);
        const auto tracked = mContext.use.trackedData ? mContext.use.trackedData->Connection() : nullptr;
        if (tracked && slots >= 1) {
            QString sql = QStringLiteral("SELECT Channel, Fixture, SequenceID, CueNumberAsNumeric");
            // The column name goes into the SQL text because identifiers cannot be bound. With 3
            // slots, ParameterPreset gives ParameterPreset1, ParameterPreset2 and
            // ParameterPreset3.
            for (int64_t n = 1; n <= slots; ++n)
                sql += QLatin1Char(',') + column + QString::number(n);
            sql += QStringLiteral(" FROM ChannelData WHERE DimmerLevelTracked > 0");
            const bool ignoreRig = mContext.use.rigCheckIgnore;
            int64_t seen = 0;
            const bool ok = tracked->SelectEach(sql, {}, [&](const SQLiteRow& row) {
                if (++seen % 1024 == 0)
                    Yield();
                if (ignoreRig) {
                    // A row whose cue falls in the rig-check range of its sequence is passed over.
                    // Returning true goes on to the next row.
                    const auto range = PresetUse().IsSequenceInRigCheck(row.Text(2));
                    if (range && range->IsCueInRigCheck(row.Double(3)))
                        return true;
                }
                const Pair pair{row.Integer(0), row.Integer(1)};
                for (int n = 0; n < int(slots); ++n) {
                    // Slot texts follow the four leading columns, so slot 1 is column 4. Empty
                    // slots are left out, which means an empty value finds no pairs.
                    const QString v = row.Text(4 + n);
                    if (!v.isEmpty())
                        index[v].insert(pair);
                }
                return true;
            });
            // Raised before the index is stored, so a broken pass is not kept as a column's
            // answer.
            if (!ok)
                throw DatabaseException(QStringLiteral("ERROR SQLSelect : ") + sql + QStringLiteral(" Message: ")
                                        + tracked->ErrorMessage());
        }
        // Without tracked data an empty index is stored, and every value then answers null.
        built = mLitPairs.emplace(column, std::move(index)).first;
    }
    auto it = built->second.find(value);
    return it == built->second.end() ? nullptr : &it.value();
}

// Prepares PairUsed for one preset and replaces the preset of the call before. The pairs come
// either from the in-memory index or from the preset-use module, and mUsedPairsFromModule records
// which.
void ReconciliationRun::BuildUsedPairs(const QString& presetType, const QString& presetID, const QString& presetName)
{
    mUsedPairs = nullptr;
    mUsedPairsFromModule = mOracle;
    if (!mOracle && HasTrackedData()) {
        const int64_t format = mContext.consoleDataFormat;
        const QString text = modPresetUse::SearchText(format, presetType, presetID, presetName, true);
        // Formats 4 and 6 are matched through the ID columns, the others through the name columns.
        const bool byID = format == 4 || format == 6;
        if (!text.isEmpty())
            mUsedPairs = LitPairs(byID ? QStringLiteral("ParameterPresetID") : QStringLiteral("ParameterPreset"), text);
        // grandMA2 presets no row names may still be used through the cues' effects.
        mUsedPairsFromModule = !mUsedPairs && format == 4;
    }
    if (mUsedPairsFromModule)
        PresetUse().BuildPresetUsedChannelList(presetType, presetID, presetName);
}

// Answers for the preset of the last BuildUsedPairs call. Before any such call it answers false.
bool ReconciliationRun::PairUsed(int64_t channel, int64_t fixture)
{
    if (mUsedPairsFromModule)
        return PresetUse().IsChannelFixtureInUseList(channel, fixture);
    return mUsedPairs && mUsedPairs->contains(Pair{channel, fixture});
}

// The oracle asks the show each time, the default path fills mDocumented once and looks there.
bool ReconciliationRun::IsChannelDocumented(const QString& presetUUID, int64_t channel, int64_t fixture, bool byFixture)
{
    if (mOracle) {
        return byFixture ? HasRow(QStringLiteral("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE PresetUUID = ? AND "
                                                 "ChannelNumber = ? AND FixtureNumber = ?"),
                                  {presetUUID, qint64(channel), qint64(fixture)})
                         : HasRow(QStringLiteral("SELECT ChannelNumber FROM PresetData_PresetInfo WHERE PresetUUID = ? AND "
                                                 "ChannelNumber = ?"),
                                  {presetUUID, qint64(channel)});
    }
    if (!mDocumentedRead) {
        auto rs = Select(QStringLiteral("SELECT PresetUUID, ChannelNumber, FixtureNumber FROM PresetData_PresetInfo"), {});
        // Record set fields count from 1, unlike the columns of an SQLiteRow, which count from 0.
        for (; !rs->AfterLastRow(); rs->MoveNext())
            mDocumented[rs->IdxField(1)->StringValue().toUpper()].insert(
                Pair{rs->IdxField(2)->IntegerValue(), rs->IdxField(3)->IntegerValue()});
        mDocumentedRead = true;
    }
    auto it = mDocumented.constFind(presetUUID.toUpper());
    if (it == mDocumented.constEnd())
        return false;
    if (byFixture)
        return it->contains(Pair{channel, fixture});
    // The set is keyed by pairs, so a question on the channel alone has to walk it. Any fixture
    // under that channel counts.
    for (const Pair& p : *it)
        if (p.first == channel)
            return true;
    return false;
}

namespace {

// SQL's "=" on these text columns tells letter case apart, and so does this key.
QString presetKey(const QString& presetType, const QString& presetID) { return presetType + QChar(0) + presetID; }

} // namespace

void ReconciliationRun::readConsole()
{
    if (mConsoleRead)
        return;
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.ConsolePresetFor"));
    const QString sql
        = QStringLiteral("SELECT PresetType, PresetID, PresetName, Channel, Fixture, FixtureType FROM PresetData ORDER BY rowID");
    int64_t seen = 0;
    const bool ok = DB()->SelectEach(sql, {}, [&](const SQLiteRow& row) {
        if (++seen % 4096 == 0)
            Yield();
        // The key puts a null character between type and ID, so type "1" with ID "23" and type
        // "12" with ID "3" stay apart.
        ConsolePreset& preset = mConsole[presetKey(row.Text(0), row.Text(1))];
        // Tested before the row is appended, so the name comes from the lowest rowID. A different
        // name in a later row is ignored.
        if (preset.rows.empty())
            preset.name = row.Text(2);
        ConsoleRow r{row.Integer(3), row.Integer(4), row.Text(5)};
        // The sets fold repeated channels and fixtures, while rows keeps each console row in table
        // order.
        preset.pairs.insert(Pair{r.channel, r.fixture});
        preset.channels.insert(r.channel);
        preset.fixtures.insert(r.fixture);
        preset.rows.push_back(std::move(r));
        return true;
    });
    if (!ok)
        failedShowSelect(*DB(), sql);
    mConsoleRead = true;
}

// The pointer stays valid for the run, because mConsole is not changed once it has been read.
const ReconciliationRun::ConsolePreset* ReconciliationRun::ConsolePresetFor(const QString& presetType, const QString& presetID)
{
    readConsole();
    auto it = mConsole.constFind(presetKey(presetType, presetID));
    return it == mConsole.constEnd() ? nullptr : &it.value();
}

void ReconciliationRun::readDocumentation()
{
    if (mDocumentationRead)
        return;
    if (!DB())
        throw NilObjectException(QStringLiteral("ReconciliationRun.IsDocumented"));
    const QString sql = QStringLiteral("SELECT UUID, PresetUUID, IsChannelEntry, PresetType, PresetID, ChannelNumber, "
                                       "FixtureNumber FROM PresetData_PresetInfo ORDER BY rowID");
    const bool ok = DB()->SelectEach(sql, {}, [&](const SQLiteRow& row) {
        DocumentedRow r;
        // The position is the row's index in mDocRows, which the lookup tables store instead of
        // copies. The row must therefore be appended in this same pass.
        r.position = int(mDocRows.size());
        r.uuid = row.Text(0);
        r.presetUUID = row.Text(1);
        // NULL becomes -1, so it can be told from a stored 0. Only the value 1 counts as a channel
        // entry below.
        r.isChannelEntry = row.IsNull(2) ? -1 : row.Integer(2);
        r.channel = row.Integer(5);
        r.fixture = row.Integer(6);
        const QString key = presetKey(row.Text(3), row.Text(4));
        mDocumentedKeys.insert(key);
        if (r.isChannelEntry == 1)
            mChannelEntriesByKey[key].push_back(r);
        mChildrenByPresetUUID[r.presetUUID].push_back(r.position);
        mRowsByUUID[r.uuid].push_back(r.position);
        // Moved from last, after the indexes above have taken their keys and copies from r.
        mDocRows.push_back(std::move(r));
        return true;
    });
    if (!ok)
        failedShowSelect(*DB(), sql);
    mDocumentationRead = true;
}

bool ReconciliationRun::IsDocumented(const QString& presetType, const QString& presetID)
{
    readDocumentation();
    return mDocumentedKeys.contains(presetKey(presetType, presetID));
}

const std::vector<ReconciliationRun::DocumentedRow>& ReconciliationRun::ChannelEntriesFor(const QString& presetType,
                                                                                          const QString& presetID)
{
    // Gives a miss something lasting to refer to, since the function returns a reference.
    static const std::vector<DocumentedRow> none;
    readDocumentation();
    auto it = mChannelEntriesByKey.constFind(presetKey(presetType, presetID));
    return it == mChannelEntriesByKey.constEnd() ? none : it.value();
}

// The UUID must be spelt as the show stores it, since these indexes do not change letter case.
// Only rows directly under the entry are found, not rows under those.
QStringList ReconciliationRun::EntryAndChildUUIDs(const QString& uuid)
{
    readDocumentation();
    std::vector<int> positions = mRowsByUUID.value(uuid);
    // A row that names itself as its preset is already in the list through its own UUID and must
    // not appear twice.
    for (int position : mChildrenByPresetUUID.value(uuid))
        if (mDocRows[size_t(position)].uuid != uuid)
            positions.push_back(position);
    // Restores table order: an entry at position 7 with children at 3 and 9 comes out as 3, 7, 9.
    std::sort(positions.begin(), positions.end());
    QStringList out;
    for (int position : positions)
        out << mDocRows[size_t(position)].uuid;
    return out;
}

namespace {

// A channel entry reads, for example, "Channel: 12, Preset Type: Color, ID: 5, Name: Red". A
// preset entry lacks the channel part.
QString entryText(const CPresetData_PresetInfo& e)
{
    QString text;
    if (e.IsChannelEntry)
        text = QStringLiteral("Channel: ") + QString::number(e.ChannelNumber) + QStringLiteral(", ");
    return text + QStringLiteral("Preset Type: ") + e.PresetType + QStringLiteral(", ID: ") + e.PresetID
           + QStringLiteral(", Name: ") + e.PresetName;
}

} // namespace

void ReconciliationRun::LogWhatWasNotStored(bool refused)
{
    if (refused) {
        AddLogLine(QStringLiteral("NOT Stored - the show refused the changes, nothing was changed."));
        return;
    }
    // Without a built group nothing was sent to the show, so there is nothing to compare.
    if (!mGroup || !DB())
        return;
    auto stored = [this](const QString& uuid) {
        return HasRow(QStringLiteral("SELECT rowID FROM PresetData_PresetInfo WHERE UUID = ?"), {uuid});
    };
    // Read from the show itself: an addition or a removal whose write the
    // show refused is named, whatever the command remembers. A show that
    // cannot be read now confirms nothing and adds nothing.
    try {
        for (const Addition& a : mAdditions)
            if (a.entry && !stored(a.entry->GetUUID()))
                AddLogLine(QStringLiteral("NOT Stored - ") + a.actionText);
        for (const QString& key : mDeleteOrder)
            if (const Entry* e = find(key); e && e->original && stored(e->original->GetUUID()))
                AddLogLine(QStringLiteral("NOT Deleted - ") + entryText(*e->original));
    } catch (const OrvException&) {
    }
    // A row that exists does not show whether its edit succeeded, so edits are judged by the error
    // flag of their command. The cast passes over the commands of other kinds.
    for (int64_t i = 0; i < mGroup->CommandCount(); ++i)
        if (auto edit = std::dynamic_pointer_cast<CmdReplacePresetInfo>(mGroup->GetCommandByIndex(i));
            edit && edit->DidErrorOccur())
            if (const Entry* e = find(edit->EntryUUID()); e && e->working)
                AddLogLine(QStringLiteral("NOT Changed - ") + entryText(*e->working));
}

// Puts additions first, then deletes, then edits. Whatever a step changes after the first call is
// missing from the group, so call it once all steps have ended.
std::shared_ptr<CmdGrpAddPresetInfo> ReconciliationRun::BuildGroup()
{
    if (mGroup)
        return mGroup;
    auto group = std::make_shared<CmdGrpAddPresetInfo>(mActionText);
    for (const Addition& a : mAdditions) {
        auto command = std::make_shared<CmdAddPresetInfo>(a.entry);
        command->SetCommandActionString(a.actionText);
        group->AppendCommand(command);
    }
    for (const QString& key : mDeleteOrder)
        group->AppendCommand(std::make_shared<CmdDeletePresetInfo>(mEntries.value(key)->original));
    // Follows first-read order, because the hash itself has no dependable order.
    for (const QString& key : mOrder) {
        const Entry& e = *mEntries.value(key);
        // A deleted entry gets no edit even when a step had marked it before, as its row is
        // already gone when the edits run.
        if (!e.changed || e.deleted)
            continue;
        std::shared_ptr<CmdReplacePresetInfo> command;
        if (e.working->IsChannelEntry)
            command = std::make_shared<CmdEditPresetChannel>(e.working, DB());
        else
            command = std::make_shared<CmdEditPresetInfo>(e.working, DB());
        // A mark written again over the same mark still makes the run one step of undo.
        group->AppendCommand(command);
    }
    mGroup = group;
    return mGroup;
}
