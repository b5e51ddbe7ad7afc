/*
 * Turns a chosen sort into a group of undoable commands that number the presets afresh. A query
 * lists the preset UUIDs in the wanted order, the records are loaded in that order, and each gets
 * a PresetOrder value and one child command. The group also carries the sort names, and for a user
 * order the filter settings, from before and after. The numbers are set in the loaded records
 * here; the show changes when the caller runs the group.
 */
#include "presets/documentation/PresetOrdering.h"

#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsCueData.h"
#include "platform/text/FwText.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "presets/documentation/PresetFocus.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "records/presets/CPresetOrder.h"

#include <algorithm>
#include <array>
#include <vector>

namespace PresetOrdering {

using fw::Val;
using fw::ValInt;

namespace {

// Presets and channel entries share this table, so the condition keeps channel entries out of the
// numbering.
const QString kHead = QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY ");

QStringList presetUUIDs(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    QStringList out;
    if (db && !db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
            out << row.Text(0);
            return true;
        }))
        ShowDBQuery::LogSelectError(*db, sql);
    return out;
}

std::shared_ptr<CPresetData_PresetInfo> load(const std::shared_ptr<SQLiteDatabase>& db, const QString& uuid)
{
    auto record = std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    // A preset removed since the query is passed over and takes no number.
    return record->UUID.isEmpty() ? nullptr : record;
}

} // namespace

QString QueryFor(Kind kind, bool reverse)
{
    // Unless reversed, the highest priority number comes first.
    const QString p = reverse ? QStringLiteral("Priority") : QStringLiteral("Priority DESC");
    switch (kind) {
    case Kind::Set: return kHead + QStringLiteral("Scenery,%1,CueAsNumeric").arg(p);
    case Kind::PresetID: return kHead + QStringLiteral("PresetIDAsNumeric, PresetType, %1").arg(p);
    case Kind::PresetType: return kHead + QStringLiteral("PresetType, %1, PresetIDAsNumeric").arg(p);
    // Cue is text: the slashes are taken out and + 0 makes a number of the rest, so "12/3" sorts
    // as 123 and a text without leading digits as 0.
    case Kind::FocusCue: return kHead + QStringLiteral("REPLACE(Cue, '/', '')+0, %1").arg(p);
    case Kind::Focussed: return kHead + QStringLiteral("%1,PresetType,PresetIDAsNumeric").arg(p);
    case Kind::Priority: return kHead + p;
    }
    return {};
}

QString ActionName(Kind kind)
{
    switch (kind) {
    case Kind::Set: return QStringLiteral("Order by Set");
    case Kind::PresetID: return QStringLiteral("Order by Preset ID");
    case Kind::PresetType: return QStringLiteral("Order by Preset Type");
    case Kind::FocusCue: return QStringLiteral("Order by Focus Cue");
    case Kind::Focussed: return QStringLiteral("Order by Focussed");
    case Kind::Priority: return QStringLiteral("Order by Priority");
    }
    return {};
}

std::shared_ptr<CmdGrpEditPresetOrder> Build(const std::shared_ptr<SQLiteDatabase>& db, Kind kind, bool reverse,
                                             const Sorts& sorts)
{
    const QStringList uuids = presetUUIDs(db, QueryFor(kind, reverse));
    std::vector<std::shared_ptr<CPresetData_PresetInfo>> records;
    records.reserve(size_t(uuids.size()));
    for (const QString& uuid : uuids)
        if (auto r = load(db, uuid))
            records.push_back(std::move(r));
    if (records.empty())
        return nullptr;

    auto group = std::make_shared<CmdGrpEditPresetOrder>(ActionName(kind));
    group->mPreviousSort = sorts.previous;
    group->mCurrentSort = sorts.current;
    if (kind == Kind::Focussed) {
        // One map serves the counting and the numbering, so the band starts fit the numbers handed
        // out below. A preset missing from it belongs to band 0.
        const QHash<QString, int> states = PresetFocus::FocusStates(db);
        std::array<int64_t, 3> counts{0, 0, 0};
        for (const auto& r : records)
            ++counts[size_t(states.value(r->UUID, 0))];
        std::array<int64_t, 3> next{1, 10001, 20001};
        // With 12000 presets in band 0 and 50 in band 1, band 1 starts at max(10001, 12001) =
        // 12001 and band 2 at max(20001, 12051) = 20001. Band 1 has to be settled first because
        // band 2 builds on its start.
        next[1] = std::max(next[1], next[0] + counts[0]);
        next[2] = std::max(next[2], next[1] + counts[1]);
        for (const auto& r : records) {
            r->PresetOrder = next[size_t(states.value(r->UUID, 0))]++;
            group->AppendCommand(std::make_shared<CmdEditPresetOrder>(r));
        }
    } else {
        int64_t n = 1;
        for (const auto& r : records) {
            r->PresetOrder = n++;
            group->AppendCommand(std::make_shared<CmdEditPresetOrder>(r));
        }
    }
    return group;
}

std::shared_ptr<CPresetOrder> Find(const QString& name)
{
    const QString uuid = ShowDBTools::GetPresetOrderUUIDText(name);
    if (uuid.isEmpty())
        return nullptr;
    auto order = std::make_shared<CPresetOrder>(uuid, ShowDBTools::GetShowDB(), CPresetOrder::kTableName);
    order->Deserialise();
    return order;
}

std::shared_ptr<CmdGrpEditPresetOrder> BuildUserSort(const std::shared_ptr<SQLiteDatabase>& db, const CPresetOrder& order,
                                                     bool reverse, const Sorts& sorts, const Filter& before)
{
    const QStringList uuids = presetUUIDs(db, QueryFor(Kind::PresetID, reverse));
    auto group = std::make_shared<CmdGrpEditPresetOrder>(QStringLiteral("Order by ") + order.Name);
    group->mPreviousSort = sorts.previous;
    group->mCurrentSort = sorts.current;
    group->mPreviousFilterType = before.type;
    group->mPreviousFilter = before.value;
    group->mPreviousFilterMatch = before.match;
    group->mCurrentFilterType = order.GetFilterTypeOption();
    group->mCurrentFilter = order.GetFilterOption();
    group->mCurrentFilterMatch = order.GetFilterMatchOption();
    int64_t next = order.GetPresetCount() + 1;
    for (const QString& uuid : uuids) {
        auto r = load(db, uuid);
        if (!r)
            continue;
        // Position 0 means the order does not list this preset. With 8 presets in the order, the
        // first unlisted one gets 9 and the next 10.
        const int64_t position = order.GetOrderForPresetUUID(r->UUID);
        r->PresetOrder = position != 0 ? position : next++;
        group->AppendCommand(std::make_shared<CmdEditPresetOrder>(r));
    }
    // If no record loaded there is no child command, and null spares the caller an ordering that
    // changes nothing.
    return group->CommandCount() > 0 ? group : nullptr;
}

} // namespace PresetOrdering
