// Every picture the program asks for by name, where it asks and through which
// of its loaders: each must give the picture file the program ships, and an
// image set must ship its 2x and 3x files as well.

#include "mainwindow/windMain.h"
#include "photos/annotation/dlogPhotoEdit.h"
#include "platform/files/AppResources.h"
#include "platform/widgets/FGSourceList.h"
#include "presets/documentation/cntPresetDocumentation.h"
#include "profiles/gobos/cntGoboLibrary.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/designer/ccPAF_Scroller.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/dialogs/winStyleEditor.h"
#include "reports/kit/propertylist/ListItem.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"
#include "reports/tbMainORV.h"
#include "scripting/ToolbarScripting.h"
#include "support/PictureChecks.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The kind settles how a row is checked. An image set is named by its base name, without an
// extension, and must have files at three scales; a single picture is named by its full file name
// and is compared at scale 1 only.
enum class Kind { ImageSet, Single };

// The loader the place goes through; each keeps its own pictures.
enum class Via { Resources, Ribbon, SourceList, ReportToolbar, NewObjectRow, PropertyList, AppIcon, FocusTick };

// The rows fill this struct by position, so the order of the fields is part of the table's format;
// a field put in the middle would shift the values of each row. The plain character pointers refer
// to string literals, which live as long as the program.
struct Named {
    // Used only in failure messages. It selects nothing, so places may share a text and one row
    // may speak for several places.
    const char* place;
    // This may differ from the resource. The source list rows ask for both "Icon_PresetGobo.png"
    // and "Icon_PresetGobo", and both must lead to the image set Icon_PresetGobo.
    const char* asked;    // the name the code asks for
    // For an image set this has no extension, because ShippedFile is asked for the file of a given
    // scale; for a single picture it includes ".png". The coverage test relies on this difference
    // when it matches the shipped files against the rows.
    const char* resource; // the picture behind it: an image set's base name or a single file
    Kind kind;
    // It comes last and has a default, so rows whose picture comes straight from AppResources can
    // leave it out.
    Via via = Via::Resources;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Named. Without it PrintToString would show the struct's raw bytes instead of a readable row.
void PrintTo(const Named& n, std::ostream* os) { *os << n.place << ": " << n.asked; }

// Short names for the two kinds, so that each row of the table stays on one line.
constexpr Kind S = Kind::ImageSet;
constexpr Kind F = Kind::Single;

// The table serves in both directions: one test walks the rows and loads each picture, the other
// collects the names and looks for ribbon names or shipped files without a row. A new ribbon icon
// or a new file under :/icons therefore needs a row here. The order has no effect, and a resource
// may appear in several rows, since the second test gathers them in sets.
const Named kNames[] = {
    // The ribbon's icon table.
    {"ribbon", "Icon_ToolNewChannel", "Icon_RigData_AddFixtures", S, Via::Ribbon},
    {"ribbon", "Icon_ToolDeleteChannel", "Icon_RigData_DeleteFixtures", S, Via::Ribbon},
    {"ribbon", "Icon_ToolDuplicateChannel", "Icon_RigData_DuplicateFixtures", S, Via::Ribbon},
    {"ribbon", "Icon_LEDMenu", "Icon_RigData_MenuDIP", S, Via::Ribbon},
    {"ribbon", "Icon_DMXPatch", "Icon_RigData_Patch", S, Via::Ribbon},
    {"ribbon", "Icon_ToolColumns", "Icon_RigData_Columns", S, Via::Ribbon},
    {"ribbon", "Icon_UpdateFromPatch", "Icon_RigData_UpdateFromPatch", S, Via::Ribbon},
    {"ribbon", "Icon_AddLoad", "Icon_WheelLoads_AddLoad", S, Via::Ribbon},
    {"ribbon", "Icon_DeleteLoad", "Icon_WheelLoads_DeleteLoad", S, Via::Ribbon},
    {"ribbon", "Icon_CopyLoad", "Icon_WheelLoads_CopyLoad", S, Via::Ribbon},
    {"ribbon", "Icon_RenameLoad", "Icon_WheelLoads_RenameLoad", S, Via::Ribbon},
    {"ribbon", "Icon_AddGobo", "Icon_WheelLoads_AddGobo", S, Via::Ribbon},
    {"ribbon", "Icon_DeleteGobo", "Icon_WheelLoads_DeleteGobo", S, Via::Ribbon},
    {"ribbon", "Icon_EditGobo", "Icon_WheelLoads_EditGobo", S, Via::Ribbon},
    {"ribbon", "Icon_Presets", "Icon_PresetDoc_Preset", S, Via::Ribbon},
    {"ribbon", "Icon_Fixture", "Icon_PresetDoc_Fixture", S, Via::Ribbon},
    {"ribbon", "Icon_AddPresets", "Icon_PresetDoc_AddPresets", S, Via::Ribbon},
    {"ribbon", "Icon_DeletePresets", "Icon_PresetDoc_DeletePresets", S, Via::Ribbon},
    {"ribbon", "Icon_AddPresetChannels", "Icon_PresetDoc_AddChannels", S, Via::Ribbon},
    {"ribbon", "Icon_DeletePresetChannels", "Icon_PresetDoc_DeleteChannels", S, Via::Ribbon},
    {"ribbon", "Icon_Clear_Focussed", "Icon_PresetDoc_ClearFocussed", S, Via::Ribbon},
    {"ribbon", "Icon_FirstUsedCue", "Icon_PresetDoc_SetFirstUsedCue", S, Via::Ribbon},
    {"ribbon", "Icon_Highlight", "Icon_PresetDoc_Highlight", S, Via::Ribbon},
    {"ribbon", "Icon_HideOthers", "Icon_PresetDoc_HideOthers", S, Via::Ribbon},
    {"ribbon", "Icon_ReconcileConsoleData", "Icon_PresetDoc_ReconcileWithConsoleData", S, Via::Ribbon},
    {"ribbon", "Icon_FollowConsole", "Icon_PresetDoc_FollowConsole", S, Via::Ribbon},
    {"ribbon", "Icon_ToolAddCue", "4a Add Cue-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_ToolDeleteCue", "4b Delete Cue-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_ToolAddPart", "4c Add Part-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_ToolDeletePart", "4d Delete Part-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_AddSeparator", "4i Add Seperator-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_DeleteSeparator", "4j Delete Separator-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_ToolCueList", "Icon_CueList_CueList", S, Via::Ribbon},
    {"ribbon", "Icon_ToolAddCueList", "4f Add Cue List-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_ToolDeleteCueList", "4g Delete Cue List-01.png", F, Via::Ribbon},
    {"ribbon", "Icon_MSC", "Icon_MSC.png", F, Via::Ribbon},
    {"ribbon", "Icon_Camera", "Icon_CueList_Camera", S, Via::Ribbon},
    {"ribbon", "Icon_CueListView", "Icon_CueList_List", S, Via::Ribbon},
    {"ribbon", "Icon_CueView", "Icon_CueList_Cue", S, Via::Ribbon},
    {"ribbon", "Icon_SelectCue", "Icon_CueList_SelectCue", S, Via::Ribbon},
    {"ribbon", "Icon_ShowCueParts", "Icon_CueList_ShowCueParts", S, Via::Ribbon},
    {"ribbon", "Icon_HideCueParts", "Icon_CueList_HideCueParts", S, Via::Ribbon},
    {"ribbon", "Icon_ShowPhotoAnnotations", "Icon_CueList_ShowPhotoAnnotations", S, Via::Ribbon},
    {"ribbon", "Icon_HidePhotoAnnotations", "Icon_CueList_HidePhotoAnnotations", S, Via::Ribbon},
    {"ribbon", "Icon_CueData", "Icon_ConsoleData_CueData", S, Via::Ribbon},
    {"ribbon", "Icon_ChannelData", "Icon_ConsoleData_ChannelData", S, Via::Ribbon},
    {"ribbon", "Icon_PresetData", "Icon_ConsoleData_PresetData", S, Via::Ribbon},
    {"ribbon", "Icon_PatchData", "Icon_ConsoleData_PatchData", S, Via::Ribbon},
    {"ribbon", "Icon_CueLinkedCommands", "Icon_ConsoleData_CueLinkedCommands", S, Via::Ribbon},
    {"ribbon", "Icon_ChannelUsage", "Icon_ConsoleData_ChannelUsage", S, Via::Ribbon},
    {"ribbon", "Icon_ImportLog", "Icon_ConsoleData_ImportLog", S, Via::Ribbon},
    {"ribbon", "Icon_GroupData", "Icon_ConsoleData_GroupData", S, Via::Ribbon},
    {"ribbon", "Icon_EffectData", "Icon_ConsoleData_EffectData", S, Via::Ribbon},
    {"ribbon", "Report_Print", "Icon_Report_Print", S, Via::Ribbon},
    {"ribbon", "Report_SavePDF", "Icon_Report_SavePDF", S, Via::Ribbon},
    {"ribbon", "Report_Refresh", "Icon_Report_Refresh", S, Via::Ribbon},
    {"ribbon", "Report_EditTemplate", "Icon_Report_EditTemplate", S, Via::Ribbon},
    {"ribbon", "Report_NewTemplate", "Icon_Report_NewTemplate", S, Via::Ribbon},
    // The main window's status bar.
    {"status bar", "Red_Dot", "Red_Dot", S},
    {"status bar", "Green_Dot", "Green_Dot", S},
    {"status bar", "Red_Camera", "Red_Camera", S},
    {"status bar", "Green_Camera", "Green_Camera", S},
    {"status bar", "ClickPatch", "ClickPatch", S},
    {"status bar", "ScriptIcon", "ScriptIcon", S},
    {"status bar", "ScriptIconRed", "ScriptIconRed", S},
    {"status bar", "Progress_00", "Progress_00", S},
    {"status bar", "Progress_05", "Progress_05", S},
    {"status bar", "Progress_10", "Progress_10", S},
    {"status bar", "Progress_15", "Progress_15", S},
    {"status bar", "Progress_20", "Progress_20", S},
    {"status bar", "Progress_25", "Progress_25", S},
    {"status bar", "Progress_30", "Progress_30", S},
    {"status bar", "Progress_40", "Progress_40", S},
    {"status bar", "Progress_50", "Progress_50", S},
    {"status bar", "Progress_60", "Progress_60", S},
    {"status bar", "Progress_70", "Progress_70", S},
    {"status bar", "Progress_80", "Progress_80", S},
    {"status bar", "Progress_90", "Progress_90", S},
    {"status bar", "Progress_100", "Progress_100", S},
    // The preset data view's source list: the preset-type icons and the channel items.
    {"preset data source list", "Icon_PresetAll.png", "Icon_PresetAll", S, Via::SourceList},
    {"preset data source list", "Icon_PresetDimmer.png", "Icon_PresetDimmer", S, Via::SourceList},
    {"preset data source list", "Icon_PresetPanTilt.png", "Icon_PresetPanTilt", S, Via::SourceList},
    {"preset data source list", "Icon_PresetGobo.png", "Icon_PresetGobo", S, Via::SourceList},
    {"preset data source list", "Icon_PresetColour.png", "Icon_PresetColour", S, Via::SourceList},
    {"preset data source list", "Icon_PresetBeam.png", "Icon_PresetBeam", S, Via::SourceList},
    {"preset data source list", "Icon_PresetFocus.png", "Icon_PresetFocus", S, Via::SourceList},
    {"preset data source list", "Icon_PresetControl.png", "Icon_PresetControl", S, Via::SourceList},
    {"preset data source list", "Icon_PresetShutters.png", "Icon_PresetShutters", S, Via::SourceList},
    {"preset data source list", "Icon_PresetVideo.png", "Icon_PresetVideo", S, Via::SourceList},
    {"preset data source list", "Icon_PresetCustom.png", "Icon_PresetCustom", S, Via::SourceList},
    {"preset data source list", "Icon_Channel.png", "Icon_Channel", S, Via::SourceList},
    // The wheel load list's headings.
    {"wheel load list", "Icon_PresetGobo", "Icon_PresetGobo", S, Via::SourceList},
    {"wheel load list", "Icon_PresetColour", "Icon_PresetColour", S, Via::SourceList},
    {"wheel load list", "Icon_TypeEffect", "Icon_TypeEffect", S, Via::SourceList},
    // The rig grid's mounting cells.
    {"rig grid", "Icon_Hang_Down", "Icon_Hang_Down", S},
    {"rig grid", "Icon_Hang_Floor", "Icon_Hang_Floor", S},
    {"rig grid", "Icon_Hang_Vertical_L", "Icon_Hang_Vertical_L", S},
    {"rig grid", "Icon_Hang_Vertical_R", "Icon_Hang_Vertical_R", S},
    {"rig grid", "Icon_Hang_VFront", "Icon_Hang_VFront", S},
    {"rig grid", "Icon_Hang_VRear", "Icon_Hang_VRear", S},
    // The script editor's toolbar.
    {"script toolbar", "Icon_ScriptingOpen", "Icon_ScriptingOpen", S},
    {"script toolbar", "Icon_ScriptingSave", "Icon_ScriptingSave", S},
    {"script toolbar", "Icon_ScriptingSaveAs", "Icon_ScriptingSaveAs", S},
    {"script toolbar", "Icon_ScriptingRun", "Icon_ScriptingRun", S},
    {"script toolbar", "Icon_ScriptingStop", "Icon_ScriptingStop", S},
    // The photo editor's drawing tools.
    {"photo editor", "Icon_Draw_Select", "Icon_Draw_Select", S},
    {"photo editor", "Icon_Draw_Rotate", "Icon_Draw_Rotate", S},
    {"photo editor", "Icon_Draw_Rect", "Icon_Draw_Rect", S},
    {"photo editor", "Icon_Draw_Text", "Icon_Draw_Text", S},
    {"photo editor", "Icon_Draw_Line", "Icon_Draw_Line", S},
    {"photo editor", "Icon_Draw_Free", "Icon_Draw_Free", S},
    {"photo editor", "Icon_Draw_Oval", "Icon_Draw_Oval", S},
    {"gobo library", "Icon_Find.png", "Icon_Find", S},
    // The photo canvases, their heads-up buttons and the no-photo picture.
    {"photo HUD", "HUD_BackArrow", "HUD_BackArrow", S},
    {"photo HUD", "HUD_NextArrow", "HUD_NextArrow", S},
    {"photo HUD", "HUD_Resize", "HUD_Resize", S},
    {"photo HUD", "HUD_EnterFullScreen", "HUD_EnterFullScreen", S},
    {"photo HUD", "HUD_ExitFullScreen", "HUD_ExitFullScreen", S},
    {"photo canvases", "Preset_Cue_NoImage", "Preset_Cue_NoImage", S},
    // The cue list's grid and photo panel, the preset documentation's photo controls.
    {"cue list grid", "Icon_Info", "Icon_Info", S},
    {"cue list grid and panel, preset documentation", "Icon_Camera", "Icon_Camera", S},
    {"preset documentation lock", "Icon_Lock", "Icon_Lock", S},
    {"preset documentation lock", "Icon_Unlock", "Icon_Unlock", S},
    {"preset documentation lock", "Icon_Unlock_Disabled", "Icon_Unlock_Disabled", S},
    {"preset documentation list", "Icon_Green_Tick", "Icon_Green_Tick", S, Via::FocusTick},
    {"preset documentation list", "Icon_Grey_Tick", "Icon_Grey_Tick", S, Via::FocusTick},
    {"launch window and About box", "SplashLogo.png", "SplashLogo.png", F},
    // The report designers' toolbars and orientation menu.
    {"report designer toolbar", "picDataConnect.png", "picDataConnect.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picNewReport.png", "picNewReport.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picOpenDocument.png", "picOpenDocument.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picSave.png", "picSave.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picPage.png", "picPage.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picPrint.png", "picPrint.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picBand.png", "picBand.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picRelations.png", "picRelations.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picStyles.png", "picStyles.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picDesign.png", "picDesign.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picFilter.png", "picFilter.png", F, Via::ReportToolbar},
    {"report designer toolbar", "picRun.png", "picRun.png", F, Via::ReportToolbar},
    {"report designer orientation menu", "picLandscape.png", "picLandscape.png", F, Via::ReportToolbar},
    {"report designer orientation menu", "PicPortrait.png", "PicPortrait.png", F, Via::ReportToolbar},
    // The report designer's object list and property list.
    {"report designer new objects", "picText.png", "picText.png", F, Via::NewObjectRow},
    {"report designer new objects", "picImage.png", "picImage.png", F, Via::NewObjectRow},
    {"report designer new objects", "picLine.png", "picLine.png", F, Via::NewObjectRow},
    {"report designer new objects", "picRect.png", "picRect.png", F, Via::NewObjectRow},
    {"report designer new objects", "picOval.png", "picOval.png", F, Via::NewObjectRow},
    {"report designer new objects", "picBarcode.png", "picBarcode.png", F, Via::NewObjectRow},
    {"property list", "ChkSmallWin.png", "ChkSmallWin.png", F, Via::PropertyList},
    {"property list", "ChkSmallCheckedWin.png", "ChkSmallCheckedWin.png", F, Via::PropertyList},
    {"property list", "ChkSmallOtherWin.png", "ChkSmallOtherWin.png", F, Via::PropertyList},
    {"property list", "picGradient.png", "picGradient.png", F, Via::PropertyList},
    {"report prompts", "picAppIcon64.png", "picAppIcon64.png", F, Via::AppIcon},
    // The style editor's segments and the parameter setup's user list buttons.
    {"style editor, parameter setup", "picAdd.png", "picAdd.png", F},
    {"style editor", "picEdit.png", "picEdit.png", F},
    {"style editor, parameter setup", "picDelete.png", "picDelete.png", F},
};

// What the place's own loader gives for the name, at the test screen's scale (1).
QImage loaded(const Named& n)
{
    const QString asked = QString::fromLatin1(n.asked);
    // Each loader returns from its own case; only Resources leaves the switch and reaches the last
    // line. There is no default case, so compilers that check switches over enums can warn when a
    // new loader has no case here.
    switch (n.via) {
    case Via::Ribbon: return windMain::Ico(asked);
    // This loader works on list items rather than bare names, so a real list with one section and
    // one item is built for each row. The braces are needed because the case declares local
    // variables.
    case Via::SourceList: {
        FGSourceList list;
        // The section goes in first, since AppendItem refers to it by this same title.
        list.AppendSection(QStringLiteral("SECTION"), true, false);
        auto item = std::make_shared<FGSourceListItem>();
        item->Name = QStringLiteral("entry");
        item->Icon = asked;
        list.AppendItem(item, QStringLiteral("SECTION"), -1, -1);
        const QIcon icon = list.ItemIcon(item);
        // A null icon is handed back as a null image, so the caller's comparison reports the row
        // by name. Otherwise the icon is drawn at 16 by 16 pixels at scale 1, to be compared with
        // the 1x file.
        return icon.isNull() ? QImage() : IconPixels(icon, QSize(16, 16), 1);
    }
    case Via::ReportToolbar: {
        const QIcon icon = tbMain::Picture(asked);
        // An icon has no single size of its own, so the size is read from the shipped file and the
        // picture is drawn unscaled. The file can be looked up by the asked name because in the
        // report toolbar rows the asked name and the resource are the same.
        return icon.isNull() ? QImage() : IconPixels(icon, ShippedFile(asked).size(), 1);
    }
    case Via::NewObjectRow: return ccPAF_Scroller::RowIcon(asked);
    case Via::PropertyList: return PAF_PropertyListKit::ListPicture(asked);
    // This loader takes no name: the row's asked name only appears in messages, and the row's
    // resource says which file the icon must match.
    case Via::AppIcon: return PreferencesModule::AppIcon();
    case Via::FocusTick:
        // Only the green name is tested, and any other name gets the grey tick. That fits the two
        // rows using this loader; a further tick would need its own branch. Both functions give
        // something to dereference, so they must not return null here.
        return asked == QLatin1String("Icon_Green_Tick") ? *cntPresetDocumentation::GreenTick()
                                                         : *cntPresetDocumentation::GreyTick();
    case Via::Resources: break;
    }
    // The flag tells the loader whether to look for an image set or a single file. The gobo
    // library row, for instance, passes "Icon_Find.png" with true, so an extension on the asked
    // name has to be accepted for an image set too.
    return AppResources::Picture(asked, n.kind == Kind::ImageSet);
}

// For each row the picture from the place's own loader is compared with the file read directly, so
// a wrong entry in a loader's own name table shows up as different pixels even when the loader
// does return a picture.
TEST(PicturesByName, EveryNameTheProgramAsksForGivesItsShippedPicture)
{
    for (const Named& n : kNames) {
        const QString resource = QString::fromLatin1(n.resource);
        // Scale 1 is the reference: the loaders are compared with it, and the sizes of the larger
        // files are worked out from it.
        const QImage file = ShippedFile(resource, 1);
        // An assertion, not an expectation: without the file there is nothing to compare with, so
        // the first missing one ends the whole test and the later rows are not looked at. The
        // other checks below let the loop go on.
        ASSERT_FALSE(file.isNull()) << ::testing::PrintToString(n) << ": no file " << n.resource;
        EXPECT_TRUE(SamePixels(loaded(n), file)) << ::testing::PrintToString(n) << " does not show " << n.resource;
        // The remaining checks concern the larger scales, which single pictures are not required
        // to have.
        if (n.kind != Kind::ImageSet)
            continue;
        // Three files means the 1x, 2x and 3x pictures. The loop below then checks that the larger
        // ones really have the larger size.
        EXPECT_EQ(AppResources::ImageSetFiles(resource).size(), 3) << ::testing::PrintToString(n);
        // QSize times an integer scales both sides, so a 16 by 16 picture needs 32 by 32 at 2x and
        // 48 by 48 at 3x. A null image has size 0 by 0 and would fail here as well.
        for (int factor : {2, 3})
            EXPECT_EQ(ShippedFile(resource, factor).size(), file.size() * factor)
                << ::testing::PrintToString(n) << " at " << factor << "x";
    }
}

// The reverse of the test above: it starts from the program's ribbon names and from the shipped
// files and looks for their rows. It loads no pictures; it only compares names.
TEST(PicturesByName, TheTableHoldsEveryRibbonNameAndEveryShippedPicture)
{
    QSet<QString> ribbon;
    QSet<QString> resources;
    for (const Named& n : kNames) {
        // Only ribbon rows count towards the ribbon names. "Icon_Camera" is also asked for by the
        // cue list grid, where it stands for another image set, so that row must not hide a
        // missing ribbon row.
        if (n.via == Via::Ribbon)
            ribbon.insert(QString::fromLatin1(n.asked));
        // Resources are gathered from all the rows, whatever their loader, because a shipped file
        // needs only one place that shows it.
        resources.insert(QString::fromLatin1(n.resource));
    }
    // This looks one way only, from the ribbon's names to the rows. A ribbon row whose name the
    // ribbon does not know is left to the test above, which loads it.
    for (const QString& name : windMain::IconNames())
        EXPECT_TRUE(ribbon.contains(name)) << name.toStdString() << " has no row";

    // A shipped picture no row names is one the table misses, or one the program no longer shows.
    QStringList files = QDir(QStringLiteral(":/icons")).entryList(QDir::Files);
    // Added by hand so that the logo is checked along with the files listed from :/icons.
    files << QStringLiteral("SplashLogo.png");
    for (const QString& file : files) {
        QString base = file;
        base.remove(QRegularExpression(QStringLiteral("(@[23]x)?\\.png$")));
        EXPECT_TRUE(resources.contains(file) || resources.contains(base)) << file.toStdString() << " is named by no row";
    }
}

// The windows whose buttons show a picture by name: each of those buttons shows one.
struct PictureButtons {
    // Only a label for failure messages.
    const char* window;
    // A function rather than a finished widget, so that each window is built when its turn comes
    // in the loop and not while the list is being set up. The caller owns the result, and the
    // concrete type is converted to QWidget on return.
    std::function<std::unique_ptr<QWidget>()> make;
    QStringList buttons; // object names of buttons and toolbar items
};

// Prints just the label, which is enough to tell the windows apart in a failure message.
void PrintTo(const PictureButtons& w, std::ostream* os) { *os << w.window; }

// This test asks only whether each button or toolbar item has an icon; whether a picture is the
// right one is settled by the pixel comparison in the first test. Constructing widgets requires a
// QApplication, so one must exist before this runs.
TEST(PicturesByName, EveryPictureButtonShowsAPicture)
{
    // The twelve items of the full report toolbar. The program's own variant below is checked for
    // nine of them, without Connect, NewReport and OpenReport.
    const QStringList reportItems{"Connect", "NewReport", "OpenReport", "SaveReport", "PageSetup",  "Print",
                                  "Bands",   "Relations", "Styles",     "Design",     "FilterData", "Run"};
    // The strings must equal the object names set in each window's code. Renaming an object there
    // without changing it here makes the lookup below fail.
    const PictureButtons windows[] = {
        {"script toolbar",
         [] { return std::make_unique<ToolbarScripting>(); },
         {"buttonOpen", "buttonSave", "buttonSaveAs", "buttonRun", "buttonStop"}},
        {"report designer toolbar", [] { return std::make_unique<tbMain>(); }, reportItems},
        {"program report designer toolbar",
         [] { return std::make_unique<tbMainORV>(); },
         {"SaveReport", "PageSetup", "Print", "Bands", "Relations", "Styles", "Design", "FilterData", "Run"}},
        {"photo editor",
         [] { return std::make_unique<dlogPhotoEdit>(); },
         {"bevlSelect", "bevlRotate", "bevlRect", "bevlText", "bevlLine", "bevlFreeHand", "bevlCircle"}},
        {"gobo library", [] { return std::make_unique<cntGoboLibrary>(); }, {"bevlSearch"}},
        {"style editor",
         [] { return std::make_unique<winStyleEditor>(); },
         {"segAddEditDelete0", "segAddEditDelete1", "segAddEditDelete2"}},
        {"parameter setup", [] { return std::make_unique<dlgDynamicParametersSetup>(); }, {"btnAdd", "btnRemove"}},
    };
    for (const PictureButtons& w : windows) {
        // The window lives for one pass of the loop and takes its child widgets with it, so the
        // pointers found below must not be kept beyond it. It is never shown; the icons are read
        // straight after construction.
        const std::unique_ptr<QWidget> window = w.make();
        for (const QString& name : w.buttons) {
            // Starts out null, so a name that is not found gives two failures: the missing button
            // and then the missing icon.
            QIcon icon;
            // findChild searches the whole tree below the window, not just its direct children.
            // Buttons are tried first and actions second, because toolbar items may be QAction
            // objects, which are not widgets; if both carried the same name, the button would be
            // the one checked.
            if (auto* button = window->findChild<QAbstractButton*>(name))
                icon = button->icon();
            else if (auto* action = window->findChild<QAction*>(name))
                icon = action->icon();
            else
                ADD_FAILURE() << ::testing::PrintToString(w) << ": no button " << name.toStdString();
            // An expectation, so the remaining buttons and windows are still checked after a
            // failure.
            EXPECT_FALSE(icon.isNull()) << ::testing::PrintToString(w) << ": " << name.toStdString();
        }
    }
}

} // namespace
