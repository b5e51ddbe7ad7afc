/*
 * Builds a single Fixtures table for the report: the show's fixture rows are copied as they are,
 * display columns are added, and one prepared UPDATE per row then fills them inside one
 * transaction. The texts come from the cached fixture profiles, the context's preferences and
 * names, and a dictionary of position order numbers. That dictionary is read from the show when
 * the object is made, so it must exist before the rows are worked out; the per-type caches are
 * emptied at the start of each preparation and filled as types turn up. A failed copy is noted and
 * the work goes on, while a failed UPDATE raises.
 */
#include "reports/reportdb/CReportDBFile_RigData.h"

#include "common/text/modDMXAddress.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteTransaction.h"
#include "platform/text/FwText.h"
#include "records/profiles/CFixtureProfile.h"
#include "records/profiles/CProfileOption.h"
#include "records/profiles/ProfileCacheTools.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "reports/reportdb/ReportDBPictures.h"
#include "rig/dipswitch/DIPSwitchImages.h"
#include "rig/options/FixtureOptionState.h"

namespace ORV_ReportDB {

namespace {

// One column as it appears in SQL. The fixture list serves both the CREATE TABLE and the copy, so
// a name added there must exist in the show's Fixtures table too; a column worked out here belongs
// in the display list instead.
struct ColumnDecl {
    const char* name;
    const char* type;
};

// The show's fixture columns in the show's order, with the report's declared types.
const ColumnDecl kFixtureColumns[] = {{"rowID", "integer NOT NULL PRIMARY KEY AUTOINCREMENT"},
                                      {"Channel", "integer"},
                                      {"FixtureType", "TEXT"},
                                      {"FixtureNumber", "integer"},
                                      {"ConsoleID", "TEXT"},
                                      {"ConsoleFixtureProfile", "TEXT"},
                                      {"Name", "TEXT"},
                                      {"Position", "TEXT"},
                                      {"PositionOrder", "integer"},
                                      {"UnitNumber", "TEXT"},
                                      {"Mounting", "TEXT"},
                                      {"Orientation", "TEXT"},
                                      {"Purpose", "TEXT"},
                                      {"InstrumentType", "TEXT"},
                                      {"DMXProfile", "TEXT"},
                                      {"NumDMXChans", "integer"},
                                      {"WheelLoad", "TEXT"},
                                      {"WheelLoadRef", "integer"},
                                      {"ColourFilter", "TEXT"},
                                      {"GateGobo", "TEXT"},
                                      {"Accessory", "TEXT"},
                                      {"Baffle", "boolean"},
                                      {"Lamp", "TEXT"},
                                      {"FrontLens", "TEXT"},
                                      {"InternalLens", "TEXT"},
                                      {"Bay1Option", "TEXT"},
                                      {"Bay2Option", "TEXT"},
                                      {"FrostInstalled", "TEXT"},
                                      {"DMXAddress", "integer"},
                                      {"DMXUniverse", "integer"},
                                      {"IntensityDMXAddress", "integer"},
                                      {"IntensityDMXUniverse", "integer"},
                                      {"IntensityLightwrightID", "TEXT"},
                                      {"ColourDMXAddress", "integer"},
                                      {"ColourDMXUniverse", "integer"},
                                      {"ColourLightwrightID", "TEXT"},
                                      {"BeamDMXAddress", "integer"},
                                      {"BeamDMXUniverse", "integer"},
                                      {"BeamLightwrightID", "TEXT"},
                                      {"DMXSystem", "Integer"},
                                      {"SupplyCircuit", "TEXT"},
                                      {"SupplyDMXAddress", "integer"},
                                      {"SupplyDMXUniverse", "integer"},
                                      {"SupplyMulti", "TEXT"},
                                      {"SupplyMultiWay", "TEXT"},
                                      {"FixtureOptionState", "TEXT"},
                                      {"FixtureID", "TEXT"},
                                      {"SerialNumber", "TEXT"},
                                      {"ExternalID", "TEXT"},
                                      {"LightwrightID", "TEXT"},
                                      {"DeviceType", "TEXT"},
                                      {"MatchFlag", "boolean"},
                                      {"CaseColour", "TEXT"},
                                      {"UserField1", "TEXT"},
                                      {"UserField2", "TEXT"},
                                      {"UserField3", "TEXT"},
                                      {"UserField4", "TEXT"},
                                      {"UserField5", "TEXT"},
                                      {"UserField6", "TEXT"},
                                      {"LocationX", "double"},
                                      {"LocationY", "double"},
                                      {"LocationZ", "double"},
                                      {"RotationX", "double"},
                                      {"RotationY", "double"},
                                      {"RotationZ", "double"},
                                      {"Repeater", "TEXT"},
                                      {"RepeaterPort", "integer"},
                                      {"TimeStamp", "double"},
                                      {"ChangedFields", "TEXT"},
                                      {"ConsolePatchLayer", "TEXT"},
                                      {"ConsoleFixtureProfileName", "TEXT"},
                                      {"ConsoleFixtureProfileID", "TEXT"},
                                      {"ConsoleFixtureProfileOption", "TEXT"},
                                      {"ConsoleFixtureProfileManufacturer", "TEXT"},
                                      {"IsSubFixture", "Boolean"},
                                      {"SubFixtureID", "integer"},
                                      {"UUID", "TEXT"}};

// The display columns, added after the copy, in this order.
const ColumnDecl kDisplayColumns[]
    = {{"Addr", "TEXT"},          {"IAddr", "TEXT"},     {"CAddr", "TEXT"},          {"BAddr", "TEXT"},
       {"SAddr", "TEXT"},         {"DMXMode", "TEXT"},   {"DMXSystemName", "TEXT"},  {"Weight", "TEXT"},
       {"FixturePower", "TEXT"},  {"LampPower", "TEXT"}, {"NumDMXSlots", "INTEGER"}, {"DIPImage", "BLOB"},
       {"FixtureOptions", "TEXT"}};

// The copy uses this list for source and destination alike, which keeps the two sides in the same
// order. It includes rowID, so a copied row keeps the show's id.
QStringList FixtureColumnNames()
{
    QStringList names;
    for (const ColumnDecl& c : kFixtureColumns)
        names.append(QString::fromLatin1(c.name));
    return names;
}

// Joins name and type of each column, giving "CREATE TABLE Fixtures ( rowID integer NOT NULL
// PRIMARY KEY AUTOINCREMENT,Channel integer,FixtureType TEXT" and so on to the closing bracket.
QString CreateFixturesSQL()
{
    QStringList decls;
    for (const ColumnDecl& c : kFixtureColumns)
        decls.append(QString::fromLatin1(c.name) + QLatin1Char(' ') + QString::fromLatin1(c.type));
    return QStringLiteral("CREATE TABLE Fixtures ( ") + decls.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The columns each row's rules read.
const char* const kRuleColumns
    = "SELECT rowID, FixtureType, Position, DMXProfile, NumDMXChans, Lamp, DMXSystem, FixtureOptionState, DMXUniverse, "
      "DMXAddress, IntensityDMXUniverse, IntensityDMXAddress, ColourDMXUniverse, ColourDMXAddress, BeamDMXUniverse, "
      "BeamDMXAddress, SupplyDMXUniverse, SupplyDMXAddress FROM Fixtures";

// Sixteen marks: the thirteen display columns, the two copied columns that are replaced, and the
// rowID that picks the row. The order differs from that of the display list, as NumDMXSlots comes
// before DMXMode here, and the binder in PrepareFixturesReportDB counts by this text. A change
// here needs the same change there.
const char* const kUpdateRow
    = "UPDATE Fixtures SET Addr = ?, IAddr = ?, CAddr = ?, BAddr = ?, SAddr = ?, NumDMXSlots = ?, DMXMode = ?, "
      "DMXSystemName = ?, Weight = ?, FixturePower = ?, LampPower = ?, DIPImage = ?, FixtureOptions = ?, "
      "FixtureOptionState = ?, PositionOrder = ? WHERE rowID = ?";

// Gives 0 when there is no field, without raising. A column that a new rule reads must therefore
// also be added to kRuleColumns, or the rule would quietly work with 0.
int64_t IntegerOf(RecordSet& rs, const char* column)
{
    const DatabaseField* f = rs.Field(QString::fromLatin1(column));
    return f ? f->IntegerValue() : 0;
}

// The text counterpart of IntegerOf, with an empty string when there is no field.
QString TextOf(RecordSet& rs, const char* column)
{
    const DatabaseField* f = rs.Field(QString::fromLatin1(column));
    return f ? f->StringValue() : QString();
}

} // namespace

// Reads the position order straight away, and only when both databases are there, the same
// condition under which PrepareReportDB fills the table.
CReportDBFile_RigData::CReportDBFile_RigData(ReportDBContext context, bool forDesigner)
    : CReportDBFile(std::move(context), forDesigner)
{
    ReportType = QStringLiteral("rig_data");
    if (mDatabase && mSourceDatabase)
        BuildPositionsDictonary();
}

// Maps each case-folded position name to its list number. With "FOH" at 2 and "foh" at 7, both
// fold to "foh"; the rows arrive in list order, so 7 replaces 2. If the select gives nothing the
// dictionary stays empty, and each fixture then gets the fallback order number.
void CReportDBFile_RigData::BuildPositionsDictonary()
{
    RenameFailures("CReportDBFile_RigData.BuildPositionsDictionary", [&] {
        mPositionsDict.clear();
        if (!mSourceDatabase)
            return;
        RecordSetPtr rs = mSourceDatabase->SQLSelect(QStringLiteral("SELECT * FROM Positions ORDER BY ListOrderNumber"));
        if (!rs)
            return;
        // Names compare as the program's dictionaries do, letter case aside;
        // with duplicate names the one latest in list order wins.
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
            mPositionsDict.insert(TextOf(*rs, "PositionName").toCaseFolded(), IntegerOf(*rs, "ListOrderNumber"));
        rs->Close();
    });
}

// EndPreparation follows even when a database is missing and the table was not built.
void CReportDBFile_RigData::PrepareReportDB()
{
    CReportDBFile::PrepareReportDB();
    BeginPreparation();
    if (mDatabase && mSourceDatabase)
        PrepareFixturesReportDB();
    EndPreparation();
}

// The order of the steps matters: create, copy, add the display columns, then update. The copy
// names only columns of the show, so the added ones start as NULL and are filled by the loop.
void CReportDBFile_RigData::PrepareFixturesReportDB()
{
    const QString where = QStringLiteral("CReportDBFile_RigData.PrepareFixturesReportDB - ");
    // Profiles may have changed since an earlier run, so what was kept per fixture type is
    // dropped. The position dictionary is not refreshed here; it stays as the constructor read it.
    mDIPControls.clear();
    mProfileOptions.clear();
    mBlankDIPBytes.clear();

    ExecuteOnReport(CreateFixturesSQL(), where + QStringLiteral("mDatabase Error: "), true);

    QString error;
    const QStringList columns = FixtureColumnNames();
    // A failure is logged and noted but does not stop the method: the display columns are still
    // added, and whatever rows are in the table are still worked out.
    if (!CopyFromShow(QStringLiteral("Fixtures"), columns, QStringLiteral("Fixtures"), columns, error)) {
        const QString line = where + QStringLiteral("INSERT INTO destinationDB.Fixtures from Fixtures Error: ") + error;
        WriteLog(line);
        NoteFailure(line);
    }

    // ALTER TABLE adds one column per statement in SQLite, hence the loop.
    for (const ColumnDecl& c : kDisplayColumns)
        ExecuteOnReport(QStringLiteral("ALTER TABLE Fixtures ADD ") + QString::fromLatin1(c.name) + QLatin1Char(' ')
                            + QString::fromLatin1(c.type),
                        where + QStringLiteral("Adding extra fields Error: "));

    // Reads the copy in the report database and not the show, so the rowID values are those the
    // UPDATE looks for. Without rows the table is left empty, but with its full set of columns.
    RecordSetPtr rs = mDatabase->SQLSelect(QString::fromLatin1(kRuleColumns));
    if (!rs || rs->RecordCount() == 0)
        return;

    // Every row lands in one commit; a rule that raises rolls them all back.
    // A commit refused by another program's read keeps the rows (EndPreparation).
    SQLiteTransaction tx(mDatabase, SQLiteTransaction::RefusedCommit::Keep);
    // Prepared once and executed with new values for each row, which spares parsing the same SQL
    // again.
    SQLitePreparedStatementPtr update = mDatabase->Prepare(QString::fromLatin1(kUpdateRow));
    if (!update)
        RaiseDatabaseError(*mDatabase);
    const OpenShowPreferences& prefs = mContext.addressPreferences;
    // Only the address decides: universe 2 with address 0 gives "Unpatched", as does a negative
    // address. A positive address is formatted with its universe by the show's preferences.
    auto addressText = [&](int64_t universe, int64_t address) {
        return address > 0 ? modDMXAddress::FormatDMXAddressForShow(universe, address, prefs) : QStringLiteral("Unpatched");
    };
    for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext()) {
        const int64_t rowID = IntegerOf(*rs, "rowID");
        const QString type = TextOf(*rs, "FixtureType");
        // Read before the UPDATE, which replaces this column in the report by a plain "Default" or
        // "Custom".
        const QString state = TextOf(*rs, "FixtureOptionState");
        const int64_t channels = IntegerOf(*rs, "NumDMXChans");

        const QString addr = addressText(IntegerOf(*rs, "DMXUniverse"), IntegerOf(*rs, "DMXAddress"));
        // A dash means the profile has no external dimmer, so there is nothing to patch;
        // "Unpatched" means it has one without an address. Colour and beam follow the same rule,
        // while the main and supply addresses are worked out for every row.
        const QString iAddr = ProfileCacheTools::GetProfileHasExternalDimmer(type)
                                  ? addressText(IntegerOf(*rs, "IntensityDMXUniverse"), IntegerOf(*rs, "IntensityDMXAddress"))
                                  : QStringLiteral("-");
        const QString cAddr = ProfileCacheTools::GetProfileHasExternalColour(type)
                                  ? addressText(IntegerOf(*rs, "ColourDMXUniverse"), IntegerOf(*rs, "ColourDMXAddress"))
                                  : QStringLiteral("-");
        const QString bAddr = ProfileCacheTools::GetProfileHasExternalBeam(type)
                                  ? addressText(IntegerOf(*rs, "BeamDMXUniverse"), IntegerOf(*rs, "BeamDMXAddress"))
                                  : QStringLiteral("-");
        const QString sAddr = addressText(IntegerOf(*rs, "SupplyDMXUniverse"), IntegerOf(*rs, "SupplyDMXAddress"));
        const QString mode = TextOf(*rs, "DMXProfile");
        const QString systemName = mContext.DMXSystemName(IntegerOf(*rs, "DMXSystem"));
        const QString weight = ProfileCacheTools::GetProfileWeightText(type, mContext.unitsAreMeters);
        const QString fixturePower = ProfileCacheTools::GetProfileFixturePowerText(type);
        const QString lampPower = ProfileCacheTools::GetLampPowerText(type, TextOf(*rs, "Lamp"));
        // The switches depend on the main DMX address and the channel count; the universe plays no
        // part.
        const QByteArray dip = DIPImageBytes(type, IntegerOf(*rs, "DMXAddress"), channels);
        // The option text is worked out from the show's state before the state is replaced.
        const QString options = state.isEmpty() ? QStringLiteral("Default") : GetFixtureOptionString(type, state);
        // An empty state gives "Default" in both columns. Any other state gives "Custom" here,
        // even if the option text beside it turns out empty because the type has no cached
        // profile.
        const QString stateText = state.isEmpty() ? QStringLiteral("Default") : QStringLiteral("Custom");
        // Folded as the dictionary's keys are, so a fixture at "foh" finds the position "FOH". A
        // name not in the list gets 9999, which sorts it after positions with smaller numbers. The
        // order number copied from the show is replaced either way.
        const int64_t order = mPositionsDict.value(TextOf(*rs, "Position").toCaseFolded(), 9999);

        // Indexes count from 0 in the order of the marks in kUpdateRow, ending with 15 for the
        // rowID in its WHERE clause.
        const bool ok = update->Execute([&](SQLiteBinder& b) {
            b.Text(0, addr);
            b.Text(1, iAddr);
            b.Text(2, cAddr);
            b.Text(3, bAddr);
            b.Text(4, sAddr);
            b.Integer(5, channels);
            b.Text(6, mode);
            b.Text(7, systemName);
            b.Text(8, weight);
            b.Text(9, fixturePower);
            b.Text(10, lampPower);
            // No picture bytes means NULL in the column, not a blob of zero length.
            if (dip.isEmpty())
                b.Null(11);
            else
                b.Blob(11, dip);
            b.Text(12, options);
            b.Text(13, stateText);
            b.Integer(14, order);
            b.Integer(15, rowID);
        });
        // Raising here leaves the loop with the transaction uncommitted, so the report does not
        // end up with some rows filled and others not.
        if (!ok)
            RaiseDatabaseError(*mDatabase);
        YieldPoint();
    }
    // A refused commit is logged but does not raise, unlike a failed row.
    if (!tx.Commit())
        WriteLog(where + QStringLiteral("Committing changes Error: ") + mDatabase->ErrorMessage());
    rs->Close();
}

// Returns PNG bytes for one fixture. The controls are looked up once per fixture type and kept,
// but a real switch picture is drawn anew for each call because it depends on address and channel
// count.
QByteArray CReportDBFile_RigData::DIPImageBytes(const QString& fixtureType, int64_t address, int64_t channels)
{
    auto found = mDIPControls.find(fixtureType);
    // A type without controls is stored too, as an empty optional, so its profile is not searched
    // again for every fixture of that type.
    if (found == mDIPControls.end())
        found = mDIPControls.insert(fixtureType, ReadDIPSwitchControls(mContext.profileDB, fixtureType));
    const std::optional<DIPSwitchProfileControls>& controls = *found;
    // The empty optional is tested first, as the selection type may only be read when controls
    // exist.
    if (!controls || !fw::TextEquals(controls->Control_AddressSelectionType, QStringLiteral("DIP Switch"))) {
        // Empty bytes double as the sign that the blank picture has not been made yet. It is
        // encoded at the first need and then shared by all types without DIP switches.
        if (mBlankDIPBytes.isEmpty())
            mBlankDIPBytes = ReportDBPictures::PNGBytes(DIPSwitchImages::DIP10Blank());
        return mBlankDIPBytes;
    }
    // The pointer leads into the cached entry, which stays in place during the call since nothing
    // is inserted into mDIPControls here.
    return ReportDBPictures::PNGBytes(GetFixtureDIPPicture(&*controls, address, channels));
}

// Lists the options a fixture has set, one line each, in the order of the profile's options and
// not of the state. A setting in the state that the profile does not know is left out, because the
// loop goes over the profile.
QString CReportDBFile_RigData::GetFixtureOptionString(const QString& fixtureType, const QString& optionState)
{
    auto found = mProfileOptions.find(fixtureType);
    if (found == mProfileOptions.end()) {
        // Stays null when the type has no cached profile, and that null is stored as well, so the
        // next fixture of the type skips the lookup.
        std::shared_ptr<const std::vector<CProfileOption>> options;
        if (ProfileCacheTools::CachedProfile profile = ProfileCacheTools::GetCachedProfile(fixtureType))
            options = std::make_shared<const std::vector<CProfileOption>>(
                FixtureOptionState::BuildProfileOptionsArray(profile->Options_ProfileOptions));
        found = mProfileOptions.insert(fixtureType, options);
    }
    // A null entry means no profile; a profile without options gives an empty list, and both lead
    // to an empty text.
    if (!*found)
        return {};
    QString result;
    for (const CProfileOption& option : **found) {
        QString value;
        // n is the number of the choice, counted from 1, and value receives the text used for a
        // variable choice. Below 1 the option is not set and gets no line.
        const int64_t n = FixtureOptionState::GetChannelOptionSetting(optionState, option.Option_Name, value);
        if (n < 1)
            continue;
        QString entry;
        // Choice 2 is at index 1, so an option "Lens" set to 2 whose second choice is "Wide" gives
        // "Lens = Wide". If that choice is marked variable, the text from the state is used
        // instead. A number above kChoiceCount would run past the arrays, so the entry stays empty
        // and the line ends after the equals sign.
        if (n <= int64_t(CProfileOption::kChoiceCount))
            entry = option.Option_IsVariableValue[size_t(n - 1)] ? value : option.Option_Choice[size_t(n - 1)];
        // The line end goes before each entry but the first one written, so skipped options leave
        // no blank lines and the text has none at its end.
        if (!result.isEmpty())
            result += fw::EndOfLine();
        result += option.Option_Name + QStringLiteral(" = ") + entry;
    }
    return result;
}

} // namespace ORV_ReportDB
