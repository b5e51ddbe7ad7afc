/*
 * Fills the in-memory ChannelData table from the show's CueData on a worker thread. ThreadRun
 * lists the distinct channel and fixture pairs, has the document build the sequence cue lists,
 * then walks each pair's rows in cue order, carrying slot values from row to row and inserting one
 * tracked row per source row. All inserts share one transaction, which is committed at the end or
 * rolled back in CleanUp. Settings, column lists and cue lists come through
 * ITrackedCueDataDocument, which also receives progress and errors when no dialog is set.
 */
#include "cues/tracking/CTrackedCueDataThread.h"

#include "common/modAppGlobals.h"
#include "cues/tracking/CTrackedCueData.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "cues/tracking/ProgressReport.h"
#include "cues/tracking/TrackingRules.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteBinder.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteRow.h"
#include "db/ShowDBQuery.h"
#include "platform/runtime/OrvException.h"

#include <QHash>
#include <algorithm>
#include <functional>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

void log(const QString& line) { modAppGlobals::WriteDebugLog(line, true); }

} // namespace

CTrackedCueDataThread::CTrackedCueDataThread(std::shared_ptr<ITrackedCueDataDocument> document)
    : mProgressDocument(std::move(document))
{
    // Both connections are taken here, on the thread that creates the pass, and kept for its whole
    // life. A null document is accepted at this point and raises an exception in Run.
    if (mProgressDocument) {
        mShowDB = mProgressDocument->ShowDB();
        mTrackedCueData = mProgressDocument->TrackedCueData();
    }
}

// The pass must end before the members it reads go.
CTrackedCueDataThread::~CTrackedCueDataThread() { StopAndWait(); }

void CTrackedCueDataThread::ProcessTrackedCueData()
{
    // A thread that cannot be created is reported by the standard library as std::system_error. It
    // is turned into an OrvException so that callers have one type to catch; an OrvException is
    // rethrown as the same object under this method's name.
    try {
        Start();
    } catch (const std::system_error&) {
        throw OrvException(QStringLiteral("CTrackedCueDataThread.ProcessTrackedCueData"));
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueDataThread.ProcessTrackedCueData"));
        throw;
    }
}

// The maximum is the last index, not the number of pairs: 5 pairs give 4, and no pairs give -1.
void CTrackedCueDataThread::SetProgressMaximum(int64_t maximum)
{
    // Stored first because SetProgressValue divides by it.
    mProgressMaximum.store(maximum);
    WorkerThread::SetProgressValue(0, maximum);
    if (mProgressDialog)
        mProgressDialog->SetProgressMaximum(maximum);
}

void CTrackedCueDataThread::SetProgressValue(int64_t value)
{
    const int64_t maximum = mProgressMaximum.load();
    WorkerThread::SetProgressValue(value, maximum);
    if (mProgressDialog) {
        mProgressDialog->SetProgressValue(value);
        return;
    }
    if (!mProgressDocument)
        return;
    // A single pair gives a maximum of 0, so the division is guarded and the percentage stays 0.
    // The cast drops the fraction: 2 of 3 gives 66.
    const int64_t percent = maximum == 0 ? 0 : int64_t(double(value) / double(maximum) * 100.0);
    mProgressDocument->SetTrackedCueDataProgressPercent(percent);
}

void CTrackedCueDataThread::SetDatabaseError(const QString& message)
{
    // A dialog takes precedence over the document, as in SetProgressValue, so a message goes to
    // one of them and not to both.
    if (mProgressDialog) {
        mProgressDialog->SetDatabaseError(message);
        return;
    }
    if (mProgressDocument)
        mProgressDocument->SetTrackedCueDataProgressErrorMsg(message);
}

void CTrackedCueDataThread::Run()
{
    if (!mProgressDocument)
        throw NilObjectException(QStringLiteral("CTrackedCueDataThread.Event_Run"));
    // This affects the log line alone; ThreadRun reads the control type again for its own
    // decision. Any type other than "tracking" is logged as Intensity.
    log(mProgressDocument->GetConsoleControlType().compare(QLatin1String("tracking"), Qt::CaseInsensitive) == 0
            ? QStringLiteral("CTrackedCueDataThread - Tracking")
            : QStringLiteral("CTrackedCueDataThread - Intensity"));
    ThreadRun();
}

