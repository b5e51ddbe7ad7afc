#include "MA1Fixture.h"

#include "../ReadAfterFirstCommit.h"
#include "imports/ConsoleDataOps.h"
#include "imports/IConsoleDataHost.h"
#include "imports/ImportLogSink.h"
#include "imports/ReplacedKinds.h"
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
// show refuses every row of a kind (a trigger on its table's inserts) or
// every commit from just after the first that stores rows (another program's
// read held past the run's end). A device group's and a preset type's old
// rows go only with the file's rows of them: a kind the show took none of
// keeps its old rows (a preset type its last-import snapshot too), the other
// files go in, and one box at the end names the kinds kept. A run the show
// took nothing of leaves the show as it was, told as such.
namespace {

struct Case {
    const char* name;
    QStringList refusedTables; // every insert refused
    bool readAfterFirstCommit = false;
    bool withSequence = true;
    bool patchKept = false, presetsKept = false;
    // The one box of the run: its sentence (the reason follows it).
    QString box;
    const char* reason = "refused";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const QByteArray kDevices
    = "Name;Type;Channel;Fixture;DMX\nSpot 1;Spot;1;1;1.001\nSpot 2;Spot;2;2;1.020\nSpot 3;Spot;3;3;1.040\n";
const QByteArray kPresets = "x;x;x;1.1;1.2\nx;x;x;Open;Half\nCh 1;Spot;Dim;100;50\n";
const QByteArray kSequence = "Cue;x;x;1;2\n" + QByteArray("x;x;x\n").repeated(18) + "Ch 1;F;Dim;10;20\n";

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
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber) VALUES ('C1', 'Seq 1', '9')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Seq 1', '9', 99)");
    }
    QStringList patch() { return rows("SELECT Name FROM Patch ORDER BY rowid"); }
    QStringList presets() { return rows("SELECT PresetID, PresetName FROM PresetData ORDER BY rowid"); }
    QStringList snapshotRows() { return rows("SELECT PresetID, PresetName FROM PresetData_LastImport ORDER BY rowid"); }

    // The archive through the import dialog, every file added, the sequence replaced.
    void importArchive(bool withSequence)
    {
        QList<ArchiveEntry> entries{
            {"show1/", {}, true}, {"show1/Devices 1 Spots.csv", kDevices}, {"show1/Presets 1 Dim.csv", kPresets}};
        if (withSequence)
            entries << ArchiveEntry{"show1/Seq 1.csv", kSequence};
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
        prompts.answerDialog(Prompts::Button::Action);
        dialog.Action_DoImport();
    }
};

TEST_P(MA1ReplacedKinds, AKindTheShowTakesNoneOfKeepsItsOldRowsAndOneBoxNamesIt)
{
    const Case& c = GetParam();
    const QStringList before = snapshot();
    const QStringList oldPatch = patch(), oldPresets = presets(), oldSnapshot = snapshotRows();
    for (const QString& table : c.refusedTables)
        sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
    {
        HeldRead read(*show, HeldRead::Later{});
        std::optional<ReadAfterFirstCommit> watch;
        if (c.readAfterFirstCommit)
            watch.emplace(*show, read);
        importArchive(c.withSequence);
        if (watch) {
            EXPECT_TRUE(watch->Committed());
            EXPECT_GT(read.Refusals(), 0);
        }
    }
    for (const QString& table : c.refusedTables)
        sql(QStringLiteral("DROP TRIGGER refuse%1").arg(table));
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();

    QStringList boxes;
    for (const ScriptedPrompts::Shown& shown : prompts.shown())
        if (shown.kind == ScriptedPrompts::Shown::Kind::MsgBox)
            boxes << shown.text;
    ASSERT_EQ(boxes.size(), 1) << boxes.join("\n|").toStdString() << "\n" << log.toStdString();
    const QStringList box = boxes.first().split(QLatin1Char('\n'));
    EXPECT_EQ(box.value(0), c.box) << boxes.first().toStdString();
    EXPECT_TRUE(box.mid(1).join('\n').contains(QLatin1String(c.reason))) << boxes.first().toStdString();

    if (c.box == ConsoleDataOps::NothingStoredText() && !c.readAfterFirstCommit) {
        EXPECT_EQ(snapshot(), before);
        return;
    }
    if (c.patchKept) {
        EXPECT_EQ(patch(), oldPatch);
        EXPECT_TRUE(log.contains("ERROR - " + ReplacedKinds::KeptKindsText({"patch"}) + "\n")) << log.toStdString();
    } else {
        EXPECT_EQ(patch().mid(0, 2), (QStringList{"kept", "Spot 1"}));
    }
    if (c.presetsKept) {
        EXPECT_EQ(presets(), oldPresets);
        EXPECT_EQ(snapshotRows(), oldSnapshot);
    } else {
        EXPECT_EQ(presets(), (QStringList{"1.1|Open", "1.2|Half"}));
        // The snapshot holds the presets the file replaced.
        EXPECT_EQ(snapshotRows().size(), 6);
    }
    if (c.withSequence) {
        EXPECT_EQ(rows("SELECT CueNumber FROM CueList WHERE SequenceID = 'Seq 1' ORDER BY rowid"), (QStringList{"1", "2"}));
    }
}

const Case kCases[] = {
    {"EveryDeviceRefused", {"Patch"}, false, true, true, false, ReplacedKinds::KeptKindsText({"patch"})},
    {"EveryPresetRefused", {"PresetData"}, false, true, false, true, ReplacedKinds::KeptKindsText({"presets"})},
    {"EveryDeviceAndPresetRefused", {"Patch", "PresetData"}, false, false, true, true, ConsoleDataOps::NothingStoredText()},
    // The first device goes in with its group's removal; the presets file,
    // every commit of which is refused, is told on its own, as such a file is.
    {"ReadFromJustAfterTheFirstStoredCommit",
     {},
     true,
     false,
     false,
     true,
     ConsoleDataOps::NothingStoredText(),
     "database is locked"},
};

INSTANTIATE_TEST_SUITE_P(Table, MA1ReplacedKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace
