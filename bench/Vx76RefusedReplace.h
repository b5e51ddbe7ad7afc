#pragma once

// A Replace of 30,000 devices over a show of 30,000 old ones, once with every
// insert into Patch refused and once with none, for either Vx76 import: the
// export, the old show, one run's figures and what the pair must hold (the
// refused run takes at most 5 times the plain run or 2 s, whichever is
// longer, its memory does not grow beyond the plain run's, the plain run
// replaces the patch and the refused one keeps the old patch, told in its box).

#include "BenchBaseline.h"
#include "BenchMemory.h"
#include "BenchShowFile.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace Vx76RefusedReplace {

constexpr int kDevices = 30000;

inline void WriteExport(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vx76 version=\"6\" build=\"1\" format=\"2\" "
               "control_type=\"Tracking\">\n<patch><devices>\n");
    for (int c = 1; c <= kDevices; ++c)
        file.write("<device channel=\"" + QByteArray::number(c) + "\" device_type=\"7\" name=\"Spot\"><dimmer address=\""
                   + QByteArray::number(c % 512 + 1) + "\" universe=\"" + QByteArray::number(c / 512 + 1) + "\"/></device>\n");
    file.write("</devices></patch>\n</vx76>\n");
}

// A show of this console holding the old patch, every insert into Patch
// refused when `refuse`.
inline std::shared_ptr<SQLiteDatabase> OldShow(const QString& path, bool refuse)
{
    auto db = CreateBenchShowFile(path, true);
    db->SQLExecute(QStringLiteral("UPDATE VersionInfo SET ConsoleDataFormat = 6, ConsoleDataControlType = 'tracking'"));
    db->SQLExecute(QStringLiteral("BEGIN"));
    for (int c = 1; c <= kDevices; ++c)
        db->SQLExecute(QStringLiteral("INSERT INTO Patch (UUID, Channel, Type) VALUES ('old%1', %1, 'Old')").arg(c));
    db->SQLExecute(QStringLiteral("COMMIT"));
    if (refuse)
        db->SQLExecute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Patch BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    return db;
}

struct Run {
    double seconds = 0;
    int64_t peakGrowth = 0; // resident memory above the start of the run, at its peak
    int64_t oldRows = 0, newRows = 0;
    QString box;
    bool failed = false;
};

inline int64_t patchRows(SQLiteDatabase& db, const char* type)
{
    auto rs = db.SQLSelect(QStringLiteral("SELECT COUNT(*) FROM Patch WHERE Type = '%1'").arg(QLatin1String(type)));
    return rs ? rs->IdxField(1)->IntegerValue() : -1;
}

// Times `import` (which fills the run's box and failure) on the show, then
// counts what the show holds and closes it.
inline Run Measure(SQLiteDatabase& db, const std::function<void(Run&)>& import)
{
    Run run;
    const int64_t residentBefore = BenchMemory::ResidentBytes();
    BenchMemory::ResetPeakResident();
    const auto start = std::chrono::steady_clock::now();
    import(run);
    run.seconds = BenchBaseline::Seconds(start);
    run.peakGrowth = std::max<int64_t>(0, BenchMemory::PeakResidentBytes() - residentBefore);
    run.oldRows = patchRows(db, "Old");
    run.newRows = patchRows(db, "Spot");
    db.Close();
    return run;
}

// The figures of the pair, and an error when it misses its targets; the
// refused run's box must be `refusedBox`.
inline void Report(benchmark::State& state, const Run& plain, const Run& refused, const QString& refusedBox)
{
    const double bound = std::max(5 * plain.seconds, 2.0);
    state.counters["plain_s"] = plain.seconds;
    state.counters["refused_s"] = refused.seconds;
    state.counters["bound_s"] = bound;
    state.counters["plain_peak_growth_MB"] = BenchBaseline::MB(plain.peakGrowth);
    state.counters["refused_peak_growth_MB"] = BenchBaseline::MB(refused.peakGrowth);
    std::fprintf(stderr, "plain %.3f s, refused %.3f s (bound %.3f s); peak growth plain %.1f MB, refused %.1f MB\n",
                 plain.seconds, refused.seconds, bound, BenchBaseline::MB(plain.peakGrowth),
                 BenchBaseline::MB(refused.peakGrowth));
    if (plain.failed || refused.failed)
        state.SkipWithError("the import failed");
    else if (plain.newRows != kDevices || plain.oldRows != 0 || !plain.box.isEmpty())
        state.SkipWithError("the plain Replace did not replace the patch");
    else if (refused.oldRows != kDevices || refused.newRows != 0 || refused.box != refusedBox)
        state.SkipWithError("the refused Replace did not keep the old patch with its one box");
    else if (refused.seconds > bound)
        state.SkipWithError("the refused Replace is over its bound");
    else if (refused.peakGrowth > plain.peakGrowth + 32 * 1024 * 1024)
        state.SkipWithError("the refused Replace's memory grew beyond the plain one's");
}

} // namespace Vx76RefusedReplace
