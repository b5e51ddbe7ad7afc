/*
 * Checks the designer window's menu bar and toolbar: which items exist and in what order, which
 * are enabled in a given state, and what choosing them does to the designer. The menu tests bring
 * the window into a state, call RefreshMenus, and then read the menu items or the Qt actions that
 * mirror them. The toolbar tests look either at a bare tbMain or at the one inside the window,
 * whose page menu reads and changes the canvas. Dialogs and prompts are answered by script, so a
 * choice that would ask the user is checked by what it asked.
 */
#include "DesignerWindowFixture.h"

#include "platform/text/LocalizedStrings.h"
#include "platform/menus/MenuBarMirror.h"
#include "platform/menus/QuitMenuItem.h"
#include "platform/desktop/SystemLinks.h"
#include "reports/kit/designer/mbReportDesigner.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC.h"
#include "support/CaptionFit.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QToolTip>

using namespace designwintest;

namespace {

// Takes the direct children in menu order and leaves out what lies in their submenus, so comparing
// the result with a list checks names, count and order at once.
QStringList childNames(const MenuItem::Ptr& item)
{
    QStringList names;
    for (const auto& c : item->Children())
        names << c->Name;
    return names;
}

// Walks depth first, a parent before its own children, and does not pass the root itself to f.
// Lists collected through it therefore follow the menus from top to bottom.
void forEach(const MenuItem::Ptr& root, const std::function<void(const MenuItem::Ptr&)>& f)
{
    for (const auto& c : root->Children()) {
        f(c);
        forEach(c, f);
    }
}

} // namespace

TEST(DesignerMenuBar, HoldsSevenMenusWithTheFileAndExportItemsInOrder)
{
    const auto bar = mbReportDesigner::ImplicitInstance();
    EXPECT_EQ(childNames(bar),
              (QStringList{"FileMenu", "EditMenu", "ViewMenu", "ReportMenu", "ToolsMenu", "WindowMenu", "HelpMenu"}));
    const auto file = bar->Item(0);
    // The count covers the whole File menu while just its first three names are spelled out below,
    // so an item added further down shows up here.
    ASSERT_EQ(file->Count(), 16);
    EXPECT_EQ(childNames(file).mid(0, 3), (QStringList{"FileNewWindow", "FileConnect", "FileNew"}));
    EXPECT_EQ(childNames(bar->FindItem("FileExport")),
              (QStringList{"ExportCSV", "ExportHTML", "ExportPDF", "FileExportSeparator", "ExportPDFinEMail"}));
    EXPECT_TRUE(std::dynamic_pointer_cast<QuitMenuItem>(bar->FindItem("FileQuit")));

    // Collects from the entire tree and is compared exactly: a further item with AutoEnable turned
    // off, even deep in a submenu, fails the test.
    QStringList autoOff;
    forEach(bar, [&](const MenuItem::Ptr& item) {
        if (!item->AutoEnable)
            autoOff << item->Name;
    });
    EXPECT_EQ(autoOff, (QStringList{"EditCut", "EditCopy", "EditPaste"}));
    EXPECT_EQ(bar->FindItem("FileQuit")->Text, "E&xit");
    EXPECT_EQ(bar->FindItem("EditClear")->Text, "&Delete");
    EXPECT_TRUE(bar->FindItem("EditClear")->Shortcut.isEmpty());
    EXPECT_EQ(bar->FindItem("ReportConstants_Editor")->Text, QString::fromUtf8("Manage Constants\u2026"));
    // Ctrl+R is bound to running the report only; the rescan item shows it.
    EXPECT_EQ(bar->FindItem("ReportRun")->Shortcut, QKeySequence("Ctrl+R"));
    // Two enabled actions with the same key in one window are ambiguous to Qt, which then triggers
    // neither. That is why the rescan item has an empty Shortcut and its key is available just as
    // text.
    EXPECT_TRUE(bar->FindItem("ToolsRescanSchema")->Shortcut.isEmpty());
    EXPECT_EQ(mbReportDesigner::KeyboardShortcut("ToolsRescanSchema"), "Ctrl+R");

    // Read after the bar exists, so the second ImplicitInstance call must hand back the same
    // object without building again.
    const int builds = mbReportDesigner::BuildCount();
    EXPECT_EQ(mbReportDesigner::ImplicitInstance(), bar);
    EXPECT_EQ(mbReportDesigner::BuildCount(), builds);
}

