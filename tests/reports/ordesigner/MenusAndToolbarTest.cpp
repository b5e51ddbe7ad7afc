/*
 * Drives the designer window through its menu bar, its toolbar and the page setup drop-down, then
 * compares item state, page size and undo entries with fixed expectations. The three suite names
 * are aliases of one fixture, so all the tests share its helpers and its records of prompts and
 * opened addresses. Windows made with new stand for the unconnected state and are deleted by the
 * test that made them, while those from Open() hold a report and are not deleted here. Enabled
 * states, captions and check marks are stored values, so a test brings them up to date before it
 * reads them.
 */
#include "OrvDesignerFixture.h"

#include "platform/menus/MenuBarMirror.h"
#include "platform/menus/QuitMenuItem.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/mbReportDesignerORV.h"
#include "reports/tbMainORV.h"
#include "support/CaptionFit.h"

#include <QMenu>
#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

using namespace orvdesignertest;

namespace {

using OrvMenus = OrvDesignerTest;

// Goes one level deep and keeps menu order. Separators count by name too, so a comparison with the
// result catches a moved or missing separator as well as a command.
QStringList ChildNames(const MenuItem::Ptr& menu)
{
    QStringList names;
    for (const MenuItem::Ptr& c : menu->Children())
        names << c->Name;
    return names;
}

// Enabled states of named items after the window's menu pass.
QStringList Disabled(winReportDesignerORV* w, const QStringList& names)
{
    // Enabled holds the result of the last menu pass, so without this call the loop would read
    // stale states. The result keeps the order of the names given: getting the same list back
    // means all are off, an empty list means all are on. MenuItemNamed finds nothing for an
    // unknown name and the result is dereferenced, so pass only names that are in the bar.
    w->RefreshMenus();
    QStringList off;
    for (const QString& n : names)
        if (!w->MenuItemNamed(n)->Enabled)
            off << n;
    return off;
}

} // namespace

TEST_F(OrvMenus, TheBarIsBuiltOnceAndSharedWithItsSevenMenusInOrder)
{
    // The reset comes before the count is read, so that the first window has to build the bar.
    // Were a bar left from an earlier test, neither window would build one and the count would not
    // move.
    mbReportDesignerORV::ResetImplicitInstance();
    const int before = mbReportDesignerORV::BuildCount();
    auto* first = new winReportDesignerORV();
    auto* second = new winReportDesignerORV();
    // Compared with the earlier count rather than with 1, because other tests in the same process
    // may have built bars. Starting at 3, two windows must give 4, not 5.
    EXPECT_EQ(mbReportDesignerORV::BuildCount(), before + 1);
    // Compares pointers, so both windows must hold the very same root object; an equal copy would
    // fail.
    EXPECT_EQ(first->Menus()->Root(), second->Menus()->Root());
    EXPECT_EQ(ChildNames(first->Menus()->Root()),
              (QStringList{"FileMenu", "EditMenu", "ViewMenu", "ReportMenu", "ToolsMenu", "WindowMenu", "HelpMenu"}));
    delete first;
    delete second;
}

