/*
 * Tests the main window's reporting side: page setup, the ribbon's report buttons, a code report
 * built from channel usage, and the hand-over to the report designer. The fixtures are layered:
 * one installs the report links on a new show window, and the next swaps in the program's own
 * views and adds helpers. The helpers build on each other, so a test imports the show first, then
 * processes channel usage, and chooses the report last. Imports and reports finish in the
 * background, so the tests wait on conditions with a time limit instead of reading results at
 * once.
 */
#include "NewShowWindowTest.h"

#include "commands/IDocumentWindow.h"
#include "mainwindow/MainWindowDialogs.h"
#include "mainwindow/ReportWindowLinks.h"
#include "platform/printing/RecordingPrinter.h"
#include "platform/widgets/RibbonCanvas.h"
#include "reports/cntReportPreview.h"
#include "reports/kit/preview/PreviewCC_PlusCode.h"

#include "mainwindow/ConsoleImportLinks.h"
#include "presets/usage/cntChannelUsage.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/document/TextItem.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QCoreApplication>
#include <QtTest/QTest>

namespace {

// Enough for tests that only need the links and can work with whatever views the base fixture
// provides.
class ReportLinks : public NewShowWindowTest {
protected:
    void SetUp() override
    {
        NewShowWindowTest::SetUp();
        ReportWindowLinks::Install();
    }
};

// The show window with the program's own views, report page and channel
// usage view included.
class ReportPageOfTheWindow : public ReportLinks {
protected:
    void SetUp() override
    {
        // Has to come before ReportLinks::SetUp, which makes the window through its own base.
        windMain::SetViewFactory({});
        ReportLinks::SetUp();
    }
    void TearDown() override
    {
        // The base goes first because it closes the window; until then there is no deferred delete
        // for the call below to carry out.
        ReportLinks::TearDown();
        // The closed window goes now: its report page joins the code report's
        // worker, which the end of the process would otherwise leave unjoined.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Holds the show file and the template that the tests write. It is deleted with its contents
    // when the fixture goes.
    QTemporaryDir dir;

    // A small Eos show (channel 1 at 75 and channel 2 at 50 in cue 1), imported
    // through the menu with the options confirmed, its tracked data built.
    void importSmallEosShow()
    {
        ConsoleImportLinks::Install();
        QFile file(dir.filePath(QStringLiteral("show.csv")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The level rows set channel 1 to 75 and channel 2 to 50 in target 1, and channel 1 to 10
        // in target 2. The report rows expected further down, 1@75 and 2@50, match target 1.
        file.write("START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\n2,Spot,1/21,Right\nEND_CHANNELS\n"
                   "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n"
                   "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n1,1,1,Open,3\n1,1,2,Close,5\n"
                   "END_TARGETS\nSTART_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                   "PARAMETER_TYPE_AS_TEXT,LEVEL\n1,1,1,1,1,Intens,75\n1,1,1,1,2,Intens,50\n1,1,2,1,1,Intens,10\nEND_LEVELS\n");
        // Closing flushes the buffered text to disk, so the import reads the whole file.
        file.close();
        prompts.answerFile(file.fileName());
        // The import call below waits on its options dialog, so the click on OK must be queued
        // beforehand. The zero timer fires when an event loop next runs, which is while the dialog
        // is up.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == QStringLiteral("dlogEOSImportOptions") && w->isVisible())
                    w->findChild<QPushButton*>(QStringLiteral("pushOK"))->click();
        });
        window->Menu_ImportConsoleDataEOSCSV();
        // The window builds the tracked data on a thread after the import. qWaitFor keeps events
        // running meanwhile and gives up after 10 seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->IsTrackedCueDataThreadRunning(); }, 10000));
        ASSERT_EQ(window->GetConsoleDataFormat(), 3);
    }
    // Chooses the report on the report page as the user does and waits for
    // its document.
    void chooseReport(const QString& entry)
    {
        window->UserActionDispatch(QStringLiteral("Change View to ReportPreview"));
        cntReportPreview* page = window->viewReportPreview();
        // findText returns -1 for an unknown entry. The check stops there, since setting index -1
        // would clear the choice instead of choosing a report.
        const int index = page->popmReport->findText(entry);
        ASSERT_GE(index, 0);
        page->popmReport->setCurrentIndex(index);
        // Waits for the document first and then for the Refresh button to come on. A document left
        // by an earlier report would end the first wait at once, so this suits one choice per
        // test.
        ASSERT_TRUE(QTest::qWaitFor([page] { return page->prevPreview->ctlViewer->Document() != nullptr; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->ribbMain()->GetButton("ReportRefresh")->Enabled; }, 10000));
    }
    // The channel texts of the channel entries on the report's pages.
    QStringList reportedChannels() const
    {
        QStringList channels;
        const RKT_Doriza::DocumentPtr document = window->viewReportPreview()->prevPreview->ctlViewer->Document();
        // A channel entry is recognised by its shape: a group of exactly three items whose first
        // is a text other than the heading "Ch". Its first two texts are joined, so channel 1 at
        // 75 becomes "1@75". Without a document the loop does not start and the list stays empty.
        for (int64_t p = 0; document && p < document->PageCount(); ++p)
            for (const RKT_Doriza::ItemPtr& item : document->Page(p)->Items())
                if (auto group = std::dynamic_pointer_cast<RKT_Doriza::GroupItem>(item); group && group->Items().size() == 3)
                    if (auto text = std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(0)); text && text->Text() != "Ch")
                        channels << text->Text() + "@" + std::dynamic_pointer_cast<RKT_Doriza::TextItem>(group->Item(1))->Text();
        return channels;
    }
    bool ribbonEnabled(const char* button) const { return window->ribbMain()->GetButton(button)->Enabled; }
    // Processes the channel usage view from the channel typed, as the user does.
    void processChannelUsage(const QString& fromChannel)
    {
        window->UserActionDispatch(QStringLiteral("Toolbutton ChannelUsage"));
        // The text has to be in place before the click, because processing starts from the channel
        // typed.
        window->viewChannelUsage()->editFromChannel()->setText(fromChannel);
        window->viewChannelUsage()->bevlProcess()->click();
    }
};

// The setup is fetched once, before any dialog, and read again afterwards. The test therefore
// passes only if the dialog changes that very object and does not put a new one in its place.
TEST_F(ReportLinks, PageSetupEditsThePreviewsOwnSetupAndACancelKeepsIt)
{
    const std::shared_ptr<PrinterSetup> setup = window->viewReportPreview()->prevPreview->GetPrinterSetup();
    ASSERT_TRUE(setup);
    // Answers the page setup dialogs opened below with the paper set on it, and counts the dialogs
    // shown.
    RecordingPrinter printer;
    printer.paper = QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10), QPageLayout::Point);
    EXPECT_EQ(MainWindowDialogs::Open("PageSetupDialog", *window), QVariant(true));
    EXPECT_TRUE(setup->Landscape());
    EXPECT_EQ(setup->PageLayout().pageSize().id(), QPageSize::A5);

