#pragma once

#include <QString>
#include <memory>

class SQLiteDatabase;

// Refills PresetData_LastImport with one row per preset type and number of
// PresetData, stamped with the current local time, so the presets as they
// stood before an import can be compared with the new ones. Runs in its own
// transaction (a savepoint inside an open one); a refused insert is written to
// the debug log and the rest go on.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db);
// The same for one preset type: only its snapshot rows are replaced. An empty
// type does nothing.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType);
