/*
 * Checks the main window from outside: what its ribbon holds, which pictures its icons load, who
 * answers its menu items, how its console data buttons follow a state, what closing writes, and
 * how keys are handled. The expected ribbon, menus and owners stand in tables, and the tests walk
 * the live window against them. Window state is reached through a scope object with scripted
 * prompts or through the new-show base fixture, so dialog answers have to be queued before the
 * call that asks. The application object, preferences, language source and application menu table
 * are shared between tests, and several tear-downs here put such state back.
 */
#include "EndlessWorker.h"
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "common/preferences/modPreferences.h"
#include "cues/cuelist/cntCueList.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/MenuBar1.h"
#include "mainwindow/windMain.h"
#include "rig/systems/windSystems.h"
#include "photos/reference/windReferenceImages.h"
#include "platform/files/AppResources.h"
#include "platform/runtime/WorkerThread.h"
#include "platform/text/LocalizedStrings.h"
#include "platform/menus/MenuHandlerTable.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/StatusBar.h"
#include "scripting/CScript.h"
#include "support/CaptionFit.h"

#include <QFile>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace {

// ---------------------------------------------------------------------------
// Ribbon content: every tab, section, button and separator in order, with the
// language constant behind each caption (null for a fixed caption).
// ---------------------------------------------------------------------------

struct RibbonRow {
    char kind; // 'T' tab, 'S' section, 'B' button, '-' separator
    // Compared with the Name of a tab, section or button. A separator's id is left empty and is
    // not compared.
    const char* id;
    const char* constant;
    const char* caption;
    // Used as a lookup key for windMain::Ico, so the test compares pictures and not just names. An
    // empty string means the button must have a null icon.
    const char* icon; // buttons: the icon name ("" none)
    // Separators state a width too, and theirs is checked. For a section the walk expects 0
    // without reading this field, and for a tab it checks no width.
    int width;        // buttons and separators
    bool hasMenu;
};

