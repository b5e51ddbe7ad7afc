/*
 * Drives the photo zoom window through its requests, panel buttons and update passes, and checks
 * which photo builds it asks for and which records its two panels then hold. Most tests use a
 * subclass whose builders write each build into a text log and answer with made-up records, so no
 * database is needed. DisplayPhoto leaves a request, a tick turns it into builds, and the panels
 * keep the resulting records, along with a lock that holds a panel to its kind. The last two tests
 * run the real builders on a temporary show. Placement, layout and HUD visibility live in
 * process-wide globals, so tests that depend on them reset them first.
 */
#include "common/modAppGlobals.h"
#include "db/TestShowDocument.h"
#include "photos/hud/HUDPhotoBuilders.h"
#include "photos/hud/IHUDPhotoSource.h"
#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/CaptionFit.h"

#include <QApplication>
#include <QBuffer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <deque>

namespace {

using DataPtr = windHUDPresetPhotoZoom::DataPtr;
using Numbering = windHUDPresetPhotoZoom::Numbering;

// Fills in only the fields the stepping and kind checks read. The kind numbers match the builders
// below: 1 for a preset, 2 for a channel, 3 for a cue.
DataPtr record(qint64 kind, int64_t number, int64_t count)
{
    auto d = std::make_shared<CHUDPresetZoomData>();
    d->PhotoType = kind;
    d->PhotoNumber = number;
    d->NumPhotos = count;
    return d;
}

// The window with its builders recorded: each build answers a queued record
// or a new one of its kind and number with four photos.
class RecordingHUD : public windHUDPresetPhotoZoom {
public:
    // The timer is stopped at once so that a test decides through Tick() when a pass runs, not the
    // event loop.
    RecordingHUD() : windHUDPresetPhotoZoom(nullptr) { timrUpdateWindow()->stop(); }

    // One entry for each build asked for, in order, written like "preset(2, slot)". The expected
    // values in the tables are compared with this text exactly.
    QStringList calls;
    // Handed out front first. A build that throws leaves the queue as it was.
    std::deque<DataPtr> queued;
    // The preset build is still logged, and still uses up a queued record, but returns null.
    bool noPreset = false;
    bool failing = false;
    // Compared with the exact words "preset", "channel" and "cue" that the builders pass to
    // answer().
    const char* failingKind = nullptr; // only this kind's builds fail

