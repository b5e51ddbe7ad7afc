/*
 * Runs band scripts inside whole reports and also directly through ScriptMaster and ScriptContext.
 * The fixture installs a small test language whose commands write the counter, raise a compiler
 * error, fail at run time or loop, and the report runs the script for its rows. Compiler errors
 * travel to the report thread as one "error" message after the pages are made, while run-time
 * failures go to the debug log alone. The last test leaves the fixture aside and checks the real
 * band-script language that is used when no engine is supplied.
 */
#include "EngineFixture.h"

#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/styles/StyleDictionary.h"
#include "ScriptEngineFake.h"

#include "platform/runtime/DebugLog.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/bandscript/ScriptVariables.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"

using namespace enginetest;

namespace {

// Installs the test language for the runners made while it lives.
class BandScriptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory hands the same engine to each runner, so its compile counter covers a whole
        // run however many runners the report makes.
        mEngine = std::make_shared<ScriptEngineFake>();
        ScriptMaster::SetEngineFactory([engine = mEngine] { return engine; });
    }
    // The factory is global state. Without this reset, runners made by later tests would still get
    // the test language.
    void TearDown() override { ScriptMaster::SetEngineFactory({}); }

    std::shared_ptr<ScriptEngineFake> mEngine;
};

// One column holding 1 to count, so a record's value equals the counter its row should see.
QList<QVariantList> records(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows << QVariantList{i};
    return rows;
}

} // namespace

TEST_F(BandScriptTest, ScriptsSeeTheCounterAndChangeTheirRowOnly)
{
    // The script replaces the text "-" in item c by the row counter, so field and text must agree
    // in each row.
    RecordingThread thread;
    const QJsonArray bands = {Band("Body", 0, {Field("n", "N"), Text("c", "-", 100)}, {{"script", "counter c"}})};
    Report report(nullptr, Template(bands));
    report.CreateReport(Array({"N"}, records(3)), &thread);
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Body 1|1", "Body 2|2", "Body 3|3"}));
    // The template's band keeps its text, and the source was compiled once.
    EXPECT_EQ(mEngine->compiles, 1);
    EXPECT_TRUE(thread.Messages("error").isEmpty());
}

TEST_F(BandScriptTest, CompilerErrorsAreCollectedOncePerTextAndReportedAfterThePages)
{
    DebugLog::Capture log;
    RecordingThread thread;
    Report report(nullptr, Template({Band("Body", 0, {Field("n", "N")}, {{"script", "counter n\n\n\nerror 11"}})}));
    const auto pages = report.CreateReport(Array({"N"}, records(4)), &thread);
    ASSERT_TRUE(pages);
    // A script that does not compile costs neither the page nor the rows: the four records still
    // give four Body rows.
    EXPECT_EQ(pages->size(), 1u);
    EXPECT_EQ(thread.Messages("error"), QStringList{"Script Error: Body\nUndefined identifier. Line (4)"});
    EXPECT_EQ(Describe(report.aroRows).size(), 4);
    // Every row compiles the script again, as far as the log can tell.
    EXPECT_EQ(log.lines().count("Error: Undefined identifier. Line (4)"), 4);

    // Two bands: one message, the entries joined by ", ", the pages kept.
    const QJsonArray bands = {Band("Break", 0, {Field("g", "G")}, {{"groupBy", "G"}, {"script", "error 87"}}),
                              Band("Body", 10, {Field("n", "N")}, {{"script", "error 17\nerror 11"}}),
                              Band("Trailing", 20, {}, {{"groupBy", "G"}, {"visible", false}})};
    // A fresh thread keeps the first run's message out of the list compared below.
    RecordingThread second;
    Report both(nullptr, Template(bands));
    const auto kept = both.CreateReport(Array({"G", "N"}, {{"a", 1}, {"b", 2}}), &second);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->empty());
    EXPECT_EQ(second.Messages("error"),
              QStringList{"Script Error: Break_G\nUnknown Script Error Line (1), Body\nUndefined identifier. Line (2)"});
}

TEST_F(BandScriptTest, RunTimeFailuresAndEndlessScriptsStayInTheLog)
{
    DebugLog::Capture log;
    RecordingThread thread;
    Report report(nullptr,
                  Template({Band("Body", 0, {Field("n", "N"), Text("c", "-", 100)}, {{"script", "counter c\nfail bad value"}}),
                            Band("Break", -1, {Text("x", "x")}, {{"script", "loop"}, {"groupBy", "N"}}),
                            Band("Trailing", 10, {}, {{"groupBy", "N"}, {"visible", false}})}));
    const auto pages = report.CreateReport(Array({"N"}, records(1)), &thread);
    ASSERT_TRUE(pages);
    // The counter was written before the script failed, and that change stays in the row. The
    // Break row is kept as well, although its script was cut off.
    EXPECT_EQ(Describe(report.aroRows), (QStringList{"Break x", "Body 1|1"}));
    EXPECT_TRUE(log.contains("Error: bad value"));
    EXPECT_TRUE(log.contains("Error: Script step limit reached."));
    EXPECT_TRUE(thread.Messages("error").isEmpty());

    // A stop asked for while a script runs ends the run.
    ScriptMaster master(mEngine);
    // The exception thrown by the check must pass through Run to the caller, unlike a script's own
    // failures, which end in the log.
    master.StopCheck = [] { throw ReportRunCancelled(); };
    master.Source = "loop";
    // A context without a band is enough here, since the script touches no item.
    master.Context = std::make_shared<ScriptContext>(nullptr, Dictionary(), 1);
    ASSERT_TRUE(master.Precompile(0));
    EXPECT_THROW(master.Run(), ReportRunCancelled);
}

