/*
 * Drives the started program with simulated clicks, keys, scripts and console packets, then reads
 * the result from widgets, drawn pixels or the show's database. The parameterized suites share a
 * shape: a row carries the show's data and callbacks, and the test body opens the show through the
 * fixture, lets the row act and checks the outcome. Whatever answers a popup, dialog or file
 * chooser is set up before the click that raises it, because that click runs the whole exchange.
 * Tracking, scripts, packets and resizing finish later, so their effects are waited for.
 */
#include "InstalledFixture.h"
#include "app/MenuRoads.h"

#include "commands/CommandHistory.h"
#include "common/listsheet/ListRow.h"
#include "common/listsheet/ListSelection.h"
#include "common/listsheet/ListSheet.h"
#include "common/strings/modRigDataLanguageStrings.h"
#include "cues/cuelist/cntCueList.h"
#include "cues/cuelist/cntCueView.h"
#include "photos/copy/dlogCopyPhoto.h"
#include "photos/resize/dlogResizeImages.h"
#include "presets/documentation/dlogAddChannels.h"
#include "photos/copy/dlogCopyCuePhoto.h"
#include "photos/display/PhotoDisplayCanvas.h"
#include "photos/hud/IHUDControl.h"
#include "photos/hud/PresetPhotoCanvasHUD.h"
#include "photos/hud/windHUDPresetPhotoZoom.h"
#include "photos/reference/CReferenceImage.h"
#include "records/cues/CCueList_CueInfo.h"
#include "platform/graphics/FwPicture.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "rig/view/cntRigData.h"
#include "presets/documentation/dlogPresetManualSort.h"
#include "presets/swapout/cntSwapOut.h"
#include "presets/usage/cntChannelUsage.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "profiles/gobos/windGoboEntry.h"
#include "profiles/wheelloads/cntWheelLoad.h"
#include "records/profiles/CWheelLoad.h"
#include "common/listsheet/ListBoxAltRows.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "devices/osc/COSCSocket.h"
#include "devices/osc/OSCMessage.h"
#include "devices/osc/dlogOSCSetup.h"
#include "platform/widgets/FwListBox.h"
#include "platform/widgets/RibbonCanvas.h"
#include "profiles/library/WindProfiles.h"
#include "platform/widgets/StatusBar.h"
#include "platform/runtime/DebugLog.h"
#include "scripting/CScript.h"
#include "app/AppScriptViewCommands.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "platform/prompts/QtPrompts.h"
#include "support/HookedPrompts.h"
#include "support/MenuChoice.h"
#include "support/X11Keys.h"
#include "support/ListCells.h"
#include "support/ModalWindows.h"
#include "support/PopupMenus.h"
#include "support/TestFiles.h"
#include "support/UserInput.h"
#include "support/WebServerPeer.h"
#include "devices/CRemoteLinksController.h"
#include "platform/network/IPCSocket.h"

#include <QBuffer>
#include <QPointer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUdpSocket>

// The show window's own controls as the user works them, in the program as
// main() installs it: the ribbon's drop-down menus and the status bar's
// parts. A row opens a show holding its data, clicks, picks from the menu
// that comes up and reads what the show holds then.

namespace {

// The ribbon's tabs.
constexpr int kRigTab = 0;
// openStoredShow() passes these to TabRect() and clicks only for an index above 0, so with kRigTab
// the window stays on the page it opened with. Index 1 is kWheelLoadsTab, declared further down
// with its own tests.
constexpr int kPresetDocumentationTab = 2;
constexpr int kCueListTab = 3;
constexpr int kConsoleDataTab = 4;
constexpr int kReportPreviewTab = 5;

// The rows' callbacks are lambdas outside the class and cannot use what a fixture keeps protected.
// The two accessors hand them the prompts and the program, and Fill is declared again because
// InstalledFixture has it in its protected part, while the row structs below need the type.
class InstalledMainWindow : public InstalledFixture {
public:
    using Fill = InstalledFixture::Fill;

    ScriptedPrompts& scripted() { return prompts; }
    App& program() { return app; }
};

// ---- The ribbon's drop-down menus ----

struct RibbonMenuRow {
    // Becomes the test's name as it stands, so it has to be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    int tab;
    const char* button;
    QStringList stored = {}; // the show's rows
    // Compared as one joined text, so both the order and the number of the entries count.
    QStringList offered;     // what the menu offers
    const char* entry;       // what the user picks
    // Runs with the show open and before the click. It is the place to queue the answer to a
    // question the entry will ask, since the question comes up inside that click.
    std::function<void(InstalledMainWindow&, windMain&)> before = {};
    // The exact messages, in order. Left empty, the row claims that picking the entry raises none.
    QStringList prompts = {};
    std::function<void(InstalledMainWindow&, windMain&)> after = {};
};

// Printing the name keeps GoogleTest from dumping the struct's bytes into a failure; the other
// PrintTo functions here serve the same end.
void PrintTo(const RibbonMenuRow& row, std::ostream* os) { *os << row.name; }

class RibbonMenus : public InstalledMainWindow, public ::testing::WithParamInterface<RibbonMenuRow> {};

// The click goes to the part of the button that drops the menu, not to the button itself. `pick`
// is in place before it, and by the time mouseClick() returns the menu has been shown and
// answered, so `offered` and `chosen` can be read at once.
TEST_P(RibbonMenus, OfferTheirEntriesAndActOnThePickedOne)
{
    const RibbonMenuRow& row = GetParam();
    windMain* window = openStoredShow(row.stored, row.tab);
    ASSERT_TRUE(window);
    if (row.before)
        row.before(*this, *window);
    RibbonCanvas* ribbon = window->ribbMain();
    // Without a valid rectangle the centre means nothing and the click would land on some other
    // spot of the ribbon, hence the assertion before it.
    const QRect menuPart = ribbon->ButtonMenuRect(QString::fromLatin1(row.button));
    ASSERT_TRUE(menuPart.isValid()) << row.button;
    NextPopupMenu pick{QString::fromLatin1(row.entry)};
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, menuPart.center());
    EXPECT_EQ(text(pick.offered), text(row.offered));
    EXPECT_TRUE(pick.chosen);
    EXPECT_EQ(text(prompts.messages()), text(row.prompts));
    if (row.after)
        row.after(*this, *window);
}

// Designated initializers have to follow the order in which RibbonMenuRow declares its fields. A
// field left out takes its default, so the first row expects no prompt and runs nothing before the
// click.
const RibbonMenuRow kRibbonMenus[] = {
    {.name = "CueListShowsThePickedSequence",
     .tab = kCueListTab,
     .button = "CueList",
     .stored = {"INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '1', '', 'A1'), "
                "('2', 2, '7', '', 'B7'), ('2', 2, '8', '', 'B8')"},
     .offered = {"1", "2"},
     .entry = "2",
     .after =
         [](InstalledMainWindow&, windMain& w) {
             ListSheet* cues = w.viewCueList()->findChild<ListSheet*>(QStringLiteral("listCueList"));
             ASSERT_TRUE(cues);
             // One cue is stored in sequence 1 and two in sequence 2. Two rows therefore mean
             // sequence 2 alone: sequence 1 would give one row and an unfiltered list three.
             EXPECT_EQ(cues->Rows(), 2);
         }},
    {.name = "ClearFocussedOfAllPresetsClearsEveryChannelsFocus",
     .tab = kPresetDocumentationTab,
     .button = "ClearFocussed",
     .stored = {"INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetUUID, ChannelNumber, "
                "IsFocused) VALUES ('P1', 0, 'Colour', '1', '', 0, 0), ('C1', 1, 'Colour', '1', 'P1', 101, 1), "
                "('C2', 1, 'Colour', '1', 'P1', 102, 1)"},
     .offered = {"All Presets", "Selected Presets"},
     .entry = "All Presets",
     .before = [](InstalledMainWindow& t, windMain&) { t.scripted().answerDialog(Prompts::Button::Action); },
     .prompts = {"Are you sure you want to set all Presets as not focussed."},
     .after =
         [](InstalledMainWindow& t, windMain& w) {
             // Both channel entries start with IsFocused 1, and the preset's own entry, which
             // starts with 0, is left out by the condition. The two zeros can thus come only from
             // the picked menu entry.
             EXPECT_EQ(t.column(w, "SELECT IsFocused FROM PresetData_PresetInfo WHERE IsChannelEntry = 1"),
                       (QStringList{"0", "0"}));
         }},
};

INSTANTIATE_TEST_SUITE_P(Program, RibbonMenus, ::testing::ValuesIn(kRibbonMenus),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The ribbon's pressed view buttons ----

// Whether the button is drawn pressed on screen: the colour at its corner in
// what the window last put there. A grab of the widget would paint it anew
// first and hide a ribbon that was never redrawn.
bool drawnPressed(windMain& w, const char* button)
{
    RibbonCanvas* ribbon = w.ribbMain();
    // The sample is taken 3 pixels in from the button's top left corner. It is mapped into the
    // window because grabWindow() counts from the window's corner, not the ribbon's.
    const QPoint corner = ribbon->mapTo(&w, ribbon->ButtonRect(QString::fromLatin1(button)).topLeft() + QPoint(3, 3));
    const QImage shown = w.screen()->grabWindow(w.winId(), corner.x(), corner.y(), 1, 1).toImage();
    EXPECT_FALSE(shown.isNull()) << button;
    // A failed grab counts as not pressed, which alone would satisfy a check for a plain button.
    // The expectation above reports it, so such a check cannot pass unnoticed.
    return !shown.isNull() && shown.pixelColor(0, 0) == ribbon->HighlightColor();
}

// The ribbon draws its buttons itself, so there is no child widget to click. The rectangle is
// asked for at each click and its centre is used.
void clickRibbonButton(windMain& w, const char* button)
{
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QString::fromLatin1(button)).center());
}

// The two lists are opposite claims: a button in `pressed` must show the highlight colour and one
// in `plain` must not. A row may leave `pressed` empty when it is about a mark that has to go
// away.
struct RibbonMarkRow {
    const char* name;
    int tab;
    std::function<void(InstalledMainWindow&, windMain&)> act;
    QStringList pressed;
    QStringList plain;
};

void PrintTo(const RibbonMarkRow& row, std::ostream* os) { *os << row.name; }

class RibbonMarks : public InstalledMainWindow, public ::testing::WithParamInterface<RibbonMarkRow> {};

// The remembered view's button shows pressed as soon as the click or the
// script's action is done, with no other repaint in between.
TEST_P(RibbonMarks, ShowAtOnce)
{
    const RibbonMarkRow& row = GetParam();
    // The script file is written before the program starts, because mScriptArray and the Scripts
    // menu are used right after the show is open. Each row gets the file, though only the last one
    // runs it.
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Highlight.lua"),
                     "-- TriggerType=Menu\nDocument:DispatchAction('Toolbutton Enable Highlight')");
    windMain* window = openStoredShow({}, row.tab);
    ASSERT_TRUE(window);
    // Turned off so that a script's run does not put a window of its own next to the one whose
    // pixels are read from the screen.
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    // The end of the show's first tracking pass redraws the ribbon; it must not
    // be the redraw that shows the marks.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsTrackedCueDataThreadRunning(); }, 5000));
    // Lets the events left over from the tracking pass run out before the row acts. The same pause
    // after the act gives the ribbon's own redraw time to reach the screen, where drawnPressed()
    // looks.
    QTest::qWait(50);
    row.act(*this, *window);
    QTest::qWait(50);
    for (const QString& b : row.pressed)
        EXPECT_TRUE(drawnPressed(*window, b.toLatin1().constData())) << b.toStdString();
    for (const QString& b : row.plain)
        EXPECT_FALSE(drawnPressed(*window, b.toLatin1().constData())) << b.toStdString();
}

const RibbonMarkRow kRibbonMarks[] = {
    {"CueShowsTheCueView",
     kCueListTab,
     [](InstalledMainWindow&, windMain& w) { clickRibbonButton(w, "CueView"); },
     {"CueView"},
     {"ListView"}},
    {"ListAfterCueShowsTheList",
     kCueListTab,
     [](InstalledMainWindow&, windMain& w) {
         clickRibbonButton(w, "CueView");
         // The cue view's button drawn pressed first, whatever draws it.
         w.ribbMain()->repaint();
         // Without this the final check that "CueView" is plain could pass because its mark had
         // never been drawn. It has to be seen first for its disappearance to mean something.
         ASSERT_TRUE(drawnPressed(w, "CueView"));
         clickRibbonButton(w, "ListView");
     },
     {"ListView"},
     {"CueView"}},
    {"FixtureShowsTheFixtures",
     kPresetDocumentationTab,
     [](InstalledMainWindow&, windMain& w) { clickRibbonButton(w, "Fixture"); },
     {"Fixture"},
     {"Presets"}},
    {"AScriptsHighlightTakesBackShowSelectedOnly",
     kPresetDocumentationTab,
     [](InstalledMainWindow& t, windMain& w) {
         clickRibbonButton(w, "HideOthers");
         QTest::qWait(50);
         // The toggle is seen pressed before the script runs, so a plain button at the end shows
         // that the script's action took it back.
         ASSERT_TRUE(drawnPressed(w, "HideOthers"));
         t.runScript(w, QStringLiteral("Highlight.lua"));
         // first() is Highlight.lua, the one script this suite writes. The script runs on after
         // the menu choice returns, and the marks are read only after it has finished.
         EXPECT_TRUE(QTest::qWaitFor([&] { return t.program().mScriptArray.first()->IsScriptFinished(); }, 5000));
     },
     {},
     {"HideOthers"}},
};

INSTANTIATE_TEST_SUITE_P(Program, RibbonMarks, ::testing::ValuesIn(kRibbonMarks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The preset documentation page ----

// A preset documented with a photo, focus cue 5 and two channels, and the cue
// list that holds cue 5.
const QStringList kDocumentedPreset = {
    "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetIDAsNumeric, Cue, PresetUUID, "
    "ChannelNumber) VALUES ('P1', 0, 'Colour', '1', 1, '5', '', 0), ('C1', 1, 'Colour', '1', 1, '', 'P1', 101), "
    "('C2', 1, 'Colour', '1', 1, '', 'P1', 102)",
    "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES ('1', 1, '4', '', 'Q4'), "
    "('1', 1, '5', '', 'Q5')",
};

// The preset list and the channel list of the preset documentation view.
ListSheet* presetList(windMain& w) { return w.PresetDocumentationView()->listPresets(); }
// Found by its object name, so it is null when that name changes in the view. clickRow() asserts
// on the pointer before using it.
ListSheet* channelList(windMain& w) { return w.PresetDocumentationView()->findChild<ListSheet*>(QStringLiteral("listChannels")); }

// Rows and columns count from 0. The event is sent to the viewport, the child of a scroll area
// that receives its mouse input. A failed assertion returns only from this helper; the calling
// test continues with whatever was selected before.
void clickRow(ListSheet* list, int64_t row, int64_t column = 0)
{
    ASSERT_TRUE(list);
    ASSERT_GT(list->Rows(), row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellPoint(*list, row, column));
}

// Searches the top-level windows afresh at each call and skips hidden ones, so a zoom window
// closed earlier is not taken for the current one. Returns nullptr when none is up, which the
// callers assert on.
windHUDPresetPhotoZoom* zoomWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* hud = qobject_cast<windHUDPresetPhotoZoom*>(w); hud && hud->isVisible())
            return hud;
    return nullptr;
}

// The zoom window opened, a ribbon toggle clicked, then the second channel
// picked; the window draws it on its next update.
void zoomWithToggle(windMain& w, const char* toggle)
{
    ClickButton(w.PresetDocumentationView(), "bevlPhotoZoom");
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QString::fromLatin1(toggle)).center());
    // Row 1 is the second of the documented preset's two channels, 102. That is the one id the two
    // zoom rows expect in the highlight.
    clickRow(channelList(w), 1);
    windHUDPresetPhotoZoom* hud = zoomWindow();
    ASSERT_TRUE(hud);
    // The pick only queues a redraw. Reading Highlight() before UpdatePending() turns false could
    // still give the state from before the channel was picked.
    EXPECT_TRUE(QTest::qWaitFor([hud] { return !hud->UpdatePending(); }, 2000));
}

