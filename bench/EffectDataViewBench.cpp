// The effect data view of a grandMA2 show with 100,000 cue-data rows (all 816
// columns of CueData, effects in some slots) and 300 effects: filling the
// effect list with the "In Cues" column on (goal: under 2 s), and selecting
// an effect, which lists its lines and the cues that run it (goal: under 200 ms;
// the first selection after a refill without the column reads the cue data once).
//
//   build-test/bench/bench_EffectDataViewBench

#include "commands/IDocumentWindow.h"
#include "common/listsheet/ListSheet.h"
#include "cues/dataviews/IConsoleDataViewDocument.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/consoleviews/IConsoleViewsDocument.h"
#include "presets/consoleviews/cntEffectData.h"

#include "BenchWindowMain.h"

#include <QCheckBox>
#include <memory>

namespace {

// Times the effect list's fill, selections in it, and a first selection in a view whose usage box
// is left alone, all on one generated show. setUp builds the document, fills its database, makes
// it current and then creates the shared view, once for the whole process. FillWithUsage and
// SelectEffect both work on that view, and SelectEffect does no refill of its own, so it uses the
// list as setUp or an earlier benchmark left it. The callback in main tears down in the opposite
// order.
constexpr int kRows = 100000;
constexpr int kEffects = 300;

// Gives the view a database and fixed answers; the setters do nothing and the other views are
// null. The cue-data column list is "*", so a query built with it reads whole rows, which is the
// expensive case.
class BenchDocument : public IDocumentWindow, public IConsoleDataViewDocument, public IConsoleViewsDocument {
public:
    CDocumentPreferencesPtr mDocumentPreferences() const override { return nullptr; }
    void SetDocumentPreferences(const CDocumentPreferencesPtr&) override {}
    void SaveShowPreferences() override {}
    IRigDataView* viewRigData() override { return nullptr; }
    IPresetDocumentationView* viewPresetDocumentation() override { return nullptr; }
    void StatusBar_SetGeneralStatus(const QString&) override {}
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    int64_t GetConsoleDataFormat() const override { return 4; }
    QString GetConsoleControlType() const override { return QStringLiteral("tracking"); }
    QString GetConsoleChannelProfileString(int64_t) const override { return {}; }
    QString GetConsoleFixtureProfileString(int64_t) const override { return {}; }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t, int64_t) const override { return QStringLiteral("*"); }
    QStringList ConsoleDataSequences() const override { return {}; }
    QStringList ConsoleDataPresetTypes() const override { return {}; }
    bool RoundIntensityValues() const override { return false; }
    bool HasEOSLabelCache() const override { return false; }
    QString GetEOSLabel(const QString& key) const override { return key; }

    // Null until fill() creates it, and ShowDB() hands out the same pointer.
    std::shared_ptr<SQLiteDatabase> show;
};

