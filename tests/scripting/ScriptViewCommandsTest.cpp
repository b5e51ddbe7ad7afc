/*
 * Carries out script commands against a real show window and checks the answer, the error, the
 * stored rows and the undo history. Most tests write rows straight into the show database, refresh
 * the view concerned, then send a command through the fixture's run(), which dispatches it and
 * hands back the result or the error text as one value. Commands that read a selection depend on
 * the view's current rows, so the refresh and the selection must come before the command. One test
 * instead runs a Lua script whose commands reach the same Dispatch through the dispatcher's host.
 */
#include "app/App.h"
#include "app/AppScriptViewCommands.h"
#include "commands/CommandHistory.h"
#include "common/listsheet/ListSheet.h"
#include "cues/cuelist/cntCueList.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/DatabaseField.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "rig/view/cntRigData.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptRecordSnapshot.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/host/modScriptHostAPI.h"
#include "platform/lua/LuaScript.h"

#include "presets/documentation/cntPresetDocumentation.h"
#include "presets/swapout/cntSwapOut.h"
#include "support/ShowWindowFixture.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ScriptDocumentTitle, OnlyTheFirstShowExtensionGoes)
{
    // The first match goes wherever it stands, not only at the end: "My.orvshow.orv" loses the one
    // in the middle and keeps its ending, giving "Myshow.orv". Case does not matter.
    const struct {
        const char* title;
        const char* shown;
    } cases[] = {{"Show.orv", "Show"},       {"Show.ORV", "Show"},
                 {"Act.orv.orv", "Act.orv"}, {"My.orvshow.orv", "Myshow.orv"},
                 {"Plain", "Plain"},         {"Old.orv copy.orv", "Old copy.orv"}};
    for (const auto& c : cases)
        EXPECT_EQ(AppScriptViewCommands::TitleWithoutExtension(QString::fromLatin1(c.title)), QString::fromLatin1(c.shown));
}

// A new show's window; commands are carried out as the dispatcher would for
// a script that started with this window.
class ScriptViewCommands : public ShowWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the runtime below is built on its window.
        ShowWindowTest::SetUp();
        ASSERT_TRUE(window);
        // This runtime is never started, so its text does not matter; it only tells Dispatch which
        // window the command's script belongs to.
        runtime = std::make_shared<CScriptRuntime>(QStringLiteral("-- not run"), window.data(), nullptr);
    }
    void TearDown() override
    {
        // The runtime was given the window, so it is let go before the base fixture takes the
        // window down.
        runtime.reset();
        ShowWindowTest::TearDown();
    }
    // A failed ASSERT leaves only this helper; the calling test goes on after it.
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    // The command's answer, or "error: " and its error.
    QVariant run(const char* type, const char* command, const QVariant& object = {}, const QStringList& params = {})
    {
        // QStringList::value gives an empty string past the end, so parameters a test leaves out
        // are sent as empty text.
        CScriptUICommand c(QString::fromLatin1(type), QString::fromLatin1(command), params.value(0));
        c.CommandParameter2 = params.value(1);
        c.CommandParameter3 = params.value(2);
        c.CommandParameter4 = params.value(3);
        c.CommandObject = object;
        // Two separate promises: Dispatch returning true means the command's type was recognised,
        // and CommandProcessed means the command was carried out. Commands that stay pending meet
        // only the first, so they cannot be sent through this helper.
        EXPECT_TRUE(AppScriptViewCommands::Dispatch(App::instance(), *runtime, c)) << command;
        EXPECT_TRUE(c.CommandProcessed.load()) << command;
        // An invalid QVariant from here means success without an answer, which a script sees as
        // nil. An error is a valid string, so a test expecting isValid() to be false also rules
        // out an error.
        return c.Error().isEmpty() ? c.CommandResult : QVariant(QStringLiteral("error: ") + c.Error());
    }
    void cues(const QStringList& numbers)
    {
        // The cues go into sequence 1 with an empty part. SQLite makes a random UUID of 32 hex
        // digits for each, so tests that need to name a cue's UUID insert their own row.
        for (const QString& n : numbers)
            sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, UUID) VALUES ('1', '%1', '', "
                               "upper(hex(randomblob(16))))")
                    .arg(n));
        // The rows were written past the view, so the list is read again before a test counts or
        // selects anything.
        window->viewCueList()->UpdateCueList(QStringLiteral("1"));
    }
    QVariant stored(const QString& sqlText)
    {
        auto rs = window->ShowDB()->SQLSelect(sqlText);
        return rs && !rs->AfterLastRow() ? rs->IdxField(1)->Value() : QVariant(QStringLiteral("<none>"));
    }

    std::shared_ptr<CScriptRuntime> runtime;
};

// A command that its data kind does not list is taken but not carried out:
// no answer, and it stays pending.
TEST_F(ScriptViewCommands, ACommandItsDataKindDoesNotListStaysPending)
{
    const char* const kinds[][2] = {
        {"CueList_Data", "CueList_Nothing"},   {"CueData_Data", "CueData_Other"},
        {"Fixture_Data", "Fixture_Other"},     {"PresetData", "PresetData_Other"},
        {"PresetDoc_Data", "PresetDoc_Other"}, {"PresetDocFixture_Data", "PresetDocFixture_Other"},
    };
    for (const auto& kind : kinds) {
        // Built by hand because run() expects the command to be processed, and here it must not
        // be.
        CScriptUICommand c(QString::fromLatin1(kind[0]), QString::fromLatin1(kind[1]), QString());
        EXPECT_TRUE(AppScriptViewCommands::Dispatch(App::instance(), *runtime, c)) << kind[0];
        EXPECT_FALSE(c.CommandProcessed.load()) << kind[0];
        EXPECT_FALSE(c.CommandResult.isValid()) << kind[0];
        EXPECT_TRUE(c.Error().isEmpty()) << kind[0];
    }
}

