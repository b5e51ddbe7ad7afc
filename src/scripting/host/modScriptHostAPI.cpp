/*
 * Publishes the host's functions to a Lua interpreter and carries each call over to the
 * application. The functions are rows of data: RegisterScriptHostAPI binds every row to callRow,
 * which checks the arguments, builds a CScriptUICommand from the row and hands it to the script's
 * runtime. The script waits there until the command is done, and pushResult then turns its result
 * into a Lua value. One flag, set through SetShowOpen, decides whether gated rows send anything.
 * Errors travel as exceptions of LuaScript.
 */
#include "scripting/host/modScriptHostAPI.h"

#include "platform/lua/LuaScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"

#include <QVariantMap>
#include <atomic>
#include <climits>
#include <cmath>
#include <memory>

namespace modScriptHostAPI {

namespace {

// Atomic, so that one thread may set it while a script's call reads it on another. It starts as
// false: gated rows send nothing until SetShowOpen(true).
std::atomic<bool> showOpen{false};

// What a function gives the script.
enum class Result {
    None,    // nothing
    Text,    // CommandResult as text
    Integer, // as a whole number
    Boolean, // as a Boolean
    // Only a result that is a list counts as a record; pushResult treats anything else as missing.
    Record,  // a table; a missing record is the row's nil text as error, or nil
};

// One host function as data. Argument positions count as Lua does: a
// colon call passes its table as argument 1.
struct Row {
    // Part of the name a script calls, together with key, and the table whose class a returned
    // record is wired to.
    const char* table; // nullptr: a global
    const char* key;
    // The counts include the table of a colon call. A range of 0 to 1 thus takes both the dot and
    // the colon form of a function without parameters, while 1 to 1 insists on the one argument.
    int lo, hi;            // accepted argument counts
    const char* countText; // the refusal of any other count
    // Can differ from table and key: the row for IsLastPresetRowSelected shows itself as
    // PresetDocView:IsLastPresetRow.
    const char* shownName; // as the no-runtime and nil texts name it
    const char* commandType;
    // With nullptr the script itself names the action, as the DispatchAction rows do.
    const char* command; // nullptr: the action text of argument commandArg
    int commandArg;
    // A position of 0, or one past the arguments given, leaves that parameter an empty text and is
    // no error.
    int params[4]; // argument positions for CommandParameter..4 (0: none)
    Result result;
    // While no show is open, a gated row with a result gives nil, and one without a result hands
    // back its last argument. Neither raises an error.
    bool gated; // sends nothing while no show is open
    // Set, it turns a missing record into a script error; left out, as in CueData's rows, the
    // script gets nil and can test for it.
    const char* nilText = nullptr;
    // The save rows use 2, since their colon call has the function's own table as argument 1. With
    // 0 no table is read.
    int tableArg = 0; // argument read as a table into CommandObject
};

constexpr int kNo[4] = {0, 0, 0, 0};

// Writes the four argument positions as one braced initialiser for Row::params. It is undefined
// again after the tables.
#define P(a, b, c, d) \
    { \
        a, b, c, d \
    }

// clang-format off
const Row kRows[] = {
    // PresetInfo
    {"PresetInfo", "GetSelectedPreset", 1, 1, "PresetInfo:GetSelectedPreset expects no parameters.", "PresetInfo:GetSelectedPreset", "PresetDoc_Data", "PresetDoc_GetSelectedPreset", 0, P(0,0,0,0), Result::Record, true, "PresetInfo:GetSelectedPreset received nil object."},
    {"PresetInfo", "GetSelectedChannel", 1, 1, "PresetInfo:GetSelectedChannel expects no parameters.", "PresetInfo:GetSelectedChannel", "PresetDoc_Data", "PresetDoc_GetSelectedChannel", 0, P(0,0,0,0), Result::Record, true, "PresetInfo:GetSelectedChannel received nil object."},
    {"PresetInfo", "SavePreset", 2, 2, "PresetInfo:SavePreset expects 1 parameter.", "PresetInfo:SavePreset", "PresetDoc_Data", "PresetDoc_SavePreset", 0, P(0,0,0,0), Result::None, true, nullptr, 2},
    // PresetDocView
    {"PresetDocView", "DispatchAction", 2, 3, "PresetDocView:DispatchAction expects one parameter.", "PresetDocView:DispatchAction", "PresetDoc_UserAction", nullptr, 2, P(3,0,0,0), Result::None, true},
    {"PresetDocView", "GetPresetCount", 0, 1, "PresetDocView:GetPresetCount expects no parameters.", "PresetDocView:GetPresetCount", "PresetDoc_Data", "PresetDoc_GetPresetCount", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocView", "GetChannelCount", 0, 1, "PresetDocView:GetChannelCount expects no parameters.", "PresetDocView:GetChannelCount", "PresetDoc_Data", "PresetDoc_GetChannelCount", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocView", "IsLastPresetRowSelected", 0, 1, "PresetDocView:IsLastPresetRow expects no parameters.", "PresetDocView:IsLastPresetRow", "PresetDoc_Data", "PresetDoc_IsLastPresetRow", 0, P(0,0,0,0), Result::Boolean, true},
    {"PresetDocView", "IsLastChannelRowSelected", 0, 1, "PresetDocView:IsLastChannelRow expects no parameters.", "PresetDocView:IsLastChannelRow", "PresetDoc_Data", "PresetDoc_IsLastChannelRow", 0, P(0,0,0,0), Result::Boolean, true},
    {"PresetDocView", "GetPhotoCountForSelectedPreset", 0, 1, "PresetDocView:GetPhotoCountForSelectedPreset expects no parameters.", "PresetDocView:GetPhotoCountForSelectedPreset", "PresetDoc_Data", "PresetDoc_GetPhotoCountForSelectedPreset", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocView", "GetPhotoCountForSelectedChannel", 0, 1, "PresetDocView:GetPhotoCountForSelectedChannel expects no parameters.", "PresetDocView:GetPhotoCountForSelectedChannel", "PresetDoc_Data", "PresetDoc_GetPhotoCountForSelectedChannel", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocView", "GetSelectedPreset", 1, 1, "PresetDocView:GetSelectedPreset expects no parameters.", "PresetDocView:GetSelectedPreset", "PresetDoc_Data", "PresetDoc_GetSelectedPreset", 0, P(0,0,0,0), Result::Record, true, "PresetDocView:GetSelectedPreset returned nil object. Probably no preset selected."},
    {"PresetDocView", "GetSelectedChannel", 1, 1, "PresetDocView:GetSelectedChannel expects no parameters.", "PresetDocView:GetSelectedChannel", "PresetDoc_Data", "PresetDoc_GetSelectedChannel", 0, P(0,0,0,0), Result::Record, true, "PresetDocView:GetSelectedChannel returned nil object. Probably no channel selected."},
    {"PresetDocView", "GetSelectedPresetCount", 0, 1, "PresetDocView:GetSelectedPresetCount expects no parameters.", "PresetDocView:GetSelectedPresetCount", "PresetDoc_Data", "PresetDoc_GetSelectedPresetCount", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocView", "GetSelectedChannelCount", 0, 1, "PresetDocView:GetSelectedChannelCount expects no parameters.", "PresetDocView:GetSelectedChannelCount", "PresetDoc_Data", "PresetDoc_GetSelectedChannelCount", 0, P(0,0,0,0), Result::Integer, true},
    // PresetDocFixtureView
    {"PresetDocFixtureView", "DispatchAction", 2, 3, "PresetDocFixtureView:DispatchAction expects one parameter.", "PresetDocFixtureView:DispatchAction", "PresetDocFixture_UserAction", nullptr, 2, P(3,0,0,0), Result::None, true},
    {"PresetDocFixtureView", "GetPresetCount", 0, 1, "PresetDocFixtureView:GetPresetCount expects no parameters.", "PresetDocFixtureView:GetPresetCount", "PresetDocFixture_Data", "PresetDocFixture_GetPresetCount", 0, P(0,0,0,0), Result::Integer, true},
    {"PresetDocFixtureView", "IsLastPresetRowSelected", 0, 1, "PresetDocFixtureView:IsLastPresetRow expects no parameters.", "PresetDocFixtureView:IsLastPresetRow", "PresetDocFixture_Data", "PresetDocFixture_IsLastPresetRow", 0, P(0,0,0,0), Result::Boolean, true},
    {"PresetDocFixtureView", "GetSelectedPreset", 1, 1, "PresetDocFixtureView:GetSelectedPreset expects no parameters.", "PresetDocFixtureView:GetSelectedPreset", "PresetDocFixture_Data", "PresetDocFixture_GetSelectedPreset", 0, P(0,0,0,0), Result::Record, true, "PresetDocFixtureView:GetSelectedPreset returned nil object. Probably no preset selected."},
    {"PresetDocFixtureView", "GetSelectedPresetParent", 1, 1, "PresetDocFixtureView:GetSelectedPresetParent expects no parameters.", "PresetDocFixtureView:GetSelectedPresetParent", "PresetDocFixture_Data", "PresetDocFixture_GetSelectedPresetParent", 0, P(0,0,0,0), Result::Record, true, "PresetDocFixtureView:GetSelectedPresetParent returned nil object. Probably no preset selected."},
    // RigDataView
    {"RigDataView", "DispatchAction", 2, 3, "RigDataView:DispatchAction expects one parameter.", "RigDataView:DispatchAction", "RigData_UserAction", nullptr, 2, P(3,0,0,0), Result::None, true},
    {"RigDataView", "GetFixtureCount", 0, 1, "RigDataView:GetFixtureCount expects no parameters.", "RigDataView:GetFixtureCount", "Fixture_Data", "Fixture_GetFixtureCount", 0, P(0,0,0,0), Result::Integer, true},
    {"RigDataView", "IsLastFixtureRowSelected", 0, 1, "RigDataView:IsLastFixtureRowSelected expects no parameters.", "RigDataView:IsLastFixtureRowSelected", "Fixture_Data", "Fixture_IsLastFixtureRowSelected", 0, P(0,0,0,0), Result::Boolean, true},
    // Document
    {"Document", "DispatchAction", 2, 3, "DispatchAction expects one parameter.", "Document:DispatchAction", "Document_UserAction", nullptr, 2, P(3,0,0,0), Result::None, true},
    {"Document", "GetTitle", 1, 1, "Document:GetTitle expects no parameters.", "Document:GetTitle", "Document_GetTitle", "", 0, P(0,0,0,0), Result::Text, true},
    // CueListView
    {"CueListView", "DispatchAction", 2, 3, "CueListView:DispatchAction expects one parameter.", "CueListView:DispatchAction", "CueList_UserAction", nullptr, 2, P(3,0,0,0), Result::None, true},
    {"CueListView", "GetCueCount", 0, 1, "CueListView:GetCueCount expects no parameters.", "CueListView:GetCueCount", "CueList_Data", "CueList_GetCueCount", 0, P(0,0,0,0), Result::Integer, true},
    {"CueListView", "GetCueRowCount", 0, 1, "CueListView:GetCueRowCount expects no parameters.", "CueListView:GetCueRowCount", "CueList_Data", "CueList_GetCueCount", 0, P(0,0,0,0), Result::Integer, true},
    {"CueListView", "IsLastCueRowSelected", 0, 1, "CueListView:IsLastCueRowSelected expects no parameters.", "CueListView:IsLastCueRowSelected", "CueList_Data", "CueList_IsLastCueRowSelected", 0, P(0,0,0,0), Result::Boolean, true},
    {"CueListView", "GetPhotoCountForSelectedCue", 0, 1, "CueListView:GetPhotoCountForSelectedCue expects no parameters.", "CueListView:GetPhotoCountForSelectedCue", "CueList_Data", "CueList_GetPhotoCountForSelectedCue", 0, P(0,0,0,0), Result::Integer, true},
    // CueInfo, Cue, Fixture
    {"CueInfo", "GetSelectedCueInfo", 1, 1, "CueInfo:GetSelectedCueInfo expects no parameters.", "CueInfo:GetSelectedCueInfo", "CueList_Data", "CueList_GetSelectedCueInfo", 0, P(0,0,0,0), Result::Record, true, "CueInfo:GetSelectedCueInfo received nil object."},
    {"CueInfo", "SaveCueInfo", 2, 2, "CueInfo:SaveCueInfo expects 1 parameter.", "CueInfo:SaveCueInfo", "CueList_Data", "CueList_SaveCueInfo", 0, P(0,0,0,0), Result::None, true, nullptr, 2},
    {"Cue", "GetSelectedCue", 1, 1, "Cue:GetSelectedCue expects no parameters.", "Cue:GetSelectedCue", "CueList_Data", "CueList_GetSelectedCue", 0, P(0,0,0,0), Result::Record, true, "Cue:GetSelectedCue received nil object."},
    {"Fixture", "GetSelectedFixture", 1, 1, "Fixture:GetSelectedFixture expects no parameters.", "Fixture:GetSelectFixture", "Fixture_Data", "Fixture_GetSelectedFixture", 0, P(0,0,0,0), Result::Record, true, "Fixture:GetSelectedFixture received nil object."},
    // CueData, PresetData
    {"CueData", "GetCueForChannel", 5, 5, "CueData:GetCueForChannel expects 4 parameters.", "CueData:GetCueForChannel", "CueData_Data", "CueData_GetCueForChannel", 0, P(2,3,4,5), Result::Record, true},
    {"CueData", "GetCueForFixture", 5, 5, "CueData:GetCueForFixture expects 4 parameters.", "CueData:GetCueForFixture", "CueData_Data", "CueData_GetCueForFixture", 0, P(2,3,4,5), Result::Record, true},
    {"PresetData", "GetPresetObject", 4, 4, "PresetData:GetPresetObject expects 3 parameters.", "PresetData:GetPresetObject", "PresetData", "PresetData_GetPresetObject", 0, P(2,3,4,0), Result::Record, true},
    // Telnet
    {"Telnet", "Send", 2, 2, "Telnet:Send expects one parameter.", "Telnet:Send", "Telnet", "Telnet_Send", 0, P(2,0,0,0), Result::None, true},
    // OSC
    {"OSC", "EOS_SendCommandLine", 2, 2, "OSC:EOS_SendCommandLine expects one parameter.", "OSC:EOS_SendCommandLine", "OSC", "OSC_EOS_SendCommandLine", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendNewCommandLine", 2, 2, "OSC:EOS_SendNewCommandLine expects one parameter.", "OSC:EOS_SendNewCommandLine", "OSC", "OSC_EOS_SendNewCommandLine", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendKey", 2, 2, "OSC:EOS_SendKey expects one parameter.", "OSC:EOS_SendKey", "OSC", "OSC_EOS_SendKey", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendKeyDown", 2, 2, "OSC:EOS_SendKeyDown expects one parameter.", "OSC:EOS_SendKeyDown", "OSC", "OSC_EOS_SendKeyDown", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendKeyUp", 2, 2, "OSC:EOS_SendKeyUp expects one parameter.", "OSC:EOS_SendKeyUp", "OSC", "OSC_EOS_SendKeyUp", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendEvent", 2, 2, "OSC:EOS_SendEvent expects one parameter.", "OSC:EOS_SendEvent", "OSC", "OSC_EOS_SendEvent", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendNewEvent", 2, 2, "OSC:EOS_SendNewEvent expects one parameter.", "OSC:EOS_SendNewEvent", "OSC", "OSC_EOS_SendNewEvent", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "EOS_SendOSCReset", 2, 2, "OSC:EOS_SendOSCReset expects one parameter.", "OSC:EOS_SendOSCReset", "OSC", "OSC_EOS_SendOSCReset", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "HOG_SendKey", 2, 2, "OSC:HOG_SendKey expects one parameter.", "OSC:HOG_SendKey", "OSC", "OSC_HOG_SendKey", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "HOG_SendKeyDown", 2, 2, "OSC:HOG_SendKeyDown expects one parameter.", "OSC:HOG_SendKeyDown", "OSC", "OSC_HOG_SendKeyDown", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "HOG_SendKeyUp", 2, 2, "OSC:HOG_SendKeyUp expects one parameter.", "OSC:HOG_SendKeyUp", "OSC", "OSC_HOG_SendKeyUp", 0, P(2,0,0,0), Result::None, true},
    {"OSC", "SendString", 2, 3, "OSC:SendString expects two parameter.", "OSC:SendString", "OSC", "OSC_SendString", 0, P(2,3,0,0), Result::None, true},
    {"OSC", "SendFloat", 2, 3, "OSC:SendFloat expects two parameter.", "OSC:SendFloat", "OSC", "OSC_SendFloat", 0, P(2,3,0,0), Result::None, true},
    {"OSC", "SendInt32", 2, 3, "OSC:SendInt32 expects two parameter.", "OSC:SendInt32", "OSC", "OSC_SendInt32", 0, P(2,3,0,0), Result::None, true},
    {"OSC", "SendInt64", 2, 3, "OSC:SendInt64 expects two parameter.", "OSC:SendInt64", "OSC", "OSC_SendInt64", 0, P(2,3,0,0), Result::None, true},
    {"OSC", "SendNilParameter", 2, 2, "OSC:SendNilParameter expects one parameter.", "OSC:SendNilParameter", "OSC", "OSC_SendNilParameter", 0, P(2,0,0,0), Result::None, true},
    // ComputerControl: works without a show
    {"ComputerControl", "PressKey", 1, 1, "PressKey expects one parameter.", "PressKey", "ComputerControl", "PressKey", 0, P(1,0,0,0), Result::None, false},
    {"ComputerControl", "ApplicationWindowToFront", 1, 1, "ApplicationWindowToFront expects one parameter.", "ApplicationWindowToFront", "ComputerControl", "ApplicationWindowToFront", 0, P(1,0,0,0), Result::None, false},
    // orv.rigdataview: called with a dot
    {"orv.rigdataview", "dispatchaction", 1, 2, "orv.rigdataview.dispatchaction expects one parameter (max 2).", "orv.rigdataview.dispatchaction", "RigData_UserAction", nullptr, 1, P(2,0,0,0), Result::None, true},
    {"orv.rigdataview", "getfixturecount", 0, 0, "orv.rigdataview.getfixturecount expects no parameters.", "orv.rigdataview.getfixturecount", "Fixture_Data", "Fixture_GetFixtureCount", 0, P(0,0,0,0), Result::Integer, true},
    {"orv.rigdataview", "islastfixturerowselected", 0, 0, "orv.rigdataview.islastfixturerowselected expects no parameters.", "orv.rigdataview.islastfixturerowselected", "Fixture_Data", "Fixture_IsLastFixtureRowSelected", 0, P(0,0,0,0), Result::Boolean, true},
};

// The globals: core commands, never gated.
const Row kGlobals[] = {
    {nullptr, "Wait", 1, 1, "Wait expects one parameter.", "Wait", "CoreCommand", "Wait", 0, P(0,0,0,0), Result::None, false},
    {nullptr, "MessageDialog", 1, 1, "MessageDialog expects one parameter.", "MessageDialog", "CoreCommand", "MessageDialog", 0, P(1,0,0,0), Result::None, false},
    {nullptr, "PromptInputDialog", 1, 1, "PromptInputDialog expects one parameter.", "PromptInputDialog", "CoreCommand", "PrompInputDialog", 0, P(1,0,0,0), Result::Text, false},
    {nullptr, "PromptChoiceDialog", 3, 3, "PromptChoiceDialog expects three parameters.", "PromptChoiceDialog", "CoreCommand", "PrompChoiceDialog", 0, P(1,2,3,0), Result::Boolean, false},
    {nullptr, "PromptPopupMenuDialog", 2, 2, "PromptPopupMenuDialog expects two parameters.", "PromptPopupMenuDialog", "CoreCommand", "PrompPopupMenuDialog", 0, P(1,2,0,0), Result::Text, false},
    {nullptr, "RunScript", 1, 1, "RunScript expects one parameter.", "RunScript", "CoreCommand", "RunScript", 0, P(1,0,0,0), Result::None, false},
    {nullptr, "FormatTimecode", 2, 2, "FormatTimecode expects two parameters.", "FormatTimecode", "CoreCommand", "FormatTimecode", 0, P(1,2,0,0), Result::Text, false},
    {nullptr, "TimecodeToMA2TCTime", 2, 2, "TimecodeToMA2TCTime expects two parameters.", "TimecodeToMA2TCTime", "CoreCommand", "TimecodeToMA2TCTime", 0, P(1,2,0,0), Result::Text, false},
    {nullptr, "FormattedTimeToMilliseconds", 1, 1, "FormattedTimeToMilliseconds expects one parameter.", "FormattedTimeToMilliseconds", "CoreCommand", "FormattedTimeToMilliseconds", 0, P(1,0,0,0), Result::Text, false},
    {nullptr, "FormattedTimeToSeconds", 1, 1, "FormattedTimeToSeconds expects one parameter.", "FormattedTimeToSeconds", "CoreCommand", "FormattedTimeToSeconds", 0, P(1,0,0,0), Result::Text, false},
};
// clang-format on
#undef P

// The three desktop-event functions only say that this system has none.
const struct {
    // Registered as a global and, in lower case, under orv as well, like the names in kGlobals.
    const char* name;
    const char* error;
} kStubs[] = {
    {"SendAppleEvent", "AppleEvents not supported in Windows OS."},
    {"RunAppleScript", "AppleScript not supported in Windows OS."},
    {"SendVx76AppleEvent", "AppleEvents not supported in Windows OS."},
};

// Sets the order in which the tables are registered and listed by TableNames. A new table in kRows
// must be added here too, or the last loop of RegisterScriptHostAPI passes its rows over.
const char* const kTableOrder[]
    = {"PresetInfo", "PresetDocView", "PresetDocFixtureView", "RigDataView", "Document", "CueListView",    "CueInfo", "Cue",
       "Fixture",    "CueData",       "PresetData",           "Telnet",      "OSC",      "ComputerControl"};

// The global is tested before the cast, because static_cast checks nothing at run time: whatever
// is set as the host object must be a CScriptRuntime. A null answer makes handOver raise its
// internal error.
CScriptRuntime* runtimeOf(LuaScript& lua, LuaScript::Call& call)
{
    if (!call.GlobalIsHostObject(QStringLiteral("RuntimeObject")))
        return nullptr;
    return static_cast<CScriptRuntime*>(lua.HostObject());
}

// Sends the command and waits; raises the command's error in the script.
void handOver(LuaScript& lua, LuaScript::Call& call, const Row& row, const std::shared_ptr<CScriptUICommand>& command)
{
    // Looked up anew for each call instead of being kept from registration, so an interpreter
    // without a runtime fails with a readable error when a function is used.
    CScriptRuntime* runtime = runtimeOf(lua, call);
    if (!runtime)
        throw LuaScript::Error{QStringLiteral("(InternalError) ") + QString::fromLatin1(row.shownName)
                               + QStringLiteral(" received no runtime object.")};
    // A false answer ends the script through Stopped, which carries no message, unlike the error
    // of a command that failed.
    if (!runtime->WaitForUICommand(command))
        throw LuaScript::Stopped{};
    // Read only after the wait. A text here becomes an error at the script's call, and callRow
    // then pushes no result.
    if (!command->Error().isEmpty())
        throw LuaScript::Error{command->Error()};
}

// Returns how many values it pushed, which is what Lua needs to know from a host function. It is
// reached only after the command ended without an error.
int pushResult(LuaScript::Call& call, const Row& row, const QVariant& result)
{
    switch (row.result) {
    case Result::None: return 0;
    case Result::Text: call.PushText(result.toString()); return 1;
    // A result that cannot be converted gives 0 here, as it gives an empty text or false in the
    // neighbouring cases, so the script always receives the promised kind of value.
    case Result::Integer: call.PushInteger(result.toLongLong()); return 1;
    case Result::Boolean: call.PushBool(result.toBool()); return 1;
    case Result::Record:
        // With no preset selected, PresetInfo:GetSelectedPreset has a nil text and raises it,
        // whereas CueData:GetCueForChannel has none and gives nil.
        if (result.typeId() != QMetaType::QVariantList) {
            if (row.nilText)
                throw LuaScript::Error{QString::fromLatin1(row.nilText)};
            call.PushNil();
            return 1;
        }
        call.PushRecord(result.toList());
        return 1;
    }
    return 0;
}

// A function that gives no value (Wait, the actions, the sends, the saves)
// still hands back one: its last argument, which is still on top of the
// stack, so a save gives the script its own table back.
bool givesLastArgument(const Row& row) { return row.result == Result::None; }

// Runs one call of a script in fixed steps: argument count, open show, table argument, command,
// wait, result. Each early return happens before the command is built, so nothing has reached the
// application by then. The returned number tells Lua how many values on top of the stack are the
// results.
int callRow(LuaScript& lua, LuaScript::Call& call, const Row& row)
{
    const int count = call.ArgCount();
    // Comes before the test for an open show, so a wrong call is reported even without one.
    // Document.DispatchAction with a dot and one text has a count of 1, below the 2 required, and
    // is refused.
    if (count < row.lo || count > row.hi)
        throw LuaScript::Error{QString::fromLatin1(row.countText)};
    // Positions outside the arguments read as an empty text. A colon call of DispatchAction with
    // just an action has a count of 2, so its parameter at position 3 comes out empty.
    auto text = [&](int position) { return position > 0 && position <= count ? call.Text(position) : QString(); };
    // The number of results for a call that gives no value: 1 leaves the last argument on top of
    // the stack as the result, and 0 is for a call without arguments, where there is none to give
    // back. Code that returns this must not have pushed anything.
    const int nothing = givesLastArgument(row) && count > 0 ? 1 : 0;

    // Value functions answer nil instead of 0 or false, so a script can tell a closed show from an
    // empty one.
    if (row.gated && !ShowOpen()) {
        if (row.result == Result::None)
            return nothing;
        call.PushNil();
        return 1;
    }
    QVariantMap values;
    if (row.tableArg) {
        // Anything but a table, and a table without the UUID of the row it
        // stands for, saves nothing and is no error.
        if (!call.IsTable(row.tableArg))
            return nothing;
        // The values are read out of the Lua table here, and the command carries this map instead
        // of a reference into the interpreter.
        values = call.TableValues(row.tableArg);
        if (values.value(QStringLiteral("UUID")).toString().isEmpty())
            return nothing;
    }
    // A DispatchAction row takes the command from the script: argument 2 in a colon call, argument
    // 1 for orv.rigdataview.dispatchaction, which is called with a dot.
    const QString command = row.command ? QString::fromLatin1(row.command) : text(row.commandArg);
    // Kept in a shared pointer, since this function still reads CommandResult after the runtime
    // has been given the command.
    auto c = std::make_shared<CScriptUICommand>(QString::fromLatin1(row.commandType), command, text(row.params[0]));
    c->CommandParameter2 = text(row.params[1]);
    c->CommandParameter3 = text(row.params[2]);
    c->CommandParameter4 = text(row.params[3]);
    if (row.tableArg)
        c->CommandObject = values;
    // Wait is the one function whose argument is read as a number, so its row names no parameters.
    // The test looks at the key alone, so a row of that name in a table would be treated the same
    // way.
    if (QLatin1String(row.key) == QLatin1String("Wait")) {
        // Truncated to whole milliseconds and held to what a timer takes.
        const double ms = std::trunc(call.Number(1) * 1000.0);
        // Wait(1.2345) gives 1234, a negative time gives 0, and 3000000 seconds are held to
        // 2147483647. NaN is caught first, because clamp would let it through and its conversion
        // to an integer is undefined.
        c->CommandWaitMS = std::isnan(ms) ? 0 : int64_t(std::clamp(ms, 0.0, double(INT_MAX)));
    }
    // Blocks until the command is done. An error or a stop leaves this function as an exception,
    // so the lines below see only commands that succeeded.
    handOver(lua, call, row, c);
    if (row.result == Result::None)
        return nothing;
    return pushResult(call, row, c->CommandResult);
}

// The functions of the mixed-case tables, not those of orv.rigdataview.
bool ofHostTable(const Row& row) { return row.table && QLatin1String(row.table) != QLatin1String("orv.rigdataview"); }

// The registered function keeps a reference to the row, so the row must outlive the interpreter;
// those in kRows and kGlobals do. A row built on the spot would leave the reference dangling.
void registerRow(LuaScript& lua, const Row& row, const QString& name)
{
    LuaScript* interpreter = &lua;
    lua.RegisterFunction(name, [interpreter, &row](LuaScript::Call& call) {
        // One result on the stack is either a pushed value or the last argument. For the
        // mixed-case tables it is wired to the class afterwards, while globals and orv.rigdataview
        // return it as it is.
        const int results = callRow(*interpreter, call, row);
        // A record, or a save's own table, comes back as an instance of the
        // function's table, so that `t:SaveCueInfo(t)` reaches CueInfo's.
        if (results == 1 && ofHostTable(row))
            call.WireInstanceToClass(QString::fromLatin1(row.table));
        return results;
    });
}

} // namespace

// The release here pairs with the acquire in ShowOpen: a thread that sees the new value also sees
// what was written before it was set.
void SetShowOpen(bool open) { showOpen.store(open, std::memory_order_release); }

// Callable from any thread. The answer holds for the moment of the call; a show may open or close
// right after it.
bool ShowOpen() { return showOpen.load(std::memory_order_acquire); }

// Registers in a fixed order: globals, the three stubs, orv.rigdataview, the orv aliases, then the
// tables in the order of kTableOrder. The aliases refer to globals by name, so they have to come
// after both loops that create those.
void RegisterScriptHostAPI(LuaScript* interpreter)
{
    // Without an interpreter there is nothing to register into, and the call does nothing.
    if (!interpreter)
        return;
    LuaScript& lua = *interpreter;
    for (const Row& row : kGlobals)
        registerRow(lua, row, QString::fromLatin1(row.key));
    for (const auto& stub : kStubs) {
        // Copied into the lambda, which therefore depends on neither the loop variable nor this
        // function once registration is over.
        const QString error = QString::fromLatin1(stub.error);
        // The return type is written out because the body only throws; it would otherwise be
        // deduced as void, which does not fit a function that has to give a count of results.
        lua.RegisterFunction(QString::fromLatin1(stub.name), [error](LuaScript::Call&) -> int { throw LuaScript::Error{error}; });
    }
    // This table is absent from kTableOrder, so it needs a loop of its own; the last loop does not
    // meet its rows again.
    for (const Row& row : kRows)
        if (QLatin1String(row.table) == QLatin1String("orv.rigdataview"))
            registerRow(lua, row, QStringLiteral("orv.rigdataview.") + QString::fromLatin1(row.key));
    // The twins in orv are the globals' own function values.
    for (const QString& name : GlobalNames())
        lua.RegisterAlias(QStringLiteral("orv.") + name.toLower(), name);
    // The outer loop sets the order of the tables and the inner one keeps the order of the rows,
    // so rows of one table need not stand together in kRows.
    for (const char* table : kTableOrder)
        for (const Row& row : kRows)
            if (QLatin1String(row.table) == QLatin1String(table))
                registerRow(lua, row, QString::fromLatin1(table) + QLatin1Char('.') + QString::fromLatin1(row.key));
}

// Lists the ten functions of kGlobals, then the three stubs. RegisterScriptHostAPI makes its
// aliases from this list, so a row added to kGlobals gets its twin without further work: Wait
// becomes orv.wait.
QStringList GlobalNames()
{
    QStringList names;
    for (const Row& row : kGlobals)
        names << QString::fromLatin1(row.key);
    for (const auto& stub : kStubs)
        names << QString::fromLatin1(stub.name);
    return names;
}

// Gives the tables in the order of registration. The lower-case orv.rigdataview is not among them,
// though TableKeys answers for it.
QStringList TableNames()
{
    QStringList names;
    for (const char* table : kTableOrder)
        names << QString::fromLatin1(table);
    return names;
}

// Gives the function names of one table in the order of kRows. The comparison is case-sensitive,
// and an unknown name gives an empty list; CueInfo gives GetSelectedCueInfo and SaveCueInfo.
QStringList TableKeys(const QString& table)
{
    QStringList keys;
    for (const Row& row : kRows)
        if (QLatin1String(row.table) == table)
            keys << QString::fromLatin1(row.key);
    return keys;
}

} // namespace modScriptHostAPI
