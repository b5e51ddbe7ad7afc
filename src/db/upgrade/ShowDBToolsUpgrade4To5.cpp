// The show upgrade from version 4 to 5 (part of the ShowDBTools module).

#include "db/ShowDBSchema.h"
#include "db/upgrade/DBUpgrade.h"
#include "db/upgrade/ShowDBToolsUpgradeSteps.h"
#include "db/upgrade/ShowUpgradeStep.h"

namespace ShowDBTools {

namespace {

using Statement = ShowUpgradeStep::Statement;

// The eleven single columns, in order.
const QList<Statement>& version5Columns()
{
    static const QList<Statement> list = [] {
        QList<Statement> l;
        const QString v = QStringLiteral("varchar"), i = QStringLiteral("integer");
        auto add = [&](const char* table, const QString& column, const QString& type) {
            Statement s = ShowUpgradeStep::Column(QLatin1String(table), column, type);
            s.failureLogStart = ShowUpgradeStep::ColumnFailureLog(QLatin1String(table), column);
            l << s;
        };
        add("Gobo_GoboLib", QStringLiteral("Catagory"), v);
        add("ReportTemplates", QStringLiteral("UUID"), v);
        add("ReferenceImages", QStringLiteral("ImageFileName"), v);
        add("ReferenceImages", QStringLiteral("ImageVectorData"), v);
        add("ReferenceImages", QStringLiteral("UUID"), v);
        for (int n = 1; n <= 4; ++n)
            add("CueList_CueInfo", QStringLiteral("Image%1UseReference").arg(n), i);
        add("CueList", QStringLiteral("UUID"), v);
        add("CueList", QStringLiteral("ChangedFields"), v);
        return l;
    }();
    return list;
}

// Positions 21 to 32 of colour wheels 1 to 3: wheel, position, then Man, ID, Title.
const QStringList& colourPositionColumns()
{
    static const QStringList list = [] {
        QStringList l;
        for (int w = 1; w <= 3; ++w)
            for (int p = 21; p <= 32; ++p)
                for (const char* field : {"Man", "ID", "Title"})
                    l << QStringLiteral("ColourLoad_Wh%1_Pos%2_").arg(w).arg(p) + QLatin1String(field);
        return l;
    }();
    return list;
}

// What the colour-position groups carry from one to the next: whether any of
// their statements failed, and the messages of all that did, each ended by a
// line end.
struct ColourPositionErrors {
    bool failed = false;
    QString collected;
};

// One colour-position group, judged after its 108 statements by everything
// collected so far: a duplicate column anywhere in the text lets it pass (two
// log lines), as long as every column of this group is there; otherwise one box
// lists the messages and the step fails. Without that last condition a table
// whose columns could not be added would be counted as upgraded.
void addColourPositions(ShowUpgradeStep& step, const QString& table, ColourPositionErrors& errors)
{
    for (const QString& column : colourPositionColumns()) {
        QString message;
        if (!step.Execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" ADD ") + column + QStringLiteral(" varchar"),
                          message)) {
            errors.failed = true;
            errors.collected += message + step.EOL();
        }
    }
    if (errors.failed) {
        if (DBUpgrade::MentionsDuplicateColumn(errors.collected)
            && DBUpgrade::MissingColumns(step.DB(), table, colourPositionColumns()).isEmpty()) {
            step.Log(QStringLiteral("mDocument.showDB - Duplicate column: ColourLoad_Wh"));
            step.Log(QStringLiteral("mDocument.showDB - ErrorMessage: ") + errors.collected);
        } else {
            step.Msg(QStringLiteral("showDB Update Error.") + step.EOL()
                     + QStringLiteral("Unable to add columns - ColourLoad_Wh.") + step.EOL() + errors.collected);
            step.Log(QStringLiteral("showDB update error (") + table
                     + QStringLiteral(") - Unable to add column ColourLoad_Wh. DB error : ") + errors.collected);
            step.Fail();
        }
        step.RequireTransaction();
    }
    step.Repaint();
}

Statement consoleFixtureProfilesTable()
{
    Statement s;
    s.kind = Statement::Kind::Table;
    // The text a new show creates the table with.
    s.sql = ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("Console_FixtureProfiles")));
    s.table = s.name = QStringLiteral("Console_FixtureProfiles");
    s.duplicateLine = QStringLiteral("ShowDB - Duplicate column: Console_FixtureProfiles table");
    s.boxTitle = QStringLiteral("Show Database Update Error.");
    s.boxLine = QStringLiteral("Unable to add table - Console_FixtureProfiles.");
    return s;
}

struct UUIDPassTexts {
    const char* table;
    const char* boxTitle;
    const char* logStart;
};
constexpr UUIDPassTexts kBeforeConsoleProfiles[] = {
    {"Profile_WheelLoad", "Profile Wheel Load Update Error !", "Profile_WheelLoad Update error : "},
    {"WheelLoad", "Wheel Load Update Error !", "WheelLoad Update error : "},
    {"Universes", "Universe Update Error !", "Universe Update error : "},
    {"Gobo_GoboLib", "Gobo_GoboLib Update Error !", "Gobo_GoboLib Update error : "},
};
// Report templates and reference images are loaded by UUID: the keys this step
// adds to them are filled too, or every older one would be out of reach.
constexpr UUIDPassTexts kAfterConsoleProfiles[] = {
    {"CueList_CueInfo", "CueList_CueInfo Update Error !", "CueList_CueInfo Update error : "},
    {"CueList", "CueList Update Error !", "CueList Update error : "},
    {"Systems", "Systems Update Error !", "Systems Update error : "},
    {"ReportTemplates", "ReportTemplates Update Error !", "ReportTemplates Update error : "},
    {"ReferenceImages", "ReferenceImages Update Error !", "ReferenceImages Update error : "},
};

void uuidPasses(ShowUpgradeStep& step, const auto& passes)
{
    for (const UUIDPassTexts& p : passes) {
        step.UUIDPass(QLatin1String(p.table), QLatin1String(p.boxTitle), QLatin1String(p.logStart));
        step.Repaint();
    }
}

} // namespace

bool UpdateShowDBVersion_From_4_To_5()
{
    return ShowUpgradeStep::Run(4, QStringLiteral("ShowDBTools.UpdateShowDBVersion_From_4_To_5"),
                                {{QStringLiteral("ShowDatabaseVersion"), 5},
                                 {QStringLiteral("ProfileDatabaseVersion"), 4},
                                 {QStringLiteral("GoboDatabaseVersion"), 3}},
                                [](ShowUpgradeStep& step) {
                                    step.ShowProgress();
                                    for (const Statement& s : version5Columns()) {
                                        step.Run(s);
                                        step.Repaint();
                                    }
                                    ColourPositionErrors colourErrors;
                                    addColourPositions(step, QStringLiteral("WheelLoad"), colourErrors);
                                    addColourPositions(step, QStringLiteral("Profile_WheelLoad"), colourErrors);
                                    step.ProfilePass();
                                    step.Repaint();
                                    uuidPasses(step, kBeforeConsoleProfiles);
                                    step.Run(consoleFixtureProfilesTable());
                                    uuidPasses(step, kAfterConsoleProfiles);
                                });
}

} // namespace ShowDBTools