// Nesting is given by order alone: a section belongs to the nearest tab row above it and a button
// to the nearest section row. A row added or removed in the wrong place shifts every later
// comparison, so one slip here shows up as a long run of failures; the first of them is the one to
// read.
const RibbonRow kRibbon[] = {
    {'T', "RigData", "kToolTabRigData", "Rig Data (&1)", "", 0, false},
    {'S', "SectionEdit", "kRigToolbarSectionEdit", "Edit", "", 0, false},
    {'B', "AddFixture", "kRigToolbarAddFixtures", "Add Fixtures", "Icon_ToolNewChannel", 100, false},
    {'B', "DeleteFixture", "kRigToolbarDeleteFixtures", "Delete Fixtures", "Icon_ToolDeleteChannel", 100, false},
    {'B', "DuplicateFixture", "kRigToolbarDuplicateFixtures", "Duplicate Fixtures", "Icon_ToolDuplicateChannel", 100, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "MenuDIP", "kRigToolbarMenuDIP", "Menu/DIP", "Icon_LEDMenu", 80, false},
    {'B', "Patch", "kRigToolbarPatch", "Patch", "Icon_DMXPatch", 80, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "RigColumns", "kRigToolbarColumns", "Columns", "Icon_ToolColumns", 80, false},
    {'S', "SectionConsole", nullptr, "Console", "", 0, false},
    {'B', "UpdateFromConsolePatch", nullptr, "Update From Patch", "Icon_UpdateFromPatch", 90, false},

    {'T', "WheelLoads", "kToolTabLoad", "Wheel Loads (&2)", "", 0, false},
    {'S', "SectionLoads", "kLoadToolbarSectionLoad", "Wheel Load", "", 0, false},
    {'B', "AddLoad", "kLoadToolbarAddLoad", "Add Load", "Icon_AddLoad", 90, false},
    {'B', "DeleteLoad", "kLoadToolbarDeleteLoad", "Delete Load", "Icon_DeleteLoad", 90, false},
    {'B', "CopyLoad", "kLoadToolbarCopyLoad", "Copy Load", "Icon_CopyLoad", 90, false},
    {'B', "RenameLoad", "kLoadToolbarRenameLoad", "Rename Load", "Icon_RenameLoad", 90, false},
    {'S', "SectionGoboLib", "kLoadToolbarSectionGoboLibrary", "Gobo Library", "", 0, false},
    {'B', "AddGobo", "kLoadToolbarAddGobo", "Add Gobo", "Icon_AddGobo", 90, false},
    {'B', "DeleteGobo", "kLoadToolbarDeleteGobo", "Delete Gobo", "Icon_DeleteGobo", 90, false},
    {'B', "EditGobo", "kLoadToolbarEditGobo", "Edit Gobo", "Icon_EditGobo", 90, false},

    {'T', "PresetDocumentation", "kToolTabPresetDocumentation", "Preset Documentation (&3)", "", 0, false},
    {'S', "SectionView", "kPresetDocToolbarSectionView", "View", "", 0, false},
    {'B', "Presets", "kPresetDocToolbarPresets", "Presets", "Icon_Presets", 80, false},
    {'B', "Fixture", "kPresetDocToolbarFixture", "Fixture", "Icon_Fixture", 80, false},
    {'S', "SectionDocumentation", "kPresetDocToolbarSectionDocumentation", "Documentation", "", 0, false},
    {'B', "AddPresets", "kPresetDocToolbarAddPresets", "Add Presets", "Icon_AddPresets", 90, false},
    {'B', "DeletePresets", "kPresetDocToolbarDeletePresets", "Delete Presets", "Icon_DeletePresets", 90, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "AddChannels", "kPresetDocToolbarAddChannels", "Add Channels", "Icon_AddPresetChannels", 110, false},
    {'B', "DeleteChannels", "kPresetDocToolbarDeleteChannels", "Delete Channels", "Icon_DeletePresetChannels", 110, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "ClearFocussed", "kPresetDocToolbarClearFocussed", "Clear Focussed", "Icon_Clear_Focussed", 80, true},
    {'B', "SetFirstUsedCue", "kPresetDocToolbarSetFirstUsedCue", "Set First Used Cue", "Icon_FirstUsedCue", 80, true},
    {'B', "ReconcileWithConsoleData", "kPresetDocToolbarReconcileWithConsoleData", "Reconcile with Console Data",
     "Icon_ReconcileConsoleData", 100, false},
    {'B', "PresetDocFollowConsole", "kPresetDocToolbarFollowConsole", "Follow Console", "Icon_FollowConsole", 100, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "Highlight", "kPresetDocToolbarHighlight", "Highlight", "Icon_Highlight", 0, false},
    {'B', "HideOthers", "kPresetDocToolbarHideOthers", "Hide Others", "Icon_HideOthers", 0, false},
    {'B', "HighlightColour", "kPresetDocToolbarHighlightColour", "Highlight Colour", "", 0, false},

    {'T', "CueList", "kToolTabCueList", "Cue List (&4)", "", 0, false},
    {'S', "SectionCueListView", "kCueListToolbarSectionView", "View", "", 0, false},
    {'B', "ListView", "kCueListToolbarViewList", "List", "Icon_CueListView", 80, false},
    {'B', "CueView", "kCueListToolbarViewCue", "Cue", "Icon_CueView", 80, false},
    {'S', "SectionCueListDocumentation", "kCueListToolbarSectionDocumentation", "Documentation", "", 0, false},
    {'B', "CueList", nullptr, "Cue List", "Icon_ToolCueList", 80, true},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "CueListColumns", "kCueListToolbarColumns", "Columns", "Icon_ToolColumns", 80, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "SelectCue", "kCueListToolbarSelectCue", "Select Cue", "Icon_SelectCue", 80, false},
    {'B', "HideCueParts", "kCueListToolbarHideCueParts", "Hide Cue Parts", "Icon_ShowCueParts", 80, false},
    {'B', "HidePhotoAnnotations", "kCueListToolbarHidePhotoDrawing", "Hide Photo Annotations", "Icon_ShowPhotoAnnotations", 80,
     false},
    {'S', "SectionCueListControl", "kCueListToolbarSectionControl", "Control", "", 0, false},
    {'B', "MSCTrigger", "kCueListToolbarTrigger", "Follow Console", "Icon_FollowConsole", 80, false},
    {'B', "AutoPhoto", "kCueListToolbarAutoPhoto", "Auto Photograph", "Icon_Camera", 80, false},

    {'T', "ConsoleData", "kToolTabConsoleData", "Console Data (&5)", "", 0, false},
    {'S', "DataType", "kConsoleDataToolbarSectionDataType", "Data Type", "", 0, false},
    {'B', "CueData", "kConsoleDataToolbarCueData", "Cue Data", "Icon_CueData", 80, false},
    {'B', "ChannelData", "kConsoleDataToolbarChannelData", "Channel Data", "Icon_ChannelData", 80, false},
    {'B', "PresetData", nullptr, "Preset Data", "Icon_PresetData", 80, false},
    {'B', "PatchData", "kConsoleDataToolbarPatchData", "Patch Data", "Icon_PatchData", 80, false},
    {'B', "GroupData", nullptr, "Group Data", "Icon_GroupData", 80, false},
    {'B', "EffectData", nullptr, "Effect Data", "Icon_EffectData", 80, false},
    {'S', "Other", "kConsoleDataToolbarSectionOther", "Other", "", 0, false},
    {'B', "CueLinkedCommands", "kConsoleDataToolbarCueLinkedCommands", "Cue Linked Commands", "Icon_CueLinkedCommands", 80,
     false},
    {'B', "ChannelUsage", "kConsoleDataToolbarChannelUsage", "Channel Usage", "Icon_ChannelUsage", 80, false},
    {'B', "ImportLog", "kConsoleDataToolbarImportLog", "Import Log", "Icon_ImportLog", 80, false},

    {'T', "ReportPreview", "kToolTabReportPreview", "Report Preview (&6)", "", 0, false},
    {'S', "Preview", "kReportPreviewToolbarSectionPreview", "Preview", "", 0, false},
    {'B', "ReportPrint", "kReportPreviewToolbarPrint", "Print", "Report_Print", 80, false},
    {'B', "ReportSavePDF", "kReportPreviewToolbarSaveAsPDF", "Save as PDF", "Report_SavePDF", 80, false},
    {'-', "", nullptr, "", "", 8, false},
    {'B', "ReportRefresh", "kReportPreviewToolbarRefresh", "Refresh Preview", "Report_Refresh", 100, false},
    {'S', "TemplateEditor", "kReportPreviewToolbarSectionEditor", "Editor", "", 0, false},
    {'B', "ReportTemplateEditor", "kReportPreviewToolbarTemplateEditor", "Template Editor", "Report_EditTemplate", 100, true},
};

// Works like the constant and caption of a ribbon row: the text is expected in the default
// language, the bracketed constant in the second one.
struct MenuEntry {
    const char* constant;
    const char* text;
};

// Both menu tables must hold exactly four entries, because expectMenu takes a reference to an
// array of four. A fifth entry would not compile until that signature and its loop are changed.
const MenuEntry kFirstUsedCueMenu[] = {
    {"kPresetDocToolbarSetFirstUsedCue_Selected", "For Selected Channels"},
    {"kPresetDocToolbarSetFirstUsedCue_Preset", "For Channels in Selected Presets"},
    {"kPresetDocToolbarSetFirstUsedCue_All", "For Channels in All Presets"},
    {"kPresetDocToolbarSetFirstUsedCue_AllPresets", "For All Presets (Not Channels)"},
};
// Texts are compared exactly, so the dots and the trailing space of the last entry are part of
// what is expected.
const MenuEntry kTemplateEditorMenu[] = {
    {"kReportPreviewToolbarTemplateNew", "New report template..."},
    {"kReportPreviewToolbarTemplateOpen", "Open report template..."},
    {"kReportPreviewToolbarTemplateEditCurrent", "Edit current report template"},
    {"kReportPreviewToolbarTemplateCopyAndEditCurrent", "Copy current report template and edit "},
};

