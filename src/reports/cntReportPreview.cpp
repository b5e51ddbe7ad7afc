/*
 * Lets the user pick a report from a list, shows it in the preview, prints it and opens templates
 * in the designer. A coded report goes straight to the preview, while a template first needs a
 * report database, which a worker thread fills. The worker's end comes back to the main thread as
 * a queued call, and mReportInDesigner then decides whether the preview or the designer takes the
 * result. While thrdPrepareReportDB is set, other requests to open a report are dropped, and a
 * serial number keeps a late notice from being taken for the current run. The print, PDF, refresh
 * and edit buttons belong to the current document window and have to be brought back on every way
 * out.
 */
#include "reports/cntReportPreview.h"

#include "commands/IDocumentWindow.h"
#include "common/modAppGlobals.h"
#include "common/modMessages.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/desktop/FocusOrder.h"
#include "platform/runtime/EventGuard.h"
#include "platform/runtime/ModalWorkGuard.h"
#include "platform/printing/PrinterSetup.h"
#include "platform/prompts/Prompts.h"
#include "platform/runtime/QueuedCall.h"
#include "platform/runtime/WorkerThread.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "records/CShowDatabase.h"
#include "reports/CReportTemplate.h"
#include "reports/modReportOptions.h"
#include "reports/coded/CodedReports.h"
#include "reports/ORV_DesignerCC.h"
#include "reports/ReportTemplateFileType.h"
#include "reports/ReportTemplateFolder.h"
#include "reports/kit/MenuTags.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/ReportKitHelpers.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GraphicsRenderer.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/View.h"
#include "reports/kit/engine/ReportRKT.h"
#include "reports/kit/pathkit/PAF_PathKit.h"
#include "reports/kit/preview/IRKTCodeReport.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"
#include "reports/kit/strings/mStrings.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/reportdb/CReportDBFile.h"
#include "reports/reportdb/ORV_ReportDB.h"
#include "reports/reportdb/ReportDBCancelled.h"
#include "reports/winReportDesignerORV.h"

#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <mutex>
#include <utility>

namespace {

// These labels are more than display text: later code recognises a chosen entry by comparing
// against them, so a changed label changes both the list and the tests.
const QString kNoReport = QStringLiteral("No Report");
const QString kCodePresetDoc = QStringLiteral("Code - Preset Documentation");
const QString kCodeChannelUsage = QStringLiteral("Code - QHV Format");
const QString kCodeCueMoves = QStringLiteral("Code - QHV Intensity Cue Moves");
const QString kCodeColourMoves = QStringLiteral("Code - QHV Colour Moves");
const QString kShowTemplatePrefix = QStringLiteral("Show - ");
const QString kFileTemplatePrefix = QStringLiteral("File - ");
// How long a closing page lets a preparation reach its next row before it
// interrupts the statements it is waiting on.
constexpr int kStopGraceMs = 2000;

cntReportPreview::CodeReportMaker& codeReportMaker()
{
    // A function-local static is constructed on first use, whatever order other files' statics
    // start in. While it is empty, createCodeReport falls back to CodedReports::Make.
    static cntReportPreview::CodeReportMaker maker;
    return maker;
}

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

QString now() { return QDateTime::currentDateTime().toString(Qt::TextDate); }

// "Code" first found at character 1, 2 or 3 (letter case ignored).
bool isCodeEntry(const QString& text)
{
    // indexOf gives the first match, counted from 0. "Code - QHV Format" gives 0 and passes; "Show
    // - Codes" gives 7 and does not, so a template with the word in its name is not taken for a
    // coded report.
    const qsizetype at = text.indexOf(QLatin1String("Code"), 0, Qt::CaseInsensitive);
    return at >= 0 && at <= 2;
}

bool contains(const QString& text, const QString& what) { return text.contains(what, Qt::CaseInsensitive); }

// The preparation: fills the report database it was handed with the console
// format it was handed, then posts its end to the page. It never reads the
// page or the show window.
class PrepareReportDBThread : public WorkerThread {
public:
    // Made on the main thread, where the console format can still be read from the window. The
    // serial travels back in the end notice, so the page can tell this run from an earlier one.
    PrepareReportDBThread(cntReportPreview* page, ORV_ReportDB::IReportDBFilePtr reportDB, int64_t consoleFormat, qint64 serial)
        : mPage(page), mReportDB(std::move(reportDB)), mConsoleFormat(consoleFormat), mSerial(serial),
          mEnd(std::make_shared<EndNotice>())
    {}
    // The join has to happen in this destructor: once it returns, the members that Run uses are
    // destroyed.
    ~PrepareReportDBThread() override { StopAndWait(); }

