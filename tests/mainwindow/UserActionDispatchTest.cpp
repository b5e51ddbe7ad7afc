/*
 * Drives the main window's action dispatcher with action texts and checks the page shown, the
 * calls the views receive and the general status text. A table covers the single actions, with a
 * fresh window for each row. The later tests run several actions in one window, because they check
 * what it keeps between them: the sub-page of a tab, selected buttons, the trigger flag, the
 * cursor and the console format. Views note their calls in the list behind ViewCalls, while
 * dialogs and the cue broadcast are replaced by functions of the test.
 */
#include "RecordingViews.h"

#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/windMain.h"
#include "platform/desktop/AppCursor.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/StatusBar.h"
#include "rig/console/CPatchUpdateDlogState.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Marks rows whose status text is not compared. The text could not be a real expectation by
// accident, as an empty status is written "" in the table.
constexpr const char* kAny = "<any>";

struct Case {
    const char* action;
    const char* parameter;
    int page;           // page shown afterwards (a fresh window shows 0)
    QStringList calls;  // what the views received, in order
    const char* status; // general status text afterwards, or kAny
};

// Shows the action in a failure message, so that the row can be found in the table without
// counting.
void PrintTo(const Case& c, std::ostream* os) { *os << '"' << c.action << '"'; }

// These helpers build the line a view notes for an action, its name and then the text. A row thus
// states both which view was called and with what, and the two views that often act together stay
// distinguishable.
QString pd(const char* a) { return QStringLiteral("viewPresetDocumentation: ") + QString::fromLatin1(a); }
QString so(const char* a) { return QStringLiteral("viewSwapOut: ") + QString::fromLatin1(a); }
QString rig(const char* a) { return QStringLiteral("viewRigData: ") + QString::fromLatin1(a); }
QString wl(const char* a) { return QStringLiteral("viewWheelLoad: ") + QString::fromLatin1(a); }
QString cl(const char* a) { return QStringLiteral("viewCueList: ") + QString::fromLatin1(a); }
QString rp(const char* a) { return QStringLiteral("viewReportPreview: ") + QString::fromLatin1(a); }

// Each test gets its own window, so pages, buttons and remembered sub-pages start from the same
// state whatever ran before. The broadcast link is replaced before the window is made, and cues
// sent through it collect in broadcasts.
class Dispatch : public ::testing::TestWithParam<Case> {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    std::unique_ptr<windMain> window;
    QStringList broadcasts;

    void SetUp() override
    {
        MainWindowServices::Current().BroadcastGoCue = [this](const QString& cue) { broadcasts << cue; };
        window = std::make_unique<windMain>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // A known text makes silence visible: a row that expects "before" claims that its action
        // did not touch the status, while "" claims that it was cleared.
        window->StatusBar_SetGeneralStatus(QStringLiteral("before"));
        // Drops calls made while the window was built and set up, so that a row's list holds just
        // what its own action caused.
        ViewCalls().clear();
    }
};

TEST_P(Dispatch, ShowsThePageAndForwardsTheAction)
{
    const Case& c = GetParam();
    window->UserActionDispatch(QString::fromLatin1(c.action), QString::fromLatin1(c.parameter));
    EXPECT_EQ(window->CurrentPage(), c.page);
    // Lists are compared with their order, so when two views are told, the one named first in the
    // row must have been called first.
    EXPECT_EQ(ViewCalls(), c.calls);
    // Compared as text, not as pointers, because equal literals are not bound to share one
    // address.
    if (QLatin1String(c.status) != QLatin1String(kAny)) {
        EXPECT_EQ(window->sbarStatus()->PartText(0), QString::fromLatin1(c.status));
    }
}