// Both flags are compared on each call because the two toggles exclude each other: "Highlight"
// must give enabled without selectedOnly, "HideOthers" the reverse. The ids are compared as a
// whole vector, so an extra channel fails too.
void expectHighlight(const std::vector<int64_t>& ids, bool enabled, bool selectedOnly)
{
    windHUDPresetPhotoZoom* hud = zoomWindow();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->Highlight().ids, ids);
    EXPECT_EQ(hud->Highlight().enabled, enabled);
    EXPECT_EQ(hud->Highlight().selectedOnly, selectedOnly);
}

struct PresetPageRow {
    const char* name;
    // What the user does once the preset is picked in the list.
    std::function<void(windMain&, WindowCloser&)> act;
    // Titles of the windows that came up during the act, in order. The empty default is a claim as
    // well: showing the focus cue must open no window.
    QStringList windows = {};
    std::function<void(InstalledMainWindow&, windMain&)> after = {};
};

void PrintTo(const PresetPageRow& row, std::ostream* os) { *os << row.name; }

class PresetDocumentationPage : public InstalledMainWindow, public ::testing::WithParamInterface<PresetPageRow> {};

TEST_P(PresetDocumentationPage, ControlsBringUpTheirWindowsOverTheShow)
{
    const PresetPageRow& row = GetParam();
    windMain* window = openStoredShow(kDocumentedPreset, kPresetDocumentationTab);
    ASSERT_TRUE(window);
    // The photo the show holds for the preset.
    QImage photo(400, 300, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    // Preset P1 exists already from kDocumentedPreset; the record is opened by its UUID and given
    // a photo. It is saved before the click below, so that the view reads the preset with its
    // photo in place.
    CPresetData_PresetInfo preset(QStringLiteral("P1"), window->ShowDB(), CPresetData_PresetInfo::kTableName);
    preset.Image1 = FwPicture::fromImage(photo);
    preset.Save();
    clickRow(presetList(*window), 0);
    // Set up after the show window is open and the preset is picked, so only the windows the act
    // brings up are recorded.
    ShownWindows shown;
    {
        WindowCloser closer;
        row.act(*window, closer);
        QTest::qWait(50);
        EXPECT_EQ(text(shown.titles()), text(row.windows));
        // Called before the closer's scope ends, because expectHighlight() needs the zoom window
        // to be visible still.
        if (row.after)
            row.after(*this, *window);
    }
}

const PresetPageRow kPresetPage[] = {
    // Highlight and Hide Others are the ribbon's two toggles, one excluding the other.
    {.name = "ZoomHighlightsTheChannelsPicked",
     .act = [](windMain& w, WindowCloser&) { zoomWithToggle(w, "Highlight"); },
     .windows = {"Preset Photo Zoom"},
     .after = [](InstalledMainWindow&, windMain&) { expectHighlight(std::vector<int64_t>{102}, true, false); }},
    {.name = "ZoomShowsOnlyTheChannelsPicked",
     .act = [](windMain& w, WindowCloser&) { zoomWithToggle(w, "HideOthers"); },
     .windows = {"Preset Photo Zoom"},
     .after = [](InstalledMainWindow&, windMain&) { expectHighlight(std::vector<int64_t>{102}, false, true); }},
    {.name = "CopyPhotoOpensTheCopyDialog",
     .act = [](windMain& w, WindowCloser&) { ClickButton(w.PresetDocumentationView(), "bevlCopyPhoto"); },
     .windows = {"Copy Image/Info"}},
    // A show opens on its custom order; sorting it again is ordering it by hand.
    {.name = "ReSortingTheCustomOrderOpensTheManualReOrder",
     .act =
         [](windMain& w, WindowCloser&) {
             // The row relies on the custom order being the current one; under another sort order
             // the same button would not mean ordering by hand. The check puts the blame on the
             // precondition if the start order ever changes.
             EXPECT_EQ(w.PresetDocumentationView()->findChild<QComboBox*>(QStringLiteral("popmPresetSort"))->currentText(),
                       QStringLiteral("Custom"));
             ClickButton(w.PresetDocumentationView(), "bevlPresetResort");
         },
     .windows = {"Manual Preset Re-Order"}},
    {.name = "SaveSortAsksForTheSortsName",
     .act = [](windMain& w, WindowCloser&) { ClickButton(w.PresetDocumentationView(), "bevlAddUserOrder"); },
     .windows = {"Add User Sort"}},
    {.name = "ShowInCueListShowsThePresetsFocusCue",
     .act =
         [](windMain& w, WindowCloser&) {
             ListSheet* list = presetList(w);
             const QPoint at = CellPoint(*list, 0, 3);
             NextPopupMenu pick{QStringLiteral("Show in Cue List")};
             // The right click's context menu, as the window system sends it.
             QContextMenuEvent menu(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
             // QTest's mouse functions deliver mouse events to the widget and no context menu
             // event, so that event is sent by hand, with the global position a menu needs to
             // place itself.
             QApplication::sendEvent(list->viewport(), &menu);
             EXPECT_TRUE(pick.chosen) << text(pick.offered);
         },
     .after =
         [](InstalledMainWindow&, windMain& w) {
             EXPECT_EQ(w.pageMain()->currentWidget(), static_cast<QWidget*>(w.viewCueList()));
             ListSheet* cues = w.viewCueList()->findChild<ListSheet*>(QStringLiteral("listCueList"));
             ASSERT_TRUE(cues);
             const auto selection = cues->GetListSelection();
             // Exactly one selected row: the jump to the cue has to replace a selection, not add
             // to it.
             ASSERT_EQ(selection->RowCount(), 1);
             // Rows are tagged by cue number and part.
             EXPECT_EQ(selection->GetFirstSelectedRow()->RowTag.toString(), QStringLiteral("5,"));
         }},
};

INSTANTIATE_TEST_SUITE_P(Program, PresetDocumentationPage, ::testing::ValuesIn(kPresetPage),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The preset photo zoom window's panels ----

QImage filled(QColor colour)
{
    // The width of 320 is a reference for the resize tests further down: 50% of it is the 160 they
    // wait for.
    QImage picture(320, 240, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// Stored photos are JPEG: a colour comes back close, not exact.
bool near(QColor seen, QColor wanted)
{
    // Each component may be off by up to 23 out of 255. The test colours lie much further apart:
    // blue (0, 0, 255) and dark cyan (0, 128, 128) already differ by 128 in green, so one cannot
    // pass for the other.
    return std::abs(seen.red() - wanted.red()) < 24 && std::abs(seen.green() - wanted.green()) < 24
           && std::abs(seen.blue() - wanted.blue()) < 24;
}

std::string colourText(QColor c) { return c.name().toStdString(); }

// The documented preset with a photo of its own; its channel 101 focused in
// cue 12, its channel 102 with a photo of its own; cues 5 and 12 of the show's
// main cue list documented with a photo each.
void documentPhotos(const std::shared_ptr<SQLiteDatabase>& db)
{
    // Names sequence 1 as the show's main one. The two cue records below are stored under the same
    // SequenceID, so that a cue number alone leads to them.
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE ShowPreferences SET Console_MainShowSequence = '1' WHERE rowID = 1")));
    // storedShow() runs the SQL statements before it calls the fill, so P1, C1 and C2 are in the
    // table by now. They are opened by UUID and changed, not added.
    CPresetData_PresetInfo preset(QStringLiteral("P1"), db, CPresetData_PresetInfo::kTableName);
    preset.Image1 = FwPicture::fromImage(filled(Qt::darkCyan));
    preset.Notes = QStringLiteral("Preset notes");
    preset.Save();
    CPresetData_PresetInfo focused(QStringLiteral("C1"), db, CPresetData_PresetInfo::kTableName);
    // Channel 101 gets cue 12 while channel 102 keeps the empty cue from kDocumentedPreset. The
    // last panel row depends on that gap: it expects the preset's cue 5 for channel 102.
    focused.Cue = QStringLiteral("12");
    focused.Notes = QStringLiteral("Gel 201");
    focused.Save();
    CPresetData_PresetInfo side(QStringLiteral("C2"), db, CPresetData_PresetInfo::kTableName);
    side.Image1 = FwPicture::fromImage(filled(Qt::magenta));
    side.Image1Caption = QStringLiteral("Side");
    side.Notes = QStringLiteral("Iris");
    side.Save();
    const struct {
        const char* cue;
        QColor colour;
        const char* caption;
    } cues[] = {{"5", Qt::blue, "Q5 wide"}, {"12", Qt::yellow, "Q12 tight"}};
    // Each cue has a colour and caption of its own, so the panel's picture tells which cue it
    // took. Cue 12 has only this documentation record; the show's cue list holds just 4 and 5.
    for (const auto& c : cues) {
        CCueList_CueInfo info(db, CCueList_CueInfo::kTableName);
        info.SequenceID = QStringLiteral("1");
        info.CueNumber = QString::fromLatin1(c.cue);
        info.Image1 = FwPicture::fromImage(filled(c.colour));
        info.Image1Caption = QString::fromLatin1(c.caption);
        info.Save();
        EXPECT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
    }
}

// A click in the middle of a drawn control of the panel.
void clickHUDControl(windHUDPresetPhotoZoom& hud, qint64 panel, const QString& name)
{
    PresetPhotoCanvasHUD* canvas = hud.photoCanvas();
    // The controls are laid out by a paint.
    canvas->grab();
    // The lookup returns a more general type, and the cast gives the one with a position and size.
    // It is null for a name the canvas does not know as well as for another kind of control, and
    // both end at the assertion.
    const auto control = std::dynamic_pointer_cast<HUDControl>(canvas->GetHUDControl(panel, name));
    ASSERT_TRUE(control) << name.toStdString();
    // The controls are drawn, not widgets, so the click goes to the canvas at the control's
    // position plus half its size, cut to whole pixels.
    const QPoint at(int(control->AbsoluteLeft() + control->Width() / 2), int(control->AbsoluteTop() + control->Height() / 2));
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
}

struct ZoomPanelRow {
    const char* name;
    // Row 0 is channel 101, which has a cue and no photo of its own; row 1 is channel 102, which
    // has a photo and no cue.
    int64_t channelRow; // picked in the view's channel list
    const char* button; // then clicked on the zoom window's panel
    // The panel afterwards: "type number/count item-type item-number caption / note".
    const char* shown;
    bool locked;
    // Identifies the photo: preset, side view and the two cues each have a different colour in
    // documentPhotos().
    QColor picture;
};

void PrintTo(const ZoomPanelRow& row, std::ostream* os) { *os << row.name; }

class ZoomPanels : public InstalledMainWindow, public ::testing::WithParamInterface<ZoomPanelRow> {};

TEST_P(ZoomPanels, ShowWhatTheViewPicked)
{
    const ZoomPanelRow& row = GetParam();
    windMain* window = openStoredShow(kDocumentedPreset, kPresetDocumentationTab, documentPhotos);
    ASSERT_TRUE(window);
    clickRow(presetList(*window), 0);
    ClickButton(window->PresetDocumentationView(), "bevlPhotoZoom");
    // A guarded pointer, because events run while the test waits and the window could be deleted
    // meanwhile. The wait then sees null instead of a dangling pointer.
    QPointer<windHUDPresetPhotoZoom> hud = zoomWindow();
    ASSERT_TRUE(hud);
    clickRow(channelList(*window), row.channelRow);
    // The channel picked in the view reaches the zoom window with its next update. Clicking the
    // panel's button earlier would act on the preset as a whole or on the former channel.
    ASSERT_TRUE(QTest::qWaitFor([&] { return hud && !hud->UpdatePending(); }, 2000));
    clickHUDControl(*hud, 1, QString::fromLatin1(row.button));
    const auto data = hud->PhotoDataPanel1();
    ASSERT_TRUE(data);
    // The last arg() call takes four strings at once, which fills %4 to %7 in a single pass, so a
    // caption holding a percent sign and digit is not taken for a placeholder. Channel 102 reads
    // "2 1/1 CHAN 102 Side / Iris".
    const QString shown = QStringLiteral("%1 %2/%3 %4 %5 %6 / %7")
                              .arg(data->PhotoType)
                              .arg(data->PhotoNumber)
                              .arg(data->NumPhotos)
                              .arg(data->ItemType, data->ItemNumber, data->PhotoCaption, data->PresetNote);
    EXPECT_EQ(shown.toStdString(), row.shown);
    EXPECT_EQ(data->PhotoModeLocked, row.locked);
    ASSERT_TRUE(data->Photo && !data->Photo->isNull());
    const QImage& photo = *data->Photo;
    EXPECT_TRUE(near(photo.pixelColor(photo.width() / 2, photo.height() / 2), row.picture))
        << colourText(photo.pixelColor(photo.width() / 2, photo.height() / 2));
    // What the canvas draws in the middle of the panel.
    const QImage drawn = hud->photoCanvas()->grab().toImage();
    // The data and the drawing are checked separately: the panel can hold the right photo while
    // the canvas still paints the one before.
    const QColor middle = drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
    EXPECT_TRUE(near(middle, row.picture)) << colourText(middle);
    // Closed here so that zoomWindow() in a later test cannot find this window.
    hud->close();
}

// The number in front tells the kind of photo: 2 for the channel's, 3 for a cue's. In the last row
// channel 102 has no cue, so cue 5 comes from the preset, and so does the note: "Preset notes",
// not the channel's "Iris". The button names are looked up as spelled here and must match the
// canvas letter for letter.
const ZoomPanelRow kZoomPanels[] = {
    // Picking the channel already shows its photo: its button then holds it there.
    {.name = "ChannelShowsThePickedChannelsOwnPhoto",
     .channelRow = 1,
     .button = "Panel1_Buttton_Channel",
     .shown = "2 1/1 CHAN 102 Side / Iris",
     .locked = true,
     .picture = Qt::magenta},
    {.name = "CueShowsTheCueThePickedChannelIsFocusedIn",
     .channelRow = 0,
     .button = "Panel1_Buttton_Cue",
     .shown = "3 1/1 CUE 12 Q12 tight / Gel 201",
     .locked = false,
     .picture = Qt::yellow},
    {.name = "CueOfAChannelWithoutOneIsThePresetsFocusCue",
     .channelRow = 1,
     .button = "Panel1_Buttton_Cue",
     .shown = "3 1/1 CUE 5 Q5 wide / Preset notes",
     .locked = false,
     .picture = Qt::blue},
};

INSTANTIATE_TEST_SUITE_P(Program, ZoomPanels, ::testing::ValuesIn(kZoomPanels),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Photos over a reference image, on the cue list and swap-out pages ----

// Reference image 3 of the show, a plan in red.
void storeReferenceImage(const std::shared_ptr<SQLiteDatabase>& db)
{
    CReferenceImage plan(db, CReferenceImage::kTableName);
    plan.ImageData = FwPicture::fromImage(filled(Qt::red));
    // The number by which photos refer to the plan: documentCue5() gets it as its reference, and
    // the swap-out entry stores it in Image1UseReference. The photos placed on the plan are blue,
    // so a red middle can only be the plan.
    plan.ImageRefID = 3;
    plan.ImageTitle = QStringLiteral("Stage plan");
    plan.Save();
    EXPECT_FALSE(plan.Error()) << plan.ErrorMessage().toStdString();
}

// The middle of what a photo canvas draws.
QColor canvasMiddle(QWidget* canvas)
{
    // grab() paints the canvas anew, so this tells what it would draw now, not what the screen
    // shows. drawnPressed() needs the opposite and reads the screen.
    const QImage drawn = canvas->grab().toImage();
    return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
}

// ---- The cue list page's photos ----

// Cues 4 and 5 of sequence 1; in cue 5 channel 101 (its own fixture), channel
// 12 and channel 7's fixture 305 are on and channel 13 is at zero; channel 14
// is on in cue 4 only.
const QStringList kCuesWithLevels = {
    "INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, Part, UUID) VALUES "
    "('1', 1, '4', 4, '', 'Q4'), ('1', 1, '5', 5, '', 'Q5')",
    "INSERT INTO CueData (Channel, Fixture, CueNumber, CueNumberAsNumeric, Part, SequenceID, NumParameters, "
    "DimmerLevelTracked) VALUES (101, 101, '5', 5, '', '1', 0, 60), (12, NULL, '5', 5, '', '1', 0, 40), "
    "(7, 305, '5', 5, '', '1', 0, 100), (13, NULL, '5', 5, '', '1', 0, 0), (14, NULL, '4', 4, '', '1', 0, 80)",
};

// Cue 5 documented with a blue photo; `reference` is the reference image it is drawn on.
void documentCue5(const std::shared_ptr<SQLiteDatabase>& db, int64_t reference)
{
    CCueList_CueInfo info(db, CCueList_CueInfo::kTableName);
    info.SequenceID = QStringLiteral("1");
    info.CueNumber = QStringLiteral("5");
    info.Image1 = FwPicture::fromImage(filled(Qt::blue));
    info.Image1Caption = QStringLiteral("Q5 wide");
    // Callers pass 3 for the plan stored by storeReferenceImage() and 0 for a photo that stands on
    // its own.
    info.Image1UseReference = reference;
    info.Save();
    EXPECT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
}

// Cue 5 documented with a blue and a green photo, 320 pixels wide.
void documentCue5TwoPhotos(const std::shared_ptr<SQLiteDatabase>& db)
{
    CCueList_CueInfo info(db, CCueList_CueInfo::kTableName);
    info.SequenceID = QStringLiteral("1");
    info.CueNumber = QStringLiteral("5");
    info.Image1 = FwPicture::fromImage(filled(Qt::blue));
    info.Image1Caption = QStringLiteral("Q5 wide");
    // The second photo gives the resize test something to remove: removing it saves the record
    // while the first photo stays in it.
    info.Image2 = FwPicture::fromImage(filled(Qt::green));
    info.Image2Caption = QStringLiteral("Q5 close");
    info.Save();
    EXPECT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
}

// The width of cue 5's stored photo `column`: 0 for an empty slot, -1 without a row.
int storedCue5Width(windMain& w, const char* column)
{
    // The 0 for an empty slot comes from QImage: no data gives a null image, whose width is 0. The
    // column name goes into the SQL text as it is, so callers pass literals.
    auto rs = w.ShowDB()->SQLSelect(
        QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '5'").arg(QLatin1String(column)));
    return rs && !rs->AfterLastRow() ? QImage::fromData(rs->IdxField(1)->BlobValue()).width() : -1;
}

// The next file chooser answered with `file`; it gives the filters it offered.
std::shared_ptr<QStringList> pickInNextPhotoChooser(const QString& file)
{
    // Shared because the handler runs later, when the chooser is up and this function has long
    // returned. Handler and caller each keep the list alive; a local captured by reference would
    // be gone by then.
    auto offered = std::make_shared<QStringList>();
    WhenModal([](QWidget* m) { return qobject_cast<QFileDialog*>(m) != nullptr; },
              [offered, file](QWidget* m) {
                  auto* dialog = static_cast<QFileDialog*>(m);
                  *offered = dialog->nameFilters();
                  // Typing the name and accepting it ends the chooser, so the filters are read on
                  // the line before.
                  TypeIntoFileChooser(dialog, file);
              });
    return offered;
}

void expectEveryPictureTypeInOneFilter(const QStringList& offered)
{
    // One entry means that all types are visible without switching the filter. With an entry for
    // each type the loop below could still find its patterns, but only after the user had changed
    // the filter.
    ASSERT_EQ(offered.size(), 1) << text(offered);
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png", "*.tga"})
        EXPECT_TRUE(offered.front().contains(QLatin1String(pattern))) << pattern << " " << text(offered);
}

// Edit > Resize Images..., the selected cues at 50%; back once the photos are rewritten.
void resizeSelectedCuesToHalf(windMain& w)
{
    // The handler is registered before the menu entry is chosen, because the choice runs the
    // dialog and returns only after it. *came tells afterwards whether the dialog appeared at all,
    // since its checks would otherwise be skipped in silence.
    const auto came = WhenModal<dlogResizeImages>([](dlogResizeImages& d) {
        auto* selected = d.findChild<QRadioButton*>(QStringLiteral("radoSelected"));
        ASSERT_TRUE(selected);
        // A radio button takes clicks on its indicator and label only. In a wide button the centre
        // can lie beyond both, so the click goes 7 pixels from the left edge, at half the height.
        QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(7, selected->height() / 2));
        ChoosePopupEntry(&d, "popmScaleBy", QStringLiteral("50%"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
    });
    ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("EditResizeImages")));
    ASSERT_TRUE(*came);
    // The photos are rewritten after the dialog has closed, so the stored width is polled until it
    // reads 320 x 50% = 160.
    EXPECT_TRUE(QTest::qWaitFor([&] { return storedCue5Width(w, "Image1") == 160; }, 10000)) << storedCue5Width(w, "Image1");
}

struct CuePhotoRow {
    const char* name;
    InstalledMainWindow::Fill fill;
    // What the user does once cue 5 is picked in the list.
    std::function<void(windMain&)> act;
};

void PrintTo(const CuePhotoRow& row, std::ostream* os) { *os << row.name; }

class CueListPhotos : public InstalledMainWindow, public ::testing::WithParamInterface<CuePhotoRow> {};

TEST_P(CueListPhotos, ShowAndEditWhatTheCueHolds)
{
    const CuePhotoRow& row = GetParam();
    windMain* window = openStoredShow(kCuesWithLevels, kCueListTab, row.fill);
    ASSERT_TRUE(window);
    // The channels offered in the photo editor come from the tracked data, which a thread builds
    // after the show opens. Acting before it ends could find the list unfinished.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsTrackedCueDataThreadRunning(); }, 10000));
    ListSheet* cues = window->viewCueList()->listCueList();
    ASSERT_TRUE(cues && cues->Rows() == 2);
    // Row 1 is cue 5, the cue the fills document; row 0 is cue 4.
    clickRow(cues, 1);
    row.act(*window);
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

const CuePhotoRow kCueListPhotos[] = {
    // The editor offers the channels on in the cue, as the tracked data hold them.
    {.name = "EditOffersTheChannelsOnInTheCue",
     .fill = [](const std::shared_ptr<SQLiteDatabase>& db) { documentCue5(db, 0); },
     .act =
         [](windMain& w) {
             QStringList offered;
             {
                 WindowCloser closer;
                 closer.answer(QStringLiteral("Photo Edit"),
                               [&offered](QWidget* editor) { offered = PopupEntries(editor, "popmChannel"); });
                 ClickButton(w.viewCueList(), "bevlPhotoEdit");
                 // `offered` is filled by the closer's handler while the editor is up. The wait
                 // stays inside the scope, so the closer still exists when the editor appears
                 // after the click has returned.
                 EXPECT_TRUE(QTest::qWaitFor([&] { return !offered.isEmpty(); }, 2000));
             }
             // "None" first, then the channels in the order the tracked data give them.
             ASSERT_FALSE(offered.isEmpty());
             EXPECT_EQ(offered.takeFirst(), QStringLiteral("None"));
             offered.sort();
             // Sorted as text, "101" comes before "12". Channel 101 has a fixture of the same
             // number and is written alone, while channel 7 with fixture 305 becomes "7/305".
             // Channel 13 at level 0 and channel 14, which is on in cue 4 only, must be missing.
             EXPECT_EQ(text(offered), "101\n12\n7/305");
         }},
    // A reference image that shows its picture stands in for the photo.
    {.name = "APhotoOnAReferenceImageShowsThePlan",
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             storeReferenceImage(db);
             documentCue5(db, 3);
         },
     .act =
         [](windMain& w) {
             cntCueList* view = w.viewCueList();
             EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("textReferenceState"))->text(), QStringLiteral("(R)"));
             EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("textPhotoDescription"))->text(), QStringLiteral("Q5 wide"));
             ASSERT_TRUE(view->photoCanvas()->ReferenceImage());
             EXPECT_EQ(view->photoCanvas()->ReferenceImage()->ImageTitle, QStringLiteral("Stage plan"));
             const QColor middle = canvasMiddle(view->photoCanvas());
             // The cue's own photo is blue, so red in the middle shows that the plan is drawn in
             // its place. Caption and description still belong to the photo.
             EXPECT_TRUE(near(middle, Qt::red)) << colourText(middle);
         }},
    // Before any photo is shown no slot is current: a remote photo step on a
    // cue without photos opens nothing and stores nothing.
    {.name = "RemotePhotoStepsBeforeAnyPhotoIsShownStoreNothing",
     .fill = {},
     .act =
         [](windMain& w) {
             cntCueList* view = w.viewCueList();
             // Emptied first, so that CanUndo() answers for these actions alone and not for
             // something done while the show was opened.
             CommandHistory::ClearCommandHistory();
             for (const char* action : {"Edit Cue Photo", "Remove Displayed Cue Photo", "Save Cue Photo Description Text"}) {
                 view->UserActionDispatch(QString::fromLatin1(action), QStringLiteral("ghost"));
                 for (QWidget* top : QApplication::topLevelWidgets())
                     EXPECT_FALSE(top->isVisible() && top->windowTitle() == QLatin1String("Photo Edit")) << action;
                 EXPECT_FALSE(CommandHistory::CanUndo()) << action;
             }
             auto rs = w.ShowDB()->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM CueList_CueInfo"));
             ASSERT_TRUE(rs && !rs->AfterLastRow());
             // COUNT(*) gives a row even for an empty table, so the assertion above checks the
             // query and this line the content: none of the three actions may have created a
             // documentation record for the cue.
             EXPECT_EQ(rs->IdxField(1)->IntegerValue(), 0);
         }},
    // "+" offers JPEG, PNG and TGA files at once; the picked PNG becomes the next photo.
    {.name = "TheAddChooserListsEveryPictureTypeAtOnce",
     .fill = [](const std::shared_ptr<SQLiteDatabase>& db) { documentCue5(db, 0); },
     .act =
         [](windMain& w) {
             QTemporaryDir dir;
             const QString file = dir.filePath(QStringLiteral("side.png"));
             ASSERT_TRUE(filled(Qt::yellow).save(file));
             // The fixture's prompts answer a file question without showing a chooser. The real
             // ones are needed here because the test reads the filters from the dialog. `chooser`
             // refers to `interactive` and is declared after it, so it is destroyed first.
             QtPrompts interactive;
             ScopedPrompts chooser{interactive};
             const auto offered = pickInNextPhotoChooser(file);
             ClickButton(w.viewCueList(), "bevlPhotoAdd");
             expectEveryPictureTypeInOneFilter(*offered);
             // Cue 5 already has a photo in its first slot, so the new one belongs in Image2. The
             // label then counts it as the second of two and shows it.
             EXPECT_GT(storedCue5Width(w, "Image2"), 0);
             EXPECT_EQ(w.viewCueList()->findChild<QLabel*>(QStringLiteral("textPhotoNumber"))->text(), QStringLiteral("2/2"));
         }},
};

// After a resize of the shown cue's photos, or its undo or redo, the next
// photo save writes the pictures as the show holds them, not the ones held
// before.
struct CueResizeRow {
    const char* name;
    // Chosen one after the other. Undo followed by redo has to end at the resized width, just as
    // if neither had been chosen.
    QStringList then; // the Edit menu's entries chosen after the resize
    int width;        // photo 1's width once photo 2 is removed
};

void PrintTo(const CueResizeRow& row, std::ostream* os) { *os << row.name; }

class CuePhotoResize : public InstalledMainWindow, public ::testing::WithParamInterface<CueResizeRow> {};

TEST_P(CuePhotoResize, TheNextPhotoSaveKeepsThePicturesTheShowHolds)
{
    const CueResizeRow& row = GetParam();
    windMain* window = openStoredShow(kCuesWithLevels, kCueListTab, documentCue5TwoPhotos);
    ASSERT_TRUE(window);
    ListSheet* cues = window->viewCueList()->listCueList();
    ASSERT_TRUE(cues && cues->Rows() == 2);
    clickRow(cues, 1);
    resizeSelectedCuesToHalf(*window);
    for (const QString& entry : row.then)
        ASSERT_TRUE(ChooseFromMenuBar(*window, entry));
    ASSERT_EQ(storedCue5Width(*window, "Image1"), row.width);
    cntCueList* view = window->viewCueList();
    // The view keeps its own copy of the record, and that has to follow the resize, undo or redo.
    // If it still held the earlier picture, the next save would write that picture back over the
    // show's.
    ASSERT_EQ(view->GetFirstCurrentInfoObject()->Image1.image().width(), row.width);
    ClickButton(view, "bevlPhotoNext");
    ASSERT_EQ(view->findChild<QLabel*>(QStringLiteral("textPhotoNumber"))->text(), QStringLiteral("2/2"));
    // Removing acts on the displayed photo, so the view is stepped to the second one first and the
    // label confirms it. The removal saves the whole record, which is the save this test is about.
    view->UserActionDispatch(QStringLiteral("Remove Displayed Cue Photo"), QString());
    EXPECT_EQ(storedCue5Width(*window, "Image2"), 0);
    // Photo 1 was not touched by the user, so its width must survive the save. After an undo, for
    // example, the show holds 320, and 160 here would mean that the resized copy was written back.
    EXPECT_EQ(storedCue5Width(*window, "Image1"), row.width);
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

const CueResizeRow kCueResizes[] = {
    {.name = "Resized", .then = {}, .width = 160},
    {.name = "ResizeUndone", .then = {QStringLiteral("EditUndo")}, .width = 320},
    {.name = "ResizeRedone", .then = {QStringLiteral("EditUndo"), QStringLiteral("EditRedo")}, .width = 160},
};

// ---- Undoing the edit that first documented a cue ----

// Cue 5's stored `column`, or "<no row>" while the cue has no documentation.
QString storedCue5(windMain& w, const char* column)
{
    auto rs = w.ShowDB()->SQLSelect(
        QStringLiteral("SELECT %1 FROM CueList_CueInfo WHERE CueNumber = '5'").arg(QLatin1String(column)));
    // A record with an empty column gives an empty string, so the undo tests can tell
    // "documentation emptied" from "documentation gone".
    return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
}

// Notes typed into the cue list's panel, stored as the user leaves the box with Tab.
void typeCueNotes(windMain& w, const char* typed)
{
    QPlainTextEdit* notes = w.viewCueList()->editNotes();
    QTest::mouseClick(notes->viewport(), Qt::LeftButton);
    X11Keys::Type(notes, typed);
    // Leaving the box is what stores the text. Until the Tab, the notes exist only in the editor.
    X11Keys::Click(notes, Qt::Key_Tab);
}

// The cue view's page, showing cue 5.
void showCue5InTheCueView(windMain& w)
{
    clickRibbonButton(w, "CueView");
    clickRow(w.viewCueListView()->listViewCueList(), 1);
    // Seeing the notes in the label first is what gives the later check for an empty label its
    // meaning.
    ASSERT_EQ(w.viewCueListView()->findChild<QLabel*>(QStringLiteral("lablNotes"))->text(), QStringLiteral("Follow spot"));
}

// The cue view's notes after Edit > Undo, then after Edit > Redo.
void expectTheCueViewToFollowUndoAndRedo(windMain& w, const QString&)
{
    // The test body has already chosen Undo when this runs, so the first expectation is the state
    // after it. The UUID parameter is unused and there to fit the row's `after`. The same label is
    // read before and after Redo, so the view must update it in place.
    auto* notes = w.viewCueListView()->findChild<QLabel*>(QStringLiteral("lablNotes"));
    EXPECT_EQ(notes->text(), QString());
    ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("EditRedo")));
    EXPECT_EQ(storedCue5(w, "Notes"), QStringLiteral("Follow spot"));
    EXPECT_EQ(notes->text(), QStringLiteral("Follow spot"));
}

// Both callbacks are called without a check, so a row with nothing to do beforehand gives an empty
// lambda and not an empty function.
struct FirstNotesRow {
    const char* name;
    std::function<void(windMain&)> before;                // between storing the notes and Edit > Undo
    std::function<void(windMain&, const QString&)> after; // given the UUID the notes were stored under
};

void PrintTo(const FirstNotesRow& row, std::ostream* os) { *os << row.name; }

class FirstCueNotesUndone : public InstalledMainWindow, public ::testing::WithParamInterface<FirstNotesRow> {};

// kCuesWithLevels stores no documentation, so typing the notes creates the cue's record. Undo has
// to take the record away again, which is why "<no row>" is expected and an empty text would fail.
TEST_P(FirstCueNotesUndone, LeaveTheCueWithoutDocumentationWhereverItIsShown)
{
    const FirstNotesRow& row = GetParam();
    windMain* window = openStoredShow(kCuesWithLevels, kCueListTab);
    ASSERT_TRUE(window);
    ListSheet* cues = window->viewCueList()->listCueList();
    ASSERT_TRUE(cues && cues->Rows() == 2);
    clickRow(cues, 1);
    typeCueNotes(*window, "Follow spot");
    ASSERT_EQ(storedCue5(*window, "Notes"), QStringLiteral("Follow spot"));
    // Read before the undo, because the record it belongs to is gone afterwards.
    const QString uuid = storedCue5(*window, "UUID");
    row.before(*window);
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("EditUndo")));
    EXPECT_EQ(storedCue5(*window, "Notes"), QStringLiteral("<no row>"));
    row.after(*window, uuid);
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