    // A copy by value; a second pointer to the same setup would compare equal even if the
    // cancelled dialog had changed it.
    const PrinterSetup before = *setup;
    printer.acceptPageSetup = false;
    EXPECT_EQ(MainWindowDialogs::Open("PageSetupDialog", *window), QVariant(false));
    EXPECT_EQ(*setup, before);
    // The cancelled dialog counts too: one accepted and one cancelled make two.
    EXPECT_EQ(printer.pageSetupsShown, 2);
    EXPECT_EQ(printer.printDialogsShown, 0);
}

TEST_F(ReportLinks, TheReportPageSwitchesTheRibbonsReportButtonsThroughTheDocumentWindow)
{
    IDocumentWindow* document = IDocumentWindow::Current();
    ASSERT_EQ(document, static_cast<IDocumentWindow*>(window.data()));
    RibbonCanvas* ribbon = window->ribbMain();
    ASSERT_TRUE(ribbon);
    // On first and then off, so every button is seen to change whatever state it started in.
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

struct ChannelUsageCase {
    const char* name;
    QString fromChannel; // typed in the channel usage view and processed first; null: the view never ran
    // Written as channel@level, in the order the report prints them.
    QStringList channels;
    int64_t pages;
};
void PrintTo(const ChannelUsageCase& c, std::ostream* os) { *os << c.name; }

class QHVReport : public ReportPageOfTheWindow, public ::testing::WithParamInterface<ChannelUsageCase> {};

// The report prints the view's rows: a view the user never processed has
// none, so the document has no page; one the user processed keeps its rows.
TEST_P(QHVReport, ListsTheChannelRowsTheViewShows)
{
    const ChannelUsageCase c = GetParam();
    importSmallEosShow();
    cntChannelUsage* usage = window->viewChannelUsage();
    // Null and empty differ here: QString() skips processing, while QStringLiteral("") is empty
    // but not null, so the view is processed with its field left blank.
    if (!c.fromChannel.isNull())
        processChannelUsage(c.fromChannel);
    chooseReport(QStringLiteral("Code - QHV Format"));
    const RKT_Doriza::DocumentPtr document = window->viewReportPreview()->prevPreview->ctlViewer->Document();
    ASSERT_EQ(document->PageCount(), c.pages);
    EXPECT_EQ(reportedChannels(), c.channels);
    // The view's own count has to agree with the printed rows, also when both are zero.
    EXPECT_EQ(usage->GetNumberOfDisplayedChannels(), c.channels.size());
    if (c.pages > 0) {
        EXPECT_TRUE(ribbonEnabled("ReportPrint"));
        EXPECT_TRUE(ribbonEnabled("ReportSavePDF"));
    }
}

// Starting from channel 2 drops channel 1 and leaves one row, 2@50. A blank field keeps both
// channels.
INSTANTIATE_TEST_SUITE_P(Views, QHVReport,
                         ::testing::Values(ChannelUsageCase{"NeverProcessed", QString(), {}, 0},
                                           ChannelUsageCase{"ProcessedAsItStands", QStringLiteral(""), {"1@75", "2@50"}, 1},
                                           ChannelUsageCase{"ProcessedFromChannel2", QStringLiteral("2"), {"2@50"}, 1}));

struct HandOverCase {
    const char* name;
    // True imports a show and brings up a report first; false only opens the report page.
    bool reportShown;
};
void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.name; }

