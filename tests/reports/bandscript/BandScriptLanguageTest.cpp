/*
 * Exercises the band script language at three depths: the engine alone for compile errors,
 * ScriptMaster for messages, logging and stopping, and whole runs against a small band for what a
 * script prints. A source text goes through Precompile and, if that succeeds, Run, during which
 * script functions read the field values and write into the band's items. Failures end up in
 * LastError and the debug log, and a later success does not clear LastError. Two tables carry most
 * of the language rules, one pairing sources with an error code and line, the other with the
 * printed text.
 */
#include "reports/engine/EngineFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/LocalizedStrings.h"
#include "reports/kit/ReportRunCancelled.h"
#include "reports/kit/bandscript/BandScriptEngine.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QElapsedTimer>

using namespace enginetest;

namespace {

struct CompileCase {
    const char* source;
    int64_t code;
    int64_t line;
};

// GoogleTest finds this through the argument's namespace and then shows a failing case by its
// script instead of its raw bytes, so it has to stay beside the struct.
void PrintTo(const CompileCase& c, std::ostream* os) { *os << c.source; }

std::vector<IBandScriptEngine::CompilerError> errorsOf(const QString& source)
{
    std::vector<IBandScriptEngine::CompilerError> errors;
    BandScriptEngine engine;
    const auto program = engine.Compile(source, errors);
    // Checked for each source that passes through here: a program comes back exactly when no error
    // was reported.
    EXPECT_EQ(program == nullptr, !errors.empty());
    return errors;
}

// A band with a field item "f1" on Cue.Label, a number field "n1" on Cue.Number,
// and a text item "out" whose Data the script under test writes.
class ScriptRun : public ::testing::Test {
protected:
    // Answers the text left in "out", or the error with a "compile: " or "run: " prefix, so a
    // script that fails shows its reason in the comparison. Band, fields and master are built anew
    // on each call, and nothing set by one script reaches the next through them.
    QString Run(const QString& source, int64_t counter = 1)
    {
        // Has to be a named local: it lives until Run returns, where an unnamed temporary would
        // end with this statement.
        const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
        auto band = std::make_shared<PAF_PrintKit::PrintBand>(
            Band("Body", 0, {Field("f1", "Cue.Label"), Field("n1", "Cue.Number"), Text("out", "")}));
        Dictionary fields;
        fields.SetValue("Cue.Label", "A");
        // Given as text and converted by the function that reads it: the table's scripts get 12.5
        // as a double and 12 as an integer.
        fields.SetValue("Cue.Number", "12.5");
        ScriptMaster master;
        master.Context = std::make_shared<ScriptContext>(band, fields, counter);
        master.Source = source;
        if (!master.Precompile(0))
            return "compile: " + master.LastError;
        master.Run();
        // The master is new and its compile succeeded, so a message here comes from this run.
        if (!master.LastError.isEmpty())
            return "run: " + master.LastError;
        // Index 2 is "out" in the list above. The cast is unchecked, so reordering those items
        // means changing the index too.
        return std::static_pointer_cast<PAF_PrintKit::PrintText>((*band->Items())[2])->Data;
    }
};

struct RunCase {
    const char* source;
    const char* printed;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.source; }

// ScriptRun is already a test fixture, so the parameter comes in through the interface alone;
// TestWithParam would bring a second Test base.
class ScriptRunTable : public ScriptRun, public ::testing::WithParamInterface<RunCase> {};

} // namespace

TEST(BandScriptErrorTextTest, CodesAnswerTheirMessagesAndTheRestTheFallback)
{
    ScriptMaster master;
    EXPECT_EQ(master.ErrorCodeToString(1).toStdString(), "Syntax does not make sense.");
    EXPECT_EQ(master.ErrorCodeToString(170).toStdString(), "'#pragma error' requires an error message.");
    // Gaps between valid codes (3, 4, 87), values on either side of the range and one too large
    // for 32 bits all get the fallback.
    for (int64_t code : {int64_t(0), int64_t(3), int64_t(4), int64_t(87), int64_t(171), int64_t(-1), int64_t(1) << 40})
        EXPECT_EQ(master.ErrorCodeToString(code).toStdString(), "Unknown Script Error") << code;
}