const FirstNotesRow kFirstNotes[] = {
    // The panel is empty again, and the same notes typed once more are an
    // edit of the bare cue, stored under the UUID of the first.
    {.name = "TheSameNotesTypedAgainAreStored",
     .before = [](windMain&) {},
     .after =
         [](windMain& w, const QString& uuid) {
             EXPECT_EQ(w.viewCueList()->editNotes()->toPlainText(), QString());
             typeCueNotes(w, "Follow spot");
             EXPECT_EQ(storedCue5(w, "Notes"), QStringLiteral("Follow spot"));
             // The second record has to take the first one's UUID. A new one each time would leave
             // whatever refers to the first pointing at nothing.
             EXPECT_EQ(storedCue5(w, "UUID"), uuid);
         }},
    {.name = "TheCueViewShowingTheCueEmpties",
     .before = [](windMain& w) { showCue5InTheCueView(w); },
     .after = expectTheCueViewToFollowUndoAndRedo},
    // The cue list view holds cue 4 when the cue view picks cue 5.
    {.name = "TheCueViewEmptiesWhileTheListHoldsAnotherCue",
     .before =
         [](windMain& w) {
             // The list goes back to cue 4 before the cue view picks cue 5, so the cue view cannot
             // get its update from a list that happens to hold the same cue.
             clickRow(w.viewCueList()->listCueList(), 0);
             showCue5InTheCueView(w);
         },
     .after = expectTheCueViewToFollowUndoAndRedo},
};

