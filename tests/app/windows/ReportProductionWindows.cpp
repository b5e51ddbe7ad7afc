/*
 * Describes the report, production, rig, import, progress and diagnostic windows in tables of
 * frames, keys and focus order. Several of these windows stand on something else, so the helpers
 * first build what is needed: a new show, the production information dialog over it, or an import
 * session. The helpers return lambdas, and that groundwork is done when a row's factory runs, not
 * while the tables are put together. A factory hands its caller only the window under test; what
 * lies beneath it has to be closed or kept alive separately. The focus table is built in two
 * steps, a fixed list followed by one row for each production information page.
 */
#include "app/windows/WindowRows.h"

#include "app/App.h"
#include "app/floatTimeCode.h"
#include "common/diagnostics/dlogDebugCueList.h"
#include "common/diagnostics/dlogDebugPresetDoc.h"
#include "common/diagnostics/floatSystemInfo.h"
#include "common/diagnostics/windDbaseViewer.h"
#include "common/progress/dlogImportProgress.h"
#include "common/progress/dlogUnarchiveProgress.h"
#include "common/progress/windDeletingSeqData.h"
#include "common/progress/windImportLog.h"
#include "common/progress/windRebuildingShowDocument.h"
#include "common/webserver/dlogWebServer.h"
#include "cues/cuelist/dlogCueListColumnSelect.h"
#include "cues/cuelist/dlogNameCustomColumnSelection.h"
#include "cues/cuelist/dlogRemoveCustomColumnSelection.h"
#include "imports/orv/dlogImportORVDocument.h"
#include "imports/orv/modORVImport.h"
#include "mainwindow/windMain.h"
#include "presets/reconciliation/dlogReconciliationProgress.h"
#include "presets/reconciliation/windReconciliationLog.h"
#include "production/BugReporter.h"
#include "production/dlogEmailPermission.h"
#include "production/dlogProductionInfo.h"
#include "production/dlogProductionLDCopyright.h"
#include "production/dlogProductionLDDisclaimer.h"
#include "production/windCountOutput.h"
#include "reports/coded/dlogReportOptionsTimecode.h"
#include "reports/datasource/winDBConnection.h"
#include "reports/datasource/winDBFilter.h"
#include "reports/datasource/winDBRelations.h"
#include "reports/dlogChooseReportType.h"
#include "reports/dlogManageReports.h"
#include "reports/dlogRenameReportTemplate.h"
#include "reports/dlogReportOptions_CueMoves.h"
#include "reports/dlogReportOptions_ScrollerMove.h"
#include "reports/kit/designer/winImageViewer.h"
#include "reports/kit/designer/winPreferences.h"
#include "reports/kit/designer/winReportDesigner.h"
#include "reports/kit/dialogs/dlgMargins.h"
#include "reports/kit/dialogs/dlgPageSize.h"
#include "reports/kit/dialogs/winBandEditor.h"
#include "reports/kit/dialogs/winConstants.h"
#include "reports/kit/dialogs/winDuplicateRight.h"
#include "reports/kit/dialogs/winInput.h"
#include "reports/kit/dialogs/winStyleEditor.h"
#include "reports/kit/propertylist/winEditTextProperty.h"
#include "reports/parameters/dlgDynamicParametersSetup.h"
#include "reports/parameters/dlgParameterAskUser.h"
#include "reports/winReportDesignerORV.h"
#include "rig/dipswitch/dlogDisplayAddressDIP.h"
#include "rig/dipswitch/windDIPSwitchCalculator.h"
#include "rig/fixturetypes/dlogChangeFixtureType.h"
#include "rig/fixturetypes/dlogManageFixtureTypes.h"
#include "rig/options/dlogSetOptionMenus.h"
#include "rig/options/dlogSetOptionsDIP.h"
#include "rig/positions/dlogConvertLocation.h"
#include "rig/textfiles/dlogImportRigCSV.h"
#include "rig/textfiles/dlogRigTextExport.h"
#include "rig/view/dlogMainNameCustomColumnSelection.h"
#include "rig/view/dlogMainRemoveCustomColumnSelection.h"
#include "rig/view/dlogRigDataColumnSelect.h"

using WindowFrame::Kind;
using WindowFrame::Within;
using namespace WindowFrame;

