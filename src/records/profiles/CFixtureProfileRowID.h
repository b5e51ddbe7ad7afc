#pragma once

#include "records/profiles/FixtureProfileColumns.h"
#include "records/activerecord/KE_ActiveRecord_BaseRowID.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// A fixture profile row of the older ten-mode layout, found by its row
// identifier, so that profile rows without a UUID (and tables without the
// later columns) can be converted. It reads and writes its own 283 columns
// only; further columns of a row in the current layout keep their values.
class CFixtureProfileRowID : public KE_ActiveRecord_BaseRowID {
    KE_ROWID_RECORD_FIELDS(CFixtureProfileRowID)
public:
    static constexpr int kModes = 10;

    CFixtureProfileRowID() = default;
    // A new record for a row still to be inserted into that profile table ("FixtureProfiles"
    // in the library, "Profile_FixtureProfiles" in a show), with a fresh UUID.
    CFixtureProfileRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table);
    // The row of that row identifier, loaded at once.
    CFixtureProfileRowID(int64_t rowID, std::shared_ptr<SQLiteDatabase> database, const QString& table)
        : KE_ActiveRecord_BaseRowID(rowID, std::move(database), table, DeferLoad{})
    {
        Load();
    }

    // The parameter names of DMX mode 1 to 10 (empty for any other mode), in a new list.
    virtual QStringList GetParametersForMode(int64_t mode) const;

    // The parameter list of DMX mode 1 to 10; null for any other mode.
    QString* ModeParameterList(int64_t mode);

    // The columns of the older layout, as members; the row-keyed base holds no UUID,
    // so the UUID column is the class's own.
    FIXTURE_PROFILE_OLDER_COLUMNS(KE_LIST_MEMBER)
    FIXTURE_PROFILE_OLDER_CELL_COUNTS(KE_LIST_MEMBER)
    QString UUID;
};
