// Band scripts in a report run: a Body band whose 15-statement script reads
// fields, branches, joins texts and sets a text item, over 5,000 records of an
// in-memory data array in one run (each record compiles through the runner's
// cache), and the same script through one runner alone. Target: the report
// run under 0.5 s.
//
//   build-test/bench/bench_BandScriptBench

#include "platform/graphics/AppFonts.h"
#include "platform/text/Dictionary.h"
#include "reports/kit/bandscript/ScriptContext.h"
#include "reports/kit/bandscript/ScriptMaster.h"
#include "reports/kit/engine/DataArrayRKT.h"
#include "reports/kit/engine/IReportThread.h"
#include "reports/kit/engine/ReportRKT.h"
#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/styles/StyleDictionary.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

// f1 to f3 and t1 are the uids given to the items in reportTemplate. With the data from records,
// row 13 has number 13 and takes the "Mid" branch, giving "Mid Cue 13", then the counter in
// brackets, then ": note 13" once the note is trimmed. Row 12 has an empty note, so its text ends
// at the bracket.
const QString kScript = QStringLiteral("Dim label As String = SC_GetFieldStringValue(\"f1\")\n"
                                       "Dim number As Double = SC_GetFieldDoubleValue(\"f2\")\n"
                                       "Dim note As String = SC_GetFieldStringValue(\"f3\")\n"
                                       "Dim out As String\n"
                                       "If number > 100 Then\n"
                                       "  out = \"High \" & label\n"
                                       "ElseIf number > 10 Then\n"
                                       "  out = \"Mid \" & label\n"
                                       "Else\n"
                                       "  out = \"Low \" & label\n"
                                       "End If\n"
                                       "out = out & \" (\" & Str(SC_GetCounter) & \")\"\n"
                                       "If Len(note) > 0 Then out = out & \": \" & Trim(note)\n"
                                       "SC_SetTextItemValue(\"t1\", out)\n"
                                       "SC_SetVariableStringValue(\"last\", label)\n");

// Receives the engine's progress updates, counts those carrying an "error" key and drops the rest.
// It never asks for a stop, so a run is not cut short from here.
class QuietThread : public IReportThread {
public:
    void UpdateUI(const Dictionary& update) override
    {
        if (update.HasKey(QStringLiteral("error")))
            ++errors;
    }
    bool StopRequested() const override { return false; }
    int errors = 0;
};

// One name serves as field name, alias and data. The callers step `left` by 100, the same as the
// width here, so the items stand side by side.
QJsonObject item(const QString& type, const QString& uid, const QString& name, double left)
{
    return {{"type", type},  {"uid", uid},   {"FieldName", name},
            {"Alias", name}, {"data", name}, {"position", QJsonArray{left, 0, 100, 20}}};
}

// The margins leave 720 of the 792 page height, room for 36 bodies of height 20. The field names
// must match the keys that records writes.
QJsonObject reportTemplate()
{
    const QJsonObject body{{"type", "Body"},
                           {"top", 0},
                           {"height", 20},
                           {"index", 0},
                           {"script", kScript},
                           {"Items", QJsonArray{item("field", "f1", "Cue.Label", 0), item("field", "f2", "Cue.Number", 100),
                                                item("field", "f3", "Cue.Note", 200), item("text", "t1", "", 300)}}};
    return {{"Bands", QJsonArray{body}},
            {"PageLayout", QJsonObject{{"PageWidth", 612},
                                       {"PageHeight", 792},
                                       {"PageLeftMargin", 36},
                                       {"PageRightMargin", 36},
                                       {"PageTopMargin", 36},
                                       {"PageBottomMargin", 36}}},
            {"Styles", QJsonArray{QJsonObject{{"Name", "DefaultStyle"}}}},
            {"DorizaVersion", "2.0.9"}};
}

std::shared_ptr<DataArrayRKT> records(int count)
{
    auto rows = std::make_shared<DataArrayRKT::Rows>();
    for (int i = 0; i < count; ++i) {
        auto row = std::make_shared<Dictionary>();
        row->SetValue("Cue.Label", QStringLiteral("Cue %1").arg(i));
        // The remainder cycles through 0 to 249, so all three branches run: 0 to 10 is "Low", 11
        // to 100 "Mid" and 101 to 249 "High".
        row->SetValue("Cue.Number", double(i % 250));
        // Every third record, from the first on, has an empty note, which skips the script's
        // joining step. The others carry spaces for Trim to remove.
        row->SetValue("Cue.Note", i % 3 ? QStringLiteral("  note %1 ").arg(i) : QString());
        rows->push_back(row);
    }
    return std::make_shared<DataArrayRKT>(rows);
}

void BM_ReportRun(benchmark::State& state)
{
    const QJsonObject report = reportTemplate();
    for (auto _ : state) {
        // Building the records is kept out of the time, while constructing the engine and running
        // the report are both measured.
        state.PauseTiming();
        auto data = records(int(state.range(0)));
        state.ResumeTiming();
        QuietThread thread;
        ReportRKT engine(nullptr, report);
        const auto pages = engine.CreateReport(data, &thread);
        benchmark::DoNotOptimize(pages);
        // Counters are overwritten by each iteration, so the last run's figures are the ones
        // shown. A null result counts as 0 pages.
        state.counters["pages"] = pages ? double(pages->size()) : 0;
        state.counters["errors"] = thread.errors;
    }
}

// Runs the script without the report engine: the band is parsed once, then each record gets its
// own context on a shared runner. Set against BM_ReportRun, it shows how much of a report's time
// the script takes.
void BM_RunnerOnly(benchmark::State& state)
{
    // Declared before the band, so the empty style dictionary is in force while the band is built
    // and cloned.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    const auto band = std::make_shared<PAF_PrintKit::PrintBand>(reportTemplate()["Bands"].toArray()[0]);
    for (auto _ : state) {
        // One runner serves all records of an iteration, so what it keeps from compiling can be
        // reused; the next iteration starts with a new one.
        ScriptMaster master;
        for (int64_t i = 1; i <= state.range(0); ++i) {
            Dictionary fields;
            fields.SetValue("Cue.Label", "Cue");
            fields.SetValue("Cue.Number", double(i % 250));
            fields.SetValue("Cue.Note", " n ");
            // The script writes to t1, so each record works on its own clone and leaves the parsed
            // band unchanged. The counter starts at 1.
            master.Context = std::make_shared<ScriptContext>(band->Clone(), fields, i);
            master.Source = kScript;
            if (master.Precompile(0))
                master.Run();
        }
    }
}

// Arg(5000) is the record count read through state.range(0). Real time makes the result wall-clock
// time, which includes waits and work on other threads.
BENCHMARK(BM_ReportRun)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_RunnerOnly)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, since that is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppFonts::Install();
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the benchmark flags it knows from argv, so anything left over
    // ends the program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
