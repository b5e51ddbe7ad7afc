// winReportDesigner: the menu handlers and the enabling pass, and the toolbar.
#include "reports/kit/designer/winReportDesigner.h"

#include "platform/menus/MenuBarMirror.h"
#include "platform/desktop/SystemLinks.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/designer/mbReportDesigner.h"
#include "reports/kit/designer/tbMain.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/strings/mStrings.h"

#include <QAction>
#include <QUrl>

namespace {

// One address serves the whole process, not one per window, so SetHelpAddress changes it for every
// designer already open.
QString gHelpAddress = QStringLiteral("https://www.kelm.com/orvane/help/report-designer");

// Tells apart toolbar names and drop-down captions without regard to case. The menu handlers don't
// go through here: their names must match exactly.
bool sameText(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString winReportDesigner::HelpAddress() { return gHelpAddress; }
void winReportDesigner::SetHelpAddress(const QString& address) { gHelpAddress = address; }

// Gives null while there is no menu bar, so callers test the result before they touch the item.
MenuItem::Ptr winReportDesigner::MenuItemNamed(const QString& name) const
{
    return mMenuBar ? mMenuBar->FindItem(name) : nullptr;
}

// Fills the table that ChooseMenuItem looks up. Each key is the item's name as MenuItemNamed and
// mMenus->Action also use it, so renaming an item in one place leaves it without a handler:
// ChooseMenuItem then just answers false.
void winReportDesigner::InstallMenuHandlers()
{
    auto& h = mMenuHandlers;
    h.insert(QStringLiteral("FileNewWindow"), [this] { HandleNewWindow(); });
    h.insert(QStringLiteral("FileNew"), [this] { HandleNewWindow(); });
    h.insert(QStringLiteral("FileConnect"), [this] { HandleConnect(); });
    h.insert(QStringLiteral("FileOpen"), [this] { HandleOpen(); });
    h.insert(QStringLiteral("FileClose"), [this] { close(); });
    h.insert(QStringLiteral("FileSave"), [this] { HandleSave(); });
    h.insert(QStringLiteral("FileSaveAs"), [this] { HandleSaveAs(); });
    h.insert(QStringLiteral("ExportCSV"), [this] { HandleExportCSV(); });
    h.insert(QStringLiteral("ExportHTML"), [this] { HandleExportHTML(); });
    h.insert(QStringLiteral("ExportPDF"), [this] { HandleExportPDF(); });
    h.insert(QStringLiteral("ExportPDFinEMail"), [this] { HandleExportEMailPDF(); });
    h.insert(QStringLiteral("FileSchemaZapper"), [this] { HandleSchemaZapper(); });
    h.insert(QStringLiteral("FilePrint"), [this] { HandlePrint(); });
    h.insert(QStringLiteral("FilePageSetup"), [this] { HandlePrintSetup(); });
    // Wraps a canvas command so that the canvas is fetched when the item is chosen, not when the
    // table is filled. A canvas created or replaced later is therefore the one addressed, and with
    // no canvas the command does nothing.
    const auto onCanvas = [this](void (PAF_PrintKit::DesignCanvas::*command)()) {
        return [this, command] {
            if (PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner())
                (canvas->*command)();
        };
    };
    h.insert(QStringLiteral("EditCut"), onCanvas(&PAF_PrintKit::DesignCanvas::HandleEditCut));
    h.insert(QStringLiteral("EditCopy"), onCanvas(&PAF_PrintKit::DesignCanvas::HandleEditCopy));
    h.insert(QStringLiteral("EditPaste"), onCanvas(&PAF_PrintKit::DesignCanvas::HandleEditPaste));
    h.insert(QStringLiteral("EditUndo"), [this] { HandleUndo(); });
    h.insert(QStringLiteral("EditRedo"), [this] { HandleRedo(); });
    h.insert(QStringLiteral("ToolsPreferences"), [this] { ReportKitDialogs::Open(QStringLiteral("winPreferences"), this); });
    h.insert(QStringLiteral("ViewTextBorders"), [this] { HandleTextBorders(); });
    h.insert(QStringLiteral("ViewInvisibleItems"), [this] { HandleInvisibleItems(); });
    h.insert(QStringLiteral("ReportDesign"), [this] { HandleDesign(); });
    h.insert(QStringLiteral("ReportRun"), [this] { HandleRun(); });
    h.insert(QStringLiteral("ReportRelations"), [this] { HandleRelations(); });
    h.insert(QStringLiteral("ReportBands"), [this] { HandleBands(); });
    h.insert(QStringLiteral("ReportConstants_Editor"), [this] { HandleConstants(); });
    h.insert(QStringLiteral("ToolsHTMLPageLinks"), [this] { HandleHTMLLinks(); });
    h.insert(QStringLiteral("ReportFilterData"), [this] { HandleDataFilter(); });
    h.insert(QStringLiteral("ToolsRescanSchema"), [this] { HandleRescanSchema(); });
    h.insert(QStringLiteral("ToolsStoredImages"), [this] { ReportKitDialogs::Open(QStringLiteral("winImageViewer"), this); });
    // The address is read at the moment of the click, so a SetHelpAddress made after the handlers
    // were installed still counts.
    h.insert(QStringLiteral("HelpReportDesignerHelp"), [] { SystemLinks::ShowURL(QUrl(HelpAddress())); });
    h.insert(QStringLiteral("WindowMinimize"), [this] { showMinimized(); });
    h.insert(QStringLiteral("WindowZoom"), [this] {
        if (isMaximized())
            showNormal();
        else
            showMaximized();
    });
    h.insert(QStringLiteral("HelpAbout"), [this] { ReportKitDialogs::Open(QStringLiteral("dlogAbout"), this); });
}

// Runs the handler of a menu item and answers whether it ran. False means that the name has no
// handler or that the item is disabled after a fresh enabling pass. A name with a handler but no
// item in the menu bar still runs, since there is no state to forbid it.
bool winReportDesigner::ChooseMenuItem(const QString& name)
{
    const auto handler = mMenuHandlers.constFind(name);
    if (handler == mMenuHandlers.constEnd())
        return false;
    // A checkable action has already turned its mark over when it is
    // chosen: the item takes that mark, which is never flipped again.
    QAction* action = mMenus ? mMenus->Action(name) : nullptr;
    // Read before RefreshMenus, which sets the view actions back to the designer's current state.
    // Example: borders are shown and the user chooses ViewTextBorders, so the action is now
    // unchecked; the refresh checks it again, and only this saved false still tells what the user
    // picked.
    const bool checked = action && action->isChecked();
    // The state may have moved since the menus were last brought up to date.
    RefreshMenus();
    // Looked up after the refresh, so that Enabled reflects the present connection, schema and
    // undo state.
    const MenuItem::Ptr item = MenuItemNamed(name);
    if (item && !item->Enabled)
        return false;
    if (item && action && action->isCheckable())
        item->Checked = checked;
    (*handler)();
    // The handler may have changed what the enabling pass depends on, so the menus are brought up
    // to date a second time. For the two view items this also replaces the mark set above with the
    // state the designer really has.
    RefreshMenus();
    return true;
}

// Tests each link in turn, so it answers false without a connection or without schema information
// instead of reaching through a null pointer.
bool winReportDesigner::SchemaLoaded() const
{
    const auto& wrapper = mctlDesigner->oDBWrapper;
    return wrapper && wrapper->oDBInfo && wrapper->oDBInfo->IsSchemaLoaded();
}

bool winReportDesigner::DocumentShown() const { return mctlPreview->ctlViewer->Document() != nullptr; }

// Sets the state of the MenuItem objects from the designer's connection, schema, document and undo
// stacks. It doesn't touch the QActions; RefreshMenus carries the result over to them, so call
// that when the visible menus must follow.
void winReportDesigner::EnableMenuItems()
{
    if (!mMenuBar)
        return;
    const bool connected = mctlDesigner->oDBWrapper != nullptr;
    const bool schema = SchemaLoaded();
    // Names that the menu bar doesn't hold are passed over, so a menu without some of these items
    // is fine.
    const auto set = [this](const char* name, bool enabled) {
        if (const MenuItem::Ptr item = MenuItemNamed(QString::fromLatin1(name)))
            item->Enabled = enabled;
    };
    set("FileNewWindow", true);
    set("FileConnect", true);
    set("FileNew", schema);
    set("FileOpen", true);
    // UndoCount is the index of the top entry, not a number of entries: -1 is an empty stack. One
    // entry (0) is enough for saving, while undo further down needs 1. Save as is freer: once the
    // schema is loaded it is on even with an empty stack, otherwise it follows Save.
    const bool canSave = connected && mctlDesigner->UndoCount() > -1;
    set("FileSave", canSave);
    set("FileSaveAs", schema ? true : canSave);
    set("FilePageSetup", schema);
    // Printing and all exports share one condition: a loaded schema and a document in the
    // preview's viewer. A design that has not been run into the viewer leaves them off.
    const bool printable = schema && DocumentShown();
    set("FilePrint", printable);
    set("FileExport", printable);
    for (const char* name : {"ExportCSV", "ExportHTML", "ExportPDF", "ExportPDFinEMail"})
        set(name, printable);
    set("ReportDesign", true);
    for (const char* name :
         {"ReportRun", "ReportRelations", "ReportBands", "ReportFilterData", "ReportConstants_Editor", "ToolsHTMLPageLinks"})
        set(name, schema);
    set("ToolsPreferences", true);
    set("ViewTextBorders", true);
    if (const MenuItem::Ptr item = MenuItemNamed(QStringLiteral("ViewTextBorders")))
        item->Checked = mctlDesigner->ShowBoundaries();
    if (const MenuItem::Ptr item = MenuItemNamed(QStringLiteral("ViewInvisibleItems")))
        item->Checked = mctlDesigner->ShowInvisibleItems();

    // The design canvas decides copying, cutting and pasting from its selection
    // and the clipboard.
    if (PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner())
        canvas->CopyCutPasteState(MenuItemNamed(QStringLiteral("EditCopy")).get(), MenuItemNamed(QStringLiteral("EditCut")).get(),
                                  MenuItemNamed(QStringLiteral("EditPaste")).get());

    // Undo needs two entries: the lowest is the state the first step undoes to.
    if (const MenuItem::Ptr undo = MenuItemNamed(QStringLiteral("EditUndo"))) {
        // With UndoCount at 0 only the base state is left and undo is off. At 1 the caption
        // becomes the undo word, a space and UndoText(1), naming the step that would be undone
        // next.
        if (mctlDesigner->UndoCount() > 0) {
            undo->Enabled = true;
            undo->Text = mStrings::Undo() + QLatin1Char(' ') + mctlDesigner->UndoText(mctlDesigner->UndoCount());
        } else {
            undo->Text = mStrings::Undo();
            undo->Enabled = false;
        }
    }
    if (const MenuItem::Ptr redo = MenuItemNamed(QStringLiteral("EditRedo"))) {
        // Redo has no base entry to keep, so it is on from index 0, one entry, and off only at -1.
        // The plain caption is put back when it is off, or the name of the last step would linger.
        if (mctlDesigner->RedoCount() > -1) {
            redo->Enabled = true;
            redo->Text = mStrings::Redo() + QLatin1Char(' ') + mctlDesigner->RedoText(mctlDesigner->RedoCount());
        } else {
            redo->Text = mStrings::Redo();
            redo->Enabled = false;
        }
    }
    // Items without a handler here stay off.
    for (const char* name : {"EditClear", "EditSelectAll"})
        set(name, false);
}

// The one call that brings the menus up to date. The order matters: the items get their states
// first, then Sync runs, then the marks and the rescan caption are set on the actions, so that
// Sync can't overwrite them.
void winReportDesigner::RefreshMenus()
{
    EnableMenuItems();
    if (!mMenus)
        return;
    mMenus->Sync();
    // Choosing a checkable action flips its mark by itself, whatever the handler then did, so both
    // marks are set outright from the items. In Qt setChecked doesn't emit triggered, so this
    // doesn't count as choosing the action.
    for (const char* name : {"ViewTextBorders", "ViewInvisibleItems"})
        if (QAction* action = mMenus->Action(QString::fromLatin1(name)))
            action->setChecked(MenuItemNamed(QString::fromLatin1(name))->Checked);
    // The rescan item shows the shortcut it shares with "Run" without
    // taking the key.
    if (QAction* rescan = mMenus->Action(QStringLiteral("ToolsRescanSchema")))
        rescan->setText(MenuItemNamed(QStringLiteral("ToolsRescanSchema"))->Text + QLatin1Char('\t')
                        + mbReportDesigner::KeyboardShortcut(QStringLiteral("ToolsRescanSchema")));
}

// ---- toolbar -----------------------------------------------------------------------

bool winReportDesigner::IsLandscape() const
{
    const auto* canvas = mctlDesigner->GetDesigner();
    // A square page counts as portrait, because the width must be strictly greater.
    return canvas->GetHeight() < canvas->GetWidth();
}

// Gives the toolbar its starting state and builds the page setup menu. The menu is made only if
// the PageSetup item exists and is a drop-down; UpdateToolbarMenuItems makes the same test before
// it reads the menu back.
void winReportDesigner::tbMain1_Open()
{
    SetToolbarItem(QStringList{QStringLiteral("Print"), QStringLiteral("SaveReport")}, false);
    QAction* pageSetup = FindToolItemByName(mtbMain1, QStringLiteral("PageSetup"));
    if (!pageSetup || tbMain::KindOf(pageSetup) != tbMain::Kind::DropDown)
        return;
    auto root = MenuItem::Make();
    auto orientation = MenuItem::Make(mStrings::Orientation());
    root->Append(orientation);
    auto landscape = MenuItem::Make(mStrings::Landscape());
    // The orientation marks are right from the start. The paper sizes below are added unmarked and
    // get their marks from UpdateToolbarMenuItems.
    landscape->Checked = IsLandscape();
    landscape->Icon = tbMain::Picture(QStringLiteral("picLandscape.png")).pixmap(16, 16).toImage();
    auto portrait = MenuItem::Make(mStrings::Portrait());
    portrait->Checked = !IsLandscape();
    portrait->Icon = tbMain::Picture(QStringLiteral("PicPortrait.png")).pixmap(16, 16).toImage();
    orientation->Append(landscape);
    orientation->Append(portrait);
    auto size = MenuItem::Make(mStrings::Size_TB());
    root->Append(size);
    // These captions also serve as the items' identity: tbMain1_DropDownMenuAction and
    // UpdateToolbarMenuItems recognise an item by its text, so all three must take it from the
    // same mStrings function.
    size->Append(MenuItem::Make(mStrings::US_Letter()));
    size->Append(MenuItem::Make(mStrings::A4()));
    size->Append(MenuItem::Make(mStrings::Other()));
    root->Append(MenuItem::Make(mStrings::Margins()));
    mtbMain1->SetDropDownMenu(pageSetup, root);
}

void winReportDesigner::tbMain1_Action(const QString& itemName)
{
    // Holds member pointers rather than lambdas that capture this, so the one static table serves
    // every designer window.
    static const QList<std::pair<QString, void (winReportDesigner::*)()>> commands{
        {QStringLiteral("Connect"), &winReportDesigner::HandleConnect},
        {QStringLiteral("NewReport"), &winReportDesigner::HandleNewWindow},
        {QStringLiteral("OpenReport"), &winReportDesigner::HandleOpen},
        {QStringLiteral("SaveReport"), &winReportDesigner::HandleSave},
        {QStringLiteral("Print"), &winReportDesigner::HandlePrint},
        {QStringLiteral("Bands"), &winReportDesigner::HandleBands},
        {QStringLiteral("Relations"), &winReportDesigner::HandleRelations},
        {QStringLiteral("Styles"), &winReportDesigner::HandleStyles},
        {QStringLiteral("Design"), &winReportDesigner::HandleDesign},
        {QStringLiteral("FilterData"), &winReportDesigner::HandleDataFilter},
        {QStringLiteral("Run"), &winReportDesigner::HandleRun},
    };
    for (const auto& [name, command] : commands)
        if (sameText(name, itemName)) {
            (this->*command)();
            // Follows the command because it may have changed the connection, document or undo
            // stack. A name outside the table does nothing and refreshes nothing.
            RefreshMenus();
            return;
        }
}

// Acts on the chosen caption, then updates marks and menus even when the text matched nothing or
// the size dialog was cancelled.
void winReportDesigner::tbMain1_DropDownMenuAction(const MenuItem::Ptr& chosen)
{
    if (!chosen)
        return;
    const QString text = chosen->Text;
    // Taken before any change, so that a new paper size keeps the page's orientation. On a
    // landscape A4 page of 842 by 595, choosing US Letter gives 792 by 612, not 612 by 792.
    const bool landscape = IsLandscape();
    if (sameText(text, mStrings::Landscape())) {
        HandleChangeToLandscape();
    } else if (sameText(text, mStrings::Portrait())) {
        HandleChangeToPortrait();
    } else if (sameText(text, mStrings::US_Letter())) {
        if (landscape)
            HandleChangePaperSize(792, 612);
        else
            HandleChangePaperSize(612, 792);
    } else if (sameText(text, mStrings::A4())) {
        if (landscape)
            HandleChangePaperSize(842, 595);
        else
            HandleChangePaperSize(595, 842);
    } else if (sameText(text, mStrings::Other())) {
        const auto* canvas = mctlDesigner->GetDesigner();
        const QVariant answer
            = ReportKitDialogs::Open(QStringLiteral("dlgPageSize"), this, QVariantList{canvas->GetWidth(), canvas->GetHeight()});
        const QVariantList size = answer.toList();
        // The size changes only when the dialog returned exactly two values, width first; any
        // other answer leaves the page as it was.
        if (answer.isValid() && size.size() == 2)
            HandleChangePaperSize(size[0].toDouble(), size[1].toDouble());
    } else if (sameText(text, mStrings::Margins())) {
        HandleChangeMargins();
    }
    UpdateToolbarMenuItems();
    RefreshMenus();
}

// For each name the first toolbar item with that object name is switched and the search stops;
// names without an item are skipped.
void winReportDesigner::SetToolbarItem(const QStringList& names, bool enabled)
{
    for (const QString& name : names) {
        for (int i = 0; i < mtbMain1->Count(); ++i) {
            QAction* item = mtbMain1->Item(i);
            if (sameText(item->objectName(), name)) {
                item->setEnabled(enabled);
                break;
            }
        }
    }
}

void winReportDesigner::SetToolbarItem(const QString& name, bool enabled) { SetToolbarItem(QStringList{name}, enabled); }

// Here a connection is enough for most buttons, whereas the menu items for the same commands wait
// for the loaded schema.
void winReportDesigner::UpdateToolbar()
{
    const bool connected = mctlDesigner->oDBWrapper != nullptr;
    SetToolbarItem(QStringList{QStringLiteral("NewReport"), QStringLiteral("Run"), QStringLiteral("Relations"),
                               QStringLiteral("Bands"), QStringLiteral("PageSetup"), QStringLiteral("FilterData")},
                   connected);
    // The same condition as FileSave in EnableMenuItems; keep the two alike so that button and
    // menu item agree.
    const bool canSave = connected && mctlDesigner->UndoCount() > -1;
    SetToolbarItem(QStringLiteral("SaveReport"), canSave);
    ContentsChanged(canSave);
    RefreshMenus();
}

// Derives the marks from the canvas's present size rather than from the last choice, so they also
// hold after a size entered in the dialog.
void winReportDesigner::UpdateToolbarMenuItems()
{
    QAction* pageSetup = FindToolItemByName(mtbMain1, QStringLiteral("PageSetup"));
    if (!pageSetup || tbMain::KindOf(pageSetup) != tbMain::Kind::DropDown)
        return;
    const MenuItem::Ptr menu = mtbMain1->DropDownMenu(pageSetup);
    if (!menu)
        return;
    const auto* canvas = mctlDesigner->GetDesigner();
    const bool landscape = IsLandscape();
    for (int i = 0; i < menu->Count(); ++i) {
        const MenuItem::Ptr top = menu->Item(i);
        if (sameText(top->Text, mStrings::Orientation())) {
            for (const MenuItem::Ptr& child : top->Children()) {
                if (sameText(child->Text, mStrings::Landscape()))
                    child->Checked = landscape;
                else if (sameText(child->Text, mStrings::Portrait()))
                    child->Checked = !landscape;
            }
        } else if (sameText(top->Text, mStrings::Size_TB())) {
            // The comparison is exact and accepts either orientation: 842 by 595 marks A4, while
            // 600 by 842 marks Other. Exactly one of the three conditions is true for any size.
            const double w = canvas->GetWidth(), h = canvas->GetHeight();
            MenuItem::Ptr letter, a4, other;
            for (const MenuItem::Ptr& child : top->Children()) {
                if (sameText(child->Text, mStrings::US_Letter()))
                    letter = child;
                else if (sameText(child->Text, mStrings::A4()))
                    a4 = child;
                else
                    other = child;
            }
            const bool isLetter = (w == 612 && h == 792) || (w == 792 && h == 612);
            const bool isA4 = !isLetter && ((w == 595 && h == 842) || (w == 842 && h == 595));
            if (letter)
                letter->Checked = isLetter;
            if (a4)
                a4->Checked = isA4;
            if (other)
                other->Checked = !isLetter && !isA4;
        }
    }
}