class DesignerHandOver : public ReportPageOfTheWindow, public ::testing::WithParamInterface<HandOverCase> {};

// Opening a template in the designer gives Print and PDF back, whether or not
// the preview still shows a document.
TEST_P(DesignerHandOver, GivesPrintAndPDFBackWithOrWithoutADocumentOnShow)
{
    const HandOverCase c = GetParam();
    if (c.reportShown) {
        importSmallEosShow();
        // Processing gives the usage view rows. Without it the report would have no page, as in
        // the NeverProcessed case above.
        processChannelUsage(QStringLiteral("1"));
        chooseReport(QStringLiteral("Code - QHV Format"));
    } else {
        window->UserActionDispatch(QStringLiteral("Change View to ReportPreview"));
    }
    cntReportPreview* page = window->viewReportPreview();
    // Print starts off when no report is shown, so finding it on at the end proves in that case
    // that the hand-over switched it on.
    ASSERT_EQ(ribbonEnabled("ReportPrint"), c.reportShown);
    QFile file(dir.filePath(QStringLiteral("Rig.orv_report")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"orv_data":{"report_type":"rig_data","orv_version":1,"orv_settings":""}})");
    file.close();
    prompts.answerFile(file.fileName());
    page->UserActionDispatch(QStringLiteral("Toolbutton ReportOpenTemplate"));
    // On failure the output lists the messages the program prompted with, which may say why the
    // template did not open.
    ASSERT_TRUE(page->IsPreparing()) << prompts.messages().join("|").toStdString();
    EXPECT_FALSE(ribbonEnabled("ReportPrint"));
    // The end of preparation and the return of the ribbon's buttons are waited for separately, as
    // the second may come a little later.
    ASSERT_TRUE(QTest::qWaitFor([page] { return !page->IsPreparing(); }, 20000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ribbonEnabled("ReportTemplateEditor"); }, 5000));
    // The hand-over leaves the preview alone: a document shown before is still there, and none
    // appears where there was none.
    EXPECT_EQ(page->prevPreview->ctlViewer->Document() != nullptr, c.reportShown);
    EXPECT_TRUE(ribbonEnabled("ReportPrint"));
    EXPECT_TRUE(ribbonEnabled("ReportSavePDF"));
    EXPECT_TRUE(ribbonEnabled("ReportRefresh"));
    EXPECT_TRUE(page->popmReport->isEnabled());
    // The designer is a separate top-level window, found by class name. It is closed here so that
    // it does not stay open beyond this test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("winReportDesignerORV"))
            w->close();
}

INSTANTIATE_TEST_SUITE_P(Preview, DesignerHandOver,
                         ::testing::Values(HandOverCase{"NoDocument", false}, HandOverCase{"QHVReportShown", true}));

} // namespace