// A second language: every constant of the window's strings reads "<name>".
LocalizedStrings::Source bracketedNames()
{
    // The default text passed as second argument is ignored. For example
    // "modWindMainLanguageStrings.kToolTabLoad" gives "<kToolTabLoad>", which makes every
    // constant's text unique even where two defaults are equal. Names from other string groups
    // give nullopt, so this source supplies no text for them.
    return [](const QString& name, const QString&) -> std::optional<QString> {
        const QString prefix = QStringLiteral("modWindMainLanguageStrings.");
        if (!name.startsWith(prefix))
            return std::nullopt;
        return QLatin1Char('<') + name.mid(prefix.size()) + QLatin1Char('>');
    };
}

// Mirrors bracketedNames on the expecting side. With translated set, "kRigToolbarPatch" and
// "Patch" give "<kRigToolbarPatch>", while a null constant with "Console" still gives "Console".
// Both functions have to build the brackets in the same way.
QString expectedText(const char* constant, const char* text, bool translated)
{
    if (translated && constant)
        return QLatin1Char('<') + QString::fromLatin1(constant) + QLatin1Char('>');
    return QString::fromLatin1(text);
}

// The ASSERT lines leave this helper and not the calling test, so a missing menu is reported and
// the caller goes on to the next one. The button name is passed just to label failures.
void expectMenu(const MenuItem::Ptr& menu, const MenuEntry (&entries)[4], bool translated, const char* button)
{
    ASSERT_TRUE(menu) << button;
    // Has to stop here on a mismatch, as the loop below reads items 0 to 3 without a further
    // check.
    ASSERT_EQ(menu->Count(), 4) << button;
    EXPECT_TRUE(menu->Text.isEmpty()) << button;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(menu->Item(i)->Text, expectedText(entries[i].constant, entries[i].text, translated)) << button << " " << i;
}

// Walks the ribbon row by row against the table.
void expectRibbon(RibbonCanvas& ribbon, bool translated)
{
    // The pointers refer straight into kRibbon, which lives for the whole program, so they stay
    // valid after the loop.
    std::vector<const RibbonRow*> rows;
    for (const RibbonRow& r : kRibbon)
        rows.push_back(&r);
    size_t next = 0;
    // Hands out the next table row and checks its kind against what the walk has just met in the
    // ribbon. A wrong kind is recorded but the row is still returned, so the walk goes on. Past
    // the end of the table it returns null, and callers must then return, since there is nothing
    // left to compare.
    auto row = [&](char kind) -> const RibbonRow* {
        if (next >= rows.size()) {
            ADD_FAILURE() << "the ribbon holds more than the table";
            return nullptr;
        }
        // The index moves on before the message is built, so "row 1" in a failure means the first
        // row of the table.
        const RibbonRow* r = rows[next++];
        EXPECT_EQ(r->kind, kind) << "row " << next << " (" << r->id << ")";
        return r;
    };
    for (const auto& tab : ribbon.Tabs) {
        const RibbonRow* t = row('T');
        if (!t)
            return;
        EXPECT_EQ(tab->Name, QString::fromLatin1(t->id));
        EXPECT_EQ(tab->Caption, expectedText(t->constant, t->caption, translated)) << t->id;
        EXPECT_TRUE(tab->Visible && tab->Icon.isNull() && tab->IconName.isEmpty()) << t->id;
        for (const auto& section : tab->Sections) {
            const RibbonRow* s = row('S');
            if (!s)
                return;
            EXPECT_EQ(section->Name, QString::fromLatin1(s->id));
            EXPECT_EQ(section->Caption, expectedText(s->constant, s->caption, translated)) << s->id;
            EXPECT_EQ(section->DefaultWidth, 0) << s->id;
            EXPECT_TRUE(section->Enabled && section->Visible && !section->hasOptions) << s->id;
            for (const auto& b : section->Buttons) {
                // Separators sit in the same list as the buttons and use up a table row of their
                // own, which keeps both sequences in step.
                const RibbonRow* e = row(b->Separator ? '-' : 'B');
                if (!e)
                    return;
                // Width and visibility hold for separators as well, so they are checked before the
                // separators are skipped. The remaining checks concern captions, icons and menus,
                // which the separator rows do not describe.
                EXPECT_EQ(b->DefaultWidth, e->width) << e->id;
                EXPECT_TRUE(b->Visible) << e->id;
                if (b->Separator)
                    continue;
                EXPECT_EQ(b->Name, QString::fromLatin1(e->id));
                EXPECT_EQ(b->Caption, expectedText(e->constant, e->caption, translated)) << e->id;
                EXPECT_EQ(b->HasMenu, e->hasMenu) << e->id;
                EXPECT_FALSE(b->Horizontal) << e->id;
                EXPECT_TRUE(b->SmallIcon.isNull() && b->HelpTag.isEmpty()) << e->id;
                const QString icon = QString::fromLatin1(e->icon);
                if (icon.isEmpty()) {
                    EXPECT_TRUE(b->Icon.isNull()) << e->id;
                } else {
                    EXPECT_FALSE(b->Icon.isNull()) << e->id;
                    // Equal cache keys mean that both images share the same data. This is stricter
                    // than equal pixels: the button must show the very picture that the icon table
                    // keeps, not a second loaded copy.
                    EXPECT_EQ(b->Icon.cacheKey(), windMain::Ico(icon).cacheKey()) << e->id << " shows " << e->icon;
                }
                // Only the rig data tab's buttons carry their icon's name.
                EXPECT_EQ(b->IconName, tab->Name == QLatin1String("RigData") ? icon : QString()) << e->id;
            }
        }
    }
    // Catches a ribbon that is shorter than the table. The opposite case, a ribbon with extra
    // elements, is reported by the row function.
    EXPECT_EQ(next, rows.size()) << "the ribbon lacks rows of the table";
    // The table rows say only whether a button has a menu, so the entries of these two are
    // compared separately, after the walk.
    expectMenu(ribbon.GetButton(QStringLiteral("SetFirstUsedCue"))->Menu, kFirstUsedCueMenu, translated, "SetFirstUsedCue");
    expectMenu(ribbon.GetButton(QStringLiteral("ReportTemplateEditor"))->Menu, kTemplateEditorMenu, translated,
               "ReportTemplateEditor");
}

