/*
 * Runs reports through the preview container and checks what it shows and which of its events
 * fire: runs over a database, runs over rows in memory, drill-downs, and the page and zoom
 * controls. A load returns before its run begins, and the result arrives later still, so a test
 * has to keep serving events. WaitFor does this until a state is reached; Serve does it for a
 * fixed time to show that nothing more comes. The fixture counts finishes and cancels and collects
 * errors, and these records carry on through all loads of one test.
 */
#include "PreviewSupport.h"

#include "../datasource/DataSourceFixture.h"
#include "../engine/EngineFixture.h"
#include "support/CaptionFit.h"

#include "platform/prompts/ScriptedPrompts.h"
#include "reports/kit/ReportKitDialogs.h"
#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/document/Document.h"
#include "reports/kit/document/Page.h"
#include "reports/kit/document/RKT_DorizaViewer.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/ReportRKT.h"
#include "reports/kit/preview/PreviewCC.h"
#include "reports/kit/preview/PreviewUpdates.h"
#include "reports/kit/thread/RKT_Thread.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace enginetest;
using PAF_DatabaseKit::QueryCondition;
using previewtest::Serve;
using previewtest::WaitFor;

namespace {

// A preview with its events recorded and its prompts scripted.
class PreviewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        preview.ReportError = [this](const QString& m) { errors << m; };
        preview.ReportFinished = [this] { ++finished; };
        preview.ReportCancelled = [this] { ++cancelled; };
        // The dialog factories are kept outside the fixture. They are reset before and after each
        // test, since a factory may capture locals of the test that set it.
        ReportKitDialogs::ResetAll();
    }
    void TearDown() override { ReportKitDialogs::ResetAll(); }

    // A report file with `rows` fixtures in table Rig.
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> rig(int rows)
    {
        QStringList statements = {"CREATE TABLE Rig (Channel INTEGER, Type TEXT)"};
        // The recursive query yields its first row whatever the limit is, so for zero rows the
        // insert has to be left out.
        if (rows > 0)
            statements << QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                  "INSERT INTO Rig SELECT i, 'Spot' FROM n")
                              .arg(rows);
        return dstest::Connect(dstest::MakeDatabase(dir, QString("rig%1.sqlite").arg(++files), statements));
    }
    // The smallest report that can run: one body field on Rig.Channel. Further template keys, such
    // as WhereConditions, come in through more.
    static QJsonObject channelReport(const QJsonObject& more = {})
    {
        return Template({Band("Body", 0, {Field("c", "Rig.Channel")})}, more);
    }
    // Looks for a label first and then for an edit field. The "?" tells a missing widget apart
    // from one with empty text.
    QString text(const char* name) const
    {
        if (const auto* label = preview.findChild<QLabel*>(name))
            return label->text();
        if (const auto* field = preview.findChild<QLineEdit*>(name))
            return field->text();
        return "?";
    }
    // Waits for one finish beyond those counted at the time of the call. If the run has already
    // finished by then, this waits for another and answers false when the time is up, so call it
    // right after the load or while the run is known to be going.
    bool runToEnd(int timeoutMs = 20000)
    {
        const int before = finished;
        return WaitFor([&] { return finished > before; }, timeoutMs);
    }

    QTemporaryDir dir;
    int files = 0;
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    PreviewCC preview;
    QStringList errors;
    int finished = 0;
    int cancelled = 0;
};

// Pages without any items, enough for the tests of navigation, zoom and a replaced document.
std::shared_ptr<RKT_Doriza::Document> pages(const std::vector<std::pair<double, double>>& sizes)
{
    auto document = std::make_shared<RKT_Doriza::Document>();
    for (const auto& [w, h] : sizes)
        document->AppendPage(std::make_shared<RKT_Doriza::Page>(w, h));
    return document;
}

} // namespace

