// The show upgrades from version 5 to 6, 6 to 7 and 7 to 8 (part of the
// ShowDBTools module): schema statements only, each step under its progress
// window with a repaint after every statement.

#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowUpgradeStep.h"

namespace ShowDBTools {

namespace {

using Statement = ShowUpgradeStep::Statement;
using Label = ShowUpgradeStep::Label;
using LogForm = ShowUpgradeStep::LogForm;

// Each step in this group records the same profile and gobo versions, 4 and 3; just the show
// number differs, so the step from 7 to 8 passes 8 and records 8, 4 and 3.
QList<QPair<QString, QVariant>> versionRecord(int show)
{
    return {{QStringLiteral("ShowDatabaseVersion"), show},
            {QStringLiteral("ProfileDatabaseVersion"), 4},
            {QStringLiteral("GoboDatabaseVersion"), 3}};
}

// Fixes the label and log form for the columns of versions 6 to 8, so the lists below give only
// table, column and type. The texts go through QLatin1String and must stay within Latin-1.
Statement column(const char* table, const char* column, const char* type)
{
    return ShowUpgradeStep::Column(QLatin1String(table), QLatin1String(column), QLatin1String(type), Label::Name,
                                   LogForm::FullStop);
}

// An index of version 6: any failure, one that exists included, shows its box
// (its own first line, then the message) and nothing else.
Statement index6(const char* name, const char* table, const char* sql, const char* boxTitle)
{
    Statement s;
    s.kind = Statement::Kind::Index;
    s.sql = QLatin1String(sql);
    s.table = QLatin1String(table);
    s.name = QLatin1String(name);
    s.boxTitle = QLatin1String(boxTitle);
    s.existingExcuses = false;
    s.failureFails = false;
    return s;
}

// Built on the first call and shared afterwards. The order matters to the indexes: those on
// PresetData_PresetInfo, CueList_CueInfo and Fixtures cover UUID or PresetUUID columns that the
// step from 3 to 4 adds, so that step has to come first.
const QList<Statement>& version6Statements()
{
    static const QList<Statement> list{
        column("PresetData_PresetInfo", "CueIsChannelSpecific", "Boolean"),
        ShowUpgradeStep::NewTable(QStringLiteral("RigCheck"),
                                  QStringLiteral("CREATE TABLE RigCheck ( rowID integer NOT NULL PRIMARY KEY AUTOINCREMENT,"
                                                 "SequenceID varchar,FromCue Double,ToCue Double,UUID varchar)"),
                                  QStringLiteral("showDB update error (RigCheck) - Unable to add table RigCheck. DB error : ")),
        index6("PresetInfo_Index", "PresetData_PresetInfo",
               "CREATE INDEX PresetInfo_Index ON PresetData_PresetInfo (UUID,PresetUUID)", "PresetInfo_Index Database Error"),
        index6("CueInfo_Index", "CueList_CueInfo", "CREATE INDEX CueInfo_Index ON CueList_CueInfo (UUID,SequenceID,CueNumber)",
               "CueInfo_Index Database Error"),
        index6("Fixtures_Index", "Fixtures", "CREATE INDEX Fixtures_Index ON Fixtures (UUID,Channel)",
               "Fixtures_Index Database Error"),
        index6("ReferenceImage_Index", "ReferenceImages",
               "CREATE INDEX ReferenceImage_Index ON ReferenceImages (UUID,ImageRefID)", "ReferenceImage_Index Database Error"),
        index6("PresetData_Index", "PresetData", "CREATE INDEX PresetData_Index ON PresetData (Channel,Fixture,PresetType)",
               "PresetData_Index Index Database Error"),
    };
    return list;
}

// Yields 24 columns: 15 for CueList, 7 varchar and one double for CueList_CueInfo, and one for
// ProductionInfo. The spelling "Seperator" is part of the stored column names; correcting it here
// would create different columns from those in shows already upgraded.
const QList<Statement>& version8Statements()
{
    // The lambda is called once, when the static is initialised, so the list can be filled by
    // loops and still be const for its readers.
    static const QList<Statement> list = [] {
        QList<Statement> l;
        for (const char* c : {"UpDelayTime", "Duration", "Block", "Assert", "AllFade", "Follow", "Curve", "ExternalLinks",
                              "TriggerTime", "Mode", "AE", "Path", "LoopCount", "LoopTime", "Preheat"})
            l << column("CueList", c, "varchar");
        for (const char* c :
             {"Action", "Description", "ML_Description", "Page", "SeperatorType", "SeperatorTitle", "SeperatorNote"})
            l << column("CueList_CueInfo", c, "varchar");
        l << column("CueList_CueInfo", "SeperatorBPM", "double");
        l << column("ProductionInfo", "ProductionImportFileName", "varchar");
        return l;
    }();
    return list;
}

// Shows the window, then each statement followed by a repaint.
void runRepainted(ShowUpgradeStep& step, const QList<Statement>& statements)
{
    // The window has to be up before the first repaint. The loop looks at no result: each
    // statement is handed to the step even after an earlier one failed. Seven statements, as in
    // version 6, give eight repaints.
    step.ShowProgress();
    step.Repaint();
    for (const Statement& s : statements) {
        step.Run(s);
        step.Repaint();
    }
}

} // namespace

// The 5 is the version the step starts from and versionRecord(6) the one it records; the two must
// stay one apart, as in the functions below.
bool UpdateShowDBVersion_From_5_To_6()
{
    return ShowUpgradeStep::Run(5, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_5_To_6"), versionRecord(6),
                                [](ShowUpgradeStep& step) { runRepainted(step, version6Statements()); });
}

bool UpdateShowDBVersion_From_6_To_7()
{
    return ShowUpgradeStep::Run(6, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_6_To_7"), versionRecord(7),
                                [](ShowUpgradeStep& step) {
                                    runRepainted(step, {column("ShowPreferences", "Console_MainShowSequence", "varchar")});
                                    // A repaint on top of the one that follows the statement, so
                                    // this single column gets three: one before it and two after.
                                    step.Repaint();
                                });
}

bool UpdateShowDBVersion_From_7_To_8()
{
    // The lambda captures nothing; the statements come from the shared static list, which
    // runRepainted takes by reference without a copy.
    return ShowUpgradeStep::Run(7, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_7_To_8"), versionRecord(8),
                                [](ShowUpgradeStep& step) { runRepainted(step, version8Statements()); });
}

} // namespace ShowDBTools