TEST_F(OrvMenus, FileHasTwoAdjacentSeparatorsEditEndsWithOneAndHelpShowsOnlyTheHelpItem)
{
    auto* w = new winReportDesignerORV();
    EXPECT_EQ(ChildNames(w->FileMenu()),
              (QStringList{"FileNewWindow", "FileNew", "FileOpen", "FileClose", "UntitledSeparator", "FileSave", "FileSaveAs",
                           "FileExport", "UntitledSeparator3", "UntitledSeparator0", "FilePrint", "FilePageSetup",
                           "UntitledSeparator1", "FileQuit"}));
    EXPECT_TRUE(w->UntitledSeparator3()->IsSeparator());
    EXPECT_TRUE(w->UntitledSeparator0()->IsSeparator());
    EXPECT_EQ(ChildNames(w->FileExport()),
              (QStringList{"ExportCSV", "ExportHTML", "ExportPDF", "FileExportSeparator", "ExportPDFinEMail"}));
    EXPECT_EQ(w->EditMenu()->Children().back()->Name, "SepSettings");
    EXPECT_TRUE(w->EditMenu()->Children().back()->IsSeparator());
    EXPECT_EQ(ChildNames(w->ReportMenu()), (QStringList{"ReportDesign", "ReportRun", "UntitledSeparator2", "ReportRelations",
                                                        "ReportBands", "ReportConstants_Editor", "UntitledSeparator4",
                                                        "ToolsHTMLPageLinks", "UntitledSeparator5", "ReportFilterData"}));
    // On screen too: Qt would otherwise fold the pair into one and drop the last.
    for (const char* menu : {"FileMenu", "EditMenu"})
        EXPECT_FALSE(w->Menus()->Menu(menu)->separatorsCollapsible()) << menu;
    // The About item is still in the bar, as its accessor finds it; only its Visible flag hides
    // it.
    EXPECT_FALSE(w->HelpAbout()->Visible);
    EXPECT_TRUE(w->HelpReportDesignerHelp()->Visible);
    // The accessor returns the base item pointer, so the cast is what shows that Quit is of its
    // special type and not a plain item of the same name.
    EXPECT_TRUE(std::dynamic_pointer_cast<QuitMenuItem>(w->FileQuit()));
    // The kit's own connection, schema and preferences items are not here.
    for (const char* kitOnly : {"FileConnect", "FileSchemaZapper", "ToolsPreferences"})
        EXPECT_FALSE(w->MenuItemNamed(kitOnly)) << kitOnly;
    EXPECT_FALSE(w->EditCut()->AutoEnable);
    EXPECT_TRUE(w->EditClear()->AutoEnable);
    // The caption ends in the single ellipsis character, decoded from UTF-8. Three full stops
    // would not compare equal.
    EXPECT_EQ(w->ReportConstants_Editor()->Text, QString::fromUtf8("Manage Constants\u2026"));
    EXPECT_EQ(w->ReportFilterData()->Shortcut, QKeySequence("Ctrl+F"));
    delete w;
}

// Every item of the bar, menus, submenu and separators included, has an
// accessor of its name that finds it in the bar.
TEST_F(OrvMenus, EveryItemHasAnAccessorOfItsNameThatFindsIt)
{
    auto* w = new winReportDesignerORV();
    // The item list macro expands to one row per item, and each row makes both the string and the
    // member pointer from the same name. An item added to that list is therefore checked here
    // without a change to this test.
    const std::pair<const char*, MenuItem::Ptr (winReportDesignerORV::*)() const> accessors[] = {
#define ORV_ACCESSOR_ROW(name) {#name, &winReportDesignerORV::name},
        ORV_DESIGNER_MENU_ITEMS(ORV_ACCESSOR_ROW)
#undef ORV_ACCESSOR_ROW
    };
    for (const auto& [name, accessor] : accessors) {
        const MenuItem::Ptr item = (w->*accessor)();
        ASSERT_TRUE(item) << name;
        EXPECT_EQ(item->Name, QString::fromLatin1(name));
        EXPECT_EQ(item, w->MenuItemNamed(QString::fromLatin1(name))) << name;
    }
    delete w;
}

TEST_F(OrvMenus, CtrlRIsShownOnRunAndRescanButOnlyRunTakesTheKey)
{
    auto* w = new winReportDesignerORV();
    w->RefreshMenus();
    EXPECT_EQ(mbReportDesignerORV::KeyboardShortcut("ReportRun"), "Ctrl+R");
    EXPECT_EQ(mbReportDesignerORV::KeyboardShortcut("ToolsRescanSchema"), "Ctrl+R");
    // Both items report the same key text, but only one action may own the key: Qt treats a
    // shortcut held by two enabled actions as ambiguous and triggers neither. The rescan item
    // shows it as text after a tab, which Qt draws in the shortcut column.
    EXPECT_EQ(w->Menus()->Action("ReportRun")->shortcut(), QKeySequence("Ctrl+R"));
    EXPECT_TRUE(w->Menus()->Action("ToolsRescanSchema")->shortcut().isEmpty());
    EXPECT_TRUE(w->Menus()->Action("ToolsRescanSchema")->text().endsWith("\tCtrl+R"));
    delete w;
}