void fill(BenchDocument& doc)
{
    doc.show = SQLiteDatabase::create();
    doc.show->CreateDatabase();
    // Tables come from the schema by name, so CueData has its full width although each row below
    // sets only 47 columns.
    for (const char* table : {"CueData", "MA2_Effect", "MA2_EffectLine"})
        doc.show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    // One transaction around all the inserts; otherwise SQLite would commit each row separately.
    doc.show->BeginTransaction();
    // ?3 is used twice, so the effect's name also serves as its UUID.
    auto effect = doc.show->Prepare(QStringLiteral(
        "INSERT INTO MA2_Effect (Effect_Number, Effect_NumberAsNumeric, Effect_Name, UUID) VALUES (?1, ?2, ?3, ?3)"));
    auto line = doc.show->Prepare(QStringLiteral(
        "INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_Number, EffectLine_Fixture_List, UUID) VALUES (?1, ?2, ?3, ?4)"));
    for (int e = 1; e <= kEffects; ++e) {
        effect->SQLExecute({QString::number(e), e, QStringLiteral("Effect %1").arg(e)});
        for (int l = 1; l <= 3; ++l)
            line->SQLExecute({QString::number(e), l, QStringLiteral("F1\tF2\tC3"), QStringLiteral("L%1_%2").arg(e).arg(l)});
    }
    // %1 and %2 stay open here for the two effect slots. The arg(s) in the loop below applies to
    // the appended piece alone, so it does not fill them.
    QString columns
        = QStringLiteral("SequenceID,CueNumber,CueNumberAsNumeric,Channel,Fixture,ParameterEffectID%1,ParameterEffectID%2");
    for (int s = 1; s <= 20; ++s)
        columns += QStringLiteral(",ParameterValue%1,ParameterPreset%1").arg(s);
    QString marks = QStringLiteral("?");
    // Starts at 1 because one mark is already there: 5 cue fields, 2 effect slots and 20 value and
    // preset pairs make 47.
    for (int i = 1; i < 7 + 40; ++i)
        marks += QStringLiteral(",?");
    for (int row = 0; row < kRows; ++row) {
        // The two slots differ except when row is a multiple of 50. Row 50 gives 51 and 51, and
        // the statement below then takes 52 as the second, because a column may not be named twice
        // in the insert.
        const int slotA = row % 100 + 1, slotB = (row * 7) % 100 + 1;
        // The key holds everything that changes in the SQL text. Both slots depend only on row %
        // 100, so 100 different statements cover all the rows.
        auto insert = doc.show->PrepareKeyed(QByteArray::number(slotA) + ':' + QByteArray::number(slotB), [&] {
            return QStringLiteral("INSERT INTO CueData (") + columns.arg(slotA).arg(slotB == slotA ? slotA % 100 + 1 : slotB)
                   + QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
        });
        insert->Execute([&](SQLiteBinder& b) {
            // Binder positions start at 0 and must follow the order of the column list above.
            int k = 0;
            // Row 12,345, for example, becomes sequence 6, cue 13, channel 346, with effect 46 in
            // its first slot and 70 in its second.
            b.Text(k++, QString::number(row % 20 + 1));
            b.Text(k++, QString::number(row / 1000 + 1));
            b.Double(k++, row / 1000 + 1);
            b.Integer(k++, row % 1000 + 1);
            b.Integer(k++, 0);
            // Every third row names an effect here, which reaches 1, 4, 7 and so on to 298. The
            // second slot, set in every fifth row, runs through all 300, so no effect is without
            // usage.
            b.Text(k++, row % 3 == 0 ? QString::number(row % kEffects + 1) : QString());
            b.Text(k++, row % 5 == 0 ? QString::number((row / 5) % kEffects + 1) : QString());
            for (int s = 1; s <= 20; ++s) {
                b.Text(k++, QString::number((row + s) % 100));
                b.Text(k++, QStringLiteral("Preset 1.%1").arg(s));
            }
        });
    }
    doc.show->Commit();
}

BenchDocument* gDoc = nullptr;
cntEffectData* gView = nullptr;

// Called by each benchmark ahead of its loop; calls after the first return at once, so any one of
// them can run alone.
void setUp()
{
    if (gDoc)
        return;
    gDoc = new BenchDocument;
    fill(*gDoc);
    // The document is filled and current before a view exists, so no view is created without a
    // show.
    IDocumentWindow::SetCurrent(gDoc);
    gView = new cntEffectData;
    gView->ckbxShowUsage()->setChecked(true);
}

void FillWithUsage(benchmark::State& state)
{
    setUp();
    for (auto _ : state)
        gView->InitView();
    state.counters["effects"] = double(gView->listEffects()->ListCount());
}

void SelectEffect(benchmark::State& state)
{
    setUp();
    int64_t row = 0;
    for (auto _ : state) {
        // Steps 37, 74, 111 and so on, wrapping at 300. As 37 and 300 share no factor, all rows
        // come up before one repeats, and no pass selects the row that is already selected.
        row = (row + 37) % kEffects;
        gView->listEffects()->SelectRow(row);
    }
    // The count for the last effect selected, not a total over the passes.
    state.counters["usageRows"] = double(gView->listUsage()->ListCount());
}

// Without the usage column the first selection after a refill gathers the
// usage of every effect in one pass; later ones only look it up.
void FirstSelectionWithoutUsageColumn(benchmark::State& state)
{
    setUp();
    // A view of its own, because the shared one has its usage box checked.
    cntEffectData view;
    for (auto _ : state) {
        // Refilled in each pass, so the selection that follows is a first one every time.
        view.InitView();
        view.listEffects()->SelectRow(5);
    }
    state.counters["usageRows"] = double(view.listUsage()->ListCount());
}

} // namespace

BENCHMARK(FillWithUsage)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SelectEffect)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(FirstSelectionWithoutUsageColumn)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        // The view goes while its document is still current and alive. Both pointers may be null
        // if no benchmark ran, which delete accepts.
        delete gView;
        IDocumentWindow::SetCurrent(nullptr);
        delete gDoc;
    });
}