INSTANTIATE_TEST_SUITE_P(Program, FirstCueNotesUndone, ::testing::ValuesIn(kFirstNotes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InstalledMainWindow, ThePresetPhotoChooserListsEveryPictureTypeAtOnce)
{
    windMain* window = openStoredShow(kDocumentedPreset, kPresetDocumentationTab);
    ASSERT_TRUE(window);
    clickRow(presetList(*window), 0);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("rig.png"));
    ASSERT_TRUE(filled(Qt::yellow).save(file));
    // Real prompts in place of the scripted ones, since the filters are read from the chooser
    // itself. `chooser` is declared after `interactive` and so ends before it.
    QtPrompts interactive;
    ScopedPrompts chooser{interactive};
    const auto offered = pickInNextPhotoChooser(file);
    ClickButton(window->PresetDocumentationView(), "bevlPhotoAdd");
    expectEveryPictureTypeInOneFilter(*offered);
    auto rs = window->ShowDB()->SQLSelect(QStringLiteral("SELECT Image1Caption FROM PresetData_PresetInfo WHERE UUID = 'P1'"));
    ASSERT_TRUE(rs && !rs->AfterLastRow());
    // The caption is taken from the picked file's name, so this one value shows that a photo was
    // stored, for which preset, and from which file.
    EXPECT_EQ(rs->IdxField(1)->StringValue(), QStringLiteral("rig.png"));
}

INSTANTIATE_TEST_SUITE_P(Program, CuePhotoResize, ::testing::ValuesIn(kCueResizes),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Program, CueListPhotos, ::testing::ValuesIn(kCueListPhotos),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The swap-out page ----

// A show imported from an EOS console: colour palettes 1 and 2 both hold
// channel 12, palette 1 holds channel 11 too.
const QStringList kPalettes = {
    "UPDATE VersionInfo SET ConsoleDataFormat = 3 WHERE rowid = 1",
    "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetIDAsNumeric, PresetName, "
    "PresetUUID, ChannelNumber) VALUES ('P1', 0, 'Color Palette', '1', 1, 'Warm', '', 0), "
    "('P2', 0, 'Color Palette', '2', 2, 'Cold', '', 0), ('P1-11', 1, 'Color Palette', '1', 1, 'Warm', 'P1', 11), "
    "('P1-12', 1, 'Color Palette', '1', 1, 'Warm', 'P1', 12), ('P2-12', 1, 'Color Palette', '2', 2, 'Cold', 'P2', 12)",
};

// An EOS console on the loopback interface, linked through Setup > OSC...
class EosConsole {
public:
    // Returns false as soon as a step fails, so that the caller asserts once. The console's own
    // socket stays bound for the object's life, because the dialog is told its port.
    bool connect(windMain& window)
    {
        if (!mSocket.bind(QHostAddress::LocalHost, 0))
            return false;
        QUdpSocket probe;
        if (!probe.bind(QHostAddress::LocalHost, 0))
            return false;
        // Binding to port 0 lets the system choose a free port. The probe notes its number and is
        // closed again, so that the program can bind the same port when the dialog connects.
        mProgramPort = probe.localPort();
        probe.close();
        ShownSteps steps;
        // Registered before the menu is opened, because choosing the entry runs the dialog. The
        // handler fills in the program's port, then the console's address and port, then the
        // console type by its visible name, and connects last.
        steps.On<dlogOSCSetup>([this](dlogOSCSetup* d) {
            d->popmSocketType->setCurrentIndex(0);
            d->textLocalPort->setText(QString::number(mProgramPort));
            d->textConsoleAddress->setText(QStringLiteral("127.0.0.1"));
            d->textConsolePort->setText(QString::number(mSocket.localPort()));
            d->popmConsoleType->setCurrentIndex(d->popmConsoleType->findText(QStringLiteral("ETC EOS Family")));
            QTest::mouseClick(d->pushConnect, Qt::LeftButton);
        });
        // AllTaken() adds that the dialog really came up and was filled in; a menu choice alone
        // would not show that. The entry's text ends in the single ellipsis character, not in
        // three dots.
        return MenuRoads::Choose(&window, {QStringLiteral("Setup"), QStringLiteral("OSC…")}) && steps.AllTaken();
    }
    // Sends one OSC message with a single string argument. connect() has to come first, since the
    // target port is 0 until then. UDP reports no arrival, so callers wait for the effect in the
    // window.
    void send(const char* address, const char* text)
    {
        const QByteArray packet
            = ORV_OSC::OSCMessage(QString::fromLatin1(address), {ORV_OSC::OSCMessage::Argument::String(text)}).Encode();
        mSocket.writeDatagram(packet, QHostAddress::LocalHost, mProgramPort);
    }

private:
    QUdpSocket mSocket;
    quint16 mProgramPort = 0;
};

struct SwapOutRow {
    const char* name;
    InstalledMainWindow::Fill fill;
    std::function<void(InstalledMainWindow&, windMain&, cntSwapOut&)> act;
};

void PrintTo(const SwapOutRow& row, std::ostream* os) { *os << row.name; }

class SwapOutPage : public InstalledMainWindow, public ::testing::WithParamInterface<SwapOutRow> {};

template <class T>
T* part(cntSwapOut& view, const char* name)
{
    // Looks a control up by type and object name. A missing one is reported here by name and
    // returned as nullptr, and a caller that can go on without it tests the pointer.
    T* w = view.findChild<T*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
}

// The entries of the selected rows of the swap-out list (rows are tagged by entry).
QStringList selectedEntries(cntSwapOut& view)
{
    ListSheet* list = part<ListSheet>(view, "listPresets");
    QStringList out;
    // A missing list leads to a null selection and so to an empty result, which fails in the
    // caller's comparison without a crash.
    if (const auto selection = list ? list->GetListSelection() : nullptr)
        for (const auto& row : selection->SelectedRows)
            out << row->RowTag.toString();
    return out;
}

TEST_P(SwapOutPage, FollowsTheChannelAndShowsItsPhotos)
{
    const SwapOutRow& row = GetParam();
    windMain* window = openStoredShow(kPalettes, kPresetDocumentationTab, row.fill);
    ASSERT_TRUE(window);
    RibbonCanvas* ribbon = window->ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("Fixture")).center());
    cntSwapOut* view = window->SwapOutView();
    // The ribbon's "Fixture" button swaps the page under the same tab. The row's act works on the
    // swap-out view, so the view has to be the page in front before it starts.
    ASSERT_EQ(window->pageMain()->currentWidget(), static_cast<QWidget*>(view));
    row.act(*this, *window, *view);
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

const SwapOutRow kSwapOutPage[] = {
    {.name = "AChannelPhotoOnAReferenceImageShowsThePlan",
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             storeReferenceImage(db);
             CPresetData_PresetInfo entry(QStringLiteral("P1-11"), db, CPresetData_PresetInfo::kTableName);
             entry.Image1 = FwPicture::fromImage(filled(Qt::blue));
             entry.Image1Caption = QStringLiteral("Front");
             entry.Image1UseReference = 3;
             entry.Save();
         },
     .act =
         [](InstalledMainWindow&, windMain&, cntSwapOut& view) {
             QLineEdit* number = part<QLineEdit>(view, "editChanFix");
             QTest::mouseClick(number, Qt::LeftButton);
             X11Keys::Type(number, "11");
             X11Keys::Click(number, Qt::Key_Return);
             ListSheet* list = part<ListSheet>(view, "listPresets");
             // Of the two palettes only the first holds channel 11, so the list's first row is the
             // entry P1-11, which the fill gave its photo.
             clickRow(list, 0, 2);
             EXPECT_EQ(part<QLabel>(view, "lablNotesCaption")->text(), QStringLiteral("Front"));
             EXPECT_EQ(part<QLabel>(view, "lablReferenceState")->text(), QStringLiteral("(R)"));
             PhotoDisplayCanvas* canvas = part<PhotoDisplayCanvas>(view, "photoCanvas");
             ASSERT_TRUE(canvas && canvas->ReferenceImage());
             EXPECT_EQ(canvas->ReferenceImage()->ImageTitle, QStringLiteral("Stage plan"));
             const QColor middle = canvasMiddle(canvas);
             // The entry's own photo is blue, so a red middle means the plan is drawn in its
             // place.
             EXPECT_TRUE(near(middle, Qt::red)) << colourText(middle);
         }},
    // The console recalls palette 2, then selects channels 12 and 11: the page
    // shows channel 12 with the palette last recalled picked out.
    {.name = "FollowingTheConsolePicksThePaletteLastRecalledThere",
     .fill = {},
     .act =
         [](InstalledMainWindow& t, windMain& w, cntSwapOut& view) {
             RibbonCanvas* ribbon = w.ribbMain();
             // Following is switched on before the link is made, so the page listens from the
             // first message.
             QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("PresetDocFollowConsole")).center());
             EosConsole console;
             ASSERT_TRUE(console.connect(w));
             ASSERT_TRUE(t.program().mOSCSocket->IsConnected()) << text(t.scripted().messages());
             // Sent before the channels, so that a last recalled palette is known by the time the
             // page shows channel 12.
             console.send("/eos/out/cmd", "LIVE: Cmd: Color Palette 2 #");
             QLineEdit* number = part<QLineEdit>(view, "editChanFix");
             console.send("/eos/out/active/chan", "12,11");
             // The packets are handled as the event loop runs, so the number field is polled. Of
             // "12,11" the first channel is the one shown.
             EXPECT_TRUE(QTest::qWaitFor([&] { return number->text() == QLatin1String("12"); }, 2000))
                 << number->text().toStdString();
             // Palettes 1 and 2 both hold channel 12, so the list has P1-12 and P2-12. The recall
             // of palette 2 decides for P2-12; without it nothing would favour either.
             EXPECT_EQ(text(selectedEntries(view)), "P2-12");
             t.program().mOSCSocket->CloseSocket();
         }},
};

INSTANTIATE_TEST_SUITE_P(Program, SwapOutPage, ::testing::ValuesIn(kSwapOutPage),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What the user is in the middle of when the list changes under it ----

// A stored column of an entry of the show, "<no row>" when it has none.
QString storedField(windMain& w, const char* uuid, const char* column)
{
    auto rs = w.ShowDB()->SQLSelect(QStringLiteral("SELECT \"%1\" FROM PresetData_PresetInfo WHERE UUID = '%2'")
                                        .arg(QLatin1String(column), QLatin1String(uuid)));
    return rs && !rs->AfterLastRow() ? rs->IdxField(1)->StringValue() : QStringLiteral("<no row>");
}

// Finding a row by its tag, the entry's UUID, keeps the tests independent of the list's order.
// Rows can move when the list is refreshed, so callers look the number up where they use it. An
// unknown tag gives -1.
int64_t rowTagged(ListSheet& list, const char* tag)
{
    for (int64_t r = 0; r < list.Rows(); ++r)
        if (list.RowTag(r).toString() == QLatin1String(tag))
            return r;
    return -1;
}

QStringList selectedTags(ListSheet& list)
{
    QStringList out;
    const std::unique_ptr<ListSelection> selection = list.GetListSelection();
    for (const auto& row : selection->SelectedRows)
        out << row->RowTag.toString();
    return out;
}

// A double click on the cell opens its editor; the text replaces the cell's.
QPointer<QWidget> typeIntoCell(ListSheet& list, int64_t row, int64_t column, const char* text)
{
    const QPoint at = CellPoint(list, row, column);
    // The single click picks the row before the double click opens the editor, as a user would do
    // it.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    // Guarded, because a change of the list can close and delete the editor while the test holds
    // on to it. pressReturnIn() then finds null instead of a dangling pointer.
    QPointer<QWidget> editor = list.ActiveCell();
    EXPECT_TRUE(editor && editor->hasFocus()) << "no cell editor opened";
    if (editor) {
        // Selects the present text, so that the typing replaces it and does not add to it.
        X11Keys::Click(editor, Qt::Key_A, Qt::ControlModifier);
        X11Keys::Type(editor, text);
    }
    return editor;
}

// Return, where the user would press it: in the cell editor still open.
void pressReturnIn(const QPointer<QWidget>& editor)
{
    // When the console's recall has already closed the editor, there is nowhere to press Return.
    // The tests accept both ways and judge only where the text was stored.
    if (editor && editor->isVisible())
        X11Keys::Click(editor, Qt::Key_Return);
}

// A running script's request to a view, handed over as the script runtime
// hands it to the main thread.
void asAScriptAsks(windMain& w, const char* group, const char* action, const QString& parameter = {})
{
    // The runtime never runs its script; it is there to carry the window along with the command,
    // as the dispatcher expects. Both its return value and the command's error are checked, so a
    // request that nobody handled cannot pass for one that had no effect.
    auto runtime = std::make_shared<CScriptRuntime>(QStringLiteral("-- not run"), &w, nullptr);
    CScriptUICommand command(QString::fromLatin1(group), QString::fromLatin1(action), parameter);
    EXPECT_TRUE(AppScriptViewCommands::Dispatch(App::instance(), *runtime, command)) << action;
    EXPECT_TRUE(command.Error().isEmpty()) << command.Error().toStdString();
}

// The question that `click` brings up is answered with its action button
// once `meanwhile` ran, as it runs while a real box waits for the user.
void answerAfter(const std::function<void()>& meanwhile, const std::function<void()>& click)
{
    HookedPrompts hooked;
    HookedPromptsInUse inUse(hooked);
    bool asked = false;
    // The hook runs while the question is open and before the queued answer is given, which is
    // where `meanwhile` has to happen. It captures by reference; that holds because click() asks
    // and returns within this function.
    hooked.onDialog = [&](const Prompts::Dialog&) {
        asked = true;
        meanwhile();
    };
    hooked.answerDialog(Prompts::Button::Action);
    click();
    // Without a question `meanwhile` would never have run, and a check that nothing was deleted
    // would pass without having tested a thing.
    EXPECT_TRUE(asked) << "no question came up";
}

// A first photo of each of the show's entries.
void withPhotos(const std::shared_ptr<SQLiteDatabase>& db, const QStringList& uuids)
{
    for (const QString& uuid : uuids) {
        CPresetData_PresetInfo entry(uuid, db, CPresetData_PresetInfo::kTableName);
        entry.Image1 = FwPicture::fromImage(filled(Qt::blue));
        // With its own UUID as the caption, a photo that ended up at another entry can be told
        // from that entry's own.
        entry.Image1Caption = uuid;
        entry.Save();
        EXPECT_FALSE(entry.Error()) << entry.ErrorMessage().toStdString();
    }
}

// Whether the photo rows of a table (`where` picks one) still hold a first photo.
bool hasPhoto(windMain& w, const char* table, const QString& where)
{
    // length() is null for a missing picture and 0 for an empty one, and it spares reading the
    // picture. Neither counts as a photo, nor does a missing row. The table and the condition go
    // into the SQL text as given.
    auto rs = w.ShowDB()->SQLSelect(QStringLiteral("SELECT length(Image1) FROM %1 WHERE %2").arg(QLatin1String(table), where));
    return rs && !rs->AfterLastRow() && rs->IdxField(1)->IntegerValue() > 0;
}
bool entryHasPhoto(windMain& w, const char* uuid)
{
    return hasPhoto(w, "PresetData_PresetInfo", QStringLiteral("UUID = '%1'").arg(QLatin1String(uuid)));
}

// Not the same as the ribbon's tabs: PresetDocumentation and SwapOut share one, and SwapOut takes
// a further click on "Fixture" to get there.
enum class Page { PresetDocumentation, SwapOut, CueList, RigData };

struct HeldRow {
    const char* name;
    Page page;
    // Done once the page is up (with the console linked and followed for
    // `console`); the console recalls palette 2 through `recall`.
    std::function<void(InstalledMainWindow&, windMain&, const std::function<void()>& recall)> act;
    InstalledMainWindow::Fill fill = {};
    // Also switches following on. `recall` sends through this link and waits for its effect, so a
    // row that uses it has to set this.
    bool console = false;
    // The show's rows: the two palettes when none are given.
    QStringList stored = {};
};

void PrintTo(const HeldRow& row, std::ostream* os) { *os << row.name; }

class HeldAcrossAChange : public InstalledMainWindow, public ::testing::WithParamInterface<HeldRow> {};

TEST_P(HeldAcrossAChange, StaysWithTheRowTheUserPicked)
{
    const HeldRow& row = GetParam();
    // The swap-out page falls into the last branch, since it lives under the preset documentation
    // tab.
    const int tab = row.page == Page::CueList ? kCueListTab : row.page == Page::RigData ? kRigTab : kPresetDocumentationTab;
    windMain* window = openStoredShow(row.stored.isEmpty() ? kPalettes : row.stored, tab, row.fill);
    ASSERT_TRUE(window);
    RibbonCanvas* ribbon = window->ribbMain();
    if (row.page == Page::SwapOut)
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("Fixture")).center());
    if (row.page == Page::CueList) {
        // Rows on the cue list page pick cues and photos, so the tracking thread started by the
        // opening has to be done before they act.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->IsTrackedCueDataThreadRunning(); }, 10000));
    }
    EosConsole console;
    if (row.console) {
        QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("PresetDocFollowConsole")).center());
        ASSERT_TRUE(console.connect(*window));
        ASSERT_TRUE(program().mOSCSocket->IsConnected()) << text(scripted().messages());
    }
    // The user is back in the show window once the link dialog closed.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // The list in which `recall` watches the selection. For the cue list and rig rows it is the
    // preset list too, which does no harm, as those rows do not call `recall`.
    ListSheet* list = row.page == Page::SwapOut ? part<ListSheet>(*window->SwapOutView(), "listPresets") : presetList(*window);
    // Sends the recall and returns once it has taken effect: one selected row whose tag starts
    // with "P2". That fits "P2" on the preset page and "P2-12" on the swap-out page. The wait runs
    // the event loop, so it also works from inside an open menu, dialog or question.
    const auto recall = [&] {
        console.send("/eos/out/cmd", "LIVE: Cmd: Color Palette 2 #");
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QStringList tags = selectedTags(*list);
                return tags.size() == 1 && tags.front().startsWith(QLatin1String("P2"));
            },
            2000))
            << text(selectedTags(*list));
    };
    row.act(*this, *window, recall);
    // The program's end of the link is closed while the console object still exists, and before
    // the messages are judged.
    if (row.console)
        program().mOSCSocket->CloseSocket();
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

