// A select on the open show that fails is written to the debug log as the
// show's shared select writes it, whichever road runs it: each row makes one
// table of a new show unreadable, runs a caller's road, and finds exactly the
// failed selects' lines and nothing else changed.

#include "app/AppTestFixture.h"

#include "commands/CommandGroupBase.h"
#include "commands/CommandHistory.h"
#include "common/ProductInfo.h"
#include "common/controls/KEPopupMenu.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "common/listsheet/ListSheet.h"
#include "common/progress/ImportProgressState.h"
#include "common/text/modVx76Commands.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "imports/ConsoleDataOps.h"
#include "imports/eos/EOS_CONSOLE.h"
#include "imports/eos/EosCsvImport.h"
#include "imports/hog/modHog2Import.h"
#include "imports/ma1/thrdImportMA1Devices.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2FixtureTypes.h"
#include "imports/ma2/thrdImportMA2Groups.h"
#include "imports/ma3/CMA3Preset.h"
#include "imports/ma3/MA3ImportContext.h"
#include "imports/ma3/MA3ImportRun.h"
#include "imports/ma3/modMA3Import.h"
#include "imports/vx76/Vx76ImportContext.h"
#include "imports/vx76/modVx76DocumentImport.h"
#include "imports/vx76/push/dlogVx76AEProgress.h"
#include "photos/export/dlogExportPhotos.h"
#include "photos/resize/ResizeImages.h"
#include "platform/runtime/DebugLog.h"
#include "platform/widgets/FwListBox.h"
#include "platform/runtime/OrvException.h"
#include "presets/data/PresetLastImport.h"
#include "presets/documentation/PresetDocAdding.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/documentation/dlogAddPreset.h"
#include "presets/documentation/dlogAddUserSort.h"
#include "presets/documentation/thrdPopulatePresetList.h"
#include "presets/reconciliation/modReconciliation.h"
#include "presets/usage/CChannelUsageProcessor.h"
#include "presets/usage/ChannelUsageRunInput.h"
#include "records/console/CFixtureTypeCache.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "rig/systems/dlogSystems.h"
#include "rig/view/cntRigData.h"

#include <QFile>

#include <cctype>
#include <ostream>