TEST(BandScriptErrorTextTest, MessagesKeepTheLanguageOfTheFirstLookUpAndTheFallbackFollowsTheNewOne)
{
    ScriptMaster master;
    EXPECT_EQ(master.ErrorCodeToString(1).toStdString(), "Syntax does not make sense.");
    // Translates two names and answers nothing for the rest.
    LocalizedStrings::SetSource([](const QString& name, const QString&) -> std::optional<QString> {
        if (name == "mStrings.Syntax_does_not_make_sen")
            return QStringLiteral("Syntax ergibt keinen Sinn.");
        if (name == "mStrings.Unknown_Script_Error")
            return QStringLiteral("Unbekannter Skriptfehler");
        return std::nullopt;
    });
    EXPECT_EQ(master.ErrorCodeToString(1).toStdString(), "Syntax does not make sense.");
    // A new object still gives the English text, so the looked-up message is shared between
    // masters and not held by each.
    EXPECT_EQ(ScriptMaster().ErrorCodeToString(1).toStdString(), "Syntax does not make sense.");
    // Code 87 has no message of its own, and its fallback is looked up again, now in German.
    EXPECT_EQ(master.ErrorCodeToString(87).toStdString(), "Unbekannter Skriptfehler");
    // The source is shared by the whole process, and later tests expect English. The checks above
    // are EXPECT, not ASSERT, so this line is reached even when one fails.
    LocalizedStrings::SetSource({});
}

TEST(ScriptMasterReportingTest, CompilerErrorsAreLoggedWithTheirLineAndTheLastOneStays)
{
    DebugLog::Capture log;
    ScriptMaster master;
    // The line comes first and the code second: 4 is the line, 11 the code for an undefined
    // identifier.
    EXPECT_FALSE(master.Event_CompilerError(4, 11));
    EXPECT_EQ(log.lines(), QStringList{"Error: Undefined identifier. Line (4)"});
    EXPECT_EQ(master.LastError.toStdString(), "Undefined identifier. Line (4)");

    master.Event_CompilerError(12, 87);
    EXPECT_EQ(master.LastError.toStdString(), "Unknown Script Error Line (12)");

    master.Event_CompilerWarning(3, 1);
    // A warning leaves LastError alone and adds nothing to the log, which stays at two lines.
    EXPECT_EQ(master.LastError.toStdString(), "Unknown Script Error Line (12)");
    EXPECT_EQ(log.lines().size(), 2);

    // An empty message is still logged, and it replaces the previous error.
    master.Event_RuntimeError("");
    EXPECT_EQ(log.lines().last(), "Error: ");
    EXPECT_EQ(master.LastError.toStdString(), "");
}

TEST(ScriptMasterReportingTest, APreCompileKeepsTheSecondOfTwoErrorsAndAGoodScriptKeepsTheOldMessage)
{
    DebugLog::Capture log;
    ScriptMaster master;
    // No band is needed, since these scripts touch neither items nor fields.
    master.Context = std::make_shared<ScriptContext>(nullptr, Dictionary(), 1);
    master.Source = "Dim a As Integer\na = nosuch\nDim b As String\nb = 5";
    EXPECT_FALSE(master.Precompile(0));
    EXPECT_EQ(master.LastError.toStdString(), "Assignment of an incompatible data type. Line (4)");
    EXPECT_EQ(log.lines(),
              (QStringList{"Error: Undefined identifier. Line (2)", "Error: Assignment of an incompatible data type. Line (4)"}));

    master.Source = "Dim ok As Integer = 1";
    EXPECT_TRUE(master.Precompile(0));
    master.Run();
    // Neither the good compile nor the run cleared the old text, so the return value of
    // Precompile, not LastError, tells whether a compile succeeded.
    EXPECT_EQ(master.LastError.toStdString(), "Assignment of an incompatible data type. Line (4)");

    // The same failing text again reports again, as a compile of its own would.
    master.Source = "Dim a As Integer\na = nosuch\nDim b As String\nb = 5";
    EXPECT_FALSE(master.Precompile(0));
    // Two errors from each failing compile; the good script between them logged nothing.
    EXPECT_EQ(log.lines().size(), 4);
}

TEST(ScriptMasterReportingTest, RunTimeFailuresAndEndlessLoopsEndTheScriptOnly)
{
    DebugLog::Capture log;
    ScriptMaster master;
    master.Context = std::make_shared<ScriptContext>(nullptr, Dictionary(), 1);
    // The result is a Double, yet dividing by zero is an error and does not give infinity.
    master.Source = "Dim n As Integer = 0\nDim d As Double = 1 / n";
    ASSERT_TRUE(master.Precompile(0));
    master.Run();
    EXPECT_EQ(master.LastError.toStdString(), "Division by zero.");
    // Both operands are constants, but the compile accepts this and the failure comes when the
    // script runs.
    master.Source = "Dim n As Integer = 5 Mod 0";
    ASSERT_TRUE(master.Precompile(0));
    master.Run();
    EXPECT_TRUE(log.contains("Error: Division by zero."));

    master.Source = "While True\nWend";
    ASSERT_TRUE(master.Precompile(0));
    QElapsedTimer clock;
    clock.start();
    master.Run();
    // The limit has to cut in quickly, because a report would otherwise hang on one band's script.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(master.LastError.toStdString(), "Script step limit reached.");
    EXPECT_EQ(log.lines().last(), "Error: Script step limit reached.");

    // A text that outgrows the limit ends the script too, long before memory runs out.
    master.Source = "Dim s As String = \"abcdefgh\"\nWhile True\ns = s + s\nWend";
    // Each round doubles the text: after 20 rounds its 8 characters have become 8,388,608. A limit
    // that counted statements alone would therefore come far too late.
    ASSERT_TRUE(master.Precompile(0));
    master.Run();
    EXPECT_EQ(master.LastError.toStdString(), "Script step limit reached.");

    // The report's stop ends the script and passes on.
    master.StopCheck = [] { throw ReportRunCancelled(); };
    master.Source = "Do\nLoop";
    ASSERT_TRUE(master.Precompile(0));
    // The loop would otherwise end at the step limit without an exception, so this also shows that
    // StopCheck is asked before that limit is reached.
    EXPECT_THROW(master.Run(), ReportRunCancelled);
    EXPECT_EQ(log.lines().last(), "Error: Script stopped.");
}

