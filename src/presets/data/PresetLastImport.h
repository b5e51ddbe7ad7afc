#pragma once

#include <QString>
#include <memory>

class SQLiteDatabase;

// Refills PresetData_LastImport with one row per preset type and number of
// PresetData, stamped with the current local time, so the presets as they
// stood before an import can be compared with the new ones. Runs in its own
// transaction (a savepoint inside an open one): any refused statement rolls it
// back, keeping the old snapshot, and raises a DatabaseException to the
// import; a null connection raises the nil-object exception.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db);
// The same for one preset type: only its snapshot rows are replaced. An empty
// type does nothing.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType);
