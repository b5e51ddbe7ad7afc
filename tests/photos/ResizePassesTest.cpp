/*
 * Runs the resize passes for presets and cues as tasks and checks what they report, what they
 * write and how they end. The Passes fixture stores presets, builds the ResizeRun and, in runPass,
 * collects progress updates and ending notices. ResizePresetPhotos gathers commands and leaves the
 * database alone until they are executed, while ResizeAllPresetPhotos saves each changed record
 * itself and counts the saves. The remaining tests close the connection, rename the tables or kill
 * the task to see how a pass stops early.
 */
#include "commands/CmdGrpResizePhotoPresetInfo.h"
#include "db/TestShowDocument.h"
#include "photos/resize/CmdResizeCuePhoto.h"
#include "photos/resize/ResizePasses.h"
#include "platform/runtime/Task.h"
#include "records/presets/CPresetData_PresetInfo.h"
#include "support/PictureChecks.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace {

QByteArray jpeg(int w, int h) { return SolidJpeg(Qt::darkCyan, QSize(w, h)); }

QSize sizeOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer b(&copy);
    b.open(QIODevice::ReadOnly);
    return QImageReader(&b).size();
}

struct Passes : ::testing::Test {
    // The photo goes into the third slot, which is why the tests read it back with ReadImage(3).
    QString preset(const QString& id, const QByteArray& photo = {})
    {
        CPresetData_PresetInfo e(show.db, CPresetData_PresetInfo::kTableName);
        e.PresetType = "FP";
        e.PresetID = id;
        if (!photo.isEmpty())
            e.Image3 = FwPicture::fromBytes(photo);
        e.Save();
        return e.UUID;
    }
    // Halves the photos and takes the list as given, so a test can also name records that do not
    // exist.
    ResizeRun run(const QStringList& uuids)
    {
        ResizeRun r;
        r.settings.ScaleFactor = 0.5;
        r.uuids = uuids;
        r.db = show.db;
        return r;
    }
    // Runs one pass on a task and delivers its notices.
    template <typename Pass>
    ResizePasses::Result runPass(Pass pass, const ResizeRun& r)
    {
        // The handlers capture locals by reference, so the task must be over before this function
        // returns; Wait sees to that. DeliverNotices comes after it, so updates and ends are
        // complete when the test reads them.
        ResizePasses::Result result;
        Task task;
        task.SetRunHandler([&](Task& t) { pass(r, t, result); });
        task.SetUpdateUIHandler([&](const QVariantMap& m) {
            // A QVariantMap runs in key order, so lablAction comes before progSubAction within one
            // update.
            for (auto it = m.begin(); it != m.end(); ++it)
                updates << it.key() + "=" + it.value().toString();
        });
        task.SetFinishedHandler([&] { ends << "Finished"; });
        task.SetFailedHandler([&](const QString& message) { ends << "Failed(" + message + ")"; });
        task.SetKilledHandler([&] { ends << "Killed"; });
        EXPECT_TRUE(task.Start());
        task.Wait();
        task.DeliverNotices();
        return result;
    }

    TestShowDocument show;
    QStringList updates, ends;
};

TEST_F(Passes, UnchangedPresetsReportEachEntryAndLeaveAnEmptyGroup)
{
    // None of the three can change: two have no photo, and half of 1x1 is cut to 0 pixels.
    // Progress is the share of entries done, cut to whole percent, so 2 of 3 gives 66.
    const QStringList uuids{preset("1"), preset("2", jpeg(1, 1)), preset("3")};
    const auto result = runPass(ResizePasses::ResizePresetPhotos, run(uuids));
    EXPECT_EQ(updates, (QStringList{"lablAction=Resizing Preset 1 of 3", "progSubAction=33", "lablAction=Resizing Preset 2 of 3",
                                    "progSubAction=66", "lablAction=Resizing Preset 3 of 3", "progSubAction=100"}));
    EXPECT_EQ(ends, QStringList{"Finished"});
    // The group exists even without commands, so a caller has to check CommandCount and not just
    // for null.
    ASSERT_NE(result.presetGroup, nullptr);
    EXPECT_EQ(result.presetGroup->CommandCount(), 0);
}

