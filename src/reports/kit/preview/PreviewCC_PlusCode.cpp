/*
 * Builds reports drawn in code on a worker thread and shows them in the inherited viewer.
 * LoadReportCode stores the report and arms the start timer; its handler puts up the message panel
 * and starts the worker, which posts one update holding a document or an error text. The base
 * takes that update on the main thread and arms the done timer, whose handler shows the first
 * page. The worker and the main thread share the report pointer under mCodeLock. Template runs
 * stay with the base, once the template's styles have been merged in.
 */
#include "reports/kit/preview/PreviewCC_PlusCode.h"

#include "platform/runtime/OrvException.h"
#include "platform/printing/PrinterSetup.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/layout/PrintStyle.h"
#include "reports/kit/preview/IRKTCodeReport.h"
#include "reports/kit/preview/PreviewUpdates.h"
#include "reports/kit/styles/PrintKitStyles.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>

PreviewCC_PlusCode::PreviewCC_PlusCode(QWidget* parent) : PreviewCC(parent), mPrinterSetup(std::make_shared<PrinterSetup>())
{
    tmrCodeStartTimer = new QTimer(this);
    tmrCodeStartTimer->setObjectName(QStringLiteral("tmrCodeStartTimer"));
    tmrCodeStartTimer->setSingleShot(true);
    tmrCodeStartTimer->setInterval(100);
    connect(tmrCodeStartTimer, &QTimer::timeout, this, [this] { Handler_Action_CodeStartTimer(); });
    tmrCodeReportDone = new QTimer(this);
    tmrCodeReportDone->setObjectName(QStringLiteral("tmrCodeReportDone"));
    tmrCodeReportDone->setSingleShot(true);
    tmrCodeReportDone->setInterval(100);
    connect(tmrCodeReportDone, &QTimer::timeout, this, [this] { Handler_Action_CodeReportDone(); });
    rptCodeThread = std::make_unique<RKT_Thread>();
    // These hooks hold a bare this, so the worker must have ended before the object goes.
    rptCodeThread->Run = [this](RKT_Thread& t) { Handler_Run_CodeThread(t); };
    rptCodeThread->UIUpdate = [this](RKT_Thread&, const std::shared_ptr<Dictionary>& d) { Handler_UIUpdate_CodeThread(d); };
}

// The reset has to be explicit: members are destroyed in reverse order, so the report pointer and
// its lock would otherwise go before the thread that uses them.
PreviewCC_PlusCode::~PreviewCC_PlusCode()
{
    // Waits for a run still going, so it never outlives the report it builds.
    rptCodeThread.reset();
}

void PreviewCC_PlusCode::SetPrinterSetup(std::shared_ptr<PrinterSetup> setup)
{
    // A null setup is ignored, which keeps mPrinterSetup non-null for LoadReportCode to
    // dereference.
    if (setup)
        mPrinterSetup = std::move(setup);
}

void PreviewCC_PlusCode::LoadReportJSON(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource,
                                        const std::optional<QJsonObject>& reportJSON, std::shared_ptr<Dictionary> constants)
{
    // The styles go in before the base gets the template. A template without "Styles" passes an
    // undefined value, and the default style is still ensured.
    if (reportJSON)
        LoadReportStyles(reportJSON->value(QLatin1String("Styles")));
    PreviewCC::LoadReportJSON(std::move(dataSource), reportJSON, std::move(constants));
}

void PreviewCC_PlusCode::LoadReportJSONWithDrillDown(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource,
                                                     const std::optional<QJsonObject>& reportJSON,
                                                     const PAF_DatabaseKit::QueryConditionList& drillDown,
                                                     std::shared_ptr<Dictionary> constants)
{
    if (reportJSON)
        LoadReportStyles(reportJSON->value(QLatin1String("Styles")));
    PreviewCC::LoadReportJSONWithDrillDown(std::move(dataSource), reportJSON, drillDown, std::move(constants));
}