namespace {

// A new show's main window, the current document; the fixture closes it.
windMain* showWindow()
{
    // The application makes the show and its window, and the pointer is only borrowed here, so no
    // caller may wrap it in a unique_ptr. It can be null, hence the test before the changed mark
    // is cleared. Clearing it makes the show count as unmodified when it is closed later.
    windMain* window = App::instance().CreateNewDocument();
    if (window)
        window->SetContentsChanged(false);
    // A failed creation comes back as null and isn't reported here. cueListColumns tests for it
    // before it reaches for the window's cue list.
    return window;
}

// The production information dialog over a new show.
dlogProductionInfo* productionInfo() { return dlogProductionInfo::ImplicitInstance(showWindow()); }

// For dialogs that open on top of the production information dialog. W needs a static
// ImplicitInstance that accepts that dialog and returns a pointer to a widget. No function
// argument mentions W, so the caller has to name it, as in
// overProductionInfo<dlogProductionLDCopyright>().
template <typename W>
Factory overProductionInfo()
{
    // With no return type written, both returns in this lambda must have the very same type. That
    // is why the empty result and the dialog are each spelled as unique_ptr<QWidget>.
    return [] {
        // A new show and a new request for its dialog on every call, so the frame row and the key
        // row of a text dialog don't lean on each other's show. The pointer is held raw because
        // the caller is given the text dialog, not this one.
        dlogProductionInfo* info = productionInfo();
        // Without a dialog to stand on there is nothing to open, and the caller receives an empty
        // pointer instead of a window.
        if (!info)
            return std::unique_ptr<QWidget>();
        // From here on the text dialog is owned, while the one below it has no owner in this
        // function. The connection that follows closes that gap: when the text dialog is
        // destroyed, the lower one is ended as rejected. Passing info as the context object
        // matters, because Qt drops the connection if info goes first, so the lambda can't run on
        // a dead pointer. The cast calls done through QDialog, where it is public, and being
        // virtual it still reaches an override.
        std::unique_ptr<QWidget> text(W::ImplicitInstance(info));
        // The production information dialog holds the show open until it is done.
        QObject::connect(text.get(), &QObject::destroyed, info, [info] { static_cast<QDialog*>(info)->done(QDialog::Rejected); });
        // Handing over the text dialog sets the order of the end: the caller destroys it, that
        // emits destroyed, and the signal finishes the production information dialog beneath. A
        // caller that keeps the window alive keeps both open.
        return text;
    };
}

// Used by the frame and key tables; the window has no focus row.
Factory manageReports()
{
    // The dialog gets no object to work on, an empty string and a callback with an empty body. If
    // it calls back, nothing happens, so the factory needs no report list or show around it.
    return [] { return std::make_unique<dlogManageReports>(nullptr, QString(), [] {}); };
}

// Shared by the three tables, so that they look at the dialog with the same list in it.
Factory cueMovesOptions()
{
    // The list holds the single entry "1", which gives the dialog a non-empty choice without a
    // show. QStringList has to be named: make_unique can't work out a type from bare braces.
    return [] { return std::make_unique<dlogReportOptions_CueMoves>(QStringList{QStringLiteral("1")}); };
}

// The counterpart of cueMovesOptions for the scroller report. The two dialogs differ in focus
// order: this one starts at pushOK, the other at popmSequence.
Factory scrollerMoveOptions()
{
    // Again one entry, "1", written into the lambda, so repeated calls start from equal lists and
    // nothing carries over between windows.
    return [] { return std::make_unique<dlogReportOptions_ScrollerMove>(QStringList{QStringLiteral("1")}); };
}

// A log window with fixed text for the three tables. It is the only input, so the result doesn't
// depend on a reconciliation having run.
Factory reconciliationLog()
{
    // A new window for each call, owned by the caller from the start. make_unique returns the
    // exact type, which converts to the QWidget pointer that a Factory yields.
    return [] { return std::make_unique<windReconciliationLog>(QStringLiteral("log")); };
}

// Used by the frame and key tables. Their rows have separate Factory objects but run the same
// lambda code, and so meet the same session.
Factory documentImport()
{
    // The static inside is made on the first call and lasts until the program ends. A plain local
    // would be gone as soon as the lambda returned, leaving the dialog with a session that no
    // longer exists. The price is shared state: what one dialog changes in the session is there
    // for the next, so a row that needs an untouched session can't rely on this factory.
    return [] {
        // The dialog holds on to the session it offers the sections of.
        static modORVImport::ImportSession session;
        // The session is passed as the static object itself and begins empty, since nothing here
        // imports a document into it.
        return std::make_unique<dlogImportORVDocument>(session);
    };
}

// The only column dialog in this group that needs a real show, because it is constructed over a
// cue list view. The dialogs for naming and removing selections do without.
Factory cueListColumns()
{
    // The show is created inside the lambda, so building the three tables opens no main windows.
    // Each run of the factory opens one.
    return [] {
        // The window belongs to the application, and the dialog uses a view inside it. Whoever
        // closes the show should therefore end the dialog first.
        windMain* window = showWindow();
        // The conditional guards viewCueList, which can't be called on a missing window. The
        // explicit unique_ptr covers both outcomes: it owns the new dialog, or it is empty when
        // there was no show.
        return std::unique_ptr<QWidget>(window ? new dlogCueListColumnSelect(window->viewCueList()) : nullptr);
    };
}

// Shared by the three tables. The rig has its own dialog for the same task, made through
// overRigColumns, with the same focus order of editName, pushOK and pushCancel.
Factory nameCueListColumns()
{
    // The null argument means that no cue list column dialog or show is created first, so this
    // factory opens nothing but the dialog itself.
    return [] { return std::make_unique<dlogNameCustomColumnSelection>(nullptr); };
}

// Goes with nameCueListColumns. Its focus order contains pushCancel, yet its key row has nullptr
// for Escape, so a button's presence in one table doesn't settle its entry in the other.
Factory removeCueListColumns()
{
    // Null again, so the dialog comes up without a column chooser behind it, and the list of
    // selections isn't tied to a show made here.
    return [] { return std::make_unique<dlogRemoveCustomColumnSelection>(nullptr); };
}

// One template for the two rig dialogs that name and remove column selections. Both are opened
// through a static ImplicitInstance, where the cue list dialogs above have their constructors
// called directly.
template <typename W>
Factory overRigColumns()
{
    // Wraps the raw pointer at once, so the caller owns the dialog and its end frees the instance.
    // The pointer type is widened to QWidget here, which lets the same body serve any W derived
    // from it.
    return [] { return std::unique_ptr<QWidget>(W::ImplicitInstance(nullptr)); };
}

} // namespace

