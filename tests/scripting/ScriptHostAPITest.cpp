/*
 * Runs short Lua scripts against the real host functions and checks what they print, which error
 * ends them and which commands they send. The fixture's own dispatcher notes each command in its
 * lists and completes it with whatever the answer field holds, while core commands other than Wait
 * go on to the real dispatcher. A test therefore sets the answer before it runs a script, and
 * clears the lists itself when it needs a fresh count. Registrar, dispatcher and the open-show
 * switch are set outside the fixture object, so they are reset after each test.
 */
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/lua/LuaScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptUICommandDispatcher.h"
#include "scripting/host/modScriptHostAPI.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Scripts run with the real host functions; a fake main thread records every
// command and answers from `answer`, or hands core commands to the real
// dispatcher.
class HostAPI : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be in place before a runtime is made, since the runtime's Lua state gets its host
        // functions through this registrar.
        CScriptRuntime::SetHostAPIRegistrar([](LuaScript& lua) { modScriptHostAPI::RegisterScriptHostAPI(&lua); });
        CScriptRuntime::SetDispatcher([this](CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& c) {
            // Type, command and parameters, empty ones at the end left out.
            QString line = c->CommandType + QLatin1Char('/') + c->Command + QLatin1Char('/') + c->CommandParameter
                           + QLatin1Char('/') + c->CommandParameter2 + QLatin1Char('/') + c->CommandParameter3 + QLatin1Char('/')
                           + c->CommandParameter4;
            // Five slashes are written whatever the parameters are, so the unused ones go:
            // OSC_SendFloat with only '/a' gives "OSC/OSC_SendFloat//a///" and is noted as
            // "OSC/OSC_SendFloat//a". The double slash in the middle stays, because the second one
            // belongs to the address. A last parameter that itself ended in a slash would lose it
            // too.
            while (line.endsWith(QLatin1Char('/')))
                line.chop(1);
            sent << line;
            // A command gets here only after its wait has run out, so a Wait still in progress has
            // no entry yet. The last test relies on this.
            waits << c->CommandWaitMS;
            // Noted for commands without a record too, so a getter followed by a save adds two
            // entries and the save's is the last.
            objects << c->CommandObject;
            if (c->CommandType == QLatin1String("CoreCommand") && c->Command != QLatin1String("Wait"))
                ScriptUICommandDispatcher::Dispatch(runtime, c);
            else
                c->Complete(answer);
        });
        // With no show open the gated functions give up before they send anything, and most tests
        // below would see an empty list.
        modScriptHostAPI::SetShowOpen(true);
    }
    void TearDown() override
    {
        // Scripts must end before anything else is reset: the dispatcher lambda holds a plain
        // pointer to this fixture, and a script still running could send a command through it
        // after the fixture is gone.
        ScriptRuntimeRegistry::Current().StopAndJoinAll();
        CScriptRuntime::SetDispatcher(&ScriptUICommandDispatcher::Dispatch);
        CScriptRuntime::SetHostAPIRegistrar({});
        modScriptHostAPI::SetShowOpen(false);
    }
    // The script's output, or "error: " and the error it ended with.
    QString run(const QString& text)
    {
        // Output and prompts are shared by all runs of a test, so an error left from an earlier
        // script would otherwise be reported as this one's.
        output.clear();
        prompts.clear();
        auto runtime = std::make_shared<CScriptRuntime>(text, &document, &output);
        runtime->RunScript();
        // The script runs on its own thread while this wait keeps the main event loop turning,
        // which lets its commands be served. A plain blocking wait here would leave the script
        // waiting for an answer.
        EXPECT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 5000)) << text.toStdString();
        // Keeps the event loop going a little longer, so that text or an error still queued for
        // the main thread lands before it is read. Tests that measure time have to add these 120
        // ms.
        QTest::qWait(120);
        // An error hides whatever the script printed before it: only the first message comes back.
        // Tests that want both wrap the call in pcall.
        if (!prompts.messages().isEmpty())
            return QStringLiteral("error: ") + prompts.messages().first();
        return output.toPlainText();
    }

    QWidget document;
    QPlainTextEdit output;
    // Must stay above the scoped member, which is built from it. Members are destroyed in reverse
    // order, so the scope ends while the prompts still exist.
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    QStringList sent;
    QList<int64_t> waits;
    QVariantList objects;
    // Stays the same from run to run until a test changes it. An invalid value stands for a
    // command that completes without a result.
    QVariant answer;
};