TEST_F(PreviewTest, ANewContainerShowsNoDocumentNoZoomAndNoPageNavigation)
{
    preview.show();
    EXPECT_TRUE(preview.lblNoDocument->isVisible());
    EXPECT_EQ(text("lblNoDocument"), "(no document)");
    EXPECT_FALSE(preview.cvsPageControls->isVisible());
    EXPECT_EQ(preview.pmSize->currentIndex(), -1);
    // Five fixed percentages come first and the two fits follow at 5 and 6; the zoom tests address
    // the rows by these indexes.
    ASSERT_EQ(preview.pmSize->count(), 7);
    EXPECT_EQ(preview.pmSize->itemText(5), "Fit Width");
    EXPECT_EQ(preview.pmSize->itemText(6), "Fit Page");
    // Only the lower edge shows that the panel is fully out of sight; a negative y alone could
    // leave part of it visible.
    EXPECT_LT(preview.cvsMessage->y() + preview.cvsMessage->height(), 0) << "the panel waits above the visible area";
    EXPECT_TRUE(CaptionsFit(&preview));
}

TEST_F(PreviewTest, AWiderContainerKeepsTheZoomControlsAndTheMessagePanelAtTheirDistanceFromTheRight)
{
    preview.show();
    // Both resizes are compared with this first position, which belongs to the design width.
    const int panelLeft = preview.cvsMessage->x();
    preview.resize(PreviewCC::kDesignWidth + 100, 900);
    QApplication::processEvents();
    EXPECT_EQ(preview.ctlViewer->width(), PreviewCC::kDesignWidth + 100);
    EXPECT_EQ(preview.Label3->x(), 643 + 100);
    EXPECT_EQ(preview.pmSize->x(), 721 + 100);
    EXPECT_EQ(preview.cvsMessage->x(), panelLeft + 100);
    EXPECT_EQ(preview.cvsMessage->y(), -235) << "the panel's top anchor keeps it above the visible area";
    preview.resize(PreviewCC::kDesignWidth - 52, 900);
    QApplication::processEvents();
    // The window has shrunk by 152 since the last step, but the place depends only on the present
    // width: 52 below the design width puts the panel 52 left of its first position.
    EXPECT_EQ(preview.cvsMessage->x(), panelLeft - 52);
    EXPECT_EQ(preview.lblNoDocument->x(), 0);
}

TEST_F(PreviewTest, TemplatesThatCannotRunAreRefusedWithReportErrorAndStartNothing)
{
    preview.LoadReportJSON(rig(3), std::nullopt, nullptr);
    EXPECT_EQ(errors, QStringList({"Report JSON was nil"}));
    EXPECT_FALSE(preview.oReport);

    errors.clear();
    // Moves the viewer off page 0, so that the check below can tell a reset by the load from a
    // page that was 0 all along.
    preview.ctlViewer->CurrentPage(2);
    preview.LoadReportJSON(rig(3), Template({Band("Body", 0, {Text("t", "Only a text")})}), nullptr);
    EXPECT_EQ(errors, QStringList({"The report has no data to run with. Place a database field in any break band or the "
                                   "body to run this report."}));
    // Unlike the missing JSON above, this template was read: the report exists and the page is
    // reset, and only the start is refused.
    EXPECT_TRUE(preview.oReport);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 0);
    // Gives a start timer, had one been set, time to fire before the run number is checked.
    Serve(300);
    EXPECT_EQ(preview.rptThread->RunNumber(), 0);
    EXPECT_EQ(finished, 0);
}

