#pragma once

#include <QString>

class SQLiteDatabase;

// Which of a preset information entry's four photo places hold a photo.
struct PresetPhotosHeld {
    bool found = false; // the entry is in the show
    bool filled[4] = {false, false, false, false};

    // The lowest place without a photo, 0 when all four hold one.
    int FirstFree() const
    {
        for (int k = 0; k < 4; ++k)
            if (!filled[k])
                return k + 1;
        return 0;
    }

    // Asked of the show so that no stored photo is read just to be counted;
    // a photo stored as NULL or as no bytes is a free place. False in `ok`
    // when the query failed.
    static PresetPhotosHeld Read(SQLiteDatabase& db, const QString& uuid, bool* ok = nullptr);
};
