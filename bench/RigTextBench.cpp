// The rig text import and export on a show of 5,000 fixtures.
//   Import: 5,000 lines, half matched by Lightwright ID (one field changed),
//   half new; read, matched and committed as one step (target < 5 s).
//   Export: 5,000 rows of all 66 offered fields (target < 1 s).
//
//   build-test/bench/bench_RigTextBench

#include "commands/CmdGrpModifyFixturesTable.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "rig/textfiles/RigTextExportWriter.h"
#include "rig/textfiles/RigTextFieldCatalogue.h"
#include "rig/textfiles/RigTextFields.h"
#include "rig/textfiles/RigTextImporter.h"

#include "BenchShowWindow.h"
#include "BenchWindowMain.h"

#include <QBuffer>
#include <cstdio>
#include <benchmark/benchmark.h>

namespace {

// Both benchmarks build a fresh show of numbered fixtures and work on it through the text file
// classes. The import turns a generated file into a command group, runs it through the command
// history and undoes it between passes, so each pass meets the same rig. The export writes the
// same rows to a memory buffer. The seed rows and the generated file must agree on Lightwright
// IDs, since the matching half of the import depends on them.
constexpr int kFixtures = 5000;

struct BenchShow : BenchShowWindow {
    BenchShow()
    {
        // System 1 is the one the fixtures refer to, and its name is repeated at index 1 of the
        // systemNames lists below.
        db->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main')"));
        db->BeginTransaction();
        auto insert = db->Prepare(QStringLiteral(
            "INSERT INTO Fixtures (UUID, Channel, LightwrightID, Position, UnitNumber, FixtureType, Purpose, DMXSystem, "
            "DMXUniverse, DMXAddress, NumDMXChans) VALUES (?, ?, ?, 'Truss 1', ?, 'Spot', 'Key', 1, ?, ?, 16)"));
        // Row i gets Lightwright ID L(i + 1), the key that importFile repeats for its first half.
        for (int i = 0; i < kFixtures; ++i)
            insert->SQLExecute({QStringLiteral("FIX%1").arg(i), qint64(i + 1), QStringLiteral("L%1").arg(i + 1),
                                QString::number(i + 1), qint64(i / 32 + 1), qint64((i % 32) * 16 + 1)});
        db->Commit();
    }
};

QByteArray importFile()
{
    // Twelve tab-separated columns; the lines below must keep the same order and number, including
    // the empty Accessory cell.
    QByteArray bytes = "Lightwright ID\tChannel\tPosition\tUnit Number\tFixture Type\tPurpose\tDMX Universe/Address "
                       "Formatted\tAccessory\tMulticore\tMulticore Way\tSystem\tDevice Type\r\n";
    for (int i = 0; i < kFixtures; ++i) {
        // The first half matches existing fixtures; the second half is new.
        const bool matched = i < kFixtures / 2;
        // For i = 0 this gives L1 on channel 1, which is in the show. For i = 2500 it gives
        // L102500 on channel 22500, well clear of the seeded IDs and channels. Matched lines carry
        // the purpose Fill where the show has Key, so they hold a real change.
        const int id = matched ? i + 1 : 100000 + i;
        bytes += QStringLiteral("L%1\t%2\tTruss 1\t%3\tSpot\t%4\t%5/%6\t\tM1\t2\tA\tMover\n")
                     .arg(id)
                     .arg(matched ? i + 1 : 20000 + i)
                     .arg(id)
                     .arg(matched ? QStringLiteral("Fill") : QStringLiteral("Key"))
                     .arg(i / 32 + 1)
                     .arg((i % 32) * 16 + 1)
                     .toUtf8();
    }
    return bytes;
}

void BM_ImportAndCommit(benchmark::State& state)
{
    BenchShow show;
    const QByteArray bytes = importFile();
    // The blank entry takes index 0, so the first Lightwright field sits at index 1.
    QStringList fields{QString()};
    fields << RigTextFields::LightwrightFieldList().split(QLatin1Char(','));
    int64_t commands = 0;
    static int errors = 0;
    CommandHistory::SetErrorPresenter([](const QString& text) {
        if (!errors++)
            fprintf(stderr, "%s\n", qPrintable(text.left(300)));
    });
    for (auto _ : state) {
        RigImportContext context;
        context.db = show.db;
        context.systemNames = {QString(), QStringLiteral("Main")};
        context.log = [](const QString&) {};
        context.progress = [](int64_t) {};
        RigTextImporter::Options options;
        options.delimiter = QString(QChar(9));
        options.ignoreFirstRecord = true;
        options.lightwrightMode = true;
        // Run reads and matches the text and returns the commands as one group; ExecuteCommand
        // then applies it. Both are timed.
        auto group = RigTextImporter(context).Run(bytes, fields, options);
        commands = group->CommandCount();
        CommandHistory::ExecuteCommand(group);
        // The undo puts the rig back, off the clock; without it the next pass would start from a
        // show already holding the imported changes. It has to come before the clear, which drops
        // the command it needs.
        state.PauseTiming();
        CommandHistory::UndoCommand();
        CommandHistory::ClearCommandHistory();
        state.ResumeTiming();
    }
    state.counters["commands"] = double(commands);
    state.counters["errors"] = errors;
}
BENCHMARK(BM_ImportAndCommit)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportAllFields(benchmark::State& state)
{
    BenchShow show;
    RigTextExportSource source;
    source.db = show.db;
    source.systemNames = {QString(), QStringLiteral("Main")};
    // Field names go through the real catalogue, while the power and weight callbacks return empty
    // text, so the cost of looking those values up is not part of the result.
    source.fieldKey = [](const QString& name) { return RigTextFieldCatalogue::GetDBFieldNameForUserFieldName(name); };
    source.fixturePower = [](const QString&) { return QString(); };
    source.lampPower = [](const QString&, const QString&) { return QString(); };
    source.weight = [](const QString&) { return QString(); };
    RigTextExportOptions options;
    options.separator = QStringLiteral(",");
    options.fieldList = RigTextFields::ExportListNames().join(QLatin1Char(','));
    options.includeFieldNames = true;
    qint64 size = 0;
    for (auto _ : state) {
        // A new buffer for each pass, so the size reported is that of one export and not a running
        // total.
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        RigTextExportWriter::write(out, source, options);
        size = out.size();
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_ExportAllFields)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return RunWindowBenchmarks(argc, argv); }
