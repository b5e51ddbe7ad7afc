#include "MA1Fixture.h"

#include "../ReadAfterFirstCommit.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ma1/dlogImportGrandMA.h"
#include "platform/widgets/FwListBox.h"
#include "presets/data/PresetLastImport.h"
#include "support/HeldRead.h"
#include "support/TestArchives.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <ostream>

// A grandMA1 archive imported again, through the import dialog, while the
// show refuses rows of a kind (a trigger on its table's inserts: every row, or
// some) or every commit from just after the first that stores rows (another
// program's read held past the run's end). A device group's, a preset type's
// and a sequence's old rows go only with the file's rows of them: a kind the
// show took none of keeps its old rows (a preset type its last-import
// snapshot too), the other files go in, and one box at the end counts the
// rows the show refused and names the kinds kept. A cue's data stands only
// with its cue row. A run the show took nothing of leaves the show as it was,
// told as such.
namespace {

struct Case {
    const char* name;
    // A table whose inserts are refused, with the condition of the refused
    // ones after it ("CueList WHEN NEW.SequenceID = 'Seq 2'").
    QStringList refusals;
    bool readAfterFirstCommit = false;
    bool withSequences = true;
    bool patchKept = false, presetsKept = false;
    // The one box of the run: its sentences (the reason follows them).
    QStringList box;
    const char* reason = "refused";
    // The cue lists and their cue data after, each as "sequence cue/channel ...".
    const char* sequences = kNewSequences;
    static constexpr const char* kNewSequences = "Seq 1: 1 2 / 1:1 2:1 | Seq 2: 1 2 / 1:1 2:1 1:2 2:2";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QString kOneDevice = QStringLiteral("Patch WHEN NEW.Name = 'Spot 2'");
const QString kOnePreset = QStringLiteral("PresetData WHEN NEW.PresetID = '1.2'");

const QByteArray kDevices
    = "Name;Type;Channel;Fixture;DMX\nSpot 1;Spot;1;1;1.001\nSpot 2;Spot;2;2;1.020\nSpot 3;Spot;3;3;1.040\n";
const QByteArray kPresets = "x;x;x;1.1;1.2\nx;x;x;Open;Half\nCh 1;Spot;Dim;100;50\n";
const QByteArray kSequence1 = "Cue;x;x;1;2\n" + QByteArray("x;x;x\n").repeated(18) + "Ch 1;F;Dim;10;20\n";
const QByteArray kSequence2 = "Cue;x;x;1;2\n" + QByteArray("x;x;x\n").repeated(18) + "Ch 1;F;Dim;10;20\nCh 2;F;Dim;30;40\n";
const char* kOldSequences = "Seq 1: 9 8 / 9:91 9:92 8:91 | Seq 2: 7 6 5 / 7:93 6:93 6:94 5:93 5:94";

// The run's files, as its one box names each sentence's: a box of several
// files says which file lost rows, and which the show holds none of.
const QString kDevicesFile = QStringLiteral("Devices 1 Spots.csv");
const QString kPresetsFile = QStringLiteral("Presets 1 Dim.csv");
QString notAll(const QString& file, int rows)
{
    return QStringLiteral("Not all of %1 is stored: the show refused %2 of its rows.").arg(file).arg(rows);
}
QString nothingOf(const QString& file) { return QStringLiteral("Nothing of %1 is stored.").arg(file); }
const QString kNothingOfEither = QStringLiteral("Nothing of these files is stored: Devices 1 Spots.csv and Presets 1 Dim.csv.");
const QString kNothingOfTheSequences = QStringLiteral("Nothing of these files is stored: Seq 1.csv and Seq 2.csv.");

class MA1ReplacedKinds : public MA1ShowTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        show = SQLiteDatabase::create(dir.filePath(QStringLiteral("show.orv")));
        MA1ShowTest::SetUp();
        ctx.buildPresetTypeLastImport
            = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
        // The archive's first import, and a group and a type of another.
        sql("INSERT INTO Patch (UUID, DeviceGroup, Name) VALUES ('A1', '1.Spots', 'old 1'), ('A2', '1.Spots', 'old 2'), "
            "('A3', '1.Spots', 'old 3'), ('A4', '1.Spots', 'old 4'), ('B1', '2.Wash', 'kept')");
        for (int i = 1; i <= 6; ++i)
            sql(QStringLiteral("INSERT INTO PresetData (UUID, PresetType, PresetID, PresetName) VALUES ('R%1', '1.Dim', "
                               "'1.%1', 'old')")
                    .arg(i));
        sql("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('1.Dim', '1.9', 'previous')");
        // Two sequences of the first import: 5 cues, 8 cue data rows.
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Seq 1', '9'), ('C2', 'Seq 1', '8'), "
            "('C3', 'Seq 2', '7'), ('C4', 'Seq 2', '6'), ('C5', 'Seq 2', '5')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Seq 1', '9', 91), "
            "('D2', 'Seq 1', '9', 92), ('D3', 'Seq 1', '8', 91), ('D4', 'Seq 2', '7', 93), ('D5', 'Seq 2', '6', 93), "
            "('D6', 'Seq 2', '6', 94), ('D7', 'Seq 2', '5', 93), ('D8', 'Seq 2', '5', 94)");
    }
    QStringList patch() { return rows("SELECT Name FROM Patch ORDER BY rowid"); }
    QStringList presets() { return rows("SELECT PresetID, PresetName FROM PresetData ORDER BY rowid"); }
    QStringList snapshotRows() { return rows("SELECT PresetID, PresetName FROM PresetData_LastImport ORDER BY rowid"); }
    QString sequences()
    {
        QStringList out;
        for (const QString& sequence : rows("SELECT DISTINCT SequenceID FROM CueList ORDER BY SequenceID")) {
            const QString where = QStringLiteral(" WHERE SequenceID = '") + sequence + QStringLiteral("' ORDER BY rowid");
            out << sequence + QStringLiteral(": ") + rows("SELECT CueNumber FROM CueList" + where).join(' ')
                       + QStringLiteral(" / ") + rows("SELECT CueNumber || ':' || Channel FROM CueData" + where).join(' ');
        }
        return out.join(QStringLiteral(" | "));
    }

    // The archive through the import dialog, every file added, the sequences replaced.
    void importArchive(bool withSequences)
    {
        QList<ArchiveEntry> entries{
            {"show1/", {}, true}, {"show1/Devices 1 Spots.csv", kDevices}, {"show1/Presets 1 Dim.csv", kPresets}};
        if (withSequences)
            entries << ArchiveEntry{"show1/Seq 1.csv", kSequence1} << ArchiveEntry{"show1/Seq 2.csv", kSequence2};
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
        dialog.Action_DoImport();
    }
};

