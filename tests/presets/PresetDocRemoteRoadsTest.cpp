/*
 * Drives the preset documentation view from outside its own widgets, by OSC messages, script
 * actions and console notifications, and checks the selection, labels, stored rows and undo texts
 * that follow. One fixture fills a show with three presets, and its scriptAction() hands a command
 * straight to the dispatcher, so most tests need no running script. One test does run a real
 * script; for that it sets a dispatcher host, an API registrar and the show-open flag through
 * static functions, and has to put them back at its end. The parameterised suites vary when the
 * console comes to exist relative to the start of the view.
 */
#include "PresetDocWindowFixture.h"

#include "app/AppRemoteLinks.h"
#include "app/AppScriptViewCommands.h"
#include "common/observers/IMessageSubject.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/CVirtualConsole.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/host/modScriptHostAPI.h"
#include "support/ListClicks.h"

#include <QPlainTextEdit>
#include <ostream>
#include <vector>

namespace {

// Three presets of two channel entries each, listed in the show window.
class PresetDocRemoteRoads : public PresetDocWindowTest {
public:
    // The lists are refreshed last, once all presets and channel entries exist, so that every test
    // starts with them listed.
    void SetUp() override
    {
        PresetDocWindowTest::SetUp();
        // Two presets are of type Color and one is Beam: a sort by type gives C, A, B and so
        // differs from the stored order A, B, C.
        a = preset("Color", "1", "A", 1);
        b = preset("Color", "2", "B", 2);
        c = preset("Beam", "3", "C", 3);
        for (const QString& p : {a, b, c}) {
            // Channel 101 has fixture 5, while 102 has fixture 0, which the channel label shows as
            // empty brackets: "102 () - Spot".
            channel(p, 101, 5);
            channel(p, 102, 0);
        }
        refresh();
    }
    // Reads the names from column 2 of the rows selected in the list itself. With several rows
    // selected this can differ from the one preset the labels show.
    QStringList selectedNames()
    {
        QStringList out;
        for (int64_t r : selectedRows(presets()))
            out << presets().Cell(r, 2);
        return out;
    }
    // Column 0 holds the channel number; it is compared as text, so expected values are strings
    // such as "101".
    QStringList selectedChannels()
    {
        QStringList out;
        for (int64_t r : selectedRows(channels()))
            out << channels().Cell(r, 0);
        return out;
    }
    // A script's request to the view, handed over as the script runtime hands it to the main thread.
    void scriptAction(const QString& action, const QString& parameter = {})
    {
        // The runtime is needed only as an argument of Dispatch(). RunScript() is not called on
        // it, so its script text has no effect and the request is carried out on the test's own
        // thread.
        auto runtime = std::make_shared<CScriptRuntime>(QStringLiteral("-- not run"), window.data(), nullptr);
        CScriptUICommand command(QStringLiteral("PresetDoc_UserAction"), action, parameter);
        // The return value and the command's error text are checked separately. A failing
        // ASSERT_TRUE leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(AppScriptViewCommands::Dispatch(App::instance(), *runtime, command));
        EXPECT_TRUE(command.Error().isEmpty()) << command.Error().toStdString();
    }
    // The name must be that of an existing QLabel below the view, because the result of
    // findChild() is used without a check.
    QString label(const char* name) { return view().findChild<QLabel*>(name)->text(); }