TEST_F(ScriptViewCommands, TheCueListAnswersItsCountsAndSelection)
{
    EXPECT_EQ(run("CueList_Data", "CueList_GetCueCount"), QVariant(qlonglong(0)));
    // An empty list counts as being on its last row, so a script that steps until the last row
    // also ends when there are no cues.
    EXPECT_EQ(run("CueList_Data", "CueList_IsLastCueRowSelected"), QVariant(true));
    EXPECT_FALSE(run("CueList_Data", "CueList_GetSelectedCue").isValid());

    cues({"1", "2", "3", "4", "5", "6"});
    ListSheet& grid = *window->viewCueList()->listCueList();
    ASSERT_EQ(grid.Rows(), 6);
    // Type and command names are matched without regard to case.
    EXPECT_EQ(run("cuelist_data", "cuelist_getcuecount"), QVariant(qlonglong(6)));
    grid.SelectNone();
    EXPECT_EQ(run("CueList_Data", "CueList_IsLastCueRowSelected"), QVariant(false));
    EXPECT_FALSE(run("CueList_Data", "CueList_GetSelectedCue").isValid());
    // Rows count from 0, so these hold cues 4, 5 and 6. Row 5 is the last of six, which makes the
    // last-row answer true even though other rows are selected too.
    grid.SelectRows({3, 4, 5});
    EXPECT_EQ(run("CueList_Data", "CueList_IsLastCueRowSelected"), QVariant(true));
    // With several rows selected, the two commands pick different ends: GetSelectedCue answers the
    // last selected row, cue 6, and GetSelectedCueInfo the first, cue 4.
    const QVariantMap cue = ScriptRecordSnapshot::ToMap(run("CueList_Data", "CueList_GetSelectedCue"));
    EXPECT_EQ(cue.value(QStringLiteral("CueNumber")).toString(), QStringLiteral("6"));
    // No CueList_CueInfo row has been stored for cue 4, yet the answer is a record that already
    // carries the cue's number.
    const QVariantMap info = ScriptRecordSnapshot::ToMap(run("CueList_Data", "CueList_GetSelectedCueInfo"));
    EXPECT_EQ(info.value(QStringLiteral("CueNumber")).toString(), QStringLiteral("4"));
    EXPECT_FALSE(info.contains(QStringLiteral("Image1")));
    EXPECT_EQ(run("CueList_Data", "CueList_GetPhotoCountForSelectedCue"), QVariant(qlonglong(0)));
}