TEST_P(MA1ReplacedKinds, AKindTheShowTakesNoneOfKeepsItsOldRowsAndOneBoxNamesIt)
{
    const Case& c = GetParam();
    const QStringList before = snapshot();
    const QStringList oldPatch = patch(), oldPresets = presets(), oldSnapshot = snapshotRows();
    ASSERT_EQ(sequences(), kOldSequences);
    for (int i = 0; i < c.refusals.size(); ++i)
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %2 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(i)
                .arg(c.refusals[i]));
    {
        HeldRead read(*show, HeldRead::Later{});
        std::optional<ReadAfterFirstCommit> watch;
        if (c.readAfterFirstCommit)
            watch.emplace(*show, read);
        importArchive(c.withSequences);
        if (watch) {
            EXPECT_TRUE(watch->Committed());
            EXPECT_GT(read.Refusals(), 0);
        }
    }
    for (int i = 0; i < c.refusals.size(); ++i)
        sql(QStringLiteral("DROP TRIGGER refuse%1").arg(i));
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();

    QStringList boxes;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
            boxes << shown.text;
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n|").toStdString() << "\n" << log.toStdString();
    const QStringList box = boxes.first().split(QLatin1Char('\n'));
    EXPECT_EQ(box.mid(0, c.box.size()), c.box) << boxes.first().toStdString();
    EXPECT_TRUE(box.mid(c.box.size()).join('\n').contains(QLatin1String(c.reason))) << boxes.first().toStdString();

    if (c.box.value(0) == kNothingOfEither) {
        EXPECT_EQ(snapshot(), before);
        return;
    }
    if (c.patchKept) {
        EXPECT_EQ(patch(), oldPatch);
        // The file's log says what the box says of it.
        EXPECT_TRUE(log.contains("ERROR - " + ConsoleDataOps::NothingStoredText() + "\n")) << log.toStdString();
    } else if (c.refusals.contains(kOneDevice)) {
        EXPECT_EQ(patch(), (QStringList{"kept", "Spot 1", "Spot 3"}));
    } else {
        EXPECT_EQ(patch().mid(0, 2), (QStringList{"kept", "Spot 1"}));
    }
    if (c.presetsKept) {
        EXPECT_EQ(presets(), oldPresets);
        EXPECT_EQ(snapshotRows(), oldSnapshot);
    } else if (c.refusals.contains(kOnePreset)) {
        EXPECT_EQ(presets(), (QStringList{"1.1|Open"}));
    } else {
        EXPECT_EQ(presets(), (QStringList{"1.1|Open", "1.2|Half"}));
        // The snapshot holds the presets the file replaced.
        EXPECT_EQ(snapshotRows().size(), 6);
    }
    EXPECT_EQ(sequences().toStdString(), c.withSequences ? c.sequences : kOldSequences);
}

