/*
 * Reads wheel loads from the profile library into records the caller owns, and compares one
 * position of a load with the profile's default load. The two lookups find UUIDs first and then
 * build each CWheelLoad from its UUID and the library. The comparison works on records already
 * loaded and reads no database itself.
 */
#include "profiles/library/ProfileWheelLoads.h"

#include "db/DatabaseField.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CWheelLoad.h"
#include "records/profiles/ProfileCacheTools.h"

namespace ProfileWheelLoads {

std::vector<std::unique_ptr<CWheelLoad>> GetProfileWheelLoads(const QString& name)
{
    std::vector<std::unique_ptr<CWheelLoad>> loads;
    auto db = ProfileDBTools::RequireProfileDB("ProfileWheelLoads.GetProfileWheelLoads");
    for (const QString& uuid : ProfileDBTools::GetProfileWheelLoadUUIDs(name))
        loads.push_back(std::make_unique<CWheelLoad>(uuid, db, QStringLiteral("WheelLoad")));
    return loads;
}

// The profile comes from the cache and supplies the default load's name; the load itself is then
// looked up by profile and load name. The first row is taken if several match.
std::unique_ptr<CWheelLoad> GetDefaultWheelLoad(const QString& profileName)
{
    auto p = ProfileCacheTools::GetCachedProfile(profileName);
    if (!p)
        return nullptr;
    RecordSetPtr rs = ProfileDBTools::SelectBound(
        "ProfileWheelLoads", QStringLiteral("SELECT * FROM WheelLoad WHERE WheelLoad_ProfileName = ? AND WheelLoad_Name = ?"),
        {profileName, p->Wheel_DefaultLoad});
    if (!rs || rs->RecordCount() < 1)
        return nullptr;
    const QString uuid = rs->FieldText(QStringLiteral("UUID"));
    rs->Close();
    return std::make_unique<CWheelLoad>(uuid, ProfileDBTools::RequireProfileDB("ProfileWheelLoads.GetDefaultWheelLoad"),
                                        QStringLiteral("WheelLoad"));
}

int64_t GetLoadPositionDefaultState(const CWheelLoad* load, const CWheelLoad* defaultLoad, int64_t kind, int64_t wheel,
                                    int64_t position, const QString& manufacturer, const QString& catalogueID)
{
    if (!load || !defaultLoad)
        return 1;
    using Getter = QString (CWheelLoad::*)(int64_t, int64_t) const;
    // The kind picks the getter pair and the number of positions to search, so one comparison
    // serves gobos, colours and effects.
    Getter man = nullptr;
    Getter id = nullptr;
    int positions = 0;
    switch (kind) {
    case 1:
        man = &CWheelLoad::GetGoboManufacturer;
        id = &CWheelLoad::GetGoboID;
        positions = 20;
        break;
    case 2:
        man = &CWheelLoad::GetColourManufacturer;
        id = &CWheelLoad::GetColourID;
        positions = 32;
        break;
    case 3:
        man = &CWheelLoad::GetEffectManufacturer;
        id = &CWheelLoad::GetEffectID;
        positions = 20;
        break;
    default: return 1;
    }
    auto same = [&](const CWheelLoad& l, int64_t pos) {
        return fw::TextEquals((l.*man)(pos, wheel), manufacturer) && fw::TextEquals((l.*id)(pos, wheel), catalogueID);
    };
    // Checked first, so an item in its default place gives 0 even if the load also has it earlier.
    if (same(*defaultLoad, position))
        return 0;
    if (kind == 3 && wheel == 3)
        return 1;
    bool found = false;
    int count = 0;
    // Take a gobo that the default load has at 5 and the load at 2 and 7. Position 2 counts one
    // match and gives 2; position 7 counts two and gives 1. The default load is searched over the
    // whole wheel, the load only up to the given position.
    for (int j = 1; j <= positions; ++j) {
        if (same(*defaultLoad, j))
            found = true;
        if (j <= position && same(*load, j))
            ++count;
    }
    return found && count == 1 ? 2 : 1;
}

} // namespace ProfileWheelLoads