TEST_F(PreviewTest, ARunOverADatabaseShowsPageOneOfItsDocumentAtOneHundredPercentAndFinishesOnce)
{
    preview.show();
    preview.LoadReportJSON(rig(3), channelReport(), nullptr);
    EXPECT_FALSE(preview.cvsMessage->isVisible() && preview.cvsMessage->y() >= 0) << "the panel waits for the start timer";
    // The run number goes up when the thread is started, so reaching 1 means that the start timer
    // has fired.
    ASSERT_TRUE(WaitFor([&] { return preview.rptThread->RunNumber() == 1; }, 2000));
    EXPECT_GE(preview.cvsMessage->y(), 0) << "the panel is centred over the viewer";
    ASSERT_TRUE(runToEnd());
    // Keeps serving after the finish, so that a second finish would be counted and the message
    // panel has time to go.
    Serve(1200);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_TRUE(preview.ctlViewer->Document());
    EXPECT_EQ(preview.ctlViewer->Document()->PageCount(), 1);
    EXPECT_EQ(text("lblMaxPages"), "/1");
    EXPECT_EQ(text("txtPageNumber"), "1");
    EXPECT_EQ(preview.pmSize->currentText(), "100%");
    EXPECT_DOUBLE_EQ(preview.ctlViewer->Scale(), 1.0);
    EXPECT_TRUE(preview.cvsPageControls->isVisible());
    EXPECT_FALSE(preview.lblNoDocument->isVisible());
    EXPECT_FALSE(preview.cvsMessage->isVisible());
    EXPECT_TRUE(preview.ctlViewer->isVisible());

    // A zoom the user chose stays for the next run.
    preview.pmSize->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(preview.ctlViewer->Scale(), 0.5);
    preview.LoadReportJSON(rig(3), channelReport(), nullptr);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(preview.pmSize->currentText(), "50%");
}

TEST_F(PreviewTest, AnEngineFailureRaisesOneThreeLineReportErrorAndEndsWithoutADocument)
{
    preview.show();
    // With a document already shown, finding none at the end proves that the failed run took it
    // away.
    preview.ctlViewer->Document(pages({{612, 792}}));
    // A connection kind without a database: the run fails inside the engine.
    auto noDatabase = std::make_shared<PAF_DatabaseKit::DBWrapper>("MySQL");
    preview.LoadReportJSON(noDatabase, channelReport(), nullptr);
    ASSERT_TRUE(runToEnd());
    ASSERT_EQ(errors.size(), 1);
    const QStringList lines = errors[0].split('\n');
    // Stops the test here if the number of lines is wrong, since the checks below index all three.
    ASSERT_EQ(lines.size(), 3) << errors[0].toStdString();
    EXPECT_EQ(lines[0], "There was an error generated by this report.");
    // The prefix has 19 characters, so a longer line means that a type name follows it.
    EXPECT_TRUE(lines[1].startsWith("Type of Exception: ") && lines[1].size() > 19) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Message: ")) << lines[2].toStdString();
    EXPECT_FALSE(preview.ctlViewer->Document());
    EXPECT_TRUE(preview.lblNoDocument->isVisible());
    EXPECT_EQ(text("lblNoDocument"), "(no document)");
    // A failed run raises the finish event too, after its error, so a caller waiting for the end
    // is not left hanging.
    EXPECT_EQ(finished, 1);
}

TEST_F(PreviewTest, ASecondLoadDuringARunShowsOnlyItsOwnDocumentAndFinishesOnce)
{
    preview.show();
    // Many rows keep the first run busy, so that the second load arrives while it is still
    // working.
    auto big = rig(20000);
    auto small = rig(3);
    preview.LoadReportJSON(big, channelReport(), nullptr);
    // The second load has to meet a running thread; without this wait it might come before the
    // first run had started.
    ASSERT_TRUE(WaitFor([&] { return preview.rptThread->IsRunning(); }, 2000));
    preview.LoadReportJSON(small, channelReport(), nullptr);
    ASSERT_TRUE(runToEnd());
    // Leaves time for a late result of the replaced run, which would show as a second finish, an
    // error or a document with more pages.
    Serve(1500);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_TRUE(preview.ctlViewer->Document());
    EXPECT_EQ(preview.ctlViewer->Document()->PageCount(), 1) << "the three-row report's single page";
    // The replaced run still counts as a run, although only the second one finishes for the user.
    EXPECT_EQ(preview.rptThread->RunNumber(), 2);
}