TEST_F(ScriptViewCommands, ACueInfoSaveIsOneUndoableStepThatReadsEveryKeyOfTheTable)
{
    // Only cue 2 gets an info row; cue 1 is left without one for the insert case further down.
    cues({"1", "2"});
    sql(QStringLiteral("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Part, Notes, SceneText, Image1, UUID) "
                       "VALUES ('1', '2', '', 'old', 'kept', x'FFD8FF00112233', 'AAAA0000000000000000000000000001')"));
    const auto column = [this](const char* name, const char* uuid = "AAAA0000000000000000000000000001") {
        return stored(QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE UUID = '%2'")
                          .arg(QString::fromLatin1(name), QString::fromLatin1(uuid)));
    };
    // The table a script got, with its notes changed: only the notes change.
    window->viewCueList()->listCueList()->SelectRow(1);
    // Row 1 is cue 2. The map holds the fields as a script would receive them, so sending it back
    // with one change must leave the others as they were.
    QVariantMap values = ScriptRecordSnapshot::ToMap(run("CueList_Data", "CueList_GetSelectedCueInfo"));
    ASSERT_EQ(values.value(QStringLiteral("UUID")).toString(), QStringLiteral("AAAA0000000000000000000000000001"));
    values[QStringLiteral("Notes")] = QStringLiteral("new");
    EXPECT_FALSE(run("CueList_Data", "CueList_SaveCueInfo", values).isValid());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Script SaveCueInfo"));
    EXPECT_EQ(column("Notes").toString(), "new");
    EXPECT_EQ(column("SceneText").toString(), "kept");
    // The map had no picture in it, so the stored bytes must survive a save that never mentions
    // them.
    EXPECT_EQ(column("Image1").toByteArray(), QByteArray::fromHex("FFD8FF00112233"));
    // One undo must bring back the old notes, which shows the save was recorded as a single step.
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("Notes").toString(), "old");

    // Every key is read, present or not, by its exact name; a value of another
    // kind is read as the field's kind; the pictures stay.
    const QVariantMap partial{{QStringLiteral("UUID"), QStringLiteral("AAAA0000000000000000000000000001")},
                              {QStringLiteral("SequenceID"), QStringLiteral("1")},
                              {QStringLiteral("CueNumber"), QStringLiteral("2")},
                              {QStringLiteral("Notes"), true},
                              {QStringLiteral("scenetext"), QStringLiteral("not read")},
                              {QStringLiteral("Image1"), QStringLiteral("not a picture")}};
    // The misspelt "scenetext" key is not matched to SceneText. SceneText therefore counts as
    // absent and is overwritten with an empty string, while the boolean in Notes is stored as the
    // text "true".
    EXPECT_FALSE(run("CueList_Data", "CueList_SaveCueInfo", partial).isValid());
    EXPECT_EQ(column("Notes").toString(), "true");
    EXPECT_EQ(column("SceneText").toString(), "");
    EXPECT_EQ(column("Image1").toByteArray(), QByteArray::fromHex("FFD8FF00112233"));

    // A UUID the show does not hold: onto the stored row of the cue it names;
    // a cue without one gets a row under that UUID.
    EXPECT_FALSE(run("CueList_Data", "CueList_SaveCueInfo",
                     QVariantMap{{QStringLiteral("UUID"), QStringLiteral("UNSTORED-1")},
                                 {QStringLiteral("SequenceID"), QStringLiteral("1")},
                                 {QStringLiteral("CueNumber"), QStringLiteral("2")},
                                 {QStringLiteral("Notes"), QStringLiteral("onto the row")}})
                     .isValid());
    EXPECT_EQ(column("Notes").toString(), "onto the row");
    // Still one row: the save landed on cue 2's existing entry instead of adding one under
    // UNSTORED-1.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM CueList_CueInfo")).toInt(), 1);
    // Cue 1 is in the cue list without an info row, and cue 99 is not in the list at all. Both get
    // a new row, so the save does not require the cue to exist.
    for (const char* cue : {"1", "99"}) {
        EXPECT_FALSE(run("CueList_Data", "CueList_SaveCueInfo",
                         QVariantMap{{QStringLiteral("UUID"), QStringLiteral("NEW-UUID-") + QLatin1String(cue)},
                                     {QStringLiteral("SequenceID"), QStringLiteral("1")},
                                     {QStringLiteral("CueNumber"), QString::fromLatin1(cue)},
                                     {QStringLiteral("Notes"), QStringLiteral("first")}})
                         .isValid());
        // Joining the two columns lets one value check both, for example "1/first".
        EXPECT_EQ(stored(QStringLiteral("SELECT CueNumber || '/' || Notes FROM CueList_CueInfo WHERE UUID = 'NEW-UUID-%1'")
                             .arg(QLatin1String(cue)))
                      .toString(),
                  QString::fromLatin1(cue) + QStringLiteral("/first"));
    }

    // No record saves nothing.
    CommandHistory::ClearCommandHistory();
    // Without a map the command still counts as processed and gives no error. The history was
    // cleared just before, so CanUndo can only be true if this call recorded a step.
    EXPECT_FALSE(run("CueList_Data", "CueList_SaveCueInfo").isValid());
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(ScriptViewCommands, TheRigAndTheDocumentAnswer)
{
    // The same number fills both places marked %1, giving fixtures F1 to F3 on channels 1 to 3.
    for (int i = 1; i <= 3; ++i)
        sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel) VALUES ('F%1', %1)").arg(i));
    cntRigData& rig = *window->RigDataView();
    rig.UpdateFixtureList();
    ASSERT_EQ(rig.listFixture()->Rows(), 3);
    EXPECT_EQ(run("Fixture_Data", "Fixture_GetFixtureCount"), QVariant(qlonglong(3)));
    // Row 2 is the last one and is not selected, so the last-row answer is false. The fixture
    // answered is that of row 0, the first of the two selected.
    rig.listFixture()->SelectRows({0, 1});
    EXPECT_EQ(run("Fixture_Data", "Fixture_IsLastFixtureRowSelected"), QVariant(false));
    const QVariantMap fixture = ScriptRecordSnapshot::ToMap(run("Fixture_Data", "Fixture_GetSelectedFixture"));
    EXPECT_EQ(fixture.value(QStringLiteral("UUID")).toString(), rig.listFixture()->RowTag(0).toString());

    window->setWindowTitle(QStringLiteral("Show.ORV"));
    // For this request the type alone names what is wanted, and the command text stays empty.
    EXPECT_EQ(run("Document_GetTitle", ""), QVariant(QStringLiteral("Show")));
    // An action name the window does not know is still processed and gives neither an answer nor
    // an error, unlike an unlisted data command, which stays pending.
    EXPECT_FALSE(run("Document_UserAction", "No Such Action").isValid());
    // The window gets the action string and the script's parameter.
    QStringList broadcasts;
    // The services object is shared beyond this test, and the replacement handler refers to the
    // local broadcasts list. The previous handler must be put back before that list goes out of
    // scope.
    const auto previousBroadcast = MainWindowServices::Current().BroadcastGoCue;
    MainWindowServices::Current().BroadcastGoCue = [&broadcasts](const QString& cue) { broadcasts << cue; };
    run("Document_UserAction", "Goto Cue", {}, {"12"});
    MainWindowServices::Current().BroadcastGoCue = previousBroadcast;
    EXPECT_EQ(broadcasts, QStringList{QStringLiteral("12")});
    EXPECT_FALSE(run("RigData_UserAction", "No Such Action").isValid());
    // The parameters are channel, sequence, cue number and part. Nothing is stored in CueData
    // here, so the answer is nil rather than an error.
    EXPECT_FALSE(run("CueData_Data", "CueData_GetCueForChannel", {}, {"101", "1", "5", ""}).isValid());
}