class DesignerMenus : public DesignerWindowFixture {};

TEST_F(DesignerMenus, ANewWindowWithoutConnectionOffersOnlyWhatCanRun)
{
    window->RefreshMenus();
    const QStringList passItems{
        "FileNewWindow",      "FileConnect",      "FileNew",         "FileOpen",         "FileSave",
        "FileSaveAs",         "FilePageSetup",    "FilePrint",       "FileExport",       "ReportDesign",
        "ReportRun",          "ReportRelations",  "ReportBands",     "ReportFilterData", "ReportConstants_Editor",
        "ToolsHTMLPageLinks", "ToolsPreferences", "ViewTextBorders", "EditCopy",         "EditCut",
        "EditPaste",          "EditUndo",         "EditRedo"};
    QStringList enabled;
    // Keeps the order of passItems and not that of the menus, so the expected list has to be
    // written in that order too. Of the 23 names, six may be on; the other 17 must be off.
    for (const QString& name : passItems)
        if (window->MenuItemNamed(name)->Enabled)
            enabled << name;
    EXPECT_EQ(enabled,
              (QStringList{"FileNewWindow", "FileConnect", "FileOpen", "ReportDesign", "ToolsPreferences", "ViewTextBorders"}));
    EXPECT_EQ(Text("EditUndo"), "Undo");
    EXPECT_EQ(Text("EditRedo"), "Redo");
    // The Qt actions follow the items.
    EXPECT_FALSE(window->Menus()->Action("EditUndo")->isEnabled());
    EXPECT_TRUE(window->Menus()->Action("FileOpen")->isEnabled());
    EXPECT_TRUE(window->Menus()->Action("ViewTextBorders")->isChecked());
    // Qt draws what follows a tab in an action's text in the shortcut column without binding the
    // key, which is how the item can show Ctrl+R and leave it to ReportRun.
    EXPECT_TRUE(window->Menus()->Action("ToolsRescanSchema")->text().endsWith("\tCtrl+R"));
}

TEST_F(DesignerMenus, UndoAndRedoNameTheStepAndUndoNeedsTwoEntries)
{
    Connect();
    ResizeBand();
    window->RefreshMenus();
    EXPECT_EQ(Text("EditUndo"), "Undo Resize Band");
    EXPECT_TRUE(Enabled("EditUndo"));

    ASSERT_TRUE(window->ChooseMenuItem("EditUndo"));
    // No RefreshMenus in between: choosing an item has to bring the captions and enabled states up
    // to date by itself.
    EXPECT_EQ(Text("EditUndo"), "Undo");
    EXPECT_FALSE(Enabled("EditUndo"));
    EXPECT_EQ(Text("EditRedo"), "Redo Resize Band");
    EXPECT_TRUE(Enabled("EditRedo"));

    // The answer must be queued before SaveReport, which asks for a file name because this report
    // has none yet.
    prompts.answerFile(dir.filePath("Rig.doriza_report"));
    ASSERT_TRUE(Designer().SaveReport());
    window->RefreshMenus();
    EXPECT_FALSE(Enabled("FileSave"));
    EXPECT_TRUE(Enabled("FileSaveAs"));
    // A save empties the list: its first step alone is not undoable, a second one is.
    ResizeBand();
    window->RefreshMenus();
    // With one step recorded since the save the count still reads 0, so it works as the index of
    // the newest entry and not as a size. Undo needs an earlier entry to go back to, which the
    // next ResizeBand provides.
    ASSERT_EQ(Designer().UndoCount(), 0);
    EXPECT_FALSE(Enabled("EditUndo"));
    EXPECT_EQ(Text("EditUndo"), "Undo");
    ResizeBand();
    window->RefreshMenus();
    EXPECT_TRUE(Enabled("EditUndo"));
    EXPECT_EQ(Text("EditUndo"), "Undo Resize Band");
}

TEST_F(DesignerMenus, PrintAndExportNeedAShownDocument)
{
    Connect();
    window->RefreshMenus();
    EXPECT_TRUE(Enabled("ReportRun"));
    EXPECT_FALSE(Enabled("FilePrint"));
    EXPECT_FALSE(window->Menus()->Action("FileExport")->isEnabled());

    // Puts a one-page document straight into the viewer, without a run. This separates the two
    // conditions: a connection is enough for ReportRun, while print and export wait for a document
    // to be shown.
    auto document = std::make_shared<RKT_Doriza::Document>();
    document->AppendPage(std::make_shared<RKT_Doriza::Page>(612, 792));
    window->ctlPreview()->ctlViewer->Document(document);
    window->RefreshMenus();
    EXPECT_TRUE(Enabled("FilePrint"));
    EXPECT_TRUE(window->Menus()->Action("FileExport")->isEnabled());
}

