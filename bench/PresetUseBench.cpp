// The preset use questions of one by-preset run of the preset data view on a
// generated grandMA2 show: tracked cue data of 1,500 channels x 334 cues with
// 20 parameters each (501,000 ChannelData rows), a selective preset of 1,500
// rows, 30,000 other preset rows (some nesting it) and an effect pool. Each
// listed row asks the direct query, then the nested and the cue-effect query
// while the answer is below live, as the list task does; the rows are dark so
// every row asks all three.
//
// The roads that ask about a preset as a whole, on a show of 1,000 cues x 500
// channels tracked (500,000 ChannelData rows, 20 parameters, 20 fixture types)
// and a few hundred presets, 300 of them named in the cues: the list by preset
// of a global grandMA2 preset stored for each fixture type and of a Vx76
// colour palette, and the list by channel of a channel with 200 universal
// presets, whose rows no cue names, so every row asks every form; the Add
// Preset dialog's used presets of a type of 400 presets, and the used
// channels of 50 presets added.
//
//   build-test/bench/bench_PresetUseBench

#include "cues/tracking/CTrackedCueData.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/documentation/thrdPopulatePresetList.h"
#include "presets/usage/CPresetUseQueries.h"
#include "presets/usage/modPresetUse.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>
#include <functional>

namespace {

constexpr int kChannels = 1500;
constexpr int kCues = 334;
constexpr int kSlots = 20;
constexpr int kOtherPresets = 30000;

// The tracked rows of `channels` x `cues`: the fixed columns of each row, then
// `slotColumns` (one group per slot, with %1 for the slot number) for each of
// the 20 slots, written by `slot`.
std::shared_ptr<CTrackedCueData> makeTrackedRows(int channels, int cues, const QString& slotColumns,
                                                 const std::function<QString(int ch)>& fixtureType,
                                                 const std::function<QString(int c)>& sequence,
                                                 const std::function<double(int c)>& dimmer,
                                                 const std::function<void(SQLiteBinder&, int& k, int ch, int c, int s)>& slot)
{
    auto tracked = CTrackedCueData::Create();
    auto db = tracked->Connection();
    QString columns = QStringLiteral("Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    for (int s = 1; s <= kSlots; ++s)
        columns += QLatin1Char(',') + slotColumns.arg(s);
    QString marks = QStringLiteral("?");
    for (int i = 1; i < 10 + int(slotColumns.count(QLatin1Char(',')) + 1) * kSlots; ++i)
        marks += QStringLiteral(",?");
    auto insert = db->Prepare(QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks
                              + QStringLiteral(")"));
    db->BeginTransaction();
    for (int ch = 1; ch <= channels; ++ch)
        for (int c = 1; c <= cues; ++c)
            insert->Execute([&](SQLiteBinder& b) {
                int k = 0;
                b.Integer(k++, ch);
                b.Integer(k++, 0);
                b.Text(k++, fixtureType(ch));
                b.Text(k++, QString::number(c));
                b.Double(k++, c);
                b.Text(k++, QString());
                b.Text(k++, sequence(c));
                b.Integer(k++, kSlots);
                b.Integer(k++, 1);
                b.Double(k++, dimmer(c));
                for (int s = 1; s <= kSlots; ++s)
                    slot(b, k, ch, c, s);
            });
    db->Commit();
    return tracked;
}

std::shared_ptr<CTrackedCueData> makeTracked()
{
    return makeTrackedRows(
        kChannels, kCues, QStringLiteral("ParameterName%1,ParameterPresetID%1,ParameterEffectID%1"),
        [](int) { return QStringLiteral("Moving Spot"); }, [](int c) { return QString::number(1 + c % 4); },
        [](int) { return 0.0; },
        [](SQLiteBinder& b, int& k, int, int c, int s) {
            b.Text(k++, QStringLiteral("Attr%1").arg(s));
            b.Text(k++, s == 3 && c % 10 == 0 ? QStringLiteral("4.12") : QStringLiteral("4.%1").arg(100 + (c + s) % 50));
            b.Text(k++, s == 5 && c % 25 == 0 ? QStringLiteral("7") : QString());
        });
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

// ---- The large show ----

constexpr int kBigCues = 1000;
constexpr int kBigChannels = 500;
constexpr int kFixtureTypes = 20;
constexpr int kUsedPresets = 300;
constexpr int kListedPresets = 400;
constexpr int kUniversalPresets = 200;

QString fixtureType(int n) { return QStringLiteral("Type %1").arg(n % kFixtureTypes); }

// As the tracking pass writes a grandMA2 show: every slot's texts, empty ones
// as empty texts; some slots name one of the first 300 presets, a few run an effect.
std::shared_ptr<CTrackedCueData> makeBigTracked()
{
    return makeTrackedRows(
        kBigChannels, kBigCues,
        QStringLiteral("ParameterName%1,ParameterValue%1,ParameterPreset%1,ParameterPresetID%1,ParameterTracked%1,"
                       "ParameterEffect%1,ParameterEffectID%1,ParameterEffectData%1,ParameterFlags%1"),
        fixtureType, [](int) { return QStringLiteral("1"); }, [](int c) { return (c % 4) * 25.0; },
        [](SQLiteBinder& b, int& k, int ch, int c, int s) {
            const bool stored = (c + s + ch) % 7 == 0;
            const bool effect = s == 5 && c % 25 == 0;
            b.Text(k++, QStringLiteral("Attr %1").arg(s));
            b.Text(k++, stored ? QString() : QString::number(c % 100));
            b.Text(k++, stored ? QStringLiteral("Preset") : QString());
            b.Text(k++, stored ? QStringLiteral("4.%1").arg(1 + (c + 7 * s) % kUsedPresets) : QString());
            b.Boolean(k++, false);
            b.Text(k++, effect ? QStringLiteral("Effect 7") : QString());
            b.Text(k++, effect ? QStringLiteral("7") : QString());
            b.Text(k++, QString());
            b.Integer(k++, 0);
        });
}

std::shared_ptr<SQLiteDatabase> makeBigShow()
{
    auto show = SQLiteDatabase::create();
    show->CreateDatabase();
    for (const char* table : {"PresetData", "RigCheck", "MA2_EffectLine"})
        show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table))));
    auto insert = show->Prepare(
        QStringLiteral("INSERT INTO PresetData (Channel, Fixture, FixtureType, PresetType, PresetID, PresetIDNumber, PresetName, "
                       "Mode, NumParameters, ParameterName1, ParameterValue1, ParameterNested1, UUID) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    show->BeginTransaction();
    int uuid = 0;
    auto add = [&](int ch, const QString& type, const QString& presetType, int id, int mode, const QString& value, bool nested) {
        insert->SQLExecute({ch, 0, type, presetType, QString::number(id), id, QStringLiteral("P%1").arg(id), mode, 1,
                            QStringLiteral("Attr 1"), value, nested ? "true" : "false", QString::number(++uuid)});
    };
    // Selective presets stored for a few channels each: the first 300 are named in the cues.
    for (int id = 1; id <= kListedPresets; ++id)
        for (int ch = 1; ch <= 3; ++ch)
            add(ch + id % 100, fixtureType(ch), QStringLiteral("4.Color"), id, 0, QStringLiteral("10"), false);
    // A global preset and a Vx76 colour palette stored for every fixture type,
    // and two presets that nest the global one.
    for (int t = 0; t < kFixtureTypes; ++t) {
        add(0, fixtureType(t), QStringLiteral("4.Color"), 500, 1, QStringLiteral("20"), false);
        add(0, fixtureType(t), QStringLiteral("Color"), 9, 1, QStringLiteral("20"), false);
    }
    add(1, fixtureType(1), QStringLiteral("4.Color"), 501, 0, QStringLiteral("(4.500) Red"), true);
    add(2, fixtureType(2), QStringLiteral("4.Color"), 502, 2, QStringLiteral("(4.500) Red"), true);
    for (int i = 0; i < kUniversalPresets; ++i)
        add(0, QString(), QStringLiteral("4.Color"), 600 + i, 2, QStringLiteral("30"), false);
    show->SQLExecute(QStringLiteral("INSERT INTO MA2_EffectLine (Effect_Number, EffectLine_Attribute, EffectLine_V1_P_ID, UUID) "
                                    "VALUES ('7', 'PAN', '4.13', 'E7')"));
    show->Commit();
    return show;
}

struct BigShow {
    std::shared_ptr<CTrackedCueData> tracked;
    std::shared_ptr<SQLiteDatabase> show;
    double buildSeconds = 0;
};

const BigShow& bigShow()
{
    static const BigShow made = [] {
        const auto start = std::chrono::steady_clock::now();
        BigShow b{makeBigTracked(), makeBigShow()};
        b.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        return b;
    }();
    return made;
}

PresetUseContext bigContext(int64_t format)
{
    PresetUseContext context;
    context.showDB = bigShow().show;
    context.trackedData = bigShow().tracked;
    context.consoleDataFormat = format;
    return context;
}

// The PresetData rows of one listing, as the view's list task reads them.
std::vector<CPresetUseQueries::PresetRow> presetRows(const QString& where)
{
    std::vector<CPresetUseQueries::PresetRow> rows;
    auto rs
        = bigShow().show->SQLSelect(QStringLiteral("SELECT PresetType, PresetID, PresetName, FixtureType, Mode FROM PresetData "
                                                   "WHERE ")
                                    + where + QStringLiteral(" ORDER BY rowID"));
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        rows.push_back({rs->IdxField(1)->StringValue(), rs->IdxField(2)->StringValue(), rs->IdxField(3)->StringValue(),
                        rs->IdxField(4)->StringValue(), rs->IdxField(5)->IntegerValue()});
    return rows;
}

// One run of the list by preset: each listed row's use, as the list task asks it.
void listByPreset(benchmark::State& state, int64_t format, const QString& where)
{
    state.counters["fixture_s"] = bigShow().buildSeconds;
    const auto rows = presetRows(where);
    for (auto _ : state) {
        CPresetUseQueries queries(bigContext(format));
        queries.BuildRigCheckObjectArray();
        int used = 0;
        for (const auto& row : rows)
            used += queries.PresetRowUse(0, 0, row) != CPresetUseQueries::UseNone;
        state.counters["rows"] = double(rows.size());
        state.counters["used_rows"] = used;
    }
}

void GlobalPresetByPreset(benchmark::State& state)
{
    listByPreset(state, 4, QStringLiteral("PresetType = '4.Color' AND PresetID = '500'"));
}
BENCHMARK(GlobalPresetByPreset)->Iterations(1)->Unit(benchmark::kSecond);

void Vx76PaletteByPreset(benchmark::State& state) { listByPreset(state, 6, QStringLiteral("PresetType = 'Color'")); }
BENCHMARK(Vx76PaletteByPreset)->Iterations(1)->Unit(benchmark::kSecond);

// The list by channel of channel 1: its universal rows stand for the channel.
void UniversalPresetsByChannel(benchmark::State& state)
{
    state.counters["fixture_s"] = bigShow().buildSeconds;
    const auto rows = presetRows(QStringLiteral("Mode = 2 AND PresetID >= '600'"));
    for (auto _ : state) {
        CPresetUseQueries queries(bigContext(4));
        queries.BuildRigCheckObjectArray();
        int used = 0;
        for (const auto& row : rows)
            used += queries.ChannelUsesPreset(1, 0, row) != CPresetUseQueries::UseNone;
        state.counters["rows"] = double(rows.size());
        state.counters["used_rows"] = used;
    }
}
BENCHMARK(UniversalPresetsByChannel)->Iterations(1)->Unit(benchmark::kSecond);

// The Add Preset dialog's list of used presets of one type, on its own thread.
void AddPresetUsedPresets(benchmark::State& state)
{
    state.counters["fixture_s"] = bigShow().buildSeconds;
    for (auto _ : state) {
        auto use = std::make_shared<modPresetUse>(bigContext(4));
        use->InitModule();
        thrdPopulatePresetList::Inputs inputs;
        inputs.db = bigShow().show;
        inputs.presetType = QStringLiteral("4.Color");
        inputs.onlyUsedPresets = true;
        inputs.isPresetUsed
            = [use](const QString& type, const QString& id, const QString& name) { return use->IsPresetUsed(type, id, name); };
        thrdPopulatePresetList job(std::move(inputs));
        job.Start();
        job.Wait();
        state.counters["listed"] = double(job.Entries().size());
    }
}
BENCHMARK(AddPresetUsedPresets)->Iterations(1)->Unit(benchmark::kSecond);

// Adding 50 presets with only their used channels: each one's pair list.
void AddPresetUsedChannels(benchmark::State& state)
{
    state.counters["fixture_s"] = bigShow().buildSeconds;
    for (auto _ : state) {
        modPresetUse use(bigContext(4));
        use.InitModule();
        int64_t pairs = 0;
        for (int id = 1; id <= 50; ++id) {
            use.BuildPresetUsedChannelList(QStringLiteral("4.Color"), QString::number(id * 7), QString());
            pairs += use.PresetUsedChannels()->Count();
        }
        state.counters["pairs"] = double(pairs);
    }
}
BENCHMARK(AddPresetUsedChannels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
