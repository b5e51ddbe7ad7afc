#include "NewShowWindowTest.h"

#include "commands/IDocumentWindow.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/ReportWindowLinks.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/widgets/RibbonCanvas.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"

#include <QComboBox>

namespace {

class ReportLinks : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ReportWindowLinks::Install();
    }
};

TEST_F(ReportLinks, PageSetupEditsThePreviewsOwnSetupAndACancelKeepsIt)
{
    const std::shared_ptr<PrinterSetup> setup = window->viewReportPreview()->prevPreview->GetPrinterSetup();
    ASSERT_TRUE(setup);
    RecordingPrinter printer;
    printer.paper = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    EXPECT_EQ(MainWindowDialogs::Open("PageSetupDialog", *window), QVariant(true));
    EXPECT_TRUE(setup->Landscape());
    EXPECT_EQ(setup->PageLayout().pageSize().id(), QPageSize::A5);

    const PrinterSetup before = *setup;
    printer.acceptPageSetup = false;
    EXPECT_EQ(MainWindowDialogs::Open("PageSetupDialog", *window), QVariant(false));
    EXPECT_EQ(*setup, before);
    EXPECT_EQ(printer.pageSetupsShown, 2);
    EXPECT_EQ(printer.printDialogsShown, 0);
}

TEST_F(ReportLinks, TheReportPageSwitchesTheRibbonsReportButtonsThroughTheDocumentWindow)
{
    IDocumentWindow* document = IDocumentWindow::Current();
    ASSERT_EQ(document, static_cast<IDocumentWindow*>(window.data()));
    RibbonCanvas* ribbon = window->ribbMain();
    ASSERT_TRUE(ribbon);
    for (bool enable : {true, false}) {
        document->SetReportPrintEnable(enable);
        document->SetReportSaveAsPDFEnable(enable);
        document->SetReportRefreshEnable(enable);
        document->SetReportEditTemplateEnable(enable);
        for (const char* button : {"ReportPrint", "ReportSavePDF", "ReportRefresh", "ReportTemplateEditor"})
            EXPECT_EQ(ribbon->GetButton(button)->Enabled, enable) << button;
    }
}

TEST_F(ReportLinks, ANewShowsReportPageStartsWithNoReportChosen)
{
    cntReportPreview* page = window->viewReportPreview();
    EXPECT_EQ(page->popmReport->currentText(), "No Report");
    EXPECT_FALSE(page->IsPreparing());
}

} // namespace