// A fresh window already shows page 0, so for the change to RigData it is the status, "rig status"
// and not "before", that proves the change ran. "View Rig Data" goes through the ribbon, whose tab
// is already the first, so nothing changes and "before" stays. Actions match in either case, as
// the capitals row shows, but are not trimmed: the trailing space in the last row makes it
// unknown. "Alt" is a key of its own and is known for AddFixture but not for DeleteFixture.
const Case kCases[] = {
    // View changes.
    {"Change View to RigData", "", 0, {}, "rig status"},
    {"Change View to WheelLoads", "", 1, {}, ""},
    {"CHANGE VIEW TO WHEELLOADS", "", 1, {}, ""},
    {"Change View to PresetDocumentation", "", 2, {}, ""},
    {"Change View to CueList", "", 4, {}, ""},
    {"Change View to ConsoleData", "", 5, {}, "cue data status"},
    {"Change View to ReportPreview", "", 12, {}, ""},
    {"Change View to ReportDesigner", "", 0, {}, "before"},
    // Tab shortcuts act through the ribbon's tab change.
    {"View Rig Data", "", 0, {}, "before"},
    {"View Wheel Loads", "", 1, {}, ""},
    {"View Preset Documentation", "", 2, {}, ""},
    {"View Cue List", "", 4, {}, ""},
    {"View Console Data", "", 5, {}, "cue data status"},
    {"View Report Preview", "", 12, {}, ""},
    {"View Preset Documentation Presets", "", 2, {}, ""},
    {"View Preset Documentation Fixture", "", 3, {}, ""},
    {"Goto Cue", "12.5", 0, {}, "before"},
    // Rig data.
    {"Toolbutton AddFixture", "", 0, {rig("Add Fixtures")}, "before"},
    {"Alt Toolbutton AddFixture", "", 0, {rig("Add Fixtures Restore Previous")}, "before"},
    {"Toolbutton DeleteFixture", "", 0, {rig("Delete Selected Fixtures")}, "before"},
    {"Toolbutton DuplicateFixture", "", 0, {rig("Duplicate Fixtures")}, "before"},
    {"Toolbutton MenuDIP", "", 0, {rig("Set Fixture Options")}, "before"},
    {"Toolbutton Patch", "", 0, {rig("Patch Fixtures")}, "before"},
    {"Toolbutton RigColumns", "", 0, {rig("Set Columns")}, "before"},
    {"Toolbutton UpdateFromConsolePatch", "", 0, {}, "before"},
    // Wheel loads.
    {"Toolbutton AddLoad", "", 0, {wl("Add Load")}, kAny},
    {"Toolbutton DeleteLoad", "", 0, {wl("Delete Load")}, kAny},
    {"Toolbutton CopyLoad", "", 0, {wl("Copy Load")}, kAny},
    {"Toolbutton RenameLoad", "", 0, {wl("Rename Load")}, kAny},
    {"Toolbutton AddGobo", "", 0, {wl("Add Gobo")}, kAny},
    {"Toolbutton DeleteGobo", "", 0, {wl("Delete Gobo")}, kAny},
    {"Toolbutton EditGobo", "", 0, {wl("Edit Gobo")}, kAny},
    // Preset documentation.
    {"Toolbutton Presets", "", 2, {}, kAny},
    {"Toolbutton Fixture", "", 3, {}, kAny},
    {"Toolbutton AddPresets", "", 0, {pd("Add Presets")}, kAny},
    {"Toolbutton DeletePresets", "", 0, {pd("Delete Presets")}, kAny},
    {"Toolbutton AddChannels", "", 0, {pd("Add Channels")}, kAny},
    {"Toolbutton DeleteChannels", "", 0, {pd("Delete Channels")}, kAny},
    {"Toolbutton ClearFocussed", "", 0, {}, kAny},
    {"Toolbutton SetFirstUsedCue", "", 0, {}, kAny},
    {"Toolbutton ReconcileWithConsoleData", "", 0, {pd("ReconcileWithConsoleData")}, kAny},
    {"Toolbutton Enable Highlight", "", 0, {pd("Enable Highlight"), so("Enable Highlight")}, kAny},
    {"Toolbutton Disable Highlight", "", 0, {pd("Disable Highlight"), so("Disable Highlight")}, kAny},
    {"Toolbutton Enable HideOthers", "", 0, {pd("Enable Show Selected Only"), so("Enable Show Selected Only")}, kAny},
    {"Toolbutton Disable HideOthers", "", 0, {pd("Disable Show Selected Only"), so("Disable Show Selected Only")}, kAny},
    // Not on page 2: the swap-out view asks for the colour.
    {"Toolbutton HighlightColour", "", 0, {so("Set Highlight Colour"), pd("Update Highlight Colour")}, kAny},
    {"Toolbutton Enable PresetDocFollowConsole", "", 0, {pd("Enable Follow Console"), so("Enable Follow Console")}, kAny},
    {"Toolbutton Disable PresetDocFollowConsole", "", 0, {pd("Disable Follow Console"), so("Disable Follow Console")}, kAny},
    // Cue list.
    {"Toolbutton ListView", "", 4, {}, kAny},
    {"Toolbutton CueView", "", 13, {}, kAny},
    {"Toolbutton CueListColumns", "", 0, {cl("Set Columns")}, kAny},
    {"Toolbutton SelectCue", "", 0, {cl("Show Select Cue Dialog")}, kAny},
    {"Toolbutton Enable MSCTrigger", "", 0, {}, kAny},
    {"Toolbutton Disable MSCTrigger", "", 0, {}, kAny},
    {"Toolbutton Enable AutoPhoto", "", 0, {cl("Enable AutoPhoto")}, kAny},
    {"Toolbutton Disable AutoPhoto", "", 0, {cl("Disable AutoPhoto")}, kAny},
    // Console data.
    {"Toolbutton CueData", "", 5, {}, "cue data status"},
    {"Toolbutton ChannelData", "", 6, {}, "channel data status"},
    {"Toolbutton PresetData", "", 7, {}, ""},
    {"Toolbutton PatchData", "", 8, {}, ""},
    {"Toolbutton CueLinkedCommands", "", 9, {}, ""},
    {"Toolbutton ChannelUsage", "", 10, {}, "channel usage status"},
    {"Toolbutton ImportLog", "", 11, {QStringLiteral("viewImportLog: DisplayLog")}, ""},
    {"Toolbutton GroupData", "", 14, {}, ""},
    {"Toolbutton EffectData", "", 15, {}, ""},
    // Report preview.
    {"Toolbutton ReportPrint", "", 0, {rp("Toolbutton ReportPrint")}, kAny},
    {"Toolbutton ReportPrintCurrent", "", 0, {}, kAny},
    {"Toolbutton ReportSavePDF", "", 0, {rp("Toolbutton ReportSavePDF")}, kAny},
    {"Toolbutton ReportPrevious", "", 0, {}, kAny},
    {"Toolbutton ReportNext", "", 0, {}, kAny},
    {"Toolbutton ReportRefresh", "", 0, {rp("Toolbutton ReportRefresh")}, kAny},
    {"Toolbutton ReportEditTemplate", "", 0, {rp("Toolbutton ReportEditTemplate")}, kAny},
    {"Toolbutton ReportNewTemplate", "", 0, {rp("Toolbutton ReportNewTemplate")}, kAny},
    // Not keys: nothing happens and nothing is passed on.
    {"Alt Toolbutton DeleteFixture", "", 0, {}, "before"},
    {"Toolbutton ReportOpenTemplate", "", 0, {}, "before"},
    {"", "", 0, {}, "before"},
    {"Change View to RigData ", "", 0, {}, "before"},
};