TEST_F(DesignerMenus, ViewItemsTakeTheirTurnedMarkIntoTheDesigner)
{
    window->RefreshMenus();
    QAction* borders = window->Menus()->Action("ViewTextBorders");
    // QAction::trigger turns the mark of a checkable action before it emits triggered, so the
    // handler finds the new state in the mark: off after this call, on again after the next one.
    borders->trigger();
    EXPECT_FALSE(Designer().ShowBoundaries());
    EXPECT_FALSE(borders->isChecked());
    borders->trigger();
    EXPECT_TRUE(Designer().ShowBoundaries());

    QAction* invisible = window->Menus()->Action("ViewInvisibleItems");
    invisible->trigger();
    EXPECT_FALSE(Designer().ShowInvisibleItems());
    EXPECT_FALSE(invisible->isChecked());
}

TEST_F(DesignerMenus, CtrlRRunsTheReport)
{
    Connect();
    window->show();
    QApplication::setActiveWindow(window.get());
    // Qt matches shortcuts against the active window, so a key sent before activation would not
    // reach ReportRun.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    // The run starts in the preview view; a template without fields ends in
    // the report's own error.
    EXPECT_EQ(window->View(), 1);
    // Stops the test here if no dialog came up, since lastDialog below needs one to return.
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.lastDialog().message, "Report Error");
    window->HandleDesign();
}

TEST_F(DesignerMenus, HelpOpensTheHelpAddress)
{
    QList<QUrl> opened;
    SystemLinks::SetOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    winReportDesigner::SetHelpAddress("https://help.test/designer");
    EXPECT_TRUE(window->ChooseMenuItem("HelpReportDesignerHelp"));
    // The opener holds a reference to the local list and must be taken out before the test
    // returns. The check above is an EXPECT, so this line is reached even when it fails.
    SystemLinks::SetOpener(nullptr);
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://help.test/designer")});
}

// ---- toolbar ---------------------------------------------------------------------------

class DesignerToolbar : public DesignerWindowFixture {};

TEST_F(DesignerToolbar, HoldsSeventeenNamedItemsAndFilterDataIsNeverTranslated)
{
    // Answers "XX" for whatever text is asked for, just while the toolbar is being built, and is
    // put back right after. A caption that went through the lookup reads "XX" from then on, and
    // one that did not keeps its own words, as FilterData does.
    const auto old = LocalizedStrings::SetSource([](const QString&, const QString&) { return QString("XX"); });
    tbMain toolbar;
    LocalizedStrings::SetSource(old);
    QStringList names;
    int separators = 0, spaces = 0;
    for (int i = 0; i < toolbar.Count(); ++i) {
        names << toolbar.Item(i)->objectName();
        // The comparison adds 0 or 1. Of the 17 items, 4 are separators and 1 is the space, which
        // leaves 12 buttons.
        separators += tbMain::KindOf(toolbar.Item(i)) == tbMain::Kind::Separator;
        spaces += tbMain::KindOf(toolbar.Item(i)) == tbMain::Kind::FlexibleSpace;
        EXPECT_TRUE(toolbar.Item(i)->isEnabled());
        // Every button carries its picture; separators and the space have none.
        const bool button = tbMain::KindOf(toolbar.Item(i)) == tbMain::Kind::PushButton
                            || tbMain::KindOf(toolbar.Item(i)) == tbMain::Kind::DropDown;
        EXPECT_EQ(toolbar.Item(i)->icon().isNull(), !button) << toolbar.Item(i)->objectName().toStdString();
    }
    EXPECT_EQ(names, (QStringList{"Connect", "ToolItem5", "NewReport", "OpenReport", "SaveReport", "ToolItem2", "PageSetup",
                                  "Print", "ToolItem3", "Bands", "Relations", "Styles", "ToolItem4", "FlexSpaceDesign", "Design",
                                  "FilterData", "Run"}));
    EXPECT_EQ(separators, 4);
    EXPECT_EQ(spaces, 1);
    EXPECT_EQ(tbMain::KindOf(toolbar.PageSetup), tbMain::Kind::DropDown);
    // A toolbar on its own has no page menu; the one inside a designer window does, as the tests
    // further down rely on.
    EXPECT_FALSE(toolbar.DropDownMenu(toolbar.PageSetup));
    EXPECT_EQ(toolbar.FilterData->text(), "Filter Data");
    EXPECT_EQ(toolbar.Run->text(), "XX");
}