    // The UUIDs of the presets, not their names or IDs; tests put them into the WHERE clauses of
    // their SQL.
    QString a, b, c;
};

// One OSC message and the selection expected in both lists once it has been handled.
struct OSCStep {
    const char* address;
    QStringList presets;
    QStringList channels;
};

TEST_F(PresetDocRemoteRoads, TheConsolesOSCSelectionStepsMoveThroughBothLists)
{
    // No network takes part: the socket object is tied to the application and its handler is then
    // called directly.
    ORV_OSC::COSCSocket link;
    AppRemoteLinks::RouteOSCSocket(App::instance(), link);
    link.SetEnableORVOSC(true);
    // Each step counts from the selection the one before left.
    const OSCStep steps[] = {
        {"/orv/presetdoc/select/preset/last", {"C"}, {}},        {"/orv/presetdoc/select/preset/previous", {"B"}, {}},
        {"/orv/presetdoc/select/preset/first", {"A"}, {}},       {"/orv/presetdoc/select/preset/prev", {"A"}, {}},
        {"/orv/presetdoc/select/preset/next", {"B"}, {}},        {"/orv/presetdoc/select/chan/last", {"B"}, {"102"}},
        {"/orv/presetdoc/select/chan/previous", {"B"}, {"101"}}, {"/orv/presetdoc/select/chan/next", {"B"}, {"102"}},
        {"/orv/presetdoc/select/chan/first", {"B"}, {"101"}},    {"/orv/presetdoc/select/chan/102", {"B"}, {"102"}},
    };
    for (const OSCStep& s : steps) {
        SCOPED_TRACE(s.address);
        // The argument list is empty, since the whole request, including the channel number, is in
        // the address.
        link.Handler_UnhandledMethod(QString::fromLatin1(s.address), {});
        EXPECT_EQ(selectedNames(), s.presets);
        EXPECT_EQ(selectedChannels(), s.channels);
    }
    // After the last step B and 102 are selected, and the labels have followed the messages just
    // as the lists have.
    EXPECT_EQ(label("textPresetName"), "Color(2)  - B");
    EXPECT_EQ(label("textChannel"), "102 () - Spot");
}

TEST_F(PresetDocRemoteRoads, AScriptWalksEveryPresetAndItsChannels)
{
    // The hook passes commands on to the same Dispatch() that scriptAction() calls directly. Here
    // they come from a running script instead.
    ScriptUICommandDispatcher::Host host;
    host.OtherGroups = [](CScriptRuntime& r, const std::shared_ptr<CScriptUICommand>& command) {
        return AppScriptViewCommands::Dispatch(App::instance(), r, *command);
    };
    ScriptUICommandDispatcher::SetHost(host);
    // The registrar has to be in place before RunScript(), as the script relies on the host API
    // from its first statement.
    CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) { modScriptHostAPI::RegisterScriptHostAPI(&lua); });
    modScriptHostAPI::SetShowOpen(true);
    QPlainTextEdit output;
    // For each preset the script collects channels from the last one backwards until it has as
    // many as GetChannelCount() reports, giving 102+101. It then goes to the first channel, which
    // is not the last of two, hence "false". The test for the last preset comes before the step to
    // the next, so the outer loop ends on C. Selecting the last preset and then the previous one
    // leaves B.
    auto walker = std::make_shared<CScriptRuntime>(
        QStringLiteral("local seen = {} PresetDocView:DispatchAction('Select First Preset') "
                       "repeat local p = PresetDocView:GetSelectedPreset() "
                       "  PresetDocView:DispatchAction('Select Last Channel') local chans = {} "
                       "  repeat local c = PresetDocView:GetSelectedChannel() chans[#chans + 1] = c.ChannelNumber "
                       "    PresetDocView:DispatchAction('Select Previous Channel') "
                       "  until #chans == PresetDocView:GetChannelCount() "
                       "  PresetDocView:DispatchAction('Select First Channel') "
                       "  local last = PresetDocView:IsLastChannelRowSelected() "
                       "  seen[#seen + 1] = p.PresetName .. ':' .. table.concat(chans, '+') .. ':' .. tostring(last) "
                       "  if PresetDocView:IsLastPresetRowSelected() then break end "
                       "  PresetDocView:DispatchAction('Select Next Preset') until false "
                       "PresetDocView:DispatchAction('Select Last Preset') "
                       "PresetDocView:DispatchAction('Select Previous Preset') "
                       "print(table.concat(seen, ','), PresetDocView:GetSelectedPreset().PresetName)"),
        window.data(), &output);
    walker->RunScript();
    // Waiting with qWaitFor() keeps the event loop running, which the script needs because its
    // requests are handed to the main thread. A plain blocking wait would hold both up. Ten
    // seconds is the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return walker->IsScriptFinished(); }, 10000));
    // Gives events still queued when the script ended time to be handled before the output is
    // read.
    QTest::qWait(150);
    // Lua's print puts a tab between its two arguments and a newline after them, which is why both
    // appear in the expected text.
    EXPECT_EQ(output.toPlainText(), QStringLiteral("A:102+101:false,B:102+101:false,C:102+101:false\tB\n"));
    EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join(' ').toStdString();
    // The runtimes are stopped and joined first, so that no script thread is left to use the
    // registrar or the host once they are cleared, or the output box once the test returns.
    ScriptRuntimeRegistry::Current().StopAndJoinAll();
    CScriptRuntime::SetHostAPIRegistrar({});
    ScriptUICommandDispatcher::SetHost({});
    modScriptHostAPI::SetShowOpen(false);
}