    // Makes the report database stop at its next row.
    void RequestStop()
    {
        // Two flags are raised, the worker's own and the one in the report database's context. The
        // cast and the null test pass over a database of another kind or one without a flag.
        Cancel();
        if (auto* base = dynamic_cast<ORV_ReportDB::CReportDBFile*>(mReportDB.get()))
            if (base->Context().cancel)
                base->Context().cancel->store(true);
    }
    void InterruptStatements()
    {
        // Both connections are interrupted, since the statement being waited on may belong to the
        // show's database or to the report's own.
        if (auto* base = dynamic_cast<ORV_ReportDB::CReportDBFile*>(mReportDB.get())) {
            if (base->Context().showDB)
                base->Context().showDB->Interrupt();
            if (base->GetDatabase())
                base->GetDatabase()->Interrupt();
        }
    }

protected:
    void Run() override
    {
        // ThreadFinished is in the map from the start, so each outcome is recognised as an end.
        // Error or Cancelled is added for a run that failed or was stopped; with neither, the page
        // goes on to load the report.
        QVariantMap update{{QStringLiteral("ThreadFinished"), true}, {QStringLiteral("Preparation"), mSerial}};
        try {
            // With no database there is nothing to fill and the run ends as a success; the two
            // DBLoaded handlers test for the missing database themselves.
            if (mReportDB) {
                mReportDB->SetConsoleDataFormat(mConsoleFormat);
                mReportDB->PrepareReportDB();
            }
        } catch (const ORV_ReportDB::ReportDBCancelled&) {
            // Caught ahead of the general handlers, so that a requested stop ends quietly instead
            // of reaching the user as an error.
            update.insert(QStringLiteral("Cancelled"), true);
        } catch (const std::exception& e) {
            update.insert(QStringLiteral("Error"), QString::fromUtf8(e.what()));
        } catch (...) {
            // Nothing thrown in the preparation leaves the thread: anything that is not a
            // std::exception still becomes an error the page can show.
            update.insert(QStringLiteral("Error"), QStringLiteral("Unknown error"));
        }
        // The end goes to the page under the notice's lock, which the queued
        // call takes again on the main thread; the call itself carries only
        // the page and the notice. The page joins this thread before it goes,
        // so it outlives the post; a page gone meanwhile drops the queued call
        // with it, and a worker gone meanwhile leaves the notice to the call.
        mEnd->Put(std::move(update));
        cntReportPreview* page = mPage;
        std::shared_ptr<EndNotice> end = mEnd;
        PostQueuedCall(page, [page, end] { page->thrdPrepareReportDB_UserInterfaceUpdate({end->Take()}); });
    }
    QString WorkerName() const override { return QStringLiteral("thrdPrepareReportDB"); }

private:
    // The worker's end, made with the worker on the main thread.
    class EndNotice {
    public:
        void Put(QVariantMap update)
        {
            std::lock_guard g(mLock);
            mUpdate = std::move(update);
        }
        QVariantMap Take()
        {
            std::lock_guard g(mLock);
            // Leaves an empty map behind. A second Take would therefore return no ThreadFinished
            // key, and the page skips such an update.
            return std::exchange(mUpdate, {});
        }

    private:
        std::mutex mLock;
        QVariantMap mUpdate;
    };

    // Not owned; used only as the target of the queued call.
    cntReportPreview* mPage;
    // Shared with the page's mORVReportBeingPrepared, so the database stays alive for the worker
    // even if the page drops its own hold.
    ORV_ReportDB::IReportDBFilePtr mReportDB;
    int64_t mConsoleFormat;
    qint64 mSerial;
    std::shared_ptr<EndNotice> mEnd;
};

} // namespace

cntReportPreview::cntReportPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("cntReportPreview"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    resize(kDesignWidth, kDesignHeight);
    CreateControls();
    // Styles saved in the report kit's folder are there for the first report;
    // a broken styles file leaves the styles held as they were.
    try {
        PAF_PrintKit::LoadStyles();
    } catch (const std::exception& e) {
        // Only logged, so the page still opens. OpenReport_DBLoaded tries the styles again for
        // each template report.
        log(QStringLiteral("cntReportPreview.Open - ") + QString::fromUtf8(e.what()));
    }
}

// Qt deletes the child controls in the QWidget base destructor, after this body, so the restoring
// of buttons and list inside StopPreparation still finds them. The join also means no worker can
// post to a page that is gone.
cntReportPreview::~cntReportPreview() { StopPreparation(); }

void cntReportPreview::CreateControls()
{
    prevPreview = new PreviewCC_PlusCode(this);
    prevPreview->setObjectName(QStringLiteral("prevPreview"));
    prevPreview->setGeometry(20, 53, 859, 362);

    lablReport = new QLabel(QStringLiteral("Report: "), this);
    lablReport->setObjectName(QStringLiteral("lablReport"));
    lablReport->setGeometry(20, 20, 50, 20);

    popmReport = new QComboBox(this);
    popmReport->setObjectName(QStringLiteral("popmReport"));
    popmReport->setGeometry(82, 19, 250, 20);

    canvReportPrepProgress = new QWidget(this);
    canvReportPrepProgress->setObjectName(QStringLiteral("canvReportPrepProgress"));
    // Starts hidden and above the visible page; placeProgressPanel moves it to its real place
    // before each showing.
    canvReportPrepProgress->setGeometry(332, -144, 236, 108);
    canvReportPrepProgress->setAttribute(Qt::WA_TranslucentBackground);
    canvReportPrepProgress->hide();

    prgwProgress = new QProgressBar(canvReportPrepProgress);
    prgwProgress->setObjectName(QStringLiteral("prgwProgress"));
    prgwProgress->setGeometry(102, 20, 32, 32);
    prgwProgress->setRange(0, 0); // spins
    prgwProgress->setTextVisible(false);

    lablPreparingReport = new QLabel(QStringLiteral("Preparing Report..."), canvReportPrepProgress);
    lablPreparingReport->setObjectName(QStringLiteral("lablPreparingReport"));
    // 24 high, not 20: the bold 16-point line needs that much room here.
    lablPreparingReport->setGeometry(20, 60, 196, 24);
    lablPreparingReport->setAlignment(Qt::AlignCenter);
    QFont bold = lablPreparingReport->font();
    bold.setBold(true);
    bold.setPointSize(16);
    lablPreparingReport->setFont(bold);

    lablPreparingReportProgress = new QLabel(canvReportPrepProgress);
    lablPreparingReportProgress->setObjectName(QStringLiteral("lablPreparingReportProgress"));
    lablPreparingReportProgress->setGeometry(20, 84, 196, 20);
    lablPreparingReportProgress->setAlignment(Qt::AlignCenter);

    // The preview's own controls come before the report list.
    FocusOrder::Set({prevPreview, popmReport});

    // The three callbacks end differently: a finished run switches print and PDF on outright,
    // while a cancelled or failed one goes through restoreUsable, which lets the document decide.
    prevPreview->ReportFinished = [this] { prevPreview_ReportFinished(); };
    // The list and the buttons come back however a run ends.
    prevPreview->ReportCancelled = [this] { restoreUsable(); };
    // A run's error (a failed query, a band script that does not compile) is
    // told, over this page, as the data-array runs tell theirs.
    prevPreview->ReportError = [this](const QString& text) {
        ShowMessageBox(mStrings::Error(), text, this);
        restoreUsable();
    };
    // This signal also fires when code changes the index. InitView counts on that, and
    // BuildReportList blocks it. Picking the entry already chosen does not fire it; the refresh
    // command covers that case.
    connect(popmReport, &QComboBox::currentIndexChanged, this,
            [this] { EventGuard::Run(QStringLiteral("cntReportPreview.popmReport_Change"), [this] { popmReport_Change(); }); });
}

void cntReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Only the preview stretches with the page. 40 is the 20 margin on each side, and 73 is the 53
    // above plus 20 below: a page of 900 by 500 gives a preview of 860 by 427. The lower bound of
    // 0 keeps a very small page from giving negative sizes.
    prevPreview->setGeometry(20, 53, std::max(0, width() - 40), std::max(0, height() - 73));
}

// The worker pointer is the busy flag. It is cleared on the main thread, when the end notice is
// handled or StopPreparation has joined, so this can still be true for a moment after the thread's
// work is done.
bool cntReportPreview::IsPreparing() const { return thrdPrepareReportDB != nullptr; }

// ===================================================================
// Commands
// ===================================================================

void cntReportPreview::InitView()
{
    // The rebuild leaves nothing chosen (index -1), so selecting row 0 next counts as a change and
    // runs popmReport_Change.
    BuildReportList();
    popmReport->setCurrentIndex(0);
}

void cntReportPreview::UserActionDispatch(const QString& action)
{
    // Unknown action names fall through without effect. Refresh takes the same path as a new
    // choice, so the preview is emptied and the chosen entry opened afresh.
    if (action == QLatin1String("Toolbutton ReportSavePDF"))
        Action_SaveReportAsPDF();
    else if (action == QLatin1String("Toolbutton ReportPrint"))
        Action_PrintReport();
    else if (action == QLatin1String("Toolbutton ReportRefresh"))
        Action_ReportPopupChanged();
    else if (action == QLatin1String("Toolbutton ReportEditTemplate"))
        Action_EditTemplate();
    else if (action == QLatin1String("Toolbutton ReportNewTemplate"))
        Action_NewTemplate();
    else if (action == QLatin1String("Toolbutton ReportOpenTemplate"))
        Action_OpenTemplate();
    else if (action == QLatin1String("Toolbutton ReportCopyEditTemplate"))
        Action_CopyEditTemplate();
}

void cntReportPreview::RefreshReportList() { BuildReportList(); }

// ===================================================================
// The report list
// ===================================================================

void cntReportPreview::BuildReportList()
{
    const QString folder = ReportTemplateFolder::Folder();
    // Rebuilding is no choice: the preview keeps what it shows.
    const QSignalBlocker quiet(popmReport);
    // Runs on each way out, the early return for a missing folder included. It is declared after
    // the signal blocker and so destroyed before it: the change to -1 happens while signals are
    // still blocked.
    const auto endUnchosen = qScopeGuard([this] { popmReport->setCurrentIndex(-1); });
    popmReport->clear();
    // What a row carries depends on its kind: the coded reports have no tag and are told apart by
    // their text, show templates carry their UUID, and template files their native path.
    AddRowWithTag(popmReport, kNoReport, QStringLiteral("BlankPage"));
    popmReport->insertSeparator(popmReport->count());
    for (const QString& entry : {kCodePresetDoc, kCodeChannelUsage, kCodeCueMoves, kCodeColourMoves})
        popmReport->addItem(entry);

    const std::shared_ptr<RecordSet> rs
        = ShowDBTools::ShowDBSelect(QStringLiteral("SELECT Template_Name, UUID FROM ReportTemplates ORDER BY Template_Name"));
    // A select without a result and an empty table look the same here: no show rows and no second
    // separator.
    if (rs && rs->RecordCount() > 0) {
        auto text = [&](const char* column) {
            const DatabaseField* f = rs->Field(QString::fromLatin1(column));
            return f ? f->StringValue() : QString();
        };
        while (!rs->AfterLastRow()) {
            AddRowWithTag(popmReport, kShowTemplatePrefix + text("Template_Name"), text("UUID"));
            rs->MoveNext();
        }
        popmReport->insertSeparator(popmReport->count());
    }

    // Without the folder the list simply ends after the show templates.
    if (!QFileInfo(folder).isDir()) {
        log(QFileInfo(folder).fileName());
        return;
    }
    // A scratch list: it is filled by the first call and emptied again by the second, and holds
    // nothing between rebuilds.
    mTemplateFileList.clear();
    BuildReportList_AddFolder(folder);
    BuildReportList_ProcessFileList();
}