const HeldRow kHeldRows[] = {
    {.name = "ANameBeingTypedIsStoredForItsPaletteWhenTheConsoleRecallsAnother",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             // The text stays uncommitted in the editor for palette 1 when the recall moves the
             // selection to palette 2. That is the moment the row is about.
             const QPointer<QWidget> editor = typeIntoCell(list, rowTagged(list, "P1"), 2, "Amber");
             recall();
             pressReturnIn(editor);
             EXPECT_EQ(storedField(w, "P1", "PresetName"), QStringLiteral("Amber"));
             EXPECT_EQ(storedField(w, "P2", "PresetName"), QStringLiteral("Cold"));
             // The database being right is not enough: the list must not show the typed name in
             // the recalled palette's row either.
             EXPECT_EQ(list.Cell(rowTagged(list, "P2"), 2), QStringLiteral("Cold"));
         },
     .console = true},
    {.name = "NotesBeingTypedAreStoredForTheirPaletteWhenTheConsoleRecallsAnother",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             clickRow(&list, rowTagged(list, "P1"), 2);
             auto* notes = w.PresetDocumentationView()->findChild<QPlainTextEdit*>(QStringLiteral("editNotes"));
             ASSERT_TRUE(notes);
             QTest::mouseClick(notes->viewport(), Qt::LeftButton);
             X11Keys::Type(notes, "Gel L201");
             recall();
             // Palette 2 has no notes, so the box must be empty once it is selected. Text left
             // standing there would be stored for palette 2 as soon as the box loses the focus.
             EXPECT_EQ(notes->toPlainText(), QString());
             // The user goes on in the list: the notes box loses the focus.
             clickRow(&list, rowTagged(list, "P2"), 2);
             EXPECT_EQ(storedField(w, "P1", "Notes"), QStringLiteral("Gel L201"));
             EXPECT_EQ(storedField(w, "P2", "Notes"), QString());
         },
     .console = true},
    {.name = "APriorityMenuOpenWhenTheConsoleRecallsAnotherPaletteClosesSettingNothing",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             const int64_t warm = rowTagged(list, "P1");
             // Both values are read beforehand, as the rows store no priority and the test should
             // not depend on what a new entry gets.
             const QString warmPriority = storedField(w, "P1", "Priority"), coldPriority = storedField(w, "P2", "Priority");
             clickRow(&list, warm, 2);
             const std::shared_ptr<QMenu> menu = list.CellMenu(warm, 5);
             // The pick takes the entry at index 1, so there have to be at least two.
             ASSERT_TRUE(menu && menu->actions().size() > 1);
             bool recalled = false;
             // The user's pick comes after the console's recall reached the open menu's loop.
             NextPopupMenu pick(menu->actions().at(1)->text(), [&] {
                 // The callback can run again while the menu waits, but the recall may go out only
                 // once. The flag is set before the call because recall() itself runs the event
                 // loop, from which the callback could be entered a second time.
                 if (!recalled) {
                     recalled = true;
                     recall();
                 }
                 return true;
             });
             // The cell's menu control sits at its right end.
             QPoint at = CellPoint(list, warm, 5);
             // Moves from the cell's point by half the column width to the right and back by half
             // a row height. With a column 100 wide and rows 20 high that is 50 - 10 = 40 pixels,
             // the middle of a control as wide as the row is high.
             at.rx() += int(list.WidthActual(5) / 2 - list.RowHeight() / 2);
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
             EXPECT_TRUE(pick.shown);
             // The menu came up but took no pick, because the recall closed it first. An entry
             // chosen now would have to apply to one of two palettes, and the priorities below
             // show that neither was set.
             EXPECT_FALSE(pick.chosen);
             EXPECT_EQ(storedField(w, "P1", "Priority"), warmPriority);
             EXPECT_EQ(storedField(w, "P2", "Priority"), coldPriority);
         },
     .console = true},
    {.name = "ANoteBeingTypedIsStoredForItsEntryWhenTheConsoleRecallsAnotherPalette",
     .page = Page::SwapOut,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             cntSwapOut& view = *w.SwapOutView();
             QLineEdit* number = part<QLineEdit>(view, "editChanFix");
             QTest::mouseClick(number, Qt::LeftButton);
             X11Keys::Type(number, "12");
             X11Keys::Click(number, Qt::Key_Return);
             ListSheet& list = *part<ListSheet>(view, "listPresets");
             // Channel 12 is in both palettes, hence two entries. The note is typed for the one of
             // palette 1 while the console recalls palette 2.
             ASSERT_EQ(list.Rows(), 2);
             const QPointer<QWidget> editor = typeIntoCell(list, rowTagged(list, "P1-12"), 3, "Check gel");
             recall();
             pressReturnIn(editor);
             EXPECT_EQ(storedField(w, "P1-12", "Notes"), QStringLiteral("Check gel"));
             EXPECT_EQ(storedField(w, "P2-12", "Notes"), QString());
         },
     .console = true},
    // The dragged row is the one picked: a Shift-click ranges from it, not from
    // the place it was dragged away from.
    {
        .name = "AShiftClickAfterADragInTheManualOrderRangesFromTheDraggedRow",
        .page = Page::PresetDocumentation,
        .act =
            [](InstalledMainWindow&, windMain& w, const std::function<void()>&) {
                QStringList selected;
                const auto came = WhenModal<dlogPresetManualSort>([&](dlogPresetManualSort& d) {
                    FwListBox& list = *d.listPresets();
                    ASSERT_EQ(list.ListCount(), 3);
                    // The step over row 1 between press and release is what makes this a drag and
                    // not a click.
                    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, CellPoint(list, 0, 2));
                    QTest::mouseMove(list.viewport(), CellPoint(list, 1, 2));
                    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, CellPoint(list, 2, 2));
                    // The drag takes Warm from row 0 to row 2, so the order is Cold, Blue, Warm. A
                    // Shift-click on row 1 then ranges from row 2 and selects Blue and Warm.
                    // Measured from the old place, row 0, it would select Cold and Blue.
                    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellPoint(list, 1, 2));
                    for (int64_t r = 0; r < list.ListCount(); ++r)
                        if (list.Selected(r))
                            selected << list.Cell(r, 2);
                    // Leaves through Cancel, so the dragged order is not kept. The selection has
                    // been read before that, while the list still exists.
                    ClickButton(&d, "pushCancel");
                });
                ClickButton(w.PresetDocumentationView(), "bevlPresetResort");
                EXPECT_TRUE(*came);
                EXPECT_EQ(text(selected), "Blue\nWarm");
            },
        .fill =
            [](const std::shared_ptr<SQLiteDatabase>& db) {
                // Warm, Cold and Blue in that order.
                EXPECT_TRUE(db->SQLExecute(QStringLiteral(
                    "INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, PresetIDAsNumeric, "
                    "PresetName, PresetUUID, ChannelNumber, PresetOrder) VALUES ('P3', 0, 'Color Palette', '3', 3, 'Blue', '', "
                    "0, "
                    "3)")));
                EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetOrder = 1 WHERE UUID = 'P1'")));
                EXPECT_TRUE(db->SQLExecute(QStringLiteral("UPDATE PresetData_PresetInfo SET PresetOrder = 2 WHERE UUID = 'P2'")));
            },
    },
    // A question runs its own event loop, where a console's recall or a
    // script's request still arrives: what is done after the answer is done to
    // what the question named, or to nothing.
    {.name = "APresetPhotoQuestionAnsweredAfterTheConsoleRecallsAnotherPaletteDeletesNoOtherPhoto",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             clickRow(&list, rowTagged(list, "P1"), 2);
             answerAfter(recall, [&] { ClickButton(w.PresetDocumentationView(), "bevlPhotoRemove"); });
             // The photo asked about stays as well: after the recall the removal is dropped, not
             // carried out behind the user's back on a palette no longer selected.
             EXPECT_TRUE(entryHasPhoto(w, "P1"));
             EXPECT_TRUE(entryHasPhoto(w, "P2"));
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             withPhotos(db, {"P1", "P2"});
         },
     .console = true},
    // The copy dialog copies into the palette it was opened for, or nowhere.
    {.name = "ACopyIntoThePaletteTheDialogWasOpenedForIsRefusedOnceTheConsoleRecallsAnother",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow& t, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             clickRow(&list, rowTagged(list, "P1"), 2);
             const auto came = WhenModal<dlogCopyPhoto>([&](dlogCopyPhoto& d) {
                 // Runs inside the dialog's own loop, so the view underneath changes to palette 2
                 // while the dialog still stands for palette 1.
                 recall();
                 QTest::mouseClick(d.radoDstAddNew, Qt::LeftButton, {}, QPoint(7, d.radoDstAddNew->height() / 2));
                 QTest::mouseClick(d.pushOK, Qt::LeftButton);
                 // A refused copy may leave the dialog open. It has to be cancelled then, or the
                 // click that opened it would never return.
                 if (d.isVisible())
                     QTest::mouseClick(d.pushCancel, Qt::LeftButton);
             });
             ClickButton(w.PresetDocumentationView(), "bevlCopyPhoto");
             EXPECT_TRUE(*came);
             // The joined text is empty for no message and also for a message without text. The
             // clear on the next line lets the final check of the test body, which counts the
             // messages, pass in the second case too.
             EXPECT_EQ(text(t.scripted().messages()), "");
             t.scripted().clear();
             // Each palette has one photo, so a copy added as a new one would land in the second
             // slot. Its caption is looked up for both, whichever of them the copy might have gone
             // to.
             for (const char* uuid : {"P1", "P2"})
                 EXPECT_EQ(storedField(w, uuid, "Image2Caption"), QString()) << uuid;
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             withPhotos(db, {"P1", "P2"});
         },
     .console = true},
    // The dialog reads the view's selection when the user adds: the palette the console
    // recalled meanwhile is the one selected then.
    {.name = "AddChannelsAddsToThePaletteSelectedWhenAddIsPressed",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow& t, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             clickRow(&list, rowTagged(list, "P1"), 2);
             RibbonCanvas* ribbon = w.ribbMain();
             QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("AddChannels")).center());
             // This dialog does not hold up the click that opens it, so the test goes on beside it
             // without a handler and finds it as a child of the show window.
             QPointer<dlogAddChannels> dialog = w.findChild<dlogAddChannels*>();
             ASSERT_TRUE(dialog && QTest::qWaitForWindowExposed(dialog));
             recall();
             QTest::mouseClick(dialog->radoManual, Qt::LeftButton, {}, QPoint(7, dialog->radoManual->height() / 2));
             QTest::mouseClick(dialog->editManualChannel, Qt::LeftButton);
             X11Keys::Type(dialog->editManualChannel, "31");
             // The type as typed: neither the rig nor the console knows channel 31.
             for (QCheckBox* box : {dialog->ckbxManualSetTypeRig, dialog->ckbxManualSetTypeConsole})
                 if (box->isChecked())
                     QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(7, box->height() / 2));
             QTest::mouseClick(dialog->cmboManualFixtureType->lineEdit(), Qt::LeftButton);
             X11Keys::Type(dialog->cmboManualFixtureType->lineEdit(), "Spot");
             QTest::mouseClick(dialog->pushAdd, Qt::LeftButton);
             // The dialog may be deleted when it closes, so a null pointer counts as closed as
             // much as a hidden window.
             EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 2000));
             // P1 was selected when the dialog opened and P2 when Add was pressed. The channel
             // belongs to P2, the opposite of the copy dialog, which is bound to the palette it
             // was opened for.
             EXPECT_EQ(text(t.column(w, QStringLiteral("SELECT PresetUUID FROM PresetData_PresetInfo WHERE ChannelNumber = 31"))),
                       "P2");
         },
     .console = true},
    {.name = "ResizingTheSelectedPresetsPhotosScalesThoseSelectedAsTheDialogOpened",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>& recall) {
             ListSheet& list = *presetList(w);
             clickRow(&list, rowTagged(list, "P1"), 2);
             const auto came = WhenModal<dlogResizeImages>([&](dlogResizeImages& d) {
                 // The recall comes before anything is chosen in the dialog, so the selection at
                 // its opening (P1) and the one at OK (P2) differ.
                 recall();
                 auto* selected = d.findChild<QRadioButton*>(QStringLiteral("radoSelected"));
                 ASSERT_TRUE(selected);
                 QTest::mouseClick(selected, Qt::LeftButton, {}, QPoint(7, selected->height() / 2));
                 ChoosePopupEntry(&d, "popmScaleBy", QStringLiteral("50%"));
                 QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushOK")), Qt::LeftButton);
             });
             ASSERT_TRUE(ChooseFromMenuBar(w, QStringLiteral("EditResizeImages")));
             ASSERT_TRUE(*came);
             const auto width = [&](const char* uuid) {
                 auto rs = w.ShowDB()->SQLSelect(
                     QStringLiteral("SELECT Image1 FROM PresetData_PresetInfo WHERE UUID = '%1'").arg(QLatin1String(uuid)));
                 return rs && !rs->AfterLastRow() ? QImage::fromData(rs->IdxField(1)->BlobValue()).width() : -1;
             };
             // Waits for P1 to go from 320 to 50%, which is 160. Only then is P2 looked at, when
             // the resize has had its chance to change it as well.
             EXPECT_TRUE(QTest::qWaitFor([&] { return width("P1") == 160; }, 10000)) << width("P1");
             EXPECT_EQ(width("P2"), 320) << "the palette the console recalled keeps its size";
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             withPhotos(db, {"P1", "P2"});
         },
     .console = true},
    {.name = "AChannelPhotoQuestionAnsweredAfterAScriptPicksTheNextChannelDeletesNoOtherPhoto",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>&) {
             ListSheet& presets = *presetList(w);
             clickRow(&presets, rowTagged(presets, "P1"), 2);
             ListSheet& channels = *channelList(w);
             clickRow(&channels, rowTagged(channels, "P1-11"), 0);
             auto* channelPhoto = w.PresetDocumentationView()->findChild<QRadioButton*>(QStringLiteral("radoPhotoChannel"));
             // A disabled button would ignore the click, and the removal would then be about the
             // preset's photo and not the channel's.
             ASSERT_TRUE(channelPhoto && channelPhoto->isEnabled());
             QTest::mouseClick(channelPhoto, Qt::LeftButton, {}, QPoint(7, channelPhoto->height() / 2));
             answerAfter([&] { asAScriptAsks(w, "PresetDoc_UserAction", "Select Next Channel"); },
                         [&] { ClickButton(w.PresetDocumentationView(), "bevlPhotoRemove"); });
             // Proves that the script's request arrived while the question was open. Had it been
             // lost, the two checks below would say nothing about a changed selection.
             EXPECT_EQ(text(selectedTags(channels)), "P1-12");
             EXPECT_TRUE(entryHasPhoto(w, "P1-11"));
             EXPECT_TRUE(entryHasPhoto(w, "P1-12"));
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             withPhotos(db, {"P1-11", "P1-12"});
         }},
    {.name = "AQuestionOnSeveralChannelPhotosDeletesThoseAskedAboutWhenAScriptPicksOneChannel",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>&) {
             ListSheet& presets = *presetList(w);
             clickRow(&presets, rowTagged(presets, "P1"), 2);
             ListSheet& channels = *channelList(w);
             clickRow(&channels, rowTagged(channels, "P1-11"), 0);
             QTest::mouseClick(channels.viewport(), Qt::LeftButton, Qt::ControlModifier,
                               CellPoint(channels, rowTagged(channels, "P1-12"), 0));
             // The Ctrl-click has to have added the second channel, since the question must name
             // both photos.
             ASSERT_EQ(selectedTags(channels).size(), 2);
             auto* channelPhoto = w.PresetDocumentationView()->findChild<QRadioButton*>(QStringLiteral("radoPhotoChannel"));
             ASSERT_TRUE(channelPhoto);
             if (channelPhoto->isEnabled())
                 QTest::mouseClick(channelPhoto, Qt::LeftButton, {}, QPoint(7, channelPhoto->height() / 2));
             answerAfter([&] { asAScriptAsks(w, "PresetDoc_UserAction", "Select First Channel"); },
                         [&] { asAScriptAsks(w, "PresetDoc_UserAction", "Remove Multiple Channel Photos"); });
             // Here the answer is carried out, unlike in the rows about a single photo: the
             // question named a set of channels, and both are deleted although the script has left
             // just one of them selected.
             EXPECT_FALSE(entryHasPhoto(w, "P1-11"));
             EXPECT_FALSE(entryHasPhoto(w, "P1-12"));
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             withPhotos(db, {"P1-11", "P1-12"});
         }},
    {.name = "ACuePhotoQuestionAnsweredAfterAScriptPicksTheNextCueDeletesNoOtherPhoto",
     .page = Page::CueList,
     .act =
         [](InstalledMainWindow&, windMain& w, const std::function<void()>&) {
             ListSheet* cues = w.viewCueList()->listCueList();
             ASSERT_TRUE(cues && cues->Rows() == 2);
             clickRow(cues, 0);
             // Cue 4 is picked, and the script moves on to cue 5 while the question about cue 4 is
             // open. Both cues have a photo, so a removal from either of them would be seen below.
             answerAfter([&] { asAScriptAsks(w, "CueList_UserAction", "Select Next Cue"); },
                         [&] { ClickButton(w.viewCueList(), "bevlPhotoRemove"); });
             EXPECT_TRUE(hasPhoto(w, "CueList_CueInfo", QStringLiteral("CueNumber = '4'")));
             EXPECT_TRUE(hasPhoto(w, "CueList_CueInfo", QStringLiteral("CueNumber = '5'")));
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             for (const char* cue : {"4", "5"}) {
                 CCueList_CueInfo info(db, CCueList_CueInfo::kTableName);
                 info.SequenceID = QStringLiteral("1");
                 info.CueNumber = QLatin1String(cue);
                 info.Image1 = FwPicture::fromImage(filled(Qt::blue));
                 info.Save();
                 EXPECT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
             }
         },
     .stored = kCuesWithLevels},
    {.name = "ACopyIntoTheCueTheDialogWasOpenedForIsRefusedOnceAScriptPicksTheNextCue",
     .page = Page::CueList,
     .act =
         [](InstalledMainWindow& t, windMain& w, const std::function<void()>&) {
             ListSheet* cues = w.viewCueList()->listCueList();
             ASSERT_TRUE(cues && cues->Rows() == 2);
             clickRow(cues, 0);
             const auto came = WhenModal<dlogCopyCuePhoto>([&](dlogCopyCuePhoto& d) {
                 // Moves the view to cue 5 while the dialog, opened for cue 4, is still up. What
                 // follows is the ordinary way to add a copy.
                 asAScriptAsks(w, "CueList_UserAction", "Select Next Cue");
                 QTest::mouseClick(d.radoDstAddNew, Qt::LeftButton, {}, QPoint(7, d.radoDstAddNew->height() / 2));
                 QTest::mouseClick(d.pushOK, Qt::LeftButton);
                 if (d.isVisible())
                     QTest::mouseClick(d.pushCancel, Qt::LeftButton);
             });
             ClickButton(w.viewCueList(), "bevlPhotoCopy");
             EXPECT_TRUE(*came);
             EXPECT_EQ(text(t.scripted().messages()), "");
             t.scripted().clear();
             // Cue 5 starts without any documentation, so a photo there could only come from a
             // copy that had followed the selection.
             EXPECT_FALSE(hasPhoto(w, "CueList_CueInfo", QStringLiteral("CueNumber = '5'")));
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             CCueList_CueInfo info(db, CCueList_CueInfo::kTableName);
             info.SequenceID = QStringLiteral("1");
             info.CueNumber = QStringLiteral("4");
             info.Image1 = FwPicture::fromImage(filled(Qt::blue));
             info.Save();
             EXPECT_FALSE(info.Error()) << info.ErrorMessage().toStdString();
         },
     .stored = kCuesWithLevels},
    {.name = "DeletingTheSelectedFixturesAfterAScriptPicksTheNextOneDeletesNeither",
     .page = Page::RigData,
     .act =
         [](InstalledMainWindow& t, windMain& w, const std::function<void()>&) {
             ListSheet* fixtures = w.RigDataView()->listFixture();
             ASSERT_TRUE(fixtures && fixtures->Rows() == 2);
             clickRow(fixtures, 0);
             RibbonCanvas* ribbon = w.ribbMain();
             // The question is about the first fixture and the script selects the second while it
             // is open. Both must be left: neither the one asked about nor the one now selected is
             // deleted.
             answerAfter([&] { asAScriptAsks(w, "RigData_UserAction", "Select Next Fixture"); },
                         [&] {
                             QTest::mouseClick(ribbon, Qt::LeftButton, {},
                                               ribbon->ButtonRect(QStringLiteral("DeleteFixture")).center());
                         });
             EXPECT_EQ(text(t.column(w, QStringLiteral("SELECT UUID FROM Fixtures ORDER BY Channel"))), "F1\nF2");
         },
     .stored = {"INSERT INTO Fixtures (UUID, Channel, Position) VALUES ('F1', 1, 'Truss 1'), ('F2', 2, 'Boom L')"}},
    {.name = "RemovingAUserOrderAfterAScriptSortsByAnotherRemovesTheOneAskedAbout",
     .page = Page::PresetDocumentation,
     .act =
         [](InstalledMainWindow& t, windMain& w, const std::function<void()>&) {
             ChoosePopupEntry(w.PresetDocumentationView(), "popmPresetSort", QStringLiteral("Mine"));
             answerAfter([&] { asAScriptAsks(w, "PresetDoc_UserAction", "Sort By", QStringLiteral("Yours")); },
                         [&] { ClickButton(w.PresetDocumentationView(), "bevlRemoveUserOrder"); });
             // "Mine" was the order asked about and is gone, while "Yours", current by the time of
             // the answer, remains. The choice belongs to the question and not to the popup's
             // present entry.
             EXPECT_EQ(text(t.column(w, QStringLiteral("SELECT Name FROM PresetOrder ORDER BY Name"))), "Yours");
         },
     .fill =
         [](const std::shared_ptr<SQLiteDatabase>& db) {
             EXPECT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO PresetOrder (UUID, Name, PresetList) VALUES "
                                                       "('O1', 'Mine', 'P1,P2'), ('O2', 'Yours', 'P2,P1')")));
         }},
};