TEST_F(PreviewTest, ANewRunLeavesTheDoneTimerOfARunThatDeliveredRunning)
{
    preview.show();
    preview.LoadReportJSON(rig(3), channelReport(), nullptr);
    // An active done timer means that the first run has delivered its result but its finish is
    // still to come. The next load is placed in exactly this gap.
    ASSERT_TRUE(WaitFor([&] { return preview.tmrReportDone->isActive(); }, 5000));
    preview.LoadReportJSON(rig(3), channelReport(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return preview.rptThread->RunNumber() == 2; }, 2000));
    // The start of run 2 must not stop the timer, or the result already delivered by run 1 would
    // lose its ending.
    EXPECT_TRUE(preview.tmrReportDone->isActive());
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    ASSERT_TRUE(preview.ctlViewer->Document());

    // The run without a database starts the same way.
    const auto rows = Array({"Name"}, {{"Spot 1"}});
    preview.MakeNoDBReport(rows, Template({Band("Body", 0, {Field("n", "Name")})}));
    ASSERT_TRUE(WaitFor([&] { return preview.tmrReportDone->isActive(); }, 5000));
    preview.MakeNoDBReport(rows, Template({Band("Body", 0, {Field("n", "Name")})}));
    // Checked right after the call, with no events served in between, so the call itself must
    // leave the timer alone.
    EXPECT_TRUE(preview.tmrReportDone->isActive());
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(preview.ctlViewer->Document());
}

TEST_F(PreviewTest, KillThreadStopsTheRunSilently)
{
    preview.show();
    preview.KillThread(); // without a run: nothing
    preview.LoadReportJSON(rig(20000), channelReport(), nullptr);
    ASSERT_TRUE(WaitFor([&] { return preview.rptThread->IsRunning(); }, 2000));
    preview.KillThread();
    // The kill does not have to end the thread at once, so the test waits up to five seconds for
    // it before it looks for late effects.
    ASSERT_TRUE(preview.rptThread->Wait(5000));
    // A result queued before the kill would be delivered while events are served here; none of the
    // checks below may notice one.
    Serve(1300);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(preview.ctlViewer->Document());
}