TEST_F(OrvMenus, WithoutAConnectionTheSchemaCommandsAreDisabled)
{
    auto* w = new winReportDesignerORV();
    // The list serves as both the question and the expected answer, so the order here doesn't
    // matter, but each name has to be disabled for the test to pass.
    const QStringList off{"FileNew",
                          "FileSave",
                          "FileSaveAs",
                          "FileExport",
                          "FilePrint",
                          "FilePageSetup",
                          "ReportRun",
                          "ReportRelations",
                          "ReportBands",
                          "ReportConstants_Editor",
                          "ToolsHTMLPageLinks",
                          "ReportFilterData"};
    EXPECT_EQ(Disabled(w, off), off);
    // These need no connection, so none of them may come back as off.
    EXPECT_EQ(Disabled(w, {"FileNewWindow", "FileOpen", "ReportDesign", "ViewTextBorders"}), QStringList());
    delete w;
}

TEST_F(OrvMenus, UndoFollowsTheEditsAfterAnOpenAndAfterASave)
{
    winReportDesignerORV* w = Open(WriteTemplate("Rig.orv_report", ChannelTemplate()));
    // Of the five items asked about, only the undo pair is off: a freshly opened report can be
    // saved and run but has nothing to undo.
    EXPECT_EQ(Disabled(w, {"EditUndo", "EditRedo", "FileSave", "FileSaveAs", "ReportRun"}),
              (QStringList{"EditUndo", "EditRedo"}));
    EXPECT_EQ(w->EditUndo()->Text, "Undo");

    ResizeBand(w);
    // The edit alone is not relied on to update the items, and the next lines read them directly
    // rather than through Disabled, so the pass is run by hand.
    w->RefreshMenus();
    EXPECT_TRUE(w->EditUndo()->Enabled);
    EXPECT_EQ(w->EditUndo()->Text, "Undo Resize Band");

    // No refresh follows: the checks below also require that choosing an item leaves the menu
    // states and captions current.
    w->ChooseMenuItem("EditUndo");
    EXPECT_FALSE(w->EditUndo()->Enabled);
    EXPECT_EQ(w->EditUndo()->Text, "Undo");
    EXPECT_TRUE(w->EditRedo()->Enabled);
    EXPECT_EQ(w->EditRedo()->Text, "Redo Resize Band");

    // A save empties the list: Undo needs two entries again.
    w->HandleSave();
    EXPECT_EQ(Disabled(w, {"FileSave", "EditUndo", "EditRedo"}), (QStringList{"FileSave", "EditUndo", "EditRedo"}));
    ResizeBand(w);
    // The first edit after the save turns Save on again but leaves Undo off. Only the second one,
    // below, enables Undo, whereas before the save a single edit was enough.
    EXPECT_EQ(Disabled(w, {"FileSave", "EditUndo"}), QStringList{"EditUndo"});
    ResizeBand(w);
    EXPECT_EQ(Disabled(w, {"FileSave", "EditUndo"}), QStringList());
    EXPECT_EQ(w->EditUndo()->Text, "Undo Resize Band");
}

TEST_F(OrvMenus, NewAndNewWindowOpenAKitDesignerAndLeaveThisWindowAsItWas)
{
    winReportDesignerORV* w = Open();
    const auto before = w->CurrentORVReport;
    for (const char* item : {"FileNew", "FileNewWindow"})
        EXPECT_TRUE(w->ChooseMenuItem(item)) << item;
    // One window for each of the two commands, both chosen on the same designer.
    EXPECT_EQ(KitWindows().size(), 2);
    // Each opens centred on the screen of the window it came from.
    const QRect screen = w->screen()->availableGeometry();
    for (winReportDesigner* kit : KitWindows()) {
        // The new windows start without the database wrapper, so no connection is handed on to
        // them.
        EXPECT_FALSE(kit->ctlDesigner()->oDBWrapper);
        // On an available area of 1920 by 1040 at the origin, the centre is (959, 519), so a
        // window of 800 by 600 must stand at (559, 219). Width and height leave out the window
        // frame, while pos() is the frame's corner.
        EXPECT_EQ(kit->pos(), screen.center() - QPoint(kit->width() / 2, kit->height() / 2));
    }
    EXPECT_EQ(w->CurrentORVReport, before);
    EXPECT_TRUE(w->isVisible());
}