INSTANTIATE_TEST_SUITE_P(Program, HeldAcrossAChange, ::testing::ValuesIn(kHeldRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The ribbon's buttons ----

TEST_F(InstalledMainWindow, TheDuplicateDialogOffersTheShowsPositionsForTheCopies)
{
    windMain* window = openStoredShow({"INSERT INTO Fixtures (UUID, Channel, Position) VALUES ('F1', 1, 'Truss 1'), "
                                       "('F2', 2, 'Boom L')"},
                                      kRigTab);
    ASSERT_TRUE(window);
    ListSheet* rig = window->pageMain()->currentWidget()->findChild<ListSheet*>(QStringLiteral("listFixture"));
    ASSERT_TRUE(rig && rig->Rows() == 2);
    // The fixture type's cell: the grid keeps the selection and the focus.
    QTest::mouseClick(rig->viewport(), Qt::LeftButton, {}, CellPoint(*rig, 0, 1));
    QStringList offered;
    WindowCloser closer;
    // The handler is in place before the ribbon is clicked, as the click runs the dialog. It
    // switches to positions first, then reads what is offered, then cancels.
    closer.answer(modRigDataLanguageStrings::kRigData_DuplicateDialog_Title(), [&offered](QWidget* dialog) {
        Tick(dialog, "radoPosition");
        offered = PopupEntries(dialog, "popmPosition");
        ClickButton(dialog, "pushCancel");
    });
    RibbonCanvas* ribbon = window->ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("DuplicateFixture")).center());
    // The test is about which positions are offered, so their order is taken out by sorting.
    offered.sort();
    EXPECT_EQ(offered, (QStringList{"Boom L", "Truss 1"}));
    // The dialog was cancelled, so the two stored fixtures must still be the only ones.
    EXPECT_EQ(column(*window, "SELECT COUNT(*) FROM Fixtures"), QStringList{"2"});
}

TEST_F(InstalledMainWindow, TheChannelUsagePagesProcessRunsOverTheShowAndReportsInTheStatusBar)
{
    windMain* window = openStoredShow({}, kConsoleDataTab);
    ASSERT_TRUE(window);
    RibbonCanvas* ribbon = window->ribbMain();
    // The page is offered once the show's tracked data are built.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ribbon->GetButton(QStringLiteral("ChannelUsage"))->Enabled; }, 10000));
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("ChannelUsage")).center());
    ASSERT_EQ(window->pageMain()->currentWidget(), static_cast<QWidget*>(window->viewChannelUsage()));
    ShownWindows shown;
    {
        WindowCloser closer;
        // The progress window comes and goes by itself as the processing runs; the closer is told
        // to wait for it and is given no answer to click.
        closer.waitFor(QStringLiteral("Processing..."));
        ClickButton(window->viewChannelUsage(), "bevlProcess");
    }
    EXPECT_EQ(text(shown.titles()), "Processing...");
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
    // The progress text must not stay behind in the status bar once the processing is over.
    EXPECT_NE(window->sbarStatus()->PartText(0), QStringLiteral("Processing..."));
}

// ---- The report preview's code reports ----

// The channel usage (QHV) report prints what the channel usage view shows,
// without processing a view that never ran; the cue moves report first asks
// for its options and reads the tracked data.
TEST_F(InstalledMainWindow, TheCodeReportsArePreparedFromTheShowsViewsAndTrackedData)
{
    windMain* window = openStoredShow({"INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, Part, UUID) VALUES "
                                       "('1', 1, '1', '', 'Q1')"},
                                      kReportPreviewTab);
    ASSERT_TRUE(window);
    cntReportPreview* preview = window->viewReportPreview();
    ASSERT_EQ(window->pageMain()->currentWidget(), static_cast<QWidget*>(preview));
    ASSERT_TRUE(preview);
    // The first report has to come up without asking for anything, the second with its options
    // dialog, so the expected windows differ while the steps are the same.
    const struct {
        const char* report;
        QStringList windows;
    } reports[] = {{"Code - QHV Format", {}}, {"Code - QHV Intensity Cue Moves", {"Cue Moves Report Options"}}};
    for (const auto& r : reports) {
        ShownWindows shown;
        {
            WindowCloser closer;
            // Registered for both reports. For the first it is never used, and the check of the
            // titles below would catch a dialog that should not have come.
            closer.answer(QStringLiteral("Cue Moves Report Options"), [](QWidget* dialog) { ClickButton(dialog, "pushOK"); });
            ChoosePopupEntry(preview, "popmReport", QString::fromLatin1(r.report));
            // Both halves are needed. Before the start IsPreparing() could be false as well, so
            // the thread object shows that the report was started and the second half that it has
            // ended.
            EXPECT_TRUE(QTest::qWaitFor([&] { return preview->prevPreview->rptCodeThread && !preview->IsPreparing(); }, 10000))
                << r.report;
        }
        EXPECT_EQ(text(shown.titles()), text(r.windows)) << r.report;
        EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
    }
}

// ---- The profile library and the show's copies ----

TEST_F(InstalledMainWindow, AProfileEditedInTheLibraryIsBroughtUpToDateInTheShow)
{
    windMain* window = openStoredShow({"INSERT INTO Profile_FixtureProfiles (Name, Manufacturer, Type, UUID) VALUES ('Roads "
                                       "Spot', 'Old Maker', 'Conventional', 'Roads Spot-uuid')",
                                       "INSERT INTO Fixtures (UUID, Channel, FixtureType) VALUES ('F1', 1, 'Roads Spot')"},
                                      0);
    ASSERT_TRUE(window);
    // Opening the show put its profile into the program's library as well.
    ASSERT_TRUE(ProfileDBTools::ProfileDB()
                    ->SQLSelect(QStringLiteral("SELECT * FROM FixtureProfiles WHERE Name = 'Roads Spot'"))
                    ->RecordCount()
                == 1);
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("ManageFixtureProfileLibrary")));
    WindProfiles* library = WindProfiles::ImplicitInstance();
    ASSERT_TRUE(library && library->isVisible());
    auto* list = library->findChild<FwListBox*>(QStringLiteral("listProfiles"));
    // The library must hold just the profile that came with the show, so that row 0 below is
    // certain to be "Roads Spot". The count, or -1 without a list, is printed when it is not.
    ASSERT_TRUE(list && list->ListCount() == 1) << (list ? list->ListCount() : -1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellPoint(*list, 0, 0));
    {
        WindowCloser closer;
        closer.answer(QStringLiteral("Edit Profile"), [](QWidget* editor) {
            auto* maker = editor->findChild<QLineEdit*>(QStringLiteral("editManufacturer"));
            ASSERT_TRUE(maker);
            QTest::mouseClick(maker, Qt::LeftButton);
            // Selects the old maker's name, so that the typing replaces it.
            X11Keys::Click(maker, Qt::Key_A, Qt::ControlModifier);
            X11Keys::Type(maker, "New Maker");
            ClickButton(editor, "pushDone");
        });
        ClickButton(library, "bevlEdit");
    }
    // The editor's notices about the profile's other fields are its own; the
    // show's copy follows the library's.
    EXPECT_EQ(column(*window, "SELECT Manufacturer FROM Profile_FixtureProfiles WHERE Name = 'Roads Spot'"),
              QStringList{"New Maker"});
    // The library window is a shared instance and would otherwise stay open into the tests that
    // follow.
    library->close();
}

