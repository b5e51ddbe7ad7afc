// The preset use questions of one by-preset run of the preset data view on a
// generated grandMA2 show: tracked cue data of 1,500 channels x 334 cues with
// 20 parameters each (501,000 ChannelData rows), a selective preset of 1,500
// rows, 30,000 other preset rows (some nesting it) and an effect pool. Each
// listed row asks the direct query, then the nested and the cue-effect query
// while the answer is below live, as the list task does; the rows are dark so
// every row asks all three.
//
//   build-test/bench/bench_PresetUseBench

#include "cues/tracking/CTrackedCueData.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/usage/CPresetUseQueries.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

namespace {

constexpr int kChannels = 1500;
constexpr int kCues = 334;
constexpr int kSlots = 20;
constexpr int kOtherPresets = 30000;

std::shared_ptr<CTrackedCueData> makeTracked()
{
    auto tracked = CTrackedCueData::Create();
    auto db = tracked->Connection();
    QString columns = QStringLiteral("Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    for (int s = 1; s <= kSlots; ++s)
        columns += QStringLiteral(",ParameterName%1,ParameterPresetID%1,ParameterEffectID%1").arg(s);
    QString marks = QStringLiteral("?");
    for (int i = 1; i < 10 + 3 * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks
                              + QStringLiteral(")"));
    db->BeginTransaction();
    for (int ch = 1; ch <= kChannels; ++ch)
        for (int c = 1; c <= kCues; ++c)
            insert->Execute([&](SQLiteBinder& b) {
                int k = 0;
                b.Integer(k++, ch);
                b.Integer(k++, 0);
                b.Text(k++, QStringLiteral("Moving Spot"));
                b.Text(k++, QString::number(c));
                b.Double(k++, c);
                b.Text(k++, QString());
                b.Text(k++, QString::number(1 + c % 4));
                b.Integer(k++, kSlots);
                b.Integer(k++, 1);
                b.Double(k++, 0);
                for (int s = 1; s <= kSlots; ++s) {
                    b.Text(k++, QStringLiteral("Attr%1").arg(s));
                    b.Text(k++, s == 3 && c % 10 == 0 ? QStringLiteral("4.12") : QStringLiteral("4.%1").arg(100 + (c + s) % 50));
                    b.Text(k++, s == 5 && c % 25 == 0 ? QStringLiteral("7") : QString());
                }
            });
    db->Commit();
    return tracked;
}

std::shared_ptr<SQLiteDatabase> makeShow()
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    for (const char* table : {"PresetData", "RigCheck", "MA2_EffectLine"})
        show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    auto insert = show->Prepare(QStringLiteral(
        "INSERT INTO PresetData (Channel, Fixture, PresetType, PresetID, Mode, NumParameters, ParameterName1, ParameterValue1, "
        "ParameterNested1, UUID) VALUES (?,?,?,?,?,?,?,?,?,?)"));
    show->BeginTransaction();
    int uuid = 0;
    for (int ch = 1; ch <= kChannels; ++ch)
        insert->SQLExecute({ch, 0, "4.Color", "12", 0, 1, "Color", "0", "false", QString::number(++uuid)});
    for (int i = 0; i < kOtherPresets; ++i) {
        const bool nests = i % 1500 == 0;
        insert->SQLExecute({1 + i % kChannels, 0, "4.Color", QString::number(200 + i / kChannels), 0, 1, "Color",
                            nests ? QStringLiteral("(4.12) Red") : QStringLiteral("40"), nests ? "true" : "false",
                            QString::number(++uuid)});
    }
    for (int e = 1; e <= 50; ++e)
        show->SQLExecute(
            QStringLiteral("INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_Attribute, EffectLine_V1_P_ID, UUID) "
                           "VALUES ('%1', 'PAN', '4.%2', 'E%1')")
                .arg(e)
                .arg(e == 7 ? 13 : 99));
    show->Commit();
    return show;
}

void ByPresetRun(benchmark::State& state)
{
    const auto buildStart = std::chrono::steady_clock::now();
    auto tracked = makeTracked();
    auto show = makeShow();
    state.counters["fixture_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - buildStart).count();
    for (auto _ : state) {
        PresetUseContext context;
        context.showDB = show;
        context.trackedData = tracked;
        context.consoleDataFormat = 4;
        CPresetUseQueries queries(context);
        queries.BuildRigCheckObjectArray();
        int dark = 0;
        for (int ch = 1; ch <= kChannels; ++ch) {
            int code = queries.IsChannelUsedInPresetByPresetID(ch, 0, QStringLiteral("4.12"));
            if (code != CPresetUseQueries::UseLive)
                code = CPresetUseQueries::Merge(code, queries.IsChannelUsedInNestedPresetMA2(ch, 0, QStringLiteral("4.12")));
            if (code != CPresetUseQueries::UseLive)
                code = CPresetUseQueries::Merge(
                    code, queries.IsChannelUsedInCueEffectPresetByPresetIDMA2(ch, 0, QStringLiteral("4.12")));
            dark += code == CPresetUseQueries::UseDark;
        }
        state.counters["dark_rows"] = dark;
    }
}
BENCHMARK(ByPresetRun)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
