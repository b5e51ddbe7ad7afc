// winReportDesigner: the file, connection, page, printing, running,
// exporting and editing commands.
#include "reports/kit/designer/winReportDesigner.h"

#include "common/FileTypes.h"
#include "platform/files/WholeFileWriter.h"
#include "platform/runtime/OrvException.h"
#include "platform/printing/PrinterSetup.h"
#include "platform/prompts/Prompts.h"
#include "reports/kit/PreferencesModule.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/canvas/DesignCanvas.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/designer/DesignerCC.h"
#include "reports/kit/designer/DesignerPrinting.h"
#include "reports/kit/designer/IPageSetup.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/HTMLRenderer.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/View.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/strings/mDesignerStrings.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>

#include <algorithm>

namespace {

// The one filter entry that the open, save and schema dialogs share. Each pattern is a star put
// before the extension, so an extension must bring its own dot: ".doriza_report" gives
// "*.doriza_report". That extension and a fixed name stand in when the file type is null.
QList<Prompts::FileFilter> reportFilter()
{
    const FileTypePtr type = FileTypesReportDesigner::DorizaDesigner();
    QStringList patterns;
    for (const QString& ext : (type ? type->ExtensionList() : QStringList{QStringLiteral(".doriza_report")}))
        patterns << QLatin1Char('*') + ext;
    return {{type ? type->Name : QStringLiteral("DorizaDesigner"), patterns}};
}

} // namespace

// ---- files and connection -------------------------------------------------------------

