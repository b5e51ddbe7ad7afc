/*
 * Builds reports from JSON band templates that carry scripts, then checks the printed rows and the
 * errors that reach the run's thread object or the debug log. Most tests go through CreateReport
 * with an in-memory table and read aroRows through Describe, which gives the band name followed by
 * the item texts joined with bars. Two tests skip the report and call script functions directly on
 * a band through ScriptContext. Script variables live outside any one report, so a value set in
 * one run is still there for the next.
 */
#include "reports/engine/EngineFixture.h"

#include "platform/runtime/DebugLog.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/bandscript/ScriptVariables.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintText.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QElapsedTimer>
#include <thread>

using namespace enginetest;

namespace {

// Wraps each text in a row of one value, matching tables that declare a single column. An empty
// list gives no rows.
QList<QVariantList> labels(const QStringList& texts)
{
    QList<QVariantList> rows;
    for (const QString& t : texts)
        rows << QVariantList{t};
    return rows;
}

} // namespace

// The script asks for F1 while the item's uid is f1, so uids match without regard to case. The
// counter starts at 1, which is why the rows print A-1 and B-2.
TEST(BandScriptReportTest, ABodyScriptSetsItsRowFromTheFieldAndTheCounter)
{
    RecordingThread thread;
    const QJsonObject body
        = Band("Body", 0, {Field("f1", "Cue.Label"), Text("t1", "template", 100)},
               {{"script", "SC_SetTextItemValue(\"t1\", SC_GetFieldStringValue(\"F1\") & \"-\" & Str(SC_GetCounter))"}});
    Report report(nullptr, Template({body}));
    report.CreateReport(Array({"Cue.Label"}, labels({"A", "B"})), &thread);
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Body A|A-1", "Body B|B-2"}));
    EXPECT_TRUE(thread.Messages("error").isEmpty());

    // The template's band still prints its own text.
    const QJsonObject plain = Band("Body", 0, {Field("f1", "Cue.Label"), Text("t1", "template", 100)});
    Report again(nullptr, Template({plain}));
    again.CreateReport(Array({"Cue.Label"}, labels({"C"})), &thread);
    EXPECT_EQ(Describe(again.aroRows), QStringList{"Body C|template"});
}

// The string functions a script calls on a field reach the printed row:
// titlecase capitalises each word of the lowered text.
TEST(BandScriptReportTest, ABodyScriptsTitlecaseCapitalisesEachWordOfTheField)
{
    RecordingThread thread;
    const QJsonObject body = Band("Body", 0, {Field("f1", "Cue.Label"), Text("t1", "", 100)},
                                  {{"script", "SC_SetTextItemValue(\"t1\", titlecase(SC_GetFieldStringValue(\"F1\")))"}});
    Report report(nullptr, Template({body}));
    report.CreateReport(Array({"Cue.Label"}, labels({"hOUSE lights-OUT 2b"})), &thread);
    EXPECT_EQ(Describe(report.aroRows), QStringList{"Body hOUSE lights-OUT 2b|House Lights-Out 2b"});
    EXPECT_TRUE(thread.Messages("error").isEmpty());
}

TEST(BandScriptReportTest, AFailingScriptIsReportedOnceAfterThePagesAreMade)
{
    DebugLog::Capture log;
    RecordingThread thread;
    const QJsonObject body
        = Band("Body", 0, {Field("f1", "Cue.Label"), Text("t1", "kept", 100)}, {{"script", "Dim x As String\n\n\nx = nosuch"}});
    Report report(nullptr, Template({body}));
    const auto pages = report.CreateReport(Array({"Cue.Label"}, labels({"A", "B"})), &thread);
    ASSERT_TRUE(pages);
    EXPECT_FALSE(pages->empty());
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Body A|kept", "Body B|kept"}));
    EXPECT_EQ(thread.Messages("error"), QStringList{"Script Error: Body\nUndefined identifier. Line (4)"});
    EXPECT_TRUE(log.contains("Error: Undefined identifier. Line (4)"));
}

