#include "MA1Fixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ImportRunEnd.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "platform/widgets/FwListBox.h"
#include "presets/data/PresetLastImport.h"
#include "support/FullDisk.h"
#include "support/TestArchives.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// A grandMA1 archive (devices, presets and two sequences) imported again on a
// disk that fills part-way through it, so SQLite ends transactions itself.
// Whatever the point where the disk fills, each kind the archive replaces
// holds its old rows whole or only the file's, never both and never a row
// twice; no cue data stands without its cue; the log names a removal and
// counts devices only as the show holds them; and one box tells what the
// show did not take.
namespace {

QByteArray devicesFile(int count)
{
    QByteArray out = "Name;Type;Channel;Fixture;DMX\n";
    for (int i = 1; i <= count; ++i)
        out += "Spot " + QByteArray::number(i) + ";Spot;" + QByteArray::number(i) + ";" + QByteArray::number(i) + ";1.001\n";
    return out;
}

QByteArray presetsFile(int channels)
{
    QByteArray out = "x;x;x;1.1;1.2;1.3\nx;x;x;Open;Half;Full\n";
    for (int c = 1; c <= channels; ++c)
        out += "Ch " + QByteArray::number(c) + ";Spot;Dim;100;50;0\nx;Spot;Pan;10;20;30\n";
    return out;
}

QByteArray sequenceFile(int cues, int channels)
{
    QByteArray out = "Cue;x;x";
    for (int q = 1; q <= cues; ++q)
        out += ";" + QByteArray::number(q);
    out += "\n" + QByteArray("x;x;x\n").repeated(18);
    for (int c = 1; c <= channels; ++c) {
        out += "Ch " + QByteArray::number(c) + ";F;Dim";
        for (int q = 1; q <= cues; ++q)
            out += ";" + QByteArray::number(q * 10);
        out += "\n";
    }
    return out;
}

class MA1FullDisk : public MA1ShowTest, public ::testing::WithParamInterface<int64_t> {
protected:
    void SetUp() override
    {
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        MA1ShowTest::SetUp();
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
        sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', '1.Spots', 'old 1'), ('A2', '1.Spots', 'old 2'), "
            "('B1', '2.Wash', 'kept')");
        sql("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName, Channel) VALUES ('R1', '1.Dim', '1.1', 'old', 1), "
            "('R2', '1.Dim', '1.2', 'old', 1)");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Seq 1', 'x91'), ('C2', 'Seq 2', 'x92')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Seq 1', 'x91', 1), "
            "('D2', 'Seq 2', 'x92', 1)");
    }

    void importArchive()
    {
        const QList<ArchiveEntry> entries{{"show1/", {}, true},
                                          {"show1/Devices 1 Spots.csv", devicesFile(300)},
                                          {"show1/Presets 1 Dim.csv", presetsFile(60)},
                                          {"show1/Seq 1.csv", sequenceFile(12, 40)},
                                          {"show1/Seq 2.csv", sequenceFile(12, 40)}};
        WriteTarGz(dir.filePath("show1.tar.gz"), entries);
        IConsoleDataHost host;
        dlogImportGrandMA dialog(host, ctx);
        dialog.show();
        dialog.SelectArchive(dir.filePath("show1.tar.gz"));
        ASSERT_TRUE(dialog.ArchiveExtractor());
        QElapsedTimer clock;
        clock.start();
        while (dialog.listAvailableFiles->ListCount() < entries.size() - 1 && clock.elapsed() < 10000)
            QTest::qWait(20);
        ASSERT_EQ(dialog.listAvailableFiles->ListCount(), entries.size() - 1);
        dialog.findChild<QPushButton*>(QStringLiteral("bevlAddAll"))->click();
        prompts.answerDialog(Prompts::Button::Alternate); // Yes to All
        FullDisk disk(GetParam());
        dialog.Action_DoImport();
    }

    // Whether the kind holds its old rows whole (true) or only the file's
    // (false); fails the test on a mix, a half-removed old set or a row twice.
    bool oldWholeOrNone(const QString& what, const QString& keys, const QString& from, const QString& isOld, int oldRows)
    {
        const QStringList all = rows("SELECT " + keys + " FROM " + from);
        EXPECT_EQ(QSet<QString>(all.begin(), all.end()).size(), all.size()) << what.toStdString() << ": a row twice";
        const int old = count("SELECT count(*) FROM " + from + " AND " + isOld);
        EXPECT_TRUE(old == 0 || old == all.size()) << what.toStdString() << ": old and new rows side by side";
        EXPECT_TRUE(old == 0 || old == oldRows) << what.toStdString() << ": old rows half removed";
        return old > 0;
    }
};