void cntReportPreview::BuildReportList_AddFolder(const QString& folder)
{
    mTemplateFileList.append(ReportTemplateFolder::FindTemplateFiles(folder));
}

void cntReportPreview::BuildReportList_ProcessFileList()
{
    // Cutting by length relies on each listed file ending in the extension. With ".orv_report", 11
    // characters, the file "Rig.orv_report" is listed as "File - Rig".
    const qsizetype extension = ReportTemplateFileType()->Extensions.size();
    // Files of the same name in different sub-folders get the same text; the path in the tag still
    // tells them apart.
    for (const FolderItem& file : std::as_const(mTemplateFileList))
        AddRowWithTag(popmReport, kFileTemplatePrefix + file.Name().chopped(extension), file.NativePath());
    mTemplateFileList.clear();
}

// ===================================================================
// Choosing a report
// ===================================================================

void cntReportPreview::popmReport_Change() { Action_ReportPopupChanged(); }

void cntReportPreview::Action_ReportPopupChanged()
{
    // A choice or refresh made during a preparation is dropped, not queued.
    if (IsPreparing())
        return;
    const int index = popmReport->currentIndex();
    const QString text = index < 0 ? QString() : popmReport->itemText(index);

    // The old report is taken down from the outside in: its link to the database wrapper, the
    // report, the viewer's document and last CurrentORVReport, the page's own hold on the report
    // database behind that wrapper.
    if (prevPreview->oReport)
        prevPreview->oReport->oDBWrapper = nullptr;
    prevPreview->oReport = nullptr;
    prevPreview->ctlViewer->Document(nullptr);
    // Without this the page field would go on naming a page of the report just thrown away.
    prevPreview->DisplayPage();
    CurrentORVReport = nullptr;

    if (isCodeEntry(text)) {
        if (text.compare(kCodePresetDoc, Qt::CaseInsensitive) != 0 && text.compare(kCodeChannelUsage, Qt::CaseInsensitive) != 0
            && text.compare(kCodeCueMoves, Qt::CaseInsensitive) != 0 && text.compare(kCodeColourMoves, Qt::CaseInsensitive) != 0)
            return;
        // The edit button is left as it is, since a coded report has no template behind it.
        setReportButtons(true, true, true, false, false);
        std::shared_ptr<IRKTCodeReport> report = createCodeReport(text);
        if (!report) {
            // Nothing to build: refresh comes back at once, print and PDF have no document.
            setReportButtons(false, false, true, false, true);
            return;
        }
        // A coded report needs no preparation thread. From here the preview's callbacks bring the
        // buttons back.
        prevPreview->LoadReportCode(report);
        return;
    }
    const QString tag = index < 0 ? QString() : popmReport->itemData(index).toString();
    // The list can be older than the folder. A file deleted since then fails Exists, nothing is
    // started and the preview stays empty.
    if (contains(text, kFileTemplatePrefix) && !tag.isEmpty() && FolderItem(tag).Exists()) {
        setReportButtons(true, true, true, true, false);
        popmReport->setEnabled(false);
        // On success the buttons and the list stay off until the preview reports its end. On false
        // nothing was started and no callback will come, so they are restored at once.
        if (!OpenReport(FolderItem(tag)))
            restoreUsable();
        return;
    }
    // For a show entry the tag is the row's UUID, which identifies the template even if two rows
    // share a name.
    if (!contains(text, kFileTemplatePrefix) && contains(text, kShowTemplatePrefix)) {
        std::shared_ptr<SQLiteDatabase> show = ShowDBTools::GetShowDB();
        auto reportTemplate = std::make_shared<CReportTemplate>(tag, show, QStringLiteral("ReportTemplates"));
        setReportButtons(true, true, true, true, false);
        popmReport->setEnabled(false);
        if (!OpenReport(reportTemplate))
            restoreUsable();
        return;
    }
    // Nothing runs: the preview stays empty and the buttons stay as they were.
}