    // Runs one update pass directly, in place of a timer event.
    void Tick() { Action_TimerUpdateWindow(); }
    // Runs the panel buttons and forgets their builds.
    void Press(const QStringList& actions)
    {
        for (const QString& a : actions)
            UserActionDispatch(a, {});
        // Only the log is emptied. The panels keep the records and locks the buttons gave them,
        // which is the starting state the tests want.
        calls.clear();
    }

protected:
    // Common body of the three builders: log, then fail if told to, then answer from the queue,
    // then fall back to a new record.
    DataPtr answer(const char* what, qint64 kind, int64_t n, Numbering numbering)
    {
        // Logged before the throw below, so a failed attempt counts too and a repeated attempt
        // would show up.
        calls << QStringLiteral("%1(%2, %3)").arg(what).arg(n).arg(numbering == Numbering::Slot ? "slot" : "ordinal");
        if (failing || (failingKind && qstrcmp(what, failingKind) == 0))
            throw DatabaseException(QStringLiteral("database is locked"));
        if (!queued.empty()) {
            DataPtr d = queued.front();
            queued.pop_front();
            return d;
        }
        // The number asked for comes back as the photo number, so a test can tell from a record
        // which request produced it.
        return record(kind, n, 4);
    }
    DataPtr GetPresetPhoto(int64_t n, Numbering numbering) override
    {
        DataPtr d = answer("preset", 1, n, numbering);
        return noPreset ? nullptr : d;
    }
    DataPtr GetChannelPhoto(int64_t n, Numbering numbering) override { return answer("channel", 2, n, numbering); }
    // Cue builds take no numbering, so the log shows them as ordinal.
    DataPtr GetCuePhoto(int64_t n) override { return answer("cue", 3, n, Numbering::Ordinal); }
};

// One row of the update table: the layout and buttons that set the scene, the request, and the
// builds one pass must then make, in order.
struct PassCase {
    const char* name;
    int layout;
    QStringList before; // panel buttons pressed first
    // True requests a preset photo, false a channel photo.
    bool preset;
    int64_t number;
    QStringList calls;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PassCase. It makes failures show the row's name instead of raw bytes.
void PrintTo(const PassCase& c, std::ostream* os) { *os << c.name; }

class HUDUpdatePass : public ::testing::TestWithParam<PassCase> {};

// The layout and the buttons come before the request, because the pass reads the state the panels
// are in when it runs. The second tick shows that the first one used the request up.
TEST_P(HUDUpdatePass, BuildsThePanelsOfTheLayoutFromTheRequest)
{
    const PassCase& c = GetParam();
    RecordingHUD hud;
    hud.UserActionDispatch(c.layout == 2 ? "SetLayout2Up" : "SetLayout1Up", {});
    hud.Press(c.before);
    hud.DisplayPhoto(c.preset, c.number);
    hud.Tick();
    EXPECT_EQ(hud.calls, c.calls);
    EXPECT_FALSE(hud.UpdatePending());
    hud.calls.clear();
    hud.Tick();
    EXPECT_TRUE(hud.calls.isEmpty()) << "a tick without a request builds nothing";
}

// The first press of a panel button puts the panel on that kind, and a second press locks it. Rows
// that list a button twice therefore start with a locked panel.
const QString kCue1 = "Panel1_Buttton_Cue";
const QString kChannel2 = "Panel2_Buttton_Channel";
const QString kCue2 = "Panel2_Buttton_Cue";
const QString kPreset2 = "Panel2_Buttton_Preset";

// With two panels, panel 1 takes the preset and panel 2 the channel of a channel request. On a
// preset request an unlocked panel 2 keeps its own photo, so after one channel press it rebuilds
// "channel(1, ordinal)". Locked, it follows the requested number instead: "channel(2, slot)". A
// cue does not follow the number even when locked: request 3 still gives "cue(1, ordinal)". A
// panel 2 on a preset adds no build, since it shares panel 1's record.
INSTANTIATE_TEST_SUITE_P(
    Table, HUDUpdatePass,
    ::testing::Values(
        PassCase{"one panel, preset request", 1, {}, true, 2, {"preset(2, slot)"}},
        PassCase{"one panel, channel request", 1, {}, false, 2, {"channel(2, slot)"}},
        PassCase{"one panel locked on a cue", 1, {kCue1, kCue1}, true, 3, {"cue(1, ordinal)"}},
        PassCase{"two panels, channel request", 2, {}, false, 3, {"preset(3, slot)", "channel(3, slot)"}},
        PassCase{"two panels, panel 2 never filled", 2, {}, true, 2, {"preset(2, slot)"}},
        PassCase{"two panels, panel 2 on a channel", 2, {kChannel2}, true, 2, {"preset(2, slot)", "channel(1, ordinal)"}},
        PassCase{"two panels, panel 2 on a cue", 2, {kCue2}, true, 2, {"preset(2, slot)", "cue(1, ordinal)"}},
        PassCase{"two panels, panel 2 on a preset", 2, {kPreset2}, true, 2, {"preset(2, slot)"}},
        PassCase{"two panels, panel 2 locked on a channel",
                 2,
                 {kChannel2, kChannel2},
                 true,
                 2,
                 {"preset(2, slot)", "channel(2, slot)"}}));

// There is a single pending request that each DisplayPhoto overwrites. Of presets 1 and 3 and
// channel 2, only the last one asked for, preset 3, is built.
TEST(windHUDPresetPhotoZoom, RequestsBetweenTwoTicksCollapseIntoTheLast)
{
    RecordingHUD hud;
    hud.DisplayPhoto(true, 1);
    hud.DisplayPhoto(false, 2);
    hud.DisplayPhoto(true, 3);
    hud.Tick();
    EXPECT_EQ(hud.calls, QStringList{"preset(3, slot)"});
}

// Nothing saved yet: the window opens a step from the window the user works in.
TEST(windHUDPresetPhotoZoom, WithoutASavedPlacementItOpensAStepFromTheWindowWorkedIn)
{
    // A zoom window closed earlier in this process saved its place: none here.
    modAppGlobals::SavedPhotoZoomLeft = modAppGlobals::SavedPhotoZoomTop = 0;
    modAppGlobals::SavedPhotoZoomWidth = modAppGlobals::SavedPhotoZoomHeight = 0;
    // With saved bounds the window would open there, and the step from the opener would go
    // untested.
    ASSERT_FALSE(modAppGlobals::HasSavedPhotoZoomBounds());
    QWidget opener;
    opener.move(100, 80);
    opener.resize(300, 200);
    opener.show();
    QApplication::setActiveWindow(&opener);
    RecordingHUD hud;
    // The last argument false asks for the saved placement, which is missing here; true would ask
    // for the default one.
    hud.ShowWindow(true, 1, false);
    // A step below it; sideways as far as the screen lets a window this wide stand.
    EXPECT_EQ(hud.frameGeometry().top(), opener.frameGeometry().top() + 24);
}

TEST(windHUDPresetPhotoZoom, AnUnlockedPresetPanel2SharesTheRecordPanel1Got)
{
    RecordingHUD hud;
    hud.UserActionDispatch("SetLayout2Up", {});
    hud.Press({kPreset2});
    hud.DisplayPhoto(true, 1);
    hud.Tick();
    ASSERT_TRUE(hud.PhotoDataPanel1());
    // Comparing shared pointers compares addresses, so this demands the very same record, not an
    // equal copy.
    EXPECT_EQ(hud.PhotoDataPanel2(), hud.PhotoDataPanel1());

    // Panel 1 locked on a channel: panel 2 takes that locked channel record.
    hud.Press({"Panel1_Buttton_Channel", "Panel1_Buttton_Channel"});
    hud.DisplayPhoto(true, 2);
    hud.Tick();
    // The request was for a preset, but the lock on panel 1 turns it into a channel build with the
    // requested number. A single build serves both panels.
    EXPECT_EQ(hud.calls, QStringList{"channel(2, slot)"});
    ASSERT_TRUE(hud.PhotoDataPanel1());
    EXPECT_TRUE(hud.PhotoDataPanel1()->PhotoModeLocked);
    EXPECT_EQ(hud.PhotoDataPanel2(), hud.PhotoDataPanel1());
}

TEST(windHUDPresetPhotoZoom, ALockedPanelStaysLockedAndANoneRecordUnlocksIt)
{
    RecordingHUD hud;
    hud.Press({"Panel1_Buttton_Preset", "Panel1_Buttton_Preset"});
    ASSERT_TRUE(hud.PhotoDataPanel1()->PhotoModeLocked);
    hud.DisplayPhoto(false, 2);
    hud.Tick();
    // A channel was requested, and the lock kept the kind at preset while the number still came
    // from the request.
    EXPECT_EQ(hud.calls, QStringList{"preset(2, slot)"});
    // The builder's new record does not have its lock set, so the window must carry the lock over
    // from the record it replaces.
    EXPECT_TRUE(hud.PhotoDataPanel1()->PhotoModeLocked);

    hud.noPreset = true;
    hud.DisplayPhoto(false, 2);
    hud.Tick();
    // The lock is stored in the record, so it goes when the record goes. The next channel request
    // can then reach panel 1 as a channel.
    EXPECT_FALSE(hud.PhotoDataPanel1());
    hud.noPreset = false;
    // The pass that got no preset was logged as well and must not count below.
    hud.calls.clear();
    hud.DisplayPhoto(false, 2);
    hud.Tick();
    EXPECT_EQ(hud.calls, QStringList{"channel(2, slot)"});
}

TEST(windHUDPresetPhotoZoom, AFailingPassIsToldOnceAndKeepsTheWindowAndItsPanels)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    RecordingHUD hud;
    hud.show();
    hud.UserActionDispatch("SetLayout2Up", {});
    hud.Press({"Panel1_Buttton_Cue", kChannel2});
    // Kept to check by address that a failed pass leaves both panels with the records they had.
    const DataPtr one = hud.PhotoDataPanel1(), two = hud.PhotoDataPanel2();
    // Set only after the buttons, whose own builds have to succeed.
    hud.failing = true;
    QStringList reported;
    // Collects anything that reaches the application-wide handler. The list must stay empty,
    // because the window is expected to report the failure itself.
    const EventGuard::Handler previous = EventGuard::SetUnhandledExceptionHandler([&](const EventGuard::UnhandledError& e) {
        reported << e.where + " : " + e.message;
        return true;
    });
    hud.DisplayPhoto(true, 1);
    // Ten ticks, yet one message and one build are expected: the failed request is dropped, not
    // tried again on the next tick.
    for (int tick = 0; tick < 10; ++tick)
        hud.Tick();
    // Put back before the checks, since a failing ASSERT returns from the test early and would
    // leave a handler that refers to the dead local list.
    EventGuard::SetUnhandledExceptionHandler(previous);
    EXPECT_TRUE(reported.isEmpty()) << reported.join("|").toStdString();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.lastDialog().message.startsWith("A non-fatal error has occured."));
    EXPECT_EQ(prompts.lastDialog().explanation, "DatabaseException\ndatabase is locked");
    EXPECT_TRUE(hud.isVisible());
    // Panel 1's preset build throws first, so the channel build of panel 2 is not even attempted.
    EXPECT_EQ(hud.calls.size(), 1);
    EXPECT_EQ(hud.PhotoDataPanel1(), one);
    EXPECT_EQ(hud.PhotoDataPanel2(), two);
}