// Covers more windows than the other two tables. Copy a window's factory from here when adding it
// to one of those, including the choice between make and shared, which is kept the same across the
// tables.
std::vector<FrameRow> ReportProductionFrames()
{
    // Shorthand for the three boxes together, local because only this table needs it. Combinations
    // such as CloseBox | MinimiseBox are written out in their rows.
    const Boxes all = CloseBox | MinimiseBox | MaximiseBox;
    // Values go by position: name, factory, kind, boxes, a flag and an optional Within. Only
    // dlogReportOptionsTimecode gives the last one, and the sheets leave it at its default. A row
    // may ask for a single unusual box, as winEditTextProperty does with MaximiseBox alone, so
    // don't level the box sets by kind. The two text dialogs over the production information go
    // through overProductionInfo, since they can't be opened without it.
    return {
        // Program report page and code-built reports.
        {"dlogReportOptionsTimecode", make<dlogReportOptionsTimecode>(), Kind::Modal, NoBoxes, false, Within::Parent},
        // Report kit.
        {"winEditTextProperty", make<winEditTextProperty>(), Kind::Modal, MaximiseBox, true},
        {"winDuplicateRight", make<winDuplicateRight>(), Kind::MovableModal, CloseBox | MinimiseBox, true},
        {"winStyleEditor", make<winStyleEditor>(), Kind::MovableModal, CloseBox, false},
        {"winBandEditor", make<winBandEditor>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"winReportDesigner", make<winReportDesigner>(), Kind::Document, all, true},
        {"winPreferences", make<winPreferences>(), Kind::MovableModal, all, true},
        {"winImageViewer", make<winImageViewer>(), Kind::Document, all, true},
        {"dlgPageSize", make<dlgPageSize>(), Kind::MovableModal, CloseBox, false},
        {"dlgMargins", make<dlgMargins>(), Kind::MovableModal, CloseBox, false},
        {"winInput", make<winInput>(), Kind::MovableModal, NoBoxes, false},
        {"winConstants", make<winConstants>(), Kind::MovableModal, CloseBox, true},
        {"winDBConnection", make<winDBConnection>(), Kind::MovableModal, CloseBox, false},
        {"winDBRelations", make<winDBRelations>(), Kind::Sheet, all, true},
        {"winDBFilter", make<winDBFilter>(), Kind::Sheet, MinimiseBox, true},
        {"dlgDynamicParametersSetup", make<dlgDynamicParametersSetup>(), Kind::MovableModal, NoBoxes, false},
        {"dlgParameterAskUser", make<dlgParameterAskUser>(), Kind::Sheet, CloseBox, true},
        // The program's report templates and designer.
        {"dlogManageReports", manageReports(), Kind::MovableModal, NoBoxes, false},
        {"dlogRenameReportTemplate", make<dlogRenameReportTemplate>(), Kind::MovableModal, NoBoxes, false},
        {"dlogReportOptions_CueMoves", cueMovesOptions(), Kind::MovableModal, NoBoxes, false},
        {"winReportDesignerORV", make<winReportDesignerORV>(), Kind::Document, all, true},
        {"dlogChooseReportType", make<dlogChooseReportType>(), Kind::Sheet, CloseBox, false},
        {"floatTimeCode", make<floatTimeCode>(), Kind::Floating, CloseBox, false},
        {"dlogReportOptions_ScrollerMove", scrollerMoveOptions(), Kind::MovableModal, NoBoxes, false},
        // Production information and equipment count.
        {"dlogProductionInfo", [] { return std::unique_ptr<QWidget>(productionInfo()); }, Kind::MovableModal,
         CloseBox | MinimiseBox, false},
        {"dlogProductionLDDisclaimer", overProductionInfo<dlogProductionLDDisclaimer>(), Kind::Sheet, CloseBox | MinimiseBox,
         false},
        {"dlogProductionLDCopyright", overProductionInfo<dlogProductionLDCopyright>(), Kind::Sheet, CloseBox | MinimiseBox,
         false},
        {"windCountOutput", make<windCountOutput>(), Kind::Document, all, true},
        {"dlogEmailPermission", make<dlogEmailPermission>(), Kind::MovableModal, all, true},
        // Fixture options, DIP switches, fixture types and locations.
        {"dlogSetOptionMenus", make<dlogSetOptionMenus>(), Kind::Sheet, CloseBox | MinimiseBox, false},
        {"dlogSetOptionsDIP", make<dlogSetOptionsDIP>(), Kind::Sheet, CloseBox, false},
        {"windDIPSwitchCalculator", make<windDIPSwitchCalculator>(), Kind::Document, CloseBox | MinimiseBox, false},
        {"dlogDisplayAddressDIP", make<dlogDisplayAddressDIP>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"dlogConvertLocation", make<dlogConvertLocation>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogManageFixtureTypes", make<dlogManageFixtureTypes>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogChangeFixtureType", make<dlogChangeFixtureType>(), Kind::Sheet, CloseBox, false},
        // Rig text files and the import from another show.
        {"dlogRigTextExport", make<dlogRigTextExport>(), Kind::Sheet, CloseBox, true},
        {"dlogImportRigCSV", shared<dlogImportRigCSV>(), Kind::Sheet, CloseBox, false},
        {"dlogImportORVDocument", documentImport(), Kind::Sheet, CloseBox, false},
        // Progress, log and diagnostic windows.
        {"dlogImportProgress", shared<dlogImportProgress>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"windImportLog", shared<windImportLog>(), Kind::Document, CloseBox | MinimiseBox, true},
        {"windDeletingSeqData", shared<windDeletingSeqData>(), Kind::Modal, CloseBox | MinimiseBox, true},
        {"windRebuildingShowDocument", shared<windRebuildingShowDocument>(), Kind::Modal, CloseBox | MinimiseBox, true},
        {"dlogReconciliationProgress", make<dlogReconciliationProgress>(), Kind::MovableModal, CloseBox | MinimiseBox, false},
        {"windReconciliationLog", reconciliationLog(), Kind::Document, all, true},
        {"dlogUnarchiveProgress", make<dlogUnarchiveProgress>(), Kind::MovableModal, CloseBox, false},
        {"dlogWebServer", make<dlogWebServer>(), Kind::Floating, CloseBox | MinimiseBox, true},
        {"dlogDebugCueList", shared<dlogDebugCueList>(), Kind::Floating, CloseBox | MinimiseBox, true},
        {"dlogDebugPresetDoc", shared<dlogDebugPresetDoc>(), Kind::Floating, CloseBox | MinimiseBox, true},
        {"floatSystemInfo", make<floatSystemInfo>(), Kind::Floating, CloseBox, false},
        {"windDbaseViewer", make<windDbaseViewer>(), Kind::Document, all, true},
        {"BugReporter", make<BugReporter>(), Kind::MovableModal, all, true},
        // Column choosers and custom column selections.
        {"dlogCueListColumnSelect", cueListColumns(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogNameCustomColumnSelection", nameCueListColumns(), Kind::MovableModal, CloseBox | MinimiseBox, true},
        {"dlogRemoveCustomColumnSelection", removeCueListColumns(), Kind::MovableModal, CloseBox, false},
        {"dlogRigDataColumnSelect", shared<dlogRigDataColumnSelect>(), Kind::Sheet, CloseBox | MinimiseBox, true},
        {"dlogMainNameCustomColumnSelection", overRigColumns<dlogMainNameCustomColumnSelection>(), Kind::MovableModal,
         CloseBox | MinimiseBox, true},
        {"dlogMainRemoveCustomColumnSelection", overRigColumns<dlogMainRemoveCustomColumnSelection>(), Kind::MovableModal,
         CloseBox, false},
    };
}

// Pairs windows with the buttons that answer Return and Escape. Rows may carry nullptr for one key
// or both, which states that no button responds.
std::vector<KeyRow> ReportProductionKeys()
{
    // The report kit's dialogs answer through their OK/Cancel bar: OK is its
    // left button, Cancel its right one.
    const char* ok = "pbLeft";
    // Kept as bare pointers because the same fields must also accept nullptr. That is sound after
    // the function returns, since string literals live as long as the program.
    const char* cancel = "pbRight";
    // The default button comes first, then the one for Escape. Not every report kit dialog uses
    // the common bar: winDBConnection names its own pbConnect and pbCancel, and winStyleEditor
    // expects no button for either key. BugReporter has only an Escape button, so Return must not
    // send a report. Check the actual control names before replacing a literal with ok or cancel.
    return {
        {"dlogReportOptionsTimecode", make<dlogReportOptionsTimecode>(), "pushOK", nullptr},
        // Return in the script editor, which has the focus, is a new line.
        {"winEditTextProperty", make<winEditTextProperty>(), nullptr, cancel},
        {"winDuplicateRight", make<winDuplicateRight>(), ok, cancel},
        {"winStyleEditor", make<winStyleEditor>(), nullptr, nullptr},
        {"winBandEditor", make<winBandEditor>(), ok, cancel},
        {"winPreferences", make<winPreferences>(), ok, cancel},
        {"dlgPageSize", make<dlgPageSize>(), ok, cancel},
        {"dlgMargins", make<dlgMargins>(), ok, cancel},
        {"winInput", make<winInput>(), ok, cancel},
        {"winConstants", make<winConstants>(), ok, cancel},
        {"winDBConnection", make<winDBConnection>(), "pbConnect", "pbCancel"},
        {"winDBRelations", make<winDBRelations>(), ok, cancel},
        {"winDBFilter", make<winDBFilter>(), ok, cancel},
        {"dlgDynamicParametersSetup", make<dlgDynamicParametersSetup>(), ok, cancel},
        {"dlgParameterAskUser", make<dlgParameterAskUser>(), ok, cancel},
        {"dlogManageReports", manageReports(), "pushDone", nullptr},
        {"dlogRenameReportTemplate", make<dlogRenameReportTemplate>(), "pushOK", "pushCancel"},
        {"dlogReportOptions_CueMoves", cueMovesOptions(), "pushOK", "pushCancel"},
        {"dlogChooseReportType", make<dlogChooseReportType>(), "pushOK", "pushCancel"},
        {"dlogReportOptions_ScrollerMove", scrollerMoveOptions(), "pushOK", "pushCancel"},
        {"dlogProductionInfo", [] { return std::unique_ptr<QWidget>(productionInfo()); }, "pushDone", "pushCancel"},
        // Return in the text area, which has the focus, is a new line.
        {"dlogProductionLDDisclaimer", overProductionInfo<dlogProductionLDDisclaimer>(), nullptr, "pushCancel"},
        {"dlogProductionLDCopyright", overProductionInfo<dlogProductionLDCopyright>(), nullptr, "pushCancel"},
        {"windCountOutput", make<windCountOutput>(), nullptr, nullptr},
        // "Do Not Email" is the default button, "Email" the cancel button.
        {"dlogEmailPermission", make<dlogEmailPermission>(), "pushCancel", "pushOK"},
        {"dlogSetOptionMenus", make<dlogSetOptionMenus>(), "pushDone", "pushCancel"},
        {"dlogSetOptionsDIP", make<dlogSetOptionsDIP>(), "pushDone", "pushCancel"},
        {"dlogDisplayAddressDIP", make<dlogDisplayAddressDIP>(), "pushClose", nullptr},
        {"dlogConvertLocation", make<dlogConvertLocation>(), "pushOK", "pushCancel"},
        {"dlogManageFixtureTypes", make<dlogManageFixtureTypes>(), "pushOK", "pushCancel"},
        {"dlogChangeFixtureType", make<dlogChangeFixtureType>(), "pushOK", "pushCancel"},
        {"dlogRigTextExport", make<dlogRigTextExport>(), "pushOK", "pushCancel"},
        {"dlogImportRigCSV", shared<dlogImportRigCSV>(), "pushImport", "pushCancel"},
        {"dlogImportORVDocument", documentImport(), "pushOK", "pushCancel"},
        {"dlogImportProgress", shared<dlogImportProgress>(), nullptr, nullptr},
        {"dlogReconciliationProgress", make<dlogReconciliationProgress>(), nullptr, nullptr},
        {"windReconciliationLog", reconciliationLog(), nullptr, nullptr},
        {"BugReporter", make<BugReporter>(), nullptr, "CancelButton"},
        {"dlogCueListColumnSelect", cueListColumns(), "pushOK", "pushCancel"},
        {"dlogNameCustomColumnSelection", nameCueListColumns(), "pushOK", "pushCancel"},
        {"dlogRemoveCustomColumnSelection", removeCueListColumns(), "pushRemove", nullptr},
        {"dlogRigDataColumnSelect", shared<dlogRigDataColumnSelect>(), "pushOK", "pushCancel"},
        {"dlogMainNameCustomColumnSelection", overRigColumns<dlogMainNameCustomColumnSelection>(), "pushOK", "pushCancel"},
        {"dlogMainRemoveCustomColumnSelection", overRigColumns<dlogMainRemoveCustomColumnSelection>(), "pushRemove", nullptr},
    };
}

// Lists controls in the order they take the focus, with a window appearing more than once where
// its state changes that order. Such rows add a last value that puts the window into the wanted
// state, like ShowsPage or Ticks.
std::vector<FocusRow> ReportProductionFocus()
{
    // The report kit's dialogs answer through their OK/Cancel bar: OK is its
    // left button, Cancel its right one.
    const char* ok = "pbLeft";
    // The names are repeated from the key table because both are local to their functions. If the
    // bar's buttons are renamed, change both places.
    const char* cancel = "pbRight";
    // These controls lie outside the tab pages of the production information dialog, so they close
    // the order of each page. Keeping them in one list means a change to the bar is made once for
    // the six page rows.
    const std::vector<const char*> bottomBar = {"pushDone", "pushCancel", "editLastImportFile"};
    // Builds the focus row for one page from the fields that belong to that page alone. It
    // captures by reference, which holds because it is called only inside this function, while
    // bottomBar still exists. The fields come in by value, so a braced list can be written
    // straight into the call.
    const auto productionPage = [&](int page, std::vector<const char*> fields) {
        // The tab panel itself is the first stop on each page, ahead of the page's own fields, so
        // callers must not list it.
        std::vector<const char*> order = {"tabpTabPanel"};
        // Order of these two inserts is the order of the result. Page 3, with six fields, gives 1
        // + 6 + 3 = 10 entries: the panel, the fields, then the bar.
        order.insert(order.end(), fields.begin(), fields.end());
        // Appended last, so pushDone follows directly after the page's final field. Page lists
        // therefore leave out the bar, or its controls would appear twice.
        order.insert(order.end(), bottomBar.begin(), bottomBar.end());
        // The factory in the row captures nothing, unlike the lambda around it, because it runs
        // after this function has returned and its locals are gone. The order is copied into the
        // row for the same reason. The six rows have the same window name and differ only in their
        // fields and in the page number given to ShowsPage.
        return FocusRow{"dlogProductionInfo", [] { return std::unique_ptr<QWidget>(productionInfo()); }, order,
                        ShowsPage("tabpTabPanel", page)};
    };
    // Held in a variable and not returned at once, because the production pages are appended
    // below. The two winPreferences rows show how a state alters an order: the plain one has eight
    // entries, and with chkUseSecureConnection ticked pmConnectionType joins ahead of the tick
    // box, making nine. Groups of radio buttons are listed by the one that takes the focus, as
    // with rbConnectionType0 and rbAndOr0.
    std::vector<FocusRow> rows = {
        {"dlogReportOptionsTimecode", make<dlogReportOptionsTimecode>(), {"radoAllEvents", "pushOK"}},
        {"winDuplicateRight", make<winDuplicateRight>(), {"lbFields", "lbDupes", ok, cancel}},
        // Remove Group is disabled until a group is chosen.
        {"winBandEditor", make<winBandEditor>(), {"lbFields", "lbGroups", "cbLimit", ok, cancel}},
        {"winReportDesigner", make<winReportDesigner>(), {"Designer", "lbSchema", "sbVert"}},
        // The connection type is chosen only for a secure connection.
        {"winPreferences",
         make<winPreferences>(),
         {"txtServerAddress", "txtServerPort", "txtServerUserName", "txtServerPassword", "chkUseSecureConnection",
          "chkSortDBColumns", ok, cancel}},
        {"winPreferences, a secure connection",
         make<winPreferences>(),
         {"txtServerAddress", "txtServerPort", "txtServerUserName", "txtServerPassword", "pmConnectionType",
          "chkUseSecureConnection", "chkSortDBColumns", ok, cancel},
         Ticks({"chkUseSecureConnection"})},
        {"winImageViewer", make<winImageViewer>(), {"lst", "segAdd", "segDelete", "imgDisplay"}},
        {"dlgPageSize", make<dlgPageSize>(), {ok, cancel, "txtWidth", "txtHeight"}},
        {"dlgMargins", make<dlgMargins>(), {"txtLeft", "txtRight", "txtTop", "txtBottom", ok, cancel}},
        {"winConstants", make<winConstants>(), {"lst", ok, cancel, "btnAdd", "btnRemove"}},
        // Only SQLite can be chosen by hand, and it shows no entry panel.
        {"winDBConnection",
         make<winDBConnection>(),
         {"pmFavorites", "rbConnectionType0", "cbAddToFavorites", "pbCancel", "pbConnect"}},
        {"winDBRelations",
         make<winDBRelations>(),
         {"lbRelations", "cbLimit", "lbFields1", "pmTable1", "lbFields2", "pmTable2", ok, cancel, "txtFilter", "btnFilter"}},
        // The value field comes after the two buttons of the condition group.
        {"winDBFilter",
         make<winDBFilter>(),
         {"pmShow", "pmTableField", "rbAndOr0", "pmOperator", "pbWhereReset", "txtWhereValue", "lstWhere", ok, cancel}},
        {"dlgDynamicParametersSetup", make<dlgDynamicParametersSetup>(), {ok, cancel, "txtUserLabel", "pmInterfaceType"}},
        {"dlogRenameReportTemplate", make<dlogRenameReportTemplate>(), {"textName", "pushOK", "pushCancel"}},
        {"dlogReportOptions_CueMoves", cueMovesOptions(), {"popmSequence", "pushOK", "pushCancel"}},
        {"dlogChooseReportType", make<dlogChooseReportType>(), {"popmReportTypes", "pushOK", "pushCancel"}},
        {"dlogReportOptions_ScrollerMove", scrollerMoveOptions(), {"pushOK", "pushCancel", "listGroups", "popmCueList"}},
        {"windCountOutput", make<windCountOutput>(), {"textOutput", "pushSave", "popmCount", "popmBreakdown", "bevlCount"}},
        {"dlogEmailPermission", make<dlogEmailPermission>(), {"pushOK", "pushCancel"}},
        {"dlogSetOptionMenus", make<dlogSetOptionMenus>(), {"pushDone", "pushCancel", "bevlDefaults", "listOptions"}},
        {"dlogSetOptionsDIP", make<dlogSetOptionsDIP>(), {"pushDone", "pushCancel", "bevlDefaults"}},
        // Tab enters the two line-ending buttons at the first.
        {"dlogRigTextExport",
         make<dlogRigTextExport>(),
         {"listDBFields", "listExportFields", "ckbxIncludeFieldNames", "editDelimiterChar", "pushOK", "pushCancel", "bevlRemove",
          "bevlClear", "ckbxTabDelimiter", "bevlLightwright", "ckbxLightwrightFieldFormatted", "bevlAddAll", "radoMacOSX",
          "bevlEOS"}},
        {"dlogImportRigCSV",
         shared<dlogImportRigCSV>(),
         {"listImportFields", "listDBFields", "ckbxIgnoreFirstRecord", "editDelimiterChar", "pushImport", "pushCancel",
          "bevlResetFields", "ckbxTabDelimiter", "bevlLightwright", "bevlSuggeted", "ckbxLightwrightFieldFormatted"}},
        {"windReconciliationLog", reconciliationLog(), {"textOutput", "pushSave"}},
        {"dlogWebServer", make<dlogWebServer>(), {"TextArea1"}},
        {"dlogDebugCueList", shared<dlogDebugCueList>(), {"textCommand", "textParameter"}},
        {"dlogDebugPresetDoc", shared<dlogDebugPresetDoc>(), {"textCommand", "textParameter"}},
        // Cancel, Send and the tab panel, then the fields of the page shown.
        {"BugReporter, Description", make<BugReporter>(), {"CancelButton", "SendButton", "Tab", "iDescription", "iSteps"}},
        {"BugReporter, Your Details",
         make<BugReporter>(),
         {"CancelButton", "SendButton", "Tab", "iName", "iCompany", "iEmail", "iComputer", "iProduct", "iClassification",
          "iComment"},
         ShowsPage("Tab", 1)},
        // A feature request hides the steps.
        {"BugReporter, a feature request",
         [] {
             // Written out because a method of BugReporter has to be called on the finished
             // object, so the variable keeps that type until it is returned.
             auto report = std::make_unique<BugReporter>();
             // Must come before the window is handed over, as the expected order already leaves
             // the steps out: the Description row ends in iDescription and iSteps, this one in
             // iDescription alone.
             report->DisableSteps();
             // The local is moved out and converts to a QWidget pointer for the Factory, so the
             // caller owns the dialog with its steps already disabled.
             return report;
         },
         {"CancelButton", "SendButton", "Tab", "iDescription"}},
        // The three bevel buttons take no focus.
        {"dlogCueListColumnSelect",
         cueListColumns(),
         {"listAvailableColumns", "bevlAddAll", "listDisplayedColumns", "pushOK", "pushCancel", "chbxDefaultWidths", "bevlAdd",
          "bevlRemoveAll", "bevlRemove", "bevlEos", "bevlGrandMA", "bevlHog2", "bevlGrandMA2", "bevlVx76", "bevlHog4",
          "bevlGrandMA3"}},
        {"dlogNameCustomColumnSelection", nameCueListColumns(), {"editName", "pushOK", "pushCancel"}},
        {"dlogRemoveCustomColumnSelection", removeCueListColumns(), {"listUserSelections", "pushRemove", "pushCancel"}},
        {"dlogRigDataColumnSelect",
         shared<dlogRigDataColumnSelect>(),
         {"listAvailableColumns", "bevlAddAll", "listDisplayedColumns", "pushOK", "pushCancel", "chbxDefaultWidths", "bevlAdd",
          "bevlRemoveAll", "bevlRemove"}},
        {"dlogMainNameCustomColumnSelection",
         overRigColumns<dlogMainNameCustomColumnSelection>(),
         {"editName", "pushOK", "pushCancel"}},
        {"dlogMainRemoveCustomColumnSelection",
         overRigColumns<dlogMainRemoveCustomColumnSelection>(),
         {"listUserSelections", "pushRemove", "pushCancel"}},
    };
    // The production information pages: Paperwork before Premiere on the first.
    rows.push_back(productionPage(0, {"editShowTitle", "editShowVenue", "editShowCity", "editShowCountry", "cmboPaperworkStage",
                                      "editPaperworkRevision", "editPaperworkDay", "editPaperworkMonth", "editPaperworkYear",
                                      "bevlPaperworkToday", "editPremiereDay", "editPremiereMonth", "editPremiereYear",
                                      "imgeLogo", "bevlChooseLogo", "bevlClearLogo"}));
    // Page 1 has nine fields, so its row holds thirteen entries. The free team entries go title
    // before name, one pair after the other, not both titles and then both names.
    rows.push_back(
        productionPage(1, {"editDirector", "editSetDesigner", "editCostumeDesigner", "editVideoDesigner", "editProducer",
                           "editMiscTeamTitle1", "editMiscTeamName1", "editMiscTeamTitle2", "editMiscTeamName2"}));
    // Page 2 holds the two buttons bevlDisclaimer and bevlCopyright, placed between the designer's
    // email and logo. The logo and its button come before the associate and assistant fields.
    // Thirteen fields make seventeen entries.
    rows.push_back(productionPage(2, {"editLDName", "editLDTelephone", "editLDEmail", "bevlDisclaimer", "bevlCopyright",
                                      "imgeLDLogo", "bevlLDLogo", "editAssocLDName", "editAssocLDTelephone", "editAssocLDEmail",
                                      "editAssistLDName", "editAssistLDTelephone", "editAssistLDEmail"}));
    // Page numbers count from zero, so 3 is the fourth tab. The lighting programmer's three fields
    // are finished before the video programmer's begin.
    rows.push_back(
        productionPage(3, {"editLightingProgrammerName", "editLightingProgrammerTelephone", "editLightingProgrammerEmail",
                           "editVideoProgrammerName", "editVideoProgrammerTelephone", "editVideoProgrammerEmail"}));
    // Person by person again, supervisor first and then electrician, with name, telephone and
    // email for each. Six fields give ten entries, as on page 3.
    rows.push_back(productionPage(4, {"editLightingSupervisorName", "editLightingSupervisorTelephone",
                                      "editLightingSupervisorEmail", "editProductionElectricianName",
                                      "editProductionElectricianTelephone", "editProductionElectricianEmail"}));
    // The last page, with four fields for each supplier because a company precedes the contact. If
    // a tab is inserted earlier in the dialog, the numbers in the calls after it have to move up,
    // since a page is chosen by number and not by title.
    rows.push_back(productionPage(5, {"editLightingSupplierCompany", "editLightingSupplierContact",
                                      "editLightingSupplierTelephone", "editLightingSupplierEmail", "editVideoSupplierCompany",
                                      "editVideoSupplierContact", "editVideoSupplierTelephone", "editVideoSupplierEmail"}));
    // The production pages stand at the end, after the column dialogs, so this table doesn't
    // follow the row order of the frame table. Match windows between the tables by name, not by
    // position.
    return rows;
}
