/*
 * Builds a show database of an older version in an empty SQLite connection and can carry one
 * forward a version at a time in place of the real upgrade steps. Both directions read the same
 * lists: Create takes what AddedAfter collects away from the current schema, while StandInUpgrade
 * applies one version's entries from AddedIn. The old option table lies outside those lists, so
 * its later columns are written twice, in ProfileOptionsSQL and in StandInUpgrade, and the two
 * must agree. StandInSteps puts StandInUpgrade into the step registrations of ShowDBTools, which
 * are shared by the whole program, so its instances must not overlap.
 */
#pragma once

#include "common/modAppGlobals.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBSchema.h"
#include "db/ShowDBTools.h"
#include "db/ShowDBToolsUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

// Show documents of the older schema versions (1 to 13), made for tests and
// benchmarks: the version-13 layout of ShowDBSchema minus everything a later
// version added (the lists below are written from the upgrades' description,
// version by version, not taken from the program's steps; a column that a
// later step adds once more stays where it first came), plus the old profile
// tables Profile_Parameters and Profile_ProfileOptions as version N had them.
// StandInSteps registers test steps that do what a version's upgrade adds, for
// the versions whose real steps are not built. Header-only, so the benchmarks
// use it too.
namespace OldShowDocument {

struct Addition {
    // The kind decides how an entry is used: a table is built from the schema's layout, a column
    // is looked up there for its type, and an index is found by its name alone.
    enum class Kind { Table, Column, Index };
    Kind kind;
    // For each kind this must be a table ShowDBSchema knows, since StandInUpgrade looks it up
    // first and gives up when it is not found.
    QString table; // the table created, altered or indexed
    QString name;  // the column or index; empty for a table
};

// What version `version` (2 to 13) added, in the order its upgrade adds it.
inline QList<Addition> AddedIn(int version)
{
    // The order of the list is the order in which StandInUpgrade runs its statements, so a table
    // has to stand before its own index and before columns added to it. For Create the entries are
    // only a set to leave out, and their order does not matter.
    QList<Addition> a;
    auto table = [&](const char* t) { a.append({Addition::Kind::Table, QLatin1String(t), {}}); };
    auto index = [&](const char* t, const char* i) { a.append({Addition::Kind::Index, QLatin1String(t), QLatin1String(i)}); };
    auto col = [&](const char* t, const QString& c) { a.append({Addition::Kind::Column, QLatin1String(t), c}); };
    auto cols = [&](const char* t, std::initializer_list<const char*> names) {
        for (const char* c : names)
            col(t, QLatin1String(c));
    };
    // stem + n for n = first..last, then `suffix`.
    auto family = [&](const char* t, const char* stem, int first, int last, const char* suffix = "") {
        // Both ends are included: "PresetDoc_Priority", 1, 6, "_Name" gives
        // PresetDoc_Priority1_Name up to PresetDoc_Priority6_Name.
        for (int n = first; n <= last; ++n)
            col(t, QLatin1String(stem) + QString::number(n) + QLatin1String(suffix));
    };
    // Version 1 is the base everything else is added to, so it has no case; it and any number
    // above 13 give an empty list.
    switch (version) {
    case 2: col("PresetData_PresetInfo", QStringLiteral("PresetRowID")); break;
    case 3:
        // The new option columns go to the old table Profile_ProfileOptions (ProfileOptionsSQL).
        family("ShowPreferences", "ColumnUser", 1, 6, "Name");
        col("Fixtures", QStringLiteral("PositionOrder"));
        // A table entry carries no columns. They come from the schema through TableAt, so
        // Positions as made at version 3 lacks the UUID that version 4 lists for it.
        table("Positions");
        break;
    case 4:
        family("Profile_FixtureProfiles", "Control_DMXModeParameterList", 1, 10);
        family("Profile_FixtureProfiles", "Control_DMXModeCellCount", 1, 10);
        cols("Profile_FixtureProfiles", {"Options_ProfileOptions", "UUID"});
        for (const char* t : {"Profile_WheelLoad", "WheelLoad", "Positions", "Universes"})
            col(t, QStringLiteral("UUID"));
        cols("Fixtures", {"UUID", "Name", "IntensityLightwrightID", "ColourLightwrightID", "BeamLightwrightID"});
        for (const char* t : {"Gobo_GoboLib", "Control_Consoles", "CueList_CueInfo"})
            col(t, QStringLiteral("UUID"));
        cols("PresetData_PresetInfo", {"UUID", "PresetUUID"});
        col("Systems", QStringLiteral("UUID"));
        break;
    case 5:
        col("Gobo_GoboLib", QStringLiteral("Catagory"));
        col("ReportTemplates", QStringLiteral("UUID"));
        cols("ReferenceImages", {"ImageFileName", "ImageVectorData", "UUID"});
        family("CueList_CueInfo", "Image", 1, 4, "UseReference");
        cols("CueList", {"UUID", "ChangedFields"});
        // Two tables, three wheels, twelve positions and three fields make 216 columns, from
        // ColourLoad_Wh1_Pos21_Man to ColourLoad_Wh3_Pos32_Title. Positions up to 20 are not
        // listed for any version, so TableAt keeps them from version 1 on.
        for (const char* t : {"WheelLoad", "Profile_WheelLoad"})
            for (int w = 1; w <= 3; ++w)
                for (int p = 21; p <= 32; ++p)
                    for (const char* f : {"_Man", "_ID", "_Title"})
                        col(t, QStringLiteral("ColourLoad_Wh%1_Pos%2").arg(w).arg(p) + QLatin1String(f));
        table("Console_FixtureProfiles");
        break;
    case 6:
        col("PresetData_PresetInfo", QStringLiteral("CueIsChannelSpecific"));
        table("RigCheck");
        // The index names must be spelt exactly as in ShowDBSchema::Indexes(): Create compares
        // them as they stand, and a name that does not match would let the index into shows older
        // than version 6.
        index("PresetData_PresetInfo", "PresetInfo_Index");
        index("CueList_CueInfo", "CueInfo_Index");
        index("Fixtures", "Fixtures_Index");
        index("ReferenceImages", "ReferenceImage_Index");
        index("PresetData", "PresetData_Index");
        break;
    case 7: col("ShowPreferences", QStringLiteral("Console_MainShowSequence")); break;
    case 8:
        cols("CueList", {"UpDelayTime", "Duration", "Block", "Assert", "AllFade", "Follow", "Curve", "ExternalLinks",
                         "TriggerTime", "Mode", "AE", "Path", "LoopCount", "LoopTime", "Preheat"});
        cols("CueList_CueInfo", {"Action", "Description", "ML_Description", "Page", "SeperatorType", "SeperatorTitle",
                                 "SeperatorNote", "SeperatorBPM"});
        col("ProductionInfo", QStringLiteral("ProductionImportFileName"));
        break;
    case 9:
        col("Fixtures", QStringLiteral("GateGobo"));
        // The table comes first because the index on the next line can only be created once it
        // exists.
        table("CueList_AutoPhoto");
        index("CueList_AutoPhoto", "CueAutoPhoto_Index");
        break;
    case 10:
        cols("Patch",
             {"ScalingX", "ScalingY", "ScalingZ", "FixtureTypeID", "IntensityDMXUniverse", "IntensityDMXAddress",
              "ControlDMXUniverse", "ControlDMXAddress", "Preheat", "DownVectorX", "DownVectorY", "DownVectorZ", "CableVectorX",
              "CableVectorY", "CableVectorZ", "DMXProcessor", "PatchNote", "ProportionalPatchIntensity", "UUID"});
        cols("PresetData", {"Mode", "SpecialUse", "AttributeModule", "PresetIndex", "Mask", "AllowRefs", "UUID", "Direct"});
        family("PresetData", "ParameterNested", 1, 100);
        cols("CueList", {"CueIndex", "SequenceIndex", "LoopDestination"});
        cols("CueData", {"UUID", "SequenceIndex"});
        // Four families of 100 slots, 400 columns of CueData in all, from ParameterPresetID1 to
        // ParameterEffectData100.
        for (const char* stem : {"ParameterPresetID", "ParameterEffect", "ParameterEffectID", "ParameterEffectData"})
            family("CueData", stem, 1, 100);
        table("FixtureTypes");
        cols("ShowPreferences", {"Console_LowestOnIntensityValue", "RigData_ChannelBrackets"});
        for (const char* stem : {"RigDataColSelectionNameUser", "RigDataColSelectionUser", "RigDataColWidthsUser",
                                 "CueListColSelectionNameUser", "CueListColSelectionUser", "CueListColWidthsUser"})
            family("ShowPreferences", stem, 1, 10);
        // These tables get further columns at versions 11 and 13. TableAt leaves those out when it
        // builds the tables for version 10, so Groups starts without Mode, Rule, Arrangement and
        // Console_UID.
        for (const char* t : {"Groups", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form"})
            table(t);
        break;
    case 11:
        // This column has to exist before the version row can be marked as tracking, which is why
        // both Create and StandInUpgrade write the mark from version 11 on and not earlier.
        col("VersionInfo", QStringLiteral("ConsoleDataControlType"));
        cols("Fixtures", {"ConsolePatchLayer", "ConsoleFixtureProfileName", "ConsoleFixtureProfileID",
                          "ConsoleFixtureProfileOption", "ConsoleFixtureProfileManufacturer"});
        cols("Patch", {"Location", "Tag", "DimmerCurve", "ControlHost", "IntensityHost", "TypeShortName", "TypeManufacturer",
                       "TypeOption", "MediaServer"});
        // ParameterNested51 to 100 of PresetData and slots 51 to 100 of CueData's
        // preset ID and effect families came with version 10 already.
        family("PresetData", "ParameterEffect", 1, 100);
        // Only the upper half of the slots is new here. Slots 1 to 50 of the name and value
        // families are in no list and so belong to every version.
        family("PresetData", "ParameterName", 51, 100);
        family("PresetData", "ParameterValue", 51, 100);
        cols("CueList", {"Macro", "Snapshot", "Timecode", "TimecodeRaw"});
        family("CueData", "ParameterTime", 1, 100);
        family("CueData", "ParameterName", 51, 100);
        family("CueData", "ParameterPreset", 51, 100);
        family("CueData", "ParameterValue", 51, 100);
        family("ShowPreferences", "PresetDoc_Priority", 1, 6, "_Name");
        col("ShowPreferences", QStringLiteral("PresetDoc_PriorityDefault"));
        cols("PresetData_PresetInfo",
             {"Priority", "SequenceID", "Reconcilliation_PresetState", "Reconcilliation_ChannelState", "ChannelsUsePreset"});
        cols("Groups", {"Mode", "Rule", "Arrangement"});
        table("PresetOrder");
        table("PresetData_LastImport");
        index("PresetData_LastImport", "PresetInfo_LastImport_Index");
        table("TimecodeList");
        break;
    case 12:
        for (const char* t : {"WheelLoad", "Profile_WheelLoad"}) {
            // With the sixty position fields below, each of the two tables gains 61 columns for
            // this wheel.
            col(t, QStringLiteral("EffectLoad_Wh3_NumPositions"));
            for (int p = 1; p <= 20; ++p)
                for (const char* f : {"_Man", "_ID", "_Title"})
                    col(t, QStringLiteral("EffectLoad_Wh3_Pos%1").arg(p) + QLatin1String(f));
        }
        col("Profile_FixtureProfiles", QStringLiteral("Electrical_DeriveLampPowerFromLampChoice"));
        // The slot is the outer loop, so all five columns of mode 11 come before those of mode 12.
        // Calling family once for each stem would give the same names in another order, and the
        // order decides where ALTER TABLE appends them.
        for (int n = 11; n <= 20; ++n)
            for (const char* stem : {"Control_DMXModeName", "Control_DMXModeChans", "Control_DMXModeDefault",
                                     "Control_DMXModeParameterList", "Control_DMXModeCellCount"})
                col("Profile_FixtureProfiles", QLatin1String(stem) + QString::number(n));
        // The number follows the part, not the stem: Optical_FrontLensName11,
        // Optical_FrontLensDefault11, Optical_FrontLensName12 and so on.
        for (const char* stem : {"Optical_FrontLens", "Optical_InternalLens"})
            for (int n = 11; n <= 20; ++n)
                for (const char* part : {"Name", "Default"})
                    col("Profile_FixtureProfiles", QLatin1String(stem) + QLatin1String(part) + QString::number(n));
        for (int n = 11; n <= 20; ++n)
            for (const char* part : {"Name", "Watts", "Default"})
                col("Profile_FixtureProfiles", QStringLiteral("Optical_Lamp") + QLatin1String(part) + QString::number(n));
        for (const char* stem :
             {"Gobo_PositionDMXValues", "Colour_PositionDMXValues", "Effect_PositionDMXValues", "Effect_IsAnimationWheel"})
            family("Profile_FixtureProfiles", stem, 1, 3);
        cols("Profile_FixtureProfiles",
             {"Effect_HasWheel3", "Effect_PositionsWheel3", "Effect_SizeWheel3", "Effect_WheelIsSideways3",
              "Effect_ClockwiseWheel3", "Console_Profiles", "Creator_Application", "Lightwright_Profiles", "Unique_ProfileID"});
        family("ShowPreferences", "PresetDoc_Priority", 1, 6, "_Colour");
        cols("Fixtures", {"IsSubFixture", "SubFixtureID"});
        cols("PresetData_PresetInfo", {"FocusList_Cue", "FocusList_CueAsNumeric", "FocusList_SequenceID"});
        break;
    // Some of these tables were created by versions 9 to 12 themselves, such as Groups at version
    // 10 and TimecodeList at version 11. Listing the column here is what keeps it out of them when
    // they are built for those versions.
    case 13:
        // Effect wheel 3 of Profile_WheelLoad is added once more; it came with version 12.
        for (const char* t :
             {"Patch", "CueData", "PresetData", "PresetData_PresetInfo", "PresetData_LastImport", "CueList", "CueList_CueInfo",
              "FixtureTypes", "Groups", "TimecodeList", "MA2_Effect", "MA2_EffectLine", "MA2_EffectData", "MA2_Form"})
            col(t, QStringLiteral("Console_UID"));
        break;
    default: break;
    }
    return a;
}

// Everything added after `version`.
inline QList<Addition> AddedAfter(int version)
{
    QList<Addition> a;
    // The version itself is not included: 11 gives the additions of 12 and 13, and 13 gives an
    // empty list, so that the current schema is used whole.
    for (int v = version + 1; v <= 13; ++v)
        a += AddedIn(v);
    return a;
}

inline bool TableExistsAt(const QString& table, int version)
{
    // A table that no version lists as created counts as there from the start. RigCheck, listed at
    // version 6, is absent at 5 and present at 6. Table names are compared with their case, so the
    // lists must spell them as the schema does.
    for (const Addition& a : AddedAfter(version))
        if (a.kind == Addition::Kind::Table && a.table == table)
            return false;
    return true;
}

// The version-13 table without the columns added after `version`.
inline ShowDBSchema::Table TableAt(const ShowDBSchema::Table& current, int version)
{
    // Names are compared in lower case because SQLite does not tell column names apart by case; a
    // difference in spelling between the lists and the schema then does not leave a later column
    // in.
    QSet<QString> later;
    for (const Addition& a : AddedAfter(version))
        if (a.kind == Addition::Kind::Column && a.table == current.name)
            later.insert(a.name.toLower());
    // Starting from a copy keeps everything else the schema says about the table. The columns are
    // then put back in their current order, with the later ones skipped.
    ShowDBSchema::Table t = current;
    t.columns.clear();
    for (const ShowDBSchema::Column& c : current.columns)
        if (!later.contains(c.name.toLower()))
            t.columns.append(c);
    return t;
}

inline QString ProfileParametersSQL()
{
    // This takes no version because the table has the same columns in every show made here.
    return QStringLiteral("CREATE TABLE Profile_Parameters ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                          "Parameters_ProfileID integer,Parameters_DMXMode integer,Parameters_DMXChannel integer,"
                          "Parameters_ParameterText varchar)");
}

// Profile_ProfileOptions with choices 1 to 4; from version 3 on with the twelve
// columns the upgrade to version 3 appended.
inline QString ProfileOptionsSQL(int version)
{
    // The statement stays open until the closing bracket is added at the end, so that further
    // columns can be appended in between.
    QString sql = QStringLiteral("CREATE TABLE Profile_ProfileOptions ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                                 "Option_ProfileRowID integer,Option_Name varchar,Option_Number integer,"
                                 "Option_IsDIPSwitch Boolean,Option_DIPSwitchNumber varchar,Option_DIPIsInAddressDIP Boolean");
    // One arg(i) fills all three %1 marks, so each turn adds the three columns of one choice.
    for (int i = 1; i <= 4; ++i)
        sql += QStringLiteral(",Option_Choice%1 varchar,Option_Description%1 varchar,Option_Default%1 Boolean").arg(i);
    // The twelve are four flags for the old choices and four columns each for choices 5 and 6.
    // StandInUpgrade appends the same columns in the same order, so a table made at version 3
    // matches one upgraded from version 2.
    if (version >= 3) {
        for (int i = 1; i <= 4; ++i)
            sql += QStringLiteral(",Option_IsVariableValue%1 Boolean").arg(i);
        for (int i = 5; i <= 6; ++i)
            sql += QStringLiteral(",Option_Choice%1 varchar,Option_Description%1 varchar,Option_Default%1 Boolean,"
                                  "Option_IsVariableValue%1 Boolean")
                       .arg(i);
    }
    return sql + QLatin1Char(')');
}

// The profile and gobo versions a show of `version` records.
inline int ProfileVersionAt(int version)
{
    // The number rises with the show versions that changed the profile tables: 1 and 2 give 1, 3
    // gives 2, 4 gives 3, 5 to 11 give 4, and 12 and 13 give 5.
    return version >= 12 ? 5 : version >= 5 ? 4 : version == 4 ? 3 : version == 3 ? 2 : 1;
}
// It rises where the lists add a column to Gobo_GoboLib: versions 1 to 3 give 1, version 4 (UUID)
// gives 2, and version 5 (Catagory) and later give 3.
inline int GoboVersionAt(int version) { return version >= 5 ? 3 : version == 4 ? 2 : 1; }

// Makes the show's tables, indexes and version row at `version` (1 to 13) on a
// connected, empty database, in one transaction. False with the database's
// message in `error` when a statement fails.
inline bool Create(SQLiteDatabase& db, int version, QString* error = nullptr)
{
    // The message is read before the rollback, which is a database call of its own and could
    // replace it. The lambda returns false in every case, so callers can return its result
    // directly.
    auto fail = [&] {
        if (error)
            *error = db.ErrorMessage();
        db.Rollback();
        return false;
    };
    if (!db.BeginTransaction())
        return fail();
    // The statements are collected in the order they must run: tables, then the indexes on them,
    // then the version row, which needs VersionInfo to exist.
    QStringList statements;
    for (const ShowDBSchema::Table& t : ShowDBSchema::Tables())
        if (TableExistsAt(t.name, version))
            statements << ShowDBSchema::CreateTableSQL(TableAt(t, version));
    // Indexes are left out by name. One that no version lists as added is created for every
    // version.
    QSet<QString> laterIndexes;
    for (const Addition& a : AddedAfter(version))
        if (a.kind == Addition::Kind::Index)
            laterIndexes.insert(a.name);
    for (const ShowDBSchema::Index& i : ShowDBSchema::Indexes())
        if (!laterIndexes.contains(i.name))
            statements << ShowDBSchema::CreateIndexSQL(i);
    statements << ProfileParametersSQL() << ProfileOptionsSQL(version);
    // For version 5 the values become (5, 1, 4, 3, 1). ConsoleDataControlType is not named here
    // because VersionInfo has no such column before version 11.
    statements << QStringLiteral("INSERT INTO VersionInfo (ShowDatabaseVersion, ConsoleDataDatabaseVersion, "
                                 "ProfileDatabaseVersion, GoboDatabaseVersion, ControlDatabaseVersion) "
                                 "VALUES (%1, 1, %2, %3, 1)")
                      .arg(version)
                      .arg(ProfileVersionAt(version))
                      .arg(GoboVersionAt(version));
    // The steps to versions 11 and 12 mark the show's cue data as tracking.
    if (version == 11 || version == 12)
        statements << QStringLiteral("UPDATE VersionInfo SET ConsoleDataControlType = 'tracking' WHERE rowID = 1");
    for (const QString& sql : statements)
        if (!db.SQLExecute(sql))
            return fail();
    // A commit that fails is treated like a failed statement: the message is stored, the
    // transaction is rolled back and the result is false.
    return db.Commit() || fail();
}

// What a stand-in step from `from` does: adds what version from + 1 added (from
// ShowDBSchema, so an upgraded show compares equal) where it is missing, and
// writes the version row as that version records it. False when a statement fails.
inline bool StandInUpgrade(SQLiteDatabase& db, int from)
{
    // No transaction is opened here, so when a statement fails, those before it stay unless the
    // caller holds a transaction and rolls it back.
    const int to = from + 1;
    auto has = [&](const QString& table, const QString& column) {
        bool present = false;
        // The names are put into the SQL as they are, which works because they come from the fixed
        // lists here and hold no quotes. A table that does not exist gives no rows and so reads as
        // lacking the column; the ALTER TABLE that follows then fails.
        db.SelectEach(QStringLiteral("SELECT 1 FROM pragma_table_info('") + table + QStringLiteral("') WHERE name = '") + column
                          + QStringLiteral("' COLLATE NOCASE"),
                      {}, [&](const SQLiteRow&) {
                          present = true;
                          return false;
                      });
        return present;
    };
    // These columns cannot go through AddedIn, because the loop below looks each table up in
    // ShowDBSchema and would return false for this one.
    if (to == 3) {
        // The old option table is no table of the current layout.
        QStringList options;
        for (int i = 1; i <= 4; ++i)
            options << QStringLiteral("Option_IsVariableValue%1 Boolean").arg(i);
        for (int i = 5; i <= 6; ++i)
            options << QStringLiteral("Option_Choice%1 varchar").arg(i) << QStringLiteral("Option_Description%1 varchar").arg(i)
                    << QStringLiteral("Option_Default%1 Boolean").arg(i)
                    << QStringLiteral("Option_IsVariableValue%1 Boolean").arg(i);
        // Each entry is a name and a type. The part before the space is used for the check, so
        // "Option_Choice5 varchar" asks for Option_Choice5, and the whole text goes into the ALTER
        // TABLE.
        for (const QString& column : options)
            if (!has(QStringLiteral("Profile_ProfileOptions"), column.section(QLatin1Char(' '), 0, 0))
                && !db.SQLExecute(QStringLiteral("ALTER TABLE Profile_ProfileOptions ADD ") + column))
                return false;
    }
    for (const Addition& a : AddedIn(to)) {
        const ShowDBSchema::Table* table = ShowDBSchema::FindTable(a.table);
        if (!table)
            return false;
        QString sql;
        if (a.kind == Addition::Kind::Table) {
            // The table is built as it was at `to`, not as it is now. Columns of later versions
            // would otherwise turn up early, and a show upgraded to version 10 would differ from
            // one created at version 10.
            sql = ShowDBSchema::CreateTableSQL(TableAt(*table, to));
        } else if (a.kind == Addition::Kind::Index) {
            const ShowDBSchema::Index* index = ShowDBSchema::FindIndex(a.name);
            if (!index)
                return false;
            sql = ShowDBSchema::CreateIndexSQL(*index);
        } else {
            // SQLite refuses to add a column that is already there, so without this check a show
            // that has it would fail the whole step.
            if (has(a.table, a.name))
                continue;
            // The type comes from the current schema, so that it is not written a second time in
            // the lists. If the schema has no column of that name it stays empty, which SQLite
            // accepts as a column without a declared type.
            QString type;
            for (const ShowDBSchema::Column& c : table->columns)
                if (c.name.compare(a.name, Qt::CaseInsensitive) == 0)
                    type = c.type;
            sql = QStringLiteral("ALTER TABLE ") + a.table + QStringLiteral(" ADD ") + a.name + QLatin1Char(' ') + type;
        }
        if (!db.SQLExecute(sql))
            return false;
    }
    // This must follow the loop, which has only just added the column when `to` is 11. The step to
    // 13 leaves the value as it was.
    if ((to == 11 || to == 12)
        && !db.SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataControlType = 'tracking' WHERE rowID = 1")))
        return false;
    // The version is written last, so a step that fails earlier leaves the row saying `from`. The
    // other two versions in the row are not touched, as Create gives them the same value for every
    // show version.
    return db.SQLExecute(QStringLiteral("UPDATE VersionInfo SET ShowDatabaseVersion = %1, ProfileDatabaseVersion = %2, "
                                        "GoboDatabaseVersion = %3 WHERE rowID = 1")
                             .arg(to)
                             .arg(ProfileVersionAt(to))
                             .arg(GoboVersionAt(to)));
}

// Registers stand-in steps for the versions from `first` to 12 while it lives,
// each writing a real step's start and end lines; the program's own steps are
// registered again when it goes.
class StandInSteps {
public:
    // Steps are numbered by the version they start from: 10 replaces the steps to versions 11, 12
    // and 13 and leaves the earlier ones as they are. A value above 12 replaces none.
    explicit StandInSteps(int first)
    {
        // The version is captured by value because the step runs long after the loop variable is
        // gone.
        for (int v = first; v <= 12; ++v)
            ShowDBTools::SetUpgradeStep(v, [v] {
                const QString versions = QStringLiteral("version %1 to version %2").arg(v).arg(v + 1);
                modAppGlobals::WriteDebugLog(QStringLiteral("ShowDB - Updating ") + versions, true);
                // The database is asked for when the step runs, not when it is registered, so this
                // object can be made before the show is opened. There must be an open show by the
                // time the step is called.
                const bool ok = StandInUpgrade(*ShowDBTools::GetShowDB(), v);
                modAppGlobals::WriteDebugLog(QStringLiteral("ShowDB - Update ") + versions
                                                 + (ok ? QStringLiteral(" COMPLETE") : QStringLiteral(" ENCOUNTERED ERRORS")),
                                             true);
                return ok;
            });
    }
    ~StandInSteps()
    {
        for (int v = 1; v <= 12; ++v)
            ShowDBTools::SetUpgradeStep(v, {});
        ShowDBTools::RegisterUpgradeSteps();
    }
    StandInSteps(const StandInSteps&) = delete;
    StandInSteps& operator=(const StandInSteps&) = delete;
};

} // namespace OldShowDocument