std::shared_ptr<IRKTCodeReport> cntReportPreview::createCodeReport(const QString& entryText)
{
    // The move reports take their options from their dialogs first; Cancel
    // keeps the options stored before, and the report runs all the same.
    const char* optionsDialog = nullptr;
    if (entryText.compare(kCodeCueMoves, Qt::CaseInsensitive) == 0)
        optionsDialog = "dlogReportOptions_CueMoves";
    else if (entryText.compare(kCodeColourMoves, Qt::CaseInsensitive) == 0)
        optionsDialog = "dlogReportOptions_ScrollerMove";
    // The dialog has to close before the input below is filled, because the options are read from
    // shared variables afterwards. Its return value is not needed.
    if (optionsDialog) {
        ModalWorkGuard hold;
        ReportKitDialogs::Open(QString::fromLatin1(optionsDialog), window());
    }
    // Everything the report reads besides the show's tables is taken now, on
    // the main thread.
    CodeReportInput input;
    IDocumentWindow* document = IDocumentWindow::Current();
    if (document)
        input.consoleDataFormat = document->GetConsoleDataFormat();
    // Casting a null document gives null too, so this one test covers both no document and a
    // document without console data; the tracked fields then keep their defaults.
    if (const auto* console = dynamic_cast<const IConsoleDataViewDocument*>(document)) {
        input.trackedCueData = console->TrackedCueDataDB();
        input.trackedSlotCount = console->TrackedCueDataSlotCount();
        input.trackedColumns = console->TrackedCueDataColumns();
        input.eosLabel = console->EOSLabelLookup();
    }
    input.channelUsage = ORV_ReportDB::CurrentChannelUsage();
    // Copied into the input now, so a later change to these shared options does not reach a report
    // already made.
    input.cueMovesSequence = modReportOptions::mCueMovesSequenceID;
    input.scrollerMoveCueList = gScrollerMoveCueList;
    input.scrollerMoveGroups = gScrollerMoveGroupUUIDs;
    // Wraps the show connection that is already open; no second one is made here.
    auto database = std::make_shared<CShowDatabase>();
    database->ConnectToDatabase(ShowDBTools::GetShowDB());
    // An installed maker takes precedence over the built-in reports. The caller accepts a null
    // result and gives refresh back.
    if (codeReportMaker())
        return codeReportMaker()(entryText, database, input);
    return std::shared_ptr<IRKTCodeReport>(CodedReports::Make(entryText, database, std::move(input)));
}

// The maker is shared by all pages of the process. Passing an empty one brings the built-in
// reports back.
void cntReportPreview::SetCodeReportMaker(CodeReportMaker maker) { codeReportMaker() = std::move(maker); }

// ===================================================================
// Preparing a template report
// ===================================================================

bool cntReportPreview::OpenReport(const FolderItem& file)
{
    // False means no preparation was started and the caller must restore the buttons and the list.
    // True means the outcome arrives later, through thrdPrepareReportDB_UserInterfaceUpdate.
    if (IsPreparing() || !file.IsValid() || !file.Exists())
        return false;
    log(QStringLiteral("Report Preparation Started: ") + now());
    QFile stream(file.NativePath());
    if (!stream.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stream.readAll();
    stream.close();
    return prepareTemplateText(text);
}

bool cntReportPreview::OpenReport(const std::shared_ptr<CReportTemplate>& reportTemplate)
{
    if (IsPreparing() || !reportTemplate)
        return false;
    // The stored text is turned back into UTF-8 bytes, the form the JSON parser takes, so file and
    // show templates share one path from here on.
    return prepareTemplateText(reportTemplate->Template_Data.toUtf8());
}

bool cntReportPreview::prepareTemplateText(const QByteArray& text)
{
    QJsonParseError error;
    // Empty text is a parse error as well, so a template without data ends in the message below. A
    // leading byte-order mark, which ReportTemplateStore keeps when it stores a file, is skipped
    // by Qt's parser.
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // Drops what an earlier template may have left, so that no later load can pick up the
        // wrong JSON.
        mJSONForReportBeingPrepared.reset();
        ShowMessageBox(QStringLiteral("Invalid File"), QStringLiteral("The data passed in is not a valid JSON string."), nullptr);
        return false;
    }
    // A template is read by its keys: valid JSON that is no object (an array)
    // holds none, so it prepares no database and the preview finds nothing to run.
    mJSONForReportBeingPrepared = doc.isObject() ? doc.object() : QJsonObject();
    // The text already read is the template: the loader reads no second copy.
    return startPreparation(ORV_ReportDB::ORV_LoadReportJSON(*mJSONForReportBeingPrepared, false), false);
}

bool cntReportPreview::startPreparation(ORV_ReportDB::IReportDBFilePtr reportDB, bool forDesigner)
{
    // The page keeps its own hold, because the worker is released before the result is handed to
    // the preview or the designer.
    mORVReportBeingPrepared = std::move(reportDB);
    placeProgressPanel();
    canvReportPrepProgress->show();
    canvReportPrepProgress->raise();
    // Paints the panel at once instead of at the next pass of the event loop, so it is visible
    // before the work begins.
    canvReportPrepProgress->repaint();
    mReportInDesigner = forDesigner;
    const IDocumentWindow* window = IDocumentWindow::Current();
    // The window is asked for its format here, on the main thread, and 0 stands in when there is
    // none. The serial is raised for each run, so no two preparations of this page share a number.
    auto worker = std::make_shared<PrepareReportDBThread>(this, mORVReportBeingPrepared,
                                                          window ? window->GetConsoleDataFormat() : 0, ++mPreparationSerial);
    // Stored before the start, so IsPreparing is already true when the worker begins.
    thrdPrepareReportDB = worker;
    worker->Start();
    // Always true: a failure after this point arrives with the end notice, not as a return value.
    return true;
}

void cntReportPreview::placeProgressPanel()
{
    // Half of the free height goes above the panel: with the panel 108 high, a page of 508 gives a
    // top of 200. The conversion to int drops a half pixel.
    const int top = int((double(height()) - double(canvReportPrepProgress->height())) / 2.0);
    const int left = int(double(x()) + (double(width()) - double(canvReportPrepProgress->width())) / 2.0);
    canvReportPrepProgress->move(left, top);
}