TEST_F(OrvMenus, TextBordersChosenTwiceEndsAsItBegan)
{
    auto* w = new winReportDesignerORV();
    w->show();
    // The starting value is read rather than assumed, so the test holds whichever way the borders
    // are set at first.
    const bool shown = w->ctlDesigner()->ShowBoundaries();
    QAction* action = w->Menus()->Action("ViewTextBorders");
    // Triggering the Qt action, instead of calling ChooseMenuItem, also tests the link from the
    // action on screen to the command.
    action->trigger();
    EXPECT_NE(w->ctlDesigner()->ShowBoundaries(), shown);
    action->trigger();
    EXPECT_EQ(w->ctlDesigner()->ShowBoundaries(), shown);
    w->RefreshMenus();
    EXPECT_EQ(w->ViewTextBorders()->Checked, shown);
    delete w;
}

TEST_F(OrvMenus, WindowCommandsAndAboutHaveNoHandlerHere)
{
    auto* w = new winReportDesignerORV();
    // A false return means that nothing handled the name. That covers both items that are in the
    // bar, such as HelpAbout, and FileConnect, which is not in it at all.
    for (const char* item : {"WindowMinimize", "WindowZoom", "HelpAbout", "EditClear", "EditSelectAll", "FileConnect"})
        EXPECT_FALSE(w->ChooseMenuItem(item)) << item;
    EXPECT_TRUE(w->ChooseMenuItem("HelpReportDesignerHelp"));
    // The list must hold exactly this one address, so the refused commands above may not have
    // opened anything either.
    EXPECT_EQ(opened, QList<QUrl>{QUrl(winReportDesigner::HelpAddress())});
    delete w;
}

// ---- toolbar -----------------------------------------------------------------------------

using OrvToolbar = OrvDesignerTest;

