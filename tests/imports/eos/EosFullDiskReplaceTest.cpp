#include "EosShowFixture.h"

#include "common/progress/ImportProgressState.h"
#include "imports/eos/thrdImportEOSCSV.h"
#include "support/FullDisk.h"

#include <QRegularExpression>
#include <atomic>
#include <functional>
#include <optional>
#include <sqlite3.h>

// An Eos Replace of a whole show over a saved one, on a disk that fills at
// every point of the run (from no room at all to room for all of it, a few
// pages more each time). Whatever the disk cut off: each kind holds the show's
// own rows or the file's, never both and never neither; no row stands twice,
// no cue data without its cue; every line that tells a removal or a stored
// row tells what the show holds, and a removal the show holds is told; and a
// run that stored part of a kind ends saying so.
namespace {

constexpr int kChannels = 60, kCues = 12, kGroups = 30, kEffects = 8, kPresets = 6;

QByteArray wholeShow()
{
    QByteArray f = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n";
    for (int c = 1; c <= kChannels; ++c)
        f += QByteArray::number(c) + ",Spot,1/" + QByteArray::number(c) + ",New" + QByteArray::number(c) + "\n";
    f += "END_CHANNELS\nSTART_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nSpot,Pan\nEND_FIXTURES\n"
         "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n";
    for (int q = 1; q <= kCues; ++q)
        f += "1,1," + QByteArray::number(q) + ",New,3\n";
    for (int p = 1; p <= kPresets; ++p)
        f += "4,," + QByteArray::number(p) + ",New,\n";
    for (int g = 1; g <= kGroups; ++g)
        f += "5,," + QByteArray::number(g) + ",New,1>20\n";
    for (int e = 1; e <= kEffects; ++e)
        f += "10,," + QByteArray::number(e) + ",New,\n";
    f += "END_TARGETS\nSTART_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
         "PARAMETER_TYPE_AS_TEXT,LEVEL\n";
    for (int q = 1; q <= kCues; ++q)
        for (int c = 1; c <= 20; ++c)
            f += "1,1," + QByteArray::number(q) + ",," + QByteArray::number((q * 3 + c) % kChannels + 1) + ",Intens,"
                 + QByteArray::number(q + c) + "\n";
    for (int p = 1; p <= kPresets; ++p)
        for (int c = 1; c <= 5; ++c)
            f += "4,," + QByteArray::number(p) + ",," + QByteArray::number(c) + ",Pan,50\n";
    f += "END_LEVELS\nSTART_SHOWCONTROL\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_ADDRESS,TRIGGER,ACTION\n"
         "28,1,0,Act,,Timecode,Go\n28,1,1,,01:00:00:00,TC,Cue 1\nEND_SHOWCONTROL\n";
    return f;
}

struct Kind {
    const char* table;
    const char* name;    // the column that tells the show's rows ('old') from the file's
    const char* key;     // what a row stands for once
    const char* removal; // the line that tells its removal
    int fileRows;
};

const Kind kKinds[] = {
    {"Patch", "Name", "Channel", "Deleted all console Patch data.", kChannels},
    {"CueList", "Name", "SequenceID || '/' || CueNumber", "Deleted all console Cue List data.", kCues},
    {"CueData", "FixtureType", "SequenceID || '/' || CueNumber || '/' || Channel", "Deleted all console Cue data.", kCues * 20},
    {"PresetData", "PresetName", "PresetType || PresetID || '/' || Channel", "Deleted all console Preset data.", kPresets * 5},
    {"Groups", "GroupName", "GroupID", "Deleted all EOS console group data.", kGroups},
    {"MA2_Effect", "Effect_Name", "Effect_Number", "Deleted all EOS console effect data.", kEffects},
};

class EosFullDiskReplace : public EosShowFileTest {
protected:
    void seed()
    {
        MakeEosShow();
        for (int c = 1; c <= 5; ++c)
            sql(QStringLiteral("INSERT INTO Patch (Channel, Type, Name, UUID) VALUES (%1, 'Spot', 'old', 'P%1')").arg(c));
        OldCues(3);
        sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('Preset', '1', 'old', 1)");
        sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('1', 'old'), ('2', 'old')");
        sql("INSERT INTO MA2_Effect (Effect_Number, Effect_Name) VALUES ('1', 'old')");
    }