TEST_P(MA1FullDisk, EveryKindHoldsItsOldRowsOrTheFilesAndTheLogAndBoxSayWhatTheShowHolds)
{
    const QStringList before = snapshot();
    importArchive();
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();
    const bool patchOld = oldWholeOrNone("patch", "Name", "Patch WHERE DeviceGroup = '1.Spots'", "Name LIKE 'old%'", 2);
    const bool presetsOld = oldWholeOrNone("presets", "PresetID || '/' || Channel", "PresetData WHERE PresetType = '1.Dim'",
                                           "PresetName = 'old'", 2);
    EXPECT_EQ(count("SELECT count(*) FROM Patch WHERE DeviceGroup = '2.Wash'"), 1);
    QStringList sequencesOld;
    for (const QString& sequence : {QStringLiteral("Seq 1"), QStringLiteral("Seq 2")}) {
        const QString where = " WHERE SequenceID = '" + sequence + "'";
        if (oldWholeOrNone(sequence + " cues", "CueNumber", "CueList" + where, "CueNumber LIKE 'x%'", 1)) {
            sequencesOld << sequence;
            EXPECT_EQ(rows("SELECT CueNumber || ':' || Channel FROM CueData" + where),
                      QStringList{"x9" + sequence.right(1) + ":1"});
        }
        oldWholeOrNone(sequence + " cue data", "CueNumber || ':' || Channel", "CueData" + where, "CueNumber LIKE 'x%'", 1);
        if (!log.contains("Deleting sequence (CueList) " + sequence)) {
            EXPECT_TRUE(sequencesOld.contains(sequence)) << log.toStdString();
        } else {
            EXPECT_FALSE(sequencesOld.contains(sequence)) << log.toStdString();
        }
    }
    // No cue data without its cue.
    EXPECT_EQ(count("SELECT count(*) FROM CueData d WHERE NOT EXISTS (SELECT 1 FROM CueList l WHERE l.SequenceID = "
                    "d.SequenceID AND l.CueNumber = d.CueNumber)"),
              0);
    // A removal is named only where it went in, and the device count is the show's.
    EXPECT_EQ(log.contains("Deleting Device Group Data 1.Spots"), !patchOld) << log.toStdString();
    EXPECT_EQ(log.contains("Deleting Preset Data 1.Dim"), !presetsOld) << log.toStdString();
    const QRegularExpressionMatch added = QRegularExpression("Added : (\\d+) Devices\\.").match(log);
    if (added.hasMatch()) {
        EXPECT_EQ(added.captured(1).toInt(),
                  count("SELECT count(*) FROM Patch WHERE DeviceGroup = '1.Spots' AND Name LIKE 'Spot%'"))
            << log.toStdString();
    }

    QStringList boxes;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
            boxes << shown.text;
    const int fileSeqRows = 12 + 12 * 40;
    const bool whole = count("SELECT count(*) FROM Patch WHERE DeviceGroup = '1.Spots'") == 300
                       && count("SELECT count(*) FROM PresetData WHERE PresetType = '1.Dim'") == 180
                       && count("SELECT count(*) FROM CueList") + count("SELECT count(*) FROM CueData") == 2 * fileSeqRows;
    // One box for the run, whatever it lost.
    EXPECT_EQ(boxes.size(), whole ? 0 : 1) << boxes.join("\n|").toStdString() << "\n" << log.toStdString();
    for (const QString& box : boxes) {
        EXPECT_TRUE(box.contains("database or disk is full")) << box.toStdString();
        if (box.startsWith(ConsoleDataOps::NothingStoredText())) {
            EXPECT_EQ(snapshot(), before) << box.toStdString();
        }
        if (box.startsWith(ImportRunEnd::NotAllStoredText(0, false).section(':', 0, 0))) {
            EXPECT_NE(snapshot(), before) << box.toStdString();
        }
    }
}

// From no room at all, through a disk that fills at the devices, the presets
// or the sequences, to one with room for the whole archive.
INSTANTIATE_TEST_SUITE_P(FreeBytes, MA1FullDisk, ::testing::Values(0, 4096, 16384, 65536, 131072, 262144, 4194304),
                         [](const ::testing::TestParamInfo<int64_t>& info) { return std::to_string(info.param); });

} // namespace
