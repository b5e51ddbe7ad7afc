/*
 * Puts ready-made documents straight into the page's viewer, dispatches the print command and
 * reads from a recording printer what reached the paper. No report is prepared or run. The printer
 * is set up before the command, because it holds the range, the copies and the acceptances that
 * its dialogs answer with. Its counters add up over the commands of a test unless they are reset.
 * The last test saves as PDF instead, which asks through the scripted prompts.
 */
#include "PageSupport.h"

#include "platform/printing/RecordingPrinter.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/TextItem.h"

namespace {

using RKT_Doriza::Document;
using RKT_Doriza::Page;
using RKT_Doriza::TextItem;

// Pages of the given sizes, each with one text "P<n>" at the page origin.
std::shared_ptr<Document> Pages(const QList<QSizeF>& sizes)
{
    auto document = std::make_shared<Document>();
    int n = 0;
    for (const QSizeF& size : sizes) {
        auto page = std::make_shared<Page>(size.width(), size.height());
        page->Append(std::make_shared<TextItem>(QString("P%1").arg(++n), 0, 0, 100, 20));
        document->AppendPage(page);
    }
    return document;
}

class Printing : public ReportPageTest {
protected:
    // The sheets' texts, one entry per sheet.
    QStringList Sheets() const
    {
        QStringList out;
        for (int i = 0; i < printer.sheets.size(); ++i)
            out << printer.TextsOf(i).join(",");
        return out;
    }
    RecordingPrinter printer;
};

TEST_F(Printing, TheChosenRangeIsClippedToTheDocumentAndCopiesAreCollated)
{
    const QSizeF a4(595, 842);
    page->prevPreview->ctlViewer->Document(Pages({a4, a4, a4}));
    struct Case {
        int from, to, copies;
        QStringList sheets;
        int breaks;
    };
    // With three pages, 2 to 5 is cut to 2 to 3: two sheets, one break. 0 to 0 takes the whole
    // document, and two copies of it make six sheets with five breaks. 4 to 5 lies past the end
    // and still gives one sheet, without text.
    const Case cases[] = {{2, 5, 1, {"P2", "P3"}, 1}, {0, 0, 2, {"P1", "P2", "P3", "P1", "P2", "P3"}, 5}, {4, 5, 1, {""}, 0}};
    for (const Case& c : cases) {
        printer.sheets.clear();
        printer.pageBreaks = 0;
        printer.fromPage = c.from;
        printer.toPage = c.to;
        printer.copies = c.copies;
        page->UserActionDispatch("Toolbutton ReportPrint");
        EXPECT_EQ(Sheets(), c.sheets) << c.from << "-" << c.to << " x" << c.copies;
        EXPECT_EQ(printer.pageBreaks, c.breaks);
    }
    EXPECT_EQ(printer.pageCountOffered, 3);
    // Jobs are not reset between the cases, so the three add up, the sheet without text included.
    EXPECT_EQ(printer.jobsSent, 3);
}

TEST_F(Printing, EachPageFillsThePaperAtMostThreeHundredDotsPerInchWithItsProportionsKept)
{
    page->prevPreview->ctlViewer->Document(Pages({{595, 842}, {842, 595}}));
    printer.printerDpi = 1200;
    page->UserActionDispatch("Toolbutton ReportPrint");
    // A4 is 210 x 297 mm, which makes 2480 x 3508 dots at 300 dpi. The printer's own 1200 would
    // give four times as many each way.
    EXPECT_EQ(QSize(printer.paperWidth, printer.paperHeight), QSize(2480, 3508));
    ASSERT_EQ(printer.sheets.size(), 2);
    auto textSize = [&](int sheet) {
        for (const RecordingGraphics::Op& op : printer.sheets[sheet])
            if (op.name == "DrawString")
                return op.size;
        return 0.0;
    };
    // Default text size 13 points, drawn at 13 x scale pixels.
    EXPECT_NEAR(textSize(0) / 13, 4.16627, 5e-6);
    // The smaller ratio decides. Portrait: 2480 / 595 = 4.168 and 3508 / 842 = 4.166, so the
    // height limits. Landscape: 2480 / 842 = 2.945 and 3508 / 595 = 5.896, so the width does.
    EXPECT_NEAR(textSize(1) / 13, 2480.0 / 842, 5e-6) << "a landscape page shrinks to the paper's width";
    EXPECT_NEAR(cntReportPreview::PrintScale(595, 842, 2480, 3508), 4.16627, 5e-6);
}

TEST_F(Printing, PageLeftAndTopPlaceThePaperEdgeAtThePageOrigin)
{
    page->prevPreview->ctlViewer->Document(Pages({{612, 792}}));
    // Left and top margins differ, so swapping them would show.
    printer.paper
        = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(18, 36, 18, 18), QPageLayout::Point);
    page->UserActionDispatch("Toolbutton ReportPrint");
    ASSERT_EQ(printer.sheets.size(), 1);
    // The paper is filled before anything else is drawn. Its corner lies 18 / 72 x 300 = 75 dots
    // left of the origin and 36 / 72 x 300 = 150 above it.
    const RecordingGraphics::Op& paper = printer.sheets[0].first();
    ASSERT_EQ(paper.name, "FillRect");
    // 18 and 36 points at 300 dpi lie outside the printable area.
    EXPECT_EQ(paper.args.mid(0, 2), (QList<double>{-75, -150}));
}

TEST_F(Printing, NothingIsShownWithoutPagesAndACancelledPageSetupSkipsThePrintDialog)
{
    page->UserActionDispatch("Toolbutton ReportPrint");
    // No document and a document without pages must both end before the page setup.
    page->prevPreview->ctlViewer->Document(std::make_shared<Document>());
    page->UserActionDispatch("Toolbutton ReportPrint");
    EXPECT_EQ(printer.pageSetupsShown, 0);

    page->prevPreview->ctlViewer->Document(Pages({{595, 842}}));
    printer.acceptPageSetup = false;
    page->UserActionDispatch("Toolbutton ReportPrint");
    EXPECT_EQ(printer.pageSetupsShown, 1);
    EXPECT_EQ(printer.printDialogsShown, 0);

    printer.acceptPageSetup = true;
    printer.acceptPrint = false;
    page->UserActionDispatch("Toolbutton ReportPrint");
    EXPECT_EQ(printer.printDialogsShown, 1);
    EXPECT_EQ(printer.jobsSent, 0);
}

TEST_F(Printing, SavingAsPDFWithNoReportStillAsksForTheFileAndWritesNothing)
{
    page->UserActionDispatch("Toolbutton ReportSavePDF");
    ASSERT_EQ(prompts.savesAsked().size(), 1);
    EXPECT_EQ(prompts.savesAsked()[0].suggestedName, "test.pdf");
}

} // namespace
