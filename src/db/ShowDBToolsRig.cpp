/*
 * Answers questions about the rig and the console patch by building a select, running it and
 * reducing the record set to a first value, a joined list, a row count or a yes or no. Many
 * lookups come in two forms, one on the open show and one on a connection the caller passes in,
 * and both share the same SQL builder. A null connection raises in the patch and fixture type
 * lookups, but counts as nothing found in the profile and wheel load ones. Separately, display
 * names are resolved to column names through a fixed table first and then through a registered
 * source of user column names, which a mutex guards.
 */
#include "db/ShowDBToolsRig.h"

#include "common/strings/modRigDataLanguageStrings.h"
#include "common/text/modTextTimeUtils.h"

#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <algorithm>
#include <mutex>

namespace ShowDBTools {

using ShowDBQuery::HasRows;
using ShowDBQuery::Renamed;
using ShowDBQuery::Select;

namespace {

// An integer as the lookups write it into their SQL text: decimal, "-" when negative.
QString Decimal(int64_t n) { return QString::number(n); }

// Reads the row the set stands on without moving it. The result 0 can mean no rows, a result
// without that column or a stored 0, so a caller that must tell them apart has to test the rows
// itself, as IsChannelFixtureInPatch does.
int64_t FirstInteger(const std::shared_ptr<RecordSet>& rs, const char* column)
{
    if (!HasRows(rs))
        return 0;
    const DatabaseField* f = rs->Field(QString::fromLatin1(column));
    return f ? f->IntegerValue() : 0;
}

// The text counterpart of FirstInteger: no rows, a missing column and a stored empty text all come
// back as the empty text.
QString FirstText(const std::shared_ptr<RecordSet>& rs, const char* column)
{
    if (!HasRows(rs))
        return {};
    const DatabaseField* f = rs->Field(QString::fromLatin1(column));
    return f ? f->StringValue() : QString();
}

// The open show's console data format, as its version record holds it.
int64_t CurrentConsoleDataFormat()
{
    // Goes through the open show, so the patch lookups that are handed a connection take the
    // format as a parameter and do not come here. Without a version row the result is 0, which
    // PatchMatchesChannelAndFixture treats as matching by channel alone.
    auto rs
        = ShowDBQuery::RequireShowDB()->SQLSelect(QStringLiteral("SELECT ConsoleDataFormat FROM VersionInfo WHERE rowID = 1"));
    return FirstInteger(rs, "ConsoleDataFormat");
}

// On the connection given; a failed select is logged as ShowDBSelect logs it.
std::shared_ptr<RecordSet> SelectOn(const std::shared_ptr<SQLiteDatabase>& db, const QString& sql)
{
    // Raises here, unlike SelectLoadFixtures, which answers a null connection with a null set.
    if (!db)
        throw NilObjectException(QStringLiteral("The show document holds no database connection"));
    auto rs = db->SQLSelect(sql);
    if (db->Error())
        ShowDBQuery::LogSelectError(*db, sql);
    return rs;
}

// Channel 12 and fixture 101 with format 4 give "SELECT Type FROM Patch WHERE Channel = 12 AND
// Fixture = 101". With format 2 the text ends after the channel, and the fixture number has no
// effect on the result.
std::shared_ptr<RecordSet> SelectPatchType(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture,
                                           int64_t consoleDataFormat)
{
    QString sql = QStringLiteral("SELECT Type FROM Patch WHERE Channel = ") + Decimal(channel);
    if (PatchMatchesChannelAndFixture(consoleDataFormat))
        sql += QStringLiteral(" AND Fixture = ") + Decimal(fixture);
    return SelectOn(db, sql);
}

// Always matches channel and fixture together, whatever the console data format, unlike
// SelectPatchType. Only integers are joined into the text, so no quoting is needed.
QString FixtureTypeIDSQL(int64_t channel, int64_t fixture)
{
    return QStringLiteral("SELECT FixtureTypeID FROM Patch WHERE Channel = ") + Decimal(channel)
           + QStringLiteral(" AND Fixture = ") + Decimal(fixture);
}

QString FixtureTypeUUIDSQL(int64_t index)
{
    return QStringLiteral("SELECT UUID FROM FixtureTypes WHERE FixtureTypeIndex = ") + Decimal(index);
}

// With no show connection, GetShowDB's null is passed on and SelectOn raises the exception.
std::shared_ptr<RecordSet> SelectPatchType(int64_t channel, int64_t fixture, int64_t consoleDataFormat)
{
    return SelectPatchType(GetShowDB(), channel, fixture, consoleDataFormat);
}

// The rows of the fixtures that carry one wheel load of one profile (not logged).
QString LoadFixturesSQL(const char* column)
{
    // The column name is joined into the text because a placeholder can stand only for a value,
    // not for a name. The callers pass the literals "Channel" and "FixtureNumber"; text from
    // outside must not be passed as the column.
    return QStringLiteral("SELECT ") + QString::fromLatin1(column)
           + QStringLiteral(" FROM Fixtures WHERE WheelLoad = ? AND FixtureType = ?");
}

std::shared_ptr<RecordSet> SelectLoadFixtures(const char* column, const QString& wheelLoad, const QString& profile)
{
    return Select(LoadFixturesSQL(column), {wheelLoad, profile}, false);
}

// The same select on the caller's connection. A null connection or a failed prepare gives a null
// set, which ColumnValues turns into an empty list and the counts into 0.
std::shared_ptr<RecordSet> SelectLoadFixtures(const std::shared_ptr<SQLiteDatabase>& db, const char* column,
                                              const QString& wheelLoad, const QString& profile)
{
    if (!db)
        return nullptr;
    auto stmt = db->Prepare(LoadFixturesSQL(column));
    return stmt ? stmt->SQLSelect({wheelLoad, profile}) : nullptr;
}

// Gives one entry per row in row order and keeps duplicates. A missing column adds 0 instead of
// skipping the row, so the list is as long as the set.
QList<int64_t> ColumnValues(const std::shared_ptr<RecordSet>& rs, const char* column)
{
    QList<int64_t> values;
    if (!rs)
        return values;
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        const DatabaseField* f = rs->Field(QString::fromLatin1(column));
        values.append(f ? f->IntegerValue() : 0);
    }
    return values;
}

// The values 107 and 103 become "107,103"; an empty list becomes the empty text.
QString JoinNumbers(const QList<int64_t>& numbers)
{
    QStringList items;
    for (int64_t n : numbers)
        items.append(QString::number(n));
    return items.join(QLatin1Char(','));
}

// The channel list as ranges ("3>5,7"), written by the shared number-list helper.
QString CompressToRanges(const QList<int64_t>& numbers) { return CompressNumberListToRanges(JoinNumbers(numbers)); }

// Guards gUserColumnNames. It is held only while the function is replaced or copied, not while it
// is called.
std::mutex gUserColumnMutex;
UserColumnNameSource gUserColumnNames;

// Rig grid headings in the order they are compared; the first equal one decides. A
// translatable heading is read when the comparison reaches it, in the language in force
// at that moment, so a translation installed while the program runs is followed.
struct DisplayName {
    // Each table row sets either this label or `heading` and leaves the other null; text() would
    // take the heading if both were set.
    const char* fixed;
    QString (*heading)(const QString& language);
    const char* column;

