/*
 * Works out how far a preset's channels have been focused by counting its channel rows and the
 * focused ones among them in a single aggregate query. One function asks about one preset, the
 * other groups over the whole table, and both pass the two counts through the same rule, so a list
 * filled from the map agrees with a single lookup.
 */
#include "presets/documentation/PresetFocus.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"

namespace PresetFocus {

namespace {

int stateOf(int64_t count, int64_t focused)
{
    if (count <= 0 || focused <= 0)
        return 0;
    // With 5 channel entries, 5 focused give 2 and 3 focused give 1.
    return focused >= count ? 2 : 1;
}

} // namespace

int GetFocusState(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetUUID)
{
    if (!db)
        return 0;
    int state = 0;
    const QString sql = QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN IsFocused <> 0 THEN 1 ELSE 0 END) FROM "
                                       "PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = ?");
    const bool read = db->SelectEach(
        sql, [&](SQLiteBinder& b) { b.Text(0, presetUUID); },
        [&](const SQLiteRow& row) {
            // An aggregate without GROUP BY answers one row even when nothing matches; its count
            // is then 0, which stateOf tests before it uses the sum.
            state = stateOf(row.Integer(0), row.Integer(1));
            return false;
        });
    if (!read)
        ShowDBQuery::LogSelectError(*db, sql);
    return state;
}

QHash<QString, int> FocusStates(const std::shared_ptr<SQLiteDatabase>& db)
{
    QHash<QString, int> states;
    if (!db)
        return states;
    const QString sql = QStringLiteral("SELECT PresetUUID, COUNT(*), SUM(CASE WHEN IsFocused <> 0 THEN 1 ELSE 0 END) FROM "
                                       "PresetData_PresetInfo WHERE IsChannelEntry = 1 GROUP BY PresetUUID");
    const bool read = db->SelectEach(sql, {}, [&](const SQLiteRow& row) {
        if (int s = stateOf(row.Integer(1), row.Integer(2)))
            states.insert(row.Text(0), s);
        return true;
    });
    if (!read)
        ShowDBQuery::LogSelectError(*db, sql);
    return states;
}

} // namespace PresetFocus