TEST_F(ScriptViewCommands, CueDataLookupsMatchTheCueNumberAsText)
{
    // The three rows differ only in cue number and part. "5.0" and "5" are equal as numbers but
    // not as text, which is what tells D1 and D2 apart.
    sql(QStringLiteral("INSERT INTO CueData (UUID, Channel, Fixture, SequenceID, CueNumber, Part) VALUES "
                       "('D1', 101, 7, '1', '5.0', ''), ('D2', 101, 7, '1', '5', ''), ('D3', 101, 7, '1', '5', '1')"));
    // The empty part is compared as well: D3 has the same cue number but part 1, so it is not the
    // row found here.
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("CueData_Data", "CueData_GetCueForChannel", {}, {"101", "1", "5", ""}))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("D2")));
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("CueData_Data", "CueData_GetCueForFixture", {}, {"7", "1", "5", "1"}))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("D3")));
    EXPECT_FALSE(run("CueData_Data", "CueData_GetCueForChannel", {}, {"102", "1", "5", ""}).isValid());
}

TEST_F(ScriptViewCommands, WithTheShowGoneEveryCommandFailsAtOnce)
{
    window->SetContentsChanged(false);
    window->close();
    // Objects handed to deleteLater go only when their DeferredDelete event is delivered. Sending
    // those events here destroys the closed window at once, without returning to an event loop, so
    // the document is gone before the commands are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(App::instance().mDocument);
    // The command name is the same for each type, as the missing show is reported before the name
    // matters. run() also checks that the command is marked processed, so a waiting script would
    // go on with the error instead of hanging.
    for (const char* type : {"CueList_Data", "Fixture_Data", "CueData_Data", "Document_GetTitle", "CueList_UserAction"})
        EXPECT_EQ(run(type, "CueList_GetCueCount"), QVariant(QStringLiteral("error: No show document is open."))) << type;
    // A type that belongs to none of the views is not taken, even with no show open, so Dispatch
    // returns false instead of reporting the missing document.
    CScriptUICommand other(QStringLiteral("NoSuchView_Data"), QStringLiteral("x"), QString());
    EXPECT_FALSE(AppScriptViewCommands::Dispatch(App::instance(), *runtime, other));
}

} // namespace

namespace {

TEST_F(ScriptViewCommands, PresetDataIsLookedUpByChannelTypeAndID)
{
    // The two IDs differ only by a trailing space, so the lookup must compare them exactly to find
    // P1.
    sql(QStringLiteral("INSERT INTO PresetData (UUID, Channel, PresetType, PresetID) VALUES "
                       "('P1', 101, 'Color', '3'), ('P2', 101, 'Color', '3 ')"));
    // The channel text is cut to a whole number: "101.9" finds channel 101. Rounding would look
    // for 102 and find nothing.
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetData", "PresetData_GetPresetObject", {}, {"101.9", "Color", "3"}))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("P1")));
    EXPECT_FALSE(run("PresetData", "PresetData_GetPresetObject", {}, {"101", "Color", "4"}).isValid());
    EXPECT_FALSE(run("PresetDoc_UserAction", "No Such Action").isValid());
    EXPECT_FALSE(run("PresetDocFixture_UserAction", "No Such Action").isValid());
}

} // namespace

