// The preset data view's source list on a generated grandMA2 show: 4,000
// patched channels, 300,000 PresetData rows in 40 preset types (selective
// rows per channel, global rows per fixture type, universal rows): the time of
// InitView, which builds both branches; and, on the same show, the nesting
// presets that the list by channel looks up in PresetData for each universal
// row of one preset type it lists (no tracked data, so nothing else is read).
//
//   build-test/bench/bench_PresetSourceListBench

#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "platform/widgets/FGSourceList.h"
#include "presets/data/IPresetDataDocument.h"
#include "presets/data/cntPresetData.h"
#include "presets/usage/CPresetUseQueries.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>

namespace {

constexpr int kChannels = 4000;
constexpr int kRows = 300000;
constexpr int kTypes = 40;

class BenchDocument : public IPresetDataDocument {
public:
    std::shared_ptr<SQLiteDatabase> show;
    QStringList types;
    int64_t GetConsoleDataFormat() const override { return 4; }
    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    QStringList PresetTypeArray() const override { return types; }
};

std::shared_ptr<SQLiteDatabase> makeShow(QStringList& types)
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    // FindTable's result is dereferenced directly, so a name added here must exist in the schema.
    for (const char* table : {"PresetData", "Patch"})
        show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    // arg() replaces both %1 marks, giving "0.Type0" to "39.Type39".
    for (int t = 0; t < kTypes; ++t)
        types << QStringLiteral("%1.Type%1").arg(t);
    show->BeginTransaction();
    auto patch = show->Prepare(QStringLiteral("INSERT INTO Patch (Channel, Fixture, Type) VALUES (?, ?, ?)"));
    // Each third channel has no fixture number. The 20 fixture types repeat with the channel
    // number: channel 23 is patched as "3 Model3".
    for (int ch = 1; ch <= kChannels; ++ch)
        patch->SQLExecute({ch, ch % 3 == 0 ? QVariant() : QVariant(ch), QStringLiteral("%1 Model%2").arg(ch % 20).arg(ch % 20)});
    auto preset
        = show->Prepare(QStringLiteral("INSERT INTO PresetData (Channel, Fixture, Mode, FixtureType, PresetType, PresetID, "
                                       "PresetIDNumber, PresetName, UUID) VALUES (?,?,?,?,?,?,?,?,?)"));
    // Of every 50 rows one is global, one universal and 48 are selective: 6,000, 6,000 and
    // 288,000. Row 12345 is selective (12345 % 50 = 45), of type 25, with ID 108 (308 % 200), on
    // channel 346. As 50 and 40 share the factor 10, universal rows fall just in types 1, 11, 21
    // and 31, global ones in 0, 10, 20 and 30.
    for (int i = 0; i < kRows; ++i) {
        const int kind = i % 50;
        const int type = i % kTypes;
        const int id = i / kTypes % 200;
        if (kind == 0)
            preset->SQLExecute(
                {0, 0, 1, QStringLiteral("Model%1").arg(i % 20), types[type], QString::number(id), id, "G", QString::number(i)});
        else if (kind == 1)
            preset->SQLExecute({0, 0, 2, QString(), types[type], QString::number(id), id, "U", QString::number(i)});
        else {
            // 4,000 is a multiple of both 50 and 40, so a channel gets either 75 selective rows of
            // a single type or none at all; channels 1, 2, 51 and 52 have none. The null fixture
            // follows the same rule as in Patch.
            const int ch = 1 + i % kChannels;
            preset->SQLExecute({ch, ch % 3 == 0 ? QVariant() : QVariant(ch), 0, QString(), types[type], QString::number(id), id,
                                "S", QString::number(i)});
        }
    }
    show->Commit();
    return show;
}

void SourceListInitView(benchmark::State& state)
{
    QStringList types;
    auto show = makeShow(types);
    cntPresetData view;
    auto doc = std::make_unique<BenchDocument>();
    doc->show = show;
    // With BENCH_NO_TYPES set the view gets an empty type list over the same 300,000 rows, for a
    // run to compare against.
    doc->types = qEnvironmentVariableIsSet("BENCH_NO_TYPES") ? QStringList() : types;
    // Ownership moves to the view here, so doc has to be filled in before.
    view.SetDocument(std::move(doc));
    for (auto _ : state) {
        view.InitView();
        size_t channelItems = view.sourceListPresets()->Sections().at(1)->ChildCount();
        state.counters["channel_items"] = double(channelItems);
    }
}
BENCHMARK(SourceListInitView)->Iterations(1)->Unit(benchmark::kSecond);

void UniversalRowsNestingByChannel(benchmark::State& state)
{
    QStringList types;
    auto show = makeShow(types);
    std::vector<CPresetUseQueries::PresetRow> rows;
    auto stmt = show->Prepare(QStringLiteral("SELECT PresetType, PresetID, PresetName, FixtureType, Mode FROM PresetData "
                                             "WHERE Mode = 2 AND PresetType = ? ORDER BY PresetIDNumber"));
    // Type 1 is one of the four that have universal rows, 1,500 of them. Columns count from 1, in
    // the order of the SELECT. A null record set ends the loop before it starts.
    for (auto rs = stmt->SQLSelect({types[1]}); rs && !rs->AfterLastRow(); rs->MoveNext())
        rows.push_back({rs->IdxField(1)->StringValue(), rs->IdxField(2)->StringValue(), rs->IdxField(3)->StringValue(),
                        rs->IdxField(4)->StringValue(), rs->IdxField(5)->IntegerValue()});
    for (auto _ : state) {
        // Context and queries are made anew in each iteration, so results kept inside them cannot
        // carry over to the next.
        PresetUseContext context;
        context.showDB = show;
        context.consoleDataFormat = 4;
        CPresetUseQueries queries(context);
        for (const auto& row : rows)
            queries.ChannelUsesPreset(1, 1, row);
        state.counters["rows"] = double(rows.size());
    }
}
BENCHMARK(UniversalRowsNestingByChannel)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, which is when Qt picks its platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
