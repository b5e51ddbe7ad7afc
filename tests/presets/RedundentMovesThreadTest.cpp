/*
 * Runs a RedundentMovesThread over a small show database and checks the lines it logs, the
 * messages it raises and the state it ends in. The fixture creates an empty CueData table before
 * each test. A test then adds rows, packs the show and a list of sequences into a job input, and
 * hands the job to a helper that starts it, waits for it and takes its log. Error messages raised
 * during a run are gathered by the prompts object. Rows must be in place before the job starts,
 * because the job works on the same database object.
 */
#include "AnalysisPrompts.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "presets/analysis/RedundentMovesThread.h"

#include <gtest/gtest.h>

namespace {

// Each test gets its own fixture object, so no rows, messages or log lines pass from one test to
// the next.
class RedundantMovesSearch : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    AnalysisPrompts prompts;
    // Built from prompts, so it has to be declared after it; members are destroyed in reverse
    // order, which ends this one while prompts still exists.
    ScopedPrompts scoped{prompts};

    void SetUp() override
    {
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test runs against a
        // missing table.
        ASSERT_TRUE(show->CreateDatabase());
        ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QStringLiteral("CueData")))));
    }

    // A row with slot 1 the intensity and slot 2 Pan.
    void AddRow(const QString& sequence, int channel, int fixture, double cue, const QString& part, const QString& dim,
                const QString& pan)
    {
        // The parameter count (2), the intensity slot (1) and the intensity's preset 'I' are fixed
        // in the SQL; the nine placeholders must match the nine bound values in order.
        auto stmt = show->Prepare(QStringLiteral(
            "INSERT INTO CueData (SequenceID, Channel, Fixture, CueNumber, CueNumberAsNumeric, Part, NumParameters, "
            "DimmerParameterNumber, ParameterName1, ParameterValue1, ParameterPreset1, ParameterName2, ParameterValue2, "
            "ParameterPreset2) VALUES (?, ?, ?, ?, ?, ?, 2, 1, 'Dim', ?, 'I', 'Pan', ?, ?)"));
        ASSERT_TRUE(stmt);
        // The cue is bound twice, as text for CueNumber and as a number for CueNumberAsNumeric.
        // The Pan preset follows from the Pan value: "2" gives "P2", and an empty value gives a
        // null preset, so such a row carries no Pan data at all.
        ASSERT_TRUE(stmt->SQLExecute({sequence, channel, fixture, QString::number(cue), cue, part, dim, pan,
                                      pan.isEmpty() ? QString() : QStringLiteral("P") + pan}));
    }

    // Reads SQLite's count of rows inserted, updated or deleted since the connection was opened.
    // Equal values before and after a run mean that no row was written through this connection in
    // between; -1 stands for a query that returned no record set.
    int64_t totalChanges()
    {
        auto rs = show->SQLSelect(QStringLiteral("SELECT total_changes() AS n"));
        return rs ? rs->Field(QStringLiteral("n"))->IntegerValue() : -1;
    }

    // Takes the log after Wait has returned, so the lines are those of the whole run. EXPECT is
    // used because a fatal ASSERT cannot appear in a function that returns a value.
    QStringList run(RedundentMovesThread& job)
    {
        EXPECT_TRUE(job.Start());
        EXPECT_TRUE(job.Wait(20000));
        return job.Input().log->Take();
    }

    // Returned by value, so a test can change its own copy, for example drop the show, before
    // building the job.
    AnalysisJobInput input(const QStringList& sequences)
    {
        AnalysisJobInput in;
        in.show = show;
        in.sequences = sequences;
        return in;
    }
};