    // What one run left, checked; `stored`, `keptOut` and `partial` count the
    // runs that stored the whole file, none of it, and not all of a kind.
    void run(const QString& path, const std::function<void()>& beforeRun, const std::function<void()>& afterRun)
    {
        NewShow();
        seed();
        const QStringList before = snapshot();
        ctx.log->TakeText();
        ImportProgressState state;
        thrdImportEOSCSV thread(&state);
        beforeRun();
        ASSERT_TRUE(thread.ProcessFile(path, ctx, true, false));
        ASSERT_TRUE(thread.Wait(60000));
        afterRun();
        ASSERT_EQ(show->TransactionDepth(), 0);
        const QString log = ctx.log->Text() + state.LogTextSoFar();
        const std::string told = log.toStdString();
        const bool failed = state.failed.load();
        using Outcome = EOS_CONSOLE::EosCsvImport::Outcome;
        // Refused, or broken off before anything went in: the show as it was.
        if (!failed && thread.Outcome() != Outcome::Stored) {
            EXPECT_EQ(snapshot(), before) << told;
        }
        if (snapshot() == before) {
            EXPECT_FALSE(log.contains("Deleted all")) << told;
            ++keptOut;
            return;
        }
        bool cutShort = false;
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(k.table);
            const QString old = QStringLiteral("%1 = 'old'").arg(QLatin1String(k.name));
            const int64_t oldRows = count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(k.table, old));
            const int64_t fileRows = count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE NOT (%2)").arg(k.table, old));
            EXPECT_FALSE(oldRows > 0 && fileRows > 0) << told;
            // Removed, with nothing of the file in their place.
            EXPECT_FALSE(oldRows == 0 && fileRows == 0 && !failed) << told;
            EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT %1) FROM %2").arg(k.key, k.table)),
                      count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(k.table)))
                << told;
            EXPECT_EQ(log.contains(QLatin1String(k.removal)), oldRows == 0) << told;
            cutShort = cutShort || fileRows < k.fileRows;
        }
        EXPECT_EQ(count("SELECT COUNT(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList c WHERE "
                        "c.SequenceID = d.SequenceID AND c.CueNumber = d.CueNumber)"),
                  0)
            << told;
        for (const bool groups : {true, false}) {
            const QRegularExpression line(groups ? "\\nGroup : \\(ID: (\\d+)\\)" : "\\nEffect : \\(ID: (\\d+)\\)");
            for (auto m = line.globalMatch(log); m.hasNext();) {
                const QString id = m.next().captured(1);
                EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                    .arg(groups ? "Groups" : "MA2_Effect", groups ? "GroupID" : "Effect_Number", id)),
                          1)
                    << id.toStdString() << told;
            }
        }
        const QRegularExpression channels("CHANNELS data has processed (\\d+) records");
        if (const auto m = channels.match(log); m.hasMatch()) {
            EXPECT_EQ(m.captured(1).toLongLong(), count("SELECT COUNT(*) FROM Patch WHERE Name IS NOT 'old'")) << told;
        }
        // A run the disk cut short ends saying so: its box, or the failure's.
        // A run the disk cut short ends saying so: in its one box, or among the
        // error lines the failure's box lists.
        if (cutShort) {
            if (failed) {
                EXPECT_TRUE(log.contains("\nERROR: Not all of this file is stored: ")
                            || log.contains("\nERROR: Not imported, the show took none of this file's rows"))
                    << told;
            } else {
                EXPECT_FALSE(thread.RunEnd().IsEmpty()) << told;
            }
            ++partial;
        }
        if (!cutShort)
            ++stored;
    }
    int stored = 0, keptOut = 0, partial = 0;
};

TEST_F(EosFullDiskReplace, WhateverTheDiskCutsOffNoKindIsHalfReplacedAndTheLogTellsWhatTheShowHolds)
{
    const QString path = writeFile(QStringLiteral("show.csv"), wholeShow());
    for (int64_t room = 0; room <= 80 * 8192; room += 8192) {
        SCOPED_TRACE(room);
        std::optional<FullDisk> full;
        run(
            path, [&] { full.emplace(room); }, [&] { full.reset(); });
    }
    // The sweep met each end of the run.
    EXPECT_GT(keptOut, 0);
    EXPECT_GT(stored, 0);
}

// The disk fills while the run writes: once the show's first commit of the
// run went in, it has only so much room left, for the rest of the run.
TEST_F(EosFullDiskReplace, ADiskThatFillsAfterTheFirstCommitLeavesNoKindHalfReplaced)
{
    const QString path = writeFile(QStringLiteral("show.csv"), wholeShow());
    // Set at the first row the show changes after its first commit.
    struct Fill {
        int64_t room = 0;
        std::atomic<bool> committed{false}, done{false};
        static int onCommit(void* self)
        {
            static_cast<Fill*>(self)->committed.store(true);
            return 0;
        }
        static void onChange(void* self, int, const char*, const char*, sqlite3_int64)
        {
            auto* fill = static_cast<Fill*>(self);
            if (fill->committed.load() && !fill->done.exchange(true))
                FullDisk::SetFree(fill->room);
        }
    };
    for (int64_t room = 0; room <= 24 * 4096; room += 2048) {
        SCOPED_TRACE(room);
        std::optional<FullDisk> full;
        Fill fill;
        fill.room = room;
        run(
            path,
            [&] {
                full.emplace(int64_t(1) << 40);
                auto lock = show->LockConnection();
                sqlite3_commit_hook(show->Handle(), &Fill::onCommit, &fill);
                sqlite3_update_hook(show->Handle(), &Fill::onChange, &fill);
            },
            [&] {
                {
                    auto lock = show->LockConnection();
                    sqlite3_commit_hook(show->Handle(), nullptr, nullptr);
                    sqlite3_update_hook(show->Handle(), nullptr, nullptr);
                }
                full.reset();
            });
    }
    EXPECT_GT(partial, 0);
}

} // namespace
