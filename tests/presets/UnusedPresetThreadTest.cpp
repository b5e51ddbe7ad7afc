/*
 * Runs an UnusedPresetThread over a show database and checks which presets it reports as not used
 * by the chosen sequences. The fixture creates the CueData and PresetData tables; helpers add
 * presets and their uses, then start a job, wait for it and return its log. Besides the plain
 * search, the tests cover the user's cancel and failing queries, where messages and progress are
 * compared too.
 */
#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "AnalysisPrompts.h"
#include "presets/analysis/UnusedPresetThread.h"

#include <gtest/gtest.h>

namespace {

// Holds the database and the collected prompts, both new for each test.
class UnusedPresetsSearch : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    AnalysisPrompts prompts;
    ScopedPrompts scoped{prompts};

    void SetUp() override
    {
        ASSERT_TRUE(show->CreateDatabase());
        for (const char* table : {"CueData", "PresetData"})
            ASSERT_TRUE(show->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QLatin1String(table)))));
    }
    void Exec(const QString& sql, const QVariantList& values)
    {
        auto stmt = show->Prepare(sql);
        // The ASSERT leaves just this helper, not the calling test, but the test is still marked
        // as failed.
        ASSERT_TRUE(stmt && stmt->SQLExecute(values)) << show->ErrorMessage().toStdString();
    }
    void AddPreset(const QString& type, int number, const QString& name, int channel = 1)
    {
        Exec(QStringLiteral("INSERT INTO PresetData (PresetType, PresetIDNumber, PresetName, Channel) VALUES (?, ?, ?, ?)"),
             {type, number, name, channel});
    }
    void AddUse(const QString& sequence, int slot, const QString& preset)
    {
        // The slot is written into the column name, since SQL allows placeholders for values but
        // not for names: slot 100 gives ParameterPreset100.
        Exec(QStringLiteral("INSERT INTO CueData (SequenceID, ParameterPreset%1) VALUES (?, ?)").arg(slot), {sequence, preset});
    }
    QStringList run(const QStringList& types, const QStringList& sequences, bool abort = false)
    {
        AnalysisJobInput in;
        in.show = show;
        in.presetTypes = types;
        in.sequences = sequences;
        // The job is built from the input after this and shares its flag and log, so the flag is
        // set before the start and the lines can be taken through the local input.
        in.abortOperation->store(abort);
        UnusedPresetThread job(in);
        EXPECT_TRUE(job.Start());
        EXPECT_TRUE(job.Wait(20000));
        EXPECT_EQ(job.Aborted(), abort);
        return in.log->Take();
    }
};

TEST_F(UnusedPresetsSearch, ListsThePresetsNoSequenceNamesInNumberOrder)
{
    // "red" and "Red" differ in case alone, and just "Red" is used, so reporting "red" shows that
    // names are compared with their case.
    AddPreset(QStringLiteral("CP"), 3, QStringLiteral("red"));
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"));
    // The same preset on a second channel; it must count once.
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"), 2);
    AddPreset(QStringLiteral("CP"), 2, QStringLiteral("Blue"));
    AddUse(QStringLiteral("S1"), 100, QStringLiteral("Red"));
    // Used in S2, which is not among the chosen sequences, so Blue is still reported.
    AddUse(QStringLiteral("S2"), 1, QStringLiteral("Blue"));
    const QStringList lines = run({QStringLiteral("CP"), QStringLiteral("FP")}, {QStringLiteral("S1")});
    // Two unused presets and the timing line. The type FP has no presets and adds nothing.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"CP - 2 Blue Not found in sequences.", "CP - 3 red Not found in sequences."}));
    EXPECT_TRUE(lines.at(2).startsWith(QStringLiteral("Processing took : ")));

    // No sequence chosen: every preset of the type is reported.
    EXPECT_EQ(run({QStringLiteral("CP")}, {}).size(), 4);
}

TEST_F(UnusedPresetsSearch, TheUsersCancelKeepsTheTypesLinesAndDropsTheTiming)
{
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"));
    AddPreset(QStringLiteral("FP"), 1, QStringLiteral("Front"));
    // The cancel is already set at the start, yet the first type is finished and its line kept;
    // the second type is not begun.
    EXPECT_EQ(run({QStringLiteral("CP"), QStringLiteral("FP")}, {QStringLiteral("S1")}, true),
              (QStringList{"CP - 1 Red Not found in sequences."}));
}

TEST_F(UnusedPresetsSearch, EachFailingCandidateQueryIsShownAndThePresetStaysACandidate)
{
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"));
    AddPreset(QStringLiteral("CP"), 2, QStringLiteral("Blue"));
    AddPreset(QStringLiteral("CP"), 3, QStringLiteral("Green"));
    // The sequences can be asked for, the slots cannot.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DROP TABLE CueData")));
    // Without the ParameterPreset columns each query for a preset's use fails, while the sequence
    // itself can still be found.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("CREATE TABLE CueData (SequenceID TEXT)")));
    AnalysisJobInput in;
    in.show = show;
    in.presetTypes = {QStringLiteral("CP")};
    in.sequences = {QStringLiteral("S1"), QStringLiteral("S2")};
    UnusedPresetThread job(in);
    QStringList bars;
    prompts.onMessage = [&] {
        const WorkerThread::Progress p = job.GetProgress();
        bars << QStringLiteral("%1/%2").arg(p.value).arg(p.maximum);
    };
    ASSERT_TRUE(job.Start());
    ASSERT_TRUE(job.Wait(20000));
    // Three presets asked for in two sequences. A preset whose query failed in S1 is asked for
    // again in S2, because a failure does not count as a use.
    ASSERT_EQ(prompts.messages().size(), 6);
    for (const QString& message : prompts.messages())
        EXPECT_TRUE(message.startsWith(QStringLiteral("Cue Data Database Error\nno such column"))) << message.toStdString();
    // The item bar keeps the last sequence's value until the next sequence's first candidate is done.
    EXPECT_EQ(bars, (QStringList{"0/2", "0/2", "1/2", "2/2", "0/2", "1/2"}));
    const QStringList lines = in.log->Take();
    EXPECT_EQ(lines.mid(0, 3), (QStringList{"CP - 1 Red Not found in sequences.", "CP - 2 Blue Not found in sequences.",
                                            "CP - 3 Green Not found in sequences."}));
}

} // namespace
