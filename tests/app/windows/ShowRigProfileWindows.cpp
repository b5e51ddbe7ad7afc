/*
 * Builds three tables of expected window behaviour: how each window is framed, which buttons
 * answer the keyboard, and the order in which Tab walks the controls. A row pairs a window's name
 * with a factory and the expected values, so the tables hold recipes, not open windows. Small
 * wrappers add what a window needs before its constructor runs: opened library files, an open
 * show, or a recent show in the preferences. Wrappers nest, and the outermost does its work first.
 * They act on state shared by the whole process, the App instance and modPreferences, so what one
 * factory sets up is still there when the next one runs.
 */
#include "app/windows/WindowRows.h"

#include "app/App.h"
#include "app/dlogAbout.h"
#include "app/dlogEULA.h"
#include "app/dlogLoadShowProgress.h"
#include "app/dlogNameCopiedReportTemplate.h"
#include "app/windLaunch.h"
#include "common/preferences/modPreferences.h"
#include "common/preferences/windPreferences.h"
#include "common/progress/dlogGenericProgress.h"
#include "db/LibraryFiles.h"
#include "mainwindow/dlogCommandError.h"
#include "mainwindow/windMain.h"
#include "profiles/editor/dlogCopyProfileOptions.h"
#include "profiles/editor/dlogRenameDefaultLoad.h"
#include "profiles/editor/dlogWheelLayout.h"
#include "profiles/editor/windDefaultWheelLoad.h"
#include "profiles/editor/windMenuOption.h"
#include "profiles/editor/windProfileEdit.h"
#include "profiles/editor/windProfileParameters.h"
#include "profiles/editor/windProfileWheelLoad.h"
#include "profiles/library/GetDuplicateProfileNameDlog.h"
#include "profiles/library/WindProfiles.h"
#include "profiles/wheelloads/dlogAddLoad.h"
#include "profiles/wheelloads/dlogNameCopyLoad.h"
#include "rig/adding/dlogDuplicateFixtures.h"
#include "rig/adding/windAddFixtures.h"
#include "rig/console/dlogConsoleFixtureProfile.h"
#include "rig/console/dlogUpdateFromPatch.h"
#include "rig/console/windConsoleEdit.h"
#include "rig/console/windConsoleProfiles.h"
#include "rig/console/windDeletingPatchData.h"
#include "rig/patch/dlogPatch.h"
#include "rig/positions/dlogManagePositions.h"
#include "rig/systems/dlogNameSystem.h"
#include "rig/systems/dlogSystems.h"
#include "rig/systems/dlogUniverseEdit.h"
#include "rig/systems/dlogUniverses.h"
#include "rig/systems/windSystems.h"

using WindowFrame::Kind;
using WindowFrame::Within;
using namespace WindowFrame;

// Wraps a factory so that the library files are open before the window is built. Nothing is opened
// when the table is made, only when the returned factory is called. With
// withTheLibraries(withAShow(make<dlogConsoleFixtureProfile>(...))) the libraries open first, then
// a show is created if there is none, then the dialog is constructed. It stands outside the
// unnamed namespace, so unlike the helpers below it can be linked to from other source files.
Factory withTheLibraries(Factory make)
{
    // The inner factory is captured by copy: the parameter is gone by the time a row's factory is
    // called, and a reference to it would dangle.
    return [make] {
        // The folder is asked for at call time, so a library folder set after the tables were
        // built is still the one used. This runs again on every call, with no check for files that
        // are open already.
        LibraryFiles::OpenLibraryFiles(App::instance().LibraryFolder());
        return make();
    };
}

