#include "records/profiles/CFixtureProfileRowID.h"

#include "common/KE_UUID.h"
#include "db/ProfileDBTools.h"
#include "db/ShowDBSchema.h"

KE_FIELD_TABLE(CFixtureProfileRowID)
{
    FIXTURE_PROFILE_OLDER_COLUMNS(KE_LIST_FIELD)
    FIXTURE_PROFILE_OLDER_CELL_COUNTS(KE_LIST_FIELD)
    // Listed in the order of the current profile table (each mode's, lens's and lamp's
    // columns side by side), not in CFixtureProfile's stored order.
    f.orderAs(ShowDBSchema::ColumnNames(QStringLiteral("Profile_FixtureProfiles")));
}

namespace {
#define PARAMETER_LIST_MEMBER(kind, name) &CFixtureProfileRowID::name,
QString CFixtureProfileRowID::*const kModeLists[CFixtureProfileRowID::kModes]
    = {KE_EACH_1_10(PARAMETER_LIST_MEMBER, text, Control_DMXModeParameterList)};
#undef PARAMETER_LIST_MEMBER
} // namespace

CFixtureProfileRowID::CFixtureProfileRowID(std::shared_ptr<SQLiteDatabase> database, const QString& table)
    : KE_ActiveRecord_BaseRowID(std::move(database), table)
{
    // The row carries its key from its first insert on.
    UUID = KE_UUID::GetUUID();
}

QString* CFixtureProfileRowID::ModeParameterList(int64_t mode)
{
    return (mode >= 1 && mode <= kModes) ? &(this->*kModeLists[mode - 1]) : nullptr;
}

QStringList CFixtureProfileRowID::GetParametersForMode(int64_t mode) const
{
    const QString packed = (mode >= 1 && mode <= kModes) ? this->*kModeLists[mode - 1] : QString();
    return ProfileDBTools::UnpackParameters(packed);
}
