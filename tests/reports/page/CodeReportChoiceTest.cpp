#include "PageSupport.h"

#include "records/CShowDatabase.h"
#include "reports/modReportOptions.h"
#include "reports/coded/CodeReportInput.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/preview/IRKTCodeReport.h"

namespace {

using previewtest::WaitFor;

// A one-page report that keeps what it was made with.
class OnePageReport : public IRKTCodeReport {
public:
    void CreateReport() override
    {
        // The document exists only after this call; GetDocument returns a null pointer before it.
        // The page has the same 612 by 792 size that the two getters report.
        mDocument = std::make_shared<RKT_Doriza::Document>();
        mDocument->AppendPage(std::make_shared<RKT_Doriza::Page>(612, 792));
    }
    RKT_Doriza::DocumentPtr GetDocument() override { return mDocument; }
    int64_t GetPageHeight() override { return 792; }
    int64_t GetPageWidth() override { return 612; }
    void SetPrinterSetup(std::shared_ptr<const PrinterSetup>) override {}

private:
    RKT_Doriza::DocumentPtr mDocument;
};

class CodeReportChoice : public ReportPageTest {
protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        // The maker and both dialog factories capture this fixture, and the maker is held
        // statically, so TearDown has to replace it before the fixture is destroyed.
        cntReportPreview::SetCodeReportMaker(
            [this](const QString& entry, std::shared_ptr<CShowDatabase> database, const CodeReportInput& input) {
                made << entry;
                inputs.push_back(input);
                databases.push_back(database);
                return std::make_shared<OnePageReport>();
            });
        ReportKitDialogs::SetFactory("dlogReportOptions_CueMoves", [this](QWidget*, const QVariantList&) {
            // Recorded before the cancel check, so a cancelled dialog counts as asked too.
            dialogs << "cue moves";
            if (!cancelOptions)
                modReportOptions::mCueMovesSequenceID = "7";
            return QVariant(!cancelOptions);
        });
        // Answers as cancelled every time, so a colour moves report runs with whatever the test
        // put in the globals.
        ReportKitDialogs::SetFactory("dlogReportOptions_ScrollerMove", [this](QWidget*, const QVariantList&) {
            dialogs << "colour moves";
            return QVariant(false);
        });
    }
    void TearDown() override
    {
        cntReportPreview::SetCodeReportMaker({});
        modReportOptions::mCueMovesSequenceID.clear();
        gScrollerMoveCueList.clear();
        gScrollerMoveGroupUUIDs.clear();
        ReportPageTest::TearDown();
    }
    // The count is the total for the whole test, not the number since the last call, so callers
    // pass 1, 2, 3 as reports finish.
    bool Finished(int count)
    {
        return WaitFor([&] { return log.lines().count("ReportFinished") >= count; });
    }

    QStringList made;
    QStringList dialogs;
    std::vector<CodeReportInput> inputs;
    // Holding the shared pointers keeps each database alive for the checks after its report is
    // done.
    std::vector<std::shared_ptr<CShowDatabase>> databases;
    bool cancelOptions = false;
};

TEST_F(CodeReportChoice, ACodeReportDisablesPrintPDFAndRefreshUntilItHasFinished)
{
    page->InitView();
    EXPECT_EQ(page->popmReport->currentText(), "No Report");
    document->switches.clear();
    Choose("Code - QHV Format");
    // Compared before waiting: only "off" entries may be there, since the switches come back on
    // when the report has finished.
    EXPECT_EQ(document->switches, (QStringList{"Print off", "PDF off", "Refresh off"}));
    EXPECT_TRUE(page->popmReport->isEnabled());
    ASSERT_TRUE(Finished(1));
    EXPECT_TRUE(AllEnabled());
    EXPECT_EQ(made, QStringList{"Code - QHV Format"});
    ASSERT_TRUE(databases[0]);
    EXPECT_EQ(databases[0]->Database(), show);
    EXPECT_EQ(inputs[0].consoleDataFormat, 3);
    ASSERT_TRUE(page->prevPreview->ctlViewer->Document());
    EXPECT_EQ(page->prevPreview->ctlViewer->Document()->PageCount(), 1);
    EXPECT_TRUE(dialogs.isEmpty());

    // Refresh builds it again from the show's current data.
    page->UserActionDispatch("Toolbutton ReportRefresh");
    ASSERT_TRUE(Finished(2));
    EXPECT_EQ(made.size(), 2);
}