TEST_F(PreviewTest, RunTimeConditionsAskTheParameterDialogOnEveryLoadAndACancelRaisesReportCancelled)
{
    auto source = rig(3);
    // The flag isruntime makes the load ask for the value before it can run; the "?" only holds
    // the place.
    const QJsonObject report = channelReport(
        {{"WhereConditions",
          QJsonArray{QJsonObject{
              {"field", "Rig.Channel"}, {"operator", "="}, {"value", "?"}, {"isruntime", true}, {"type", "sqlite|Integer"}}}}});
    int asked = 0;
    QVariant answer = false;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> given;
    // Takes the place of the parameter dialog. It gets the connection as its first argument,
    // writes the value straight into that connection's condition and answers true for OK or false
    // for cancel. The locals are captured by reference, so changing answer steers the next load.
    ReportKitDialogs::SetFactory("dlgParameterAskUser", [&](QWidget*, const QVariantList& args) {
        ++asked;
        given = args.value(0).value<std::shared_ptr<PAF_DatabaseKit::DBWrapper>>();
        if (answer.toBool())
            given->oDBInfo->aroQueryConditions.at(0)->Tag = 2;
        return answer;
    });
    preview.LoadReportJSON(source, report, nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(given, source);
    EXPECT_EQ(cancelled, 1);
    Serve(300);
    EXPECT_EQ(preview.rptThread->RunNumber(), 0);

    answer = true;
    // Same source and same report as before: a condition that was asked once is asked again on the
    // next load.
    preview.LoadReportJSON(source, report, nullptr);
    EXPECT_EQ(asked, 2);
    ASSERT_TRUE(runToEnd());
    EXPECT_EQ(cancelled, 1);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // Without an entry the dialog counts as cancelled.
    ReportKitDialogs::ResetAll();
    preview.LoadReportJSON(source, report, nullptr);
    EXPECT_EQ(cancelled, 2);
}

TEST_F(PreviewTest, DrillDownRefusalsAreBoxesAndMatchingConditionsTakeTheirValues)
{
    const auto runtime = [](const QString& field) {
        return QJsonObject{{"field", field}, {"operator", "="}, {"value", "?"}, {"isruntime", true}, {"type", "sqlite|String"}};
    };
    // Builds a condition as a drill-down hands it over. The readable text differs from the value,
    // 2 against "2 shown", so the checks can tell whether both were taken over.
    const auto given = [](const QString& field, const QVariant& tag) {
        auto c = std::make_shared<QueryCondition>();
        c->Field = field;
        c->Tag = tag;
        c->TagHumanReadable = tag.toString() + " shown";
        return c;
    };
    struct Case {
        const char* name;
        QJsonArray conditions;
        PAF_DatabaseKit::QueryConditionList drillDown;
        QString explanation;
    };
    // The number of run-time conditions is compared with the number handed over, and any
    // difference is refused: 3 against 4 fails just like 3 against 2. The field names play no part
    // in these refusals.
    const std::vector<Case> cases = {
        {"no run-time condition",
         {QJsonObject{{"field", "Rig.Type"}, {"operator", "="}, {"value", "Spot"}, {"type", "sqlite|String"}}},
         {given("Rig.Type", "Spot")},
         "Drill down report does not have any dynamic queries."},
        {"no drill-down condition", {runtime("Rig.Type")}, {}, "Drill down report did not get any parameters"},
        {"three against two",
         {runtime("Rig.Type"), runtime("Rig.Channel"), runtime("Rig.Type")},
         {given("a", 1), given("b", 2)},
         "Drill down report did not get enough parameters.  Expected: 3 Got: 2"},
        {"three against four",
         {runtime("Rig.Type"), runtime("Rig.Channel"), runtime("Rig.Type")},
         {given("a", 1), given("b", 2), given("c", 3), given("d", 4)},
         "Drill down report did not get enough parameters.  Expected: 3 Got: 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record grows with each box, and the check below expects exactly one for this case.
        prompts.clear();
        preview.LoadReportJSONWithDrillDown(rig(3), channelReport({{"WhereConditions", c.conditions}}), c.drillDown, nullptr);
        ASSERT_EQ(prompts.shown().size(), 1);
        EXPECT_EQ(prompts.lastDialog().message, "Error");
        EXPECT_EQ(prompts.lastDialog().explanation, c.explanation);
        // A refused drill-down speaks through the box alone; neither the error event nor the
        // cancel event may fire.
        EXPECT_TRUE(errors.isEmpty());
        EXPECT_EQ(cancelled, 0);
    }
    // One wait serves all four cases: had any of them set the start timer, the run number would
    // have moved.
    Serve(300);
    EXPECT_EQ(preview.rptThread->RunNumber(), 0);

    // A match ignores letter case, and of two for one field the later wins.
    auto source = rig(3);
    prompts.clear();
    // Two conditions against two values passes the count, although both values name the channel.
    // The first sets 1 and the second replaces it with 2, while Rig.Type gets nothing.
    preview.LoadReportJSONWithDrillDown(
        source, channelReport({{"WhereConditions", QJsonArray{runtime("Rig.Channel"), runtime("Rig.Type")}}}),
        {given("rig.channel", 1), given("RIG.CHANNEL", 2)}, nullptr);
    EXPECT_TRUE(prompts.shown().isEmpty());
    const auto& held = source->oDBInfo->aroQueryConditions;
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0]->Tag.toInt(), 2);
    EXPECT_EQ(held[0]->TagHumanReadable.toString(), "2 shown");
    EXPECT_FALSE(held[1]->Tag.isValid()) << "a condition nothing matched keeps its value";
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
}

