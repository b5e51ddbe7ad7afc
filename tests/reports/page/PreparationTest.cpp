/*
 * Drives the report page from a choice in its list to a finished run, a refusal, a failure or a
 * stop, and checks the state it leaves behind. The list is filled in InitView, so a template that
 * is to be chosen has to be written or inserted before that call. Two waits matter:
 * WaitForPreparation ends when the page's worker is done, while waiting for the ReportFinished log
 * line also covers the run in the preview that follows. Outcomes are read from the recorded
 * switches, the scripted prompts, the captured log and the reports the page holds.
 */
#include "PageSupport.h"

#include <QJsonArray>

#include "platform/runtime/OrvException.h"

#include "reports/engine/EngineFixture.h"
#include "reports/reportdb/CReportDBFile.h"

namespace {

using previewtest::WaitFor;

class Preparation : public ReportPageTest {
protected:
    // A rig data template whose body prints the show's title.
    static QByteArray RunnableTemplate()
    {
        // The field path names a table and a column, so printing it makes the run query the filled
        // report database.
        return TemplateJSON(
            "rig_data", enginetest::Template({enginetest::Band("Body", 0, {enginetest::Field("t", "ProductionInfo.Title")})}));
    }
    // Gives the index of the first log line that begins with the prefix, or -1 if none does.
    // Matching the start lets a test ignore what follows the colon, and two indexes can be
    // compared to prove the order of events.
    int IndexOfLine(const QString& prefix) const
    {
        const QStringList lines = log.lines();
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].startsWith(prefix))
                return i;
        return -1;
    }
};

TEST_F(Preparation, ATemplateWithoutOrvDataIsHandedToThePreviewWithoutAReportDatabase)
{
    // A null type makes TemplateJSON leave out orv_data, so the file holds nothing but an empty
    // Bands array.
    const QString path = WriteFile("Plain.orv_report", TemplateJSON(QString(), QJsonObject{{"Bands", QJsonArray()}}));
    page->InitView();
    // Clearing after InitView leaves only the switches that the choice itself makes.
    document->switches.clear();
    Choose("File - Plain");

    // Choose returns while the preparation is still under way, so the checks up to the wait see
    // the busy page. They would fail if they came after it.
    EXPECT_EQ(document->switches, (QStringList{"Print off", "PDF off", "Refresh off", "Editor off"}));
    EXPECT_FALSE(page->popmReport->isEnabled());
    // The page is not shown in this test, so isVisible would be false throughout. isVisibleTo
    // tells whether the canvas would appear if the page did.
    EXPECT_TRUE(page->canvReportPrepProgress->isVisibleTo(page.get()));
    EXPECT_EQ(page->canvReportPrepProgress->pos(), QPoint(331, 163));
    EXPECT_FALSE(page->ReportInDesigner());

    ASSERT_TRUE(WaitForPreparation());
    // Without a report type no report object is made, yet the preparation still runs through its
    // start and its end.
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_FALSE(page->ORVReportBeingPrepared());
    EXPECT_FALSE(page->canvReportPrepProgress->isVisibleTo(page.get()));
    const int started = IndexOfLine("Report Preparation Started: ");
    const int ended = IndexOfLine("Report Preparation Ended: ");
    EXPECT_GE(started, 0);
    // An end line that is missing gives -1 and fails here too, since the start is at 0 or later.
    EXPECT_GT(ended, started);
    (void)path;
}

TEST_F(Preparation, AShowTemplateRunsInThePreviewOnItsFilledReportDatabase)
{
    AddShowTemplate("Rig", "UUIDR", QString::fromUtf8(RunnableTemplate()));
    page->InitView();
    document->switches.clear();
    Choose("Show - Rig");
    // The buttons checked below come back with the end of the run, which is later than the end of
    // the preparation.
    ASSERT_TRUE(WaitFor([&] { return log.lines().contains("ReportFinished"); }));

    ASSERT_TRUE(page->CurrentORVReport);
    EXPECT_EQ(page->CurrentORVReport->GetReportType(), "rig_data");
    // A template with a report type logs an end line but no start line, unlike the plain template
    // in the test before.
    EXPECT_EQ(IndexOfLine("Report Preparation Started: "), -1);
    EXPECT_GE(IndexOfLine("Report Preparation Ended: "), 0);
    EXPECT_TRUE(AllEnabled());
    // Skips the four off switches made when the preparation began. Exactly four may follow, and
    // Editor comes before Refresh here although the two go off in the opposite order.
    EXPECT_EQ(document->switches.mid(4), (QStringList{"Print on", "PDF on", "Editor on", "Refresh on"}));
    ASSERT_TRUE(page->prevPreview->ctlViewer->Document());

    // A new choice releases the report database and deletes its file.
    const QString file = page->CurrentORVReport->GetDatabaseFile().NativePath();
    // The path is read while the page still holds the report. Seeing the file now keeps the later
    // check from passing on a file that never existed.
    ASSERT_TRUE(QFileInfo::exists(file));
    Choose("No Report");
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_FALSE(page->prevPreview->ctlViewer->Document());
}