TEST_F(OrvToolbar, ThirteenItemsInOrderWithTheirKindsCaptionsAndPictures)
{
    auto* w = new winReportDesignerORV();
    tbMainORV* bar = w->tbMain1();
    struct Row {
        const char* name;
        tbMain::Kind kind;
        const char* caption;
    };
    using K = tbMain::Kind;
    const Row rows[] = {{"SaveReport", K::PushButton, "Save Report"},
                        {"ToolItem2", K::Separator, "Untitled"},
                        {"PageSetup", K::DropDown, "Page Setup"},
                        {"Print", K::PushButton, "Print"},
                        {"ToolItem3", K::Separator, "Untitled"},
                        {"Bands", K::PushButton, "Bands"},
                        {"Relations", K::PushButton, "Relations"},
                        {"Styles", K::PushButton, "Styles"},
                        {"ToolItem4", K::Separator, "Untitled"},
                        {"FlexSpaceDesign", K::FlexibleSpace, ""},
                        {"Design", K::PushButton, "Design"},
                        {"FilterData", K::PushButton, "Filter Data"},
                        {"Run", K::PushButton, "Run"}};
    // Stops the test on a wrong count, because the loop below uses indexes 0 to 12 for both the
    // bar and the table.
    ASSERT_EQ(bar->Count(), 13);
    for (int i = 0; i < 13; ++i) {
        QAction* item = bar->Item(i);
        EXPECT_EQ(item->objectName(), rows[i].name);
        EXPECT_EQ(tbMain::KindOf(item), rows[i].kind) << rows[i].name;
        EXPECT_EQ(item->text(), rows[i].caption) << rows[i].name;
        // Qt gives the action's text as tooltip when none was set, so only a tooltip that differs
        // from the caption fails.
        EXPECT_TRUE(item->toolTip().isEmpty() || item->toolTip() == item->text()) << rows[i].name;
        // Separators and the flexible space are left out: only things that can be pressed need a
        // picture and a tool button named after the item.
        if (rows[i].kind == K::PushButton || rows[i].kind == K::DropDown) {
            EXPECT_FALSE(item->icon().isNull()) << rows[i].name;
            EXPECT_TRUE(bar->findChild<QToolButton*>(rows[i].name)) << rows[i].name;
        }
    }
    // The space stretches, so the last three buttons stand at the far end.
    auto* space = bar->findChild<QWidget*>("FlexSpaceDesign");
    ASSERT_TRUE(space);
    EXPECT_EQ(space->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    for (const char* kitOnly : {"Connect", "NewReport", "OpenReport"})
        EXPECT_FALSE(FindToolItemByName(bar, kitOnly)) << kitOnly;
    delete w;
}

// The designer's own opening brings the toolbar up to date: unconnected, the
// connection buttons are off from the start, beside Print and Save.
TEST_F(OrvToolbar, AfterOpeningPrintAndSaveAreOffAndUnconnectedSoAreTheConnectionButtons)
{
    auto* w = new winReportDesignerORV();
    // Dereferences the item found, so use it only with names that are on the bar.
    const auto enabled = [w](const char* name) { return FindToolItemByName(w->tbMain1(), name)->isEnabled(); };
    for (const char* name : {"Print", "SaveReport", "Run", "Relations", "Bands", "PageSetup", "FilterData"})
        EXPECT_FALSE(enabled(name)) << name;
    EXPECT_TRUE(enabled("Styles"));
    EXPECT_TRUE(enabled("Design"));
    // Repeats the check after an explicit update. Print is not in this second list, so the test
    // says nothing of its state from here on.
    w->UpdateToolbar();
    for (const char* name : {"Run", "Relations", "Bands", "PageSetup", "FilterData", "SaveReport"})
        EXPECT_FALSE(enabled(name)) << name;
    delete w;
}

TEST_F(OrvToolbar, ButtonNamesIgnoreCaseAndSeparatorsSpaceAndPageSetupRunNothing)
{
    auto* w = new winReportDesignerORV();
    // Two kinds of spacer, the drop-down and a name that doesn't exist: none of them may raise a
    // prompt. This also leaves the message list empty for the exact comparison below.
    for (const char* name : {"ToolItem2", "FlexSpaceDesign", "PageSetup", "Nothing"})
        w->tbMain1_Action(name);
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Without a connection the relations editor answers with its message.
    w->tbMain1_Action("relations");
    EXPECT_EQ(prompts.messages(), QStringList{"You are not connected to a database."});
    // Has no expectation of its own: the call has to return normally for an unknown name.
    w->SetToolbarItem("NoSuchItem", false);
    delete w;
}

// ---- page size and orientation -----------------------------------------------------------

using OrvPages = OrvDesignerTest;

namespace {

// Finds a drop-down entry by its visible text, looking at each top entry and then at that entry's
// children, no deeper. The first match wins, and a text that isn't there gives null, which most
// callers dereference at once. The menu is fetched again on each call, so the marks read are those
// of the moment.
MenuItem::Ptr Entry(winReportDesignerORV* w, const QString& text)
{
    QAction* pageSetup = FindToolItemByName(w->tbMain1(), "PageSetup");
    const MenuItem::Ptr menu = w->tbMain1()->DropDownMenu(pageSetup);
    for (const MenuItem::Ptr& top : menu->Children()) {
        if (top->Text == text)
            return top;
        for (const MenuItem::Ptr& child : top->Children())
            if (child->Text == text)
                return child;
    }
    return nullptr;
}

} // namespace

TEST_F(OrvPages, TheSizeMarksFollowThePage)
{
    struct Case {
        double width, height;
        const char* sizeMarked;
        bool landscape;
    };
    // A size is recognised either way round, so 792 by 612 is still US Letter, but it must match
    // exactly: 612.5 falls to Other. Landscape needs a width greater than the height, which makes
    // the 500 by 500 square portrait.
    const Case cases[] = {{612, 792, "US Letter", false}, {792, 612, "US Letter", true}, {595, 842, "A4", false},
                          {842, 595, "A4", true},         {612.5, 792, "Other", false},  {500, 500, "Other", false}};
    winReportDesignerORV* w = Open();
    for (const Case& c : cases) {
        w->HandleChangePaperSize(c.width, c.height);
        // The marks are set by this call, so it has to come after the size change and before the
        // entries are read.
        w->UpdateToolbarMenuItems();
        // All three sizes are checked for each case, so a mark left over from the case before
        // fails too.
        for (const char* size : {"US Letter", "A4", "Other"})
            EXPECT_EQ(Entry(w, size)->Checked, QString(size) == c.sizeMarked) << c.width << "x" << c.height << " " << size;
        EXPECT_EQ(Entry(w, "Landscape")->Checked, c.landscape) << c.width << "x" << c.height;
        EXPECT_EQ(Entry(w, "Portrait")->Checked, !c.landscape) << c.width << "x" << c.height;
    }
    EXPECT_FALSE(Entry(w, "Landscape")->Icon.isNull());
}

TEST_F(OrvPages, LandscapeTurnsThePageAndRecordsOneStepEachTime)
{
    winReportDesignerORV* w = Open();
    w->HandleChangePaperSize(612, 792);
    // Counted after the page is set to 612 by 792, so that a step recorded by the setup is not
    // taken for one of the turns.
    const int64_t steps = w->ctlDesigner()->UndoCount();
    // The first turn swaps 612 by 792 to 792 by 612. The second finds the page already wide and
    // must leave it so, not swap it back, yet still adds a step: steps + 1, then steps + 2.
    for (int turn = 1; turn <= 2; ++turn) {
        w->tbMain1_DropDownMenuAction(Entry(w, "Landscape"));
        EXPECT_EQ(Canvas(w).GetWidth(), 792);
        EXPECT_EQ(Canvas(w).GetHeight(), 612);
        EXPECT_EQ(w->ctlDesigner()->UndoCount(), steps + turn);
        // Entries are numbered from 1, so the count itself is the index of the newest one.
        EXPECT_EQ(w->ctlDesigner()->UndoText(w->ctlDesigner()->UndoCount()), "Page Size");
    }
    EXPECT_TRUE(w->ContentsChanged());
    EXPECT_TRUE(Entry(w, "Landscape")->Checked);
}

TEST_F(OrvPages, PaperSizesKeepTheOrientationAndOtherTakesTheTypedSize)
{
    winReportDesignerORV* w = Open();
    struct Case {
        double width, height;
        const char* entry;
        double newWidth, newHeight;
    };
    // The old page only decides the orientation. 1000 by 700 is wide, so A4 becomes 842 by 595;
    // the square counts as portrait, so US Letter becomes 612 by 792.
    const Case cases[] = {{1000, 700, "A4", 842, 595},
                          {1000, 700, "US Letter", 792, 612},
                          {500, 500, "US Letter", 612, 792},
                          {500, 500, "A4", 595, 842}};
    for (const Case& c : cases) {
        w->HandleChangePaperSize(c.width, c.height);
        w->tbMain1_DropDownMenuAction(Entry(w, c.entry));
        EXPECT_EQ(Canvas(w).GetWidth(), c.newWidth) << c.entry << " on " << c.width << "x" << c.height;
        EXPECT_EQ(Canvas(w).GetHeight(), c.newHeight) << c.entry << " on " << c.width << "x" << c.height;
    }
    QVariantList asked;
    QVariant answer = QVariantList{400.0, 300.0};
    // Answers in place of the page size dialog and keeps the arguments it was given. Both
    // variables are captured by reference, so assigning to answer later changes what the next
    // dialog returns.
    ReportKitDialogs::SetFactory("dlgPageSize", [&](QWidget*, const QVariantList& args) {
        asked = args;
        return answer;
    });
    w->HandleChangePaperSize(595, 842);
    w->tbMain1_DropDownMenuAction(Entry(w, "Other"));
    // The dialog has to be offered the current page size, width first.
    EXPECT_EQ(asked, (QVariantList{595.0, 842.0}));
    EXPECT_EQ(Canvas(w).GetWidth(), 400);
    EXPECT_EQ(Canvas(w).GetHeight(), 300);
    // 400 by 300 is wider than tall and matches no named size, hence both marks. They are read
    // without a separate update, so the menu action must have refreshed them.
    EXPECT_TRUE(Entry(w, "Landscape")->Checked);
    EXPECT_TRUE(Entry(w, "Other")->Checked);
    // An invalid variant stands for a dialog that gave no size; the page must then stay at 400.
    answer = QVariant();
    w->tbMain1_DropDownMenuAction(Entry(w, "Other"));
    EXPECT_EQ(Canvas(w).GetWidth(), 400);
    // A null entry must be accepted without effect on the run; Entry gives null when no text
    // matches.
    w->tbMain1_DropDownMenuAction(nullptr);
}

TEST_F(OrvPages, TurningThePageWithoutAConnectionClearsTheChangedFlag)
{
    auto* w = new winReportDesignerORV();
    // Set to true first, so that the false below can only come from the turn. With a report from
    // Open(), the same turn leaves the flag true.
    w->ContentsChanged(true);
    w->HandleChangeToLandscape();
    EXPECT_FALSE(w->ContentsChanged());
    delete w;
}

TEST_F(OrvPages, TheWindowsCaptionsFit)
{
    winReportDesignerORV* w = Open();
    EXPECT_TRUE(CaptionsFit(w));
}
