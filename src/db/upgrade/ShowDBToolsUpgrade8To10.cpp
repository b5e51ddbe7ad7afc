// The show upgrades from version 8 to 9 and from 9 to 10 (part of the
// ShowDBTools module). The step to version 10 widens the console patch, the
// preset and cue data and the show preferences, keys the Patch, PresetData and
// CueData rows (ShowDBToolsUUIDFill.cpp) and creates the console data tables.

#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowUpgradeStep.h"

namespace ShowDBTools {

namespace {

using Statement = ShowUpgradeStep::Statement;
using Label = ShowUpgradeStep::Label;
using LogForm = ShowUpgradeStep::LogForm;

// Both steps here leave the profile and gobo versions at 4 and 3 and raise just the show number,
// to 9 or to 10.
QList<QPair<QString, QVariant>> versionRecord(int show)
{
    return {{QStringLiteral("ShowDatabaseVersion"), show},
            {QStringLiteral("ProfileDatabaseVersion"), 4},
            {QStringLiteral("GoboDatabaseVersion"), 3}};
}

// The label has no default, so each caller decides whether the table is named beside the column.
// The log form defaults to the one with a full stop; only the families of ShowPreferences ask for
// the other.
Statement column(const QString& table, const QString& column, const QString& type, Label label, LogForm form = LogForm::FullStop)
{
    return ShowUpgradeStep::Column(table, column, type, label, form);
}

// "CREATE TABLE <table> ( <column type>,<column type>,...)": a column without a
// type is written by its name alone.
QString createTable(const QString& table, const QList<QPair<QString, QString>>& columns)
{
    // For table T with columns {"A", "integer"} and {"B", ""} the result is "CREATE TABLE T ( A
    // integer,B)". Names and types are pasted in without quoting, so they have to be valid SQL as
    // they stand. An empty column list would give empty brackets, which SQLite rejects.
    QStringList parts;
    for (const auto& [name, type] : columns)
        parts << (type.isEmpty() ? name : name + QLatin1Char(' ') + type);
    return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" ( ") + parts.join(QLatin1Char(',')) + QLatin1Char(')');
}

// The one name serves the SQL, the statement's table and the failure text, so the three cannot
// drift apart.
Statement consoleTable(const char* table, const QList<QPair<QString, QString>>& columns)
{
    const QString name = QLatin1String(table);
    return ShowUpgradeStep::NewTable(name, createTable(name, columns),
                                     QStringLiteral("showDB update error (") + name
                                         + QStringLiteral(") - Unable to add table. DB error : "));
}

// ---- 8 to 9 ----

const QList<Statement>& version9Statements()
{
    // Three statements whose order counts: the index is on CueList_AutoPhoto, so the table must be
    // created before it.
    static const QList<Statement> list = [] {
        QList<Statement> l;
        l << column(QStringLiteral("Fixtures"), QStringLiteral("GateGobo"), QStringLiteral("varchar"), Label::Name);
        l << ShowUpgradeStep::NewTable(
            QStringLiteral("CueList_AutoPhoto"),
            QStringLiteral("CREATE TABLE CueList_AutoPhoto ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT, SequenceID "
                           "varchar,CueNumber varchar,CueNumberAsNumeric double,Part varchar,AutoPhoto Boolean,UUID varchar)"),
            QStringLiteral("showDB update error (CueList_AutoPhoto) - Unable to add table. DB error : "));
        // Filled in by hand, since its texts differ from those of the version 6 indexes: a general
        // box title, with the index named in a line of its own. As there, an index that exists
        // already is not excused, and a failure does not fail the step.
        Statement index;
        index.kind = Statement::Kind::Index;
        index.sql = QStringLiteral("CREATE INDEX CueAutoPhoto_Index ON CueList_AutoPhoto (UUID,SequenceID,CueNumber)");
        index.table = QStringLiteral("CueList_AutoPhoto");
        index.name = QStringLiteral("CueAutoPhoto_Index");
        index.boxTitle = QStringLiteral("Show Database Update Error.");
        index.boxLine = QStringLiteral("CueAutoPhoto_Index Database Error");
        index.existingExcuses = false;
        index.failureFails = false;
        l << index;
        return l;
    }();
    return list;
}

// ---- 9 to 10: the groups, each a data table in the order the step runs it ----

QList<Statement> named(const char* table, const QList<QPair<QString, QString>>& columns, Label label)
{
    // Keeps the order of the given columns, which is the order in which the statements run and so
    // the order of the new columns in the table.
    QList<Statement> l;
    for (const auto& [c, type] : columns)
        l << column(QLatin1String(table), c, type, label);
    return l;
}

// stem1 .. stem<last>, declared `type`, labelled "C (T)".
QList<Statement> family(const char* table, const char* stem, int last, const char* type, LogForm form = LogForm::FullStop)
{
    // Numbers start at 1 and are not padded: the stem "ParameterNested" with a last number of 100
    // gives ParameterNested1, ParameterNested2 and so on to ParameterNested100. A last number of 0
    // gives an empty list.
    QList<Statement> l;
    for (int n = 1; n <= last; ++n)
        l << column(QLatin1String(table), QLatin1String(stem) + QString::number(n), QLatin1String(type), Label::NameAndTable,
                    form);
    return l;
}

// Pairs many names with one type. Lists made this way are joined with += where the type changes
// part way, which keeps the columns in their intended order.
QList<QPair<QString, QString>> typed(std::initializer_list<const char*> names, const char* type)
{
    QList<QPair<QString, QString>> l;
    for (const char* n : names)
        l.append({QLatin1String(n), QLatin1String(type)});
    return l;
}

// 19 columns. FixtureTypeID is an integer between varchars, which is why the list is put together
// in three pieces. The UUID column must be among them, because the step keys the Patch rows
// straight after this group.
const QList<Statement>& patchColumns()
{
    static const QList<Statement> list = [] {
        QList<QPair<QString, QString>> c = typed({"ScalingX", "ScalingY", "ScalingZ"}, "varchar");
        c.append({QStringLiteral("FixtureTypeID"), QStringLiteral("integer")});
        c += typed({"IntensityDMXUniverse", "IntensityDMXAddress", "ControlDMXUniverse", "ControlDMXAddress", "Preheat",
                    "DownVectorX", "DownVectorY", "DownVectorZ", "CableVectorX", "CableVectorY", "CableVectorZ", "DMXProcessor",
                    "PatchNote", "ProportionalPatchIntensity", "UUID"},
                   "varchar");
        return named("Patch", c, Label::Name);
    }();
    return list;
}

// Eight columns, with UUID among them for the fill that follows the PresetData groups. The
// spellings "Integer" and "boolean" may vary in case: SQLite ignores case in declared types.
const QList<Statement>& presetDataColumns()
{
    static const QList<Statement> list = named("PresetData",
                                               {{"Mode", "Integer"},
                                                {"SpecialUse", "varchar"},
                                                {"AttributeModule", "varchar"},
                                                {"PresetIndex", "Integer"},
                                                {"Mask", "varchar"},
                                                {"AllowRefs", "boolean"},
                                                {"UUID", "varchar"},
                                                {"Direct", "boolean"}},
                                               Label::NameAndTable);
    return list;
}

// A list apart from the eight columns above because it runs differently: its 100 statements go
// through repaintedOnce, with a single repaint before them all, instead of one repaint each.
const QList<Statement>& presetDataNested()
{
    static const QList<Statement> list = family("PresetData", "ParameterNested", 100, "varchar");
    return list;
}

// Three columns and no UUID; no fill follows this group in the step.
const QList<Statement>& cueListColumns()
{
    static const QList<Statement> list = named(
        "CueList", {{"CueIndex", "integer"}, {"SequenceIndex", "integer"}, {"LoopDestination", "varchar"}}, Label::NameAndTable);
    return list;
}

// Runs ahead of the four large CueData families. The UUID column added here has to be in place
// before the step calls UpdateCueDataUUID.
const QList<Statement>& cueDataColumns()
{
    static const QList<Statement> list
        = named("CueData", {{"UUID", "varchar"}, {"SequenceIndex", "integer"}}, Label::NameAndTable);
    return list;
}

// Four families of 100, so 400 columns. They stay separate lists instead of one flat list because
// the step repaints once for each family; joined together they would get one repaint for all 400.
const QList<QList<Statement>>& cueDataFamilies()
{
    static const QList<QList<Statement>> list = [] {
        QList<QList<Statement>> l;
        for (const char* stem : {"ParameterPresetID", "ParameterEffect", "ParameterEffectID", "ParameterEffectData"})
            l << family("CueData", stem, 100, "varchar");
        return l;
    }();
    return list;
}

// Two single preferences with the usual failure line, then six families of ten
// whose failure line has no full stop after the column name.
const QList<Statement>& showPreferenceColumns()
{
    // 62 statements: the two single preferences and six times ten numbered ones,
    // RigDataColSelectionNameUser1 to RigDataColSelectionNameUser10 first.
    static const QList<Statement> list = [] {
        QList<Statement> l
            = named("ShowPreferences", {{"Console_LowestOnIntensityValue", "double"}, {"RigData_ChannelBrackets", "boolean"}},
                    Label::NameAndTable);
        for (const char* stem : {"RigDataColSelectionNameUser", "RigDataColSelectionUser", "RigDataColWidthsUser",
                                 "CueListColSelectionNameUser", "CueListColSelectionUser", "CueListColWidthsUser"})
            l += family("ShowPreferences", stem, 10, "varchar", LogForm::NoFullStop);
        return l;
    }();
    return list;
}

// Puts rowID first and UUID last around the table's own columns. The list is taken by value, so a
// caller's list, such as the shared effect columns, is unchanged and can be used again. INTEGER
// PRIMARY KEY makes rowID the table's real row id in SQLite, and AUTOINCREMENT keeps the ids of
// deleted rows from being given out again.
QList<QPair<QString, QString>> keyed(QList<QPair<QString, QString>> columns)
{
    columns.prepend({QStringLiteral("rowID"), QStringLiteral("integer NOT NULL PRIMARY KEY AUTOINCREMENT")});
    columns.append({QStringLiteral("UUID"), QStringLiteral("varchar")});
    return columns;
}

// Twelve columns of its own, 14 with rowID and UUID. It is not part of consoleDataTables because
// the step creates it earlier, before the ShowPreferences columns.
Statement fixtureTypesTable()
{
    return consoleTable("FixtureTypes", keyed({{"FixtureTypeName", "varchar"},
                                               {"FixtureTypeMode", "varchar"},
                                               {"FixtureTypeIndex", "integer"},
                                               {"FixtureTypeShortName", "varchar"},
                                               {"NumParameters", "integer"},
                                               {"ParameterNames", "varchar"},
                                               {"NumPatchPoints", "integer"},
                                               {"PatchPointFixture", "integer"},
                                               {"PatchPointIntensity", "integer"},
                                               {"PatchPointColour", "integer"},
                                               {"PatchPointBeam", "integer"},
                                               {"PatchPointSupply", "integer"}}));
}

// Groups and the four effect tables, in the order they are created.
QList<Statement> consoleDataTables()
{
    // Five tables in all: Groups, MA2_Effect, MA2_EffectLine, MA2_EffectData and MA2_Form. None of
    // the statements refers to another table, so the order is not forced by the schema.
    QList<Statement> l;
    l << consoleTable(
        "Groups",
        keyed({{"GroupID", "varchar"}, {"GroupIDAsNumeric", "double"}, {"GroupName", "varchar"}, {"Channel_List", "varchar"}}));
    // The three columns that open MA2_Effect, MA2_EffectLine and MA2_EffectData alike, right after
    // rowID. A change here changes all three tables.
    const QList<QPair<QString, QString>> effectHead{
        {"Effect_Number", "varchar"}, {"Effect_NumberAsNumeric", "integer"}, {"Effect_Name", "varchar"}};
    // Effect_Default_Off_On_Overwritten is declared without a type.
    l << consoleTable("MA2_Effect", keyed(effectHead
                                          + QList<QPair<QString, QString>>{{"Effect_Default_Speed", "varchar"},
                                                                           {"Effect_Default_Auto_Start", "varchar"},
                                                                           {"Effect_Default_Auto_Stop", "varchar"},
                                                                           {"Effect_Default_Off_On_Overwritten", ""},
                                                                           {"Effect_Default_On_Off_Time", "varchar"},
                                                                           {"Effect_NumLines", "integer"},
                                                                           {"Effect_EffectLine_UUID_List", "varchar"}}));
    // A copy of the shared head, extended piece by piece. Types switch from varchar to integer and
    // back, so each run of equal types is a separate append; with rowID and UUID the table has 36
    // columns.
    QList<QPair<QString, QString>> line = effectHead;
    line.append({QStringLiteral("EffectLine_Number"), QStringLiteral("integer")});
    line += typed({"EffectLine_Attribute", "EffectLine_Blocks", "EffectLine_Groups", "EffectLine_Wings", "EffectLine_Rate",
                   "EffectLine_V1_A", "EffectLine_V1_B", "EffectLine_V2_A", "EffectLine_V2_B", "EffectLine_Phase_A",
                   "EffectLine_Phase_B", "EffectLine_Width_A", "EffectLine_Width_B", "EffectLine_PWM_Attack",
                   "EffectLine_PWM_Decay", "EffectLine_Interleave"},
                  "varchar");
    line += typed({"EffectLine_Flag_Form", "EffectLine_Flag_SubForm"}, "integer");
    line += typed({"EffectLine_Flag_PWM_Type", "EffectLine_Flag_Absolute_Mode", "EffectLine_Flag_Attack", "EffectLine_Flag_Decay",
                   "EffectLine_Flag_Reverse", "EffectLine_Flag_Bounce", "EffectLine_Flag_Speed_Master", "EffectLine_V1_P_Name",
                   "EffectLine_V1_P_ID", "EffectLine_V2_P_Name", "EffectLine_V2_P_ID", "EffectLine_Fixture_List"},
                  "varchar");
    l << consoleTable("MA2_EffectLine", keyed(line));
    // Starts again from the untouched head, not from the effect line columns. Three mixed columns
    // and seven varchars follow, 15 columns in the finished table.
    QList<QPair<QString, QString>> data = effectHead;
    data += QList<QPair<QString, QString>>{
        {"EffectData_Line", "integer"}, {"EffectData_Fixture", "varchar"}, {"EffectData_IsChannelNumber", "boolean"}};
    data += typed({"EffectData_Phase", "EffectData_Rate", "EffectData_V1", "EffectData_V2", "EffectData_Width",
                   "EffectData_PWM_Attack", "EffectData_PWM_Decay"},
                  "varchar");
    l << consoleTable("MA2_EffectData", keyed(data));
    QList<QPair<QString, QString>> form{{"Form_Number", "varchar"},
                                        {"Form_NumberAsNumeric", "integer"},
                                        {"Form_Name", "varchar"},
                                        {"Form_Display_2D", "varchar"}};
    // Each round adds four columns; for k = 3 these are SubForm_3_Used,
    // SubForm_3_Display_Special_Index, SubForm_3_Graph_Color and SubForm_3_Point_List. Sixteen
    // rounds give 64, and with the four Form columns, rowID and UUID the table has 70.
    for (int k = 1; k <= 16; ++k) {
        const QString sub = QStringLiteral("SubForm_") + QString::number(k);
        form.append({sub + QStringLiteral("_Used"), QStringLiteral("boolean")});
        form.append({sub + QStringLiteral("_Display_Special_Index"), QStringLiteral("varchar")});
        form.append({sub + QStringLiteral("_Graph_Color"), QStringLiteral("varchar")});
        form.append({sub + QStringLiteral("_Point_List"), QStringLiteral("varchar")});
    }
    l << consoleTable("MA2_Form", keyed(form));
    return l;
}

// Each statement right after a repaint of its own.
void eachRepainted(ShowUpgradeStep& step, const QList<Statement>& statements)
{
    // No repaint follows the last statement; a caller that wants one adds it, as the step from 8
    // to 9 does. An empty list causes no repaint at all.
    for (const Statement& s : statements) {
        step.Repaint();
        step.Run(s);
    }
}

// A repaint, then the statements with none between them.
void repaintedOnce(ShowUpgradeStep& step, const QList<Statement>& statements)
{
    // Hands the whole list to the step in one call. It serves the long families and the new
    // tables, and it repaints even for an empty list.
    step.Repaint();
    step.Run(statements);
}

// A repaint, whether or not the fill runs; the fill only while nothing failed,
// and a fill that fails fails the step.
void fill(ShowUpgradeStep& step, bool (*filler)())
{
    // The filler is a plain function that is not given the step, so its result has to be carried
    // over here by Fail. Ok is tested first, and the filler is not called when it is false: the
    // UUID column it relies on may then not have been added.
    step.Repaint();
    if (step.Ok() && !filler())
        step.Fail();
}

} // namespace