// The library window shows the shared menu bar: its items are enabled as the
// bar's definition and the application's step have them for that window, so
// an item only the show window handles cannot be chosen there.
TEST_F(InstalledMainWindow, TheProfileLibraryWindowsMenusOfferOnlyWhatCanActThere)
{
    windMain* window = openStoredShow({}, 0);
    ASSERT_TRUE(window);
    // The show window enables its own items on the shared bar first.
    ASSERT_TRUE(window->MenuAction(QStringLiteral("FileSaveShow"))->isEnabled());
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("ManageFixtureProfileLibrary")));
    WindProfiles* library = WindProfiles::ImplicitInstance();
    ASSERT_TRUE(library && library->isVisible());
    // Here the choice itself is tried, since it has to be refused. Several import entries are
    // included along with the save entries, as they work on a show.
    for (const char* name : {"FileSaveShow", "FileSaveAsShow", "FileImportShow", "ImportTextFile", "ImportConsoleDataGrandMA2"})
        EXPECT_FALSE(ChooseFromMenuBar(*library, QString::fromLatin1(name))) << name;
    for (const char* name : {"FileOpenShow", "FileNewShow", "FilePreferences", "FileRebuildShowDocument", "FileAbout"}) {
        // These are looked up and not chosen: choosing them would open a show, make a new one or
        // bring up a window, and only the enabled state is in question.
        QAction* action = library->MenuAction(QString::fromLatin1(name));
        ASSERT_TRUE(action) << name;
        EXPECT_TRUE(action->isEnabled()) << name;
    }
    library->close();
}

// ---- The wheel loads page and the libraries ----

// Rows of a library or show table, fields joined by "|".
QStringList tableRows(SQLiteDatabase& db, const QString& select)
{
    QStringList out;
    auto rs = db.SQLSelect(select);
    EXPECT_TRUE(rs) << select.toStdString();
    for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
        QStringList fields;
        // Record fields count from 1, not 0. An empty last field leaves a bar at the end, so a
        // gobo without a category reads "Maker B|D-1|Other|".
        for (int i = 1; i <= rs->ColumnCount(); ++i)
            fields << rs->IdxField(i)->StringValue();
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// The gobo library holds two gobos and a colour of one maker, and a gobo of
// another maker under the same reference; the profile library a spot whose
// default load names the first gobo, the colour and, on a half-filled
// position, a gobo without its ID.
void fillLibraries()
{
    auto gobos = GoboDBTools::GoboDB();
    ASSERT_TRUE(gobos);
    // G1 and X1 share the reference D-1 but not the maker, so a lookup by reference alone could
    // take the wrong one. C1 is a colour kept in the same table.
    for (const char* row : {"('G1', 'Dots', 'Maker A', 'D-1', 'Breakup', 5, 0)", "('G2', 'Lines', 'Maker A', 'L-2', '', 5, 0)",
                            "('C1', 'Red', 'Maker A', 'R-7', 'Colour', 5, 1)", "('X1', 'Other', 'Maker B', 'D-1', '', 5, 0)"})
        ASSERT_TRUE(gobos->SQLExecute(QStringLiteral("INSERT INTO GoboLib (UUID, Title, Manufacturer, Reference1, Catagory, "
                                                     "TimeStamp, IsAColour) VALUES ")
                                      + QLatin1String(row)))
            << gobos->ErrorMessage().toStdString();
    auto profiles = ProfileDBTools::ProfileDB();
    ASSERT_TRUE(profiles);
    ASSERT_TRUE(profiles->SQLExecute(
        QStringLiteral("INSERT INTO FixtureProfiles (UUID, Name, Manufacturer) VALUES ('P1', 'Roads Spot', 'Spot Maker')")));
    CWheelLoad load(profiles, QStringLiteral("WheelLoad"));
    load.WheelLoad_Name = QStringLiteral("Default");
    load.WheelLoad_ProfileName = QStringLiteral("Roads Spot");
    load.GoboLoad_Wh1_NumPositions = 2;
    // The arguments are the value, the position and the wheel. Position 2 further down gets a
    // maker and no ID, and a load copied from this one must not bring a gobo for it.
    load.SetGoboManufacturer(QStringLiteral("Maker A"), 1, 1);
    load.SetGoboID(QStringLiteral("D-1"), 1, 1);
    load.SetGoboTitle(QStringLiteral("Dots"), 1, 1);
    load.SetGoboManufacturer(QStringLiteral("Maker A"), 2, 1);
    load.ColourLoad_Wh1_NumPositions = 1;
    load.SetColourManufacturer(QStringLiteral("Maker A"), 1, 1);
    load.SetColourID(QStringLiteral("R-7"), 1, 1);
    load.Save();
    // The assertions here leave only this function. The tests that run it during the opening ask
    // HasFailure() afterwards to stop as well.
    ASSERT_FALSE(load.Error()) << load.ErrorMessage().toStdString();
}

constexpr int kWheelLoadsTab = 1;

struct WheelLoadRow {
    const char* name;
    QStringList stored = {};            // the show's rows
    std::function<void(windMain&)> act; // what the user does on the page
    // Each entry is maker, reference, title and category joined by bars, in the order in which the
    // show received the gobos.
    QStringList gobos;                  // the show's gobos after it
    QStringList loads = {};             // the show's wheel loads after it
};

void PrintTo(const WheelLoadRow& row, std::ostream* os) { *os << row.name; }

class WheelLoadsPage : public InstalledMainWindow, public ::testing::WithParamInterface<WheelLoadRow> {};

TEST_P(WheelLoadsPage, KeepsTheShowsGobosInStepWithTheLibrary)
{
    const WheelLoadRow& row = GetParam();
    windMain* window = openStoredShow(row.stored, kWheelLoadsTab, {}, [] { fillLibraries(); });
    ASSERT_TRUE(window);
    // fillLibraries() ran inside openStoredShow(), and its assertions returned from it alone. A
    // half-filled library has to be caught here, before the row acts on it.
    ASSERT_FALSE(HasFailure());
    // Cleared once the show is open, so that the flag checked at the end can only have been set by
    // what the row does.
    window->SetContentsChanged(false);
    row.act(*window);
    SQLiteDatabase& show = *window->ShowDB();
    // Ordering by rowID gives the order of insertion: the show's own gobos stay in front, and
    // those brought from the library follow them.
    EXPECT_EQ(text(tableRows(show, "SELECT Manufacturer, Reference1, Title, Catagory FROM Gobo_GoboLib ORDER BY rowID")),
              text(row.gobos));
    EXPECT_EQ(text(tableRows(show, "SELECT WheelLoad_Name, WheelLoad_ProfileName FROM WheelLoad ORDER BY rowID")),
              text(row.loads));
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

void addLoad(windMain& w)
{
    WindowCloser closer;
    closer.answer(QStringLiteral("Add Load"), [](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("editLoadName"));
        ASSERT_TRUE(name);
        QTest::mouseClick(name, Qt::LeftButton);
        X11Keys::Type(name, "Act 1");
        ChoosePopupEntry(dialog, "popmManufacturer", QStringLiteral("Spot Maker"));
        ChoosePopupEntry(dialog, "popmFixtureType", QStringLiteral("Roads Spot"));
        // The choices narrow down from maker to fixture type to load. "Default" is the load stored
        // by fillLibraries(), and copying it is what makes the new load name a gobo and a colour.
        ChoosePopupEntry(dialog, "popmCopyLoad", QStringLiteral("Default"));
        ClickButton(dialog, "pushOK");
    });
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("AddLoad")).center());
}

// Picks the library's gobo of that title (category Breakup) in the page's gobo library, edits
// it from the ribbon and gives it a new title.
void retitleLibraryGobo(windMain& w, const char* title, const char* newTitle)
{
    cntGoboLibrary* library = w.viewWheelLoad()->viewGoboLibrary();
    ASSERT_TRUE(library);
    ChoosePopupEntry(library, "popmLibrary", QStringLiteral("Maker A"));
    ChoosePopupEntry(library, "popmCatagory", QStringLiteral("Breakup"));
    ListBoxAltRows* list = library->listLibrary;
    // Looks in all columns for the title, so the helper does not depend on which one shows it. The
    // row stays -1 without a match, and the assertion below stops before a click on nothing.
    int64_t row = -1;
    for (int64_t r = 0; r < list->ListCount(); ++r)
        for (int64_t c = 0; c < list->ColumnCount(); ++c)
            if (list->Cell(r, c) == QLatin1String(title))
                row = r;
    ASSERT_GE(row, 0) << title;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, CellPoint(*list, row, 1));
    RibbonCanvas* ribbon = w.ribbMain();
    QTest::mouseClick(ribbon, Qt::LeftButton, {}, ribbon->ButtonRect(QStringLiteral("EditGobo")).center());
    // The editor does not hold up the ribbon click, so it is already among the top-level windows
    // and can be worked from here. Hidden windows of the same class are passed over.
    windGoboEntry* entry = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* e = qobject_cast<windGoboEntry*>(top); e && e->isVisible())
            entry = e;
    ASSERT_TRUE(entry);
    QTest::mouseClick(entry->editTitle, Qt::LeftButton);
    X11Keys::Click(entry->editTitle, Qt::Key_A, Qt::ControlModifier);
    X11Keys::Type(entry->editTitle, newTitle);
    QTest::mouseClick(entry->pushDone, Qt::LeftButton);
}

// The show's own copy of Maker A's D-1 with a category of its own, named by a
// load of the show, and its copy of Maker B's gobo of the same reference.
const QStringList kShowWithGoboCopies = {
    "INSERT INTO Gobo_GoboLib (UUID, Title, Manufacturer, Reference1, Catagory, TimeStamp, IsAColour) VALUES "
    "('S1', 'Dots', 'Maker A', 'D-1', 'Show own', 5, 0), ('S2', 'Other', 'Maker B', 'D-1', '', 5, 0)",
    "INSERT INTO WheelLoad (UUID, WheelLoad_Name, WheelLoad_ProfileName, GoboLoad_Wh1_NumPositions, GoboLoad_Wh1_Pos1_Man, "
    "GoboLoad_Wh1_Pos1_ID) VALUES ('W1', 'Mine', 'Roads Spot', 1, 'Maker A', 'D-1')",
};

// The copied load names D-1 and R-7 of Maker A, so an empty show gains those two. A show with its
// own D-1 keeps its category "Show own" and gains only R-7. Retitling in the library changes the
// title of that copy, while its category and Maker B's gobo of the same reference stay as they
// were.
const WheelLoadRow kWheelLoadRows[] = {
    {.name = "AnAddedLoadBringsTheGobosItNamesFromTheLibrary",
     .act = addLoad,
     .gobos = {"Maker A|D-1|Dots|Breakup", "Maker A|R-7|Red|Colour"},
     .loads = {"Act 1|Roads Spot"}},
    {.name = "AnAddedLoadLeavesAGoboTheShowHoldsAsItIs",
     .stored = kShowWithGoboCopies,
     .act = addLoad,
     .gobos = {"Maker A|D-1|Dots|Show own", "Maker B|D-1|Other|", "Maker A|R-7|Red|Colour"},
     .loads = {"Mine|Roads Spot", "Act 1|Roads Spot"}},
    {.name = "AGoboEditedInTheLibraryUpdatesTheShowsCopyOnly",
     .stored = kShowWithGoboCopies,
     .act = [](windMain& w) { retitleLibraryGobo(w, "Dots", "Big dots"); },
     .gobos = {"Maker A|D-1|Big dots|Show own", "Maker B|D-1|Other|"},
     .loads = {"Mine|Roads Spot"}},
};