// The members are built in the order they are declared and destroyed in reverse. The scoped object
// is made from prompts, so prompts must stay declared above it and outlives it.
class RibbonDefinition : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    // A test may have installed the bracketed language, which is global. Resetting it here also
    // works when an assertion has ended the test early, so that later tests see the default texts
    // again.
    void TearDown() override { LocalizedStrings::SetSource({}); }
};

TEST_F(RibbonDefinition, EveryElementHasItsCaptionIconWidthAndMenu)
{
    windMain window;
    // The window lives on the stack. With delete-on-close set, Qt would call delete on it after a
    // close, which is invalid for a stack object. The same line follows the other local windows
    // below for this reason.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    expectRibbon(*window.ribbMain(), false);
    EXPECT_EQ(window.ribbMain()->HideButtonLeft, 99999);
    EXPECT_TRUE(window.ribbMain()->Animate);
    EXPECT_EQ(window.ribbMain()->Style(), 0);
}

TEST_F(RibbonDefinition, ConstantCaptionsFollowTheLanguageAndFixedOnesStay)
{
    // Two constants with the same default ("Columns", "Follow Console") are
    // told apart only by another language.
    LocalizedStrings::SetSource(bracketedNames());
    // Built after the source is set, because the test makes no later call that would make an
    // existing window read its captions again.
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    expectRibbon(*window.ribbMain(), true);
}

TEST_F(RibbonDefinition, ANewWindowStartsFromAFreshRibbon)
{
    {
        // The inner block destroys the first window before the second is built, so anything found
        // on the second one must have survived outside the first, for example in a shared ribbon
        // definition.
        windMain first;
        first.setAttribute(Qt::WA_DeleteOnClose, false);
        first.ribbMain_Action(QStringLiteral("section"), QStringLiteral("Highlight"));
        first.ribbMain_Action(QStringLiteral("section"), QStringLiteral("HideCueParts"));
        first.SetPresetDocToolbar(2);
        // Shows that the changes really took hold on the first window. Without these two checks
        // the test would also pass if the calls above did nothing.
        ASSERT_TRUE(first.ribbMain()->GetButton(QStringLiteral("Highlight"))->Selected);
        ASSERT_TRUE(first.ribbMain()->GetButton(QStringLiteral("AddPresets"))->Enabled);
    }
    windMain second;
    second.setAttribute(Qt::WA_DeleteOnClose, false);
    expectRibbon(*second.ribbMain(), false);
    // The table walk does not look at Selected or Enabled, so the two states changed on the first
    // window are checked by hand.
    EXPECT_FALSE(second.ribbMain()->GetButton(QStringLiteral("Highlight"))->Selected);
    EXPECT_FALSE(second.ribbMain()->GetButton(QStringLiteral("AddPresets"))->Enabled);
}

// ---------------------------------------------------------------------------
// Ribbon icons
// ---------------------------------------------------------------------------

// The icon table lists 58 names.
constexpr qsizetype kIconCount = 58;

// Compares pictures in two ways. Cache keys show that repeated lookups return the same kept image,
// while the image comparison shows that two names do not have equal contents. With 58 names this
// makes 58 * 57 / 2 = 1653 pairs.
TEST(RibbonIconTable, HoldsItsNamesOnceEachAndEveryOneGivesItsOwnKeptPicture)
{
    const QStringList names = windMain::IconNames();
    EXPECT_EQ(names.size(), kIconCount);
    QSet<QString> seen;
    // Filled in the order of names, so index i here is also the index of the name that gave the
    // picture. The failure message relies on that.
    std::vector<QImage> pictures;
    for (const QString& name : names) {
        // Names compare without regard to letter case, so a second spelling
        // of one would never be reached.
        EXPECT_FALSE(seen.contains(name.toCaseFolded())) << qPrintable(name) << " stands twice";
        seen.insert(name.toCaseFolded());
        const QImage picture = windMain::Ico(name);
        // Stops at the first missing picture, because null images would make the comparisons below
        // meaningless.
        ASSERT_FALSE(picture.isNull()) << qPrintable(name) << " loads no picture";
        EXPECT_EQ(windMain::Ico(name).cacheKey(), picture.cacheKey()) << qPrintable(name);
        // Looks the name up again in capitals: a lookup that minds letter case would give no
        // picture or a separately loaded one, and either has another key.
        EXPECT_EQ(windMain::Ico(name.toUpper()).cacheKey(), picture.cacheKey()) << qPrintable(name);
        // A name's picture is its own, not one of a neighbour's.
        for (size_t i = 0; i < pictures.size(); ++i)
            EXPECT_NE(picture, pictures[i]) << qPrintable(name) << " shows the picture of " << qPrintable(names[qsizetype(i)]);
        // Added after the loop, so that a picture is not compared with itself.
        pictures.push_back(picture);
    }
}

TEST(RibbonIconTable, ImageSetsAndSinglePicturesLoadFromTheirOwnFiles)
{
    // The lookup name and the resource name can differ, as here, so the pairs are spelled out.
    // Images are compared by content, which means the two sides may be separate copies.
    EXPECT_EQ(windMain::Ico(QStringLiteral("Icon_ToolNewChannel")),
              AppResources::Picture(QStringLiteral("Icon_RigData_AddFixtures"), true));
    // The file keeps its misspelt name.
    EXPECT_EQ(windMain::Ico(QStringLiteral("Icon_AddSeparator")),
              AppResources::Picture(QStringLiteral("4i Add Seperator-01.png"), false));
    EXPECT_EQ(windMain::Ico(QStringLiteral("Report_Print")), AppResources::Picture(QStringLiteral("Icon_Report_Print"), true));
}

