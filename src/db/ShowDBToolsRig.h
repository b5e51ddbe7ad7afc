#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>
#include <memory>

class RecordSet;
class SQLiteDatabase;

// Lookups on the open show's rig, console patch, console fixture types, wheel loads
// and profile copies, and the rig field display names (part of the ShowDBTools
// module; the core is in ShowDBTools.h). Every value from outside is bound as a
// statement parameter. None of them writes.
namespace ShowDBTools {

// Console data formats whose patch rows are matched by channel and fixture together.
bool PatchMatchesChannelAndFixture(int64_t consoleDataFormat);

// The Fixtures row of that UUID, on its first row; a set without rows when no
// fixture has it; null for the empty text (no query) or a failed select.
std::shared_ptr<RecordSet> GetFixtureRSForUUID(const QString& uuid);

// Runs a select that yields the UUID column of Fixtures rows, `values` bound as
// text in order, and appends each row's UUID to `uuids`. Returns how many it
// appended (0, list unchanged, when there are none or the select fails). The rig
// records (CFixture) are loaded from these keys by their own subsystem.
int64_t SelectFixtureUUIDs(const QString& sql, const QStringList& values, QStringList& uuids);

// Every WheelLoad row (all columns) in WheelLoad_Name order; null when the select fails.
std::shared_ptr<RecordSet> SelectWheelLoads();

// True when the show holds a profile copy of exactly that name.
bool IsProfileInShowDB(const QString& name);
bool IsProfileInShowDB(const std::shared_ptr<SQLiteDatabase>& db, const QString& name);

// FixtureTypeID of the first patch row of that channel and fixture; 0 when none.
int64_t GetFixtureTypeIDForChannel(int64_t channel, int64_t fixture);
// UUID of the FixtureTypes row of that console index; empty for index <= 0 or none.
QString GetFixtureTypeUUID(int64_t index);
// The same two on the connection a worker was handed; a failed select is
// logged as ShowDBSelect logs it and answers as nothing found.
int64_t GetFixtureTypeIDForChannel(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture);
QString GetFixtureTypeUUID(const std::shared_ptr<SQLiteDatabase>& db, int64_t index);
// The patch's channel of a fixture number, and fixture number of a channel;
// 0 for numbers <= 0 (no query) and when nothing is found.
int64_t GetChannelForFixture(int64_t fixture);
int64_t GetFixtureForChannel(int64_t channel);

// The console fixture type of a patch row: grandMA consoles match channel and
// fixture together, the others the channel alone. The format is the open show's
// (ConsoleDataFormat of its version record) unless one is given, as workers do.
QString GetFixtureTypeFromPatch(int64_t channel, int64_t fixture);
QString GetFixtureTypeFromPatch(int64_t channel, int64_t fixture, int64_t consoleDataFormat);
// The same on the connection a worker was handed.
QString GetFixtureTypeFromPatch(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture,
                                int64_t consoleDataFormat);
bool IsChannelFixtureInPatch(int64_t channel, int64_t fixture);
bool IsChannelFixtureInPatch(int64_t channel, int64_t fixture, int64_t consoleDataFormat);
bool IsChannelFixtureInPatch(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture,
                             int64_t consoleDataFormat);

// The fixtures that carry a wheel load of a profile: their channels as ranges
// ("3>5,7"), their fixture numbers in row order ("107,103"), and the counts.
QString GetChannelListForLoad(const QString& wheelLoad, const QString& profile);
QString GetFixtureNumberListForLoad(const QString& wheelLoad, const QString& profile);
int64_t CountChannelsForLoad(const QString& wheelLoad, const QString& profile);
int64_t CountFixtureNumbersForLoad(const QString& wheelLoad, const QString& profile);
// The same on a connection the caller holds (a worker's, which never reaches the
// open show); a null connection answers as no fixture.
QString GetChannelListForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile);
QString GetFixtureNumberListForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile);
int64_t CountChannelsForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile);
int64_t CountFixtureNumbersForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile);

// The names of the open show's six user columns (its document preferences), 1 to 6.
// The show document registers it; unset means no show is open.
using UserColumnNameSource = std::function<QString(int column)>;
void SetUserColumnNameSource(UserColumnNameSource source);

// The Fixtures column shown under a display name (letter case ignored), or the empty
// text. The result is always one of the fixed column names, never the text given.
QString GetRigColumnForDisplayName(const QString& displayName);

// The rig fields known by a display name, in the order the pickers list them:
// the label in the current language and its Fixtures column. The six user
// columns are not among them.
struct RigDisplayName {
    QString label;
    QString column;
};
std::vector<RigDisplayName> RigDisplayNames();

} // namespace ShowDBTools