TEST(windHUDPresetPhotoZoom, APanel2BuildThatFailsLeavesPanel1WithItsNewRecord)
{
    RecordingHUD hud;
    hud.UserActionDispatch("SetLayout2Up", {});
    hud.Press({kChannel2});
    const DataPtr one = hud.PhotoDataPanel1(), two = hud.PhotoDataPanel2();
    // Panel 1's preset build still succeeds, so the pass breaks off halfway, between the two
    // panels.
    hud.failingKind = "channel";
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    hud.DisplayPhoto(false, 3);
    hud.Tick();
    EXPECT_EQ(prompts.messages().size(), 1);
    EXPECT_EQ(hud.calls, QStringList({"preset(3, slot)", "channel(3, slot)"}));
    ASSERT_TRUE(hud.PhotoDataPanel1());
    EXPECT_NE(hud.PhotoDataPanel1(), one);
    // Panel 1's new record is in place although the pass failed afterwards, so each panel's record
    // is stored before the next panel's build starts.
    EXPECT_EQ(hud.PhotoDataPanel1()->PhotoType, 1);
    EXPECT_EQ(hud.PhotoDataPanel1()->PhotoNumber, 3);
    EXPECT_EQ(hud.PhotoDataPanel2(), two);
}

// A button for another kind builds that kind's first photo by ordinal, unlocked. The button of the
// kind already shown flips the lock.
TEST(windHUDPresetPhotoZoom, ThePanelButtonsSwitchTheKindAndToggleTheLock)
{
    RecordingHUD hud;
    hud.UserActionDispatch("Panel1_Buttton_Preset", {});
    EXPECT_EQ(hud.calls, QStringList{"preset(1, ordinal)"});
    EXPECT_FALSE(hud.PhotoDataPanel1()->PhotoModeLocked);
    // Action names are matched without regard to case.
    hud.UserActionDispatch("panel1_buttton_preset", {});
    EXPECT_TRUE(hud.PhotoDataPanel1()->PhotoModeLocked);
    hud.UserActionDispatch("Panel1_Buttton_Preset", {});
    EXPECT_FALSE(hud.PhotoDataPanel1()->PhotoModeLocked);
    // Locks the preset again, so that the switch to a channel below starts from a locked panel and
    // shows that the lock is lost.
    hud.UserActionDispatch("Panel1_Buttton_Preset", {});
    hud.UserActionDispatch("Panel1_Buttton_Channel", {});
    EXPECT_EQ(hud.PhotoDataPanel1()->PhotoType, 2);
    EXPECT_FALSE(hud.PhotoDataPanel1()->PhotoModeLocked);

    // Without a preset the panel's record goes and nothing is locked.
    hud.noPreset = true;
    hud.UserActionDispatch("Panel1_Buttton_Preset", {});
    EXPECT_FALSE(hud.PhotoDataPanel1());
    EXPECT_FALSE(hud.PhotoDataPanel2());
}

