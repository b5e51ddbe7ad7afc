#include "reports/winReportDesignerORV.h"

#include "commands/IDocumentWindow.h"
#include "common/modMessages.h"
#include "platform/menus/MenuBarMirror.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/runtime/QuitInProgress.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/desktop/SystemLinks.h"
#include "platform/runtime/WorkerThread.h"
#include "reports/ORV_DesignerCC.h"
#include "reports/ReportTemplateFileType.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/HTMLRenderer.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/View.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/thread/RKT_Thread.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "reports/tbMainORV.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>

namespace {

// Prepares a report database away from the main thread; the database object
// carries the show context it was made with.
class PrepareForOpen : public WorkerThread {
public:
    PrepareForOpen(ORV_ReportDB::IReportDBFilePtr reportDb, int64_t consoleFormat)
        : mReportDb(std::move(reportDb)), mConsoleFormat(consoleFormat)
    {}
    ~PrepareForOpen() override { StopAndWait(); }

protected:
    void Run() override
    {
        mReportDb->SetConsoleDataFormat(mConsoleFormat);
        mReportDb->PrepareReportDB();
    }
    QString WorkerName() const override { return QStringLiteral("thrdPrepareReportDB"); }

private:
    ORV_ReportDB::IReportDBFilePtr mReportDb;
    int64_t mConsoleFormat;
};

const QString kNotATemplate = QStringLiteral("File does not appear to be an ORV report template.");

} // namespace

winReportDesignerORV::winReportDesignerORV(QWidget* parent)
    : winReportDesigner(parent, Controls{[](QWidget* page) -> DesignerCC* { return new ORV_DesignerCC(page); },
                                         [](QWidget* owner) -> tbMain* { return new tbMainORV(owner); },
                                         [] { return std::shared_ptr<MenuItem>(mbReportDesignerORV::ImplicitInstance()); }})
{
    setObjectName(QStringLiteral("winReportDesignerORV"));
    setAttribute(Qt::WA_DeleteOnClose);
    // The saved styles come before any template's, as the window opens; a
    // broken styles file leaves the styles held as they were.
    try {
        PAF_PrintKit::LoadStyles();
    } catch (const std::exception&) {
    }
    // This window edits its own template on its own report database: the
    // kit's connect, schema zapper and preferences commands have no item
    // here, and the window commands are the platform's.
    for (const char* name : {"FileConnect", "FileSchemaZapper", "ToolsPreferences", "WindowMinimize", "WindowZoom", "HelpAbout"})
        RemoveMenuHandler(QString::fromLatin1(name));
    // Exit quits the program as the show window's Exit does: every window
    // makes its own closing check, and one that stays open stops the quit.
    SetMenuHandler(QStringLiteral("FileQuit"), [] {
        if (ModalWorkGuard::IsHeld())
            return;
        {
            const QuitInProgress quitting;
            QApplication::closeAllWindows();
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowType() == Qt::Window)
                return;
        QCoreApplication::quit();
    });
    // Qt would fold the two separators in a row in File into one and hide the
    // separator that closes Edit; the bar shows them as it lists them.
    if (const MenuBarMirror* menus = Menus(); menus && menus->Root())
        for (const MenuItem::Ptr& top : menus->Root()->Children())
            if (QMenu* menu = menus->Menu(top->Name))
                menu->setSeparatorsCollapsible(false);
}

winReportDesignerORV::~winReportDesignerORV() { releaseData(); }

winReportDesignerORV* winReportDesignerORV::openDesigner(ORV_ReportDB::IReportDBFilePtr reportDb, const FolderItem& file)
{
    if (!reportDb || !reportDb->GetDatabase())
        return nullptr;
    auto* window = new winReportDesignerORV();
    window->ctlDesigner()->NewConnection(ConnectionFor(reportDb));
    window->CurrentORVReport = std::move(reportDb);
    window->ctlDesigner()->ORVReportType = window->CurrentORVReport->GetReportType();
    if (file.IsValid())
        window->OpenDocument(file);
    window->Show();
    return window;
}