void winReportDesigner::HandleNewWindow()
{
    winReportDesigner* window = MakeWindow();
    // No pointer to the window is kept here, so it deletes itself once a close is accepted. A
    // close that CancelClose refuses is ignored and leaves it alive.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

// A window that already has a connection keeps its template, and the chosen file opens in a second
// window; one without a connection takes the file itself. A cancelled file choice changes nothing.
void winReportDesigner::HandleOpen()
{
    const QString path = Prompts::instance().OpenFile(mStrings::Load_Report(), QString(), reportFilter());
    if (path.isEmpty())
        return;
    if (mctlDesigner->oDBWrapper) {
        winReportDesigner* window = MakeWindow();
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Loaded while the window is still hidden, so a window suggestion raised by the load moves
        // it before it appears. The first show then runs Event_Open with the template already in
        // place.
        window->OpenDocument(FolderItem(path));
        window->show();
    } else {
        OpenDocument(FolderItem(path));
    }
}

// A file that is invalid or no longer exists is not an error: the user is asked for another, and
// cancelling leaves the window as it was.
void winReportDesigner::OpenDocument(const FolderItem& file)
{
    FolderItem chosen = file;
    if (!chosen.IsValid() || !chosen.Exists()) {
        const QString path = Prompts::instance().OpenFile(mStrings::Load_Report(), QString(), reportFilter());
        if (path.isEmpty())
            return;
        chosen = FolderItem(path);
    }
    // A load that throws leaves the view and the changed flag untouched, because both are set
    // after it. The flag comes last, so the new template starts as unchanged whatever the load or
    // the view switch did to it.
    mctlDesigner->OpenReport(chosen);
    SwitchView(0);
    ContentsChanged(false);
}

void winReportDesigner::HandleSave()
{
    if (!mctlDesigner->oDBWrapper)
        return;
    // Leaving the preview stops its thread, rescans the schema and gives the designer its kept
    // run-time cache back, all before the save. In design view already, this does nothing.
    SwitchView(0);
    mctlDesigner->SaveReport();
}

void winReportDesigner::HandleSaveAs()
{
    SwitchView(0);
    mctlDesigner->SaveReportAs();
}

// Answers the designer's AskSaveFileName callback, which CreateControls binds. A cancelled dialog
// comes back as a default FolderItem.
FolderItem winReportDesigner::ctlDesigner_AskSaveFileName(const QString& suggestedName)
{
    const QString path = Prompts::instance().SaveFile(mStrings::Save_Report(), QString(), suggestedName, reportFilter());
    return path.isEmpty() ? FolderItem() : FolderItem(path);
}

void winReportDesigner::HandleConnect()
{
    if (mctlDesigner->HasUnsavedEdits()) {
        const QString name = mctlDesigner->ReportName();
        const QString message = name.isEmpty() ? mStrings::Do_you_want_to_save_chan_4()
                                               : mStrings::Do_you_want_to_save_chan_3() + QLatin1Char(' ') + name
                                                     + QLatin1Char(' ') + mStrings::before_closing();
        // The answer numbers the buttons in the order they are passed: 1 saves, 3 goes on without
        // saving, and 2 or a dismissed question leaves the connection alone.
        const int answer = ShowMessageBoxEx(2, message, mStrings::If_you_dont_save_your(), mStrings::Save(), mStrings::Cancel(),
                                            mStrings::Dont_Save(), this);
        if (answer == 1) {
            // A save that did not happen still goes on: the connection dialog
            // can be cancelled, and then the template stays as it was.
            mctlDesigner->SaveReport();
        } else if (answer != 3) {
            return;
        }
    }
    // HandleRun gives the preview the designer's oDBWrapper, so a run still going is stopped
    // before the connection is replaced.
    mctlPreview->KillThread();
    NewConnection(QString());
    // Set directly and not through SwitchView, so the schema rescan and the return of mdictWheres,
    // which belongs to the last run, are not applied after the new connection. The menu pass is
    // not run here either.
    mppView->setCurrentIndex(0);
}

void winReportDesigner::NewConnection(const QString& connectionText) { mctlDesigner->NewConnection(connectionText); }

void winReportDesigner::HandleRescanSchema() { mctlDesigner->RescanSchema(false); }

bool winReportDesigner::ZapSchema(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    // The write below goes to this same path, and Windows can refuse to replace a file that is
    // still open.
    file.close();
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    QJsonObject object = document.object();
    if (!object.contains(QStringLiteral("DBInfo")))
        return false;
    // Replaces only this value; the other entries stay, but QJsonObject keeps its keys sorted, so
    // the rewritten file may list them in another order: {"Name":1,"DBInfo":{"a":2}} becomes
    // {"DBInfo":{},"Name":1}.
    object.insert(QStringLiteral("DBInfo"), QJsonObject());
    const QByteArray out = QJsonDocument(object).toJson(QJsonDocument::Indented);
    // A failed write leaves the template as it was.
    return WholeFileWriter::Write(path, out).Ok();
}

// Works on a file picked from disk; the template held by the designer is not touched.
void winReportDesigner::HandleSchemaZapper()
{
    const QString path = Prompts::instance().OpenFile(mDesignerStrings::Schema_Zapper(), QString(), reportFilter());
    if (!path.isEmpty())
        ZapSchema(path);
}

// ---- page setup and printing ----------------------------------------------------------

void winReportDesigner::ApplyChangedFlagRule()
{
    // Sets the flag in both directions: without a connection it is cleared even if it was set
    // before. With one, an UndoCount of 0 already counts as changed, and only a negative count
    // does not.
    ContentsChanged(mctlDesigner->oDBWrapper != nullptr && mctlDesigner->UndoCount() > -1);
}

void winReportDesigner::HandleChangePaperSize(double width, double height)
{
    PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner();
    const double left = canvas->GetLeftMargin(), right = canvas->GetRightMargin();
    const double top = canvas->GetTopMargin(), bottom = canvas->GetBottomMargin();
    // The undo entry must be added before Reset changes the page. Reset takes the margins along
    // with the size, so the current ones were read first and are handed back unchanged.
    canvas->UndoAdd(mStrings::Page_Size());
    canvas->Reset(width, height, left, right, top, bottom);
    ApplyChangedFlagRule();
}

void winReportDesigner::HandleChangeToLandscape()
{
    PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner();
    const double w = canvas->GetWidth(), h = canvas->GetHeight();
    // The longer side becomes the width whatever the page was: 612 x 792 turns into 792 x 612, and
    // a page already in landscape keeps its size.
    canvas->SetNewPageSize(std::max(w, h), std::min(w, h), false);
    ApplyChangedFlagRule();
    UpdateToolbarMenuItems();
}

void winReportDesigner::HandleChangeToPortrait()
{
    PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner();
    const double w = canvas->GetWidth(), h = canvas->GetHeight();
    canvas->SetNewPageSize(std::min(w, h), std::max(w, h), false);
    ApplyChangedFlagRule();
    // The page-setup marks follow the orientation, so they are set again once the canvas has its
    // new size.
    UpdateToolbarMenuItems();
}

void winReportDesigner::HandleChangeMargins()
{
    PAF_PrintKit::DesignCanvas* canvas = mctlDesigner->GetDesigner();
    const QVariant answer = ReportKitDialogs::Open(
        QStringLiteral("dlgMargins"), this,
        QVariantList{canvas->GetLeftMargin(), canvas->GetRightMargin(), canvas->GetTopMargin(), canvas->GetBottomMargin()});
    // The dialog answers in the order it was given: left, right, top, bottom. An invalid answer or
    // a list of any other length leaves the margins alone.
    const QVariantList margins = answer.toList();
    if (!answer.isValid() || margins.size() != 4)
        return;
    canvas->SetMargins(margins[0].toDouble(), margins[1].toDouble(), margins[2].toDouble(), margins[3].toDouble(), false);
    ApplyChangedFlagRule();
}

void winReportDesigner::HandlePrintSetup()
{
    std::shared_ptr<IPageSetup> held = mctlDesigner->PrinterSetup();
    if (!held) {
        held = PageSetups::NewPageSetup();
        // The designer resizes its page to the new setup's paper at once; the
        // setup stays with it even when the dialog is cancelled.
        mctlDesigner->PrinterSetup(held);
        if (auto* printer = dynamic_cast<PrinterPageSetup*>(held.get())) {
            printer->Setup().MaxHorizontalResolution(300);
            printer->Setup().MaxVerticalResolution(300);
        }
    }
    // The dialog edits the designer's own setup. The page is not resized
    // after it: a paper change reaches the page when a setup is next assigned.
    PrinterSetup edited;
    // The dialog works on this local setup, and held is written only after it is accepted. A
    // PrinterPageSetup hands over its PrinterSetup directly; any other kind goes through the setup
    // string.
    if (const auto* printer = dynamic_cast<const PrinterPageSetup*>(held.get()))
        edited = printer->Setup();
    else
        edited.SetupString(held->SetupString());
    if (!edited.PageSetupDialog(nullptr))
        return;
    held->SetupString(edited.SetupString());
    // Set directly, since no undo entry is added here and ApplyChangedFlagRule would clear the
    // flag in a window without a connection.
    ContentsChanged(true);
}

// Prints the document the preview is showing, not the design. Without a document, or with one of
// no pages, nothing is asked and nothing is printed.
void winReportDesigner::HandlePrint()
{
    const RKT_Doriza::DocumentPtr document = mctlPreview->ctlViewer->Document();
    if (!document || document->PageCount() == 0)
        return;
    PrinterSetup setup;
    if (const auto current = mctlDesigner->PrinterSetup()) {
        setup.SetupString(current->SetupString());
    } else {
        // A setup for this print only; the designer does not keep it.
        setup.SetResolution(300, 300);
        if (!setup.PageSetupDialog(nullptr))
            return;
    }
    const std::unique_ptr<IPrintJob> job = DesignerPrinting::RunPrintDialog(setup, nullptr);
    if (!job)
        return;
    const std::vector<int64_t> order
        = DesignerPrinting::PageOrder(job->FirstPage(), job->LastPage(), document->PageCount(), job->Copies());
    // PageOrder has already been given the copies, so the printer must not multiply them again: 3
    // copies would otherwise come out as 9. Copies() is therefore read before this call.
    job->SetPrinterCopies(1);
    DesignerPrinting::PrintPages(document, order, double(setup.PageWidth()), double(setup.PageHeight()), *job);
}

// ---- running and exporting -------------------------------------------------------------

void winReportDesigner::HandleRun()
{
    // Dropped first, so that during the run printing and HTML export find no document instead of
    // the last run's pages.
    mctlPreview->ctlViewer->Document(nullptr);
    mlblBandCoordinates->setText(QString());
    mlblLoadStatus->setText(QStringLiteral("Running report..."));
    // The wheel and the status text stay until the preview reports the run finished, cancelled or
    // failed; those three handlers clear them.
    mpwStatus->show();
    SwitchView(1);
    // Kept so that SwitchView(0) can hand it back to the designer after the run.
    mdictWheres = mctlDesigner->RuntimeCache();
    const auto description = mctlDesigner->BuildReportJSON();
    // The last run's description, kept for whoever looks into a run; a
    // failure to write it never stops the run.
    try {
        // Finding the folder is inside the try as well, and the result of the write is not looked
        // at, so neither can hold up the run.
        const FolderItem item = PreferencesModule::AppDataFolder().Child(QStringLiteral("LastReportRun.txt"));
        if (item.IsValid() && description) {
            WholeFileWriter::Write(item.NativePath(), description->toJson());
        }
    } catch (...) {
    }
    std::optional<QJsonObject> json;
    if (description)
        json = description->toJsonObject();
    // The preview is called even when there is no description; json is then empty.
    mctlPreview->LoadReportJSON(mctlDesigner->oDBWrapper, json, nullptr);
}

// Also the way back from a cancelled run, through ctlPreview_ReportCancelled.
void winReportDesigner::HandleDesign() { SwitchView(0); }
void winReportDesigner::HandleExportPDF() { mctlPreview->SaveAsPDF(); }
void winReportDesigner::HandleExportCSV() { mctlPreview->SaveAsCSV(); }
void winReportDesigner::HandleExportEMailPDF() { mctlPreview->EMailPDF(); }

bool winReportDesigner::ExportHTMLPages(const RKT_Doriza::DocumentPtr& document, const FolderItem& folder,
                                        const std::function<bool(const IOException&)>& onWriteFailure)
{
    const int64_t count = document->PageCount();
    if (count < 1)
        return true;
    // Padding to the width of the count makes the names sort in page order: 12 pages give
    // page_01.html to page_12.html, where page_10 would otherwise sort before page_2.
    const int digits = int(QString::number(count).size());
    for (int64_t i = 0; i < count; ++i) {
        const RKT_Doriza::PagePtr page = document->Page(i);
        auto view = std::make_shared<RKT_Doriza::View>();
        // Full scale and a view as large as the page, with any fraction of a unit cut off by the
        // casts.
        view->Scale = 1.0;
        view->ViewWidth = int64_t(page->Width());
        view->ViewHeight = int64_t(page->Height());
        const QString name
            = QStringLiteral("page_") + QStringLiteral("%1").arg(i + 1, digits, 10, QLatin1Char('0')) + QStringLiteral(".html");
        const FolderItem item = folder.Child(name);
        if (!item.IsValid())
            continue;
        try {
            // The renderer replaces an earlier export's page of this name only
            // with a whole new one: a page the disk cuts short leaves it.
            RKT_Doriza::HTMLRenderer renderer(item);
            page->Render(&renderer, view);
        } catch (const IOException& failure) {
            if (!onWriteFailure)
                throw;
            // True moves on to the next page, so a final result of true can include pages the
            // handler chose to pass over.
            if (!onWriteFailure(failure))
                return false;
        }
    }
    return true;
}

void winReportDesigner::HandleExportHTML()
{
    const RKT_Doriza::DocumentPtr document = mctlPreview->ctlViewer->Document();
    if (!document)
        return;
    const QString path = Prompts::instance().SelectFolder(QStringLiteral("Select a folder to export the HTML report"), QString());
    if (path.isEmpty())
        return;
    const FolderItem folder(path);
    if (!folder.Exists() || !folder.IsFolder())
        return;
    // No failure handler is given, so the first page that cannot be written ends the export and
    // its IOException goes to the caller.
    ExportHTMLPages(document, folder);
}

// ---- editing ----------------------------------------------------------------------------

void winReportDesigner::HandleBands() { mctlDesigner->EditBands(); }
void winReportDesigner::HandleConstants() { mctlDesigner->EditConstants(); }

void winReportDesigner::HandleDataFilter()
{
    // The filter is edited in design view; coming from the preview, this first stops its thread
    // and rescans the schema.
    HandleDesign();
    mctlDesigner->EditDataFilter();
}

void winReportDesigner::HandleRelations() { mctlDesigner->EditRelations(); }
void winReportDesigner::HandleHTMLLinks() { mctlDesigner->AddHTMLLinks(); }

void winReportDesigner::HandleStyles()
{
    SwitchView(0);
    // Run before the editor opens, so that it starts after the styles of the report's items have
    // been gathered. CancelClose makes the same call before the window closes.
    PAF_PrintKit::GatherItemStyles(&mctlDesigner->Bands(), false);
    // Parented to the designer, so the editor opens centred over it and stays above it.
    ReportKitDialogs::Open(QStringLiteral("winStyleEditor"), this);
}

void winReportDesigner::HandleUndo()
{
    mctlDesigner->Undo();
    // Must follow the undo step, so that the refresh works on the state the step has restored.
    mctlDesigner->GetDesigner()->RefreshPList();
}

void winReportDesigner::HandleRedo()
{
    mctlDesigner->Redo();
    mctlDesigner->GetDesigner()->RefreshPList();
}

void winReportDesigner::HandleInvisibleItems()
{
    const MenuItem::Ptr item = MenuItemNamed(QStringLiteral("ViewInvisibleItems"));
    // The handler reads the mark and does not flip it, so the menu item must already hold its new
    // state. A missing item counts as off.
    mctlDesigner->ShowInvisibleItems(item && item->Checked);
    mctlDesigner->GetDesigner()->Invalidate(false);
}

void winReportDesigner::HandleTextBorders()
{
    const MenuItem::Ptr item = MenuItemNamed(QStringLiteral("ViewTextBorders"));
    mctlDesigner->ShowBoundaries(item && item->Checked);
    // The canvas is invalidated after the setting has changed, so the next paint uses the new
    // value.
    mctlDesigner->GetDesigner()->Invalidate(false);
}