namespace {

// A script with the real host functions against the real show window.
TEST_F(ScriptViewCommands, AScriptWalksTheCueListRowByRow)
{
    cues({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    window->viewCueList()->listCueList()->SelectRow(0);
    // Commands the script sends from its own run arrive through this host, which passes them to
    // the same Dispatch that run() calls directly.
    ScriptUICommandDispatcher::Host host;
    host.OtherGroups = [](CScriptRuntime& r, const std::shared_ptr<CScriptUICommand>& c) {
        return AppScriptViewCommands::Dispatch(App::instance(), r, *c);
    };
    ScriptUICommandDispatcher::SetHost(host);
    // The registrar and the open-show state are set before the script starts, as its first line
    // already uses the Cue object.
    CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) { modScriptHostAPI::RegisterScriptHostAPI(&lua); });
    modScriptHostAPI::SetShowOpen(true);
    // Declared before the walker, so it is destroyed after it; the runtime holds a pointer to this
    // widget for its output.
    QPlainTextEdit output;
    // The script notes the selected cue, stops if that row is the last one, and otherwise moves
    // the selection down by one. The test for the last row comes after the note, so cue 12 is
    // included.
    auto walker = std::make_shared<CScriptRuntime>(
        QStringLiteral("local seen = {} repeat local c = Cue:GetSelectedCue() seen[#seen + 1] = c.CueNumber "
                       "if CueListView:IsLastCueRowSelected() then break end "
                       "CueListView:DispatchAction('Select Next Cue Row') until false "
                       "print(#seen, CueListView:GetCueCount(), table.concat(seen, ','))"),
        window.data(), &output);
    walker->RunScript();
    // The wait keeps the event loop running, which the script's commands need to be answered. It
    // is an EXPECT so that the clean-up at the end still runs if the script does not finish in
    // time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return walker->IsScriptFinished(); }, 10000));
    // Runs the event loop a little longer, so output still on its way to the widget is there
    // before the text is read.
    QTest::qWait(150);
    // Lua's print puts tabs between its values: 12 cues seen, 12 counted by the view, then the cue
    // numbers in the order visited.
    EXPECT_EQ(output.toPlainText(), QStringLiteral("12\t12\t1,2,3,4,5,6,7,8,9,10,11,12\n"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(' ').toStdString();
    // Script runs are stopped and joined before the registrar and the host are taken away, so no
    // running script is left to use them.
    ScriptRuntimeRegistry::Current().StopAndJoinAll();
    CScriptRuntime::SetHostAPIRegistrar({});
    ScriptUICommandDispatcher::SetHost({});
}

} // namespace

namespace {

TEST_F(ScriptViewCommands, RecordsGiveScriptsTheirFieldsWithoutConsoleKeysAndPictures)
{
    // The loop count 3 and the destination 7 are chosen to differ, so the Loop value shows which
    // of the two columns it came from.
    sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, Part, LoopCount, LoopDestination, UUID) "
                       "VALUES ('1', '1', '', '3', '7', 'C1')"));
    sql(QStringLiteral("INSERT INTO Fixtures (UUID, Channel) VALUES ('F1', 1)"));
    sql(QStringLiteral("INSERT INTO CueData (UUID, Channel, SequenceID, CueNumber, Part) VALUES ('D1', 5, '1', '1', '')"));
    sql(QStringLiteral("INSERT INTO PresetData (UUID, Channel, PresetType, PresetID) VALUES ('P1', 5, 'Color', '1')"));
    window->viewCueList()->UpdateCueList(QStringLiteral("1"));
    window->viewCueList()->listCueList()->SelectRow(0);
    window->RigDataView()->UpdateFixtureList();
    window->RigDataView()->listFixture()->SelectRow(0);

    // Format 3 gives Loop from LoopCount, formats 1 and 4 give it from LoopDestination, and the
    // other values listed, 0 among them, leave it empty.
    const struct {
        int64_t format;
        const char* loop;
    } formats[] = {{3, "3"}, {1, "7"}, {4, "7"}, {2, ""}, {5, ""}, {6, ""}, {7, ""}, {0, ""}};
    for (const auto& f : formats) {
        window->SetConsoleDataFormat(f.format);
        const QVariantMap cue = ScriptRecordSnapshot::ToMap(run("CueList_Data", "CueList_GetSelectedCue"));
        // The size holds for each format, so an empty Loop is still a key in the map. The exact
        // sizes here and below change as soon as a field is added to or dropped from what scripts
        // receive.
        EXPECT_EQ(cue.size(), 56);
        EXPECT_FALSE(cue.contains(QStringLiteral("Console_UID")));
        EXPECT_EQ(cue.value(QStringLiteral("Loop")).toString(), QString::fromLatin1(f.loop)) << f.format;
    }
    const QVariantMap fixture = ScriptRecordSnapshot::ToMap(run("Fixture_Data", "Fixture_GetSelectedFixture"));
    EXPECT_EQ(fixture.size(), 74);
    // The channel must reach scripts as an integer, not as text.
    EXPECT_EQ(fixture.value(QStringLiteral("Channel")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("CueData_Data", "CueData_GetCueForChannel", {}, {"5", "1", "1", ""})).size(), 814);
    const QVariantMap preset
        = ScriptRecordSnapshot::ToMap(run("PresetData", "PresetData_GetPresetObject", {}, {"5", "Color", "1"}));
    EXPECT_EQ(preset.size(), 418);
    EXPECT_FALSE(preset.contains(QStringLiteral("Console_UID")));
    // No info row is stored for this cue, and the record still has its full set of fields.
    const QVariantMap info = ScriptRecordSnapshot::ToMap(run("CueList_Data", "CueList_GetSelectedCueInfo"));
    EXPECT_EQ(info.size(), 38);
    EXPECT_FALSE(info.contains(QStringLiteral("Image1")));
}

} // namespace