TEST_F(RedundantMovesSearch, WalksEachSequenceByChannelInCueOrderAndTimesTheRun)
{
    // Channel 7 is stored ahead of channel 5, so the expected order 5, 7 cannot come from the
    // order of insertion.
    for (const char* s : {"S1", "S2"}) {
        AddRow(QLatin1String(s), 7, 0, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
        AddRow(QLatin1String(s), 5, 0, 1, QStringLiteral("0"), QStringLiteral("Full"), QStringLiteral("1"));
    }
    // Channel 5 of S1 moves in the dark in cue 2 and stays dark; the parts of cue 3 come in number order.
    AddRow(QStringLiteral("S1"), 5, 0, 3, QStringLiteral("10"), QStringLiteral(""), QStringLiteral("4"));
    // Cue 2 is stored after a row of cue 3, so the walk has to sort by cue to report P2 first.
    AddRow(QStringLiteral("S1"), 5, 0, 2, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"));
    // As text "10" sorts before "9", and part 10 was also stored first; P3 ahead of P4 therefore
    // shows that parts are compared as numbers. The empty intensity in both parts keeps the 0 of
    // cue 2, so both moves are dark.
    AddRow(QStringLiteral("S1"), 5, 0, 3, QStringLiteral("9"), QStringLiteral(""), QStringLiteral("3"));
    // Taken after the last insert, so that the test's own writes are not counted.
    const int64_t before = totalChanges();
    RedundentMovesThread job(input({QStringLiteral("S1"), QStringLiteral("S2")}));
    const QStringList lines = run(job);
    ASSERT_EQ(job.GetState(), WorkerThread::State::Finished) << job.ErrorMessage().toStdString();
    const QString bar = QStringLiteral("-------------------------------------");
    // Eight lines for channel 5 of S1, two for each of the other three channels, and the timing
    // line: 8 + 6 + 1 = 15.
    ASSERT_EQ(lines.size(), 15) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{bar, "CHANNEL : 5", "Redundent Move - Cue : 2", "    Parameter : Pan Preset/Value : P2",
                           "Redundent Move - Cue : 3", "    Parameter : Pan Preset/Value : P3", "Redundent Move - Cue : 3",
                           "    Parameter : Pan Preset/Value : P4"}));
    EXPECT_EQ(lines.mid(8, 6), (QStringList{bar, "CHANNEL : 7", bar, "CHANNEL : 5", bar, "CHANNEL : 7"}));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Processing took : "))) << lines.last().toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" Seconds")));
    EXPECT_EQ(totalChanges(), before);
    EXPECT_EQ(job.GetProgress().fields.value(QStringLiteral("Total")).toLongLong(), 1);
}

// The intensity slot may lie past the parameter count: its level still
// decides whether the channel is lit.
TEST_F(RedundantMovesSearch, AnIntensitySlotPastTheParameterCountIsStillRead)
{
    // Three parameters are declared but the intensity sits in slot 5, which holds 'Full' in each
    // row. Slots 1, 3 and 4 are left unset.
    auto stmt = show->Prepare(
        QStringLiteral("INSERT INTO CueData (SequenceID, Channel, Fixture, CueNumber, CueNumberAsNumeric, Part, NumParameters, "
                       "DimmerParameterNumber, ParameterName2, ParameterValue2, ParameterPreset2, ParameterValue5) "
                       "VALUES ('S1', 5, 0, ?, ?, '0', 3, 5, 'Pan', ?, ?, 'Full')"));
    ASSERT_TRUE(stmt);
    // Pan gets a new value and preset in each cue (1 and P1, 2 and P2, 3 and P3), so a walk that
    // missed slot 5 would have moves to report. No report means the channel was taken as lit.
    for (int cue = 1; cue <= 3; ++cue)
        ASSERT_TRUE(stmt->SQLExecute({QString::number(cue), cue, QString::number(cue), QStringLiteral("P%1").arg(cue)}));
    RedundentMovesThread job(input({QStringLiteral("S1")}));
    const QStringList lines = run(job);
    ASSERT_EQ(job.GetState(), WorkerThread::State::Finished) << job.ErrorMessage().toStdString();
    EXPECT_FALSE(lines.join('|').contains(QStringLiteral("Redundent Move"))) << lines.join('|').toStdString();
}