INSTANTIATE_TEST_SUITE_P(Program, WheelLoadsPage, ::testing::ValuesIn(kWheelLoadRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The wheel loads page's bars on the show the user makes or opens ----

struct WheelLoadBarsRow {
    const char* name;
    bool opened; // Load Show of a saved show, else New Show
    int windowWidth;
    // The three positions in one text, so that a failure shows all of them at once.
    const char* places; // spltVertical1/spltHorizontal1/spltHorizontal2
};

void PrintTo(const WheelLoadBarsRow& row, std::ostream* os) { *os << row.name; }

class WheelLoadBarsOnOpening : public InstalledMainWindow, public ::testing::WithParamInterface<WheelLoadBarsRow> {};

// With no stored places a page narrower than 1000 pixels takes 300 and 700; the page is
// the window's, on both roads, and not the size the window was built at.
TEST_P(WheelLoadBarsOnOpening, TakeThePlacesOfThePageTheUserSees)
{
    const WheelLoadBarsRow& row = GetParam();
    start();
    const QString path = row.opened ? makeSavedShow(QStringLiteral("Bars.orv")) : QString();
    // Closing the saved show stored its bars; the user starts from none.
    modPreferences::pLoadspltVertical1 = 10;
    // 0 stands for no stored place in the two horizontal bars. The vertical bar starts from a
    // stored 10, which is not taken as it is: the rows all expect 100 for it.
    modPreferences::pLoadspltHorizontal1 = 0;
    modPreferences::pLoadspltHorizontal2 = 0;
    // Set before the launch window is used, because the show window is built by the click below
    // and takes its width from here.
    modPreferences::pMainWinWidth = row.windowWidth;
    if (row.opened)
        prompts.answerFile(path);
    windLaunch* launch = launchWindow();
    ASSERT_TRUE(launch);
    QTest::mouseClick(row.opened ? launch->pushLoad() : launch->pushNew(), Qt::LeftButton);
    windMain* window = app.mDocument;
    ASSERT_TRUE(window && window->isVisible());
    // The bars depend on the width, so it is checked that the window really has the one the row
    // asked for.
    EXPECT_EQ(window->width(), row.windowWidth);
    cntWheelLoad* view = window->viewWheelLoad();
    EXPECT_EQ(QString("%1/%2/%3")
                  .arg(view->spltVertical1Position())
                  .arg(view->spltHorizontal1Position())
                  .arg(view->spltHorizontal2Position())
                  .toStdString(),
              row.places);
}

// The rows come in pairs with equal places, since a new and an opened show must not differ. 992 is
// below the limit of 1000 and gives 300 and 700. 1200 is above it and gives 445 and 890, the
// second being twice the first.
const WheelLoadBarsRow kWheelLoadBars[] = {
    {"NewShowAt992", false, 992, "100/300/700"},
    {"OpenedShowAt992", true, 992, "100/300/700"},
    {"NewShowAt1200", false, 1200, "100/445/890"},
    {"OpenedShowAt1200", true, 1200, "100/445/890"},
};

INSTANTIATE_TEST_SUITE_P(Program, WheelLoadBarsOnOpening, ::testing::ValuesIn(kWheelLoadBars),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- File > Import > Gobo Library with the wheel loads page open ----

struct GoboImportRow {
    const char* name;
    const char* manufacturer; // of the one gobo the imported file holds
    const char* category;
    bool listedAtOnce; // under the library and category the user had chosen
};

void PrintTo(const GoboImportRow& row, std::ostream* os) { *os << row.name; }

class GoboImportIntoOpenShow : public InstalledMainWindow, public ::testing::WithParamInterface<GoboImportRow> {};

// Column 2 of the list is the title. Only what the chosen library and category let through is in
// the list, so the result follows the two popups.
QStringList libraryTitles(cntGoboLibrary& library)
{
    QStringList titles;
    for (int64_t r = 0; r < library.listLibrary->ListCount(); ++r)
        titles << library.listLibrary->Cell(r, 2);
    return titles;
}

TEST_P(GoboImportIntoOpenShow, TheMergedGoboCanBeReachedInThePagesGoboLibrary)
{
    const GoboImportRow& row = GetParam();
    const QString source = home.path() + "/shows/Other.glib";
    // The copy is made after the program has started, when its library file exists, and before
    // fillLibraries() adds to that file. The imported file therefore holds none of the test's own
    // gobos, and the merge adds exactly the one inserted below.
    windMain* window = openStoredShow({}, kWheelLoadsTab, {}, [&] {
        // A gobo library file of the current version, made before the program's own is filled.
        ASSERT_TRUE(QFile::copy(libraryFolder() + "/GoboLibrary.glib", source));
        fillLibraries();
    });
    ASSERT_TRUE(window);
    ASSERT_FALSE(HasFailure());
    {
        auto db = SQLiteDatabase::create(source);
        ASSERT_TRUE(db->Connect()) << db->ErrorMessage().toStdString();
        auto insert = db->Prepare("INSERT INTO GoboLib (UUID, Title, Manufacturer, Reference1, Catagory, TimeStamp, IsAColour) "
                                  "VALUES ('N1', 'Stars', ?, 'S-9', ?, 7, 0)");
        ASSERT_TRUE(insert);
        // The maker and the category are bound as values, so an empty category is stored as an
        // empty text.
        ASSERT_TRUE(insert->SQLExecute({QString::fromLatin1(row.manufacturer), QString::fromLatin1(row.category)}))
            << db->ErrorMessage().toStdString();
        // Closed before the import, which opens the same file through the program.
        db->Close();
    }
    cntGoboLibrary* library = window->viewWheelLoad()->viewGoboLibrary();
    ASSERT_TRUE(library);
    ChoosePopupEntry(library, "popmLibrary", QStringLiteral("Maker A"));
    ChoosePopupEntry(library, "popmCatagory", QStringLiteral("Breakup"));
    // Of the library's gobos only "Dots" is both by Maker A and in "Breakup", so the list starts
    // with one known title to which a second may be added.
    ASSERT_EQ(libraryTitles(*library), QStringList{"Dots"});

    // Queued before the menu entry is chosen, because the entry asks for the file at once.
    prompts.answerFile(source);
    ASSERT_TRUE(ChooseFromMenuBar(*window, QStringLiteral("ImportGoboLibrary")));
    EXPECT_EQ(prompts.messages(), QStringList{"1 Gobos added to Gobo Library."});
    // The user's choice stays, with what the merge added to it.
    EXPECT_EQ(library->popmLibrary->currentText(), QStringLiteral("Maker A"));
    EXPECT_EQ(library->popmCatagory->currentText(), QStringLiteral("Breakup"));
    // The new gobo shows up straight away only if it falls under both current choices. Otherwise
    // the list has to stay as it was, without the user's choice being moved.
    EXPECT_EQ(libraryTitles(*library), row.listedAtOnce ? QStringList({"Dots", "Stars"}) : QStringList{"Dots"});

    // The popup offers gobos without a category under "None", so an empty category is looked for
    // by that name.
    const QString category = *row.category ? QString::fromLatin1(row.category) : QStringLiteral("None");
    ChoosePopupEntry(library, "popmLibrary", QString::fromLatin1(row.manufacturer));
    ChoosePopupEntry(library, "popmCatagory", category);
    // The point of the test: whether or not the maker and category were known before, both must
    // now be on offer and lead to the merged gobo.
    EXPECT_TRUE(libraryTitles(*library).contains("Stars")) << text(libraryTitles(*library));
}

// Only the first row matches the chosen library and category. The others differ in the category,
// in the maker or in both, so that each popup is tested with an entry it did not have before.
const GoboImportRow kGoboImportRows[] = {
    {"TheChosenLibraryAndCategoryListItAtOnce", "Maker A", "Breakup", true},
    {"WithoutACategoryInTheChosenLibrary", "Maker A", "", false},
    {"InACategoryTheLibraryDidNotHold", "Maker A", "Leaves", false},
    {"OfAManufacturerTheLibraryDidNotHold", "Maker C", "Breakup", false},
    {"OfANewManufacturerWithoutACategory", "Maker C", "", false},
};

INSTANTIATE_TEST_SUITE_P(Program, GoboImportIntoOpenShow, ::testing::ValuesIn(kGoboImportRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The status bar's parts ----

TEST_F(InstalledMainWindow, TheModePartsMenuStopsTheRunningScriptPicked)
{
    windMain* window = openStoredShow({}, 0);
    ASSERT_TRUE(window);
    auto script = std::make_shared<CScript>();
    script->Name = QStringLiteral("Loop.lua");
    script->DisplayOutputWindow = false;
    // Never ends by itself, so the script is certain to be running when the menu is opened.
    script->ScriptText = QStringLiteral("while true do end");
    app.mScriptArray = {script};
    app.RunScriptByIndex(0, false);
    ASSERT_FALSE(script->IsScriptFinished());
    StatusBar* bar = window->sbarStatus();
    NextPopupMenu pick{QStringLiteral("Stop Script: Loop.lua")};
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(4).center());
    // The separator is not part of what the helper lists as offered; the suite below looks at what
    // is drawn and does see it.
    EXPECT_EQ(text(pick.offered), "Stop ALL Scripts\nStop Script: Loop.lua");
    // Choosing the entry only asks the script to stop. Its thread ends a little later, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return script->IsScriptFinished(); }, 5000));
}

struct ModeMenuRow {
    const char* name;
    // The position gives the script its name: the first is S1.lua, the second S2.lua. A script
    // with false is loaded but not started.
    QList<bool> scripts; // a script each; true when it runs
    QStringList drawn;   // the menu's entries on screen, "-" a separator line
};

void PrintTo(const ModeMenuRow& row, std::ostream* os) { *os << row.name; }

class ModePartsMenu : public InstalledMainWindow, public ::testing::WithParamInterface<ModeMenuRow> {};

// What the popup draws, read from the open menu: an entry Qt leaves out has
// no room in it.
TEST_P(ModePartsMenu, DrawsItsEntriesAndSeparator)
{
    const ModeMenuRow& row = GetParam();
    windMain* window = openStoredShow({}, 0);
    ASSERT_TRUE(window);
    QList<std::shared_ptr<CScript>> scripts;
    for (qsizetype i = 0; i < row.scripts.size(); ++i) {
        auto script = std::make_shared<CScript>();
        script->Name = QStringLiteral("S%1.lua").arg(i + 1);
        script->DisplayOutputWindow = false;
        // Scripts that are started have to keep running until the menu has been read, so their
        // text never ends.
        script->ScriptText = QStringLiteral("while true do end");
        scripts << script;
    }
    app.mScriptArray = scripts;
    for (qsizetype i = 0; i < row.scripts.size(); ++i)
        if (row.scripts.at(i))
            app.RunScriptByIndex(i, false);
    QStringList drawn;
    // With an empty text nothing is meant to be picked. The callback is used to look at the menu
    // while it is open, as its layout can only be read then.
    NextPopupMenu look{QString(), [&] {
                           auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           for (QAction* a : menu->actions())
                               if (menu->actionGeometry(a).height() > 0)
                                   drawn << (a->isSeparator() ? QStringLiteral("-") : a->text());
                           return true;
                       }};
    StatusBar* bar = window->sbarStatus();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(4).center());
    EXPECT_TRUE(look.shown);
    EXPECT_EQ(text(drawn), text(row.drawn));
}

// The second row shows that the separator depends on scripts being loaded, not running. In the
// third only the second script runs, so its name alone follows the line.
const ModeMenuRow kModeMenus[] = {
    {"NoScriptGivesTheStopAllEntryAlone", {}, {"Stop ALL Scripts"}},
    {"LoadedScriptsNoneRunningEndWithTheSeparator", {false, false}, {"Stop ALL Scripts", "-"}},
    {"TheRunningOneOfThreeFollowsTheSeparator", {false, true, false}, {"Stop ALL Scripts", "-", "Stop Script: S2.lua"}},
};

INSTANTIATE_TEST_SUITE_P(Program, ModePartsMenu, ::testing::ValuesIn(kModeMenus),
                         [](const auto& info) { return std::string(info.param.name); });

// A script the stop cannot reach at once (a loop in a finaliser runs with
// hooks off): Stop ALL Scripts only asks it and the program goes on; closing
// the show waits the grace, then lets the run go.
TEST_F(InstalledMainWindow, StopAllScriptsAsksAndWaitsForNoScript)
{
    // Shortened for the test and long enough to be measured: the menu must answer well within it,
    // and closing the show must use it up. The guard on the next line puts the default back on
    // each way out, including a failed assertion.
    ScriptRuntimeRegistry::SetStopGrace(std::chrono::milliseconds(1500));
    const auto graceBack = qScopeGuard([] { ScriptRuntimeRegistry::SetStopGrace(ScriptRuntimeRegistry::kDefaultStopGrace); });
    QTemporaryDir dir;
    // The test's hold on the stuck script: its loop looks for this file every 100000 turns and
    // returns once it can be opened. Until then nothing in the script ends it.
    const QString release = dir.filePath(QStringLiteral("release"));
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Stuck.lua"),
                     QStringLiteral("-- TriggerType=Menu\nsetmetatable({}, {__gc = function() local n = 0 while true do "
                                    "n = n + 1 if n % 100000 == 0 and io.open([[%1]]) then return end end end}) "
                                    "collectgarbage()")
                         .arg(release)
                         .toUtf8());
    windMain* window = openStoredShow({}, 0);
    ASSERT_TRUE(window);
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    runScript(*window, QStringLiteral("Stuck.lua"));
    const std::shared_ptr<CScript> script = app.mScriptArray.first();
    // A weak pointer, so that the test does not keep the run alive itself. That it expires is the
    // sign awaited at the end.
    const std::weak_ptr<CScriptRuntime> run = script->ScriptRuntime();
    ASSERT_FALSE(run.expired());
    // Gives the script time to get into its finaliser. A stop that came earlier would reach
    // ordinary code and end the script at once.
    QTest::qWait(200);

    NextPopupMenu pick{QStringLiteral("Stop ALL Scripts")};
    StatusBar* bar = window->sbarStatus();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->PartRect(4).center());
    EXPECT_TRUE(pick.chosen);
    // Less than the grace of 1500 ms, so the menu entry cannot have waited it out.
    EXPECT_LT(clock.elapsed(), 1000);
    // The run goes on in its thread until the show closes.
    EXPECT_FALSE(run.lock()->IsScriptFinished());
    // The run is still registered. This makes the 0 after closing mean that closing removed it.
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 1);

    DebugLog::Capture log;
    clock.restart();
    closeDocument();
    // Closing has to wait for the grace. The limit lies 100 ms below it to allow for differences
    // between the timers.
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_TRUE(log.lines().filter(QStringLiteral("did not stop")).isEmpty());
    EXPECT_EQ(ScriptRuntimeRegistry::Current().Count(), 0);

    // Opening the temporary QFile for writing creates the file, and it is closed again at the end
    // of the statement. The script's loop finds it and returns.
    QFile(release).open(QIODevice::WriteOnly);
    // Expires when the last owner has let go of the runtime, so the thread has really ended. The
    // time allowed is generous, as the loop looks for the file only now and then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return run.expired(); }, 60000));
}

// A script run from the Scripts menu selects and deselects the preset list
// that has the focus, as Edit's items do.
TEST_F(InstalledMainWindow, AScriptSelectsAndDeselectsTheFocusedPresetList)
{
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Select.lua"),
                     "-- TriggerType=Menu\nPresetDocView:DispatchAction('Select All')");
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Deselect.lua"),
                     "-- TriggerType=Menu\nPresetDocView:DispatchAction('Deselect All')");
    windMain* window = openStoredShow({"INSERT INTO PresetData_PresetInfo (UUID, IsChannelEntry, PresetType, PresetID, "
                                       "PresetIDAsNumeric, PresetOrder) VALUES ('P1', 0, 'Colour', '1', 1, 1), "
                                       "('P2', 0, 'Colour', '2', 2, 2)"},
                                      kPresetDocumentationTab);
    ASSERT_TRUE(window);
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    ListSheet* presets = presetList(*window);
    clickRow(presets, 0);
    // The actions work on the list that has the focus, so the click must have given it the focus
    // before a script runs.
    ASSERT_TRUE(presets->hasFocus());
    runScript(*window, QStringLiteral("Select.lua"));
    // The click selected one row, so two selected rows can only come from the script.
    EXPECT_TRUE(QTest::qWaitFor([&] { return presets->GetListSelection()->RowCount() == 2; }, 5000));
    runScript(*window, QStringLiteral("Deselect.lua"));
    // Starts from the two rows selected before, so none left is the second script's doing and not
    // the starting state.
    EXPECT_TRUE(QTest::qWaitFor([&] { return presets->GetListSelection()->RowCount() == 0; }, 5000));
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

// ---- A script's document actions, from the Scripts menu ----

struct DocumentActionRow {
    const char* name;
    const char* call;     // the script's one line
    // The bytes the helper must receive, complete and without any more. Left empty, the row claims
    // that nothing is sent.
    QByteArray announced; // what the web-server helper hears
    bool cueListShown = false;
};

void PrintTo(const DocumentActionRow& row, std::ostream* os) { *os << row.name; }

class ScriptDocumentActions : public InstalledMainWindow, public ::testing::WithParamInterface<DocumentActionRow> {
protected:
    // Gives the test a temporary folder of its own for what the program puts there while it runs.
    // The earlier value is kept for TearDown; a variable that was not set reads as empty.
    void SetUp() override
    {
        InstalledMainWindow::SetUp();
        oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
    }
    // The order matters: the connection is closed while the document still exists, then the base
    // closes the document, and only then does TMPDIR go back, so that the program leaves in the
    // same folder it worked in. An empty old value means unset, and it is unset again.
    void TearDown() override
    {
        if (app.mDocument)
            app.mDocument->CloseWebServerConnection();
        InstalledMainWindow::TearDown();
        if (oldTemp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    }
    QTemporaryDir temp;
    QByteArray oldTemp;
};

// The window takes the script's second text as its action's parameter: a
// cue for "Goto Cue", which it announces to the web-server helper.
TEST_P(ScriptDocumentActions, ReachTheShowWindowWithTheScriptsParameter)
{
    const DocumentActionRow& row = GetParam();
    QDir().mkpath(app.ScriptsFolder());
    TestFiles::Write(app.ScriptsFolder() + QStringLiteral("/Action.lua"), QByteArray("-- TriggerType=Menu\n") + row.call);
    windMain* window = openStoredShow({"INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber, CueNumberAsNumeric, UUID) "
                                       "VALUES ('1', 1, '5', 5, 'C5'), ('1', 1, '12', 12, 'C12')"},
                                      kRigTab);
    ASSERT_TRUE(window);
    for (const auto& script : app.mScriptArray)
        script->DisplayOutputWindow = false;
    // The window's end has to be listening before the helper can connect to its path. The wait
    // below then makes sure the window has noticed the helper, as an announcement made earlier
    // would reach nobody.
    window->StartWebServerConnection();
    WebServerPeer helper;
    ASSERT_TRUE(helper.connect(CRemoteLinksController::WebServerSocketPath()));
    ASSERT_TRUE(PumpUntil([&] { return window->RemoteLinksController().IPCWebServerSocket()->IsConnected(); }));

    runScript(*window, QStringLiteral("Action.lua"));
    // The script runs on after the menu choice returns. What it announced and the page it showed
    // are judged once it has finished.
    EXPECT_TRUE(QTest::qWaitFor([&] { return app.mScriptArray.first()->IsScriptFinished(); }, 5000));
    // A row that announces nothing waits a moment for a stray write.
    EXPECT_EQ(helper.received(std::max<qsizetype>(row.announced.size(), 1), row.announced.isEmpty() ? 300 : 2000), row.announced);
    // Compares two truth values, so the page must change in the row that asks for it and must not
    // in the others.
    EXPECT_EQ(window->pageMain()->currentWidget() == static_cast<QWidget*>(window->viewCueList()), row.cueListShown);
    EXPECT_TRUE(prompts.messages().isEmpty()) << text(prompts.messages());
}

// The parameter is appended to the announcement: '12' gives "BgoQ12", and without one the bare
// "BgoQ" is sent. A view change takes no parameter, so its 'x' is dropped and nothing is
// announced.
const DocumentActionRow kDocumentActions[] = {
    {"GotoCueWithACue", "Document:DispatchAction('Goto Cue', '12')", "BgoQ12"},
    {"GotoCueWithoutOne", "Document:DispatchAction('Goto Cue')", "BgoQ"},
    {"AViewChangeLeavesItsParameter", "Document:DispatchAction('Change View to CueList', 'x')", {}, true},
};

INSTANTIATE_TEST_SUITE_P(Program, ScriptDocumentActions, ::testing::ValuesIn(kDocumentActions),
                         [](const ::testing::TestParamInfo<DocumentActionRow>& info) { return info.param.name; });

} // namespace
