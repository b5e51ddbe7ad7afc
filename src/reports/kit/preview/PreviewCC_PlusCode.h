#pragma once

#include "reports/kit/preview/PreviewCC.h"

#include <QJsonValue>

#include <memory>
#include <mutex>

class IRKTCodeReport;
class PrinterSetup;

// The preview of the program's reports page: PreviewCC, plus reports drawn
// in code (IRKTCodeReport) built on a worker of their own (rptCodeThread,
// 100 ms start and done timers), the template's "Styles" taken into the
// kit-wide style dictionary before a template runs, and the page setup that
// code reports lay out for. ReportFinished (the base's hook) is raised once
// at the end of every run of either kind; a newer code run kills and waits
// for the one before, so only its document is shown.
//
// Main thread only; the destructor kills and waits for the code worker.
class PreviewCC_PlusCode : public PreviewCC {
public:
    explicit PreviewCC_PlusCode(QWidget* parent = nullptr);
    ~PreviewCC_PlusCode() override;

    void LoadReportJSON(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource, const std::optional<QJsonObject>& reportJSON,
                        std::shared_ptr<Dictionary> constants) override;
    void LoadReportJSONWithDrillDown(std::shared_ptr<PAF_DatabaseKit::DBWrapper> dataSource,
                                     const std::optional<QJsonObject>& reportJSON,
                                     const PAF_DatabaseKit::QueryConditionList& drillDown,
                                     std::shared_ptr<Dictionary> constants) override;
    // Loads and starts a code-built report; none clears the report and raises
    // NilObjectException without starting anything.
    virtual void LoadReportCode(std::shared_ptr<IRKTCodeReport> report);

    // The page setup the Page Setup command edits in place; each
    // LoadReportCode hands the report a copy of it.
    std::shared_ptr<PrinterSetup> GetPrinterSetup() const { return mPrinterSetup; }
    void SetPrinterSetup(std::shared_ptr<PrinterSetup> setup);

    QTimer* tmrCodeStartTimer = nullptr;
    QTimer* tmrCodeReportDone = nullptr;
    std::unique_ptr<RKT_Thread> rptCodeThread;

    void Handler_Action_CodeStartTimer();
    void Handler_Action_CodeReportDone();

private:
    void CreateCodeReport();
    void Handler_Run_CodeThread(RKT_Thread& thread);
    void Handler_UIUpdate_CodeThread(const std::shared_ptr<Dictionary>& data);
    void DisplayCodePage();
    // The template's "Styles" (undefined: none) into the kit-wide dictionary:
    // names already there keep their styles; "DefaultStyle" is ensured.
    static void LoadReportStyles(const QJsonValue& styles);

    mutable std::mutex mCodeLock;
    std::shared_ptr<IRKTCodeReport> codeReport;
    std::shared_ptr<PrinterSetup> mPrinterSetup;
};