// Turns the rows into separate tests, so one failing row does not hide the others, and a new row
// needs no further code.
INSTANTIATE_TEST_SUITE_P(EveryKey, Dispatch, ::testing::ValuesIn(kCases));

// Borrows the set-up of Dispatch for tests that run without a table row. They have no parameter,
// so GetParam must not be called in them.
class DispatchState : public Dispatch {};

TEST_F(DispatchState, SubViewButtonsFollowTheRememberedPage)
{
    // Looks buttons up by name at the moment of use, so the checks below see their present state.
    auto button = [this](const char* n) { return window->ribbMain()->GetButton(QString::fromLatin1(n)); };
    window->UserActionDispatch(QStringLiteral("View Preset Documentation Fixture"));
    // Page and tab are numbered apart: the fixture list is page 3, but it belongs to the tab with
    // value 2.
    EXPECT_EQ(window->ViewPresetState(), 3);
    EXPECT_EQ(window->ribbMain()->Value(), 2);
    EXPECT_TRUE(button("Fixture")->Selected);
    EXPECT_FALSE(button("Presets")->Selected);
    // Adding presets makes sense on the presets page, so its button is disabled on page 3 and
    // enabled again after the switch to page 2 below.
    EXPECT_FALSE(button("AddPresets")->Enabled);
    // Coming back to the tab shows the remembered page.
    window->UserActionDispatch(QStringLiteral("Change View to RigData"));
    window->UserActionDispatch(QStringLiteral("Change View to PresetDocumentation"));
    EXPECT_EQ(window->CurrentPage(), 3);
    // The two buttons act as a pair: choosing one page selects its button and releases the other.
    window->UserActionDispatch(QStringLiteral("Toolbutton Presets"));
    EXPECT_TRUE(button("Presets")->Selected);
    EXPECT_FALSE(button("Fixture")->Selected);
    EXPECT_TRUE(button("AddPresets")->Enabled);

    window->UserActionDispatch(QStringLiteral("Toolbutton CueView"));
    EXPECT_EQ(window->ViewCueListState(), 13);
    EXPECT_TRUE(button("CueView")->Selected);
    // The plain change to the cue list gives page 4 in a fresh window, as the table shows. Here it
    // must give 13, the page chosen last.
    window->UserActionDispatch(QStringLiteral("Change View to CueList"));
    EXPECT_EQ(window->CurrentPage(), 13);

    window->UserActionDispatch(QStringLiteral("Toolbutton ChannelUsage"));
    EXPECT_EQ(window->ViewConsoleDataState(), 10);
    window->UserActionDispatch(QStringLiteral("Change View to ConsoleData"));
    EXPECT_EQ(window->CurrentPage(), 10);
    // The status follows the page that is really shown: a fresh window would give the cue data
    // text for the same action.
    EXPECT_EQ(window->sbarStatus()->PartText(0), QStringLiteral("channel usage status"));
    EXPECT_TRUE(button("ChannelUsage")->Selected);
    EXPECT_FALSE(button("CueData")->Selected);
}