TEST_F(PresetDocRemoteRoads, ScriptsSelectWholeListsAndChannelsByFixture)
{
    clickCell(presets(), 0, 2);
    scriptAction("Select All Presets");
    EXPECT_EQ(selectedNames(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(label("textPresetName"), "Color(1)  - A") << "the panes keep the preset shown";
    // Two rows and not six: the channel list stays that of preset A and does not gather the
    // entries of all three selected presets.
    EXPECT_EQ(channels().Rows(), 2);

    // Goes back from three selected presets to one, B, before the channel actions are tried.
    scriptAction("Select Preset", "2");
    scriptAction("Select All Channels");
    EXPECT_EQ(selectedChannels(), (QStringList{"101", "102"}));
    scriptAction("Deselect All Channels");
    EXPECT_TRUE(selectedChannels().isEmpty());

    // Fixture 5 belongs to channel 101 alone, so looking for the fixture ends in a channel
    // selection.
    scriptAction("Select Fixture", "5");
    EXPECT_EQ(selectedChannels(), QStringList{"101"});
    EXPECT_EQ(label("textChannel"), "101 (5) - Spot");
    // The parameter is the channel, a slash and the fixture. Channel 102 has to be asked for with
    // fixture 0, although its label shows no number.
    scriptAction("Select Channel/Fixture", "102/0");
    EXPECT_EQ(selectedChannels(), QStringList{"102"});
    scriptAction("Select Channel/Fixture", "101/5");
    EXPECT_EQ(selectedChannels(), QStringList{"101"});
    // Channel 101 is still selected from the step before, so the empty result shows that a search
    // without a match clears the selection.
    scriptAction("Select Fixture", "77");
    EXPECT_TRUE(selectedChannels().isEmpty()) << "no channel has that fixture";
}

TEST_F(PresetDocRemoteRoads, APresetIsSelectedByItsIDWhateverTheLetterCase)
{
    // The ID is stored with a capital letter and the cases below ask for it in lower case. The SQL
    // goes past the view, so the list has to be filled again before the new ID can be found.
    ASSERT_TRUE(show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetID = 'A1' WHERE UUID = '%1'").arg(c)));
    scriptAction("Sort By", "Preset Type"); // lists the presets again
    const struct {
        const char* reference;
        QStringList selected;
    } cases[] = {{"a1", {"C"}}, {"beam, a1", {"C"}}, {"2", {"B"}}, {"a2", {}}};
    // The cases share one selection: "2" leaves B selected, so the empty list expected for "a2"
    // means that an unknown ID deselects. "beam, a1" gives the type as well, also in another
    // letter case.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.reference);
        scriptAction("Select Preset", k.reference);
        EXPECT_EQ(selectedNames(), k.selected);
    }
}

TEST_F(PresetDocRemoteRoads, ScriptsReSortAndOrderAsTheSortPopupDoes)
{
    // Beam comes before Color, which puts C first, and the new order is written to the show.
    scriptAction("Sort By", "Preset Type");
    EXPECT_EQ(storedOrder(), (QStringList{"C", "A", "B"}));
    ASSERT_TRUE(
        show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetType = 'Zoom' WHERE UUID = '%1'").arg(c)));
    // No sort is named here, so the one chosen last, Preset Type, runs again on the changed data.
    // C is now Zoom and moves from first to last.
    scriptAction("Re-Sort");
    EXPECT_EQ(storedOrder(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(listedNames(), (QStringList{"A", "B", "C"}));
}

// A way of giving the window its console, with a name for the test output.
struct ConsoleFollower {
    const char* name;
    // Takes the fixture as its argument because the steps need both the window and the view.
    std::function<void(PresetDocRemoteRoads&)> console;
};
// GoogleTest finds this function through the namespace of the type and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const ConsoleFollower& c, std::ostream* os) { *os << c.name; }

class PresetDocFollowConsole : public PresetDocRemoteRoads, public ::testing::WithParamInterface<ConsoleFollower> {};

TEST_P(PresetDocFollowConsole, TheRibbonSwitchGatesTheConsolesSelection)
{
    // The console is set up before its pointer is fetched. In the import case it is replaced on
    // the way, and a pointer taken earlier would belong to the old one.
    GetParam().console(*this);
    IMessageSubject* console = window->mVirtualConsole().get();
    ASSERT_TRUE(console);
    // The ribbon button is a toggle: this click turns following on, and the same click near the
    // end turns it off.
    ASSERT_TRUE(clickRibbon(QStringLiteral("PresetDocFollowConsole")));
    console->NotifyObservers(QStringLiteral("Console Select Preset"), QStringLiteral("Beam, 3"));
    EXPECT_EQ(selectedNames(), QStringList{"C"});
    console->NotifyObservers(QStringLiteral("Console Select Channel List"), QStringLiteral("102"));
    EXPECT_EQ(selectedChannels(), QStringList{"102"});

    // The keys are told apart without regard to letter case.
    console->NotifyObservers(QStringLiteral("console select preset"), QStringLiteral("Color, 2"));
    EXPECT_EQ(selectedNames(), QStringList{"B"});

    // The last notification names Color, 1, which is preset A. B staying selected shows that it
    // was ignored.
    ASSERT_TRUE(clickRibbon(QStringLiteral("PresetDocFollowConsole")));
    console->NotifyObservers(QStringLiteral("Console Select Preset"), QStringLiteral("Color, 1"));
    EXPECT_EQ(selectedNames(), QStringList{"B"}) << "no longer following";
}

// A show opened with its console's format has the console before its views
// start; an import of another console makes it anew afterwards.
INSTANTIATE_TEST_SUITE_P(Console, PresetDocFollowConsole,
                         ::testing::Values(ConsoleFollower{"there when the views started",
                                                           [](PresetDocRemoteRoads& t) {
                                                               // The console is made before InitView(), so the view
                                                               // finds it when it starts.
                                                               t.window->SetLoadedConsoleDataFormat(3);
                                                               t.window->CreateVirtualConsole();
                                                               t.view().InitView();
                                                           }},
                                           ConsoleFollower{"made anew by an import", [](PresetDocRemoteRoads& t) {
                                                               t.window->SetLoadedConsoleDataFormat(3);
                                                               t.window->CreateVirtualConsole();
                                                               t.view().InitView();
                                                               // The import comes after InitView(), so
                                                               // notifications now come from a console that did not
                                                               // exist when the view started.
                                                               t.window->SetConsoleDataFormat(4);
                                                           }}));

// The console formats a show goes through, and whether the view still hears the console that
// exists at the end.
struct ConsoleHistory {
    const char* name;
    int64_t atStart;              // the show's console format as the views started; 0: none, so no console
    std::vector<int64_t> imports; // the formats imports set afterwards, in order
    // True if a preset selected on the last console must reach the view while the ribbon switch is
    // on.
    bool follows;
};
void PrintTo(const ConsoleHistory& c, std::ostream* os) { *os << c.name; }

class PresetDocConsoleHistory : public PresetDocRemoteRoads, public ::testing::WithParamInterface<ConsoleHistory> {};

// The view takes the show's console once, as it starts, and keeps it: a
// console an import makes anew is followed only by a view that started on one
// (also when an import of a console without one came between), never by a
// view that started without a console.
TEST_P(PresetDocConsoleHistory, AConsoleMadeAnewIsFollowedOnlyByAViewThatStartedOnOne)
{
    // With 0 nothing is done here, and the view stays as the set-up left it, started without a
    // console.
    if (GetParam().atStart != 0) {
        window->SetLoadedConsoleDataFormat(GetParam().atStart);
        window->CreateVirtualConsole();
        view().InitView();
    }
    for (int64_t format : GetParam().imports)
        window->SetConsoleDataFormat(format);
    // Fetched after the last import, so that the notification is sent by the console now in use.
    IMessageSubject* console = window->mVirtualConsole().get();
    ASSERT_TRUE(console);
    ASSERT_TRUE(clickRibbon(QStringLiteral("PresetDocFollowConsole")));
    // The switch is shown to be on in every case. A view that does not follow therefore fails to
    // do so because of its console history.
    ASSERT_TRUE(view().GetFollowConsole());
    const QStringList before = selectedNames();
    // C must not be selected beforehand; otherwise "unchanged" and "followed" would look the same
    // in the last check.
    ASSERT_NE(before, QStringList{"C"});
    console->NotifyObservers(QStringLiteral("Console Select Preset"), QStringLiteral("Beam, 3"));
    EXPECT_EQ(selectedNames(), GetParam().follows ? QStringList{"C"} : before);
}

// In the last case the view starts on format 3, the import of 1 leaves no console, and the import
// of 4 makes one that the view follows again. The function at the end turns the names into test
// names, where GoogleTest accepts just letters, digits and underscores, hence no spaces in them.
INSTANTIATE_TEST_SUITE_P(Console, PresetDocConsoleHistory,
                         ::testing::Values(ConsoleHistory{"NoConsoleAtStartThenAnEosImport", 0, {3}, false},
                                           ConsoleHistory{"NoConsoleAtStartThenTwoImports", 0, {3, 4}, false},
                                           ConsoleHistory{"AnEosShowThenAGrandMA2Import", 3, {4}, true},
                                           ConsoleHistory{"AnEosShowThenAConsoleWithoutOneThenAGrandMA2Import", 3, {1, 4}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PresetDocRemoteRoads, ThePhotoModeAndLockActionsOfScripts)
{
    // A preset and one of its channels are selected first, so that both photo modes have an entry
    // to show.
    clickCell(presets(), 0, 2);
    clickCell(channels(), 0, 0);
    // Channel mode is set and asserted first, so that the preset button being checked afterwards
    // is a real change and not the state the view began in.
    scriptAction("Set Channel Photo Mode");
    ASSERT_TRUE(view().radoPhotoChannel()->isChecked());
    scriptAction("Set Preset Photo Mode");
    EXPECT_TRUE(view().radoPhotoPreset()->isChecked());
    EXPECT_EQ(label("textPhotoType"), "Preset");
    scriptAction("Photo Mode Lock");
    // The state of the lock is read from the icon its button carries.
    EXPECT_EQ(view().canvLock()->property("icon").toString(), "Icon_Lock");
    scriptAction("Photo Mode Unlock");
    EXPECT_EQ(view().canvLock()->property("icon").toString(), "Icon_Unlock");
}

TEST_F(PresetDocRemoteRoads, ScriptsShowAndRemoveThePhotosOnShow)
{
    // Channel 101 of preset A has two photos of its own, the preset one.
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QString a101;
    // Fields of a result are counted from 1, so IdxField(1) is the UUID. The loop does not run if
    // the query gives no result set.
    for (auto rs = show()->SQLSelect(
             QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE ChannelNumber = 101 AND PresetUUID = '%1'").arg(a));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        a101 = rs->IdxField(1)->StringValue();
    // Channel entries and presets are rows of the same table, so one class loads and saves both;
    // the UUID decides which row it is.
    auto entry = std::make_shared<CPresetData_PresetInfo>(a101, show(), CPresetData_PresetInfo::kTableName);
    entry->Image1 = FwPicture::fromImage(picture);
    entry->Image1Caption = QStringLiteral("left");
    entry->Image2 = FwPicture::fromImage(picture);
    entry->Image2Caption = QStringLiteral("right");
    entry->Save();
    auto presetA = std::make_shared<CPresetData_PresetInfo>(a, show(), CPresetData_PresetInfo::kTableName);
    presetA->Image1 = FwPicture::fromImage(picture);
    presetA->Image1Caption = QStringLiteral("whole");
    presetA->Save();

    // The rows are clicked after the photos have been saved, so the entries already hold them when
    // the view shows them.
    clickCell(presets(), 0, 2);
    clickCell(channels(), 0, 0);
    scriptAction("Set Channel Photo Mode");
    // The number label gives the position and then the count, "2/2" for the second of two photos.
    scriptAction("Display Last Channel Photo");
    EXPECT_EQ(label("textPhotoNumber"), "2/2");
    EXPECT_EQ(label("textPhotoDescription"), "right");
    scriptAction("Display First Channel Photo");
    EXPECT_EQ(label("textPhotoNumber"), "1/2");
    EXPECT_EQ(label("textPhotoDescription"), "left");

    // The preset photo on show goes without a question.
    scriptAction("Set Preset Photo Mode");
    ASSERT_EQ(label("textPhotoDescription"), "whole");
    // The removal empties the stored caption, brings the count to "0/0" and leaves an undo step.
    // The channel's entry belongs to the same preset but must not be touched.
    scriptAction("Remove Displayed Preset Photo");
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_EQ(stored(a, "Image1Caption"), "");
    EXPECT_EQ(label("textPhotoNumber"), "0/0");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Delete Preset Photo");
    EXPECT_EQ(stored(a101, "Image2Caption"), "right") << "the channel keeps its photos";
    // Undo is checked in the stored row, where the caption has to be back.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(a, "Image1Caption"), "whole");
}

// One action with its parameter, the stored state it starts from and the result expected.
struct FlagStep {
    const char* action;
    const char* column;
    const char* parameter;
    // The value written beforehand to whichever column the step names, so for the AutoPhotograph
    // steps it is the auto flag and not the focus.
    bool focusedBefore;
    bool set;             // what the parameter means, letter case ignored
    const char* undoText; // "" when nothing changes
};
void PrintTo(const FlagStep& s, std::ostream* os)
{
    *os << s.action << " '" << s.parameter << "' from " << (s.focusedBefore ? "on" : "off");
}

TEST_F(PresetDocRemoteRoads, AScriptsFlagParameterIsReadWithoutLetterCaseFromTheStoredEntries)
{
    // "true" in any letter case sets the flag; everything else, such as "yes" or an empty
    // parameter, clears it. When the stored value already matches, as with "TRUE" from on, no undo
    // step is made.
    const FlagStep steps[] = {
        {"Set Channel Focused Flag", "IsFocused", "True", false, true, "Undo Set Channels Focused"},
        {"Set Channel Focused Flag", "IsFocused", "true", false, true, "Undo Set Channels Focused"},
        {"Set Channel Focused Flag", "IsFocused", "TRUE", true, true, ""},
        {"Set Channel Focused Flag", "IsFocused", "true", true, true, ""},
        {"Set Channel Focused Flag", "IsFocused", "False", true, false, "Undo Set Channels Unfocused"},
        {"Set Channel Focused Flag", "IsFocused", "", true, false, "Undo Set Channels Unfocused"},
        {"Set Channel Focused Flag", "IsFocused", "yes", true, false, "Undo Set Channels Unfocused"},
        {"Set Channel Focused Flag", "IsFocused", "false", false, false, ""},
        {"Set Channel Auto Flag", "AutoPhotograph", "true", false, true, "Undo Set Channels Auto Flag"},
        {"Set Channel Auto Flag", "AutoPhotograph", "TRUE", true, true, ""},
        {"Set Channel Auto Flag", "AutoPhotograph", "yes", true, false, "Undo Unset Channels Auto Flag"},
        {"Set Channel Auto Flag", "AutoPhotograph", "", false, false, ""},
    };
    QStringList entries;
    for (auto rs = show()->SQLSelect(
             QStringLiteral("SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 1 AND PresetUUID = '%1'").arg(a));
         rs && !rs->AfterLastRow(); rs->MoveNext())
        entries << rs->IdxField(1)->StringValue();
    // Makes sure that the checks over the entries below really look at two rows; with an empty
    // list they would pass without testing anything.
    ASSERT_EQ(entries.size(), 2);
    for (const FlagStep& s : steps) {
        SCOPED_TRACE(::testing::PrintToString(s));
        const QString column = QString::fromLatin1(s.column);
        // The view's own copies of the entries are stale on purpose: the flag is read from the show.
        clickCell(presets(), 0, 2);
        ASSERT_TRUE(show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET \"%1\" = %2 WHERE PresetUUID = '%3'")
                                           .arg(column)
                                           .arg(s.focusedBefore ? 1 : 0)
                                           .arg(a)));
        // The flag actions work on the selected channels, so both have to be selected for both
        // stored rows to change.
        scriptAction("Select All Channels");
        // Read just before the action: a step that changes nothing must leave this text, usually
        // that of an earlier step, as it is.
        const QString undoBefore = CommandHistory::UndoMenuText();
        scriptAction(QString::fromLatin1(s.action), QString::fromLatin1(s.parameter));

        for (const QString& entry : entries)
            EXPECT_EQ(stored(entry, column), s.set ? "1" : "0");
        const QString undoText = QString::fromLatin1(s.undoText);
        EXPECT_EQ(CommandHistory::UndoMenuText(), undoText.isEmpty() ? undoBefore : undoText);
        // The boxes are compared only after a change, as without one the list may still show the
        // stale values. Column 5 holds the focus box and column 6 the auto box.
        if (!undoText.isEmpty()) {
            const int64_t boxColumn = column == "IsFocused" ? 5 : 6;
            for (int64_t r = 0; r < channels().Rows(); ++r)
                EXPECT_EQ(channels().CellCheckState(r, boxColumn) != 0, s.set) << "channel row " << r;
        }
        // A preset's own focus mark follows from its channels: with both set it gets the green
        // tick and counts as focussed, with both cleared it does not.
        if (column == "IsFocused" && !undoText.isEmpty()) {
            EXPECT_EQ(presets().Row(0)->CellIcon(2) == cntPresetDocumentation::GreenTick(), s.set);
            EXPECT_EQ(label("lablFocussedPresetCount"), s.set ? "1 Presets focussed" : "0 Presets focussed");
        }
    }
}

TEST_F(PresetDocRemoteRoads, TickingAChannelsFocusBoxKeepsWhatWasWrittenSinceTheListWasFilled)
{
    clickCell(presets(), 0, 2);
    ASSERT_EQ(channels().Rows(), 2);
    // The row's tag is the UUID of the channel entry, which leads from the list to the stored row.
    const QString entry = channels().RowTag(0).toString();
    // Another view writes the channel's note after the list was filled.
    ASSERT_TRUE(
        show()->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET Notes = 'gel 201' WHERE UUID = '%1'").arg(entry)));

    clickCell(channels(), 0, 0);
    // Ticking must write the flag without the list's older copy of the note. Saving that whole
    // copy would lose "gel 201".
    ClickCellBox(channels(), 0, 5);
    EXPECT_EQ(stored(entry, "IsFocused"), "1");
    EXPECT_EQ(stored(entry, "Notes"), "gel 201");
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Set Channel Focused");
    EXPECT_EQ(channels().CellCheckState(0, 5), ListSheet::Checked);
    // One focused channel out of two is not enough for the preset to count as focussed.
    EXPECT_EQ(label("lablFocussedPresetCount"), "0 Presets focussed");

    // Undo has to take back the flag alone; the note was written by someone else and stays, here
    // too.
    CommandHistory::UndoCommand();
    EXPECT_EQ(stored(entry, "IsFocused"), "0");
    EXPECT_EQ(stored(entry, "Notes"), "gel 201");
    EXPECT_EQ(channels().CellCheckState(0, 5), ListSheet::Unchecked);
}

} // namespace
