// The show upgrade from version 10 to 11 (part of the ShowDBTools module):
// the console columns of the rig and the patch, the parameter slots of the
// preset and cue data widened to 100, cue, priority, reconciliation and group
// columns, and the tables of preset sorts, last-import presets and timecode
// lists. Schema statements only; the show's cue data is marked as tracking.

#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowUpgradePlan.h"

namespace ShowDBTools {

namespace {

using Statement = ShowUpgradeStep::Statement;

// Builds the start of a table's failure log line. It stops after "DB error : ", leaving the end
// open for the database's message.
QString tableFailureLog(const QString& table)
{
    return QStringLiteral("showDB update error (") + table + QStringLiteral(") - Unable to add table. DB error : ");
}

// Pairs a CREATE TABLE text with the name used for its messages. Nothing here compares the two, so
// `table` has to repeat the name inside `sql` exactly, or the log would report a different table.
Statement newTable(const char* table, const char* sql)
{
    const QString name = QLatin1String(table);
    return ShowUpgradeStep::NewTable(name, QLatin1String(sql), tableFailureLog(name));
}

// The index's texts name it after its table; an existing index fails the step
// as an existing table does.
Statement lastImportIndex()
{
    Statement s;
    s.kind = Statement::Kind::Index;
    s.sql = QStringLiteral("CREATE INDEX PresetInfo_LastImport_Index ON PresetData_LastImport (PresetType,PresetID)");
    s.table = QStringLiteral("PresetData_LastImport");
    // This has to match the name in the CREATE INDEX text, which starts with PresetInfo_, not the
    // PresetData_ form that the box and log texts show.
    s.name = QStringLiteral("PresetInfo_LastImport_Index");
    s.boxTitle = QStringLiteral("Show Database Update Error.");
    s.boxLine = QStringLiteral("Unable to add Index - PresetData_LastImport_Index.");
    s.failureLogStart = QStringLiteral("showDB update error (PresetData_LastImport_Index) - Unable to add index. DB error : ");
    s.existingExcuses = false;
    return s;
}

// Builds the plan once, on the first call, and hands out the same constant object afterwards. It
// holds statements only and no connection, so it can be run for one show after another.
const ShowUpgradePlan& version11Plan()
{
    static const ShowUpgradePlan plan = [] {
        ShowUpgradePlan p;
        const QString v = QStringLiteral("varchar"), i = QStringLiteral("integer");
        const QString fixtures = QStringLiteral("Fixtures"), patch = QStringLiteral("Patch"),
                      presetData = QStringLiteral("PresetData"), cueList = QStringLiteral("CueList"),
                      cueData = QStringLiteral("CueData"), preferences = QStringLiteral("ShowPreferences"),
                      presetInfo = QStringLiteral("PresetData_PresetInfo"), groups = QStringLiteral("Groups");
        p.Repaint();
        // The upgrade to 11 sets ConsoleDataControlType to "tracking", so this column has to exist
        // before that value can be stored.
        p.Column(QStringLiteral("VersionInfo"), QStringLiteral("ConsoleDataControlType"), v);

        // A repaint chained behind a column comes after it, one chained in front comes before it,
        // so the order within a chain matters.
        p.Column(fixtures, QStringLiteral("ConsolePatchLayer"), v).Repaint();
        p.Column(fixtures, QStringLiteral("ConsoleFixtureProfileName"), v).Repaint();
        for (const char* c : {"ConsoleFixtureProfileID", "ConsoleFixtureProfileOption", "ConsoleFixtureProfileManufacturer"})
            p.Column(fixtures, QLatin1String(c), v);

        for (const char* c : {"Location", "Tag", "DimmerCurve", "ControlHost", "IntensityHost", "TypeShortName",
                              "TypeManufacturer", "TypeOption", "MediaServer"})
            p.Repaint().Column(patch, QLatin1String(c), v);

        // ParameterEffect is new to PresetData and starts at 1, while the three families below add
        // only slots 51 to 100. That makes 100 + 3 * 50 = 250 columns. They have no default, so
        // rows already in the table read NULL there.
        p.Repaint().Family(presetData, QStringLiteral("ParameterEffect"), 1, 100, v);
        p.Family(presetData, QStringLiteral("ParameterName"), 51, 100, v);
        p.Repaint().Family(presetData, QStringLiteral("ParameterValue"), 51, 100, v);
        p.Repaint().Family(presetData, QStringLiteral("ParameterNested"), 51, 100, v);

        p.Repaint().Repaint().Column(cueList, QStringLiteral("Macro"), v);
        p.Repaint().Column(cueList, QStringLiteral("Snapshot"), v);
        p.Repaint().Column(cueList, QStringLiteral("Timecode"), v);
        p.Repaint().Column(cueList, QStringLiteral("TimecodeRaw"), i);

        // As in PresetData, one family is numbered from 1 and the rest from 51: ParameterTime
        // gives 100 columns and the seven stems below 50 each, 450 in all.
        p.Repaint().Family(cueData, QStringLiteral("ParameterTime"), 1, 100, v);
        for (const char* stem : {"ParameterName", "ParameterPreset", "ParameterPresetID", "ParameterEffect", "ParameterEffectID",
                                 "ParameterEffectData", "ParameterValue"})
            p.Repaint().Family(cueData, QLatin1String(stem), 51, 100, v);

        // Gives PresetDoc_Priority1_Name to PresetDoc_Priority6_Name. The upgrade to version 12
        // adds a _Colour column for the same six numbers, so the two ranges belong together.
        for (int n = 1; n <= 6; ++n)
            p.Repaint().Column(preferences, QStringLiteral("PresetDoc_Priority%1_Name").arg(n), v);
        p.Repaint().Column(preferences, QStringLiteral("PresetDoc_PriorityDefault"), i);

        // Types differ here, so each name carries its own. The spelling "Reconcilliation" is part
        // of the stored column names; correcting it would create different columns.
        const QList<QPair<const char*, const char*>> info{{"Priority", "integer"},
                                                          {"SequenceID", "varchar"},
                                                          {"Reconcilliation_PresetState", "integer"},
                                                          {"Reconcilliation_ChannelState", "integer"},
                                                          {"ChannelsUsePreset", "boolean"}};
        for (const auto& [c, type] : info)
            p.Repaint().Column(presetInfo, QLatin1String(c), QLatin1String(type));

        for (const char* c : {"Mode", "Rule", "Arrangement"})
            p.Repaint().Column(groups, QLatin1String(c), v);

        p.Repaint();
        // An integer primary key named rowID stands for SQLite's own row number, and AUTOINCREMENT
        // keeps the numbers of deleted rows from being used again.
        p.Add(newTable("PresetOrder", "CREATE TABLE PresetOrder ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                                      "Name varchar,Priority integer,PresetList varchar,Options varchar,UUID varchar)"));
        p.Add(newTable("PresetData_LastImport",
                       "CREATE TABLE PresetData_LastImport ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, "
                       "PresetType varchar,PresetID varchar,PresetName varchar,Preset_State integer,"
                       "ImportFileName varchar,ImportDateTime varchar,UUID varchar)"));
        // Has to follow the PresetData_LastImport table, since SQLite cannot index a table that
        // does not exist.
        p.Add(lastImportIndex());
        p.Add(newTable("TimecodeList", "CREATE TABLE TimecodeList ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                                       "TCName varchar,TCNumber integer,TCIndex integer,TCFPS varchar,"
                                       "TCEventList varchar,TCNote varchar,TCEnabled boolean,TCOffset varchar,"
                                       "TCSync varchar,TCUserBits varchar,UUID varchar)"));
        return p;
    }();
    return plan;
}

} // namespace

// Hands the starting version, the values to record and the schema work to the shared step runner,
// whose result it returns. The profile and gobo numbers, 4 and 3, are those the upgrade to version
// 5 also sets.
bool UpdateShowDBVersion_From_10_To_11()
{
    return ShowUpgradeStep::Run(10, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_10_To_11"),
                                {{QStringLiteral("ShowDatabaseVersion"), 11},
                                 {QStringLiteral("ProfileDatabaseVersion"), 4},
                                 {QStringLiteral("GoboDatabaseVersion"), 3},
                                 {QStringLiteral("ConsoleDataControlType"), QStringLiteral("tracking")}},
                                [](ShowUpgradeStep& step) {
                                    step.ShowProgress();
                                    // No row conversion follows the plan, unlike in the upgrades
                                    // to 12 and 13, which move existing values after their columns
                                    // are added.
                                    version11Plan().Run(step);
                                });
}

} // namespace ShowDBTools