TEST_F(DesignerToolbar, ButtonsShowNoToolTip)
{
    tbMain toolbar;
    toolbar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&toolbar));
    for (QAction* item : {toolbar.Run, toolbar.PageSetup}) {
        QWidget* button = toolbar.widgetForAction(item);
        ASSERT_TRUE(button);
        // A tool button normally shows its action's text as a tip when none is set. Sending the
        // event directly provokes that without waiting for the hover delay.
        QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(button, &hover);
        EXPECT_TRUE(QToolTip::text().isEmpty()) << item->objectName().toStdString() << ": " << QToolTip::text().toStdString();
    }
}

// A new window is up to date from the start: the designer's own update, made
// while it opened, is not lost before the first Open or Connect.
TEST_F(DesignerToolbar, WithoutConnectionOnlyConnectOpenStylesAndDesignStayOn)
{
    QStringList enabled;
    for (int i = 0; i < window->tbMain1()->Count(); ++i) {
        QAction* item = window->tbMain1()->Item(i);
        // Separators and the space are enabled from the start as well, so without this test of the
        // kind they could end up in the list.
        if (tbMain::KindOf(item) == tbMain::Kind::PushButton || tbMain::KindOf(item) == tbMain::Kind::DropDown)
            if (item->isEnabled())
                enabled << item->objectName();
    }
    EXPECT_EQ(enabled, (QStringList{"Connect", "OpenReport", "Styles", "Design"}));
    EXPECT_FALSE(window->ContentsChanged());

    Connect();
    EXPECT_TRUE(window->tbMain1()->SaveReport->isEnabled());
    EXPECT_TRUE(window->ContentsChanged());
    EXPECT_TRUE(window->tbMain1()->Run->isEnabled());
}

TEST_F(DesignerToolbar, TheSizeMarksFollowThePage)
{
    struct Case {
        double w, h;
        const char* marked;
    };
    // Sizes are matched exactly, in whole points and in either orientation. 595.28 x 841.89 is the
    // more precise A4 but counts as "Other", and so does a Letter page that is half a point too
    // wide.
    const Case cases[] = {{612, 792, "US Letter"}, {792, 612, "US Letter"},   {595, 842, "A4"},
                          {842, 595, "A4"},        {595.28, 841.89, "Other"}, {612.5, 792, "Other"}};
    const auto menu = window->tbMain1()->DropDownMenu(window->tbMain1()->PageSetup);
    ASSERT_TRUE(menu);
    const auto size = menu->Item(1);
    for (const Case& c : cases) {
        Canvas().Reset(c.w, c.h, 36, 36, 72, 36);
        // The canvas is changed behind the window's back here, so the marks have to be brought up
        // to date by hand.
        window->UpdateToolbarMenuItems();
        QStringList marked;
        for (const auto& child : size->Children())
            if (child->Checked)
                marked << child->Text;
        // Comparing whole lists also proves that the mark of the previous case was taken away.
        EXPECT_EQ(marked, QStringList{c.marked}) << c.w << " x " << c.h;
        EXPECT_EQ(menu->Item(0)->Item(0)->Checked, c.w > c.h);
    }
    // Both orientation entries carry their pictures, as the program's own designer's do.
    const auto picture = [](const char* name) { return tbMain::Picture(name).pixmap(16, 16).toImage(); };
    EXPECT_EQ(menu->Item(0)->Item(0)->Icon, picture("picLandscape.png"));
    EXPECT_EQ(menu->Item(0)->Item(1)->Icon, picture("PicPortrait.png"));
    // Two null images compare equal, so the comparison above would also pass if the picture were
    // missing on both sides.
    EXPECT_FALSE(menu->Item(0)->Item(1)->Icon.isNull());
}