namespace {

TEST_F(ScriptViewCommands, APresetSaveIsOneUndoableStepOnAnExistingEntry)
{
    // PRE1 is a preset entry with no PresetUUID; CH1 is a channel entry that belongs to PRE1. The
    // kind changes further down depend on that difference.
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, Notes, Scenery, SequenceID, "
                       "Image1) VALUES ('PRE1', 0, '', 'preset', 'set', '1', x'FFD8FF'), "
                       "('CH1', 1, 'PRE1', 'chan', 'set', '1', x'FFD8FF01')"));
    // Reads CH1 unless another UUID is given.
    const auto column = [this](const char* name, const char* uuid = "CH1") {
        return stored(QStringLiteral("SELECT %1 FROM PresetData_PresetInfo WHERE UUID = '%2'")
                          .arg(QString::fromLatin1(name), QString::fromLatin1(uuid)));
    };
    // Every key read is taken from the table, an absent one too; the sequence
    // is not read, and photos stay byte for byte.
    const QVariantMap values{{QStringLiteral("UUID"), QStringLiteral("CH1")},
                             {QStringLiteral("Notes"), QStringLiteral("new")},
                             {QStringLiteral("IsChannelEntry"), true},
                             {QStringLiteral("SequenceID"), QStringLiteral("9")},
                             {QStringLiteral("scenery"), QStringLiteral("not read")}};
    // The lower-case "scenery" key does not count as Scenery, so the stored "set" is replaced by
    // an empty string. SequenceID stays 1 although the map says 9.
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_SavePreset", values).isValid());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Script SavePreset"));
    EXPECT_EQ(column("Notes").toString(), "new");
    EXPECT_EQ(column("Scenery").toString(), "");
    EXPECT_EQ(column("IsChannelEntry").toInt(), 1);
    EXPECT_EQ(column("SequenceID").toString(), "1");
    EXPECT_EQ(column("Image1").toByteArray(), QByteArray::fromHex("FFD8FF01"));
    CommandHistory::UndoCommand();
    EXPECT_EQ(column("Notes").toString(), "chan");

    // The entry kind is the table's: a channel entry becomes a preset entry and
    // back, as its stored PresetUUID still names its preset. An entry that would
    // become a channel entry of no preset is refused, and the script is told.
    const QString refused
        = QStringLiteral("error: PresetInfo:SavePreset cannot make a channel entry of an entry that belongs to no preset.");
    // The rows build on each other and must keep this order. The first turns CH1 into a preset
    // entry, the second turns it back, which works because the first save left its PresetUUID at
    // PRE1. PRE1 itself has no PresetUUID and NEW1 is not stored, so both are refused.
    const struct {
        const char* uuid;
        bool channel;
        const char* kind;  // as stored afterwards
        const char* notes; // as stored afterwards
        bool refused;
    } kinds[] = {{"CH1", false, "0", "kind", false},
                 {"CH1", true, "1", "kind", false},
                 {"PRE1", true, "0", "preset", true},
                 {"NEW1", true, "<none>", "<none>", true}};
    for (const auto& k : kinds) {
        // Cleared on each pass, so CanUndo tells only whether this save recorded a step.
        CommandHistory::ClearCommandHistory();
        const QVariant result = run("PresetDoc_Data", "PresetDoc_SavePreset",
                                    QVariantMap{{QStringLiteral("UUID"), QString::fromLatin1(k.uuid)},
                                                {QStringLiteral("IsChannelEntry"), k.channel},
                                                {QStringLiteral("Notes"), QStringLiteral("kind")}});
        EXPECT_EQ(result, k.refused ? QVariant(refused) : QVariant()) << k.uuid;
        EXPECT_EQ(CommandHistory::CanUndo(), !k.refused) << k.uuid;
        // For a refused save this shows the row as it was before: PRE1 keeps kind 0 and its old
        // notes, and NEW1 has no row at all.
        EXPECT_EQ(column("IsChannelEntry", k.uuid).toString(), k.kind) << k.uuid;
        EXPECT_EQ(column("Notes", k.uuid).toString(), k.notes) << k.uuid;
    }
    // Still PRE1 and CH1 alone; the refused NEW1 left nothing behind.
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM PresetData_PresetInfo")).toInt(), 2);

    // An empty UUID saves nothing and is no error; a value of another kind is
    // read as the field's kind.
    CommandHistory::ClearCommandHistory();
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_SavePreset", QVariantMap{{QStringLiteral("UUID"), QString()}}).isValid());
    EXPECT_FALSE(CommandHistory::CanUndo());
    // The number 3 is stored in the text field Notes as "3", and the text "12" in the number field
    // PresetOrder as 12.
    run("PresetDoc_Data", "PresetDoc_SavePreset",
        QVariantMap{{QStringLiteral("UUID"), QStringLiteral("PRE1")},
                    {QStringLiteral("Notes"), qlonglong(3)},
                    {QStringLiteral("PresetOrder"), QStringLiteral("12")}});
    EXPECT_EQ(column("Notes", "PRE1").toString(), "3");
    EXPECT_EQ(column("PresetOrder", "PRE1").toInt(), 12);
}

// A table whose UUID the show does not hold is stored as a new entry under that UUID.
TEST_F(ScriptViewCommands, APresetSaveUnderAnUnknownUUIDStoresANewEntry)
{
    // IsChannelEntry is left out and so reads as false. With true, an unknown UUID would be
    // refused, as it names no preset to belong to.
    const QVariantMap values{{QStringLiteral("UUID"), QStringLiteral("NEW-UUID-1")},
                             {QStringLiteral("PresetName"), QStringLiteral("Script copy")}};
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_SavePreset", values).isValid());
    EXPECT_EQ(CommandHistory::UndoMenuText(), QStringLiteral("Undo Script SavePreset"));
    EXPECT_EQ(stored(QStringLiteral("SELECT PresetName FROM PresetData_PresetInfo WHERE UUID = 'NEW-UUID-1'")).toString(),
              "Script copy");
    EXPECT_EQ(stored(QStringLiteral("SELECT count(*) FROM PresetData_PresetInfo")).toInt(), 1);
}