    QString text() const { return heading ? heading(QString()) : QString::fromLatin1(fixed); }
};

namespace lang = modRigDataLanguageStrings;

// Serves both the lookup by name and the picker list, so a row added here shows up in both. Label
// and column often differ, as with "Circuit" for SupplyCircuit. If a translated heading equals the
// label of an earlier row, the earlier row wins, so moving rows can change what a name resolves
// to.
const DisplayName kDisplayNames[] = {
    {"Accessory", nullptr, "Accessory"},
    {nullptr, &lang::kRigDataColumnHeading_Address, "DMXAddress"},
    {"Baffle", nullptr, "Baffle"},
    {nullptr, &lang::kRigDataColumnHeading_BeamAddress, "BeamDMXAddress"},
    {"Case Colour", nullptr, "CaseColour"},
    {"Channel", nullptr, "Channel"},
    {"Circuit", nullptr, "SupplyCircuit"},
    {nullptr, &lang::kRigDataColumnHeading_ColourAddress, "ColourDMXAddress"},
    {"Filter", nullptr, "ColourFilter"},
    {"Console Fixture Profile", nullptr, "ConsoleFixtureProfile"},
    {"Console ID", nullptr, "ConsoleID"},
    {"Console Patch Layer", nullptr, "ConsolePatchLayer"},
    {"Device Type", nullptr, "DeviceType"},
    {"DMX Mode", nullptr, "DMXProfile"},
    {"System", nullptr, "DMXSystem"},
    {"External ID", nullptr, "ExternalID"},
    {"Fixture ID", nullptr, "FixtureID"},
    {"Fixture Number", nullptr, "FixtureNumber"},
    {"Fixture Options", nullptr, "FixtureOptionState"},
    {"Fixture Type", nullptr, "FixtureType"},
    {"Frost", nullptr, "FrostInstalled"},
    {"Gate Gobo", nullptr, "GateGobo"},
    {"Gobo/Colour Load", nullptr, "WheelLoad"},
    {"Instrument Type", nullptr, "InstrumentType"},
    {nullptr, &lang::kRigDataColumnHeading_IntensityAddress, "IntensityDMXAddress"},
    {nullptr, &lang::kRigDataColumnHeading_InternalLens, "InternalLens"},
    {nullptr, &lang::kRigDataColumnHeading_Lamp, "Lamp"},
    {nullptr, &lang::kRigDataColumnHeading_Lens, "FrontLens"},
    {"Location X", nullptr, "LocationX"},
    {"Location Y", nullptr, "LocationY"},
    {"Location Z", nullptr, "LocationZ"},
    {"Match Flag", nullptr, "MatchFlag"},
    {"Mounting", nullptr, "Mounting"},
    {nullptr, &lang::kRigDataColumnHeading_Name, "Name"},
    {"DMX Slots", nullptr, "NumDMXChans"},
    {nullptr, &lang::kRigDataColumnHeading_OptionBay1, "Bay1Option"},
    {nullptr, &lang::kRigDataColumnHeading_OptionBay2, "Bay2Option"},
    {"Orientation", nullptr, "Orientation"},
    {nullptr, &lang::kRigDataColumnHeading_Position, "Position"},
    {nullptr, &lang::kRigDataColumnHeading_Purpose, "Purpose"},
    {nullptr, &lang::kRigDataColumnHeading_Repeater, "Repeater"},
    {nullptr, &lang::kRigDataColumnHeading_RepeaterPort, "RepeaterPort"},
    {"Rotation X", nullptr, "RotationX"},
    {"Rotation Y", nullptr, "RotationY"},
    {"Rotation Z", nullptr, "RotationZ"},
    {"Serial Number", nullptr, "SerialNumber"},
    {nullptr, &lang::kRigDataColumnHeading_SupplyAddress, "SupplyDMXAddress"},
    {"Multicore", nullptr, "SupplyMulti"},
    {"Multicore Way", nullptr, "SupplyMultiWay"},
    {nullptr, &lang::kRigDataColumnHeading_UnitNumber, "UnitNumber"},
};

} // namespace