namespace {

// Highest slot number of a row. It sizes the carry, output and flag vectors and bounds the slot
// count read from the show, so these have to change together.
constexpr int64_t kSlots = 100;
constexpr int64_t kRowsBetweenCancelChecks = 1000;

// The pair's rows. A missing number is stored as 0 by the grandMA2 import
// (and a missing fixture by the Vx76 one) and left NULL by the others, so the
// show's format says which form finds it. `format` is asked only for a pair
// with a missing number. Empty when no form applies: the pair is not read.
QString pairQuery(const QString& columns, int64_t channel, int64_t fixture, const std::function<int64_t()>& format)
{
    using namespace TrackingRules;
    // Carrying depends on this order: rows of one sequence must be adjacent, and within it cues
    // and parts must ascend, or a value would be carried from a later cue into an earlier one.
    const QString order = QStringLiteral(" ORDER BY SequenceID,CueNumberAsNumeric,Part");
    const QString head = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM CueData WHERE ");
    if (channel > 0 && fixture > 0)
        return head + QStringLiteral("Channel = ") + QString::number(channel) + QStringLiteral(" AND Fixture = ")
               + QString::number(fixture) + order;
    if (channel > 0 && fixture == 0) {
        // Channel 5 without a fixture becomes "Channel = 5 AND Fixture = 0" for GrandMA2 and Vx76,
        // and "Channel = 5 AND Fixture IS NULL" for other formats.
        const int64_t f = format();
        return head + QStringLiteral("Channel = ") + QString::number(channel)
               + (f == GrandMA2 || f == Vx76 ? QStringLiteral(" AND Fixture = 0") : QStringLiteral(" AND Fixture IS NULL"))
               + order;
    }
    // Here GrandMA2 alone is matched by 0. A missing channel is looked for as NULL in the other
    // formats, Vx76 included.
    if (channel == 0 && fixture > 0)
        return head + (format() == GrandMA2 ? QStringLiteral("Channel = 0") : QStringLiteral("Channel IS NULL"))
               + QStringLiteral(" AND Fixture = ") + QString::number(fixture) + order;
    // Reached by the pair 0/0 and by any pair with a negative number.
    return QString();
}

// One prepared insert per column signature: the number of slots a row uses
// and whether its effect columns are written.
QString insertSql(int64_t slots, bool effects)
{
    // The binder in ThreadRun fills the marks by position, so the order of names here and the
    // order of its calls must change together.
    QString columns = QStringLiteral("Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,NumParameters,"
                                     "DimmerParameterNumber,DimmerLevelTracked");
    // The ten fixed columns named above. Each slot adds 6 more, or 9 with effects, so 2 slots need
    // 22 marks without effects and 28 with them.
    int count = 10;
    for (int64_t i = 1; i <= slots; ++i) {
        const QString n = QString::number(i);
        columns += QStringLiteral(",ParameterName") + n + QStringLiteral(",ParameterValue") + n
                   + QStringLiteral(",ParameterPreset") + n + QStringLiteral(",ParameterPresetID") + n
                   + QStringLiteral(",ParameterTracked") + n;
        count += 5;
        if (effects) {
            columns += QStringLiteral(",ParameterEffect") + n + QStringLiteral(",ParameterEffectID") + n
                       + QStringLiteral(",ParameterEffectData") + n;
            count += 3;
        }
        columns += QStringLiteral(",ParameterFlags") + n;
        ++count;
    }
    QString marks;
    for (int i = 0; i < count; ++i)
        marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return QStringLiteral("INSERT INTO ChannelData (") + columns + QStringLiteral(") VALUES (") + marks + QStringLiteral(")");
}

// Where the pair's query puts each column; found once per pair.
struct RowColumns {
    // Positions are looked up rather than fixed because the select list can differ from pair to
    // pair, naming only the parameter groups in use.
    int channel, fixture, fixtureType, cueNumber, cueNumberAsNumeric, part, sequenceID, numParameters, dimmerParameterNumber,
        dimmerLevelTracked;
    struct Slot {
        int name, value, preset, presetID, effect, effectID, effectData;
    };
    std::vector<Slot> slots; // index 0 is slot 1