TEST_F(DispatchState, HighlightAndHideOthersReleaseEachOther)
{
    auto button = [this](const char* n) { return window->ribbMain()->GetButton(QString::fromLatin1(n)); };
    // Selected is set by hand, so that the action has something to release; without it the check
    // would pass on a button that was never selected.
    button("HideOthers")->Selected = true;
    window->UserActionDispatch(QStringLiteral("Toolbutton Enable Highlight"));
    EXPECT_FALSE(button("HideOthers")->Selected);
    button("Highlight")->Selected = true;
    window->UserActionDispatch(QStringLiteral("Toolbutton Enable HideOthers"));
    EXPECT_FALSE(button("Highlight")->Selected);
}

TEST_F(DispatchState, HighlightColourOnThePresetPageAsksThatView)
{
    window->UserActionDispatch(QStringLiteral("Toolbutton Presets"));
    // Removes what the change of page may have noted, so that the list compared below belongs to
    // the colour action alone.
    ViewCalls().clear();
    window->UserActionDispatch(QStringLiteral("Toolbutton HighlightColour"));
    // The reverse of the table's row for this action: on page 2 the preset view asks for the
    // colour and the swap-out view is told to update, whereas on page 0 the swap-out view asks.
    EXPECT_EQ(ViewCalls(), (QStringList{pd("Set Highlight Colour"), so("Update Highlight Colour")}));
}

TEST_F(DispatchState, ShortcutKeysOneToSixSelectTheTabs)
{
    // The page for each tab, by the tab's value. The numbers have gaps because some tabs own
    // several pages: key 4 selects tab 3, which shows page 4, and key 6 selects tab 5, which shows
    // page 12.
    const int pages[] = {0, 1, 2, 4, 5, 12};
    // Counting down makes each key press a real change of tab. Starting with 1 would ask for the
    // tab a fresh window is already on and prove nothing.
    for (int key = 6; key >= 1; --key) {
        EXPECT_TRUE(window->Event_KeyDown(QString::number(key)));
        EXPECT_EQ(window->ribbMain()->Value(), key - 1);
        EXPECT_EQ(window->CurrentPage(), pages[key - 1]) << key;
    }
    // False tells the caller that the key was not used, so it can be handled elsewhere.
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("7")));
    EXPECT_FALSE(window->Event_KeyDown(QStringLiteral("x")));
}

TEST_F(DispatchState, MscTriggerOnlySetsTheFlagAndGotoCueBroadcasts)
{
    window->UserActionDispatch(QStringLiteral("Toolbutton Enable MSCTrigger"));
    EXPECT_TRUE(window->MSCTriggerEnabled());
    window->UserActionDispatch(QStringLiteral("Toolbutton Disable MSCTrigger"));
    EXPECT_FALSE(window->MSCTriggerEnabled());
    window->UserActionDispatch(QStringLiteral("Goto Cue"), QStringLiteral("12.5"));
    // An empty cue is passed on as well; the dispatcher does not filter it, so the list ends with
    // an empty text.
    window->UserActionDispatch(QStringLiteral("Goto Cue"), QString());
    EXPECT_EQ(broadcasts, (QStringList{QStringLiteral("12.5"), QString()}));
}