TEST_F(RibbonDefinition, EveryButtonButTheColourOneShowsAPictureOfTheIconTable)
{
    // Collecting keys works because repeated lookups of a name return the same image, as the icon
    // table test checks. If Ico loaded a new copy on every call, no button would match.
    QSet<qint64> tablePictures;
    for (const QString& name : windMain::IconNames())
        tablePictures.insert(windMain::Ico(name).cacheKey());
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    int buttons = 0;
    for (const auto& tab : window.ribbMain()->Tabs)
        for (const auto& section : tab->Sections)
            for (const auto& b : section->Buttons) {
                // HighlightColour is the one button whose row in the ribbon table has an empty
                // icon name, and the walk there expects its icon to be null.
                if (b->Separator || b->Name == QLatin1String("HighlightColour"))
                    continue;
                ++buttons;
                ASSERT_FALSE(b->Icon.isNull()) << qPrintable(b->Name) << " has no icon";
                EXPECT_TRUE(tablePictures.contains(b->Icon.cacheKey())) << qPrintable(b->Name);
            }
    // Guards against a pass without any work, which an empty ribbon would otherwise give.
    EXPECT_GT(buttons, 0);
}

TEST(RibbonIconNames, OtherNamesGiveNoPicture)
{
    // These are near misses of real names: the empty name, the bare prefix, a trailing space, a
    // name without its prefix, and "Icon_Report_Print", which is the resource behind
    // "Report_Print" but no lookup name itself.
    for (const char* name : {"", "Icon_", "Icon_ToolNewChannel ", "Print", "Icon_Report_Print", "Red_Dot"})
        EXPECT_TRUE(windMain::Ico(QString::fromLatin1(name)).isNull()) << name;
}

// ---------------------------------------------------------------------------
// Who answers each menu item: the window (W), the application (A) or nobody.
// ---------------------------------------------------------------------------

struct MenuMark {
    // Also becomes the name of the test instance. GoogleTest accepts only letters, digits and
    // underscores there and needs each name to be unique, so an item may stand once in the table.
    const char* item;
    char mark; // 'W', 'A' or '-'
};

// GoogleTest finds this overload through the type's namespace and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct. The other PrintTo functions serve
// the same purpose.
void PrintTo(const MenuMark& m, std::ostream* os) { *os << m.item << " " << m.mark; }

// A mark is checked against both handler tables. 'W' means the window has the item and the
// application does not, 'A' the reverse, and '-' neither. An item registered in both therefore
// fails whatever its mark, and moving a handler from one owner to the other needs a change here.
const MenuMark kMenuMarks[] = {
    {"FileNewShow", 'A'},
    {"FileOpenShow", 'A'},
    {"FileImportShow", 'W'},
    {"FileSaveShow", 'W'},
    {"FileSaveAsShow", 'W'},
    {"FileRebuildShowDocument", 'A'},
    {"FilePageSetup", 'W'},
    {"FilePrint", '-'},
    {"FilePreferences", 'A'},
    {"FileAbout", 'A'},
    {"ImportTextFile", 'A'},
    {"ImportLightwrightv5", 'A'},
    {"ImportVx76", '-'},
    {"ImportGoboLibrary", 'A'},
    {"ImportProfileLibrary", '-'},
    {"ImportConsoleLibrary", '-'},
    {"ImportConsoleDataGrandMA", 'A'},
    {"ImportConsoleDataGrandMA2", 'W'},
    {"ImportConsoleDataGrandMA3", 'W'},
    {"ImportConsoleDataASCII", '-'},
    {"ImportConsoleDataEOSCSV", 'A'},
    {"ImportConsoleDataVx76", 'W'},
    {"ImportConsoleDataWholeHog2", 'A'},
    {"ImportConsoleDataHog4XML", 'W'},
    {"ImportConsoleDataCueListCSV", 'A'},
    {"ExportTextFile", 'A'},
    {"ExportLightwright5", 'A'},
    {"ExportPhotos", 'W'},
    {"EditUndo", 'A'},
    {"EditRedo", 'A'},
    {"EditCut", '-'},
    {"EditCopy", '-'},
    {"EditPaste", '-'},
    {"EditClear", '-'},
    {"EditSelectAll", 'W'},
    {"EditDeselectAll", 'W'},
    {"EditShowHideChangedFieldFlags", 'W'},
    {"EditMenuClearChangedFieldFlags", 'W'},
    {"EditMenuClearReconciliationState", 'W'},
    {"EditSplitPreset", 'W'},
    {"EditResizeImages", 'W'},
    {"EditAddFixtures", 'W'},
    {"EditLocation_Rotation", 'W'},
    {"ShowProduction", 'W'},
    {"SetupCamera", 'W'},
    {"SetupImageWatchFolder", 'W'},
    {"SetupMSC", 'W'},
    {"SetupOSC", 'W'},
    {"ManageFixtureProfileLibrary", 'A'},
    {"ManagePositions", 'W'},
    {"ManageSystems", 'W'},
    {"ManageUniverses", 'W'},
    {"ManageFixtureTypes", 'W'},
    {"ManageConsoleData", 'W'},
    {"ManageReferenceImages", 'W'},
    {"ConsoleVx76", 'W'},
    {"ConsoleMA2Terminal", 'W'},
    {"ConsoleEOS", 'A'},
    {"ReportsManageTemplates", 'W'},
    {"ReportsRefreshReportList", 'W'},
    {"UtilitiesRigDataCounting", 'W'},
    {"UtilitiesDIPSwitchCalculator", 'A'},
    {"HelpApplicationName", '-'},
    {"HelpMenuHelpCheckForUpdates", 'A'},
};

class MenuAnswerer : public NewShowWindowTest, public ::testing::WithParamInterface<MenuMark> {
protected:
    // A full copy of the shared application table, kept so that other tests get back exactly the
    // handlers they had.
    MenuHandlerTable savedApplication;
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        savedApplication = MenuHandlerTable::Application();
        // Cleared first, so that handlers registered earlier by something else are not counted as
        // the application's own. After this the table holds what RegisterMenuHandlers puts in.
        MenuHandlerTable::Application().Clear();
        App::instance().RegisterMenuHandlers();
    }
    void TearDown() override
    {
        // Put back before the base class tears down, so its clean-up already runs with the earlier
        // handlers in place.
        MenuHandlerTable::Application() = savedApplication;
        NewShowWindowTest::TearDown();
    }
};