void cntReportPreview::thrdPrepareReportDB_UserInterfaceUpdate(const QList<QVariantMap>& data)
{
    for (const QVariantMap& update : data) {
        // Also passes over the empty map of a notice that was already taken.
        if (!update.contains(QStringLiteral("ThreadFinished")))
            continue;
        // A preparation stopped meanwhile has nothing to hand over, not even
        // to the one started after it.
        if (!thrdPrepareReportDB)
            continue;
        // If run 3 was stopped and run 4 started before the queued call of run 3 came through, its
        // serial 3 no longer matches 4 and it is skipped. Otherwise it would join the new worker
        // and use a database still being filled.
        if (update.contains(QStringLiteral("Preparation"))
            && update.value(QStringLiteral("Preparation")).toLongLong() != mPreparationSerial)
            continue;
        // The notice is posted from inside Run, so the thread may still be finishing. It is joined
        // and released before the outcome is handled, which lets the code below, or a user
        // answering a dialog, start a new preparation.
        thrdPrepareReportDB->Wait();
        thrdPrepareReportDB.reset();
        if (update.contains(QStringLiteral("Error"))) {
            // Done before the message is shown, so the progress panel is gone and the page's state
            // is settled while the dialog is open.
            restoreUsable();
            modMessages::ShowMessageDialog(QStringLiteral("The report data could not be prepared."),
                                           update.value(QStringLiteral("Error")).toString(), nullptr);
            continue;
        }
        if (update.contains(QStringLiteral("Cancelled"))) {
            restoreUsable();
            continue;
        }
        const bool ok = EventGuard::Run(QStringLiteral("cntReportPreview.thrdPrepareReportDB_UserInterfaceUpdate"), [this] {
            if (mReportInDesigner)
                DoOpenTemplate_DBLoaded();
            else
                OpenReport_DBLoaded();
        });
        // A handler that threw may have stopped before anything brought the buttons back; without
        // this the list would stay disabled.
        if (!ok)
            restoreUsable();
    }
}

void cntReportPreview::OpenReport_DBLoaded()
{
    log(QStringLiteral("Report Preparation Ended: ") + now());
    canvReportPrepProgress->hide();
    auto wrapper = std::make_shared<PAF_DatabaseKit::DBWrapper>(QStringLiteral("sqlite"));
    // Without a database the wrapper stays unconnected, and the preview still gets the JSON, so
    // the run ends through the preview's callbacks.
    if (mORVReportBeingPrepared) {
        wrapper->SQLiteDB(mORVReportBeingPrepared->GetDatabase());
        // Keeps the database alive while the preview shows the report, after
        // mORVReportBeingPrepared is let go below.
        CurrentORVReport = mORVReportBeingPrepared;
    }
    try {
        PAF_PrintKit::LoadStyles();
    } catch (const std::exception& e) {
        log(QStringLiteral("cntReportPreview.OpenReport_DBLoaded - ") + QString::fromUtf8(e.what()));
    }
    PAF_PathKit::BuildTableGraph(*wrapper->oDBInfo);
    // Moving from a std::optional leaves it holding a value, hence the reset below. Both members
    // are cleared before the load, so a callback fired during it finds no preparation left over.
    const std::optional<QJsonObject> reportJSON = std::move(mJSONForReportBeingPrepared);
    mORVReportBeingPrepared = nullptr;
    mJSONForReportBeingPrepared.reset();
    prevPreview->LoadReportJSON(wrapper, reportJSON, nullptr);
}

void cntReportPreview::prevPreview_ReportFinished()
{
    log(QStringLiteral("ReportFinished"));
    enableReportCommands();
}

void cntReportPreview::setReportButtons(bool print, bool pdf, bool refresh, bool editor, bool enable)
{
    // The first four flags choose which buttons are touched, and the last is the state they get:
    // (true, true, false, false, x) sets print and PDF to x and leaves refresh and edit alone.
    // Without a document window there are no buttons to set.
    IDocumentWindow* window = IDocumentWindow::Current();
    if (!window)
        return;
    if (print)
        window->SetReportPrintEnable(enable);
    if (pdf)
        window->SetReportSaveAsPDFEnable(enable);
    if (refresh)
        window->SetReportRefreshEnable(enable);
    if (editor)
        window->SetReportEditTemplateEnable(enable);
}

void cntReportPreview::enableAll()
{
    // Print and PDF follow the document here, because this also runs after failures that leave the
    // viewer empty.
    setPrintAndPDFFromDocument();
    if (IDocumentWindow* window = IDocumentWindow::Current()) {
        window->SetReportEditTemplateEnable(true);
        window->SetReportRefreshEnable(true);
    }
    // The list belongs to the page, so it comes back even when no document window is current.
    popmReport->setEnabled(true);
}

void cntReportPreview::enableReportCommands()
{
    // Unlike enableAll, this switches print and PDF on without looking at the document.
    // Action_PrintReport checks for pages itself.
    if (IDocumentWindow* window = IDocumentWindow::Current()) {
        window->SetReportPrintEnable(true);
        window->SetReportSaveAsPDFEnable(true);
        window->SetReportEditTemplateEnable(true);
        window->SetReportRefreshEnable(true);
    }
    popmReport->setEnabled(true);
}

void cntReportPreview::setPrintAndPDFFromDocument()
{
    const RKT_Doriza::DocumentPtr document = prevPreview->ctlViewer->Document();
    // A document without pages counts as none.
    setReportButtons(true, true, false, false, document && document->PageCount() > 0);
}

void cntReportPreview::restoreUsable()
{
    // The common way out for a preparation or run that failed, was cancelled or was stopped. It
    // leaves the worker pointer alone, so a caller with a worker must join and release it first.
    canvReportPrepProgress->hide();
    mORVReportBeingPrepared = nullptr;
    mJSONForReportBeingPrepared.reset();
    enableAll();
}