TEST_F(PreviewTest, ARunWithoutADatabaseShowsItsDocumentAndAFailureAsTheBoxErrorInstead)
{
    preview.show();
    auto rows = Array({"Name"}, {{"Spot 1"}, {"Spot 2"}});
    preview.MakeNoDBReport(rows, Template({Band("Body", 0, {Field("n", "Name")})}));
    ASSERT_TRUE(runToEnd());
    ASSERT_TRUE(preview.ctlViewer->Document());
    EXPECT_EQ(preview.ctlViewer->Document()->PageCount(), 1);
    EXPECT_EQ(preview.pmSize->currentText(), "100%");

    // A missing data array fails inside the engine.
    preview.MakeNoDBReport(nullptr, Template({Band("Body", 0, {Field("n", "Name")})}));
    ASSERT_TRUE(runToEnd());
    EXPECT_TRUE(errors.isEmpty()) << "no ReportError for a run without a database";
    // This check has to come before lastDialog is read, as the prompt record could be empty.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.lastDialog().message, "Error");
    EXPECT_TRUE(prompts.lastDialog().explanation.startsWith("There was an error generated by this report.\nType of Exception: "))
        << prompts.lastDialog().explanation.toStdString();
    // Two line breaks make three lines, the same layout as the error event of a run over a
    // database.
    EXPECT_EQ(prompts.lastDialog().explanation.split('\n').size(), 3);
    EXPECT_FALSE(preview.ctlViewer->Document());
    EXPECT_TRUE(preview.lblNoDocument->isVisible());
}

TEST_F(PreviewTest, TheRunWithoutADatabaseReadsACopyOfTheCallersRows)
{
    auto rows = Array({"Name"}, {{"Spot 1"}});
    preview.MakeNoDBReport(rows, Template({Band("Body", 0, {Field("n", "Name")})}));
    // The caller changes its rows at once; the run shows what was handed over.
    rows->CurrentRecord()->SetValue("Name", "changed");
    ASSERT_TRUE(runToEnd());
    const auto page = preview.ctlViewer->Document()->Page(0);
    // The descriptions of all rows on the page are joined, so the check does not depend on which
    // row holds the text.
    QStringList shown;
    for (const auto& row : RowsOf(page))
        shown << Describe(*row);
    EXPECT_TRUE(shown.join(",").contains("Spot 1")) << shown.join(",").toStdString();
}

TEST_F(PreviewTest, ThePageFieldGoesToTheTypedPageOnReturnAndPutsTheShownPageBack)
{
    preview.show();
    preview.ctlViewer->Document(pages({{612, 792}, {612, 792}, {612, 792}}));
    // The document was put into the viewer directly, without a run, so the page controls are
    // brought up to date by this call.
    preview.DisplayPage();
    EXPECT_EQ(text("txtPageNumber"), "1");
    EXPECT_EQ(text("lblMaxPages"), "/3");
    struct Case {
        const char* typed;
        int64_t page; // shown afterwards, from 0
    };
    // Typed pages count from 1 and shown pages from 0, so "3" leads to 2. The order matters: the
    // five entries after it are rejected and expect page 2 to stay. Leading digits are enough, so
    // "2.9" and "2nd" both mean page 2, shown as 1. The last entry proves that the first page can
    // be reached.
    const Case cases[] = {{"3", 2}, {"0", 2}, {"4", 2}, {"", 2}, {"abc", 2}, {"-2", 2}, {"2.9", 1}, {"2nd", 1}, {"1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        preview.txtPageNumber->setText(c.typed);
        QTest::keyClick(preview.txtPageNumber, Qt::Key_Return);
        EXPECT_EQ(preview.ctlViewer->CurrentPage(), c.page);
        // After a rejected entry the field shows the current page again: with "abc" typed on page
        // 2 it reads "3".
        EXPECT_EQ(text("txtPageNumber"), QString::number(c.page + 1));
    }
    // Enter acts as Return; any other key only edits the field.
    preview.txtPageNumber->setText("2");
    QTest::keyClick(preview.txtPageNumber, Qt::Key_Enter);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 1);
    preview.txtPageNumber->setText("");
    QTest::keyClick(preview.txtPageNumber, Qt::Key_3);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 1);
    EXPECT_EQ(text("txtPageNumber"), "3");
}