namespace {

// A window that reads the open show as it opens.
Factory withAShow(Factory make)
{
    // As above, the copy keeps the wrapped factory alive for as long as the row that holds it.
    return [make] {
        // A show is created only when none is open. A document left by an earlier row is therefore
        // reused with whatever it holds, and a row must not count on an empty show just because it
        // uses this wrapper.
        if (!App::instance().mDocument)
            App::instance().CreateNewDocument();
        // The window is built last, so its constructor already finds mDocument set.
        return make();
    };
}

// The launch window's Load Recent answers Return only once there is a recent show.
Factory launchWindowWithARecentShow()
{
    // The preference is written inside the lambda, not while the table is being built. Setting it
    // earlier would also give a recent show to the plain windLaunch rows of the same table, whose
    // expected Tab order leaves out pushLoadRecent.
    return [] {
        // A static preference that keeps this value after the factory returns. A plain windLaunch
        // focus row has to be built while there is no recent show, which is why the order of rows
        // and the state of the preferences between them matter.
        modPreferences::pRecentShowFile = QStringLiteral("/shows/Gala.orv");
        // Built after the assignment, so the recent show is in place whether the window reads it
        // in its constructor or later.
        return std::make_unique<windLaunch>();
    };
}

// The one recipe for windAddFixtures, shared by its frame row, its key row and its four focus
// rows, so a change to how the window is built is made here alone. It goes through withAShow
// because the window needs an open show as it is constructed.
Factory addFixtures()
{
    // ShowServices{} is value-initialised: no service is filled in here, so these rows can check
    // layout and keys but not anything that depends on a service supplied by the caller.
    return withAShow([] { return std::make_unique<windAddFixtures>(windAddFixtures::ShowServices{}); });
}

// The wheel load editor without the load list and the profile editor that open
// it (the option, load list, layout and rename dialogs below are built without
// their openers too): what they show does not change their frame or their keys.
Factory wheelLoadEditor()
{
    // Both openers are passed as null, so a row that uses this factory must not trigger an action
    // that reports back to them. The frame, key and focus rows for this window all build it here.
    return [] { return std::make_unique<windProfileWheelLoad>(nullptr, nullptr); };
}

// Boxes are flags joined with |, so this asks for two of them and leaves out MaximiseBox. The
// windMain row is the only one that adds the third, and it spells out all three.
constexpr Boxes kCloseMinimise = CloseBox | MinimiseBox;

} // namespace

