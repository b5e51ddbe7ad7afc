#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>

class ListMarker;
class RecordSet;

// Steps shared by the commands that edit one column of one Fixtures row and
// rewrite its grid cell.
namespace FixtureFieldEdit {

// The stored column of CFixture with that name (letter case ignored), as the
// field table spells it; empty for a name the record does not store, and for
// the key and the changed-field list, which an edit never writes directly.
QString StoredFixtureColumn(const QString& fieldName);

// Selects the column, UUID, ChangedFields, rowID (and FixtureType when asked)
// of the Fixtures row with that UUID, the UUID bound. Null when the select
// failed (logged) or when no show is open raises.
std::shared_ptr<RecordSet> SelectFixtureRow(const QString& column, const QString& uuid, bool withFixtureType);

// Writes the value and the changed-field list into the row in one bound
// update; false with the database's message when it is refused.
bool WriteFixtureRow(int64_t rowID, const QString& column, const QVariant& value, const QString& changedFields,
                     QString& errorMessage);

// The marker that shows who changed a cell (codes 1 user, 2 import, 3
// network, 4 console, in the document's colours, placement 1); null for any
// other code.
std::shared_ptr<ListMarker> ChangedFieldMarker(int64_t changedBy);

// What the edits read of the fixture profile library: the lamp power text of a
// profile's lamp and its external dimmer, colour and beam channel counts. The
// program installs the profile library's lookups at start; without them the
// lamp power is empty and the counts are 0 (no profile known).
struct ProfileLookups {
    std::function<QString(const QString& profileName, const QString& lampName)> GetLampPowerText;
    std::function<int64_t(const QString& profileName)> GetProfileNumExternalDimmerChans;
    std::function<int64_t(const QString& profileName)> GetProfileNumExternalColourChans;
    std::function<int64_t(const QString& profileName)> GetProfileNumExternalBeamChans;
};
void SetProfileLookups(ProfileLookups lookups);
const ProfileLookups& Profiles();
QString GetLampPowerText(const QString& profileName, const QString& lampName);
int64_t GetProfileNumExternalDimmerChans(const QString& profileName);
int64_t GetProfileNumExternalColourChans(const QString& profileName);
int64_t GetProfileNumExternalBeamChans(const QString& profileName);

} // namespace FixtureFieldEdit