TEST_F(PreviewTest, AClickIntoThePageFieldSelectsItsTextSoATypedPageReplacesIt)
{
    preview.show();
    preview.activateWindow();
    // Focus checks need an active window; without one hasFocus answers false however the click is
    // handled.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview));
    preview.ctlViewer->Document(pages({{612, 792}, {612, 792}, {612, 792}}));
    preview.DisplayPage();
    // Moves the focus elsewhere first, so that it is the click that brings it into the field.
    preview.pbNext->setFocus();
    ASSERT_FALSE(preview.txtPageNumber->hasFocus());

    // The click lands after the "1", where the caret would stand.
    QTest::mouseClick(preview.txtPageNumber, Qt::LeftButton, {}, QPoint(preview.txtPageNumber->width() - 4, 11));
    ASSERT_TRUE(preview.txtPageNumber->hasFocus());
    EXPECT_EQ(preview.txtPageNumber->selectedText(), "1");
    // The key replaces the selected "1". Without the selection the field would read "13", and
    // Return would reject that as beyond page 3.
    QTest::keyClick(preview.txtPageNumber, Qt::Key_3);
    EXPECT_EQ(text("txtPageNumber"), "3");
    QTest::keyClick(preview.txtPageNumber, Qt::Key_Return);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 2);

    // A click into the field that has the focus already only moves the caret.
    QTest::mouseClick(preview.txtPageNumber, Qt::LeftButton, {}, QPoint(preview.txtPageNumber->width() - 4, 11));
    EXPECT_TRUE(preview.txtPageNumber->selectedText().isEmpty());
}

TEST_F(PreviewTest, PreviousAndNextStopAtTheEndsAndTheZoomRowsSetTheScale)
{
    preview.show();
    preview.ctlViewer->Document(pages({{612, 792}, {792, 612}}));
    preview.DisplayPage();
    // On the first page, Previous has to leave the page at 0.
    QTest::mouseClick(preview.pbPrev, Qt::LeftButton);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 0);
    QTest::mouseClick(preview.pbNext, Qt::LeftButton);
    // There are two pages, so the first click reaches the last one and this second click must
    // change nothing.
    QTest::mouseClick(preview.pbNext, Qt::LeftButton);
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 1);
    EXPECT_EQ(text("txtPageNumber"), "2");
    // The button stays enabled at the end; it is the click handling that stops, not the button.
    EXPECT_TRUE(preview.pbNext->isEnabled());

    const std::pair<int, double> rows[] = {{0, 0.25}, {1, 0.5}, {2, 0.75}, {3, 1.0}, {4, 2.0}};
    for (const auto& [row, scale] : rows) {
        preview.pmSize->setCurrentIndex(row);
        EXPECT_DOUBLE_EQ(preview.ctlViewer->Scale(), scale) << row;
    }
    EXPECT_EQ(preview.ctlViewer->CurrentPage(), 1) << "a zoom keeps the shown page";

    // The fits need a page: without a document they change nothing.
    preview.ctlViewer->Document(nullptr);
    preview.pmSize->setCurrentIndex(5);
    // The scale is still the 2.0 that row 4 set in the loop above.
    EXPECT_DOUBLE_EQ(preview.ctlViewer->Scale(), 2.0);
    // Removing the document does not have to change the controls by itself; this call switches to
    // the notice and hides the page controls.
    preview.DisplayPage();
    EXPECT_TRUE(preview.lblNoDocument->isVisible());
    EXPECT_FALSE(preview.cvsPageControls->isVisible());
}

TEST_F(PreviewTest, AClickedItemIsPassedOnAsObjectSelected)
{
    int selected = 0;
    // Fires while no handler is set: the call has to pass without effect, and selected stays 0.
    preview.ctlViewer->ObjectSelected(nullptr, std::make_shared<RKT_Doriza::GroupItem>());
    EXPECT_FALSE(preview.IsEventImplemented("ObjectSelected"));
    preview.ObjectSelected
        = [&](const RKT_Doriza::ItemPtr&, const RKT_Doriza::GroupItemPtr& group) { selected += group ? 1 : 0; };
    preview.ctlViewer->ObjectSelected(nullptr, std::make_shared<RKT_Doriza::GroupItem>());
    // Only the second call is counted, and only because the group reached the handler; a null
    // group would add 0.
    EXPECT_EQ(selected, 1);
    // SetUp gave ReportFinished a handler, and the lower-case spelling shows that the name is
    // matched without regard to case.
    EXPECT_TRUE(preview.IsEventImplemented("reportfinished"));
}