void cntReportPreview::StopPreparation()
{
    if (!thrdPrepareReportDB)
        return;
    // The cast holds because startPreparation, which alone sets this pointer, stores a
    // PrepareReportDBThread.
    auto* worker = static_cast<PrepareReportDBThread*>(thrdPrepareReportDB.get());
    worker->RequestStop();
    // A preparation inside one long statement never reaches its next row:
    // interrupt what it waits on until it ends, so the join never hangs.
    if (!worker->Wait(kStopGraceMs)) {
        // Interrupting once may not be enough: it ends the statement running at that moment, and
        // the preparation can begin another before it sees the stop flag. So it is repeated after
        // each wait of 50 ms until the thread has ended.
        do
            worker->InterruptStatements();
        while (!worker->Wait(50));
    }
    // The stopped run may already have queued its notice. That call later finds no worker, or a
    // newer serial, and is ignored.
    thrdPrepareReportDB.reset();
    if (prevPreview)
        restoreUsable();
}

// ===================================================================
// Printing and PDF
// ===================================================================

double cntReportPreview::PrintScale(double pageWidth, double pageHeight, double paperWidth, double paperHeight)
{
    // The smaller ratio lets the whole page fit without distortion. A page of 800 by 1000 on paper
    // of 2400 by 2700 gives 3 and 2.7; at 2.7 it prints 2160 wide and 2700 high. Both page sizes
    // must be above zero.
    return std::min(paperWidth / pageWidth, paperHeight / pageHeight);
}

void cntReportPreview::Action_PrintReport()
{
    const RKT_Doriza::DocumentPtr document = prevPreview->ctlViewer->Document();
    if (!document || document->PageCount() == 0)
        return;
    PrinterSetup setup;
    setup.MaxHorizontalResolution(300);
    setup.MaxVerticalResolution(300);
    // Cancelling either this dialog or the next one ends the command before a page is drawn.
    if (!setup.PageSetupDialog(nullptr))
        return;
    std::unique_ptr<PrinterGraphics> g = setup.ShowPrinterDialog(nullptr, int(document->PageCount()));
    if (!g)
        return;
    // Read only after both dialogs have closed, since the user can change the paper in them.
    const int64_t w = setup.PageWidth(), h = setup.PageHeight();
    const int64_t l = setup.PageLeft(), t = setup.PageTop();
    // The printer counts pages from 1 and the document from 0. Asking for pages 2 to 9 of a 5-page
    // document gives first = 1 and last = min(9, 5) - 1 = 4, so pages 2 to 5 are printed.
    const int64_t first = int64_t(g->FirstPage()) - 1;
    const int64_t last = std::min(int64_t(g->LastPage()), document->PageCount()) - 1;
    const int copies = g->Copies();
    // Copies are made here as whole sets, one complete run of the range after another.
    for (int copy = 1; copy <= copies; ++copy) {
        for (int64_t i = first; i <= last; ++i) {
            const RKT_Doriza::PagePtr page = document->Page(i);
            // Each page gets a view of its own, because the scale depends on that page's size.
            auto view = std::make_shared<RKT_Doriza::View>();
            view->ViewLeft = l;
            view->ViewTop = t;
            view->ViewWidth = w;
            view->ViewHeight = h;
            view->Scale = PrintScale(page->Width(), page->Height(), double(w), double(h));
            RKT_Doriza::GraphicsRenderer renderer(&g->Graphics());
            page->Render(&renderer, view);
            // Moves on after each page but the very last, which would otherwise be followed by a
            // blank sheet. Two pages in two copies make four drawings and three moves.
            if (!(i == last && copy == copies))
                g->NextPage();
        }
    }
}

void cntReportPreview::Action_SaveReportAsPDF() { prevPreview->SaveAsPDF(); }

// ===================================================================
// Templates in the designer
// ===================================================================

void cntReportPreview::Action_NewTemplate()
{
    if (IsPreparing())
        return;
    QString type;
    {
        // The guard lives only as long as the dialog's block and is gone before the preparation
        // starts.
        ModalWorkGuard hold;
        type = ReportKitDialogs::Open(QStringLiteral("dlogChooseReportType"), window()).toString();
    }
    if (type.isEmpty())
        return;
    // A new template has no file yet. Clearing this keeps the designer from being given the file
    // of the template opened before.
    mORVTemplateFile = FolderItem();
    ORV_ReportDB::IReportDBFilePtr reportDB = ORV_ReportDB::NewReportDB(type, true);
    if (!reportDB) {
        modMessages::ShowMessageDialog(QStringLiteral("An error occured trying to create the report."), QString(), nullptr);
        return;
    }
    // Done only once a database exists, so the error return above has nothing to restore.
    setReportButtons(true, true, true, true, false);
    popmReport->setEnabled(false);
    startPreparation(std::move(reportDB), true);
}