TEST_F(RedundantMovesSearch, FixturesOfOneChannelAreWalkedApart)
{
    // The rows of the two fixtures interleave by cue. Walked as one channel, the 50 of fixture 13
    // would light the channel between the two dark rows of fixture 12, and its Pan of 9 would make
    // cue 2 look like a move.
    AddRow(QStringLiteral("S1"), 0, 12, 1, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    AddRow(QStringLiteral("S1"), 0, 13, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("9"));
    AddRow(QStringLiteral("S1"), 0, 12, 2, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1"));
    RedundentMovesThread job(input({QStringLiteral("S1")}));
    const QStringList lines = run(job);
    // Fixture 12 starts dark, so its first row is reported with both slots. Cue 2 repeats the same
    // values and adds nothing.
    EXPECT_EQ(lines.mid(0, 6), (QStringList{"-------------------------------------", "CHANNEL : 0/12", "Redundent Move - Cue : 1",
                                            "    Parameter : Dim Preset/Value : I", "    Parameter : Pan Preset/Value : P1",
                                            "-------------------------------------"}));
    EXPECT_EQ(lines.at(6), QStringLiteral("CHANNEL : 0/13"));
    // Five lines for fixture 12, two for fixture 13 and the timing line.
    EXPECT_EQ(lines.size(), 8);
}

TEST_F(RedundantMovesSearch, TheUsersCancelEndsAfterTheSequenceWithoutTheTimingLine)
{
    AddRow(QStringLiteral("S1"), 5, 0, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
    AddRow(QStringLiteral("S1"), 6, 0, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
    AddRow(QStringLiteral("S2"), 5, 0, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
    RedundentMovesThread job(input({QStringLiteral("S1"), QStringLiteral("S2")}));
    // Set before the start, yet both channels of S1 are still walked: this flag takes effect
    // between sequences, unlike Cancel, which stops the run at a channel.
    job.Input().abortOperation->store(true);
    const QStringList lines = run(job);
    EXPECT_TRUE(job.Aborted());
    EXPECT_EQ(lines, (QStringList{"-------------------------------------", "CHANNEL : 5", "-------------------------------------",
                                  "CHANNEL : 6"}));
}

TEST_F(RedundantMovesSearch, WithoutCueDataEachSequenceReportsTheErrorAndTheRunStillEnds)
{
    // With the table gone the channels cannot even be listed, so there is one message for each
    // sequence and no channel heading. The timing line is still written because a failed sequence
    // does not end the run.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DROP TABLE CueData")));
    RedundentMovesThread job(input({QStringLiteral("S1"), QStringLiteral("S2")}));
    const QStringList lines = run(job);
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_TRUE(prompts.messages().at(0).startsWith(QStringLiteral("CueData Database Error\nno such table")))
        << prompts.messages().at(0).toStdString();
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Processing took : ")));
}

TEST_F(RedundantMovesSearch, EachChannelWhoseRowsCannotBeReadIsShownAndStillHeaded)
{
    // The channels can be listed, their rows cannot be read.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DROP TABLE CueData")));
    // These three columns are enough to list the channels of a sequence, while the query for a
    // channel's rows fails on a column that does not exist.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("CREATE TABLE CueData (SequenceID TEXT, Channel INTEGER, Fixture INTEGER)")));
    ASSERT_TRUE(show->SQLExecute(QStringLiteral(
        "INSERT INTO CueData VALUES ('S1', 7, 0), ('S1', 5, 0), ('S1', 6, 0), ('S1', 5, 0), ('S2', 5, 0), ('S2', 8, 0)")));
    RedundentMovesThread job(input({QStringLiteral("S1"), QStringLiteral("S2")}));
    QStringList bars;
    // Notes the job's progress at the moment of each message, which shows how far the bar had
    // moved when that channel failed.
    prompts.onMessage = [&] {
        const WorkerThread::Progress p = job.GetProgress();
        bars << QStringLiteral("%1/%2").arg(p.value).arg(p.maximum);
    };
    const QStringList lines = run(job);
    // Three channels in S1 and two in S2; channel 5 is stored twice in S1 but is walked once.
    ASSERT_EQ(prompts.messages().size(), 5);
    for (const QString& message : prompts.messages())
        EXPECT_TRUE(message.startsWith(QStringLiteral("CueData Database Error\nno such column"))) << message.toStdString();
    // The item bar keeps the last sequence's value until the next sequence's first channel is done.
    EXPECT_EQ(bars, (QStringList{"0/2", "1/2", "2/2", "3/1", "1/1"}));
    const QString bar = QStringLiteral("-------------------------------------");
    // A bar and a heading for each of the five channels, plus the timing line.
    ASSERT_EQ(lines.size(), 11) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(0, 10),
              (QStringList{bar, "CHANNEL : 5", bar, "CHANNEL : 6", bar, "CHANNEL : 7", bar, "CHANNEL : 5", bar, "CHANNEL : 8"}));
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("Processing took : ")));
}

TEST_F(RedundantMovesSearch, AStopRequestEndsTheRunAtTheNextChannel)
{
    for (int channel = 1; channel <= 50; ++channel)
        AddRow(QStringLiteral("S1"), channel, 0, 1, QStringLiteral("0"), QStringLiteral("50"), QStringLiteral("1"));
    RedundentMovesThread job(input({QStringLiteral("S1")}));
    // Requested before Start, and the request still holds once the run begins: none of the 50
    // channels is headed and no timing line is written.
    job.Cancel();
    const QStringList lines = run(job);
    EXPECT_EQ(job.GetState(), WorkerThread::State::Cancelled);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(RedundantMovesSearch, AJobWithoutAShowEndsWithError)
{
    AnalysisJobInput in = input({QStringLiteral("S1")});
    // Resets the pointer in this copy of the input; the fixture keeps its own reference to the
    // database.
    in.show.reset();
    RedundentMovesThread job(in);
    const QStringList lines = run(job);
    EXPECT_EQ(job.GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(job.ErrorMessage(), QStringLiteral("RedundentMovesThread.Run: no show database"));
    EXPECT_TRUE(lines.isEmpty());
}

} // namespace