// Gives the expected frame of each window: its name, its factory, the kind of window, the
// title-bar boxes, a flag, and for some rows a Within value. Only windPreferences, dlogSystems and
// dlogManagePositions pass Within::Parent; the other rows take the default. When adding a window,
// choose the wrapper by what its constructor needs: withAShow for an open document,
// withTheLibraries for library files, both for dlogConsoleFixtureProfile. Use the same recipe for
// that window in the tables below, so that all of them test it in the same state.
std::vector<FrameRow> ShowRigProfileFrames()
{
    // The vector is filled from an initialiser list, which copies its elements, so a row has to
    // stay copyable. A factory can be copied where a std::unique_ptr to a finished window could
    // not. Where a row passes int64_t(4), the cast hands make a 64-bit value; a bare 4 would be an
    // int.
    return {
        // Application core
        {"dlogLoadShowProgress", make<dlogLoadShowProgress>(), Kind::Modal, kCloseMinimise, false},
        {"windLaunch", make<windLaunch>(), Kind::PlainBox, NoBoxes, false},
        {"dlogGenericProgress", make<dlogGenericProgress>(), Kind::MovableModal, NoBoxes, false},
        {"dlogEULA", make<dlogEULA>(), Kind::MovableModal, NoBoxes, false},
        {"dlogAbout", make<dlogAbout>(), Kind::Document, CloseBox, false},
        {"dlogNameCopiedReportTemplate", make<dlogNameCopiedReportTemplate>(), Kind::MovableModal, NoBoxes, false},
        // Undo history, preferences and the main window
        {"dlogCommandError", make<dlogCommandError>(), Kind::Document, kCloseMinimise, false},
        {"windPreferences", make<windPreferences>(), Kind::MovableModal, kCloseMinimise, false, Within::Parent},
        {"windMain", make<windMain>(), Kind::Document, CloseBox | MinimiseBox | MaximiseBox, true},
        // Adding fixtures and patching
        {"windAddFixtures", addFixtures(), Kind::MovableModal, kCloseMinimise, false},
        {"dlogUpdateFromPatch", make<dlogUpdateFromPatch>(), Kind::Sheet, CloseBox, false},
        // Its layout names no title-bar boxes: it keeps the close box it has.
        {"dlogPatch", make<dlogPatch>(), Kind::Sheet, CloseBox, false},
        {"dlogDuplicateFixtures", make<dlogDuplicateFixtures>(), Kind::Sheet, NoBoxes, false},
        {"windDeletingPatchData", make<windDeletingPatchData>(), Kind::Modal, kCloseMinimise, true},
        // Systems, universes and positions
        {"dlogSystems", make<dlogSystems>(), Kind::MovableModal, NoBoxes, false, Within::Parent},
        {"dlogUniverses", withAShow(make<dlogUniverses>()), Kind::Sheet, NoBoxes, false},
        {"dlogUniverseEdit", withAShow(make<dlogUniverseEdit>()), Kind::Sheet, NoBoxes, false},
        {"dlogNameSystem", shared<dlogNameSystem>(), Kind::Sheet, CloseBox, true},
        {"dlogManagePositions", make<dlogManagePositions>(), Kind::MovableModal, kCloseMinimise, false, Within::Parent},
        {"windSystems", make<windSystems>(), Kind::Document, kCloseMinimise, true},
        // Console profiles and the console patch
        {"windConsoleEdit", shared<windConsoleEdit>(), Kind::MovableModal, kCloseMinimise, false},
        {"windConsoleProfiles", shared<windConsoleProfiles>(), Kind::Document, kCloseMinimise, true},
        {"dlogConsoleFixtureProfile", withTheLibraries(withAShow(make<dlogConsoleFixtureProfile>(int64_t(4)))),
         Kind::MovableModal, CloseBox, false},
        // The profile editor and its dialogs, the profile library
        {"windProfileEdit", make<windProfileEdit>(), Kind::MovableModal, kCloseMinimise, false},
        {"windMenuOption", make<windMenuOption>(nullptr), Kind::MovableModal, kCloseMinimise, false},
        {"WindProfiles", withTheLibraries(shared<WindProfiles>()), Kind::Document, kCloseMinimise, true},
        {"GetDuplicateProfileNameDlog", shared<GetDuplicateProfileNameDlog>(), Kind::Modal, NoBoxes, false},
        {"windProfileParameters", make<windProfileParameters>(), Kind::Sheet, kCloseMinimise, true},
        {"dlogCopyProfileOptions", make<dlogCopyProfileOptions>(), Kind::Sheet, CloseBox, false},
        // Wheel load editors and the wheel load view's dialogs
        {"windDefaultWheelLoad", make<windDefaultWheelLoad>(nullptr), Kind::MovableModal, kCloseMinimise, false},
        {"windProfileWheelLoad", wheelLoadEditor(), Kind::Sheet, kCloseMinimise, false},
        {"dlogWheelLayout", make<dlogWheelLayout>(nullptr), Kind::Sheet, kCloseMinimise, false},
        {"dlogRenameDefaultLoad", make<dlogRenameDefaultLoad>(nullptr), Kind::Sheet, kCloseMinimise, false},
        // A close box and no maximise box; its layout names no minimise box.
        {"dlogAddLoad", withTheLibraries(shared<dlogAddLoad>()), Kind::Sheet, CloseBox, false},
        {"dlogNameCopyLoad", make<dlogNameCopyLoad>(), Kind::Sheet, kCloseMinimise, false},
    };
}

