// grandMA2 timecode exports: the import thread reading a file of 50 timecode
// shows of 2,000 events each into a show file that already holds lists
// (target: under 5 s).

#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "imports/DocContext.h"
#include "imports/ma2/MA2ImportProgress.h"
#include "imports/ma2/MA2ParseSession.h"
#include "imports/ma2/thrdImportMA2Timecode.h"

#include "BenchMemory.h"
#include "BenchShowFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

// `lists` timecode shows, each one track with `events` events over three
// subtracks: cue events, fader events and actions.
QByteArray timecodeExport(int lists, int events)
{
    // Everything is appended to one byte array, so the whole export sits in memory before it is
    // written out.
    QByteArray out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<MA><Info showfile=\"bench\"/>\n";
    for (int l = 0; l < lists; ++l) {
        out += "<Timecode index=\"" + QByteArray::number(l) + "\" name=\"Song " + QByteArray::number(l + 1)
               + "\" frame_format=\"25 FPS\" sync_mode=\"Timecode\">\n<Track index=\"0\" active=\"true\" muted=\"false\">"
                 "<Object name=\"Exec 1."
               + QByteArray::number(l + 1) + "\"/>\n";
        // Rounded up so that three subtracks hold all events: for 2,000 it is 667, and the
        // subtracks get 667, 667 and 666, where `made` stops the last one.
        const int perSubTrack = events / 3 + 1;
        int made = 0;
        for (int s = 0; s < 3 && made < events; ++s) {
            out += "<SubTrack index=\"" + QByteArray::number(s) + "\"" + (s == 1 ? " fader_command=\"Master\"" : "") + ">\n";
            for (int e = 0; e < perSubTrack && made < events; ++e, ++made) {
                // `index` restarts in each subtrack, but `time` follows `made`, so times keep
                // rising through the track: the second subtrack starts at 667 * 37 = 24679.
                out += "<Event index=\"" + QByteArray::number(e) + "\" time=\"" + QByteArray::number(made * 37)
                       + "\" command=\"Goto\" pressed=\"true\" step=\"" + QByteArray::number(e + 1)
                       + "\" fader_level=\"0.5\" fade_overwrite=\"false\">";
                // Only events of the first subtrack name a cue; the fader and action events go
                // without one.
                if (s == 0)
                    out += "<Cue name=\"Cue " + QByteArray::number(e + 1) + "\"><No>1</No><No>" + QByteArray::number(l + 1)
                           + "</No></Cue>";
                out += "</Event>\n";
            }
            out += "</SubTrack>\n";
        }
        out += "</Track>\n</Timecode>\n";
    }
    return out + "</MA>\n";
}

void BM_MA2ImportTimecode50x2000(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("timecode.xml");
    {
        // The inner scope closes the file, which flushes it, before the import opens it by path.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(timecodeExport(50, 2000));
    }
    int64_t rows = 0;
    int64_t growth = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto db = CreateBenchShowFile(dir.filePath(QStringLiteral("show%1").arg(state.iterations())));
        for (int n = 1; n <= 5; ++n)
            db->SQLExecute(QStringLiteral("INSERT INTO TimecodeList (TCName, TCNumber, UUID) VALUES ('old', %1, 'U%1')").arg(n));
        DocContext ctx;
        ctx.db = db;
        modMA2::MA2ImportProgress progress;
        modMA2::MA2ParseSession session(db, &progress);
        session.MA2_ModuleInitilse(&progress);
        // Read after the show file and session are set up, so their memory is not counted as
        // growth. The peak is reset next, or the generated XML's earlier peak would hide the
        // import's.
        const int64_t before = BenchMemory::ResidentBytes();
        BenchMemory::ResetPeakResident();
        state.ResumeTiming();

        // Declared after the session, context and progress it is given, so it is destroyed before
        // them.
        thrdImportMA2Timecode thread(session, ctx, &progress);
        thread.ProcessFile(path);
        thread.Wait();

        state.PauseTiming();
        growth = BenchMemory::PeakResidentBytes() - before;
        if (thread.Failed())
            state.SkipWithError("the import failed");
        // The count takes in the old lists that are still in the table. Only the first column is
        // read, as `IdxField` counts from 1.
        auto rs = db->SQLSelect(QStringLiteral("SELECT COUNT(*), SUM(length(TCEventList)) FROM TimecodeList"));
        rows = rs ? rs->IdxField(1)->IntegerValue() : -1;
        db->Close();
        // The library asserts when a skipped run resumes its timer.
        if (!state.error_occurred())
            state.ResumeTiming();
    }
    // Both figures are overwritten in each pass, so the counters show the last one.
    state.counters["lists"] = double(rows);
    state.counters["peak_growth_MB"] = double(growth) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MA2ImportTimecode50x2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