// Compares the tables as a script sees them with the name lists the module reports, so a function
// registered but not listed, or listed but not registered, shows up as a difference.
TEST_F(HostAPI, EveryTableHoldsExactlyItsFunctions)
{
    // Lua's pairs visits keys in no fixed order, so the names are sorted on both sides before they
    // are joined and compared.
    QString check = QStringLiteral("local function keys(t) local k = {} for n in pairs(t) do k[#k + 1] = n end "
                                   "table.sort(k) return table.concat(k, ',') end ");
    QStringList expected;
    for (const QString& table : modScriptHostAPI::TableNames()) {
        check += QStringLiteral("print(keys(%1)) ").arg(table);
        QStringList keys = modScriptHostAPI::TableKeys(table);
        keys.sort();
        expected << keys.join(QLatin1Char(','));
    }
    // The nested table is not among the 14 names walked above, so it needs a line of its own.
    check += QStringLiteral("print(keys(orv.rigdataview)) ");
    QStringList sub = modScriptHostAPI::TableKeys(QStringLiteral("orv.rigdataview"));
    sub.sort();
    expected << sub.join(QLatin1Char(','));
    // Each global must be the very same function as its lower-case entry in orv, for example Wait
    // and orv.wait. That gives one "function, true" line per name.
    for (const QString& name : modScriptHostAPI::GlobalNames())
        check += QStringLiteral("print(type(%1), orv.%2 == %1) ").arg(name, name.toLower());
    // The count is written out and not taken from the list, so a global added or dropped fails
    // here until the test is changed with it.
    for (int i = 0; i < 13; ++i)
        expected << QStringLiteral("function\ttrue");
    EXPECT_EQ(modScriptHostAPI::TableNames().size(), 14);
    EXPECT_EQ(modScriptHostAPI::GlobalNames().size(), 13);
    EXPECT_EQ(run(check), expected.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(modScriptHostAPI::TableKeys(QStringLiteral("OSC")).size(), 16);
    EXPECT_EQ(modScriptHostAPI::TableKeys(QStringLiteral("PresetDocView")).size(), 11);
    EXPECT_TRUE(sent.isEmpty());
    // A null state must be ignored: the test passes if this call simply returns.
    modScriptHostAPI::RegisterScriptHostAPI(nullptr);
}

TEST_F(HostAPI, WrongCountsAndAMissingRuntimeSendNothing)
{
    // Functions count raw Lua arguments, and a colon adds the table as the first one.
    // Document:GetTitle needs that extra argument and refuses the dot form, whereas PressKey takes
    // one argument in all and refuses the colon form, which passes two. The last rows replace
    // RuntimeObject with nil, a number and a table, and each has to be caught before it is used as
    // a runtime.
    const struct {
        const char* call;
        const char* error;
    } cases[] = {
        {"Wait()", "Wait expects one parameter."},
        {"orv.wait(1, 2)", "Wait expects one parameter."},
        {"PresetInfo.GetSelectedPreset()", "PresetInfo:GetSelectedPreset expects no parameters."},
        {"RigDataView:GetFixtureCount(1)", "RigDataView:GetFixtureCount expects no parameters."},
        {"orv.rigdataview.dispatchaction()", "orv.rigdataview.dispatchaction expects one parameter (max 2)."},
        {"Document.DispatchAction('x')", "DispatchAction expects one parameter."},
        {"Document.GetTitle()", "Document:GetTitle expects no parameters."},
        {"OSC:SendString('/a', 'x', 'y')", "OSC:SendString expects two parameter."},
        {"ComputerControl:PressKey('a')", "PressKey expects one parameter."},
        {"FormatTimecode('1')", "FormatTimecode expects two parameters."},
        {"PromptChoiceDialog('Q', 'Yes')", "PromptChoiceDialog expects three parameters."},
        {"CueData:GetCueForChannel('1', '1', '5')", "CueData:GetCueForChannel expects 4 parameters."},
        {"SendAppleEvent()", "AppleEvents not supported in Windows OS."},
        {"RunAppleScript('x')", "AppleScript not supported in Windows OS."},
        {"RuntimeObject = nil Wait(1)", "(InternalError) Wait received no runtime object."},
        {"RuntimeObject = 5 Fixture:GetSelectedFixture()",
         "(InternalError) Fixture:GetSelectFixture received no runtime object."},
        {"RuntimeObject = {} Telnet:Send('go')", "(InternalError) Telnet:Send received no runtime object."},
    };
    // The pcall turns the raised error into printed text, so run returns "false" and the message
    // instead of its own "error: " form. Each call has a fresh runtime, so a spoiled RuntimeObject
    // does not reach the next row.
    for (const auto& c : cases)
        EXPECT_EQ(run(QStringLiteral("print(pcall(function() %1 end))").arg(QString::fromLatin1(c.call))),
                  QStringLiteral("false\t") + QString::fromLatin1(c.error) + "\n")
            << c.call;
    // The list is not cleared between the rows, so this covers all of them at once.
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(HostAPI, CommandsCarryTheirArgumentsAndAnswersComeBackTyped)
{
    struct Case {
        const char* call;
        QVariant answer;
        const char* sent;
        const char* printed;
    };
    // Arguments travel as text: 101 arrives as "101", and 7.9 is passed on unrounded even to
    // SendInt32. SendFloat may lack its value, although SendString with one argument too many is
    // refused above. RigDataView.GetFixtureCount works with a dot as well as with a colon, unlike
    // Document:GetTitle.
    const Case cases[] = {
        {"print(RigDataView:GetFixtureCount())", qlonglong(7), "Fixture_Data/Fixture_GetFixtureCount", "7"},
        {"print(RigDataView.GetFixtureCount())", qlonglong(7), "Fixture_Data/Fixture_GetFixtureCount", "7"},
        {"print(math.type(CueListView:GetCueRowCount()))", qlonglong(3), "CueList_Data/CueList_GetCueCount", "integer"},
        {"print(CueListView:IsLastCueRowSelected())", true, "CueList_Data/CueList_IsLastCueRowSelected", "true"},
        {"print(Document:GetTitle())", QStringLiteral("Show"), "Document_GetTitle", "Show"},
        // A function without a value of its own gives back its last argument.
        {"print(Document:DispatchAction('Goto Cue', '12'))", {}, "Document_UserAction/Goto Cue/12", "12"},
        {"print(RigDataView:DispatchAction('Select All'))", {}, "RigData_UserAction/Select All", "Select All"},
        {"print(OSC:SendString('/a', 'x'))", {}, "OSC/OSC_SendString//a/x", "x"},
        {"print(ComputerControl.PressKey('k'))", {}, "ComputerControl/PressKey/k", "k"},
        {"orv.rigdataview.dispatchaction('Select All')", {}, "RigData_UserAction/Select All", ""},
        {"CueListView:DispatchAction('Select Next Cue Row')", {}, "CueList_UserAction/Select Next Cue Row", ""},
        {"print(CueData:GetCueForChannel(101, '1', '5', ''))", {}, "CueData_Data/CueData_GetCueForChannel/101/1/5", "nil"},
        {"OSC:SendInt32('/a', 7.9)", {}, "OSC/OSC_SendInt32//a/7.9", ""},
        {"OSC:SendFloat('/a')", {}, "OSC/OSC_SendFloat//a", ""},
        {"ComputerControl.PressKey('abc')", {}, "ComputerControl/PressKey/abc", ""},
    };
    for (const Case& c : cases) {
        sent.clear();
        answer = c.answer;
        // An empty expectation means no output at all, not an empty line, so the line end is added
        // only when something is printed.
        EXPECT_EQ(run(QString::fromLatin1(c.call)), c.printed[0] ? QString::fromLatin1(c.printed) + "\n" : QString()) << c.call;
        EXPECT_EQ(sent, QStringList{QString::fromLatin1(c.sent)}) << c.call;
    }
}

TEST_F(HostAPI, RecordsBecomeTablesAndTablesBecomeTheSavedValues)
{
    // A record comes back as a list of name and value pairs, and each pair becomes one key of the
    // Lua table. The values keep their types, so 101 stays an integer and 0.5 a float.
    answer = QVariantList{QVariantList{QStringLiteral("Channel"), qlonglong(101)},
                          QVariantList{QStringLiteral("Notes"), QStringLiteral("n")},
                          QVariantList{QStringLiteral("UseImage1"), false}, QVariantList{QStringLiteral("Level"), 0.5}};
    EXPECT_EQ(run(QStringLiteral("local t = CueInfo:GetSelectedCueInfo() "
                                 "print(math.type(t.Channel), t.Notes, t.UseImage1, t.Level)")),
              QStringLiteral("integer\tn\tfalse\t0.5\n"));
    // These two getters treat a missing answer as an error, whereas GetCueForChannel gave nil for
    // it above.
    answer = QVariant();
    EXPECT_EQ(run(QStringLiteral("Cue:GetSelectedCue()")), QStringLiteral("error: Cue:GetSelectedCue received nil object."));
    EXPECT_EQ(run(QStringLiteral("PresetDocFixtureView:GetSelectedPresetParent()")),
              QStringLiteral("error: PresetDocFixtureView:GetSelectedPresetParent returned nil object. Probably no preset "
                             "selected."));

    objects.clear();
    EXPECT_EQ(run(QStringLiteral("CueInfo:SaveCueInfo({UUID = 'U1', Notes = 'x', Act = 2, On = true, Level = 0.5})")), QString());
    ASSERT_EQ(objects.size(), 1);
    // The way back from Lua keeps types as well: the table arrives as a map with text, integer,
    // truth value and float side by side.
    const QVariantMap saved = objects.first().toMap();
    EXPECT_EQ(saved.value(QStringLiteral("UUID")), QVariant(QStringLiteral("U1")));
    EXPECT_EQ(saved.value(QStringLiteral("Act")), QVariant(qlonglong(2)));
    EXPECT_EQ(saved.value(QStringLiteral("On")), QVariant(true));
    EXPECT_EQ(saved.value(QStringLiteral("Level")), QVariant(0.5));
    // Keys and values a record field cannot take are not read: the save goes on.
    objects.clear();
    EXPECT_EQ(run(QStringLiteral("PresetInfo:SavePreset({UUID = 'U2', Notes = {}, [1] = 'a', Name = 'n'})")), QString());
    ASSERT_EQ(objects.size(), 1);
    EXPECT_EQ(objects.first().toMap(),
              (QVariantMap{{QStringLiteral("UUID"), QStringLiteral("U2")}, {QStringLiteral("Name"), QStringLiteral("n")}}));
    // A non-table, and a table without a UUID, send nothing.
    sent.clear();
    // Neither call raises an error, so the second is reached, and the empty output shows that both
    // were passed over silently.
    EXPECT_EQ(run(QStringLiteral("PresetInfo:SavePreset('x') PresetInfo:SavePreset({Notes = 'x'})")), QString());
    EXPECT_TRUE(sent.isEmpty());
}

TEST_F(HostAPI, SavesGiveTheirTableBackAndSaveNothingWithoutAUUIDOrAShow)
{
    // An empty UUID counts as a missing one. The dot form passes 0 in the place of the table
    // before the colon, which shows that the record is taken from the second argument. Even a save
    // that sends nothing hands its argument back, so a script cannot tell from the result that
    // nothing was saved.
    const struct {
        bool showOpen;
        const char* script;
        const char* printed;
        int sends;
    } cases[] = {
        {true, "local t = {UUID = 'U1', Notes = 'x'} print(CueInfo:SaveCueInfo(t) == t)", "true", 1},
        {true, "local t = {UUID = 'U1'} print(PresetInfo.SavePreset(0, t) == t)", "true", 1},
        {true, "local t = {Notes = 'x'} print(CueInfo:SaveCueInfo(t) == t)", "true", 0},
        {true, "local t = {UUID = '', Notes = 'x'} print(PresetInfo:SavePreset(t) == t)", "true", 0},
        {true, "print(CueInfo:SaveCueInfo(5))", "5", 0},
        {false, "local t = {UUID = 'U1'} print(PresetInfo:SavePreset(t) == t)", "true", 0},
        {true, "print(orv.wait(0.001))", "0.001", 1},
    };
    for (const auto& c : cases) {
        // Set again for each row, because the one row without a show would otherwise switch off
        // the rows after it.
        modScriptHostAPI::SetShowOpen(c.showOpen);
        sent.clear();
        EXPECT_EQ(run(QString::fromLatin1(c.script)), QString::fromLatin1(c.printed) + QLatin1Char('\n')) << c.script;
        EXPECT_EQ(sent.size(), c.sends) << c.script;
    }
}

TEST_F(HostAPI, EveryHostTableHandsBackItsTablesAsInstancesOfItsClass)
{
    // What the main thread hands back for every record command: one row.
    answer = QVariantList{QVariantList{QStringLiteral("UUID"), QStringLiteral("U1")},
                          QVariantList{QStringLiteral("Notes"), QStringLiteral("n")}};
    struct Case {
        const char* table;
        const char* get;    // hands a table back
        const char* method; // a function of the class, called on that table
        const char* sent;   // the command the method sends
    };
    // A save called on a record names it twice, as in t:SavePreset(t): once as the table before
    // the colon and once as the record to save. The rows that start from a save use the same two
    // keys as the answer, so one expected line fits them all.
    const Case cases[] = {
        {"PresetInfo", "PresetInfo:GetSelectedPreset()", "t:SavePreset(t)", "PresetDoc_Data/PresetDoc_SavePreset"},
        {"PresetInfo", "PresetInfo:GetSelectedChannel()", "t:GetSelectedChannel()",
         "PresetDoc_Data/PresetDoc_GetSelectedChannel"},
        {"PresetInfo", "PresetInfo:SavePreset({UUID = 'U1', Notes = 'n'})", "t:GetSelectedPreset()",
         "PresetDoc_Data/PresetDoc_GetSelectedPreset"},
        {"PresetDocView", "PresetDocView:GetSelectedPreset()", "t:GetPresetCount()", "PresetDoc_Data/PresetDoc_GetPresetCount"},
        {"PresetDocView", "PresetDocView:GetSelectedChannel()", "t:DispatchAction('Select Next Preset')",
         "PresetDoc_UserAction/Select Next Preset"},
        {"PresetDocFixtureView", "PresetDocFixtureView:GetSelectedPreset()", "t:GetSelectedPresetParent()",
         "PresetDocFixture_Data/PresetDocFixture_GetSelectedPresetParent"},
        {"PresetDocFixtureView", "PresetDocFixtureView:GetSelectedPresetParent()", "t:IsLastPresetRowSelected()",
         "PresetDocFixture_Data/PresetDocFixture_IsLastPresetRow"},
        {"CueInfo", "CueInfo:GetSelectedCueInfo()", "t:SaveCueInfo(t)", "CueList_Data/CueList_SaveCueInfo"},
        {"CueInfo", "CueInfo:SaveCueInfo({UUID = 'U1', Notes = 'n'})", "t:GetSelectedCueInfo()",
         "CueList_Data/CueList_GetSelectedCueInfo"},
        {"Cue", "Cue:GetSelectedCue()", "t:GetSelectedCue()", "CueList_Data/CueList_GetSelectedCue"},
        {"Fixture", "Fixture:GetSelectedFixture()", "t:GetSelectedFixture()", "Fixture_Data/Fixture_GetSelectedFixture"},
        {"CueData", "CueData:GetCueForChannel(101, '1', '5', '')", "t:GetCueForFixture(7, '1', '5', 'b')",
         "CueData_Data/CueData_GetCueForFixture/7/1/5/b"},
        {"CueData", "CueData:GetCueForFixture(7, '1', '5', '')", "t:GetCueForChannel(101, '2', '6', '')",
         "CueData_Data/CueData_GetCueForChannel/101/2/6"},
        {"PresetData", "PresetData:GetPresetObject(101, 'Color', '3')", "t:GetPresetObject(102, 'Beam', '4')",
         "PresetData/PresetData_GetPresetObject/102/Beam/4"},
    };
    // The class answers through the metatable; the table itself holds only
    // the record's keys, and the method gets the table as its first argument.
    const QString script = QStringLiteral(
        "local t = %1 "
        "local n = 0 for _ in pairs(t) do n = n + 1 end "
        "print(getmetatable(t).__index == %2, tostring(t):match('^[%a]+'), rawget(t, 'GetPresetCount'), n, t.UUID) "
        "local r = %3 "
        "print(r == t or type(r))");
    QStringList tablesWithRecords;
    for (const Case& c : cases) {
        sent.clear();
        objects.clear();
        // All three texts are filled in by one call, so a percent sign inside an inserted text is
        // not taken for a marker. The %a of the Lua pattern is left alone because markers are
        // digits.
        const QString out
            = run(script.arg(QString::fromLatin1(c.get), QString::fromLatin1(c.table), QString::fromLatin1(c.method)));
        const QStringList lines = out.split(QLatin1Char('\n'));
        // Had the getter or the method failed, run would have returned the error in place of the
        // printed lines, so too few lines here point to an error.
        ASSERT_GE(lines.size(), 2) << c.get << ": " << out.toStdString();
        // In order: the class is found through the metatable, the table's text form starts with
        // the class name, a class function is not stored in the record itself, the record has 2
        // keys, and its UUID is U1.
        EXPECT_EQ(lines.at(0), QStringLiteral("true\t%1\tnil\t2\tU1").arg(QString::fromLatin1(c.table))) << c.get;
        ASSERT_FALSE(sent.isEmpty()) << c.method;
        // The getter sends a command first, so the method's own is the last one.
        EXPECT_EQ(sent.last(), QString::fromLatin1(c.sent)) << c.method;
        tablesWithRecords << QString::fromLatin1(c.table);
    }
    // A save of a bound record sends the record's own values, nothing of its class.
    sent.clear();
    objects.clear();
    EXPECT_EQ(run(QStringLiteral("local t = CueInfo:GetSelectedCueInfo() t.Notes = 'x' print(t:SaveCueInfo(t) == t)")),
              QStringLiteral("true\n"));
    // One entry from the getter and one from the save.
    ASSERT_EQ(objects.size(), 2);
    EXPECT_EQ(objects.last().toMap(),
              (QVariantMap{{QStringLiteral("UUID"), QStringLiteral("U1")}, {QStringLiteral("Notes"), QStringLiteral("x")}}));

    // Every host table that hands back a record is in the table above; the
    // others hand back plain values, which come back as they were.
    tablesWithRecords.removeDuplicates();
    // Eight of the 14 tables appear in the cases, which leaves six. A new host table fails the
    // comparison below until it gets a case or is listed as one that returns plain values.
    QStringList others = modScriptHostAPI::TableNames();
    for (const QString& t : tablesWithRecords)
        others.removeAll(t);
    EXPECT_EQ(others, (QStringList{QStringLiteral("RigDataView"), QStringLiteral("Document"), QStringLiteral("CueListView"),
                                   QStringLiteral("Telnet"), QStringLiteral("OSC"), QStringLiteral("ComputerControl")}));
    answer = qlonglong(3);
    EXPECT_EQ(run(QStringLiteral("print(math.type(RigDataView:GetFixtureCount()), getmetatable(RigDataView), "
                                 "math.type(CueListView:GetCueCount()))")),
              QStringLiteral("integer\tnil\tinteger\n"));
    // All Lua strings share one metatable, so binding a returned title to a class would change
    // every string in the script. The upper call and the comparison with the string table show
    // that it is untouched.
    answer = QStringLiteral("Show");
    EXPECT_EQ(run(QStringLiteral("print(Document:GetTitle():upper(), getmetatable('').__index == string)")),
              QStringLiteral("SHOW\ttrue\n"));
}

TEST_F(HostAPI, BindingKeepsAScriptsOwnMetatableAndFollowsTheClassGlobal)
{
    answer = QVariantList{QVariantList{QStringLiteral("UUID"), QStringLiteral("U1")}};
    // A metatable set by the host may be replaced, one set by the script may not: the second row
    // moves a record from PresetDocView to PresetInfo, the third keeps its own. Two rows fetch the
    // getter first and then overwrite the global, so the class must be looked up when the record
    // returns. With Fixture set to 5 there is no table to bind to, and the record comes back
    // without a metatable.
    const struct {
        const char* script;
        const char* printed;
    } cases[] = {
        // Records of one class share one metatable.
        {"print(getmetatable(Cue:GetSelectedCue()) == getmetatable(Cue:GetSelectedCue()), "
         "getmetatable(Cue:GetSelectedCue()) == getmetatable(Fixture:GetSelectedFixture()))",
         "true\tfalse"},
        // A record handed to another table's save becomes an instance of that table.
        {"local t = PresetDocView:GetSelectedPreset() PresetInfo:SavePreset(t) print(getmetatable(t).__index == PresetInfo)",
         "true"},
        // A table the script gave a metatable of its own keeps it.
        {"local mt = {__index = {Own = function() return 'own' end}} local t = setmetatable({UUID = 'U1'}, mt) "
         "print(CueInfo:SaveCueInfo(t) == t, getmetatable(t) == mt, t:Own())",
         "true\ttrue\town"},
        // The class is the global of the table's name when the table comes back.
        {"local get = CueInfo.GetSelectedCueInfo CueInfo = {Extra = function(self) return self.UUID end} "
         "print(get(CueInfo):Extra())",
         "U1"},
        {"local get = Fixture.GetSelectedFixture Fixture = 5 local t = get(Fixture) print(getmetatable(t), t.UUID)", "nil\tU1"},
        // Values that are no tables come back unchanged.
        {"print(CueInfo:SaveCueInfo(5), getmetatable(5))", "5\tnil"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(QString::fromLatin1(c.script)), QString::fromLatin1(c.printed) + QLatin1Char('\n')) << c.script;
}

TEST_F(HostAPI, WithoutAShowGatedFunctionsSendNothingAndGiveNil)
{
    modScriptHostAPI::SetShowOpen(false);
    // Getters give nil, while Telnet:Send still gives back its argument, so "go" in the output
    // does not mean that anything was sent.
    EXPECT_EQ(run(QStringLiteral("print(CueInfo:GetSelectedCueInfo()) print(RigDataView:GetFixtureCount()) "
                                 "print(Telnet:Send('go')) OSC:EOS_SendKey('GO_0')")),
              QStringLiteral("nil\nnil\ngo\n"));
    EXPECT_TRUE(sent.isEmpty());
    // Key presses and time functions do not depend on a show. The time '5' has only its first
    // part, which is kept as written, and the three missing parts are filled with 00.
    EXPECT_EQ(run(QStringLiteral("ComputerControl.PressKey('a') print(FormatTimecode('5', 'h:m:s:f'))")),
              QStringLiteral("5:00:00:00\n"));
    EXPECT_EQ(sent.first(), QStringLiteral("ComputerControl/PressKey/a"));
}

TEST_F(HostAPI, TimeFunctionsAnswerAsText)
{
    // In the second row only the first h of the format is replaced. The MA2 results fit 30 units a
    // second: one hour is 3600 * 30 = 108000, and 1 second 15 frames at 25 is 30 + 15 * 30 / 25 =
    // 48. A plain '90' counts as seconds, and an empty time gives an empty text, not 0.
    const struct {
        const char* call;
        const char* printed;
    } cases[] = {
        {"FormatTimecode('01:02:03:04', 'h:m:s.f')", "01:02:03.04"},
        {"FormatTimecode('1:2', 'h-h')", "1-h"},
        {"TimecodeToMA2TCTime('01:00:00:00', 30)", "108000"},
        {"TimecodeToMA2TCTime('00:00:01:15', 25)", "48"},
        {"TimecodeToMA2TCTime('', 25)", "0"},
        {"FormattedTimeToMilliseconds('1h2m3s')", "3723000"},
        {"FormattedTimeToMilliseconds('90')", "90000"},
        {"FormattedTimeToMilliseconds('') == ''", "true"},
        {"FormattedTimeToSeconds('1h2m3.5s')", "3723.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(run(QStringLiteral("print(%1)").arg(QString::fromLatin1(c.call))), QString::fromLatin1(c.printed) + "\n")
            << c.call;
}

TEST_F(HostAPI, WaitTakesItsLengthInWholeMilliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // Wait gives nothing of its own: the script gets its argument back.
    EXPECT_EQ(run(QStringLiteral("print(Wait(1.5))")), QStringLiteral("1.5\n"));
    EXPECT_GE(clock.elapsed(), 1500);
    // Up to 60 ms over for the wait itself, 120 ms for the closing pause in run, and 100 ms to
    // spare.
    EXPECT_LT(clock.elapsed(), 1560 + 120 + 100);
    waits.clear();
    answer = QVariant();
    // Lengths beyond what a timer takes are held to it; a stop ends the wait.
    auto runtime = std::make_shared<CScriptRuntime>(QStringLiteral("Wait(2.9999) Wait(-3) Wait(1e12)"), &document, &output);
    // Started by hand because run waits for the script to end, and the third Wait would hold it
    // far beyond the limit of 5 seconds.
    runtime->RunScript();
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits.size() == 2; }, 4000));
    // Gives a third entry time to appear: if 1e12 seconds overflowed to a short or negative
    // length, that Wait would be over at once and be noted here.
    QTest::qWait(100);
    runtime->StopScript();
    EXPECT_TRUE(QTest::qWaitFor([&] { return runtime->IsScriptFinished(); }, 1000));
    // Lengths are cut, not rounded: 2.9999 s is 2999.9 ms and becomes 2999. A negative length
    // becomes 0, and the stopped third Wait left no entry.
    EXPECT_EQ(waits, (QList<int64_t>{2999, 0}));
}

} // namespace