// Gives the button expected to answer Return and then the one for the cancel key, each by object
// name, with nullptr where no button should answer. The two are independent. windLaunch, dlogEULA
// and dlogAbout have a Return button and no cancel, while dlogUniverseEdit, windConsoleEdit and
// windProfileParameters have a cancel and no Return button. windMain, windDeletingPatchData,
// windSystems and windConsoleProfiles have frame rows but no row here.
std::vector<KeyRow> ShowRigProfileKeys()
{
    // The names can't be worked out from the buttons a window has. dlogEULA expects Return to
    // press pushNoAccept, not pushAccept. dlogUniverseEdit has a pushDone in its Tab order but
    // expects no Return button, and windProfileWheelLoad has a pushCancel there but expects none
    // for the cancel key. The windLaunch row needs the factory that sets a recent show, because
    // pushLoadRecent is disabled without one.
    return {
        // No cancel and no default: both keys leave the window to its opener.
        {"dlogLoadShowProgress", make<dlogLoadShowProgress>(), nullptr, nullptr},
        {"dlogGenericProgress", make<dlogGenericProgress>(), nullptr, nullptr},
        {"windLaunch", launchWindowWithARecentShow(), "pushLoadRecent", nullptr},
        {"dlogEULA", make<dlogEULA>(), "pushNoAccept", nullptr},
        {"dlogAbout", make<dlogAbout>(), "pushOK", nullptr},
        {"dlogNameCopiedReportTemplate", make<dlogNameCopiedReportTemplate>(), "pushOK", "pushCancel"},
        {"dlogCommandError", make<dlogCommandError>(), "pushOK", nullptr},
        {"windPreferences", make<windPreferences>(), "pushOK", "pushCancel"},
        {"windAddFixtures", addFixtures(), "pushAdd", "pushCancel"},
        {"dlogUpdateFromPatch", make<dlogUpdateFromPatch>(), "pushOK", "pushCancel"},
        {"dlogPatch", make<dlogPatch>(), "pushOK", "pushCancel"},
        {"dlogDuplicateFixtures", make<dlogDuplicateFixtures>(), "pushOK", "pushCancel"},
        {"dlogSystems", make<dlogSystems>(), "pushOK", "pushCancel"},
        {"dlogUniverses", withAShow(make<dlogUniverses>()), "pushClose", nullptr},
        {"dlogUniverseEdit", withAShow(make<dlogUniverseEdit>()), nullptr, "pushCancel"},
        {"dlogNameSystem", shared<dlogNameSystem>(), "pushOK", "pushCancel"},
        {"dlogManagePositions", make<dlogManagePositions>(), "pushOK", "pushCancel"},
        {"windConsoleEdit", shared<windConsoleEdit>(), nullptr, "pushCancel"},
        {"dlogConsoleFixtureProfile", withTheLibraries(withAShow(make<dlogConsoleFixtureProfile>(int64_t(4)))), "pushOK",
         "pushCancel"},
        {"windProfileEdit", make<windProfileEdit>(), nullptr, nullptr},
        {"windMenuOption", make<windMenuOption>(nullptr), "pushDone", "pushCancel"},
        {"WindProfiles", withTheLibraries(shared<WindProfiles>()), nullptr, nullptr},
        {"GetDuplicateProfileNameDlog", shared<GetDuplicateProfileNameDlog>(), "pushOK", "pushCancel"},
        {"windProfileParameters", make<windProfileParameters>(), nullptr, "pushCancel"},
        {"dlogCopyProfileOptions", make<dlogCopyProfileOptions>(), "pushOK", "pushCancel"},
        {"windDefaultWheelLoad", make<windDefaultWheelLoad>(nullptr), "pushDone", "pushCancel"},
        {"windProfileWheelLoad", wheelLoadEditor(), "pushDone", nullptr},
        {"dlogWheelLayout", make<dlogWheelLayout>(nullptr), "pushDone", "pushCancel"},
        {"dlogRenameDefaultLoad", make<dlogRenameDefaultLoad>(nullptr), "pushOK", "pushCancel"},
        {"dlogAddLoad", withTheLibraries(shared<dlogAddLoad>()), "pushOK", "pushCancel"},
        {"dlogNameCopyLoad", make<dlogNameCopyLoad>(), "pushOK", "pushCancel"},
    };
}

