#pragma once

#include <QString>
#include <memory>

class SQLiteDatabase;

// Refills PresetData_LastImport with one row per preset type and number of
// PresetData, stamped with the current local time, so the presets as they
// stood before an import can be compared with the new ones. The old rows go
// one by one in a transaction of their own (a savepoint inside an open one);
// the new rows are inserted each on its own. A row the show refuses is told
// in the debug log ("BuildPresetLastImport - Insert Error : ") and the others
// still go in; a select that fails reads as no rows, and a commit that fails
// is let go, so the import that runs it carries on. A null connection raises
// the nil-object exception.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db);
// The same for one preset type: only its snapshot rows are replaced, the new
// ones in one transaction. An empty type does nothing.
void BuildPresetLastImport(const std::shared_ptr<SQLiteDatabase>& db, const QString& presetType);
