/*
 * Opens each name of one big table in the started program, while the debug log, the shown windows
 * and the prompts are recorded, and judges the row by what was recorded. rows() feeds both halves:
 * the parameterized suite that does the opening, and a second test that scans the files under src/
 * with regular expressions and looks each found name up among the rows. tableName() joins the two
 * halves, since its text is the map key on both sides. Start, show and chosen file come before the
 * recording, so their own output is not charged to an entry.
 */
#include "InstalledFixture.h"

#include "app/AppWindows.h"
#include "common/diagnostics/DebugMenuItem.h"
#include "mainwindow/MainWindowDialogs.h"
#include "platform/runtime/DebugLog.h"
#include "reports/CScrollerMove_Data.h"
#include "reports/coded/CodeReportInput.h"
#include "reports/coded/IScrollerMoveData.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "support/DebugMenuEntries.h"
#include "support/ModalWindows.h"
#include "support/TestData.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <cctype>
#include <set>

// Every name the program opens through a table of entries, opened in the
// program as start-up installs it: this binary holds nothing else, so no
// other test's entry can stand in for one the program lacks. A row fails
// when its opening writes a "not available yet" line, and a Debug entry also
// when it shows nothing at all. A second check reads the sources and wants a
// row for every name they open or install.

namespace {

// A new value needs a case in tableName() and one in the switch of the test body. A table without
// a pattern in namesOpenedInTheSources(), as Engines has none, is not compared with the sources.
enum class Table { AppWindows, MainWindowDialogs, ReportKitDialogs, DebugMenu, Engines };

// More than a label: the text is the map key on both sides of the source check and the prefix of
// the generated test names. The last comparison of that check spells "MainWindowDialogs" out as a
// key, so the two must change together.
const char* tableName(Table table)
{
    switch (table) {
    case Table::AppWindows: return "AppWindows";
    case Table::MainWindowDialogs: return "MainWindowDialogs";
    case Table::ReportKitDialogs: return "ReportKitDialogs";
    case Table::DebugMenu: return "DebugMenu";
    case Table::Engines: return "Engines";
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point at a missing case.
    return "";
}

// What a row hands the entry, as its caller in the program does; `file` is an
// empty file of the row's own, where the caller hands a file the user chose.
using Args = std::function<QVariantList(const QString& file)>;

// ValuesIn() copies the rows when the suite is set up, long before a fixture exists. A row
// therefore holds its arguments as a callable, run in the test body once the path of the file is
// known.
struct EntryRow {
    Table table;
    QString name;
    // Opened over a new show (the main window's entries always are).
    bool show = false;
    // Must hold a callable: the test body calls it without a check, and an empty std::function
    // would throw. The builders below fall back on none() for that reason.
    Args args;
};

// GoogleTest finds this overload through the argument's namespace and prints the row with it in a
// failure, instead of the bytes of the struct.
void PrintTo(const EntryRow& row, std::ostream* os) { *os << tableName(row.table) << ' ' << row.name.toStdString(); }

QVariantList none(const QString&) { return {}; }

// Inside the fixture's methods `app` is the inherited program object, which hides this function.
// It works as a row builder at namespace scope, as in rows().
EntryRow app(const char* name) { return {Table::AppWindows, QString::fromLatin1(name), false, none}; }
// `show`: its caller is the report page of an open show, not the designer.
EntryRow kit(const char* name, bool show = false) { return {Table::ReportKitDialogs, QString::fromLatin1(name), show, none}; }
// The tag has to be spelled as in the DebugMenuItem::SetAction call, because the source check
// compares the two texts exactly. "Vx76 XML..." keeps its dots for that reason, and
// chooseDebugEntry() adds them where a tag has none.
EntryRow debug(const char* tag, bool show = false) { return {Table::DebugMenu, QString::fromLatin1(tag), show, none}; }
// Sets `show` to true because the test body dereferences the show for this table. A
// MainWindowDialogs row without one would dereference null.
EntryRow window(const char* name, Args args = none) { return {Table::MainWindowDialogs, QString::fromLatin1(name), true, args}; }

// Built anew at each call, once for the suite and once for the source check. A Debug tag may stand
// here twice when `show` differs, as "EOS" does; the source check folds both into one set entry,
// and rowName() keeps the test names apart.
std::vector<EntryRow> rows()
{
    const auto path = [](const QString& file) { return QVariantList{file}; };
    const auto pathAndNo = [](const QString& file) { return QVariantList{file, false}; };
    return {
        app("dlogManageScripts"),
        app("dlogScriptEditor"),
        app("windDIPSwitchCalculator"),

        window("ExportRigTextFile",
               [](const QString&) {
                   return QVariantList{",", QString(), true, false, false};
               }),
        window("ImportConsoleDataEOSCSV", pathAndNo),
        window("ImportConsoleDataHog4XML", pathAndNo),
        window("ImportConsoleDataVx76XML",
               [](const QString& file) {
                   return QVariantList{true, file, false};
               }),
        window("ImportConsoleDataWholeHog2",
               [](const QString& file) {
                   return QVariantList{file, "1", false};
               }),
        window("ImportHog2CueList", pathAndNo),
        window("ImportRigTextFile",
               [](const QString& file) {
                   return QVariantList{file, ",", false, false};
               }),
        window("PageSetupDialog"),
        window("WindProfiles"),
        window("dlogCameraSetup", [](const QString&) { return QVariantList{"Show"}; }),
        window("dlogChangeFixtureType"),
        window("dlogConvertLocation"),
        window("dlogCopyCuePhoto"),
        window("dlogCueListColumnSelect"),
        window("dlogDuplicateFixtures"),
        window("dlogExportPhotos"),
        window("dlogImportCueListCSV", path),
        window("dlogImportGrandMA"),
        window("dlogImportRigCSV", path),
        window("dlogImportThreaded", path),
        window("dlogMA2ChooseFiles"),
        window("dlogMA3ChooseFiles"),
        window("dlogManageConsoleData"),
        window("dlogManageFixtureTypes"),
        window("dlogManagePositions"),
        window("dlogManageReports"),
        window("dlogNameCopiedReportTemplate", [](const QString&) { return QVariantList{"Copy of Report"}; }),
        window("dlogNameSystem"),
        window("dlogOSCSetup"),
        window("dlogPatch"),
        window("dlogPresetUse"),
        window("dlogProductionInfo"),
        window("dlogRedundantMoves"),
        window("dlogResizeImages", [](const QString&) { return QVariantList{0}; }),
        window("dlogResizeProgress", [](const QString&) { return QVariantList{0}; }),
        window("dlogRigDataColumnSelect"),
        window("dlogRigTextExport"),
        window("dlogSelectCue"),
        window("dlogSetupCameraHighSierra", [](const QString&) { return QVariantList{"Show"}; }),
        window("dlogSetupMSC"),
        window("dlogSystems"),
        window("dlogUniverses"),
        window("dlogUpdateFromPatch"),
        window("dlogUpdateRigFromConsole"),
        window("dlogVx76"),
        window("dlogVx76AEProgress"),
        window("floatGrandMA2Telnet"),
        window("floatWatchFolder"),
        window("modORVImport.ImportORVDocument"),
        window("modVx76Commands.IsVx76ApplicationRunning"),
        window("windAddFixtures", [](const QString&) { return QVariantList{false}; }),
        window("windConsoleProfiles"),
        window("windCountOutput"),

        kit("dlgDynamicParametersSetup"),
        kit("dlgMargins"),
        kit("dlgPageSize"),
        kit("dlgParameterAskUser"),
        kit("dlogAbout"),
        kit("dlogChooseReportType", true),
        kit("dlogReportOptions_CueMoves", true),
        kit("dlogReportOptions_ScrollerMove", true),
        kit("winBandEditor"),
        kit("winConstants"),
        kit("winDBConnection"),
        kit("winDBFilter"),
        kit("winDBRelations"),
        kit("winDuplicateRight"),
        kit("winImageViewer"),
        kit("winPreferences"),
        kit("winStyleEditor"),
        // Installed, though the kit builds these itself where it uses them.
        kit("winEditTextProperty"),
        kit("winInput"),
        kit("winReportDesigner"),

        debug("System Information"),
        debug("Cue List Command"),
        debug("Preset Doc Command"),
        debug("Lua Script"),
        debug("Telnet Terminal"),
        debug("Web Server"),
        debug("Timecode"),
        debug("Database"),
        debug("Counting"),
        debug("EOS"),
        debug("EOS", true),
        debug("Hog4", true),
        debug("Vx76 XML...", true),

        {Table::Engines, QStringLiteral("CScrollerMove_Data"), true, none},
        {Table::Engines, QStringLiteral("ScriptMaster"), false, none},
    };
}

class InstalledEntries : public InstalledFixture, public ::testing::WithParamInterface<EntryRow> {
protected:
    // The caption looked up is the tag with "..." added unless it ends so already: "Lua Script"
    // becomes "Lua Script...", "Vx76 XML..." stays. The menu is built first, so that there is an
    // entry to find. A failed assertion leaves only this helper, and the test body goes on to its
    // own checks.
    void chooseDebugEntry(const QString& tag)
    {
        app.BuildDebugMenu();
        const QString caption = tag.endsWith(QLatin1String("...")) ? tag : tag + QStringLiteral("...");
        const std::shared_ptr<DebugMenuItem> item = DebugMenuEntry(caption);
        ASSERT_TRUE(item) << "no Debug entry " << caption.toStdString();
        item->Event_Action();
    }

    // Engines have no window, so what they produce is checked here instead. Each name other than
    // "CScrollerMove_Data" takes the script branch, so a further engine row needs a branch of its
    // own. `show` is dereferenced in the first branch alone, whose row asks for a show.
    void openEngine(const QString& name, windMain* show)
    {
        if (name == QLatin1String("CScrollerMove_Data")) {
            CodeReportInput input;
            input.scrollerMoveCueList = QStringLiteral("1");
            const auto data = IScrollerMoveData::CurrentMaker()(show->ShowDB(), input);
            // The maker hands back the interface. The cast tells whether the concrete engine is
            // behind it, and a null result fails here too.
            EXPECT_TRUE(dynamic_cast<CScrollerMove_Data*>(data.get()));
        } else {
            ScriptMaster master;
            master.Source = QStringLiteral("Dim ok As Integer = 1");
            EXPECT_TRUE(master.Precompile(0)) << master.LastError.toStdString();
        }
    }
};

TEST_P(InstalledEntries, OpenWithoutANotAvailableLine)
{
    const EntryRow& row = GetParam();
    start();
    // Stays null for rows without a show. ReportKitDialogs::Open receives it as it is, so the
    // designer's dialogs are opened with a null document.
    windMain* show = row.show ? app.CreateNewDocument() : nullptr;
    if (row.show) {
        ASSERT_TRUE(show);
    }
    const QString file = home.path() + QStringLiteral("/chosen.txt");
    QFile chosen(file);
    // Opening for writing creates the file. It is closed before the entry runs, so the entry does
    // not meet a handle of the test's on the same path.
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.close();
    const QVariantList args = row.args(file);
    DebugLog::Capture log;
    ShownWindows shown;
    {
        // The closer lives just for the opening; the log and the shown windows are judged after
        // this scope has ended.
        WindowCloser closer;
        switch (row.table) {
        case Table::AppWindows: AppWindows::Open(row.name, args); break;
        case Table::MainWindowDialogs:
            EXPECT_TRUE(MainWindowDialogs::HasFactory(row.name));
            MainWindowDialogs::Open(row.name, *show, args);
            break;
        case Table::ReportKitDialogs:
            EXPECT_TRUE(ReportKitDialogs::HasFactory(row.name));
            ReportKitDialogs::Open(row.name, show, args);
            break;
        case Table::DebugMenu: chooseDebugEntry(row.name); break;
        case Table::Engines: openEngine(row.name, show); break;
        }
    }
    for (const QString& line : log.lines())
        EXPECT_FALSE(line.contains(QLatin1String("not available yet"))) << line.toStdString();
    // A tag without an action says nothing; its entry shows nothing either.
    if (row.table == Table::DebugMenu) {
        // A prompt counts as well as a window, since an entry may answer with a message instead of
        // a dialog.
        EXPECT_TRUE(shown.count() > 0 || !prompts.shown().isEmpty()) << "nothing opened";
    }
}

// Parameter names must be unique and may hold only letters, digits and underscores. The suffix
// separates DebugMenu_EOS from DebugMenu_EOS_WithAShow. It is given to Debug rows alone, so a name
// of another table listed with and without a show would clash.
std::string rowName(const ::testing::TestParamInfo<EntryRow>& info)
{
    std::string name = std::string(tableName(info.param.table)) + '_' + info.param.name.toStdString();
    if (info.param.show && info.param.table == Table::DebugMenu)
        name += "_WithAShow";
    // isalnum() is undefined for negative values, which a plain char can hold, hence the cast.
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Program, InstalledEntries, ::testing::ValuesIn(rows()), rowName);

// ---- The rows against the sources ----

// The names the sources hand to each table's opener or install in it, read
// from every file under src/: a literal first argument of the call, or (for
// the report options, chosen in a branch) the literal given to the variable
// the opener is passed.
std::map<QString, std::set<QString>> namesOpenedInTheSources()
{
    const QString src = QDir(TestDataDir() + QStringLiteral("/../../src")).absolutePath();
    // The loop reads captured(1), so the name must be the first capturing group; the optional
    // QStringLiteral( is grouped without capturing for that reason. The \s* lets a call break its
    // line before the literal. Several patterns may name the same table, and their finds merge
    // into one set.
    const std::pair<Table, QRegularExpression> openers[] = {
        {Table::AppWindows, QRegularExpression(R"re((?:AppWindows::Open|OpenWindow)\(\s*QStringLiteral\("([^"]+)"\))re")},
        {Table::MainWindowDialogs,
         QRegularExpression(R"re((?:MainWindowDialogs::Open|OpenDialog|openDialog)\(\s*(?:QStringLiteral\()?"([^"]+)")re")},
        {Table::ReportKitDialogs, QRegularExpression(R"re(ReportKitDialogs::Open\(\s*QStringLiteral\("([^"]+)"\))re")},
        {Table::ReportKitDialogs, QRegularExpression(R"re(optionsDialog = "([^"]+)")re")},
        {Table::DebugMenu, QRegularExpression(R"re(DebugMenuItem::SetAction\(\s*QStringLiteral\("([^"]+)"\))re")},
        // What start-up installs, opened by the code or not.
        {Table::AppWindows, QRegularExpression(R"re(AppWindows::SetFactory\(\s*QStringLiteral\("([^"]+)"\))re")},
        {Table::MainWindowDialogs, QRegularExpression(R"re(MainWindowDialogs::SetFactory\(\s*QStringLiteral\("([^"]+)"\))re")},
        {Table::ReportKitDialogs, QRegularExpression(R"re(ReportKitDialogs::SetFactory\(\s*QStringLiteral\("([^"]+)"\))re")},
    };
    std::map<QString, std::set<QString>> found;
    QDirIterator files(src, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++read;
        const QString text = QString::fromUtf8(file.readAll());
        for (const auto& [table, pattern] : openers)
            for (auto match = pattern.globalMatch(text); match.hasNext();)
                found[QString::fromLatin1(tableName(table))].insert(match.next().captured(1));
    }
    // An unreadable file is skipped without a failure. With a wrong folder no name would be found
    // and the caller's loop would pass having compared nothing; this count prevents that.
    EXPECT_GT(read, 0) << src.toStdString();
    return found;
}

// The loop works one way: a found name without a row fails, while a row the patterns never find
// does not. listed[table] creates an empty set for a table without rows, so each name found for it
// is reported.
TEST(InstalledEntryRows, NameEveryNameTheSourcesOpenOrInstall)
{
    std::map<QString, std::set<QString>> listed;
    for (const EntryRow& row : rows())
        listed[QString::fromLatin1(tableName(row.table))].insert(row.name);
    for (const auto& [table, names] : namesOpenedInTheSources())
        for (const QString& name : names)
            EXPECT_TRUE(listed[table].count(name)) << table.toStdString() << ": " << name.toStdString() << " has no row";
    // The main window's own list of what it opens is the same set.
    const QStringList classes = MainWindowDialogs::DialogClasses();
    // Unlike the loop above, this compares both ways: a class without a row and a row without a
    // class both fail. Order and duplicates drop out in the sets.
    EXPECT_EQ(std::set<QString>(classes.begin(), classes.end()), listed[QStringLiteral("MainWindowDialogs")]);
}

} // namespace