std::optional<FolderItem> cntReportPreview::editableEntryFile(QString& entryText)
{
    const int index = popmReport->currentIndex();
    // Filled in on every path, the refusals included. An empty optional means no file, and where a
    // message applies the user has already seen it.
    entryText = index < 0 ? QString() : popmReport->itemText(index);
    if (entryText.isEmpty() || entryText.compare(kNoReport, Qt::CaseInsensitive) == 0) {
        Prompts::instance().MsgBox(QStringLiteral("There is no current report to edit."));
        return std::nullopt;
    }
    if (isCodeEntry(entryText)) {
        Prompts::instance().MsgBox(QStringLiteral("It is not possible to edit a code report."));
        return std::nullopt;
    }
    // Show entries must be turned away before the looser test for "File" below: that one ignores
    // case and would also match "Show - Profile".
    if (contains(entryText, kShowTemplatePrefix)) {
        Prompts::instance().MsgBox(
            QStringLiteral("It is not possible to edit a report template while it is stored in the show document. Use the "
                           "'Manage Report Templates...' menu item to move it to being a file and then edit the file "
                           "template."));
        return std::nullopt;
    }
    if (!contains(entryText, QStringLiteral("File")))
        return std::nullopt;
    // The tag is the path noted when the list was built, so callers still have to check that the
    // file exists.
    return FolderItem(popmReport->itemData(index).toString());
}

void cntReportPreview::Action_EditTemplate()
{
    if (IsPreparing())
        return;
    QString text;
    const std::optional<FolderItem> file = editableEntryFile(text);
    if (!file || !file->IsValid() || !file->Exists())
        return;
    DoOpenTemplate(*file, true);
}

void cntReportPreview::Action_CopyEditTemplate()
{
    if (IsPreparing())
        return;
    QString text;
    const std::optional<FolderItem> source = editableEntryFile(text);
    if (!source)
        return;
    QString defaultName = text;
    const qsizetype at = defaultName.indexOf(kFileTemplatePrefix, 0, Qt::CaseInsensitive);
    // "File - Rig" becomes "Rig", and the dialog then offers "Rig_copy".
    if (at >= 0)
        defaultName.remove(at, kFileTemplatePrefix.size());
    defaultName += QStringLiteral("_copy");

    IDocumentWindow* documentWindow = IDocumentWindow::Current();
    if (!documentWindow)
        return;
    QVariantList answer;
    {
        ModalWorkGuard hold;
        answer = documentWindow->OpenDialog(QStringLiteral("dlogNameCopiedReportTemplate"), {defaultName}).toList();
    }
    // A cancelled dialog that returns an empty list gives an empty name here, as value(0) falls
    // back to an invalid QVariant, and the copy stops.
    const QString name = answer.value(0).toString();
    if (name.isEmpty())
        return;
    const QString fileName = name + ReportTemplateFileType()->Extensions;
    // Checked after the dialog, because the source can disappear while the user is typing.
    if (!source->IsValid() || !source->Exists())
        return;
    // The folder gives no item for a name that would lead out of it (a separator, "." or ".."),
    // and the copy stops quietly on that.
    const FolderItem target = source->Parent().Child(fileName);
    const bool exists = target.Exists();
    if (!target.IsValid() || target.LastErrorCode() == FolderItem::InvalidName)
        return;
    if (exists) {
        Prompts::instance().MsgBox(QStringLiteral("A report template wih that name already exists"));
        return;
    }
    QFile copy(source->NativePath());
    // QFile's copy does not overwrite, so a file that appears after the check above makes this
    // fail rather than be replaced.
    if (!copy.copy(target.NativePath())) {
        Prompts::instance().MsgBox(QStringLiteral("A file error ") + QString::number(int(copy.error()))
                                   + QStringLiteral(" occured"));
        return;
    }
    DoOpenTemplate(target, true);
    // The copy's own preparation runs now; the list shows the copy all the same.
    RefreshReportList();
}

void cntReportPreview::Action_OpenTemplate()
{
    if (IsPreparing())
        return;
    QString path;
    {
        ModalWorkGuard hold;
        path = Prompts::instance().OpenFile(
            mStrings::Load_Report(), QString(),
            {{ReportTemplateFileType()->Name, {QStringLiteral("*") + ReportTemplateFileType()->Extensions}}});
    }
    // An empty path means the user cancelled the file dialog.
    if (path.isEmpty())
        return;
    DoOpenTemplate(FolderItem(path), true);
}

void cntReportPreview::DoOpenTemplate(const FolderItem& file, bool flag)
{
    (void)flag;
    if (IsPreparing() || !file.IsValid())
        return;
    // Unlike prepareTemplateText, this hands the loader the file itself, and no JSON is kept for
    // the preview.
    ORV_ReportDB::IReportDBFilePtr reportDB = ORV_ReportDB::ORV_LoadReportJSON(file, false);
    // Kept for DoOpenTemplate_DBLoaded, which passes it to the designer once the worker is done.
    mORVTemplateFile = file;
    if (!reportDB) {
        modMessages::ShowMessageDialog(QStringLiteral("File does not appear to be an ORV report template."), QString(), nullptr);
        // Nothing has been disabled yet, so there is nothing to restore.
        return;
    }
    setReportButtons(true, true, true, true, false);
    popmReport->setEnabled(false);
    startPreparation(std::move(reportDB), true);
}

void cntReportPreview::DoOpenTemplate_DBLoaded()
{
    canvReportPrepProgress->hide();
    // The worker was released before this call, so its share of the database is already gone. With
    // no database there is nothing to design, and the page just becomes usable again.
    if (!mORVReportBeingPrepared) {
        enableAll();
        return;
    }
    // The window becomes the database's only holder.
    winReportDesignerORV::openDesigner(std::move(mORVReportBeingPrepared), mORVTemplateFile);
    mORVReportBeingPrepared = nullptr;
    // The preview is not loaded on this path and will send no ReportFinished, so the buttons and
    // the list are brought back here.
    enableReportCommands();
}