bool PatchMatchesChannelAndFixture(int64_t consoleDataFormat)
{
    // grandMA1, grandMA2 and grandMA3 number fixtures apart from channels.
    return consoleDataFormat == 1 || consoleDataFormat == 4 || consoleDataFormat == 7;
}

std::shared_ptr<RecordSet> GetFixtureRSForUUID(const QString& uuid)
{
    if (uuid.isEmpty())
        return nullptr;
    return Renamed("ShowDBTools.GetFixtureRSForUUID", [&] {
        auto rs = Select(QStringLiteral("SELECT * FROM Fixtures WHERE UUID = ?"), {uuid}, true);
        if (rs)
            rs->MoveFirst();
        return rs;
    });
}

// Appends to `uuids` without clearing it, so several selects can be gathered in one list; the
// return value counts only the rows of this call.
int64_t SelectFixtureUUIDs(const QString& sql, const QStringList& values, QStringList& uuids)
{
    return Renamed("ShowDBTools.SelectFixtures", [&]() -> int64_t {
        std::shared_ptr<RecordSet> rs;
        // A statement without values runs as it stands. Otherwise `values` needs one entry for
        // each placeholder, in the order they occur in the SQL.
        if (values.isEmpty()) {
            rs = ShowDBSelect(sql);
        } else {
            QVariantList bound;
            for (const QString& v : values)
                bound.append(v);
            rs = Select(sql, bound, false);
        }
        if (!HasRows(rs))
            return 0;
        // Asks for the column once before the loop, so that a select that does not yield UUID
        // fails before anything has been appended.
        ShowDBQuery::RequireField(*rs, QStringLiteral("UUID"));
        int64_t count = 0;
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
            uuids.append(ShowDBQuery::RequireField(*rs, QStringLiteral("UUID")).StringValue());
            ++count;
        }
        return count;
    });
}

std::shared_ptr<RecordSet> SelectWheelLoads()
{
    return Renamed("ShowDBTools.GetWheelLoads", [&] {
        return ShowDBQuery::RequireShowDB()->SQLSelect(QStringLiteral("SELECT * FROM WheelLoad ORDER BY WheelLoad_Name"));
    });
}