TEST_F(Preparation, TextThatIsNotJSONIsRefusedAndThePageStaysUsable)
{
    WriteFile("Broken.orv_report", "{ not json");
    AddShowTemplate("Broken", "UUIDB", "also not json");
    page->InitView();
    for (const char* entry : {"File - Broken", "Show - Broken"}) {
        prompts.clear();
        Choose(entry);
        // Nothing is waited for after Choose, so the refusal has to come within the choice itself,
        // for the file and for the stored template alike.
        ASSERT_EQ(prompts.messages(), QStringList{"Invalid File"}) << entry;
        EXPECT_EQ(prompts.lastDialog().explanation, "The data passed in is not a valid JSON string.");
        EXPECT_FALSE(page->IsPreparing());
        EXPECT_FALSE(page->canvReportPrepProgress->isVisibleTo(page.get()));
        // With no document in the preview, Usable demands that print and PDF are off, so
        // AllEnabled would fail here.
        EXPECT_TRUE(Usable()) << entry;
    }
}

TEST_F(Preparation, AFinishedReportTurnsTheFourButtonsOnEvenWithNoPages)
{
    // The show documents no preset: the report has no page.
    page->InitView();
    // Print and PDF start off, so finding them on at the end proves that the finished report
    // turned them on.
    document->SetReportPrintEnable(false);
    document->SetReportSaveAsPDFEnable(false);
    document->switches.clear();
    Choose("Code - Preset Documentation");
    ASSERT_TRUE(WaitFor([&] { return log.lines().contains("ReportFinished"); }));
    const RKT_Doriza::DocumentPtr shown = page->prevPreview->ctlViewer->Document();
    EXPECT_TRUE(!shown || shown->PageCount() == 0);
    // The opposite of Usable, which wants print and PDF off when there are no pages: a run that
    // finishes turns on all four.
    EXPECT_TRUE(AllEnabled());
    EXPECT_EQ(document->switches.mid(document->switches.size() - 4),
              (QStringList{"Print on", "PDF on", "Editor on", "Refresh on"}));
}

TEST_F(Preparation, ValidJSONThatIsNoObjectIsPreparedWithoutADatabaseAndThePreviewFindsNothingToRun)
{
    // Valid JSON that is no object holds none of a template's keys.
    WriteFile("List.orv_report", "[1, 2]");
    AddShowTemplate("List", "UUIDL", "[1, 2]");
    page->InitView();
    for (const char* entry : {"File - List", "Show - List"}) {
        prompts.clear();
        Choose(entry);
        // Unlike text that cannot be parsed, this gets past the first check, so the progress shows
        // and a worker runs. The refusal comes later, from the preview.
        EXPECT_TRUE(page->canvReportPrepProgress->isVisibleTo(page.get())) << entry;
        ASSERT_TRUE(WaitForPreparation()) << entry;
        // The box belongs to the run and not to the preparation, so it needs a wait of its own.
        ASSERT_TRUE(WaitFor([&] { return !prompts.messages().isEmpty(); })) << entry;
        EXPECT_EQ(prompts.messages(), QStringList{"Error"}) << entry;
        EXPECT_TRUE(prompts.lastDialog().explanation.startsWith("The report has no data to run with.")) << entry;
        EXPECT_FALSE(page->CurrentORVReport) << entry;
        EXPECT_TRUE(Usable()) << entry;
    }
}

TEST_F(Preparation, ATemplateWhoseItemCannotBeReadIsAReportErrorAndThePageStaysUsable)
{
    // The JSON is valid and names a report type, so the database is prepared as usual. Reading the
    // oval fails only afterwards, because its position is a string where an array is needed.
    const QByteArray broken = TemplateJSON(
        "rig_data", enginetest::Template(
                        {enginetest::Band("Body", 0, {QJsonObject{{"type", "oval"}, {"uid", "Oval1"}, {"position", "x"}}})}));
    WriteFile("Broken.orv_report", broken);
    AddShowTemplate("Broken", "UUIDB", QString::fromUtf8(broken));
    page->InitView();
    for (const char* entry : {"File - Broken", "Show - Broken"}) {
        prompts.clear();
        Choose(entry);
        ASSERT_TRUE(WaitForPreparation()) << entry;
        ASSERT_TRUE(WaitFor([&] { return !prompts.messages().isEmpty(); })) << entry;
        EXPECT_EQ(prompts.messages(), QStringList{"Error"}) << entry;
        EXPECT_EQ(prompts.lastDialog().explanation, "The \"position\" of the oval item \"Oval1\" is not an array.") << entry;
        EXPECT_FALSE(page->prevPreview->oReport) << entry;
        EXPECT_TRUE(Usable()) << entry;
    }
}

