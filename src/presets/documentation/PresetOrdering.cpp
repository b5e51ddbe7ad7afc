#include "presets/documentation/PresetOrdering.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/text/FwText.h"
#include "presets/commands/CmdEditPresetOrder.h"
#include "presets/commands/CmdGrpEditPresetOrder.h"
#include "presets/documentation/PresetFocus.h"
#include "records/presets/CPresetData_PresetInfo.h"

#include <algorithm>
#include <array>
#include <vector>

namespace PresetOrdering {

using fw::Val;
using fw::ValInt;

namespace {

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
    const QString p = reverse ? QStringLiteral("Priority") : QStringLiteral("Priority DESC");
    switch (kind) {
    case Kind::Set: return kHead + QStringLiteral("Scenery,%1,CueAsNumeric").arg(p);
    case Kind::PresetID: return kHead + QStringLiteral("PresetIDAsNumeric, PresetType, %1").arg(p);
    case Kind::PresetType: return kHead + QStringLiteral("PresetType, %1, PresetIDAsNumeric").arg(p);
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
        const QHash<QString, int> states = PresetFocus::FocusStates(db);
        std::array<int64_t, 3> counts{0, 0, 0};
        for (const auto& r : records)
            ++counts[size_t(states.value(r->UUID, 0))];
        std::array<int64_t, 3> next{1, 10001, 20001};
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

int64_t UserOrder::PositionOf(const QString& uuid) const { return positions.value(uuid, 0); }

UserOrder Parse(const QString& name, const QString& presetList, const QString& options)
{
    UserOrder order;
    order.name = name;
    for (const QString& uuid : presetList.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        order.uuids << uuid;
        if (!order.positions.contains(uuid))
            order.positions.insert(uuid, order.uuids.size());
    }
    for (const QString& line : options.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(':'));
        const QString label = parts.value(0);
        const QString value = parts.value(1);
        if (label.compare(QLatin1String("FilterType"), Qt::CaseInsensitive) == 0)
            order.filterType = value;
        else if (label.compare(QLatin1String("Filter"), Qt::CaseInsensitive) == 0)
            order.filter = value;
        else if (label.compare(QLatin1String("FilterMatch"), Qt::CaseInsensitive) == 0)
            order.filterMatch = ValInt(value);
    }
    return order;
}

std::optional<UserOrder> Find(const std::shared_ptr<SQLiteDatabase>& db, const QString& name)
{
    std::optional<UserOrder> found;
    if (!db)
        return found;
    db->SelectEach(
        QStringLiteral("SELECT Name, PresetList, Options FROM PresetOrder WHERE Name = ?"),
        [&](SQLiteBinder& b) { b.Text(0, name); },
        [&](const SQLiteRow& row) {
            found = Parse(row.Text(0), row.Text(1), row.Text(2));
            return false;
        });
    return found;
}

std::shared_ptr<CmdGrpEditPresetOrder> BuildUserSort(const std::shared_ptr<SQLiteDatabase>& db, const UserOrder& order,
                                                     bool reverse, const Sorts& sorts, const Filter& before)
{
    const QStringList uuids = presetUUIDs(db, QueryFor(Kind::PresetID, reverse));
    auto group = std::make_shared<CmdGrpEditPresetOrder>(QStringLiteral("Order by ") + order.name);
    group->mPreviousSort = sorts.previous;
    group->mCurrentSort = sorts.current;
    group->mPreviousFilterType = before.type;
    group->mPreviousFilter = before.value;
    group->mPreviousFilterMatch = before.match;
    group->mCurrentFilterType = order.filterType;
    group->mCurrentFilter = order.filter;
    group->mCurrentFilterMatch = order.filterMatch;
    int64_t next = order.uuids.size() + 1;
    for (const QString& uuid : uuids) {
        auto r = load(db, uuid);
        if (!r)
            continue;
        const int64_t position = order.PositionOf(r->UUID);
        r->PresetOrder = position != 0 ? position : next++;
        group->AppendCommand(std::make_shared<CmdEditPresetOrder>(r));
    }
    return group->CommandCount() > 0 ? group : nullptr;
}

} // namespace PresetOrdering