TEST_F(Passes, ChangedPresetsBecomeCommandsAndNothingIsWrittenYet)
{
    const QString a = preset("1", jpeg(400, 300));
    ResizeRun r = run({a, preset("2")});
    // This setting changes the wording of the progress text to Preset/Channel; the records still
    // come from the list in the run.
    r.settings.IncludeChannels = true;
    const auto result = runPass(ResizePasses::ResizePresetPhotos, r);
    EXPECT_EQ(updates.first(), "lablAction=Resizing Preset/Channel 1 of 2");
    ASSERT_EQ(result.presetGroup->CommandCount(), 1);
    // The pass is over, yet the row still holds the full size. The smaller photo is written when
    // the command is executed below.
    CPresetData_PresetInfo stored(a, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_EQ(sizeOf(stored.ReadImage(3).bytes()), QSize(400, 300));
    result.presetGroup->GetCommandByIndex(0)->Execute();
    CPresetData_PresetInfo written(a, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_EQ(sizeOf(written.ReadImage(3).bytes()), QSize(200, 150));
}

TEST_F(Passes, AllPresetsWritesEachChangedRecordAtOnce)
{
    const QString a = preset("1", jpeg(400, 300)), b = preset("2", jpeg(100, 80));
    // GONE has no row and is counted neither as saved nor as failed. This pass leaves presetGroup
    // null, so it offers no commands to undo its writes.
    const auto result = runPass(ResizePasses::ResizeAllPresetPhotos, run({a, b, "GONE"}));
    EXPECT_EQ(result.saved, 2);
    EXPECT_EQ(result.failedSaves, 0);
    EXPECT_EQ(result.presetGroup, nullptr);
    CPresetData_PresetInfo written(b, show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_EQ(sizeOf(written.ReadImage(3).bytes()), QSize(50, 40));
}

TEST_F(Passes, AClosedConnectionEndsThePassWithAMessage)
{
    const QStringList uuids{preset("1", jpeg(400, 300))};
    show.db->Close();
    // The passes share one signature, so one loop can run them. ends is cleared each time and its
    // size asserted before ends[0] is read.
    for (auto pass : {ResizePasses::ResizePresetPhotos, ResizePasses::ResizeCuePhotos, ResizePasses::ResizeAllPresetPhotos}) {
        ends.clear();
        runPass(pass, run(uuids));
        ASSERT_EQ(ends.size(), 1);
        EXPECT_TRUE(ends[0].startsWith("Failed(")) << ends[0].toStdString();
    }
}

TEST_F(Passes, ARecordThatCannotBeReadEndsThePassWithTheDatabasesMessage)
{
    const QStringList uuids{preset("1", jpeg(400, 300))};
    // The tables gone from under an open connection: every read fails.
    ASSERT_TRUE(show.db->SQLExecute("ALTER TABLE PresetData_PresetInfo RENAME TO Gone1"));
    ASSERT_TRUE(show.db->SQLExecute("ALTER TABLE CueList_CueInfo RENAME TO Gone2"));
    struct Case {
        const char* name;
        void (*pass)(const ResizeRun&, Task&, ResizePasses::Result&);
        const char* table;
    };
    // The cue pass gets a preset's UUID as well. That does not matter, since its read already
    // fails on the renamed table, and the message must name that table.
    const Case cases[] = {
        {"presets", ResizePasses::ResizePresetPhotos, "PresetData_PresetInfo"},
        {"cues", ResizePasses::ResizeCuePhotos, "CueList_CueInfo"},
        {"all presets", ResizePasses::ResizeAllPresetPhotos, "PresetData_PresetInfo"},
    };
    for (const Case& c : cases) {
        ends.clear();
        const auto result = runPass(c.pass, run(uuids));
        ASSERT_EQ(ends.size(), 1) << c.name;
        EXPECT_TRUE(ends[0].startsWith("Failed(") && ends[0].contains(QLatin1String(c.table))) << ends[0].toStdString();
        EXPECT_EQ(result.saved, 0) << c.name;
    }
}

TEST_F(Passes, AKillEndsThePassAfterTheCurrentEntry)
{
    const QStringList uuids{preset("1", jpeg(400, 300)), preset("2", jpeg(400, 300))};
    ResizePasses::Result result;
    Task task;
    task.SetRunHandler([&](Task& t) {
        // Kill is called in the run handler before the pass begins, so the result does not depend
        // on timing. It is a request that the pass heeds after finishing an entry: the first
        // record is written, the second is not.
        t.Kill();
        ResizePasses::ResizeAllPresetPhotos(run(uuids), t, result);
    });
    task.SetKilledHandler([&] { ends << "Killed"; });
    ASSERT_TRUE(task.Start());
    task.Wait();
    task.DeliverNotices();
    EXPECT_EQ(ends, QStringList{"Killed"});
    EXPECT_EQ(result.saved, 1) << "what was written is known, so the show can be marked changed";
    CPresetData_PresetInfo first(uuids[0], show.db, CPresetData_PresetInfo::kTableName);
    CPresetData_PresetInfo second(uuids[1], show.db, CPresetData_PresetInfo::kTableName);
    EXPECT_EQ(sizeOf(first.ReadImage(3).bytes()), QSize(200, 150));
    EXPECT_EQ(sizeOf(second.ReadImage(3).bytes()), QSize(400, 300));
}

} // namespace
