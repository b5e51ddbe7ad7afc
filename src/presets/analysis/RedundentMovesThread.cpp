#include "presets/analysis/RedundentMovesThread.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/analysis/RedundantMoveTest.h"

#include <QElapsedTimer>
#include <utility>
#include <vector>

namespace {

constexpr int kSlots = RedundantMoveTest::kMaxSlots;
// Columns of the rows query: five fixed ones, then names, values and presets of every slot.
constexpr int kFirstName = 5;
constexpr int kFirstValue = kFirstName + kSlots;
constexpr int kFirstPreset = kFirstValue + kSlots;

QString rowsQuery()
{
    QString columns = QStringLiteral("Channel, Fixture, CueNumber, NumParameters, DimmerParameterNumber");
    for (const char* family : {"ParameterName", "ParameterValue", "ParameterPreset"})
        for (int n = 1; n <= kSlots; ++n)
            columns += QStringLiteral(", %1%2").arg(QLatin1String(family)).arg(n);
    // Cue order decides what is redundant, so the parts of a cue go in number order.
    return QStringLiteral("SELECT ") + columns
           + QStringLiteral(" FROM CueData WHERE SequenceID = ?1 ORDER BY Channel, Fixture, CueNumberAsNumeric, "
                            "CAST(Part AS INTEGER), rowID");
}

QString heading(int64_t channel, int64_t fixture)
{
    return QStringLiteral("CHANNEL : ") + QString::number(channel)
           + (fixture == 0 ? QString() : QStringLiteral("/") + QString::number(fixture));
}

void databaseError(const SQLiteDatabase& db)
{
    Prompts::instance().MsgBox(QStringLiteral("CueData Database Error\n") + db.ErrorMessage());
}

} // namespace

void RedundentMovesThread::Run()
{
    if (!mInput.show)
        throw NilObjectException(QStringLiteral("RedundentMovesThread.Run: no show database"));
    QElapsedTimer clock;
    clock.start();
    SQLiteDatabase& db = *mInput.show;
    AnalysisLineQueue& log = *mInput.log;
    RedundantMoveTest test([&log](const QString& line) { log.Push(line); });
    const QString rowsSql = rowsQuery();

    SetProgressField(QStringLiteral("Line1"), QStringLiteral("Searching for redundent moves"));
    SetProgressField(QStringLiteral("TotalMaximum"), qint64(mInput.sequences.size() - 1));
    for (qsizetype s = 0; s < mInput.sequences.size(); ++s) {
        const QString& sequence = mInput.sequences.at(s);
        std::vector<std::pair<int64_t, int64_t>> units;
        const bool listed = db.SelectEach(
            QStringLiteral("SELECT DISTINCT Channel, Fixture FROM CueData WHERE SequenceID = ?1 ORDER BY Channel, Fixture"),
            [&](SQLiteBinder& b) { b.Text(0, sequence); },
            [&](const SQLiteRow& row) {
                units.emplace_back(row.Integer(0), row.Integer(1));
                return true;
            });
        if (!listed)
            databaseError(db);
        SetProgressField(QStringLiteral("Line2"), QStringLiteral("Searching Sequence data."));
        SetProgressField(QStringLiteral("Line3"), QStringLiteral("Sequence : ") + sequence);
        SetProgressValue(0, int64_t(units.size()) - 1);

        // One ordered query per sequence, cut into its channels and fixtures as the rows come.
        size_t done = 0;
        bool inUnit = false;
        int64_t channel = 0, fixture = 0, slots = 0;
        RedundantMoveRow move;
        auto closeUnit = [&] {
            if (!inUnit)
                return;
            test.endChannel();
            inUnit = false;
            ++done;
            SetProgressValue(int64_t(done), int64_t(units.size()) - 1);
            if (done < units.size())
                SetProgressField(QStringLiteral("Line3"), QStringLiteral("Channel : ") + QString::number(units[done].first));
        };
        bool stopped = false;
        const bool ok = !listed
                        || db.SelectEach(
                            rowsSql, [&](SQLiteBinder& b) { b.Text(0, sequence); },
                            [&](const SQLiteRow& row) {
                                const int64_t c = row.Integer(0), f = row.Integer(1);
                                if (!inUnit || c != channel || f != fixture) {
                                    closeUnit();
                                    if (ShouldStop()) {
                                        stopped = true;
                                        return false;
                                    }
                                    channel = c;
                                    fixture = f;
                                    log.Push(QStringLiteral("-------------------------------------"));
                                    log.Push(heading(channel, fixture));
                                    test.startChannel();
                                    inUnit = true;
                                    slots = std::clamp<int64_t>(row.Integer(3), 0, kSlots);
                                }
                                move.CueNumber = row.Text(2);
                                move.NumParameters = row.Integer(3);
                                move.DimmerParameterNumber = row.Integer(4);
                                // The intensity slot is read even past the parameter count.
                                const int64_t dimmer = move.DimmerParameterNumber;
                                const int64_t values = dimmer > slots && dimmer <= kSlots ? dimmer : slots;
                                move.Names.resize(size_t(slots));
                                move.Values.resize(size_t(values));
                                move.Presets.resize(size_t(slots));
                                for (int64_t n = 0; n < slots; ++n) {
                                    move.Names[size_t(n)] = row.Text(kFirstName + int(n));
                                    move.Presets[size_t(n)] = row.Text(kFirstPreset + int(n));
                                }
                                for (int64_t n = 0; n < values; ++n)
                                    move.Values[size_t(n)] = row.Text(kFirstValue + int(n));
                                test.step(move);
                                return true;
                            });
        if (stopped)
            return;
        if (!ok)
            databaseError(db);
        closeUnit();
        SetProgressField(QStringLiteral("Total"), qint64(s));
        if (mInput.abortOperation->load()) {
            mAborted.store(true);
            return;
        }
    }
    log.Push(QStringLiteral("Processing took : ") + fw::Str(double(clock.nsecsElapsed()) / 1e9) + QStringLiteral(" Seconds"));
}