bool IsProfileInShowDB(const QString& name)
{
    // Checked before the connection is asked for, so an empty name is answered without needing an
    // open show.
    if (name.isEmpty())
        return false;
    return Renamed("ShowDBTools.IsProfileInShowDB", [&] { return IsProfileInShowDB(ShowDBQuery::RequireShowDB(), name); });
}

// Answers False for a null connection instead of raising, so a False alone does not prove that the
// show was searched.
bool IsProfileInShowDB(const std::shared_ptr<SQLiteDatabase>& db, const QString& name)
{
    if (name.isEmpty() || !db)
        return false;
    return Renamed("ShowDBTools.IsProfileInShowDB", [&] {
        auto stmt = db->Prepare(QStringLiteral("SELECT Name FROM Profile_FixtureProfiles WHERE Name = ?"));
        // A failed prepare is passed on as a null set and so counts as not found.
        return HasRows(stmt ? stmt->SQLSelect({name}) : nullptr);
    });
}

int64_t GetFixtureTypeIDForChannel(int64_t channel, int64_t fixture)
{
    return Renamed("ShowDBTools.GetFixtureTypeIDForChannel",
                   [&] { return FirstInteger(ShowDBSelect(FixtureTypeIDSQL(channel, fixture)), "FixtureTypeID"); });
}

// Uses the same SQL as the overload above, but a null connection raises through SelectOn.
int64_t GetFixtureTypeIDForChannel(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture)
{
    return Renamed("ShowDBTools.GetFixtureTypeIDForChannel",
                   [&] { return FirstInteger(SelectOn(db, FixtureTypeIDSQL(channel, fixture)), "FixtureTypeID"); });
}

QString GetFixtureTypeUUID(int64_t index)
{
    // Indexes start at 1 here, so an unset index of 0 costs no query.
    if (index <= 0)
        return {};
    return Renamed("ShowDBTools.GetFixtureType", [&] { return FirstText(ShowDBSelect(FixtureTypeUUIDSQL(index)), "UUID"); });
}

QString GetFixtureTypeUUID(const std::shared_ptr<SQLiteDatabase>& db, int64_t index)
{
    if (index <= 0)
        return {};
    return Renamed("ShowDBTools.GetFixtureType", [&] { return FirstText(SelectOn(db, FixtureTypeUUIDSQL(index)), "UUID"); });
}

// The select has no ORDER BY, so when several patch rows carry the fixture number, SQL does not
// fix which channel is returned.
int64_t GetChannelForFixture(int64_t fixture)
{
    if (fixture <= 0)
        return 0;
    return FirstInteger(ShowDBSelect(QStringLiteral("SELECT Channel FROM Patch WHERE Fixture = ") + Decimal(fixture)), "Channel");
}

// Not a strict inverse of GetChannelForFixture: when several rows share the channel, only the
// first row's fixture number is returned, and looking up the others' channels still leads here.
int64_t GetFixtureForChannel(int64_t channel)
{
    if (channel <= 0)
        return 0;
    return FirstInteger(ShowDBSelect(QStringLiteral("SELECT Fixture FROM Patch WHERE Channel = ") + Decimal(channel)), "Fixture");
}

// Runs two selects, one for the console data format and one for the patch row. A caller that
// checks many rows can read the format once and use the overload that takes it.
QString GetFixtureTypeFromPatch(int64_t channel, int64_t fixture)
{
    return Renamed("ShowDBTools.GetFixtureTypeFromPatch",
                   [&] { return FirstText(SelectPatchType(channel, fixture, CurrentConsoleDataFormat()), "Type"); });
}

QString GetFixtureTypeFromPatch(int64_t channel, int64_t fixture, int64_t consoleDataFormat)
{
    return Renamed("ShowDBTools.GetFixtureTypeFromPatch",
                   [&] { return FirstText(SelectPatchType(channel, fixture, consoleDataFormat), "Type"); });
}

QString GetFixtureTypeFromPatch(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture,
                                int64_t consoleDataFormat)
{
    return Renamed("ShowDBTools.GetFixtureTypeFromPatch",
                   [&] { return FirstText(SelectPatchType(db, channel, fixture, consoleDataFormat), "Type"); });
}

// Judges by the rows and not by the Type text, so a patch row with an empty Type counts as
// present, while GetFixtureTypeFromPatch gives the empty text both for that row and for a missing
// one.
bool IsChannelFixtureInPatch(int64_t channel, int64_t fixture)
{
    return Renamed("ShowDBTools.IsChannelFixtureInPatch",
                   [&] { return HasRows(SelectPatchType(channel, fixture, CurrentConsoleDataFormat())); });
}