const Case kCases[] = {
    {"EveryDeviceRefused", {"Patch"}, false, true, true, false, {nothingOf(kDevicesFile)}},
    {"EveryPresetRefused", {"PresetData"}, false, true, false, true, {nothingOf(kPresetsFile)}},
    {"EveryDeviceAndPresetRefused", {"Patch", "PresetData"}, false, false, true, true, {kNothingOfEither}},
    // A sequence whose every cue row is refused leaves out its cue data, and
    // the old sequences stay.
    {"EveryCueRowRefused", {"CueList"}, false, true, false, false, {kNothingOfTheSequences}, "refused", kOldSequences},
    {"EveryCueDataRowRefused", {"CueData"}, false, true, false, false, {kNothingOfTheSequences}, "refused", kOldSequences},
    {"OneSequencesCueRowsRefused",
     {"CueList WHEN NEW.SequenceID = 'Seq 2'"},
     false,
     true,
     false,
     false,
     {nothingOf("Seq 2.csv")},
     "refused",
     "Seq 1: 1 2 / 1:1 2:1 | Seq 2: 7 6 5 / 7:93 6:93 6:94 5:93 5:94"},
    // The refused cue's data is left out with it: its row and two data rows.
    {"OneCueRowRefused",
     {"CueList WHEN NEW.SequenceID = 'Seq 2' AND NEW.CueNumber = '2'"},
     false,
     true,
     false,
     false,
     {notAll("Seq 2.csv", 3)},
     "refused",
     "Seq 1: 1 2 / 1:1 2:1 | Seq 2: 1 / 1:1 1:2"},
    {"OneCueDataRowRefused",
     {"CueData WHEN NEW.Channel = 2 AND NEW.CueNumber = '1'"},
     false,
     true,
     false,
     false,
     {notAll("Seq 2.csv", 1)},
     "refused",
     "Seq 1: 1 2 / 1:1 2:1 | Seq 2: 1 2 / 1:1 2:1 2:2"},
    {"OneDeviceRefused", {kOneDevice}, false, true, false, false, {notAll(kDevicesFile, 1)}},
    {"OnePresetRefused", {kOnePreset}, false, true, false, false, {notAll(kPresetsFile, 1)}},
    // The first device goes in with its group's removal; the next two and
    // the presets file are refused with every commit after it.
    {"ReadFromJustAfterTheFirstStoredCommit",
     {},
     true,
     false,
     false,
     true,
     {notAll(kDevicesFile, 2), nothingOf(kPresetsFile)},
     "database is locked"},
};

INSTANTIATE_TEST_SUITE_P(Table, MA1ReplacedKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
