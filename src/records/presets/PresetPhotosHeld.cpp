/*
 * Lets the database work out which photo places are filled, so that only four flags and no picture
 * bytes come back.
 */
#include "records/presets/PresetPhotosHeld.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"

PresetPhotosHeld PresetPhotosHeld::Read(SQLiteDatabase& db, const QString& uuid, bool* ok)
{
    PresetPhotosHeld held;
    const bool read = db.SelectEach(
        QStringLiteral("SELECT ifnull(length(Image1), 0) > 0, ifnull(length(Image2), 0) > 0, "
                       "ifnull(length(Image3), 0) > 0, ifnull(length(Image4), 0) > 0 "
                       "FROM PresetData_PresetInfo WHERE UUID = ?"),
        [&](SQLiteBinder& b) { b.Text(0, uuid); },
        [&](const SQLiteRow& row) {
            held.found = true;
            for (int k = 0; k < 4; ++k)
                held.filled[k] = row.Integer(k) != 0;
            return false;
        });
    if (ok)
        *ok = read;
    // Without a row nothing was set: found stays false and FirstFree gives 1, so check found
    // before using a place number.
    return held;
}