bool UpdateShowDBVersion_From_8_To_9()
{
    return ShowUpgradeStep::Run(8, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_8_To_9"), versionRecord(9),
                                [](ShowUpgradeStep& step) {
                                    // With three statements this makes four repaints, one before
                                    // each and a last one after the index.
                                    step.ShowProgress();
                                    eachRepainted(step, version9Statements());
                                    step.Repaint();
                                });
}

bool UpdateShowDBVersion_From_9_To_10()
{
    return ShowUpgradeStep::Run(9, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_9_To_10"), versionRecord(10),
                                [](ShowUpgradeStep& step) {
                                    // The order is what keeps the fills working: the columns of a
                                    // table, its UUID included, are added before that table's rows
                                    // are keyed. Patch, PresetData and CueData go through this in
                                    // turn. A column group moved below its fill would leave the
                                    // fill without the column.
                                    step.ShowProgress();
                                    eachRepainted(step, patchColumns());
                                    fill(step, UpdatePatchUUID);
                                    eachRepainted(step, presetDataColumns());
                                    repaintedOnce(step, presetDataNested());
                                    fill(step, UpdatePresetDataUUID);
                                    eachRepainted(step, cueListColumns());
                                    eachRepainted(step, cueDataColumns());
                                    // One repaint for each of the four families, so the window is
                                    // refreshed after every 100 columns.
                                    for (const QList<Statement>& f : cueDataFamilies())
                                        repaintedOnce(step, f);
                                    fill(step, UpdateCueDataUUID);
                                    // The braces wrap the single statement in a list, as
                                    // repaintedOnce takes no lone statement.
                                    repaintedOnce(step, {fixtureTypesTable()});
                                    eachRepainted(step, showPreferenceColumns());
                                    repaintedOnce(step, consoleDataTables());
                                });
}

} // namespace ShowDBTools