// A save of a preset entry redraws its list row and leaves the channel list
// as it is; a save of a channel entry rebuilds the channel list of its preset.
TEST_F(ScriptViewCommands, APresetSaveRebuildsTheChannelListOnlyForAChannelEntry)
{
    cntPresetDocumentation* view = window->PresetDocumentationView();
    ASSERT_TRUE(view);
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder) VALUES "
                       "('P1', 0, 'Color', '1', 1)"));
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, ChannelNumber, Notes) VALUES "
                       "('C1', 1, 'P1', 5, 'first'), ('C2', 1, 'P1', 6, 'second')"));
    // The view builds its preset list from the rows inserted above, and only then can P1 be
    // selected, which fills the channel list with C1 and C2.
    view->InitView();
    view->SelectPreset(QStringLiteral("P1"));
    ListSheet& channels = *view->listChannels();
    ASSERT_EQ(channels.Rows(), 2);
    // Looks through the grid's cells as they stand, not the database, so it tells what the list
    // last loaded.
    const auto listed = [&](const char* text) {
        for (int64_t r = 0; r < channels.Rows(); ++r)
            for (int64_t c = 0; c < channels.Cols(); ++c)
                if (channels.Cell(r, c) == QLatin1String(text))
                    return true;
        return false;
    };
    ASSERT_TRUE(listed("first"));
    // Written behind the view's back: only a rebuild of the channel list shows it.
    sql(QStringLiteral("UPDATE PresetData_PresetInfo SET Notes = 'behind' WHERE UUID = 'C1'"));

    // P1 is a preset entry, so the channel list is not read again: it still shows "first" although
    // the database already says "behind".
    run("PresetDoc_Data", "PresetDoc_SavePreset",
        QVariantMap{{QStringLiteral("UUID"), QStringLiteral("P1")}, {QStringLiteral("PresetName"), QStringLiteral("Warm")}});
    EXPECT_EQ(stored(QStringLiteral("SELECT PresetName FROM PresetData_PresetInfo WHERE UUID = 'P1'")).toString(), "Warm");
    EXPECT_TRUE(listed("first"));
    EXPECT_FALSE(listed("behind"));

    // IsChannelEntry has to be sent, as leaving it out would turn C2 into a preset entry. Saving
    // C2 rebuilds the whole list of P1, so the changed notes of C1 appear together with the saved
    // ones.
    run("PresetDoc_Data", "PresetDoc_SavePreset",
        QVariantMap{{QStringLiteral("UUID"), QStringLiteral("C2")},
                    {QStringLiteral("IsChannelEntry"), true},
                    {QStringLiteral("Notes"), QStringLiteral("saved")}});
    EXPECT_TRUE(listed("behind"));
    EXPECT_TRUE(listed("saved"));
}

TEST_F(ScriptViewCommands, ThePresetDocumentationAnswersItsCountsAndSelection)
{
    cntPresetDocumentation* view = window->PresetDocumentationView();
    ASSERT_TRUE(view);
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetPresetCount").toLongLong(), 0);
    EXPECT_TRUE(run("PresetDoc_Data", "PresetDoc_IsLastPresetRow").toBool()); // an empty list
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder) VALUES "
                       "('P1', 0, 'Color', '1', 1), ('P2', 0, 'Color', '2', 2)"));
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, ChannelNumber) VALUES "
                       "('C1', 1, 'P2', 5), ('C2', 1, 'P2', 6)"));
    // Until the view is built again, it would not list the rows just inserted. Building it selects
    // nothing, which the next answers rely on.
    view->InitView();
    EXPECT_EQ(run("PresetDoc_Data", "presetdoc_getpresetcount").toLongLong(), 2);
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_IsLastPresetRow").toBool()); // rows, none selected
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_GetSelectedPreset").isValid());
    // P2 is the second of two presets, so this selection is also the last row, and both channel
    // entries belong to it.
    view->SelectPreset(QStringLiteral("P2"));
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetSelectedPresetCount").toLongLong(), 1);
    EXPECT_TRUE(run("PresetDoc_Data", "PresetDoc_IsLastPresetRow").toBool());
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetChannelCount").toLongLong(), 2);
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetSelectedChannelCount").toLongLong(), 0);
    const QVariantMap preset = ScriptRecordSnapshot::ToMap(run("PresetDoc_Data", "PresetDoc_GetSelectedPreset"));
    EXPECT_EQ(preset.value(QStringLiteral("UUID")), QVariant(QStringLiteral("P2")));
    // The insert gave no priority, yet the record has a PriorityName, "Unassigned". The fields
    // checked below are kept out of the record.
    EXPECT_EQ(preset.size(), 44);
    EXPECT_EQ(preset.value(QStringLiteral("PriorityName")), QVariant(QStringLiteral("Unassigned")));
    for (const char* hidden : {"Image1", "PresetUUID", "FieldTitle1", "ChannelsUsePreset"})
        EXPECT_FALSE(preset.contains(QLatin1String(hidden))) << hidden;
    EXPECT_FALSE(run("PresetDoc_Data", "PresetDoc_GetSelectedChannel").isValid());
    // The rows are named in reverse, but the answer is C1 from row 0: the upper selected row
    // counts, not the one named first.
    view->listChannels()->SelectRows({1, 0});
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetSelectedChannelCount").toLongLong(), 2);
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetDoc_Data", "PresetDoc_GetSelectedChannel")).value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("C1")));
    // An entry deleted under the open view still answers with a record, not nil.
    sql(QStringLiteral("DELETE FROM PresetData_PresetInfo WHERE UUID = 'C1'"));
    // The view is not refreshed, so its row still points to C1, and the record comes back with its
    // full set of 44 fields.
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetDoc_Data", "PresetDoc_GetSelectedChannel")).size(), 44);
}