TEST_F(Preparation, AFailedPreparationSaysSoAndLeavesThePageUsable)
{
    // The rig data report's first table reads Fixtures.
    ASSERT_TRUE(show->SQLExecute("DROP TABLE Fixtures"));
    WriteFile("Rig.orv_report", RunnableTemplate());
    page->InitView();
    Choose("File - Rig");
    ASSERT_TRUE(WaitForPreparation());
    // The box is already up when IsPreparing turns false, and no run follows, so no second wait is
    // needed.
    ASSERT_EQ(prompts.messages(), QStringList{"The report data could not be prepared."});
    EXPECT_FALSE(prompts.lastDialog().explanation.isEmpty());
    EXPECT_FALSE(page->canvReportPrepProgress->isVisibleTo(page.get()));
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_TRUE(Usable());
}

TEST_F(Preparation, APositionsTemplateWhosePositionsCannotBeTakenEndsInThePreparationsFailure)
{
    // The hook throws while the show updates its positions, so this failure starts outside the
    // report database's own tables.
    document->onUpdate = [](bool) { throw OrvException("The positions could not be counted."); };
    WriteFile("Positions.orv_report",
              TemplateJSON("positions", enginetest::Template(
                                            {enginetest::Band("Body", 0, {enginetest::Field("n", "Position.Position_Name")})})));
    page->InitView();
    Choose("File - Positions");
    EXPECT_TRUE(page->IsPreparing()) << "the template is read and its report database made";
    ASSERT_TRUE(WaitForPreparation());
    ASSERT_EQ(prompts.messages(), QStringList{"The report data could not be prepared."});
    EXPECT_EQ(prompts.lastDialog().explanation, "The positions could not be counted.");
    // A single update shows that the hook was reached and that the page did not try again after
    // the failure.
    EXPECT_EQ(document->updates, 1);
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_TRUE(Usable());
}

TEST_F(Preparation, AFailedQueryShowsItsEmptyReportWithPrintAndPDFOnAndNeitherWritesAnything)
{
    // The table exists but the column does not, so the preparation succeeds and the error waits
    // for the query in the run.
    WriteFile("Broken.orv_report",
              TemplateJSON("rig_data", enginetest::Template({enginetest::Band(
                                           "Body", 0, {enginetest::Field("t", "ProductionInfo.NoSuchColumn")})})));
    page->InitView();
    Choose("File - Broken");
    ASSERT_TRUE(WaitFor([&] { return log.lines().contains("ReportFinished"); }));
    ASSERT_EQ(prompts.messages(), QStringList{"Error"});
    EXPECT_TRUE(prompts.lastDialog().explanation.contains("no such column")) << prompts.lastDialog().explanation.toStdString();
    // The run's pages arrive after its error: none, in a document of their own.
    const RKT_Doriza::DocumentPtr shown = page->prevPreview->ctlViewer->Document();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PageCount(), 0);
    EXPECT_EQ(page->prevPreview->lblMaxPages->text(), "/0");
    // A document without pages still counts as a document: the label for a missing one stays
    // hidden while the page count reads "/0".
    EXPECT_FALSE(page->prevPreview->lblNoDocument->isVisibleTo(page->prevPreview));
    EXPECT_TRUE(AllEnabled());

    // Print asks nothing; Save as PDF asks for its file and writes none.
    prompts.clear();
    page->Action_PrintReport();
    EXPECT_TRUE(prompts.shown().isEmpty());
    const QString pdf = dir.filePath("empty.pdf");
    // The answer has to be queued before the command asks. A real path is given because a
    // cancelled dialog would leave no file either and prove nothing.
    prompts.answerFile(pdf);
    page->Action_SaveReportAsPDF();
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// The run reads the template's schema on its worker, where no box can show:
// the box for a key to a missing table comes when the run ends, once for each
// such key, and the report still runs.
TEST_F(Preparation, AKeyToATableTheReportDatabaseLacksIsToldWhenTheRunEnds)
{
    // The key leads from ProductionInfo to Ghost, a table that the filled report database does not
    // have.
    const QJsonObject key{{"ManualEntry", true},     {"Column", "GhostID"}, {"ForeignColumn", "ID"},
                          {"ForeignTable", "Ghost"}, {"name", "k1"},        {"Table", "ProductionInfo"}};
    const QJsonObject schema{
        {"aroTablesViews", QJsonArray{QJsonObject{{"Name", "ProductionInfo"}, {"Type", 0}, {"aroFields", QJsonObject()}}}},
        {"aroForeignKeys", QJsonArray{key}}};
    AddShowTemplate(
        "Keys", "UUIDK",
        QString::fromUtf8(TemplateJSON(
            "rig_data", enginetest::Template({enginetest::Band("Body", 0, {enginetest::Field("t", "ProductionInfo.Title")})},
                                             QJsonObject{{"DBInfo", schema}}))));
    page->InitView();
    prompts.clear();
    Choose("Show - Keys");
    ASSERT_TRUE(WaitFor([&] { return log.lines().contains("ReportFinished"); }));
    // The list must hold this one message exactly: a repeated box or an added error box would fail
    // the comparison.
    EXPECT_EQ(prompts.messages(),
              QStringList{"This report uses a table named Ghost\nwhich is not present in the database schema."});
    const RKT_Doriza::DocumentPtr shown = page->prevPreview->ctlViewer->Document();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->PageCount(), 1);
}