class BandScriptCompileTable : public ::testing::TestWithParam<CompileCase> {};

TEST_P(BandScriptCompileTable, ReportsTheFirstErrorWithItsCodeAndLine)
{
    const CompileCase& c = GetParam();
    const auto errors = errorsOf(QString::fromUtf8(c.source));
    // ASSERT rather than EXPECT, because front() on an empty vector is undefined. Later errors for
    // the same source are not compared.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().code, c.code);
    EXPECT_EQ(errors.front().line, c.line);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, BandScriptCompileTable,
    ::testing::Values(
        CompileCase{"Dim x As String\n\n\nx = nosuch", 11, 4},
        CompileCase{"Dim a As Boolean\nIf a Then\nDim x As Integer", 95, 2},
        CompileCase{"Dim i, j As Integer\nFor i = 1 To 3\nNext j", 47, 3}, CompileCase{"Dim s As String\ns = \"abc", 68, 2},
        CompileCase{"Dim n As Integer\nn = \"x\"", 10, 2}, CompileCase{"Continue", 103, 1}, CompileCase{"(1 + 2", 101, 1},
        CompileCase{"Dim n As Integer = (1 + 2", 101, 1}, CompileCase{"Dim n As Integer = 1 + 2)", 102, 1},
        CompileCase{"Declare Sub X Lib \"y\"", 132, 1}, CompileCase{"Sub F()", 1, 1}, CompileCase{"Class C", 1, 1},
        CompileCase{"GoTo done", 1, 1}, CompileCase{"Try", 1, 1}, CompileCase{"Dim s As String = \"a\" + 1", 2, 1},
        CompileCase{"Dim n As Integer = \"a\" * 2", 12, 1}, CompileCase{"Dim b As Boolean = 1 And True", 13, 1},
        CompileCase{"Dim n As Integer\nn(1) = 2", 15, 2}, CompileCase{"Dim n As Integer\nDim N As String", 22, 2},
        CompileCase{"Dim s As String = Left(\"a\", 1, 2)", 6, 1}, CompileCase{"SC_SetStyle(\"a\")", 7, 1},
        CompileCase{"Dim s As String = Len(5)", 9, 1}, CompileCase{"If Then\nEnd If", 72, 1},
        CompileCase{"Dim a As Boolean\nIf a\nEnd If", 86, 2}, CompileCase{"Dim n As Integer\nSelect Case n\nCase 1", 96, 2},
        CompileCase{"Dim i As Integer\nFor i = 1 To 2", 97, 2}, CompileCase{"While True", 98, 1}, CompileCase{"Do", 100, 1},
        CompileCase{"Const k As Integer = 1\nk = 2", 115, 2}, CompileCase{"If True Then\nElseIf Then\nEnd If", 147, 2},
        CompileCase{"For", 157, 1}, CompileCase{"While\nWend", 158, 1}, CompileCase{"Wend", 1, 1},
        CompileCase{"Dim d As Date", 11, 1}, CompileCase{"Dim n As Integer = 1 #", 1, 1}, CompileCase{"Shell(\"ls\")", 11, 1}));

// Items, fields, functions and text comparisons ignore case in these scripts: "F1" finds f1, "OUT"
// finds out, and "abc" equals "ABC". A value of 12.5 misses Case 1, 2 and lands in Case 10 To 13,
// giving "teen".
TEST_P(ScriptRunTable, PrintsWhatTheScriptSets)
{
    EXPECT_EQ(Run(QString::fromUtf8(GetParam().source)).toStdString(), GetParam().printed);
}