    explicit RowColumns(const SQLiteRow& row)
    {
        channel = row.ColumnIndex(QStringLiteral("Channel"));
        fixture = row.ColumnIndex(QStringLiteral("Fixture"));
        fixtureType = row.ColumnIndex(QStringLiteral("FixtureType"));
        cueNumber = row.ColumnIndex(QStringLiteral("CueNumber"));
        cueNumberAsNumeric = row.ColumnIndex(QStringLiteral("CueNumberAsNumeric"));
        part = row.ColumnIndex(QStringLiteral("Part"));
        sequenceID = row.ColumnIndex(QStringLiteral("SequenceID"));
        numParameters = row.ColumnIndex(QStringLiteral("NumParameters"));
        dimmerParameterNumber = row.ColumnIndex(QStringLiteral("DimmerParameterNumber"));
        dimmerLevelTracked = row.ColumnIndex(QStringLiteral("DimmerLevelTracked"));
        // Seven lookups by name for each of 100 slots, which is why this is done once per pair and
        // not once per row.
        for (int64_t i = 1; i <= kSlots; ++i) {
            const QString n = QString::number(i);
            slots.push_back(
                {row.ColumnIndex(QStringLiteral("ParameterName") + n), row.ColumnIndex(QStringLiteral("ParameterValue") + n),
                 row.ColumnIndex(QStringLiteral("ParameterPreset") + n), row.ColumnIndex(QStringLiteral("ParameterPresetID") + n),
                 row.ColumnIndex(QStringLiteral("ParameterEffect") + n), row.ColumnIndex(QStringLiteral("ParameterEffectID") + n),
                 row.ColumnIndex(QStringLiteral("ParameterEffectData") + n)});
        }
    }
};

} // namespace