TEST_F(DesignerToolbar, PageMenuChoicesChangeThePageWithOneStepEach)
{
    Canvas().Reset(612, 792, 36, 36, 72, 36);
    const auto menu = window->tbMain1()->DropDownMenu(window->tbMain1()->PageSetup);
    const auto before = Designer().UndoCount();
    window->tbMain1_DropDownMenuAction(menu->Item(1)->Item(1)); // A4
    EXPECT_EQ(Canvas().GetWidth(), 595);
    EXPECT_EQ(Canvas().GetHeight(), 842);
    // The third margin given to Reset comes back as the top one. A new page size leaves the
    // margins as they were.
    EXPECT_EQ(Canvas().GetTopMargin(), 72);
    EXPECT_EQ(Canvas().GetLeftMargin(), 36);
    EXPECT_EQ(Designer().UndoCount(), before + 1);
    EXPECT_EQ(Designer().UndoText(Designer().UndoCount()), "Page Size");
    EXPECT_TRUE(menu->Item(1)->Item(1)->Checked);

    Canvas().Reset(612, 792, 36, 36, 72, 36);
    window->tbMain1_DropDownMenuAction(menu->Item(0)->Item(0)); // Landscape
    // Choosing Landscape on a page that is already landscape does not swap the sides back: it
    // stays 792 x 612. It still records a step, so the total is one for A4 plus two here; the
    // direct Reset adds none.
    window->tbMain1_DropDownMenuAction(menu->Item(0)->Item(0));
    EXPECT_EQ(Canvas().GetWidth(), 792);
    EXPECT_EQ(Canvas().GetHeight(), 612);
    EXPECT_EQ(Designer().UndoCount(), before + 3);
    EXPECT_TRUE(menu->Item(0)->Item(0)->Checked);
    // Without a connection a page change clears the changed flag.
    EXPECT_FALSE(window->ContentsChanged());

    // "Other" asks the page size dialog; cancelled, nothing changes.
    QVariantList asked;
    ReportKitDialogs::SetFactory("dlgPageSize", [&](QWidget*, const QVariantList& args) {
        asked = args;
        // An invalid QVariant stands for a cancelled dialog. The arguments seen are the current
        // width and height, offered as the starting values.
        return QVariant();
    });
    window->tbMain1_DropDownMenuAction(menu->Item(1)->Item(2));
    EXPECT_EQ(asked, (QVariantList{792.0, 612.0}));
    EXPECT_EQ(Designer().UndoCount(), before + 3);
}

TEST_F(DesignerToolbar, ItemNamesAreMatchedWithoutRegardToCase)
{
    bool asked = false;
    ReportKitDialogs::SetFactory("winDBRelations", [&](QWidget*, const QVariantList&) {
        asked = true;
        return QVariant();
    });
    // The item's object name is "Relations"; the lower-case spelling has to reach the same branch.
    window->tbMain1_Action("relations");
    // Without a connection the designer says so instead of opening the dialog.
    EXPECT_TRUE(prompts.messages().contains("You are not connected to a database."));
    EXPECT_FALSE(asked);
    // An unknown name is passed over without ending the loop, so "run" behind it is still switched
    // off.
    window->SetToolbarItem(QStringList{"NoSuchItem", "run"}, false);
    EXPECT_FALSE(window->tbMain1()->Run->isEnabled());
}

TEST_F(DesignerMenus, CutCopyAndPasteFollowTheCanvasSelectionAndClipboard)
{
    Connect();
    window->RefreshMenus();
    EXPECT_FALSE(Enabled("EditCopy"));
    EXPECT_FALSE(Enabled("EditCut"));

    // The new report's own title item, made by the designer, is copied like any other.
    std::shared_ptr<PAF_PrintKit::PrintBand> body;
    // Bands without items are skipped, and the test for an empty body keeps the first match.
    for (const auto& band : Canvas().aroBands)
        if (!band->Items()->empty() && !body)
            body = band;
    ASSERT_TRUE(body);
    Canvas().SelectItem(body->Items()->front());
    window->RefreshMenus();
    EXPECT_TRUE(Enabled("EditCopy"));
    EXPECT_TRUE(Enabled("EditCut"));

    // Copy puts the item on the clipboard, so Paste is offered and adds a second one.
    const size_t items = body->Items()->size();
    ASSERT_TRUE(window->ChooseMenuItem("EditCopy"));
    window->RefreshMenus();
    EXPECT_TRUE(Enabled("EditPaste"));
    ASSERT_TRUE(window->ChooseMenuItem("EditPaste"));
    EXPECT_EQ(body->Items()->size(), items + 1);
}
