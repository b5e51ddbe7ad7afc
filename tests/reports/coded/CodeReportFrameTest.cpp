/*
 * Tests what the code-built reports have in common: creation by name, state before and after a
 * run, use of the page setup, centring, and stopping on a report thread. The channel usage report
 * serves as the example in most tests, fed by UsageRows with rows that carry just a channel
 * number. A report needs a page setup before CreateReport makes a document, and a further run
 * replaces that document instead of adding to it.
 */
#include "CodeReportTestSupport.h"

#include "../preview/PreviewSupport.h"
#include "cues/tracking/CChannelUsageRow.h"
#include "platform/runtime/OrvException.h"
#include "reports/coded/CodedReports.h"
#include "reports/coded/rptChannelUsage.h"
#include "reports/coded/rptIntenCueMoves.h"
#include "reports/coded/rptPresetDoc.h"
#include "reports/coded/rptScrollerMoves.h"
#include "reports/kit/thread/RKT_Thread.h"

namespace {

using FrameTest = CodeReportTest;

CodeReportInput UsageRows(int count)
{
    CodeReportInput input;
    for (int i = 1; i <= count; ++i) {
        auto row = std::make_shared<CChannelUsageRow>();
        row->Channel = QString::number(i);
        input.channelUsage.rows.push_back(row);
    }
    return input;
}

} // namespace

TEST_F(FrameTest, TheFactoryMakesTheReportOfEachCodeEntryAndNothingElse)
{
    EXPECT_EQ(CodedReports::Entries(), (QStringList{"Code - Preset Documentation", "Code - QHV Format",
                                                    "Code - QHV Intensity Cue Moves", "Code - QHV Colour Moves"}));
    EXPECT_TRUE(dynamic_cast<rptPresetDoc*>(CodedReports::Make("Code - Preset Documentation", database, {}).get()));
    EXPECT_TRUE(dynamic_cast<rptChannelUsage*>(CodedReports::Make("Code - QHV Format", database, {}).get()));
    EXPECT_TRUE(dynamic_cast<rptIntenCueMoves*>(CodedReports::Make("Code - QHV Intensity Cue Moves", database, {}).get()));
    EXPECT_TRUE(dynamic_cast<rptScrollerMoves*>(CodedReports::Make("Code - QHV Colour Moves", database, {}).get()));
    // An unknown name gives a null pointer, not an exception. "code - qhv format" differs from a
    // real entry only in case, so names have to match exactly.
    for (const char* other : {"No Report", "Show - Alpha", "File - a", "code - qhv format", ""})
        EXPECT_FALSE(CodedReports::Make(other, database, {})) << other;
}

TEST_F(FrameTest, ANewReportHasNoDocumentAndWithoutAPageSetupBuildsNothing)
{
    rptChannelUsage report(database, UsageRows(3));
    EXPECT_FALSE(report.GetDocument());
    EXPECT_EQ(report.GetPageWidth(), 0);
    EXPECT_EQ(report.GetPageHeight(), 0);
    EXPECT_TRUE(report.Items().empty());
    EXPECT_THROW(report.Render(nullptr, nullptr), RuntimeException);
    report.CreateReport();
    // A null setup counts as no setup: the CreateReport after it returns as quietly as the one
    // before.
    report.SetPrinterSetup(nullptr);
    report.CreateReport();
    EXPECT_FALSE(report.GetDocument());
    EXPECT_EQ(report.GetPageWidth(), 0);

    EXPECT_THROW(rptPresetDoc(nullptr, database), RuntimeException);
}

TEST_F(FrameTest, ThePageSetupIsReadWhenTheRunStartsAndEachRunMakesANewDocument)
{
    rptChannelUsage report(database, UsageRows(3));
    report.SetPrinterSetup(setup);
    // Changed after SetPrinterSetup on purpose. The report shares the setup object and reads it in
    // CreateReport, so the late change still turns the page to 792 by 612.
    setup->Landscape(true);
    report.CreateReport();
    EXPECT_EQ(report.GetPageWidth(), 792);
    EXPECT_EQ(report.GetPageHeight(), 612);
    EXPECT_EQ(report.GetPrintableLeft(), 38);
    EXPECT_EQ(report.GetPrintableWidth(), 792 - 36 - 40);
    // Holding the first document keeps its address in use, so the second one cannot be given the
    // same address and the comparison below stays meaningful.
    const auto first = report.GetDocument();
    report.CreateReport();
    EXPECT_NE(report.GetDocument(), first);
    EXPECT_EQ(report.GetDocument()->PageCount(), 1);
}

TEST_F(FrameTest, CentreItemCentresOnAPageOf612WithoutClamping)
{
    // The left edge is (612 - width) / 2. A width of 700 gives -44, so an item wider than the page
    // sticks out equally on both sides.
    const std::pair<double, double> cases[] = {{200, 206}, {400, 106}, {0, 306}, {612, 0}, {700, -44}};
    for (const auto& [width, left] : cases)
        EXPECT_EQ(rptPresetDoc::CentreItem(width), left) << width;
}

TEST_F(FrameTest, AStoppedRunEndsWithoutAnErrorAndTheNextReportRuns)
{
    RKT_Thread thread;
    QStringList events;
    RunOutcome outcome;
    std::shared_ptr<IRKTCodeReport> report = std::make_shared<rptChannelUsage>(database, UsageRows(5000));
    report->SetPrinterSetup(setup);
    bool stopFirst = true;
    thread.HandleEvent = [&](RKT_Thread&, const QString& message) { events << message; };
    // Captures by reference, so giving stopFirst and report new values further down is enough to
    // use the same thread for an unstopped run.
    thread.Run = [&](RKT_Thread& t) {
        if (stopFirst)
            t.Kill(); // asked to stop before its first row: it ends at that checkpoint
        outcome.Watch([&] { report->CreateReport(); });
    };
    thread.Start();
    ASSERT_TRUE(thread.Wait(10000));
    ASSERT_TRUE(previewtest::WaitFor([&] { return events.contains("Killed"); }));
    EXPECT_TRUE(outcome.cancelled.load());
    EXPECT_FALSE(outcome.otherError.load());
    ASSERT_TRUE(report->GetDocument());
    EXPECT_EQ(report->GetDocument()->PageCount(), 0) << "stopped before its first page was finished";

    stopFirst = false;
    report = std::make_shared<rptChannelUsage>(database, UsageRows(5000));
    report->SetPrinterSetup(setup);
    // The first run's "Killed" is still in the list and would fail the check below.
    events.clear();
    thread.Start();
    ASSERT_TRUE(thread.Wait(30000));
    ASSERT_TRUE(previewtest::WaitFor([&] { return events.contains("Finished"); }));
    EXPECT_FALSE(events.contains("Killed"));
    // 176 entries a page.
    EXPECT_EQ(report->GetDocument()->PageCount(), 29);
}