namespace {

// Declared ahead because a row's functions take the fixture by reference, while the fixture in
// turn takes the row as its parameter type.
class FailedShowSelects;

// Rows are filled by position: name, table, selects, road, seed, shown. A row that expects
// messages but needs no seed must therefore still write {} in the seed's place, and a new field
// belongs at the end with a default.
struct FailedSelectRow {
    const char* name;
    // The table the road reads, renamed away while the road runs.
    const char* table;
    // The failed selects' texts (their lines may come in any order).
    QStringList selects;
    // Runs while the table is away and the log is captured. An ASSERT inside it leaves only this
    // function, so the test body still puts the table back and makes its own comparisons.
    std::function<void(FailedShowSelects&)> road;
    // Rows the road finds in the show; none when it needs none.
    std::function<void(FailedShowSelects&)> seed = {};
    // The messages and dialogs the road shows (its confirmations).
    QStringList shown = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure.
// Without it the row would be printed as raw bytes.
void PrintTo(const FailedSelectRow& row, std::ostream* os) { *os << row.name; }

// GoogleTest takes only letters, digits and underscores in a parameter's name and wants each name
// once. Everything else is dropped, so "Eos label cache" becomes "Eoslabelcache"; two rows that
// differ only in spaces or punctuation would clash.
std::string rowName(const ::testing::TestParamInfo<FailedSelectRow>& info)
{
    std::string out;
    // The cast matters because isalnum is undefined for a negative char.
    for (const char* c = info.param.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            out += *c;
    return out;
}

// Every row runs on a new show in its own window. The using declarations make the window and the
// prompts public, since the roads and seeds are lambdas outside the class that only hold a
// reference to it.
class FailedShowSelects : public AppShowWindowFixture, public ::testing::WithParamInterface<FailedSelectRow> {
public:
    using AppShowWindowFixture::window;
    using AppTestFixture::prompts;
    void SetUp() override
    {
        AppTestFixture::SetUp();
        // The history is reached through static calls and not through the window, so it is emptied
        // here and again in TearDown. Otherwise an entry of another test could supply the undo
        // text that the test compares.
        CommandHistory::ClearCommandHistory();
        window = app.CreateNewDocument();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no road runs without a
        // window. TearDown still runs.
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the window goes first, then the history, and the application's
        // own fixture last.
        closeShowWindow();
        CommandHistory::ClearCommandHistory();
        AppTestFixture::TearDown();
    }

    std::shared_ptr<SQLiteDatabase> db() const { return window->ShowDB(); }
    // For statements that must succeed, such as the seeds and the renames. The ASSERT ends only
    // this helper, so a caller goes on after a failure, but the test is marked failed with the
    // statement and the database's message.
    void sql(const QString& text)
    {
        ASSERT_TRUE(db()->SQLExecute(text)) << text.toStdString() << db()->ErrorMessage().toStdString();
    }

    // Every stored row of every table, as text.
    QStringList contents()
    {
        // The names are gathered completely before any table is read. Sorting tables by name and
        // rows by rowid gives the same list for the same contents, so two calls can be compared as
        // text.
        QStringList tables, out;
        db()->SelectEach(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"), {},
                         [&](const SQLiteRow& row) {
                             tables << row.Text(0);
                             return true;
                         });
        for (const QString& t : tables) {
            // Ordering by rowid needs a table that has one; SQLite refuses this statement for a
            // table declared WITHOUT ROWID.
            db()->SelectEach(QStringLiteral("SELECT * FROM ") + SQLiteDatabase::QuoteIdentifier(t)
                                 + QStringLiteral(" ORDER BY rowid"),
                             {}, [&](const SQLiteRow& row) {
                                 QStringList cells;
                                 for (int c = 0; c < row.ColumnCount(); ++c)
                                     cells << row.Text(c);
                                 // The table's name leads each line, so a row is told apart from
                                 // an equal row elsewhere: cells a and b of PresetOrder give
                                 // "PresetOrder:a|b".
                                 out << t + QLatin1Char(':') + cells.join(QLatin1Char('|'));
                                 return true;
                             });
        }
        return out;
    }

    cntPresetDocumentation& presets() const { return *window->PresetDocumentationView(); }
    cntRigData& rig() const { return *window->RigDataView(); }

    // A preset entry "CP 12 Wash" (UUID P1) with one focused channel entry (C1),
    // listed and selected in the preset documentation view.
    void documentedPreset()
    {
        // Presets and their channel entries share one table. IsChannelEntry tells them apart, and
        // an entry points to its preset through PresetUUID, here C1 to P1.
        sql("INSERT INTO PresetData_PresetInfo (UUID, PresetType, PresetID, PresetName, IsChannelEntry, PresetOrder) "
            "VALUES ('P1', 'CP', '12', 'Wash', 0, 1)");
        sql("INSERT INTO PresetData_PresetInfo (UUID, PresetUUID, PresetType, PresetID, IsChannelEntry, ChannelNumber, "
            "IsFocused) VALUES ('C1', 'P1', 'CP', '12', 1, 1, 1)");
        // The view is filled only after both inserts, and the row can be selected only once it is
        // listed. The roads that act on the selection rely on this order.
        presets().InitView();
        presets().listPresets()->SelectRow(0);
    }
    // One fixture of the rig, listed and selected in the rig view.
    void oneFixture()
    {
        sql("INSERT INTO Fixtures (UUID, Channel, FixtureType) VALUES ('F1', 1, 'Spot')");
        // The list is refreshed after the insert, so that the new fixture is there to be selected.
        rig().UpdateFixtureList();
        rig().listFixture()->SelectRow(0);
    }
    // Writes an import's input into the test's home folder and returns its path. It uses EXPECT
    // because a fatal ASSERT cannot stand in a function that returns a value. The file is closed
    // when the local QFile goes, so the bytes are on disk before an importer opens the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = home.path() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Carries a record from a seed, which makes it while the table can be read, to the road that
    // uses it afterwards.
    std::shared_ptr<CPresetData_PresetInfo> entry;
};

// The record's select of its channel entries names every stored column.
QString channelEntriesSelect()
{
    // The list is built from the record's field table, in its order, so a newly stored field needs
    // no change here. Fields that are not stored are left out.
    QStringList columns;
    // A picture column is selected as NULL under its own name: a stored picture field X gives NULL
    // AS "X", any other stored field gives "X".
    for (const KE_FieldInfo& f : CPresetData_PresetInfo::Fields().Fields())
        if (f.stored)
            columns << (f.kind == KE_FieldKind::Picture ? QStringLiteral("NULL AS \"%1\"").arg(f.name)
                                                        : QStringLiteral("\"%1\"").arg(f.name));
    return QStringLiteral("SELECT rowID, ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(" FROM PresetData_PresetInfo WHERE PresetUUID = ? AND IsChannelEntry = 1");
}

// A group that holds no rows.
struct EmptyGroup : CommandGroupBase {
    // Handed to the functions that add channels. A command count still at 0 afterwards shows that
    // the failed select led to no command being added.
    EmptyGroup() : CommandGroupBase(QStringLiteral("Add Channels")) {}
};

// Seeds the show, notes its contents and undo text, renames the row's table, runs the road under a
// log capture, renames the table back and then compares. The rename makes SQLite refuse the select
// with "no such table" while every stored row is kept.
TEST_P(FailedShowSelects, TheFailureIsLoggedAsTheSharedSelectLogsItAndNothingElseChanges)
{
    const FailedSelectRow& row = GetParam();
    // The seed comes before the snapshot, so its rows count as the starting state, and before the
    // rename, because it may write to the very table that is about to go.
    if (row.seed)
        row.seed(*this);
    const QStringList before = contents();
    // Compared again at the end: a road that failed must not leave a new step to undo.
    const QString undo = CommandHistory::UndoMenuText();
    const QString table = QString::fromLatin1(row.table);
    const QString away = table + QStringLiteral("_away");
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(table, away));
    // Drops what the seed may have shown. Roads that need an answer queue it themselves, after
    // this point.
    prompts.clear();
    QStringList lines;
    {
        // The capture lives in its own block and ends before the table is put back, so the selects
        // of contents() never count as the road's.
        DebugLog::Capture capture;
        row.road(*this);
        // Only lines of failed selects are kept. Other log lines, such as those of a refused
        // insert, are not compared.
        for (const QString& line : capture.lines())
            if (line.startsWith(QLatin1String("ERROR SQLSelect : ")))
                lines << line;
    }
    // Must precede the second call of contents(), which writes the table's name into each line and
    // would otherwise differ in every row of this table.
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(away, table));

    QStringList expected;
    // For the table Groups this gives "ERROR SQLSelect : SELECT * FROM Groups WHERE GroupID = ?
    // ErrorCode : 1 Message: no such table: Groups". The statement stands with its placeholders,
    // not the bound values, and 1 is SQLite's general error code.
    for (const QString& select : row.selects)
        expected << QStringLiteral("ERROR SQLSelect : ") + select + QStringLiteral(" ErrorCode : 1 Message: no such table: ")
                        + table;
    // Joined into one string so that GoogleTest can show a difference line by line.
    auto text = [](const QStringList& list) { return list.join(QLatin1Char('\n')).toStdString(); };
    // Sorting drops the order but keeps duplicates: a select that fails twice must stand twice in
    // the row.
    lines.sort();
    expected.sort();
    EXPECT_EQ(text(lines), text(expected));
    EXPECT_EQ(text(contents()), text(before));
    EXPECT_EQ(CommandHistory::UndoMenuText(), undo);
    // Not sorted, so messages must come in the row's order. A row without a list demands that the
    // road shows none.
    EXPECT_EQ(text(prompts.messages()), text(row.shown));
}

// Built once and returned by reference. GoogleTest asks for the rows when it registers the tests,
// before any SetUp, so the values computed here must not need a show or a window; whatever does
// belongs in a road or seed.
const std::vector<FailedSelectRow>& rows()
{
    using F = FailedShowSelects;
    static const std::vector<FailedSelectRow> all = {
        // The preset documentation view.
        {"deleting a preset",
         "PresetData_PresetInfo",
         {"SELECT * FROM PresetData_PresetInfo WHERE \"UUID\" = ? OR PresetUUID = ?"},
         [](F& t) {
             // The answer is queued first because the confirmation comes up inside the call that
             // follows. The expected text "CP-12 Wash" is put together from the seeded type, ID
             // and name.
             t.prompts.answerDialog(Prompts::Button::Action);
             t.presets().UserActionDispatch(QStringLiteral("Delete Presets"), {});
         },
         [](F& t) { t.documentedPreset(); },
         {"Are you sure you want to Delete the Preset\nCP-12 Wash ?"}},
        {"focus state of a preset",
         "PresetData_PresetInfo",
         {"SELECT COUNT(*), SUM(CASE WHEN IsFocused <> 0 THEN 1 ELSE 0 END) FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 "
          "AND PresetUUID = ?"},
         [](F& t) { EXPECT_EQ(t.presets().GetFocusState(QStringLiteral("P1")), 0); },
         [](F& t) { t.documentedPreset(); }},
        {"clearing all focused flags",
         "PresetData_PresetInfo",
         {"SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND IsFocused <> 0"},
         [](F& t) {
             // Queued ahead of the action, since the select is expected only behind the
             // confirmation.
             t.prompts.answerDialog(Prompts::Button::Action);
             t.presets().UserActionDispatch(QStringLiteral("Clear Focussed"), {});
         },
         [](F& t) { t.documentedPreset(); },
         {"Are you sure you want to set all Presets as not focussed."}},
        {"ordering by set",
         "PresetData_PresetInfo",
         {"SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY Scenery,Priority DESC,CueAsNumeric"},
         [](F& t) { t.presets().Action_OrderBySet(); },
         [](F& t) { t.documentedPreset(); }},
        {"user sorts of the sort menu",
         "PresetOrder",
         {"SELECT Name FROM PresetOrder"},
         [](F& t) { t.presets().BuildSortPopupMenu(QStringLiteral("Custom")); }},
        {"preset type filter choices",
         "PresetData_PresetInfo",
         {"SELECT DISTINCT PresetType FROM PresetData_PresetInfo"},
         [](F& t) { t.presets().BuildFilter_PresetType(); }},
        {"order number of a new preset",
         "PresetData_PresetInfo",
         {"SELECT MAX(PresetOrder) FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"},
         [](F& t) { EXPECT_EQ(cntPresetDocumentation::GetNewPresetOrderNumber(t.db()), 1); }},
        {"first used cues of all channels",
         "PresetData_PresetInfo",
         {"SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder"},
         [](F& t) {
             t.prompts.answerDialog(Prompts::Button::Action);
             t.presets().Action_EditAllPresetsChannelFocusCueFirstUsed();
         },
         [](F& t) {
             t.documentedPreset();
             // The sequence is set and the tracked cue data made in the seed, while every table is
             // readable, so that only the road's own select is expected in the log.
             t.window->mDocumentPreferences()->MainShowSequence = QStringLiteral("1");
             t.window->CreateTrackedCueDataDB();
         },
         {"Are you sure you want to set the Focus Cue for ALL Channels in ALL Presets ?"}},
        {"channels of a console preset",
         "PresetData",
         {"SELECT Channel, Fixture, FixtureType, Mode FROM PresetData WHERE PresetType = ? AND PresetID = ? ORDER BY Channel, "
          "Fixture"},
         [](F& t) {
             EmptyGroup group;
             PresetDocAdding::AddChannelsForConsolePreset(group, {t.db(), 3, 0, {}}, QStringLiteral("Preset"),
                                                          QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("P1"), {}, {},
                                                          false, false, false);
             EXPECT_EQ(group.CommandCount(), 0);
         }},
        {"channels of a console group",
         "Groups",
         {"SELECT * FROM Groups WHERE GroupID = ?"},
         [](F& t) {
             EmptyGroup group;
             PresetDocAdding::AddChannelsForConsoleGroup(group, {t.db(), 3, 0, {}}, QStringLiteral("Group"), QStringLiteral("1"),
                                                         QStringLiteral("G"), QStringLiteral("P1"), {}, {}, false, false);
             EXPECT_EQ(group.CommandCount(), 0);
         }},
        {"undocumented groups to add",
         "PresetData_PresetInfo",
         {"SELECT rowID FROM PresetData_PresetInfo WHERE PresetType = 'Group' AND PresetID = ?"},
         [](F&) {
             // Called without a window, this reaches the dialog that the seed has created and
             // opened. Opening it there keeps its first reads out of the capture.
             dlogAddPreset* dialog = dlogAddPreset::ImplicitInstance();
             dialog->ckbxUndocumented->setChecked(true);
             dialog->popmPresetType->setCurrentText(QStringLiteral("Group"));
             // A group the test cannot read counts as undocumented.
             EXPECT_EQ(dialog->listPresets->ListCount(), 1);
             dialog->done(0);
         },
         [](F& t) {
             // One group that has no entry in the preset table. The road expects it listed once,
             // with a single failed look-up for it.
             t.sql("INSERT INTO Groups (UUID, GroupID, GroupName, GroupIDAsNumeric) VALUES ('G1', '1', 'Front', 1)");
             dlogAddPreset::ImplicitInstance(t.window)->Event_Open();
         }},
        {"undocumented presets to add",
         "PresetData_PresetInfo",
         {"SELECT rowID FROM PresetData_PresetInfo WHERE PresetType = ? AND PresetID = ?"},
         [](F& t) {
             thrdPopulatePresetList job({t.db(), QStringLiteral("Preset"), false, true, {}});
             job.Start();
             // The job must end inside the road. Without the wait its line could be logged after
             // the capture, or its select could run once the table is back.
             ASSERT_TRUE(job.Wait(10000));
             EXPECT_EQ(job.Entries().size(), 1u);
         },
         [](F& t) {
             t.sql("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('D1', 'Preset', '1', 'A')");
         }},
        {"channel entries of a preset record",
         "PresetData_PresetInfo",
         {channelEntriesSelect()},
         [](F& t) { EXPECT_TRUE(t.entry->GetChannels().empty()); },
         [](F& t) {
             // The record is built while its table is readable. GetChannels then runs its select
             // in the road, which is the only failure the row expects.
             t.documentedPreset();
             t.entry = std::make_shared<CPresetData_PresetInfo>(QStringLiteral("P1"), t.db(), CPresetData_PresetInfo::kTableName);
         }},
        {"saving a user sort",
         "PresetData_PresetInfo",
         {"SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY PresetOrder"},
         [](F& t) {
             dlogAddUserSort dialog(t.window);
             // The field is found by its object name, so renaming it in the dialog would break
             // this line. The save must return false, and the comparison of contents shows that no
             // part of the new sort stays behind.
             dialog.findChild<QLineEdit*>(QStringLiteral("textName"))->setText(QStringLiteral("Mine"));
             EXPECT_FALSE(dialog.Action_Save());
         }},
        {"clearing the reconciliation state",
         "PresetData_PresetInfo",
         // The run's first free order number is read first.
         {"SELECT MAX(PresetOrder) FROM PresetData_PresetInfo WHERE IsChannelEntry = 0",
          "SELECT UUID FROM PresetData_PresetInfo WHERE Reconcilliation_PresetState <> 0 OR Reconcilliation_ChannelState <> 0"},
         [](F& t) {
             // Both selects are expected, so the failed order number does not end the run. The
             // failure that does is turned into a dialog within the menu call: nothing is thrown
             // to the caller, no run stays current, and the explanation names the exception and
             // the method.
             EXPECT_NO_THROW(t.window->Menu_ClearReconciliationState());
             EXPECT_FALSE(modReconciliation::CurrentRun());
             EXPECT_EQ(t.prompts.lastDialog().explanation, "DatabaseException\nmodReconciliation.ClearReconciliationState");
         },
         {},
         {QStringLiteral("A non-fatal error has occured. It may be wise to save before continuing.\nIf this issue continues, "
                         "please email ")
          + ProductInfo::SupportEmailAddress() + QStringLiteral(" with the details below")}},
        // A snapshot that cannot be read counts as empty, so it is built.
        {"last-import snapshot when it is empty",
         "PresetData_LastImport",
         {"SELECT rowID FROM PresetData_LastImport LIMIT 1", "SELECT rowID FROM PresetData_LastImport"},
         [](F& t) { modReconciliation::BuildPresetLastImportIfEmpty(t.db()); }},
        {"import's last-import snapshot when it is empty",
         "PresetData_LastImport",
         {"SELECT rowID FROM PresetData_LastImport LIMIT 1", "SELECT rowID FROM PresetData_LastImport"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             ConsoleDataOps::BuildPresetLastImportIfEmpty(ctx);
         }},
        {"last-import snapshot of every type",
         "PresetData",
         {"SELECT PresetType, PresetID, PresetName FROM PresetData GROUP BY PresetType, PresetID"},
         [](F& t) { BuildPresetLastImport(t.db()); }},

        // The rig, its systems and the main window's lookups.
        {"selection of one fixture type",
         "Fixtures",
         {"SELECT DISTINCT FixtureType from Fixtures WHERE UUID IN (SELECT value FROM json_each(?))"},
         [](F& t) { EXPECT_FALSE(t.rig().IsSelectionSameFixtureType()); },
         [](F& t) { t.oneFixture(); }},
        {"console patch layer popup",
         "Fixtures",
         {"SELECT DISTINCT ConsolePatchLayer FROM Fixtures"},
         [](F& t) {
             KEPopupMenu popup;
             t.window->BuildConsolePatchLayerPopup(&popup, {});
             EXPECT_EQ(popup.count(), 0);
         }},
        {
            "systems dialog counts",
            "Fixtures",
            {"SELECT COUNT(*) FROM Fixtures WHERE DMXSystem = ?",
             "SELECT DISTINCT BeamDMXUniverse FROM Fixtures WHERE DMXSystem = ?",
             "SELECT DISTINCT ColourDMXUniverse FROM Fixtures WHERE DMXSystem = ?",
             "SELECT DISTINCT DMXUniverse FROM Fixtures WHERE DMXSystem = ?",
             "SELECT DISTINCT IntensityDMXUniverse FROM Fixtures WHERE DMXSystem = ?"},
            [](F& t) {
                dlogSystems dialog(t.window);
                dialog.PopulateListBox(); // as ShowSystemsDialog fills it before it shows
                // The new show's one system, counted as having no fixture and no universe.
                ASSERT_EQ(dialog.listSystems->ListCount(), 1);
                // Two cells are checked as one text: "0" and "0" join to "00". All five selects
                // are expected, so a failed count does not keep the four universe selects from
                // running.
                EXPECT_EQ(dialog.listSystems->Cell(0, 4) + dialog.listSystems->Cell(0, 5), QStringLiteral("00"));
            },
        },
        {"rig data test", "Fixtures", {"SELECT 1 FROM \"Fixtures\" LIMIT 1"}, [](F& t) { EXPECT_FALSE(t.window->HasRigData()); }},
        {"console patch data test",
         "Patch",
         {"SELECT * FROM Patch"},
         [](F& t) { EXPECT_FALSE(t.window->HasConsolePatchData()); }},
        {"sequence list",
         "CueList",
         {"SELECT DISTINCT SequenceID FROM CueList ORDER BY SequenceIndex"},
         [](F& t) {
             t.window->BuildSequenceArray();
             EXPECT_TRUE(t.window->ConsoleDataSequences().isEmpty());
         }},
        {"patch types of a channel usage run",
         "Patch",
         {"SELECT Type FROM Patch WHERE Channel = ? LIMIT 1", "SELECT Type FROM Patch WHERE Fixture = ? LIMIT 1"},
         [](F& t) {
             ChannelUsageRunInput input;
             input.showDB = t.db();
             input.consoleDataFormat = 3;
             const CChannelUsageProcessor processor(input);
             // The two calls give the two expected selects: one passes only a first number, the
             // other only a second, and the type is looked up once by Channel and once by Fixture.
             EXPECT_TRUE(processor.FixtureTypeOf(5, 0).isEmpty());
             EXPECT_TRUE(processor.FixtureTypeOf(0, 7).isEmpty());
         }},
        {"console fixture type cache",
         "FixtureTypes",
         {"SELECT UUID FROM FixtureTypes WHERE FixtureTypeIndex = 3"},
         [](F& t) {
             CFixtureTypeCache cache(CFixtureTypeCache::ShowDatabaseLoader(t.db()));
             // The index is part of the statement's text and not a bound value, so this 3 and the
             // one in the expected select must change together.
             EXPECT_FALSE(cache.GetFixtureType(3));
         }},

        // The web link and the libraries.
        {"web link cue list",
         "CueList",
         {"SELECT UUID FROM \"CueList\""},
         [](F& t) {
             t.window->IPC_PrepareCueList();
             // An empty queue shows that a cue list that could not be read is not passed on to the
             // web link.
             EXPECT_TRUE(t.window->mIPCCommandQueue().empty());
         }},
        {"web link rig data",
         "Fixtures",
         {"SELECT UUID FROM \"Fixtures\""},
         [](F& t) {
             t.window->IPC_PrepareRigData();
             EXPECT_TRUE(t.window->mIPCCommandQueue().empty());
         }},
        {"unused show profiles",
         "Profile_FixtureProfiles",
         {"SELECT * FROM Profile_FixtureProfiles"},
         [](F& t) { t.window->RemoveUnusedProfilesFromShowProfileDatabase(); }},
        {"unused show gobos",
         "Gobo_GoboLib",
         {"SELECT * FROM Gobo_GoboLib"},
         [](F& t) { t.window->RemoveUnusedGobosFromShowGoboDatabase(); }},

        // Photos.
        {"resizing every preset's photos",
         "PresetData_PresetInfo",
         {"SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0"},
         [](F& t) {
             QStringList uuids;
             QString error;
             // Here the failure is reported to the caller: the function returns false instead of
             // passing off an unread table as a show without presets.
             EXPECT_FALSE(ResizeImages::PrepareAllPresetUUIDList(*t.db(), true, uuids, error));
         }},
        {"resizing every cue's photos",
         "CueList_CueInfo",
         {"SELECT UUID FROM CueList_CueInfo"},
         [](F& t) {
             QStringList uuids;
             QString error;
             EXPECT_FALSE(ResizeImages::PrepareAllCueUUIDList(*t.db(), uuids, error));
         }},

        // Imports.
        {"Hog 2 user number look-up",
         "Hog2UserNums",
         {"SELECT 1 FROM Hog2UserNums WHERE TypeChanNum = ? AND FixtureType = ? LIMIT 1"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             EXPECT_FALSE(modHog2Import::AddHog2UserNumber(ctx, 5, QStringLiteral("Spot")));
         },
         {},
         // The insert that follows a failed look-up is refused too, and says so.
         {"no such table: Hog2UserNums"}},
        {"Hog 2 user numbers read",
         "Hog2UserNums",
         {"SELECT 1 FROM Hog2UserNums LIMIT 1"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             const QString path = t.writeFile(QStringLiteral("cues.csv"), "a\nb\nc\n");
             // The failed look at the stored numbers does not end the load. The outcome is decided
             // by the file, whose three short lines yield no channels.
             EXPECT_EQ(modHog2Import::LoadHog2UserNumbers(ctx, path, nullptr, {}, {}), modHog2Import::Outcome::NoChannels);
         }},
        {"Eos presets replaced",
         "PresetData",
         {"SELECT rowid FROM \"PresetData\" WHERE PresetType = 'Preset' LIMIT 1"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             EOS_CONSOLE::EosCsvImport import(ctx, nullptr);
             EXPECT_NO_THROW(import.DeleteAllEOSPresets());
         }},
        {"Eos label cache",
         "PresetData",
         {"SELECT DISTINCT PresetType FROM PresetData"},
         [](F& t) { EXPECT_TRUE(EOS_CONSOLE::ReadLabels(t.db()).isEmpty()); }},
        {"grandMA2 groups replaced",
         "Groups",
         {"SELECT 1 FROM \"Groups\" LIMIT 1"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             modMA2::MA2ImportProgress progress;
             modMA2::MA2ParseSession session(t.db(), &progress);
             // The session is set up before the thread that works with it. Progress, session and
             // thread are declared in this order so that the thread is destroyed first and never
             // outlives what it refers to.
             session.MA2_ModuleInitilse(&progress);
             thrdImportMA2Groups thread(session, ctx, &progress);
             thread.ProcessFile(
                 t.writeFile(QStringLiteral("groups.xml"), "<?xml version=\"1.0\"?><MA><Group index=\"0\" name=\"G\"/></MA>"));
             ASSERT_TRUE(thread.Wait(10000));
             // Taken as an empty table; the group the show then refuses is
             // logged, and the file's end says that none of it is stored.
             EXPECT_FALSE(thread.Failed());
             const auto lines = progress.Lines();
             // Guards the index below: the size is unsigned, so with fewer than two lines size() -
             // 2 would wrap round to a huge number.
             ASSERT_GE(lines.size(), 2u);
             EXPECT_EQ(lines[lines.size() - 2].text, "Groups Added : 0");
             EXPECT_EQ(lines.back().text, "ERROR - Nothing of this file is stored.");
         }},
        {"grandMA2 fixture type replaced",
         "FixtureTypes",
         {"SELECT 1 FROM FixtureTypes WHERE FixtureTypeIndex = ? LIMIT 1"},
         [](F& t) {
             DocContext ctx = t.window->MakeDocContext();
             modMA2::MA2ImportProgress progress;
             modMA2::MA2ParseSession session(t.db(), &progress);
             session.MA2_ModuleInitilse(&progress);
             thrdImportMA2FixtureTypes thread(session, ctx, &progress);
             thread.ProcessFile(t.writeFile(
                 QStringLiteral("types.xml"),
                 "<?xml version=\"1.0\"?><MA><FixtureType index=\"3\" name=\"Spot\" mode=\"Std\" short_name=\"S\"/></MA>"));
             // The import works on its own thread, so its result and its progress lines are read
             // only after the wait has succeeded.
             ASSERT_TRUE(thread.Wait(10000));
             // A type whose stored twin cannot be looked up is left out.
             EXPECT_FALSE(thread.Failed());
             EXPECT_EQ(progress.Lines().back().text, "Fixture Types Added : 0");
         }},
        {"grandMA2 fixture type of a channel",
         "Patch",
         {"SELECT FixtureTypeID FROM Patch WHERE Channel = 1 AND Fixture = 101"},
         [](F& t) {
             modMA2::MA2ParseSession session(t.db(), nullptr);
             // Both numbers are written into the statement's text, so they must match the 1 and
             // the 101 of the expected select.
             EXPECT_FALSE(session.MA2_GetFixtureTypeForChannel(1, 101));
         }},
        {"grandMA3 patch of a preset",
         "Patch",
         {"SELECT Type FROM Patch WHERE Channel = 0 AND Fixture = 101"},
         [](F& t) {
             MA3ImportContext ctx;
             ctx.doc = t.window->MakeDocContext();
             ctx.doc.consoleDataFormat = 7;
             CMA3Preset preset;
             auto phaser = std::make_shared<CMA3Phaser>();
             // The phaser's ID 101 is the number that the expected select looks for in Fixture,
             // with 0 for Channel.
             phaser->IDType = QStringLiteral("0");
             phaser->ID = QStringLiteral("101");
             preset.Phasers.push_back(phaser);
             // Only Patch is away, so PresetData could still be written. The comparison of
             // contents is what shows that nothing was stored for this preset.
             modMA3Import::SavePresetData(ctx, &preset);
         }},
        {"grandMA3 preset data test",
         "PresetData",
         {"SELECT PresetType FROM PresetData"},
         [](F& t) {
             MA3ImportRun run;
             run.StartImport(t.db());
         }},
        {"grandMA1 device group replaced",
         "Patch",
         {"SELECT COUNT(*) FROM \"Patch\" WHERE DeviceGroup = ?"},
         [](F& t) {
             // Declared before the thread, which keeps a pointer to it, so that it is destroyed
             // after the thread.
             ImportProgressState state;
             thrdImportMA1Devices thread(&state);
             ASSERT_TRUE(thread.ProcessFile(
                 t.writeFile(QStringLiteral("Devices 12 Wash.csv"), "Name;Type;Channel;Fixture;DMX\nWash 1;Wash;1;3;1.001\n"),
                 t.window->MakeDocContext()));
             ASSERT_TRUE(thread.Wait(10000));
         }},
        {"Vx76 presets replaced",
         "PresetData",
         {"SELECT 1 FROM \"PresetData\" WHERE PresetType = ? LIMIT 1"},
         [](F& t) {
             Vx76ImportContext ctx;
             ctx.doc = t.window->MakeDocContext();
             // Passed over as no rows: the list goes on with nothing to remove.
             EXPECT_NO_THROW(modVx76DocumentImport::ImportPresetList(ctx, nullptr));
         }},
        {"Vx76 push of every fixture",
         "Fixtures",
         {"SELECT * FROM Fixtures"},
         [](F& t) {
             // The settings are shared and outlive a single test, so the row sets the value it
             // needs instead of relying on a default.
             modVx76Commands::Settings().OnlySelected = false;
             dlogVx76AEProgress dialog(t.db(), {});
             EXPECT_FALSE(dialog.PrepareAEList());
         }},
        {"Vx76 push of the selected fixtures",
         "Fixtures",
         {"SELECT * FROM Fixtures WHERE UUID = ?"},
         [](F& t) {
             modVx76Commands::Settings().OnlySelected = true;
             // The dialog gets its selection from a function. F1 need not exist in the show,
             // because the select fails before any row could be matched.
             dlogVx76AEProgress dialog(t.db(), [] { return QStringList{QStringLiteral("F1")}; });
             EXPECT_FALSE(dialog.PrepareAEList());
             // Put back so that the shared setting does not carry over into later tests.
             modVx76Commands::Settings().OnlySelected = false;
         }},
        {"preset photo list",
         "PresetData_PresetInfo",
         {"SELECT rowid AS RowKey, IsChannelEntry, PresetType, PresetID, ChannelNumber, FixtureNumber, "
          "length(Image1) > 0 AS Has1, length(Image2) > 0 AS Has2, length(Image3) > 0 AS Has3, length(Image4) > 0 AS Has4 "
          "FROM PresetData_PresetInfo ORDER BY PresetType, PresetIDAsNumeric, COALESCE(IsChannelEntry, 0), ChannelNumber, "
          "FixtureNumber"},
         [](F& t) {
             dlogExportPhotos dialog({t.db(), {}}, t.window);
             EXPECT_NO_THROW(dialog.PopulateList_Presets());
             // The list must stay empty and nothing may be thrown: a failed select leaves no
             // half-filled photo list.
             EXPECT_EQ(dialog.listImages()->ListCount(), 0);
         }},
    };
    return all;
}

// Makes one test per row, named by rowName. ValuesIn copies the rows, and their roads and seeds
// run only when the test itself does.
INSTANTIATE_TEST_SUITE_P(Roads, FailedShowSelects, ::testing::ValuesIn(rows()), rowName);

} // namespace