TEST_P(MenuAnswerer, ItemIsAnsweredByItsOwner)
{
    const MenuMark& m = GetParam();
    const QString item = QString::fromLatin1(m.item);
    // Needed most for the '-' items: a misspelt name is in neither handler table and would pass
    // both checks below without naming a real menu item.
    ASSERT_TRUE(MenuBar1::ImplicitInstance()->FindItem(item)) << "no such item in the menu bar";
    EXPECT_EQ(window->MenuHandlers().Has(item), m.mark == 'W');
    EXPECT_EQ(MenuHandlerTable::Application().Has(item), m.mark == 'A');
}

INSTANTIATE_TEST_SUITE_P(MenuTree, MenuAnswerer, ::testing::ValuesIn(kMenuMarks),
                         [](const ::testing::TestParamInfo<MenuMark>& info) { return std::string(info.param.item); });

// ---------------------------------------------------------------------------
// Console data buttons: the pressed one follows the state, four buttons keep
// whatever enabling they were given.
// ---------------------------------------------------------------------------

struct PressedCase {
    int64_t state;
    const char* pressed;
};

void PrintTo(const PressedCase& c, std::ostream* os) { *os << c.state << " " << c.pressed; }

// States 12 and 13 are not among the cases, so the numbers are not a plain run and cannot be
// derived from a button's position.
const PressedCase kPressedCases[]
    = {{5, "CueData"},       {6, "ChannelData"}, {7, "PresetData"}, {8, "PatchData"},  {9, "CueLinkedCommands"},
       {10, "ChannelUsage"}, {11, "ImportLog"},  {14, "GroupData"}, {15, "EffectData"}};

// Lists the same nine buttons that the cases name as pressed, so for each state one must be
// selected and the other eight must not be.
const char* const kConsoleDataButtons[] = {"CueData",      "ChannelData", "PresetData", "PatchData", "CueLinkedCommands",
                                           "ChannelUsage", "ImportLog",   "GroupData",  "EffectData"};