TEST_F(BandScriptTest, TheContextReachesItemsByUidAndFieldsByFieldName)
{
    // Built as a report run builds them, with the styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    // The checks below address the items by position: 0 the field, 1 and 2 the texts that share a
    // uid, 4 the line, 5 the image.
    auto band = std::make_shared<PAF_PrintKit::PrintBand>(Band(
        "Body", 0,
        {With(Field("F", "Cue.Number"), {{"Alias", "Number"}}), Text("same", "first"), Text("SAME", "second"),
         Text("", "nameless"), QJsonObject{{"type", "line"}, {"uid", "ln"}}, QJsonObject{{"type", "image"}, {"uid", "img"}}}));
    Dictionary fields;
    // The field's alias is "Number" too, with another value under that key. Getting 42.5 and not 7
    // proves that the lookup goes by field name.
    fields.SetValue("cue.number", "42.5");
    fields.SetValue("Number", "7");
    ScriptContext context(band, fields, 3);
    EXPECT_EQ(context.SC_GetCounter(), 3);
    EXPECT_EQ(context.SC_GetFieldStringValue("f").toStdString(), "42.5");
    EXPECT_EQ(context.SC_GetFieldRecordsetName("F").toStdString(), "42.5");
    EXPECT_EQ(context.SC_GetFieldIntegerValue("F"), 42);
    EXPECT_EQ(context.SC_GetFieldDoubleValue("F"), 42.5);
    // A line has no field behind it and reads as 0; an unknown uid reads as an empty text. Neither
    // throws.
    EXPECT_EQ(context.SC_GetFieldIntegerValue("ln"), 0);
    EXPECT_EQ(context.SC_GetFieldStringValue("missing").toStdString(), "");

    // Uids are compared without case, and of two items with the same uid the later one is reached,
    // so "first" stays as it was.
    context.SC_SetTextItemValue("same", "changed");
    const auto& items = *band->Items();
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(items[1])->Data.toStdString(), "first");
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(items[2])->Data.toStdString(), "changed");
    context.SC_SetStyle("F", "Bold");
    // A line is not restyled by a script: the call passes and the line keeps DefaultStyle.
    context.SC_SetStyle("ln", "Bold");
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintText>(items[0])->DorizaStyle.toStdString(), "Bold");
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintLine>(items[4])->DorizaStyle.toStdString(), "DefaultStyle");
    context.SC_SetPicture("img", "logo");
    // Setting a picture on a text item must pass without an exception.
    context.SC_SetPicture("same", "logo");
    EXPECT_EQ(std::static_pointer_cast<PAF_PrintKit::PrintImage>(items[5])->Name.toStdString(), "logo");

    // An empty name stores nothing, so reading it back gives an empty text and not "ignored".
    context.SC_SetVariableStringValue("", "ignored");
    EXPECT_EQ(context.SC_GetVariableStringValue("").toStdString(), "");
    // Variables live in ScriptVariables, outside the context, and are found whatever the case of
    // their name.
    context.SC_SetVariableStringValue("Venue", "Hall");
    EXPECT_EQ(ScriptVariables::GetScriptVariableValue("VENUE").toStdString(), "Hall");
    EXPECT_EQ(context.SC_GetVariableStringValue("never set").toStdString(), "");
}

TEST(ScriptMasterTest, AnEmptyEngineGivesWayToTheBandScriptLanguage)
{
    // Made without an engine, or given none by the installed factory: both
    // compile band-script source, which the test language would refuse.
    ScriptMaster::SetEngineFactory([] { return std::shared_ptr<IBandScriptEngine>(); });
    ScriptMaster fromFactory;
    ScriptMaster::SetEngineFactory({});
    ScriptMaster given{std::shared_ptr<IBandScriptEngine>()};
    for (ScriptMaster* master : {&fromFactory, &given}) {
        // A new capture for each runner, so the single line expected below also proves that the
        // valid source logged nothing.
        DebugLog::Capture log;
        master->Source = "Dim ok As Integer = 1";
        EXPECT_TRUE(master->Precompile(0));
        // The same runner takes a new source; Precompile must be called again for it, and
        // LastError then describes this source.
        master->Source = "Dim a As Integer\na = nosuch";
        EXPECT_FALSE(master->Precompile(0));
        EXPECT_EQ(master->LastError.toStdString(), "Undefined identifier. Line (2)");
        EXPECT_EQ(log.lines(), QStringList{"Error: Undefined identifier. Line (2)"});
    }
}