bool IsChannelFixtureInPatch(int64_t channel, int64_t fixture, int64_t consoleDataFormat)
{
    return Renamed("ShowDBTools.IsChannelFixtureInPatch",
                   [&] { return HasRows(SelectPatchType(channel, fixture, consoleDataFormat)); });
}

bool IsChannelFixtureInPatch(const std::shared_ptr<SQLiteDatabase>& db, int64_t channel, int64_t fixture,
                             int64_t consoleDataFormat)
{
    return Renamed("ShowDBTools.IsChannelFixtureInPatch",
                   [&] { return HasRows(SelectPatchType(db, channel, fixture, consoleDataFormat)); });
}

// The channels are read in row order, joined with commas and then compressed: "3,4,5,7" becomes
// "3>5,7".
QString GetChannelListForLoad(const QString& wheelLoad, const QString& profile)
{
    return CompressToRanges(ColumnValues(SelectLoadFixtures("Channel", wheelLoad, profile), "Channel"));
}

// Left uncompressed, and repeated numbers stay: two fixtures numbered 107 give "107,107".
QString GetFixtureNumberListForLoad(const QString& wheelLoad, const QString& profile)
{
    return JoinNumbers(ColumnValues(SelectLoadFixtures("FixtureNumber", wheelLoad, profile), "FixtureNumber"));
}

// Counts fixture rows, not different channels: two fixtures on channel 5 count as 2.
int64_t CountChannelsForLoad(const QString& wheelLoad, const QString& profile)
{
    auto rs = SelectLoadFixtures("Channel", wheelLoad, profile);
    return rs ? rs->RecordCount() : 0;
}

// The selected column does not filter the rows, so for the same load, profile and data this equals
// CountChannelsForLoad.
int64_t CountFixtureNumbersForLoad(const QString& wheelLoad, const QString& profile)
{
    auto rs = SelectLoadFixtures("FixtureNumber", wheelLoad, profile);
    return rs ? rs->RecordCount() : 0;
}

QString GetChannelListForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile)
{
    return CompressToRanges(ColumnValues(SelectLoadFixtures(db, "Channel", wheelLoad, profile), "Channel"));
}

QString GetFixtureNumberListForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile)
{
    return JoinNumbers(ColumnValues(SelectLoadFixtures(db, "FixtureNumber", wheelLoad, profile), "FixtureNumber"));
}

int64_t CountChannelsForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile)
{
    auto rs = SelectLoadFixtures(db, "Channel", wheelLoad, profile);
    return rs ? rs->RecordCount() : 0;
}

int64_t CountFixtureNumbersForLoad(const std::shared_ptr<SQLiteDatabase>& db, const QString& wheelLoad, const QString& profile)
{
    auto rs = SelectLoadFixtures(db, "FixtureNumber", wheelLoad, profile);
    return rs ? rs->RecordCount() : 0;
}

// Replaces the source for all threads. An empty function unregisters it, after which a name that
// is not in the fixed table raises in GetRigColumnForDisplayName.
void SetUserColumnNameSource(UserColumnNameSource source)
{
    std::lock_guard g(gUserColumnMutex);
    gUserColumnNames = std::move(source);
}

// The labels are read during this call, so a list that the caller keeps does not follow a later
// change of language.
std::vector<RigDisplayName> RigDisplayNames()
{
    std::vector<RigDisplayName> names;
    names.reserve(std::size(kDisplayNames));
    for (const DisplayName& d : kDisplayNames)
        names.push_back({d.text(), QString::fromLatin1(d.column)});
    return names;
}

QString GetRigColumnForDisplayName(const QString& displayName)
{
    // The fixed table is searched before the user columns, so a user column named "Channel" is
    // never reached by its name. It also means the fixed names resolve with no show open.
    for (const DisplayName& d : kDisplayNames)
        if (fw::TextEquals(displayName, d.text()))
            return QString::fromLatin1(d.column);

    // Works on a copy taken under the lock and calls it after the lock is released. A source that
    // itself called SetUserColumnNameSource would otherwise block on the mutex, which is not
    // recursive.
    UserColumnNameSource source;
    {
        std::lock_guard g(gUserColumnMutex);
        source = gUserColumnNames;
    }
    if (!source)
        throw NilObjectException(QStringLiteral("No show document is open"));
    // The position decides the column: a match on the third name gives "UserField3". If two user
    // columns share a name, the lower number wins.
    for (int n = 1; n <= 6; ++n)
        if (fw::TextEquals(displayName, source(n)))
            return QStringLiteral("UserField") + QString::number(n);
    // A caller that builds SQL from the result must test for this empty text first.
    return {};
}

} // namespace ShowDBTools