// One row of the stepping table: the record the panel holds, the step button pressed, and the one
// build expected.
struct StepCase {
    const char* name;
    qint64 kind;
    int64_t number, count;
    const char* action;
    const char* call; // "" when nothing is built
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class HUDStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(HUDStepping, StepsWithinThePhotosOfThePanel)
{
    const StepCase& c = GetParam();
    RecordingHUD hud;
    // Pressed twice, so the panel holds a locked record of the case.
    hud.queued = {record(c.kind, c.number, c.count), record(c.kind, c.number, c.count)};
    // Indexed by the record's kind, 1 to 3; entry 0 is a filler.
    const char* buttons[] = {"", "Panel1_Buttton_Preset", "Panel1_Buttton_Channel", "Panel1_Buttton_Cue"};
    hud.Press({buttons[c.kind], buttons[c.kind]});
    hud.UserActionDispatch(c.action, {});
    // An empty log joins to "", which matches the rows where nothing is built. Two builds would
    // run together and fail the comparison.
    EXPECT_EQ(hud.calls.join(""), QString::fromLatin1(c.call));
    if (*c.call) {
        EXPECT_FALSE(hud.PhotoDataPanel1()->PhotoModeLocked) << "stepping never carries the lock";
    }
}

// Forward needs a number below the count: 4 of 4 stops, 0 of 2 goes to 1. Back needs a number
// above 1 and does not look at the count: 3 of 0 still goes to 2, while 1 stops.
INSTANTIATE_TEST_SUITE_P(
    Table, HUDStepping,
    ::testing::Values(StepCase{"the last photo has no next", 1, 4, 4, "Panel1_Buttton_PhotoNext", ""},
                      StepCase{"back from the last", 1, 4, 4, "Panel1_Buttton_PhotoPrevious", "preset(3, ordinal)"},
                      StepCase{"the first photo has no previous", 1, 1, 4, "Panel1_Buttton_PhotoPrevious", ""},
                      StepCase{"no photos, forward", 1, 1, 0, "Panel1_Buttton_PhotoNext", ""},
                      StepCase{"no photos, back", 1, 1, 0, "Panel1_Buttton_PhotoPrevious", ""},
                      StepCase{"a channel asked beyond none, forward", 2, 3, 0, "Panel1_Buttton_PhotoNext", ""},
                      StepCase{"a channel asked beyond none, back", 2, 3, 0, "Panel1_Buttton_PhotoPrevious",
                               "channel(2, ordinal)"},
                      StepCase{"photo 0 steps to photo 1", 1, 0, 2, "Panel1_Buttton_PhotoNext", "preset(1, ordinal)"},
                      StepCase{"a cue photo steps on", 3, 1, 2, "Panel1_Buttton_PhotoNext", "cue(2, ordinal)"}));

TEST(windHUDPresetPhotoZoom, StepsAPanelWithoutARecordNowhere)
{
    RecordingHUD hud;
    // Step buttons on empty panels, an unknown name and a name that is no button must all pass
    // without a build.
    for (const char* a : {"Panel1_Buttton_PhotoNext", "Panel2_Buttton_PhotoPrevious", "Unknown", "Panel1_Label"})
        hud.UserActionDispatch(a, {});
    EXPECT_TRUE(hud.calls.isEmpty());
}

// With add set, an id already selected is removed and a new one appended. Without it the id
// replaces the whole selection. An id of -1 clears it either way, while 0 is an ordinary id.
TEST(windHUDPresetPhotoZoom, TheHighlightSelectionTogglesReplacesAndClears)
{
    struct Case {
        std::vector<int64_t> start;
        int64_t id;
        bool add;
        std::vector<int64_t> result;
    } cases[] = {{{3}, 5, true, {3, 5}},  {{3, 5}, 5, true, {3}}, {{3, 7}, 5, false, {5}},
                 {{3, 7}, -1, false, {}}, {{3, 7}, -1, true, {}}, {{}, 0, true, {0}}};
    for (const Case& c : cases) {
        RecordingHUD hud;
        // Each id is added by toggling, so a starting list must not repeat one: the second
        // occurrence would take it out again.
        for (int64_t id : c.start)
            hud.UpdateHighlightSelection(id, true);
        hud.UpdateHighlightSelection(c.id, c.add);
        EXPECT_EQ(hud.Highlight().ids, c.result) << c.id << (c.add ? " add" : " alone");
    }
    RecordingHUD hud;
    hud.EnableHighlight();
    // Highlighting and showing only the selected exclude each other, so turning one on turns the
    // other off. Disabling the highlight leaves the selected-only mode alone.
    hud.EnableShowSelectedOnly();
    EXPECT_TRUE(hud.Highlight().selectedOnly);
    EXPECT_FALSE(hud.Highlight().enabled);
    hud.DisableHighlight();
    EXPECT_TRUE(hud.Highlight().selectedOnly);
    hud.EnableHighlight();
    EXPECT_FALSE(hud.Highlight().selectedOnly);
    hud.SetHighlightColour(QColor(1, 2, 3));
    EXPECT_EQ(hud.Highlight().colour, FwColor(1, 2, 3));
    // Nothing is built until a request follows.
    hud.Tick();
    // The tick above used up anything still pending, so a build logged from here on could only
    // come from the selection change.
    hud.calls.clear();
    hud.UpdateHighlightSelection(4, true);
    hud.Tick();
    EXPECT_TRUE(hud.calls.isEmpty());
}

TEST(windHUDPresetPhotoZoom, AClickOnTheCanvasLayoutButtonReachesTheWindowsDispatch)
{
    RecordingHUD hud;
    hud.ShowWindow(true, 1, true);
    hud.Tick();
    // The click needs a window that is really on screen, with its controls laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hud));
    std::shared_ptr<IHUDControl> twoUp;
    for (const auto& control : hud.photoCanvas()->HUDLayoutControls())
        if (control->Name() == "SetLayout2Up")
            twoUp = control;
    ASSERT_TRUE(twoUp);
    // Aims at the middle of the control in canvas coordinates: one 40 wide starting at 10 is
    // clicked at x 30.
    QTest::mouseClick(hud.photoCanvas(), Qt::LeftButton, {},
                      QPoint(int(twoUp->Left() + twoUp->Width() / 2), int(twoUp->Top() + twoUp->Height() / 2)));
    // The layout can only have changed if the click travelled from the canvas to the window's
    // dispatch.
    EXPECT_EQ(hud.photoCanvas()->GetLayoutMode(), 2);
    // The layout alone builds nothing; the next request fills both panels.
    EXPECT_EQ(hud.calls.size(), 1);
    hud.DisplayPhoto(false, 1);
    hud.Tick();
    // Skips the first entry, the build made by the tick before the click.
    EXPECT_EQ(hud.calls.mid(1), QStringList({"preset(1, slot)", "channel(1, slot)"}));
}

// These globals outlive a test, so they are reset both before, against what earlier windows saved,
// and after, so that later tests do not inherit a placement.
class HUDWindowState : public ::testing::Test {
protected:
    void SetUp() override { forget(); }
    void TearDown() override { forget(); }
    static void forget()
    {
        modAppGlobals::SavedPhotoZoomLeft = modAppGlobals::SavedPhotoZoomTop = 0;
        modAppGlobals::SavedPhotoZoomWidth = modAppGlobals::SavedPhotoZoomHeight = 0;
        modAppGlobals::SavedHUDLayoutMode = 1;
        modAppGlobals::SavedHUDVisible = true;
    }
};

TEST_F(HUDWindowState, ZoomPhotoReopensWhereTheLastOneClosedAndAltZoomPhotoAtTheDefault)
{
    {
        // Created on the heap because closing deletes it; a window on the stack would be destroyed
        // twice. The QPointer turns null when the window goes.
        QPointer<RecordingHUD> first = new RecordingHUD;
        first->ShowWindow(true, 1, false);
        EXPECT_EQ(first->size(), QSize(800, 600));
        EXPECT_EQ(first->photoCanvas()->GetLayoutMode(), 1);
        EXPECT_TRUE(first->photoCanvas()->GetHUDVisibility());
        EXPECT_TRUE(CaptionsFit(first));
        first->move(100, 50);
        first->resize(900, 700);
        first->UserActionDispatch("setlayout2up", {});
        // Toggles the HUD, which was visible, so false is what gets saved.
        first->UserActionDispatch("ShowHUD", {});
        first->close();
        // A deferred delete normally waits for the event loop, which does not run here, so it is
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(first) << "a closed window is deleted";
    }
    RecordingHUD again;
    again.ShowWindow(false, 2, false);
    EXPECT_EQ(again.pos(), QPoint(100, 50));
    EXPECT_EQ(again.size(), QSize(900, 700));
    EXPECT_EQ(again.photoCanvas()->size(), QSize(900, 700));
    EXPECT_EQ(again.photoCanvas()->GetLayoutMode(), 2);
    EXPECT_FALSE(again.photoCanvas()->GetHUDVisibility());
    again.Tick();
    // The restored two-panel layout governs the builds as well: a channel request fills both
    // panels.
    EXPECT_EQ(again.calls, QStringList({"preset(2, slot)", "channel(2, slot)"}));

    RecordingHUD alternate;
    // The saved bounds, layout and hidden HUD are still in the globals here, and the alternate
    // opening must ignore all of them.
    alternate.ShowWindow(true, 1, true);
    EXPECT_EQ(alternate.size(), QSize(800, 600));
    EXPECT_EQ(alternate.photoCanvas()->GetLayoutMode(), 1);
    EXPECT_TRUE(alternate.photoCanvas()->GetHUDVisibility());
}

// In the first row the height of 10 is raised to the minimum of 320, while the far-off corner
// stays as saved. The corner 0, 0 must not be taken for a missing placement when a size was saved
// with it.
TEST_F(HUDWindowState, ARestoredPlacementIsAppliedAsSaved)
{
    // The saved corner is applied wherever it lies, the top left corner of
    // the screen included; only the window's minimum size holds the size.
    const struct {
        QRect saved;
        QRect shown;
    } cases[] = {
        {QRect(50000, -9000, 500, 10), QRect(50000, -9000, 500, 320)},
        {QRect(1900, 1070, 800, 600), QRect(1900, 1070, 800, 600)},
        {QRect(0, 0, 640, 480), QRect(0, 0, 640, 480)},
    };
    for (const auto& c : cases) {
        // Set afresh for each row, so nothing an earlier window left behind matters.
        modAppGlobals::SavedPhotoZoomLeft = c.saved.left();
        modAppGlobals::SavedPhotoZoomTop = c.saved.top();
        modAppGlobals::SavedPhotoZoomWidth = c.saved.width();
        modAppGlobals::SavedPhotoZoomHeight = c.saved.height();
        RecordingHUD hud;
        hud.ShowWindow(true, 1, false);
        EXPECT_EQ(hud.pos(), c.shown.topLeft()) << c.saved.x() << "," << c.saved.y();
        EXPECT_EQ(hud.size(), c.shown.size()) << c.saved.x() << "," << c.saved.y();
    }
}

// The view's side on a temporary show: one preset whose first photo is damaged.
struct OnePreset : IHUDPhotoSource {
    std::shared_ptr<SQLiteDatabase> db;
    QString uuid;
    std::shared_ptr<CPresetData_PresetInfo> GetCurrentPresetObject() override
    {
        // A new object on each call, tied to the stored preset by its uuid.
        return std::make_shared<CPresetData_PresetInfo>(uuid, db, CPresetData_PresetInfo::kTableName);
    }
    std::shared_ptr<CPresetData_PresetInfo> GetSelectedChannelObject() override { return nullptr; }
    QString MainShowSequence() override { return {}; }
    std::shared_ptr<SQLiteDatabase> ShowDB() override { return db; }
};

TEST(windHUDPresetPhotoZoom, ADamagedPhotoShowsTheNoImagePictureAndLogsOnce)
{
    TestShowDocument show;
    CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
    e.PresetType = "Color";
    e.PresetID = "3";
    // Starts with the JPEG marker bytes FF D8 but holds no image after them, so it looks like a
    // photo until it is decoded.
    e.Image1 = FwPicture::fromBytes("\xFF\xD8 garbage");
    e.Save();
    OnePreset source;
    source.db = show.db;
    source.uuid = e.GetUUID();

    // Starts before the window exists, so that no log line is missed.
    DebugLog::Capture log;
    // The real window, with its own builders and a running timer. The source is declared earlier
    // and so outlives the window that holds a pointer to it through the lambda.
    windHUDPresetPhotoZoom hud([&] { return &source; });
    hud.ShowWindow(true, 1, true);
    // Lets the event loop run so that the window's timer can make its passes.
    QTest::qWait(1000);
    ASSERT_TRUE(hud.PhotoDataPanel1());
    EXPECT_EQ(hud.PhotoDataPanel1()->Photo, HUDPhotoBuilders::NoImage());
    // The damage costs only the picture; the preset's other data still arrives.
    EXPECT_EQ(hud.PhotoDataPanel1()->ItemNumber, "3");
    EXPECT_EQ(log.lines().filter("windHUDPresetPhotoZoom").size(), 1) << log.lines().join("|").toStdString();
}

TEST(windHUDPresetPhotoZoom, APhotoIsHandedToTheCanvasAtItsOwnSizeWhateverThePanel)
{
    // Far larger than the 320 by 320 window set below, so any scaling to the panel would show in
    // the record's size.
    QImage large(2400, 1600, QImage::Format_RGB32);
    large.fill(Qt::darkGreen);
    QByteArray bytes;
    // Writes straight into bytes, which then holds the encoded JPEG.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    large.save(&buffer, "JPEG", 90);
    TestShowDocument show;
    CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
    e.PresetType = "Color";
    e.PresetID = "4";
    e.Image1 = FwPicture::fromBytes(bytes);
    e.Save();
    OnePreset source;
    source.db = show.db;
    source.uuid = e.GetUUID();

    // The smallest window in the two-panel layout: each panel is a fraction
    // of the photo, and the record still holds the photo whole.
    windHUDPresetPhotoZoom hud([&] { return &source; });
    hud.ShowWindow(true, 1, true);
    hud.resize(320, 320);
    // Size and layout are set before the event loop runs, so the first timed pass already works
    // with the small panels.
    hud.UserActionDispatch("setlayout2up", {});
    QTest::qWait(400);
    ASSERT_TRUE(hud.PhotoDataPanel1());
    ASSERT_TRUE(hud.PhotoDataPanel1()->Photo);
    EXPECT_EQ(hud.PhotoDataPanel1()->Photo->size(), QSize(2400, 1600));
}

} // namespace