// A step limit ends the loop, and the row prints with its template text. Unlike an undefined
// identifier, this ending goes to the log without an error message to the thread.
TEST(BandScriptReportTest, AnEndlessScriptEndsWithinASecondAndTheReportIsStillMade)
{
    DebugLog::Capture log;
    RecordingThread thread;
    const QJsonObject body = Band("Body", 0, {Text("t1", "row")}, {{"script", "While True\nWend"}});
    Report report(nullptr, Template({body}));
    QElapsedTimer clock;
    clock.start();
    const auto pages = report.CreateReport(Array({"N"}, labels({"1"})), &thread);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_TRUE(pages);
    EXPECT_EQ(Describe(report.aroRows), QStringList{"Body row"});
    EXPECT_TRUE(log.contains("Error: Script step limit reached."));
    EXPECT_TRUE(thread.Messages("error").isEmpty());
}

TEST(BandScriptReportTest, CancellingTheRunStopsARunningScriptWithinASecond)
{
    DebugLog::Capture log;
    RecordingThread thread;
    const QJsonObject body = Band("Body", 0, {Text("t1", "row")}, {{"script", "Do\nLoop"}});
    Report report(nullptr, Template({body}));
    // The step limit can end a single script before the stop flag is set, so many rows keep
    // scripts running past the 150 ms delay.
    QStringList many;
    for (int i = 0; i < 2000; ++i)
        many << QString::number(i);
    QElapsedTimer clock;
    // The clock starts just before the flag is raised, so the one-second bound covers the response
    // to the stop request and not the delay before it.
    std::thread stopper([&thread, &clock] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        clock.start();
        thread.stop = true;
    });
    EXPECT_THROW(report.CreateReport(Array({"N"}, labels(many)), &thread), ReportRunCancelled);
    // The join must come before the clock is read, because the other thread starts it. It is
    // reached even when the expectation above fails, since EXPECT_THROW does not leave the test;
    // destroying an unjoined std::thread would end the process.
    stopper.join();
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(log.contains("Error: Script stopped."));
}

// The name is stored as total and read as TOTAL, so variable names ignore case. Setting a variable
// with an empty name stores nothing, hence the printed 5/ with nothing after the slash.
TEST(BandScriptReportTest, VariablesOutliveTheReportThatSetThem)
{
    RecordingThread thread;
    Report first(nullptr,
                 Template({Band("Body", 0, {Text("t1", "")}, {{"script", "SC_SetVariableStringValue(\"total\", \"5\")"}})}));
    first.CreateReport(Array({"N"}, labels({"1"})), &thread);
    Report later(nullptr, Template({Band("Body", 0, {Text("t1", "")},
                                         {{"script", "SC_SetVariableStringValue(\"\", \"x\")\n"
                                                     "SC_SetTextItemValue(\"t1\", SC_GetVariableStringValue(\"TOTAL\") & \"/\" & "
                                                     "SC_GetVariableStringValue(\"\"))"}})}));
    later.CreateReport(Array({"N"}, labels({"1"})), &thread);
    EXPECT_EQ(Describe(later.aroRows), QStringList{"Body 5/"});
    EXPECT_EQ(ScriptVariables::GetScriptVariableValue("").toStdString(), "");
}

// The uids x and X count as equal, and the write goes to the second item while the first keeps its
// text.
TEST(BandScriptContextTest, TheLaterOfTwoEqualUidsIsTheOneReached)
{
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    auto band = std::make_shared<PAF_PrintKit::PrintBand>(Band("Body", 0, {Text("x", "first"), Text("X", "second")}));
    ScriptContext context(band, Dictionary(), 1);
    context.SC_SetTextItemValue("X", "changed");
    const auto& items = *band->Items();
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(items[0])->Data.toStdString(), "first");
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(items[1])->Data.toStdString(), "changed");
}

TEST(BandScriptContextTest, PictureNamesThatLeadOutOfTheImagesFolderShowNoPicture)
{
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    auto band = std::make_shared<PAF_PrintKit::PrintBand>(
        Band("Body", 0, {QJsonObject{{"type", "image"}, {"uid", "i1"}, {"Name", "logo"}}}));
    ScriptContext context(band, Dictionary(), 1);
    const auto image = std::static_pointer_cast<PAF_PrintKit::PrintImage>((*band->Items())[0]);
    for (const QString& bad : {QString("../x"), QString("a/b"), QString("a\\b"), QString(".."), QString("a\tb")}) {
        // The name is set again on every pass; otherwise the blank left by the previous bad name
        // would let the next one pass without being tested.
        image->Name = "logo";
        context.SC_SetPicture("i1", bad);
        EXPECT_EQ(image->Name.toStdString(), "") << bad.toStdString();
    }
    context.SC_SetPicture("I1", "Stage Left");
    EXPECT_EQ(image->Name.toStdString(), "Stage Left");
}