// Runs on the worker thread. A failed insert, index build or commit is reported and the pass goes
// on, while an OrvException ends it, with mThreadFinished still false.
void CTrackedCueDataThread::ThreadRun()
{
    using namespace TrackingRules;
    try {
        if (!mShowDB)
            throw NilObjectException(QStringLiteral("CTrackedCueDataThread.ThreadRun"));

        // The pairs are collected before any row is read, because the progress maximum needs their
        // number.
        std::vector<std::pair<int64_t, int64_t>> pairs;
        const QString pairSql = QStringLiteral("SELECT DISTINCT Channel, Fixture FROM CueData");
        if (auto rs = mShowDB->SQLSelect(pairSql)) {
            // In the order the show returns them; a missing number reads as 0.
            for (; !rs->AfterLastRow(); rs->MoveNext())
                pairs.emplace_back(rs->Field(QStringLiteral("Channel"))->IntegerValue(),
                                   rs->Field(QStringLiteral("Fixture"))->IntegerValue());
        } else {
            log(ShowDBQuery::SelectErrorLine(*mShowDB, pairSql));
        }
        // Converted to a signed type before the subtraction; an unsigned size of 0 minus 1 would
        // wrap to a huge maximum.
        SetProgressMaximum(int64_t(pairs.size()) - 1);
        // Must come before the loop, which looks up these lists for each row. It also runs when
        // there are no pairs, so the document still gets its cue lists.
        mProgressDocument->BuildSequenceCueLists();

        if (!pairs.empty()) {
            // Checked only when there are pairs: a show without cue data finishes without needing
            // the tracked database.
            if (!mTrackedCueData)
                throw NilObjectException(QStringLiteral("CTrackedCueDataThread.ThreadRun"));
            // One reading for the whole pass, so every row is tracked alike.
            const int64_t format = mProgressDocument->GetConsoleDataFormat();
            const bool tracking
                = mProgressDocument->GetConsoleControlType().compare(QLatin1String("tracking"), Qt::CaseInsensitive) == 0;
            const bool effects = format == GrandMA2;
            // One transaction around all pairs lets CleanUp take back every row of a pass that
            // does not reach the commit.
            mTrackedCueData->BeginTransaction();
            // Built again from the finished rows, before the commit. A reader
            // walking the table now keeps the drop from running; the index is
            // then kept up row by row, to the same rows.
            const bool cueIndexDropped = CTrackedCueData::DropCueIndex(*mTrackedCueData);

            bool insertFailed = false;
            QString lastError;
            QString previousSequence;
            // One entry more than kSlots, so that slots are indexed by their own numbers 1 to 100;
            // entry 0 is unused. The same holds for outputs and flags.
            std::vector<SlotCarry> carry(size_t(kSlots) + 1);
            QHash<int64_t, SQLitePreparedStatementPtr> inserts;
            std::vector<SlotOutput> outputs(size_t(kSlots) + 1);
            std::vector<int64_t> flags(size_t(kSlots) + 1);

            for (size_t i = 0; i < pairs.size(); ++i) {
                Checkpoint();
                const auto [channel, fixture] = pairs[i];
                log(QStringLiteral("Channel/Fixture = ") + QString::number(channel) + QLatin1Char('/')
                    + QString::number(fixture));
                // Reported as a pair begins: four pairs show 0, 33, 66 and 100 percent, the last
                // while its rows are still to be read.
                SetProgressValue(int64_t(i));
                const QString sql = pairQuery(mProgressDocument->GetSQLCueDataColumnsForChannelFixture(channel, fixture), channel,
                                              fixture, [&] { return mProgressDocument->GetConsoleDataFormat(); });
                if (sql.isEmpty())
                    continue;

                // Needed besides the reset on a change of sequence: the next pair often starts in
                // the sequence the last one ended in, and that comparison would not notice the new
                // pair.
                std::fill(carry.begin(), carry.end(), SlotCarry{});
                std::optional<RowColumns> at;
                const bool walked = mShowDB->SelectEach(sql, {}, [&](const SQLiteRow& row) {
                    // Row number 0 also divides evenly by 1000, so it is excluded; the request is
                    // looked at on rows 1000, 2000 and so on. Returning false ends the walk, and
                    // the next Checkpoint follows before anything is committed.
                    if (row.RowNumber() > 0 && row.RowNumber() % kRowsBetweenCancelChecks == 0 && CancelRequested())
                        return false;
                    // The positions come from the first row, as a statement's columns stay the
                    // same for all its rows. A pair without rows never needs them.
                    if (!at)
                        at.emplace(row);
                    // The count comes from the show's data and is used as an index. A stored 130
                    // becomes 100 and -1 becomes 0, which keeps every access inside the vectors.
                    const int64_t slots = std::clamp<int64_t>(row.Integer(at->numParameters), 0, kSlots);
                    const QString sequenceID = row.Text(at->sequenceID);
                    const double cueNumber = row.Double(at->cueNumberAsNumeric);
                    const QString part = row.Text(at->part);
                    double level = row.Double(at->dimmerLevelTracked);
                    const int64_t dimmerSlot = row.Integer(at->dimmerParameterNumber);

                    // The list is called with the level as read, before a slot below may set it to
                    // 0 for the inserted row.
                    if (auto list = mProgressDocument->GetSequenceTrackedCueListArray(sequenceID)) {
                        if (tracking) {
                            list->TrackLevel(channel, fixture, cueNumber, PartNumber(part), level);
                        } else {
                            list->SetLevel(channel, fixture, cueNumber, PartNumber(part), level);
                        }
                    } else {
                        // Only the cue list goes without this level; the row itself is still
                        // carried and inserted below.
                        log(QStringLiteral("Channel has data not in cue list. Chan:") + QString::number(row.Integer(at->channel))
                            + QStringLiteral(" Seq:") + sequenceID + QStringLiteral(" Cue:") + row.Text(at->cueNumber));
                    }
                    // Sequences are independent, so values must not run from the last cue of one
                    // into the first cue of the next. Case is ignored, as in the cue list lookup.
                    if (sequenceID.compare(previousSequence, Qt::CaseInsensitive) != 0)
                        std::fill(carry.begin(), carry.end(), SlotCarry{});
                    previousSequence = sequenceID;

                    const bool subs = sequenceID.compare(QLatin1String("SUBS"), Qt::CaseInsensitive) == 0;
                    // Slots above this row's count are left untouched. After a row with 8 slots
                    // and one with 5, the carry of slots 6 to 8 still stands for a later row of
                    // the same sequence.
                    for (int64_t s = 1; s <= slots; ++s) {
                        // Slot numbers start at 1 while the vector of positions starts at 0.
                        const RowColumns::Slot& c = at->slots[size_t(s - 1)];
                        SlotInput in{row.Text(c.name),   row.Text(c.value),    row.Text(c.preset),    row.Text(c.presetID),
                                     row.Text(c.effect), row.Text(c.effectID), row.Text(c.effectData)};
                        outputs[size_t(s)] = CarrySlot(format, tracking, subs, in, carry[size_t(s)]);
                        // One slot is enough to set the level to 0, and no later slot restores it.
                        // The insert must therefore come after the whole loop.
                        if (outputs[size_t(s)].zeroDimmerLevel)
                            level = 0;
                        flags[size_t(s)] = SlotFlags(format, s, dimmerSlot, in.preset, in.value, in.presetID);
                    }

                    // Slot count and effect bit share one number without collisions: 12 slots give
                    // 24 without effects and 25 with them. Rows with equal counts reuse one
                    // prepared statement across pairs.
                    const int64_t key = slots * 2 + (effects ? 1 : 0);
                    auto insert = inserts.value(key);
                    if (!insert) {
                        // A statement that could not be prepared is not kept, so the next row with
                        // the same key tries again. The row counts as a failed insert.
                        insert = mTrackedCueData->Prepare(insertSql(slots, effects));
                        if (insert)
                            inserts.insert(key, insert);
                    }
                    const bool inserted = insert && insert->Execute([&](SQLiteBinder& b) {
                        // Positions start at 0 and k advances with every call, so leaving out or
                        // moving one call would shift all values after it into the wrong columns.
                        int k = 0;
                        // The pair's numbers are written, not the row's, so a number the show
                        // leaves NULL is stored here as 0 whatever the format.
                        b.Integer(k++, channel);
                        b.Integer(k++, fixture);
                        b.Text(k++, row.Text(at->fixtureType));
                        b.Text(k++, row.Text(at->cueNumber));
                        b.Double(k++, cueNumber);
                        b.Text(k++, part);
                        b.Text(k++, sequenceID);
                        // The clamped count, so that NumParameters agrees with the slots actually
                        // written.
                        b.Integer(k++, slots);
                        b.Integer(k++, dimmerSlot);
                        b.Double(k++, level);
                        for (int64_t s = 1; s <= slots; ++s) {
                            const SlotOutput& o = outputs[size_t(s)];
                            b.Text(k++, o.name);
                            b.Text(k++, o.value);
                            b.Text(k++, o.preset);
                            b.Text(k++, o.presetID);
                            b.Boolean(k++, o.tracked);
                            // The same condition that chose the statement's columns in insertSql;
                            // the two must agree or the marks no longer line up.
                            if (effects) {
                                b.Text(k++, o.effect);
                                b.Text(k++, o.effectID);
                                b.Text(k++, o.effectData);
                            }
                            b.Integer(k++, flags[size_t(s)]);
                        }
                    });
                    if (!inserted) {
                        insertFailed = true;
                        lastError = mTrackedCueData->ErrorMessage();
                    }
                    // The walk goes on after a failed insert, so the remaining rows are still
                    // tried and the carry stays complete.
                    return true;
                });
                if (!walked)
                    log(ShowDBQuery::SelectErrorLine(*mShowDB, sql));
            }
            // A request to stop that cut the last pair's walk short is met here, before the index
            // is built and the rows are committed.
            Checkpoint();
            // A failed insert is told once, at the end, with the latest message.
            if (insertFailed)
                SetDatabaseError(QStringLiteral("Tracked Cue Data Insert error.") + QLatin1Char('\n') + lastError);
            // Skipped when the drop did not run, since the index then still exists and is already
            // up to date.
            if (cueIndexDropped && !CTrackedCueData::CreateCueIndex(*mTrackedCueData))
                SetDatabaseError(QStringLiteral("Tracked Cue Data Index Database Error") + QLatin1Char('\n')
                                 + mTrackedCueData->ErrorMessage());
            if (!mTrackedCueData->Commit())
                SetDatabaseError(QStringLiteral("Tracked Cue Data Commit error.") + QLatin1Char('\n')
                                 + mTrackedCueData->ErrorMessage());
        }
        // Set last, so a pass that threw on the way stays unfinished and its lists are not
        // adopted. The release order makes what was written before visible to a thread that reads
        // the flag with acquire.
        mThreadFinished.store(true, std::memory_order_release);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueDataThread.ThreadRun"));
        throw;
    }
}

// Does the same for every end state, going by the open transaction levels alone: after a
// successful commit of the only level there is nothing to undo. Levels are rolled back one at a
// time, and a rollback that fails ends the loop, which could otherwise run forever on a level that
// never closes.
void CTrackedCueDataThread::CleanUp(State endState)
{
    (void)endState;
    // A stopped or failed pass leaves none of its rows behind.
    if (!mTrackedCueData)
        return;
    // Every level the pass holds, those of a transaction SQLite ended itself too.
    while (mTrackedCueData->InnermostLevel() != 0)
        if (!mTrackedCueData->Rollback())
            break;
}
