/*
 * Walks the cue data of the chosen sequences and pushes headings and findings to the job's line
 * queue. For each sequence it reads the distinct channel and fixture pairs, then loads the rows of
 * a pair in cue order and runs them through one RedundantMoveTest, whose sink is the same queue.
 * The column offsets have to match the list that rowsQuery builds. A stop request is read before
 * each pair, Cancel after each sequence.
 */
#include "presets/analysis/RedundentMovesThread.h"

#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteRow.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "presets/analysis/RedundantMoveTest.h"

#include <QElapsedTimer>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kSlots = RedundantMoveTest::kMaxSlots;
// Columns of the rows query: three fixed ones, then names, values and presets of every slot.
constexpr int kFirstName = 3;
// With 100 slots the values start at column 103 and the presets at 203, counted from 0.
constexpr int kFirstValue = kFirstName + kSlots;
constexpr int kFirstPreset = kFirstValue + kSlots;

// Channel and Fixture are compared with IS, because = would not match a NULL. The families must
// stay in the order names, values, presets, and rowID settles ties between rows with the same cue
// and part number.
QString rowsQuery()
{
    QString columns = QStringLiteral("CueNumber, NumParameters, DimmerParameterNumber");
    for (const char* family : {"ParameterName", "ParameterValue", "ParameterPreset"})
        for (int n = 1; n <= kSlots; ++n)
            columns += QStringLiteral(", %1%2").arg(QLatin1String(family)).arg(n);
    // Cue order decides what is redundant, so the parts of a cue go in number order.
    return QStringLiteral("SELECT ") + columns
           + QStringLiteral(" FROM CueData WHERE SequenceID = ?1 AND Channel IS ?2 AND Fixture IS ?3 ORDER BY "
                            "CueNumberAsNumeric, CAST(Part AS INTEGER), rowID");
}

// A channel or a fixture of the sequence, as its cue rows hold it (NULL too).
struct Unit {
    // Kept as variants so that a NULL goes back into the rows query as NULL rather than 0.
    QVariant channel, fixture;
};

// Channel 12 with fixture 3 gives 12/3; a fixture of 0, or a NULL that toLongLong reads as 0,
// leaves only the channel.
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
    // One test serves the whole run; startChannel clears it between channels.
    RedundantMoveTest test([&log](const QString& line) { log.Push(line); });
    const QString rowsSql = rowsQuery();

    SetProgressField(QStringLiteral("Line1"), QStringLiteral("Searching for redundent moves"));
    // The maximum is the last index, so three sequences give 2.
    SetProgressField(QStringLiteral("TotalMaximum"), qint64(mInput.sequences.size() - 1));
    for (qsizetype s = 0; s < mInput.sequences.size(); ++s) {
        const QString& sequence = mInput.sequences.at(s);
        std::vector<Unit> units;
        if (!db.SelectEach(
                QStringLiteral("SELECT DISTINCT Channel, Fixture FROM CueData WHERE SequenceID = ?1 ORDER BY Channel, Fixture"),
                [&](SQLiteBinder& b) { b.Text(0, sequence); },
                [&](const SQLiteRow& row) {
                    units.push_back({row.Value(0), row.Value(1)});
                    return true;
                }))
            databaseError(db);
        SetProgressField(QStringLiteral("Line2"), QStringLiteral("Searching Sequence data."));
        SetProgressField(QStringLiteral("Line3"), QStringLiteral("Sequence : ") + sequence);
        const int64_t lastUnit = int64_t(units.size()) - 1;
        // The item bar keeps the last sequence's count until this one's first channel is done.
        SetProgressValue(GetProgress().value, lastUnit);

        for (size_t u = 0; u < units.size(); ++u) {
            // Leaves without the timing line and without setting mAborted, which is kept for the
            // user's Cancel.
            if (ShouldStop())
                return;
            const Unit& unit = units[u];
            // The rows are gathered before the test runs, so a read that fails halfway can be
            // dropped whole.
            std::vector<RedundantMoveRow> moves;
            int64_t slots = 0;
            const bool ok = db.SelectEach(
                rowsSql,
                [&](SQLiteBinder& b) {
                    // Binder index 0 is ?1, so the three calls fill sequence, channel and fixture.
                    b.Text(0, sequence);
                    b.Variant(1, unit.channel);
                    b.Variant(2, unit.fixture);
                },
                [&](const SQLiteRow& row) {
                    // The first row's parameter count is the channel's.
                    if (moves.empty())
                        slots = std::clamp<int64_t>(row.Integer(1), 0, kSlots);
                    // The first-row test above relies on moves still being empty, so the row is
                    // appended after it.
                    RedundantMoveRow& move = moves.emplace_back();
                    move.CueNumber = row.Text(0);
                    move.NumParameters = row.Integer(1);
                    move.DimmerParameterNumber = row.Integer(2);
                    // The intensity slot is read even past the parameter count.
                    const int64_t dimmer = move.DimmerParameterNumber;
                    // With 20 slots and the intensity at 25, the values run to 25 while names and
                    // presets stop at 20; an intensity at 120 is past the table and leaves 20.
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
                    return true;
                });
            if (!ok) {
                databaseError(db);
                // Part of a channel could give false findings, so it is not tested; its heading
                // still goes to the log.
                moves.clear();
            }
            log.Push(QStringLiteral("-------------------------------------"));
            log.Push(heading(unit.channel.toLongLong(), unit.fixture.toLongLong()));
            test.startChannel();
            if (!moves.empty()) {
                for (const RedundantMoveRow& move : moves)
                    test.step(move);
                test.endChannel();
            }
            SetProgressValue(int64_t(u + 1), lastUnit);
            if (u + 1 < units.size())
                SetProgressField(QStringLiteral("Line3"),
                                 QStringLiteral("Channel : ") + QString::number(units[u + 1].channel.toLongLong()));
        }
        SetProgressField(QStringLiteral("Total"), qint64(s));
        if (mInput.abortOperation->load()) {
            mAborted.store(true);
            return;
        }
    }
    log.Push(QStringLiteral("Processing took : ") + fw::Str(double(clock.nsecsElapsed()) / 1e9) + QStringLiteral(" Seconds"));
}