void PreviewCC_PlusCode::LoadReportStyles(const QJsonValue& styles)
{
    PAF_PrintKit::StyleDictionary& dictionary = PAF_PrintKit::EnsureStyles();
    if (styles.isArray()) {
        for (const QJsonValue& element : styles.toArray()) {
            // The designer writes style objects only; anything else is passed over.
            if (!element.isObject())
                continue;
            auto style = std::make_shared<PAF_PrintKit::PrintStyle>(element.toObject());
            // The first style under a name wins, both within one array and across templates: if
            // two templates bring a "Title", the one loaded first stays for both.
            if (!dictionary.HasKey(style->Name))
                dictionary.SetValue(style->Name, style);
        }
    }
    // Checked after the array, so a template's own "DefaultStyle" takes precedence over the
    // built-in one.
    if (!dictionary.HasKey(QStringLiteral("DefaultStyle")))
        dictionary.SetValue(QStringLiteral("DefaultStyle"), PAF_PrintKit::NewDefaultStyle());
}

void PreviewCC_PlusCode::LoadReportCode(std::shared_ptr<IRKTCodeReport> report)
{
    {
        // The lock covers the pointer swap alone. A run still going keeps the old report alive
        // through its own shared pointer.
        std::lock_guard g(mCodeLock);
        codeReport = report;
    }
    if (!report)
        throw NilObjectException(QStringLiteral("PreviewCC_PlusCode.LoadReportCode"));
    // A copy: the user's later page setup changes never reach a report that
    // is being built on the worker.
    report->SetPrinterSetup(std::make_shared<const PrinterSetup>(*mPrinterSetup));
    // Starting an armed timer begins its 100 ms again, so two loads in quick succession lead to
    // one run, with the later report.
    tmrCodeStartTimer->start();
}

void PreviewCC_PlusCode::Handler_Action_CodeStartTimer()
{
    tmrCodeStartTimer->stop();
    ctlViewer->hide();
    // Centred across the viewer and down the whole container: a viewer 800 wide at x 20 with a
    // panel 300 wide gives (800 - 300) / 2 + 20 = 270.
    cvsMessage->move(int(double(ctlViewer->width() - cvsMessage->width()) / 2.0 + ctlViewer->x()),
                     int(double(height() - cvsMessage->height()) / 2.0));
    cvsMessage->show();
    cvsMessage->raise();
    // Painted at once, because CreateCodeReport may have to wait for the run before it and the
    // panel would not appear until then.
    cvsMessage->repaint();
    repaint();
    CreateCodeReport();
}

void PreviewCC_PlusCode::CreateCodeReport()
{
    selectDefaultZoom();
    // A finished run's result still waiting to be shown is stale now.
    tmrCodeReportDone->stop();
    rptCodeThread->Start();
}

void PreviewCC_PlusCode::Handler_Run_CodeThread(RKT_Thread& thread)
{
    std::shared_ptr<IRKTCodeReport> report;
    {
        // The lock is released before the build, so LoadReportCode can store another report
        // without waiting for this one to finish.
        std::lock_guard g(mCodeLock);
        report = codeReport;
    }
    if (!report)
        return;
    auto update = std::make_shared<Dictionary>();
    try {
        report->CreateReport();
        const RKT_Doriza::DocumentPtr document = report->GetDocument();
        // A kill that arrived while the report was not checking for one ends the run here, before
        // its document is posted.
        thread.Checkpoint();
        update->SetValue(ReportPreview::DocumentKey(), QVariant::fromValue(document));
    } catch (const ReportRunCancelled&) {
        // This clause must stay ahead of the other two, which would report a cancelled run as a
        // failed one.
        throw;
    } catch (const std::exception& e) {
        update->SetValue(ReportPreview::ErrorKey(), ReportPreview::RunErrorText(e));
    } catch (...) {
        // Something thrown that is no std::exception is wrapped, so that the error text still has
        // a class name and a message.
        update->SetValue(ReportPreview::ErrorKey(),
                         ReportPreview::RunErrorText(RuntimeException(QStringLiteral("Unknown Exception"))));
    }
    thread.UpdateUI(update);
}

void PreviewCC_PlusCode::Handler_UIUpdate_CodeThread(const std::shared_ptr<Dictionary>& data)
{
    applyRunUpdate(data, tmrCodeReportDone);
}

void PreviewCC_PlusCode::Handler_Action_CodeReportDone()
{
    finishRun(tmrCodeReportDone, [this] { DisplayCodePage(); });
}

void PreviewCC_PlusCode::DisplayCodePage()
{
    const RKT_Doriza::DocumentPtr document = ctlViewer->Document();
    // Pages count from 0 here. Without a page there is nowhere to go, but DisplayPage still runs
    // so the page controls match the viewer.
    if (document && document->PageCount() > 0) {
        ctlViewer->GotoPage(0);
    }
    DisplayPage();
}