TEST_F(CodeReportChoice, MoveReportsAskTheirOptionsAndRunAfterCancelWithTheEarlierOnes)
{
    page->InitView();
    Choose("Code - QHV Intensity Cue Moves");
    ASSERT_TRUE(Finished(1));
    EXPECT_EQ(inputs.back().cueMovesSequence, "7");

    cancelOptions = true;
    // Moves the popup off the entry, so that picking it again is a real change of choice.
    Choose("No Report");
    Choose("Code - QHV Intensity Cue Moves");
    ASSERT_TRUE(Finished(2));
    EXPECT_EQ(inputs.back().cueMovesSequence, "7") << "Cancel keeps the options stored before";

    gScrollerMoveCueList = "2";
    gScrollerMoveGroupUUIDs = QStringList{"G1", "G2"};
    Choose("Code - QHV Colour Moves");
    ASSERT_TRUE(Finished(3));
    EXPECT_EQ(inputs.back().scrollerMoveCueList, "2");
    EXPECT_EQ(inputs.back().scrollerMoveGroups, (QStringList{"G1", "G2"}));
    EXPECT_EQ(dialogs, (QStringList{"cue moves", "cue moves", "colour moves"}));
}

TEST_F(CodeReportChoice, ChoosingACodeReportReleasesTheTemplateReportOnShowAndKeepsTheEditorButton)
{
    WriteFile("Rig.orv_report", TemplateJSON("rig_data"));
    page->InitView();
    Choose("File - Rig");
    ASSERT_TRUE(WaitForPreparation());
    ASSERT_TRUE(WaitFor([&] { return Usable(); }));
    ASSERT_TRUE(page->CurrentORVReport);
    // The path has to be read now, because the next choice releases the report that knows it.
    const QString file = page->CurrentORVReport->GetDatabaseFile().NativePath();
    document->switches.clear();
    // The template report may have logged its own finish, so the wait below counts from here.
    const int before = int(log.lines().count("ReportFinished"));
    Choose("Code - Preset Documentation");
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(document->switches.join(",").contains("Editor off"));
    ASSERT_TRUE(Finished(before + 1));
}

TEST_F(CodeReportChoice, AChoiceThatShowsNothingLeavesNoPageNumberOfTheReportBefore)
{
    WriteFile("Broken.orv_report", "{ not json");
    const QString gone = WriteFile("Gone.orv_report", TemplateJSON("rig_data"));
    AddShowTemplate("Broken", "UUIDB", "also not json");
    page->InitView();
    // Removed after InitView has run with the file present, so the choice meets a template that
    // has vanished since.
    QFile::remove(gone);
    PreviewCC& preview = *page->prevPreview;
    int finished = 0;
    for (const char* entry : {"File - Broken", "Show - Broken", "File - Gone", "No Report"}) {
        SCOPED_TRACE(entry);
        // Each round first shows a one-page report, so there is a "/1" on the page controls that
        // the next choice must hide.
        Choose("Code - QHV Format");
        ASSERT_TRUE(Finished(++finished));
        ASSERT_FALSE(preview.cvsPageControls->isHidden());
        EXPECT_EQ(preview.lblMaxPages->text(), "/1");
        Choose(entry);
        EXPECT_FALSE(preview.ctlViewer->Document());
        EXPECT_TRUE(preview.cvsPageControls->isHidden());
        EXPECT_FALSE(preview.lblNoDocument->isHidden());
        EXPECT_EQ(preview.lblNoDocument->text(), "(no document)");
    }
}

} // namespace