std::shared_ptr<PAF_DatabaseKit::DBWrapper> winReportDesignerORV::ConnectionFor(const ORV_ReportDB::IReportDBFilePtr& reportDb)
{
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    wrapper->SQLiteDB(reportDb->GetDatabase());
    if (!wrapper->oDBInfo->dictConstants)
        wrapper->oDBInfo->dictConstants = std::make_shared<Dictionary>();
    return wrapper;
}

ORV_DesignerCC* winReportDesignerORV::ctlDesigner() const
{
    return static_cast<ORV_DesignerCC*>(winReportDesigner::ctlDesigner());
}
tbMainORV* winReportDesignerORV::tbMain1() const { return static_cast<tbMainORV*>(winReportDesigner::tbMain1()); }

MenuItem::Ptr winReportDesignerORV::menuItem(const char* name) const
{
    if (!Menus() || !Menus()->Root())
        throw NilObjectException(QStringLiteral("winReportDesignerORV: no menu bar"));
    return Menus()->Root()->FindItem(QString::fromLatin1(name));
}

#define ORV_DESIGNER_MENU_ACCESSOR(name) \
    MenuItem::Ptr winReportDesignerORV::name() const { return menuItem(#name); }
ORV_DESIGNER_MENU_ITEMS(ORV_DESIGNER_MENU_ACCESSOR)
#undef ORV_DESIGNER_MENU_ACCESSOR

void winReportDesignerORV::Show()
{
    // Where it was built or where the template's window suggestion put it.
    show();
    raise();
}

// ---- files -----------------------------------------------------------------------------

void winReportDesignerORV::HandleNewWindow()
{
    // Always the kit's own window: it is tied to no report database.
    auto* window = new winReportDesigner();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void winReportDesignerORV::HandleOpen()
{
    const QString path = Prompts::instance().OpenFile(mStrings::Load_Report(), QString(), ReportTemplateFileFilter());
    if (path.isEmpty())
        return;
    const FolderItem file(path);
    // The new file's database is made and filled first: a refused or failed
    // file leaves the design shown, its connection and its database as they
    // were.
    ORV_ReportDB::IReportDBFilePtr reportDb = ORV_ReportDB::ORV_LoadReportJSON(file, false);
    if (!reportDb || !reportDb->GetDatabase()) {
        ShowMessageDialog(kNotATemplate, QString(), nullptr);
        return;
    }
    if (!prepare(reportDb))
        return;
    ctlPreview()->KillThread();
    if (ctlPreview()->rptThread)
        ctlPreview()->rptThread->Wait();
    // A template that cannot be read past its JSON must leave the design shown
    // with its connection, database, file, title and place: all of it is kept
    // until the new template has been read, and put back when it could not be.
    const DesignerCC::ShownDesign shown = ctlDesigner()->KeepShownDesign();
    ORV_ReportDB::IReportDBFilePtr previousReport = CurrentORVReport;
    const QString previousType = ctlDesigner()->ORVReportType;
    const FolderItem previousFile = mDocumentFile;
    const std::optional<Dictionary> previousWheres = mdictWheres;
    const bool previousChanged = ContentsChanged();
    const QRect previousFrame = geometry();
    // The new connection closes none of the shown design's: they go once the
    // new template is in.
    ctlDesigner()->oDBWrapper.reset();
    ctlDesigner()->NewConnection(ConnectionFor(reportDb));
    CurrentORVReport = std::move(reportDb);
    ctlDesigner()->ORVReportType = CurrentORVReport->GetReportType();
    OpenDocument(file);
    if (ctlDesigner()->LastOpenUnreadable()) {
        ctlDesigner()->RestoreShownDesign(shown);
        CurrentORVReport = std::move(previousReport);
        ctlDesigner()->ORVReportType = previousType;
        mDocumentFile = previousFile;
        mdictWheres = previousWheres;
        setGeometry(previousFrame);
        ContentsChanged(previousChanged);
        return;
    }
    if (shown.wrapper && shown.wrapper != ctlDesigner()->oDBWrapper && shown.wrapper->GetDB())
        shown.wrapper->Close();
}

bool winReportDesignerORV::prepare(const ORV_ReportDB::IReportDBFilePtr& reportDb)
{
    const IDocumentWindow* document = IDocumentWindow::Current();
    PrepareForOpen worker(reportDb, document ? document->GetConsoleDataFormat() : 0);
    // The show the database is filled from stays open meanwhile.
    ModalWorkGuard hold;
    mPreparing = true;
    pwStatus()->show();
    lblLoadStatus()->setText(QStringLiteral("Preparing report data..."));
    worker.Start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (worker.IsDone())
            loop.quit();
    });
    poll.start(20);
    if (!worker.IsDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker.Wait();
    mPreparing = false;
    pwStatus()->hide();
    lblLoadStatus()->setText(QString());
    if (worker.GetState() == WorkerThread::State::Finished)
        return true;
    ShowMessageDialog(QStringLiteral("The report data could not be prepared."), worker.ErrorMessage(), nullptr);
    return false;
}

void winReportDesignerORV::OpenDocument(const FolderItem& file)
{
    FolderItem chosen = file;
    if (!chosen.IsValid() || !chosen.Exists()) {
        const QString path = Prompts::instance().OpenFile(mStrings::Load_Report(), QString(), ReportTemplateFileFilter());
        if (path.isEmpty())
            return;
        chosen = FolderItem(path);
    }
    mDocumentFile = chosen;
    ctlDesigner()->OpenReport(chosen, CurrentORVReport);
    // The last template's run-time answers are no answers for this one.
    mdictWheres.reset();
    SwitchView(0);
    ContentsChanged(false);
}

void winReportDesignerORV::HandleSaveAs()
{
    // The document needs the connection; without one there is nothing to save.
    if (!ctlDesigner()->oDBWrapper)
        return;
    winReportDesigner::HandleSaveAs();
}

FolderItem winReportDesignerORV::ctlDesigner_AskSaveFileName(const QString& suggestedName)
{
    const QString path
        = Prompts::instance().SaveFile(mStrings::Save_Report(), QString(), suggestedName, ReportTemplateFileFilter());
    return path.isEmpty() ? FolderItem() : FolderItem(path);
}

// ---- views and export ---------------------------------------------------------------------

void winReportDesignerORV::SwitchView(int view)
{
    // A run stopped by going back ends without an event: the wheel goes too.
    const bool stopsRun = view == 0 && View() != 0 && pwStatus()->isVisible();
    winReportDesigner::SwitchView(view);
    if (stopsRun)
        pwStatus()->hide();
}

bool winReportDesignerORV::WriteHTMLPages(const RKT_Doriza::DocumentPtr& document, const FolderItem& folder)
{
    // Each page replaces any older page of its name once it is whole; the
    // first page that cannot be written is told once and ends the export, the
    // pages before it stay and so does the older page in its place.
    return ExportHTMLPages(document, folder, [](const IOException&) {
        Prompts::instance().MsgBox(QStringLiteral("Unable to write file."));
        return false;
    });
}

void winReportDesignerORV::HandleExportHTML()
{
    const RKT_Doriza::DocumentPtr document = ctlPreview()->ctlViewer->Document();
    if (!document)
        return;
    const QString path = Prompts::instance().SelectFolder(QStringLiteral("Select a folder to export the HTML report"), QString());
    if (path.isEmpty())
        return;
    const FolderItem folder(path);
    if (!folder.Exists() || !folder.IsFolder())
        return;
    if (document->PageCount() < 1)
        return;
    if (WriteHTMLPages(document, folder))
        SystemLinks::ShowURL(QUrl::fromLocalFile(folder.NativePath()));
}

// ---- closing ---------------------------------------------------------------------------------

void winReportDesignerORV::closeEvent(QCloseEvent* event)
{
    // The open command is filling a database this window will take.
    if (mPreparing || CancelClose(false)) {
        event->ignore();
        return;
    }
    releaseData();
    event->accept();
}

void winReportDesignerORV::releaseData()
{
    // The run reads the designer's connection: it ends before the connection goes.
    if (PreviewCC* preview = ctlPreview()) {
        if (preview->rptThread)
            preview->rptThread->KillAndWait();
        if (preview->rptThreadNoDatabase)
            preview->rptThreadNoDatabase->KillAndWait();
    }
    if (ORV_DesignerCC* designer = ctlDesigner(); designer && designer->oDBWrapper) {
        designer->oDBWrapper->Close();
        designer->oDBWrapper.reset();
    }
    CurrentORVReport.reset();
}