class ConsoleDataButtons : public ::testing::TestWithParam<PressedCase> {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

// Runs the same checks twice, first with a tracked worker attached and then after it has ended.
// Pressing must depend on the state alone in both passes. Enabling is checked just for the four
// listed buttons, and the other five may change theirs.
TEST_P(ConsoleDataButtons, OneButtonPressedAndTheUntrackedOnesKeepTheirEnabling)
{
    const PressedCase& c = GetParam();
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    RibbonCanvas* r = window.ribbMain();
    const QStringList untouched = {QStringLiteral("PatchData"), QStringLiteral("CueLinkedCommands"), QStringLiteral("ImportLog"),
                                   QStringLiteral("GroupData")};
    // Set to false beforehand, so that an update which wrongly enables one of them becomes
    // visible.
    for (const QString& name : untouched)
        r->GetButton(name)->Enabled = false;
    auto worker = std::make_shared<EndlessWorker>();
    // Tracking comes first because the worker is used once: it is started in the first pass, ended
    // there, and absent in the second.
    for (bool tracking : {true, false}) {
        if (tracking)
            window.StartTrackedCueDataThread(worker);
        window.SetConsoleDataToolbar(c.state);
        for (const char* name : kConsoleDataButtons) {
            const QString n = QString::fromLatin1(name);
            // Selection and enabling are independent. In state 8, for example, PatchData must be
            // selected although it was disabled above and has to stay so.
            EXPECT_EQ(r->GetButton(n)->Selected, n == QLatin1String(c.pressed)) << name << " tracking " << tracking;
            if (untouched.contains(n)) {
                EXPECT_FALSE(r->GetButton(n)->Enabled) << name << " tracking " << tracking;
            }
        }
        if (tracking) {
            // The order matters: cancel, wait for the worker to end, then let the window check on
            // it. The assertion after that makes sure the second pass really runs without a
            // tracked thread.
            worker->Cancel();
            ASSERT_TRUE(worker->Wait(2000));
            window.CheckTrackedCueDataThread();
            ASSERT_FALSE(window.IsTrackedCueDataThreadRunning());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryState, ConsoleDataButtons, ::testing::ValuesIn(kPressedCases),
                         [](const ::testing::TestParamInfo<PressedCase>& info) { return std::string(info.param.pressed); });

// ---------------------------------------------------------------------------
// Opening and closing
// ---------------------------------------------------------------------------

class WindowPlacement : public ::testing::Test {
protected:
    MainWindowTestScope scope;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
};

TEST_F(WindowPlacement, OpeningTakesThePlacementAndClosingStoresTheLayoutBack)
{
    // Set before the window is built, since the size and position are compared straight after
    // construction, without showing the window.
    modPreferences::pMainWinWidth = 1000;
    modPreferences::pMainWinHeight = 700;
    modPreferences::pMainWinLeft = 40;
    modPreferences::pMainWinTop = 50;
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_EQ(window.size(), QSize(1000, 700));
    EXPECT_EQ(window.pos(), QPoint(40, 50));

    // The new values differ from those at opening, so preferences that were simply left alone
    // cannot pass as stored ones.
    window.resize(1100, 720);
    window.move(60, 70);
    // Four different numbers are used for the splitters, so that two positions stored in each
    // other's preference would be noticed.
    window.viewWheelLoad()->SetSplitterPositions(301, 402, 803);
    window.PresetDocumentationView()->SetSplitterPosition(404);
    EXPECT_TRUE(window.close());
    // A status timer still running after the close could fire on a window that is already shut
    // down.
    EXPECT_FALSE(window.timrStatusCheck()->isActive());
    EXPECT_EQ(modPreferences::pMainWinWidth, 1100);
    EXPECT_EQ(modPreferences::pMainWinHeight, 720);
    EXPECT_EQ(modPreferences::pMainWinLeft, 60);
    EXPECT_EQ(modPreferences::pMainWinTop, 70);
    EXPECT_EQ(modPreferences::pLoadspltVertical1, 301);
    EXPECT_EQ(modPreferences::pLoadspltHorizontal1, 402);
    EXPECT_EQ(modPreferences::pLoadspltHorizontal2, 803);
    EXPECT_EQ(modPreferences::pPresetDocspltHorizontal1, 404);
}

TEST_F(WindowPlacement, TheWindowsCueListStartsWithAnMIBColumn30Wide)
{
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    ASSERT_TRUE(window.viewCueList());
    EXPECT_EQ(window.viewCueList()->CueListColumnWidth(QStringLiteral("MIB")), 30);
    // A cue list view of its own keeps its own start value.
    cntCueList alone;
    // The 30 therefore comes from the window's own set-up and not from the view's start value.
    EXPECT_EQ(alone.CueListColumnWidth(QStringLiteral("MIB")), 40);
    window.close();
}

// At the default placement (992 wide) the ribbon's captions on every tab and
// the window's fixed controls all show whole. The status bar's parts keep
// their shares of the bar, though "Console" with its dot is cut in its 5 %.
TEST_F(WindowPlacement, AtTheDefaultSizeEveryCaptionShowsWhole)
{
    windMain window;
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.show();
    // Waits until the window is on screen, so the layout has settled before widths and captions
    // are measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const StatusBar* bar = window.sbarStatus();
    // Stops the test if the width differs, because the part widths below are worked out from 992.
    ASSERT_EQ(bar->width(), 992);
    EXPECT_EQ(bar->PartText(2), "Camera Status : Disconnected");
    EXPECT_EQ(bar->PartText(3), "Console");
    QList<int> widths;
    for (int i = 0; i < bar->PartCount(); ++i)
        widths << bar->PartRect(i).width();
    // The first four are 35, 25, 20 and 5 percent of 992, rounded down: 347.2, 248, 198.4 and
    // 49.6. They add up to 842, and the last part is the remaining 150.
    EXPECT_EQ(widths, (QList<int>{347, 248, 198, 49, 150}));
    EXPECT_TRUE(CaptionsFit(&window));
}

// What the close leaves in the working copy: an opened show gets its import
// log and preferences written, a new show that was never saved gets neither.
struct CloseCase {
    const char* what;
    bool opened;
};

void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.what; }

class ClosingAShow : public NewShowWindowTest, public ::testing::WithParamInterface<CloseCase> {
protected:
    // Holds the show file that the opened case saves. QTemporaryDir removes the folder with its
    // contents when the test object is destroyed.
    QTemporaryDir folder;
};

TEST_P(ClosingAShow, WritesTheLogAndPreferencesOnlyIntoAnOpenedShow)
{
    if (GetParam().opened) {
        const QString path = folder.filePath(QStringLiteral("Opened.orv"));
        // Queued before the save, which asks for the file while it runs.
        prompts.answerFile(path);
        ASSERT_TRUE(window->DoFileSaveAs());
        ASSERT_TRUE(window->close());
        // Opens the saved file through the application, which makes a new document. The fixture's
        // window pointer is then moved to it, because the old window has been closed and must not
        // be used any more.
        App::instance().DoOpenDocument(FolderItem(path), false);
        window = App::instance().mDocument.data();
        ASSERT_TRUE(window);
        ASSERT_TRUE(window->IsDatabaseOpen());
    } else {
        ASSERT_FALSE(window->IsDatabaseOpen());
    }
    // Both cases get the same log text and separator, so a difference in the working copy
    // afterwards can come only from how the show was started.
    window->SetImportLogText(QStringLiteral("log written at close"));
    window->mDocumentPreferences()->UniverseSeparator = QStringLiteral(".");
    // Keeps the working copy on disk after the close so that it can be read below. The test then
    // has to remove the file itself.
    window->SetRemoveTempFile(false);
    // Marked as unchanged because this test has queued no answer for the question about saving.
    window->SetContentsChanged(false);
    // Fetched now, as the window may no longer exist once it has closed.
    const QString workingCopy = window->TempShowFile()->NativePath();
    ASSERT_TRUE(window->close());
    EXPECT_TRUE(App::instance().mDocument.isNull());

    auto db = SQLiteDatabase::create(workingCopy);
    ASSERT_TRUE(db->Connect());
    auto log = db->SQLSelect(QStringLiteral("SELECT ConsoleDataImportLog FROM VersionInfo WHERE rowID = 1"));
    ASSERT_TRUE(log);
    // A COUNT query returns one row even without a match, so the new show gives 0 instead of an
    // empty result. Fields are read from index 1, the first column.
    auto prefs = db->SQLSelect(QStringLiteral("SELECT COUNT(*) FROM ShowPreferences WHERE DMXFormat_UnivereseSeparator = '.'"));
    ASSERT_TRUE(prefs);
    if (GetParam().opened) {
        EXPECT_EQ(log->IdxField(1)->StringValue(), QStringLiteral("log written at close"));
        EXPECT_EQ(prefs->IdxField(1)->IntegerValue(), 1);
    } else {
        // Asks just that the text is not there. What a new show holds in this column instead is
        // left open.
        EXPECT_NE(log->IdxField(1)->StringValue(), QStringLiteral("log written at close"));
        EXPECT_EQ(prefs->IdxField(1)->IntegerValue(), 0);
    }
    // Closed before the file is removed, since some platforms refuse to delete a file that is
    // still open.
    db->Close();
    QFile::remove(workingCopy);
}

INSTANTIATE_TEST_SUITE_P(NewOrOpened, ClosingAShow,
                         ::testing::Values(CloseCase{"NeverSaved", false}, CloseCase{"OpenedFromAFile", true}),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.what); });

// The close question on a show that has a file: Save writes the change into
// the user's file, Don't Save leaves that file byte for byte as it was.
struct AnswerCase {
    const char* what;
    // Action stands for Save and Alternate for Don't Save, as the named cases below pair them.
    Prompts::Button answer;
    bool changeKept;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.what; }

class CloseQuestion : public NewShowWindowTest, public ::testing::WithParamInterface<AnswerCase> {
protected:
    QTemporaryDir folder;
};