TEST_F(Preparation, ARunThatEndsWithAnErrorOrIsCancelledLeavesThePageUsable)
{
    page->InitView();
    for (int run = 0; run < 2; ++run) {
        // Print and the popup start off and PDF is left alone. With no document shown, Usable
        // wants the popup on and both print and PDF off, so each ending has to set them itself.
        document->SetReportPrintEnable(false);
        page->popmReport->setEnabled(false);
        if (run == 0)
            page->prevPreview->ReportError("Report JSON was nil");
        else
            page->prevPreview->ReportCancelled();
        EXPECT_TRUE(Usable()) << run;
    }
    EXPECT_FALSE(log.lines().contains("ReportFinished"));
    EXPECT_FALSE(log.contains("Report Error")) << "the box tells the error; the log gets no line of its own";
}

TEST_F(Preparation, WhileItRunsChoicesAndTemplateCommandsDoNothingButTheListCanBeRebuilt)
{
    WriteFile("Rig.orv_report", RunnableTemplate());
    page->InitView();
    Choose("File - Rig");
    // Were the preparation already over, the commands below would be served and the test would
    // show nothing.
    ASSERT_TRUE(page->IsPreparing());
    const QStringList before = ListTexts();
    // The new file makes a rebuild visible: had the refresh command been obeyed, "File - Later"
    // would now be in the list and the comparison with the earlier texts would fail.
    WriteFile("Later.orv_report", RunnableTemplate());
    page->UserActionDispatch("Toolbutton ReportRefresh");
    page->UserActionDispatch("Toolbutton ReportEditTemplate");
    page->UserActionDispatch("Toolbutton ReportNewTemplate");
    EXPECT_EQ(ListTexts(), before);
    EXPECT_TRUE(prompts.shown().isEmpty());
    EXPECT_TRUE(page->ORVReportBeingPrepared());
    // The menu's Refresh Report List rebuilds the list all the same, leaving no entry chosen.
    page->RefreshReportList();
    EXPECT_TRUE(ListTexts().contains("File - Later"));
    EXPECT_EQ(page->popmReport->currentIndex(), -1);
    EXPECT_TRUE(page->IsPreparing());
    // Rebuilding the list leaves the preparation alone. It still ends in a finished run, though no
    // entry is chosen any more.
    ASSERT_TRUE(WaitFor([&] { return log.lines().contains("ReportFinished"); }));
    EXPECT_TRUE(page->CurrentORVReport);
}

TEST_F(Preparation, StoppingJoinsTheWorkerAndDropsItsResult)
{
    WriteFile("Rig.orv_report", RunnableTemplate());
    page->InitView();
    Choose("File - Rig");
    page->StopPreparation();
    EXPECT_FALSE(page->IsPreparing());
    // Serving events gives a result that the worker had already posted its chance to arrive. The
    // absent end line then shows that it was dropped.
    previewtest::Serve(100);
    EXPECT_EQ(IndexOfLine("Report Preparation Ended: "), -1);
    EXPECT_FALSE(page->CurrentORVReport);
    EXPECT_TRUE(Usable());
    // Closing the page mid-preparation joins its worker too.
    Choose("No Report");
    // A combo box signals only a changed index, so "No Report" had to be chosen in between for
    // this choice to start a second preparation.
    Choose("File - Rig");
    page.reset();
}

TEST_F(Preparation, TheWorkerGetsTheConsoleFormatOfTheShowWindow)
{
    // Differs from the fixture's default of 3, so a value that never came from the show window
    // would not pass.
    document->consoleFormat = 7;
    WriteFile("Rig.orv_report", RunnableTemplate());
    page->InitView();
    Choose("File - Rig");
    // This raw pointer keeps nothing alive. Using it after the wait relies on the page still
    // holding the finished report.
    auto* prepared = dynamic_cast<ORV_ReportDB::CReportDBFile*>(page->ORVReportBeingPrepared().get());
    ASSERT_TRUE(prepared);
    ASSERT_TRUE(WaitForPreparation());
    EXPECT_EQ(prepared->ConsoleDataFormat(), 7);
}

} // namespace