// Gives the controls Tab should reach, in order, by object name. An optional last member prepares
// the window first: ShowsPage turns a tab panel to a page, Ticks sets boxes or radio buttons,
// MainWindowActions runs main window actions by name. Pages count from zero: the Setup row of
// windPreferences needs no step, Console asks for page 1 and Preset Documentation for page 2. A
// window can have several rows, told apart by the words after the comma in the name. The windMain
// rows start from ShowWindow(), where the frame table uses make<windMain>().
std::vector<FocusRow> ShowRigProfileFocus()
{
    // Disabled controls are left out, so rows with options ticked are longer. Plain
    // dlogDuplicateFixtures lists 10 names. With its five options ticked it lists 15: radoPosition
    // takes the place of radoSelectedFixtures as its group's entry, and five fields join. An
    // option can also remove controls: windMenuOption goes from 23 names to 19 when
    // ckbxOptionIsDIP is ticked, losing the six ckbxChoiceIsValue boxes and gaining
    // ckbxInAddressDIP and editSwitchNumber. A control added to a window, or enabled by default,
    // must be put into each row that shows it, at its place in the Tab order.
    return {
        // Load Recent is disabled until there is a recent show.
        {"windLaunch", make<windLaunch>(), {"pushNew", "pushLoad", "bevlExit"}},
        {"windLaunch, a recent show", launchWindowWithARecentShow(), {"pushNew", "pushLoad", "pushLoadRecent", "bevlExit"}},
        {"dlogEULA", make<dlogEULA>(), {"TextArea1", "pushAccept", "pushNoAccept"}},
        {"dlogNameCopiedReportTemplate", make<dlogNameCopiedReportTemplate>(), {"textName", "pushOK", "pushCancel"}},
        {"dlogCommandError", make<dlogCommandError>(), {"textErrors", "pushOK"}},
        // Of the radio buttons of one group, Tab reaches the first.
        {"windPreferences, Setup",
         make<windPreferences>(),
         {"TabPanel1", "radoUnitsMeters", "radoUniverseLetter", "editUniverseSeparator", "chbxDMXFormat3Digit",
          "chbxDMXFormatStartAtZero", "radoImageSourceResolution", "textUserColHeading1", "textUserColHeading2",
          "textUserColHeading3", "textUserColHeading4", "textUserColHeading5", "textUserColHeading6", "pushOK", "pushCancel"}},
        {"windPreferences, Console",
         make<windPreferences>(),
         {"TabPanel1", "ckbxIgnoreRigCheck", "popmMainSequence", "textLowestOnIntensity", "chbxConsoleRoundIntensityValues",
          "pushOK", "pushCancel"},
         ShowsPage("TabPanel1", 1)},
        // The levels run from 6 at the top to 1, then their colour buttons.
        {"windPreferences, Preset Documentation",
         make<windPreferences>(),
         {"TabPanel1", "textPri_6", "textPri_5", "textPri_4", "textPri_3", "textPri_2", "textPri_1", "bevlSetColour6",
          "bevlSetColour5", "bevlSetColour4", "bevlSetColour3", "bevlSetColour2", "bevlSetColour1", "popmDefaultPriority",
          "pushOK", "pushCancel"},
         ShowsPage("TabPanel1", 2)},
        // The main window: its page's view, then the ribbon.
        {"windMain, rig data",
         ShowWindow(),
         {"popmSort", "bevlReSort", "popmFilterType", "combFilterItem", "bevlFilterClear", "listFixture", "ribbMain"}},
        {"windMain, wheel loads",
         ShowWindow(),
         {"sourceListLoads", "tabpLoad", "listWheel1", "ckbxShowPositionNumbers", "editSearch", "popmLibrary", "popmCatagory",
          "listLibrary", "ribbMain"},
         MainWindowActions({"Change View to WheelLoads"})},
        {"windMain, preset documentation",
         ShowWindow(),
         {"popmPresetSort", "bevlPresetResort", "popmPresetFilter", "cmboPresetFilter", "bevlAddUserOrder", "ckbxHideIgnored",
          "spltVertical", "spltHorizontal2", "listPresets", "listChannels", "ribbMain", "spltHorizontal1"},
         MainWindowActions({"View Preset Documentation Presets"})},
        {"windMain, swap-out",
         ShowWindow(),
         {"editChanFix", "radoChannel", "popmOrderBy", "bevlDisplay", "ckbxHideIgnored", "listPresets", "ribbMain"},
         MainWindowActions({"View Preset Documentation Fixture"})},
        {"windMain, cue list",
         ShowWindow(),
         {"listCueList", "ribbMain"},
         MainWindowActions({"Change View to CueList", "Toolbutton ListView"})},
        {"windMain, channel data",
         ShowWindow(),
         {"editChannel", "popmSequence", "chbxShowAllCues", "chbxDisplayPresetValues", "chbxAbsoluteValues", "chbxLiveMoves",
          "chbxRedundantMoves", "scrlGrid", "listChanView", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton ChannelData"})},
        {"windMain, console patch",
         ShowWindow(),
         {"listPatch", "listConsoleProfiles", "bevlAddProfile", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton PatchData"})},
        {"windMain, cue link commands",
         ShowWindow(),
         {"listLinkedItem", "listReferences", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton CueLinkedCommands"})},
        {"windMain, import log",
         ShowWindow(),
         {"editLog", "bevlClear", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton ImportLog"})},
        {"windMain, report preview",
         ShowWindow(),
         {"prevPreview", "pmSize", "popmReport", "ribbMain"},
         MainWindowActions({"Change View to ReportPreview"})},
        {"windMain, group data",
         ShowWindow(),
         {"listGroups", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton GroupData"})},
        {"windMain, effect data",
         ShowWindow(),
         {"listEffectLines", "listChannels", "listUsage", "ckbxShowUsage", "listEffects", "ribbMain"},
         MainWindowActions({"Change View to ConsoleData", "Toolbutton EffectData"})},
        // Add and Cancel, the tab panel, then the page's fields.
        {"windAddFixtures, Fixture",
         addFixtures(),
         {"pushAdd", "pushCancel", "tabPanelAddFixture", "editChannel", "editCopies", "editIncrement", "editFixtureNum",
          "ckbxFixtureAsChannel", "cmboPosition", "popmManufacturer", "popmFixture", "popmDMXProfile"}},
        {"windAddFixtures, Optical",
         addFixtures(),
         {"pushAdd", "pushCancel", "tabPanelAddFixture", "popmLens", "popmInternalLens", "popmLoad", "popmLamp"},
         ShowsPage("tabPanelAddFixture", 1)},
        // Tab enters a group of radio buttons at its first (Qt then keeps to the
        // one that had the focus last); the offset field is disabled.
        {"windAddFixtures, Control",
         addFixtures(),
         {"pushAdd", "pushCancel", "tabPanelAddFixture", "editDMXUniverse", "editDMXAddress", "radoOffset", "popmSystem"},
         ShowsPage("tabPanelAddFixture", 2)},
        {"windAddFixtures, Control by offset",
         addFixtures(),
         {"pushAdd", "pushCancel", "tabPanelAddFixture", "editDMXUniverse", "editDMXAddress", "radoOffset", "editDMXOffset",
          "popmSystem"},
         [](QWidget& window) {
             // A row holds a single preparation step, so two are joined in one lambda. ShowsPage
             // and Ticks each return a callable, and the second pair of brackets applies it to the
             // window. The page comes first because radoOffset is on page 2, the Control page.
             ShowsPage("tabPanelAddFixture", 2)(window);
             // Choosing the offset enables editDMXOffset, which then comes between radoOffset and
             // popmSystem. The list grows from the 7 names of the plain Control row to 8.
             Ticks({"radoOffset"})(window);
         }},
        {"dlogUpdateFromPatch",
         make<dlogUpdateFromPatch>(),
         {"ckbxUpdateOnlyDMXAddresses", "ckbxDoNotAddFixtures", "pushOK", "pushCancel", "radoChannel", "textFrom", "textTo"}},
        {"dlogPatch",
         make<dlogPatch>(),
         {"pushOK", "pushCancel", "radoPatch", "ckbxPatchReverse", "editDMXUniverse", "editDMXAddress", "radoFixture"}},
        {"dlogDuplicateFixtures",
         make<dlogDuplicateFixtures>(),
         {"pushOK", "pushCancel", "radoSelectedFixtures", "ckbxChannelClear", "ckbxNewChanNumber", "ckbxAssignPosition",
          "ckbxReverseUnitNumbers", "ckbxRenumberUnitNumbers", "ckbxUnpatch", "ckbxAssignUniverse"}},
        // Each box ticked enables its field, which takes its place in the order.
        {"dlogDuplicateFixtures, every option on",
         make<dlogDuplicateFixtures>(),
         {"pushOK", "pushCancel", "radoPosition", "popmPosition", "ckbxChannelClear", "ckbxNewChanNumber", "editChanOffset",
          "ckbxAssignPosition", "cmboNewPosition", "ckbxReverseUnitNumbers", "ckbxRenumberUnitNumbers", "editUnitNumberStart",
          "ckbxUnpatch", "ckbxAssignUniverse", "editUniverse"},
         Ticks({"radoPosition", "ckbxNewChanNumber", "ckbxAssignPosition", "ckbxRenumberUnitNumbers", "ckbxAssignUniverse"})},
        {"dlogSystems", make<dlogSystems>(), {"listSystems", "bevlAdd", "bevlDelete", "pushOK", "pushCancel"}},
        {"dlogUniverseEdit",
         withAShow(make<dlogUniverseEdit>()),
         {"editName", "popmSystem", "pushCancel", "pushDone", "popmDevice", "popmOutput"}},
        {"windSystems", make<windSystems>(), {"listSystems"}},
        {"windConsoleEdit", shared<windConsoleEdit>(), {"editName",           "editManufacturer",
                                                        "editChannelCount",   "editMaxUniverses",
                                                        "editConsoleDMXOut",  "editConsoleDMXIn",
                                                        "editNetworkOut",     "chbxUsesNode",
                                                        "chbxUseAtoZ",        "pushDone",
                                                        "pushCancel",         "chbxProtocolArtNet",
                                                        "chbxProtocolMANet",  "chbxProtocolETCNet",
                                                        "chbxProtocolHog3",   "chbxProtocolShowNet",
                                                        "chbxProtocolACN",    "chbxProtocolVirtuoso",
                                                        "chbxProtocolCustom", "editUSBOut"}},
        {"windConsoleProfiles", shared<windConsoleProfiles>(), {"listConsoles"}},
        {"dlogConsoleFixtureProfile",
         withTheLibraries(withAShow(make<dlogConsoleFixtureProfile>(int64_t(4)))),
         {"textTitle", "popmConsoleFixtureProfile", "textNumberOfParameters", "ckbxAssignRigDataProfile", "ckbxIsCompound",
          "pushOK", "pushCancel"}},
        {"dlogConsoleFixtureProfile, both groups on",
         withTheLibraries(withAShow(make<dlogConsoleFixtureProfile>(int64_t(4)))),
         {"textTitle", "popmConsoleFixtureProfile", "textNumberOfParameters", "ckbxAssignRigDataProfile", "popmManufacturer",
          "popmFixture", "popmDMXMode", "ckbxIsCompound", "textFixtureAddrPos", "textIntenAddrPos", "textColourAddrPos",
          "textBeamAddrPos", "textSupplyAddrPos", "pushOK", "pushCancel"},
         Ticks({"ckbxAssignRigDataProfile", "ckbxIsCompound"})},
        {"windMenuOption",
         make<windMenuOption>(nullptr),
         {"editOptionName",
          "editOptionChoice1",
          "editOptionDesc1",
          "editOptionChoice2",
          "editOptionDesc2",
          "editOptionChoice3",
          "editOptionDesc3",
          "editOptionChoice4",
          "editOptionDesc4",
          "editOptionChoice5",
          "editOptionDesc5",
          "editOptionChoice6",
          "editOptionDesc6",
          "radoOptionDefault1",
          "ckbxChoiceIsValue1",
          "ckbxChoiceIsValue2",
          "ckbxChoiceIsValue3",
          "ckbxChoiceIsValue4",
          "ckbxChoiceIsValue5",
          "ckbxChoiceIsValue6",
          "ckbxOptionIsDIP",
          "pushCancel",
          "pushDone"}},
        // A DIP switch option takes no variable values.
        {"windMenuOption, a DIP switch option",
         make<windMenuOption>(nullptr),
         {"editOptionName", "editOptionChoice1", "editOptionDesc1", "editOptionChoice2", "editOptionDesc2", "editOptionChoice3",
          "editOptionDesc3", "editOptionChoice4", "editOptionDesc4", "editOptionChoice5", "editOptionDesc5", "editOptionChoice6",
          "editOptionDesc6", "radoOptionDefault1", "ckbxInAddressDIP", "ckbxOptionIsDIP", "editSwitchNumber", "pushCancel",
          "pushDone"},
         Ticks({"ckbxOptionIsDIP"})},
        {"WindProfiles",
         withTheLibraries(shared<WindProfiles>()),
         {"bevlDuplicate", "bevlNew", "bevlDelete", "bevlEdit", "listProfiles", "popmManufacturer"}},
        {"GetDuplicateProfileNameDlog", shared<GetDuplicateProfileNameDlog>(), {"editNewName", "pushOK", "pushCancel"}},
        {"dlogCopyProfileOptions",
         make<dlogCopyProfileOptions>(),
         {"popmManufacturer", "popmFixtureType", "pushCancel", "pushOK"}},
        {"windProfileWheelLoad", wheelLoadEditor(), {"listPositions", "pushDone", "editLoadName", "pushCancel"}},
        {"dlogWheelLayout",
         make<dlogWheelLayout>(nullptr),
         {"ckbxClockwise", "ckbxWheelToSide", "radoOpenLeft", "ckbxOpenIsLastPosition", "editWheelToGobo", "bevlWheelClear",
          "bevlWheelChoose", "bevlMaskChoose", "bevlMaskClear", "pushDone", "pushCancel", "editPositionOffsetAngles",
          "editViewNote"}},
        {"dlogRenameDefaultLoad", make<dlogRenameDefaultLoad>(nullptr), {"editName", "pushOK", "pushCancel"}},
        {"dlogAddLoad",
         withTheLibraries(shared<dlogAddLoad>()),
         {"editLoadName", "popmManufacturer", "popmFixtureType", "popmCopyLoad", "pushCancel", "pushOK"}},
        {"dlogNameCopyLoad", make<dlogNameCopyLoad>(), {"editName", "pushOK", "pushCancel", "ckbxChangeFixtureType"}},
        {"dlogNameCopyLoad, another fixture type",
         withTheLibraries(make<dlogNameCopyLoad>()),
         {"editName", "pushOK", "pushCancel", "popmManufacturer", "ckbxChangeFixtureType", "popmFixtureType"},
         Ticks({"ckbxChangeFixtureType"})},
    };
}