// Some results need working out. Step -3 from 10 prints 10, 7, 4, 1 and stops before -2. With
// Continue at 2 and Exit For at 4, the digits 1 and 3 remain, so "13" is not thirteen. Tripling
// from 1 passes 100 at 243. In the nested loops Exit For leaves the inner one alone, so total is
// 3, followed by 12 from the field: "312". Round(2.5) is 3, Val("12abc") reads the leading 12, and
// InStr and Mid count from 1.
INSTANTIATE_TEST_SUITE_P(
    Language, ScriptRunTable,
    ::testing::Values(
        RunCase{"SC_SetTextItemValue(\"out\", SC_GetFieldStringValue(\"F1\") & \"-\" & Str(SC_GetCounter))", "A-1"},
        RunCase{"sc_settextitemvalue \"OUT\", \"say \"\"hi\"\"\" ' a comment\n// another\nRem and a third", "say \"hi\""},
        RunCase{"Dim n As Integer = 7 \\ 2\nSC_SetTextItemValue(\"out\", Str(n) + \",\" + Str(7 Mod 3) + \",\" + Str(2 ^ 3) + "
                "\",\" + Str(-7 / 2) + \",\" + Str(1 + 2 * 3))",
                "3,1,8,-3.5,7"},
        RunCase{"Dim s As String\nIf \"abc\" = \"ABC\" And Not (1 > 2) Then\ns = \"same\"\nElseIf True Then\ns = \"no\"\nElse\n"
                "s = \"never\"\nEnd If\nSC_SetTextItemValue(\"out\", s)",
                "same"},
        RunCase{"Dim s As String\nDim i As Integer\nFor i = 10 To 1 Step -3\ns = s & Str(i) & \" \"\nNext\n"
                "SC_SetTextItemValue(\"out\", s)",
                "10 7 4 1 "},
        RunCase{"Dim s As String\nFor i As Integer = 1 To 5\nIf i = 2 Then Continue\nIf i = 4 Then Exit For\ns = s + Str(i)\n"
                "Next i\nSC_SetTextItemValue(\"out\", s)",
                "13"},
        RunCase{"Dim n As Int64 = 1\nWhile n < 100\nn = n * 3\nWend\nDim m As Integer\nDo\nm = m + 1\nLoop Until m >= 4\n"
                "Do While m > 0\nm = m - 1\nLoop\nSC_SetTextItemValue(\"out\", Str(n) & \"/\" & Str(m))",
                "243/0"},
        RunCase{"Dim s As String\nSelect Case SC_GetFieldDoubleValue(\"n1\")\nCase 1, 2\ns = \"low\"\nCase 10 To 13\ns = "
                "\"teen\"\nCase Is > 13\ns = \"high\"\nCase Else\ns = \"other\"\nEnd Select\nSC_SetTextItemValue(\"out\", s)",
                "teen"},
        RunCase{"Dim s As String\nSelect Case \"B\"\nCase \"a\"\ns = \"a\"\nCase \"b\"\ns = \"b\"\nEnd Select\n"
                "SC_SetTextItemValue(\"out\", s)",
                "b"},
        RunCase{
            "Const sep = \"|\"\nDim t As String = \"  a-b  \"\nSC_SetTextItemValue(\"out\", Str(Len(t)) & sep & Trim(t) & sep "
            "& Left(\"abc\", 2) & sep & Right(\"abc\", 1) & sep & Mid(\"abcdef\", 2, 3) & sep & Str(InStr(\"abc\", \"c\")) "
            "& sep & Replace(\"aXbX\", \"X\", \"-\") & sep & Format(3.14159, \"0.00\") & sep & Str(Abs(-4)) & sep & "
            "Str(Round(2.5)) & sep & Str(Val(\"12abc\") + 1) & sep & Uppercase(\"q\"))",
            "7|a-b|ab|c|bcd|3|a-bX|3.14|4|3|13|Q"},
        RunCase{"Dim i, total As Integer\nFor i = 1 To 3\nFor j As Integer = 1 To 3\nIf j = 2 Then Exit For\ntotal = total + 1\n"
                "Next\nNext\nSC_SetTextItemValue(\"out\", Str(total) + Str(SC_GetFieldIntegerValue(\"n1\")))",
                "312"},
        RunCase{"Dim x As Double = 2\nIf x = 2.0 Then SC_SetTextItemValue(\"out\", \"two\") Else SC_SetTextItemValue(\"out\", "
                "\"not\")",
                "two"},
        RunCase{"SC_SetTextItemValue(\"out\", \"before\")\nExit\nSC_SetTextItemValue(\"out\", \"after\")", "before"}));

TEST_F(ScriptRun, EachRunStartsWithFreshVariables)
{
    const QString source = "Dim n As Integer\nn = n + 1\nSC_SetTextItemValue(\"out\", Str(n))";
    EXPECT_EQ(Run(source).toStdString(), "1");
    // A value of n surviving the first run would print 2 here, even though the source text is the
    // same.
    EXPECT_EQ(Run(source).toStdString(), "1");
}
