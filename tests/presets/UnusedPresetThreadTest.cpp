#include "db/SQLiteDatabase.h"
#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBSchema.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "presets/analysis/UnusedPresetThread.h"

#include <gtest/gtest.h>

namespace {

class UnusedPresetsSearch : public ::testing::Test {
protected:
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    ScriptedPrompts prompts;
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
        ASSERT_TRUE(stmt && stmt->SQLExecute(values)) << show->ErrorMessage().toStdString();
    }
    void AddPreset(const QString& type, int number, const QString& name, int channel = 1)
    {
        Exec(QStringLiteral("INSERT INTO PresetData (PresetType, PresetIDNumber, PresetName, Channel) VALUES (?, ?, ?, ?)"),
             {type, number, name, channel});
    }
    void AddUse(const QString& sequence, int slot, const QString& preset)
    {
        Exec(QStringLiteral("INSERT INTO CueData (SequenceID, ParameterPreset%1) VALUES (?, ?)").arg(slot), {sequence, preset});
    }
    QStringList run(const QStringList& types, const QStringList& sequences, bool abort = false)
    {
        AnalysisJobInput in;
        in.show = show;
        in.presetTypes = types;
        in.sequences = sequences;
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
    AddPreset(QStringLiteral("CP"), 3, QStringLiteral("red"));
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"));
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"), 2);
    AddPreset(QStringLiteral("CP"), 2, QStringLiteral("Blue"));
    AddUse(QStringLiteral("S1"), 100, QStringLiteral("Red"));
    AddUse(QStringLiteral("S2"), 1, QStringLiteral("Blue"));
    const QStringList lines = run({QStringLiteral("CP"), QStringLiteral("FP")}, {QStringLiteral("S1")});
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
    EXPECT_EQ(run({QStringLiteral("CP"), QStringLiteral("FP")}, {QStringLiteral("S1")}, true),
              (QStringList{"CP - 1 Red Not found in sequences."}));
}

TEST_F(UnusedPresetsSearch, TheSequencesPresetTextsAgreeWithTheSlotQuery)
{
    AddUse(QStringLiteral("S1"), 7, QStringLiteral("Red"));
    AddUse(QStringLiteral("S1"), 8, QString());
    AddUse(QStringLiteral("S2"), 9, QStringLiteral("Blue"));
    bool failed = true;
    const QSet<QString> named = UnusedPresetThread::PresetTextsOfSequence(*show, QStringLiteral("S1"), failed);
    EXPECT_FALSE(failed);
    for (const QString& name : {QStringLiteral("Red"), QStringLiteral("red"), QStringLiteral("Blue"), QString()})
        EXPECT_EQ(named.contains(name), UnusedPresetThread::IsPresetNamedInSequence(*show, name, QStringLiteral("S1"), failed))
            << name.toStdString();
}

TEST_F(UnusedPresetsSearch, ADatabaseErrorIsShownAndThePresetStaysACandidate)
{
    AddPreset(QStringLiteral("CP"), 1, QStringLiteral("Red"));
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DROP TABLE CueData")));
    const QStringList lines = run({QStringLiteral("CP")}, {QStringLiteral("S1")});
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().startsWith(QStringLiteral("Cue Data Database Error\n")));
    EXPECT_EQ(lines.first(), QStringLiteral("CP - 1 Red Not found in sequences."));
}

} // namespace
