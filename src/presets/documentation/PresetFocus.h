#pragma once

#include <QHash>
#include <QString>
#include <memory>

class SQLiteDatabase;

// Focus states of preset entries: 0 when the preset has no channel entries or
// none is focused, 2 when every one is, 1 otherwise. A failed query counts as
// no channel entries (the database logs it). Any thread with its own handle on
// the connection.
namespace PresetFocus {

int GetFocusState(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetUUID);
// Every preset's state with one grouped query; presets absent from the map
// have state 0.
QHash<QString, int> FocusStates(const std::shared_ptr<SQLiteDatabase>& db);

} // namespace PresetFocus