TEST_F(DispatchState, PresetDataLeavesTheStandardPointer)
{
    window->UserActionDispatch(QStringLiteral("Toolbutton PresetData"));
    // Qt returns null here when no override cursor is set, so a wait cursor put up during the
    // action and not taken down would be found.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(DispatchState, PresetDataEndsOnTheStandardPointerAlsoAfterAnotherWaitCursor)
{
    // A wait cursor is already up when the action starts. The action must end on the standard
    // pointer and not put this earlier one back, so both the program's own record and Qt's
    // override have to be empty.
    AppCursor::Set(QCursor(Qt::WaitCursor));
    window->UserActionDispatch(QStringLiteral("Toolbutton PresetData"));
    EXPECT_FALSE(AppCursor::Current().has_value());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The override cursor belongs to the whole application, so it is cleared here in case the
    // action left it, or later tests would inherit it.
    AppCursor::SetStandard();
}

} // namespace

namespace {

TEST_F(DispatchState, UpdateFromConsolePatchFollowsTheConsoleFormat)
{
    QStringList ran;
    // Answers in place of the options dialog with a range of 5 to 9. IsChannel is left at its
    // default, and the check further down expects that default to be true.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUpdateFromPatch"), [](windMain&, const QVariantList&) {
        CPatchUpdateDlogState options;
        options.RangeFrom = 5;
        options.RangeTo = 9;
        return QVariant::fromValue(options);
    });
    for (const char* variant :
         {"UpdateRigDataFromConsolePatch", "UpdateRigDataFromConsolePatchEOS", "UpdateRigDataFromConsolePatchMA2",
          "UpdateRigDataFromConsolePatchMA3", "UpdateRigDataFromConsolePatchVx76", "UpdateRigDataFromConsolePatchHog4"}) {
        const QString name = QString::fromLatin1(variant);
        // The name is captured by value because it ends with the loop pass, long before the
        // function runs. The list is captured by reference, so that the six functions write into
        // the same one, in the order in which they run.
        MainWindowDialogs::SetFactory(name, [&ran, name](windMain&, const QVariantList& args) {
            // The options reach the update unchanged.
            const auto options = args.value(0).value<CPatchUpdateDlogState>();
            // Reading a QVariant of another type gives a default-built state without an error, so
            // the type is tested as well as the values.
            const bool same = args.value(0).canConvert<CPatchUpdateDlogState>() && options.RangeFrom == 5 && options.RangeTo == 9
                              && options.IsChannel;
            ran << name + QStringLiteral(" ") + (same ? QStringLiteral("options") : QStringLiteral("changed"));
            return QVariant();
        });
    }
    // Formats 0, 1 and 2 share the general update; 3 goes to EOS, 4 to MA2, 5 to Hog4, 6 to Vx76
    // and 7 to MA3. The expected list is in this order, not in that of the names registered above,
    // and its eight entries show that each format ran one update.
    for (int64_t format : {0, 1, 2, 3, 4, 5, 6, 7}) {
        window->SetLoadedConsoleDataFormat(format);
        window->UserActionDispatch(QStringLiteral("Toolbutton UpdateFromConsolePatch"));
    }
    EXPECT_EQ(ran, (QStringList{"UpdateRigDataFromConsolePatch options", "UpdateRigDataFromConsolePatch options",
                                "UpdateRigDataFromConsolePatch options", "UpdateRigDataFromConsolePatchEOS options",
                                "UpdateRigDataFromConsolePatchMA2 options", "UpdateRigDataFromConsolePatchHog4 options",
                                "UpdateRigDataFromConsolePatchVx76 options", "UpdateRigDataFromConsolePatchMA3 options"}));
    // Cancelled in the dialog: nothing runs.
    ran.clear();
    // An invalid QVariant is how a dialog reports a cancel. The loaded format is still 7, which
    // ran the MA3 update a moment ago, so an empty list now can only come from the cancel.
    MainWindowDialogs::SetFactory(QStringLiteral("dlogUpdateFromPatch"),
                                  [](windMain&, const QVariantList&) { return QVariant(); });
    window->UserActionDispatch(QStringLiteral("Toolbutton UpdateFromConsolePatch"));
    EXPECT_TRUE(ran.isEmpty());
}

} // namespace