TEST_F(ScriptViewCommands, ThePresetDocumentationCountsTheFilledPhotoPlaces)
{
    cntPresetDocumentation* view = window->PresetDocumentationView();
    ASSERT_TRUE(view);
    // Places 1 and 3 are filled and 2 is empty, so the count of 2 must come from looking at each
    // place rather than stopping at the first gap.
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetOrder, Image1, "
                       "Image3) VALUES ('P1', 0, 'Color', '1', 1, x'ffd8ffd9', x'ffd8ffd9')"));
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, ChannelNumber, Image2) VALUES "
                       "('C1', 1, 'P1', 5, x'ffd8ffd9'), ('C2', 1, 'P1', 6, NULL)"));
    view->InitView();
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetPhotoCountForSelectedPreset").toLongLong(), 0); // nothing shown
    view->SelectPreset(QStringLiteral("P1"));
    EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetPhotoCountForSelectedPreset").toLongLong(), 2);
    // Row 0 is C1 with one picture, and row 1 is C2, whose Image2 is NULL. With both selected the
    // answer is 0, not the sum.
    const struct {
        std::vector<int64_t> rows;
        int64_t photos;
    } cases[] = {{{0}, 1}, {{1}, 0}, {{0, 1}, 0}};
    for (const auto& c : cases) {
        view->listChannels()->SelectRows(c.rows);
        EXPECT_EQ(run("PresetDoc_Data", "PresetDoc_GetPhotoCountForSelectedChannel").toLongLong(), c.photos) << c.rows.size();
    }
}

TEST_F(ScriptViewCommands, TheSwapOutViewAnswersItsCountAndSelection)
{
    cntSwapOut* view = window->SwapOutView();
    ASSERT_TRUE(view);
    EXPECT_EQ(run("PresetDocFixture_Data", "PresetDocFixture_GetPresetCount").toLongLong(), 0);
    EXPECT_TRUE(run("PresetDocFixture_Data", "PresetDocFixture_IsLastPresetRow").toBool()); // an empty list
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID) VALUES "
                       "('P1', 0, 'Color', '1')"));
    // Both entries are for channel 5. C2 names a preset that is not stored, which the checks of
    // the parent use later.
    sql(QStringLiteral("INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetUUID, PresetType, PresetID, "
                       "ChannelNumber, PresetOrder) VALUES ('C1', 1, 'P1', 'Color', '1', 5, 1), "
                       "('C2', 1, 'GONE', 'Color', '2', 5, 2)"));
    view->InitView();
    // The view lists presets per channel, so the count stays tied to the channel shown here: C1
    // and C2.
    run("PresetDocFixture_UserAction", "Display Channel", {}, {"5"});
    EXPECT_EQ(run("PresetDocFixture_Data", "PresetDocFixture_GetPresetCount").toLongLong(), 2);
    EXPECT_FALSE(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPreset").isValid());
    // The text holds a preset type and an ID separated by a comma. It matches the stored Color and
    // 1 despite the small c and the space.
    view->UserActionDispatch(QStringLiteral("Select Preset"), QStringLiteral("color, 1"));
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPreset"))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("C1")));
    // The parent is the preset entry that the selected channel entry names in PresetUUID, so C1
    // leads to P1.
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPresetParent"))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("P1")));
    EXPECT_FALSE(run("PresetDocFixture_Data", "PresetDocFixture_IsLastPresetRow").toBool());
    // The selection moves to C2, whose parent GONE does not exist.
    view->UserActionDispatch(QStringLiteral("Select Last Preset"), QString());
    EXPECT_TRUE(run("PresetDocFixture_Data", "PresetDocFixture_IsLastPresetRow").toBool());
    // A parent that is not stored is a record with its initial values, not nil.
    const QVariantMap unstored
        = ScriptRecordSnapshot::ToMap(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPresetParent"));
    EXPECT_FALSE(unstored.isEmpty());
    EXPECT_NE(unstored.value(QStringLiteral("UUID")), QVariant(QStringLiteral("P1")));
    EXPECT_EQ(unstored.value(QStringLiteral("PresetType")).toString(), QString());
    // Each answer reads the stored entry, not the row as listed.
    sql(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetUUID = 'P1' WHERE UUID = 'C2'"));
    // Neither the list nor the selection was touched after the update, so P1 can only come from
    // reading C2 again.
    EXPECT_EQ(ScriptRecordSnapshot::ToMap(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPresetParent"))
                  .value(QStringLiteral("UUID")),
              QVariant(QStringLiteral("P1")));
    sql(QStringLiteral("DELETE FROM PresetData_PresetInfo WHERE UUID = 'C2'"));
    const QVariantMap deleted = ScriptRecordSnapshot::ToMap(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPreset"));
    EXPECT_FALSE(deleted.isEmpty()) << "an entry deleted after the list was built is still a record";
    EXPECT_EQ(deleted.value(QStringLiteral("PresetType")).toString(), QString());
    // Two selected rows give nil.
    view->findChild<ListSheet*>(QStringLiteral("listPresets"))->SelectRows({0, 1});
    EXPECT_FALSE(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPreset").isValid());
    EXPECT_FALSE(run("PresetDocFixture_Data", "PresetDocFixture_GetSelectedPresetParent").isValid());
}

} // namespace