TEST_P(CloseQuestion, DecidesWhatTheUsersFileHolds)
{
    const QString path = folder.filePath(QStringLiteral("Kept.orv"));
    prompts.answerFile(path);
    ASSERT_TRUE(window->DoFileSaveAs());
    // Takes the bytes right after the first save as the reference for the Don't Save case.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray saved = before.readAll();
    before.close();

    // Written through the open show's database. The Don't Save case thereby also proves that such
    // a change does not reach the user's file before a save.
    ASSERT_TRUE(
        window->ShowDB()->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Tower')")));
    // Marks the show as changed, so that the close has a reason to ask.
    window->MakeShowDocumentDirty();
    prompts.answerDialog(GetParam().answer);
    EXPECT_TRUE(window->close());
    // Shows that the question was really asked. Without this, a close that silently dropped the
    // change would pass the Don't Save case.
    EXPECT_EQ(prompts.lastDialog().message, QStringLiteral("Do you want to save changes to this document before closing?"));

    if (GetParam().changeKept) {
        // Looks for the added row instead of comparing bytes, because a saved database has to
        // differ from the earlier one and its exact layout does not matter.
        auto db = SQLiteDatabase::create(path);
        ASSERT_TRUE(db->Connect());
        auto rows = db->SQLSelect(QStringLiteral("SELECT System_Name FROM Systems WHERE System_Number = 2"));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->RecordCount(), 1);
        EXPECT_EQ(rows->IdxField(1)->StringValue(), QStringLiteral("Tower"));
        db->Close();
    } else {
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        // Comparing bytes is stricter than looking for the row: even a rewrite with the same
        // contents could fail here.
        EXPECT_EQ(after.readAll(), saved);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, CloseQuestion,
                         ::testing::Values(AnswerCase{"Save", Prompts::Button::Action, true},
                                           AnswerCase{"DontSave", Prompts::Button::Alternate, false}),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.what); });

// Removes the working copy behind the window's back. The close must still succeed, show no message
// and leave the application without a document.
TEST_F(NewShowWindowTest, AWorkingCopyThatWentAwayIsSkippedAtClose)
{
    const QString workingCopy = window->TempShowFile()->NativePath();
    ASSERT_TRUE(QFile::remove(workingCopy));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_TRUE(App::instance().mDocument.isNull());
}

TEST_F(NewShowWindowTest, TheShowsOwnWindowsCloseWithIt)
{
    // These live on the stack, so the close may hide them but must not delete them. The unrelated
    // window is a control: it shows that the close reaches the show's own windows and not every
    // open one.
    QWidget zoom, hud, unrelated;
    for (QWidget* w : {&zoom, &hud, &unrelated})
        w->show();
    // A QPointer turns null when its object is deleted. The checks after the close can therefore
    // accept either outcome, deleted or merely hidden, without touching a dangling pointer.
    QPointer<windSystems> systems = new windSystems();
    systems->show();
    window->SetSystemsWindow(systems);
    window->SetPresetPhotoZoomWindow(&zoom);
    window->SetHUDPresetPhotoZoomWindow(&hud);
    // This window is created by the menu command itself, unlike the others, which the test makes
    // and hands over.
    window->Menu_ManageReferenceImages();
    QPointer<windReferenceImages> images = window->ReferenceImagesWindow();
    ASSERT_TRUE(images && images->isVisible());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(!systems || !systems->isVisible());
    EXPECT_FALSE(zoom.isVisible());
    EXPECT_FALSE(hud.isVisible());
    EXPECT_TRUE(!images || !images->isVisible());
    EXPECT_TRUE(unrelated.isVisible());
    // Deleting null does nothing, so these lines are correct whether or not the close has already
    // deleted the windows.
    delete images.data();
    delete systems.data();
}

// Keys go to the scripts first and to the ribbon's tab shortcuts second.
struct KeyCase {
    const char* key;
    bool scriptBound;
    // The expected return value of Event_KeyDown. It reports whether the ribbon took the key; a
    // script that ran does not count.
    bool consumed;
    int page; // the page shown afterwards
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << "key " << c.key; }

class WindowKeys : public NewShowWindowTest, public ::testing::WithParamInterface<KeyCase> {
protected:
    void TearDown() override
    {
        // The script list belongs to the shared application object, so a script left in it could
        // react to keys in later tests.
        App::instance().mScriptArray.clear();
        NewShowWindowTest::TearDown();
    }
};

TEST_P(WindowKeys, ScriptsSeeTheKeyAndTheRibbonDecides)
{
    const KeyCase& c = GetParam();
    const QString key = QString::fromLatin1(c.key);
    std::shared_ptr<CScript> script;
    if (c.scriptBound) {
        script = std::make_shared<CScript>();
        script->Name = QStringLiteral("on key");
        script->TriggerType = CScript::TriggerKey;
        // The trigger is the character's UTF-16 code, for example 54 for "6" and 122 for "z".
        script->TriggerValue = key.at(0).unicode();
        App::instance().mScriptArray = {script};
    }
    EXPECT_EQ(window->Event_KeyDown(key), c.consumed);
    EXPECT_EQ(window->CurrentPage(), c.page);
    // Without a bound script the pointer is null and the left side is false, which matches
    // scriptBound in the plain cases.
    EXPECT_EQ(script && script->ScriptStarted, c.scriptBound);
}

// "4" selects the Cue List tab, whose page is 4, but "6" selects Report Preview, whose page is 12,
// so page numbers do not follow the tab keys. The "6" case also shows that a bound script does not
// keep the tab from switching. "x" and "z" are no shortcuts, so page 0 stays, even though the
// script on "z" runs.
INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys,
                         ::testing::Values(KeyCase{"4", false, true, 4}, KeyCase{"6", true, true, 12},
                                           KeyCase{"x", false, false, 0}, KeyCase{"z", true, false, 0}),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             // Gives names such as "4_plain" and "6_script", so one key could be
                             // listed both with and without a script.
                             return std::string(info.param.key) + (info.param.scriptBound ? "_script" : "_plain");
                         });

} // namespace
