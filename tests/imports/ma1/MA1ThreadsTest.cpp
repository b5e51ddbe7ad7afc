/*
 * Runs the MA1 device, preset and sequence import threads on small export files and compares the
 * rows they store and the log they write. Each test builds a file in memory, writes it under a
 * name that carries the group, preset type or sequence, runs a thread on it and then queries the
 * show database. The later tests cover runs that go wrong: an unreadable file, refused statements,
 * a cancel and refused cue rows. There the point is which old rows survive and that no transaction
 * stays open.
 */
#include "MA1Fixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/ma1/thrdImportMA1Devices.h"
#include "imports/ma1/thrdImportMA1Presets.h"
#include "imports/ma1/thrdImportMA1Sequence.h"
#include "presets/data/PresetLastImport.h"

namespace {

// Latin-1 maps each character below 256 to the one byte of the same value, so a test can place
// exact bytes in a file. The last line gets a line end too.
QByteArray joined(const QStringList& lines) { return lines.join('\n').toLatin1() + '\n'; }

// A sequence export: the cue numbers, 18 attribute lines, then the parameter lines.
QByteArray sequenceFile(const QStringList& cueNumbers, const QStringList& parameterLines, const QStringList& attributeLines = {})
{
    // The first three columns are fillers on this line; cue columns start at the fourth, the same
    // place where parameter lines carry their values.
    QStringList lines{"a;b;c;" + cueNumbers.join(';')};
    for (int n = 2; n <= 19; ++n)
        lines << (n - 2 < attributeLines.size() ? attributeLines[n - 2] : QStringLiteral("x;x;x"));
    lines << parameterLines;
    return joined(lines);
}

} // namespace

using MA1Devices = MA1ShowTest;
using MA1Presets = MA1ShowTest;
using MA1Sequence = MA1ShowTest;

TEST_F(MA1Devices, DevicesBecomePatchRowsOfTheirGroupAndAreReplacedByASecondImport)
{
    // Each row tries one rule: 12.9 is cut to 12, the multipatch dummy takes channel 12 and
    // fixture 3 from the row before instead of its own 99, the blank line adds no device, and Ch 5
    // and x are not plain numbers and give 0. The colour is the twelfth field, so only the last
    // row has one.
    const QString path = writeFile("Devices 12 'Wash Lights'.csv", joined({
                                                                       "Name;Type;Channel;Fixture;DMX",
                                                                       "Wash 1;Wash;12.9;3;1.001",
                                                                       "Wash 2;multipatch dummy;99;99;1.020",
                                                                       "",
                                                                       "Wash 3;Wash;Ch 5;x;2.001;m;p;t;s;1;0;red",
                                                                   }));
    bool stored = false;
    const QString log = run<thrdImportMA1Devices>(path, &stored);
    EXPECT_TRUE(stored);
    EXPECT_EQ(rows("SELECT DeviceGroup, Name, Type, Channel, Fixture, DMXAddress, DMXUniverse, Colour FROM Patch ORDER BY rowid"),
              (QStringList{"12.Wash Lights|Wash 1|Wash|12|3|1.001||", "12.Wash Lights|Wash 2|multipatch dummy|12|3|1.020||",
                           "12.Wash Lights|Wash 3|Wash|0|0|2.001||red"}));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT UUID) FROM Patch"), 3);
    EXPECT_EQ(logLines(log), (QStringList{"----------------------------------",
                                          "Importing Devices file - Devices 12 'Wash Lights'.csv", "Added : 3 Devices."}));
    // The maximum counts lines, not devices: the header, three devices and the blank line make 5.
    EXPECT_EQ(state.ProgressMaximum(), 5);

    // A row of another group shows that the second import clears only the group named by the file.
    sql("INSERT INTO Patch (DeviceGroup, Name) VALUES ('1.Other', 'keep')");
    const QString again = run<thrdImportMA1Devices>(path);
    EXPECT_TRUE(again.contains("Import Device conflict - Deleting Device Group Data 12.Wash Lights\n"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = '12.Wash Lights'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = '1.Other'"), 1);

    // A file of the header alone, nothing of it refused: the group's old rows go all the same.
    const QString empty = run<thrdImportMA1Devices>(writeFile("Devices 12 'Wash Lights'.csv", "Name;Type;Channel\n"));
    EXPECT_TRUE(logLines(empty).contains("Added : 0 Devices.")) << empty.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = '12.Wash Lights'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Patch WHERE DeviceGroup = '1.Other'"), 1);
}

TEST_F(MA1Presets, PresetsBecomeRowsPerPresetAndChannelWithTheLimits)
{
    QStringList lines{"x;x;x;3.12;3.x", QString::fromLatin1("x;x;x;Red  ;Blu\x8e")};
    // These 120 parameters of one channel pass the limit of 100. Their values stand only in the
    // column of preset 3.12, so channel 5 gets no row for 3.x.
    for (int p = 1; p <= 120; ++p)
        lines << QStringLiteral("Ch 5;Spot;P%1;%1;").arg(p);
    lines << "Fix 3;Mover;Pan;;7";
    // Joined without a final line end, so this also checks that an unterminated last line is read.
    QByteArray bytes = lines.join('\n').toLatin1();
    const QString path = writeFile("Presets 3 Color.csv", bytes);
    sql("INSERT INTO PresetData (PresetType, PresetID, PresetName) VALUES ('3.Color', '3.1', 'old')");
    // The import calls this hook for the snapshot. It has to run before the old presets of the
    // type are deleted, otherwise the snapshot would hold the new ones or nothing.
    ctx.buildPresetTypeLastImport
        = [](const std::shared_ptr<SQLiteDatabase>& db, const QString& type) { BuildPresetLastImport(db, type); };
    const QString log = run<thrdImportMA1Presets>(path);
    // The snapshot holds the type's presets as they were before the file's replaced them.
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetName FROM PresetData_LastImport"), QStringList{"3.Color|3.1|old"});
    EXPECT_EQ(rows("SELECT PresetType, PresetID, PresetIDNumber, PresetName, Channel, Fixture, FixtureName, NumParameters, "
                   "ParameterName1, ParameterValue1, ParameterName100, ParameterValue100 FROM PresetData ORDER BY rowid"),
              (QStringList{"3.Color|3.12|12|Red|5||Spot|100|P1|1|P100|100",
                           QString::fromUtf8("3.Color|3.x|0|Blu\xc3\xa9||3|Mover|1|Pan|7||")}));
    const QStringList got = logLines(log);
    EXPECT_TRUE(got.contains("Import Preset conflict - Deleting Preset Data 3.Color"));
    const qsizetype summary = got.indexOf("Channel : 5 - Presets : 1");
    // Stops here if the summary line is missing, since the next checks look at the lines directly
    // after it.
    ASSERT_GE(summary, 0) << log.toStdString();
    EXPECT_EQ(got.value(summary + 1), "ERROR - Channel: 5 has more than 100 parameters.");
    EXPECT_EQ(got.value(summary + 2), "              Only 100 parameters will be stored for this channel/fixture.");
    EXPECT_EQ(got.last(), "Fixture : 3 - Presets : 1");
}

TEST_F(MA1Presets, FieldFormsFewerNamesAndThePresetLimit)
{
    QStringList ids;
    for (int i = 1; i <= 1005; ++i)
        ids << QString::number(i);
    const QString path = writeFile("Presets 1 Dim.csv", joined({"x;x;x;" + ids.join(';'), "x;x;x;only", "Ch 12 / Fix 3;F;Dim;50",
                                                                "Ch 12/Fix 3;F;Dim;60", "Ch 7;F;Dim;;;1"}));
    const QString log = run<thrdImportMA1Presets>(path);
    // The second line names the same channel: one block of channel 12.
    EXPECT_EQ(rows("SELECT PresetID, PresetName, Channel, Fixture, NumParameters, ParameterValue1, ParameterValue2 "
                   "FROM PresetData ORDER BY rowid"),
              (QStringList{"1|only|12|3|2|50|60", "3||7||1|1|"}));
    const QStringList got = logLines(log);
    EXPECT_EQ(got.mid(got.size() - 3),
              (QStringList{"Channel : 7 - Presets : 1", "ERROR - Number of presets exceeds limit of 1000 Presets.",
                           "              Only 1000 presets will be stored for this sequence."}));
    EXPECT_TRUE(got.contains("Channel/Fixture : 12 - Presets : 1"));
}

TEST_F(MA1Sequence, CueDataAndCueListWithTrackedDimmerLevels)
{
    // The line without a designation belongs to channel 12, so Pan becomes its second parameter.
    // Dim and Dimmer both count as the dimmer.
    const QString path = writeFile(
        "Seq 3 'Main'.csv", sequenceFile({"1", "2.5"}, {"Ch 12;Spot;Dim;50;", ";Spot;Pan;;x (10)", "Ch 13;Wash;Dimmer;(30);7"},
                                         {"x;x;x;Open;Close", "x;x;x;m1"}));
    bool stored = false;
    const QString log = run<thrdImportMA1Sequence>(path, &stored);
    EXPECT_TRUE(stored);
    // Cue 2.5 has no dimmer value for channel 12 and carries the 50 of cue 1 on as its tracked
    // level. Tracking begins anew with each channel: channel 13 starts at 0, not at 50, and moves
    // to 7 in cue 2.5. Both cues count 2 parameters, even where one of them is empty.
    EXPECT_EQ(
        rows("SELECT CueNumber, CueNumberAsNumeric, Channel, Fixture, FixtureName, NumParameters, ParameterName1, "
             "ParameterPreset1, ParameterValue1, ParameterPreset2, ParameterValue2, DimmerParameterNumber, "
             "DimmerLevelTracked, SequenceID, SequenceIndex FROM CueData ORDER BY rowid"),
        (QStringList{"1|1|12||Spot|2|Dim|50|50|||1|50|Seq 3 <Main>|3", "2.5|2.5|12||Spot|2|Dim|||x|10|1|50|Seq 3 <Main>|3",
                     // a bracketed value alone does not move the level
                     "1|1|13||Wash|1|Dimmer||30|||1|0|Seq 3 <Main>|3", "2.5|2.5|13||Wash|1|Dimmer|7|7|||1|7|Seq 3 <Main>|3"}));
    EXPECT_EQ(rows("SELECT CueNumber, Name, MIB, Trigger, Part FROM CueList ORDER BY rowid"),
              (QStringList{"1|Open|m1||", "2.5|Close|||"}));
    const QStringList got = logLines(log);
    EXPECT_TRUE(got.contains("Channel : 12 - Cues : 2 Parameters : 2"));
    EXPECT_EQ(got.last(), "Cue List has : 2 - Cues");
}

TEST_F(MA1Sequence, CueNumberLimitsRepeatsAndLinkTexts)
{
    const QString path
        = writeFile("Seq 3 'Main'.csv", sequenceFile({"1", "2", "3", "1", "2", "3"}, {"Ch 1;F;Dim;1;2;3"},
                                                     {"", "", "", "", "", "", "", "", "x;x;x;L;M", "", "x;x;x;a;\"b;c\";d"}));
    const QString log = run<thrdImportMA1Sequence>(path);
    EXPECT_EQ(rows("SELECT SequenceID, SequenceIndex, CueNumber, Link, Loop, LoopDestination FROM CueList ORDER BY rowid"),
              (QStringList{"Seq 3 <Main>|3|1|a|L|L", "Seq 3 <Main>|3|2|b ;c|M|M", "Seq 3 <Main>|3|3|d||"}));
    EXPECT_TRUE(log.endsWith("Cue List has : 3 - Cues\nERROR - There are multiple copies of the cue list in this file.\n"
                             "              Only the first instance of cues will be stored for this sequence.\n"));

    // One cue over the limit of 2000, with no parameter lines, so only the cue list is at stake.
    QStringList many;
    for (int i = 1; i <= 2001; ++i)
        many << QString::number(i);
    const QString big = writeFile("Seq 4.csv", sequenceFile(many, {}));
    const QString bigLog = run<thrdImportMA1Sequence>(big);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE SequenceID = 'Seq 4'"), 2000);
    EXPECT_TRUE(bigLog.endsWith("Cue List has : 2000 - Cues\nERROR - Number of cues exceeds limit of 2000 Cues.\n"
                                "              Only 2000 cues will be stored for this sequence.\n"));
}

TEST_F(MA1Sequence, ParameterLimitsShortRowsAndFarNumbers)
{
    // Only the first of the 101 lines names channel 25000; the others have an empty designation
    // and join its block. The last one is over the limit, so ParameterValue100 holds 100 and the
    // value 101 is dropped.
    QStringList lines;
    for (int p = 1; p <= 101; ++p)
        lines << QStringLiteral("%1;F;P%2;%2;%2").arg(p == 1 ? "Ch 25000" : "").arg(p);
    lines << "Ch 2;G;Dim;9"; // a short row: cue 2 of this block gets nothing of channel 25000
    const QString path = writeFile("Seq 1.csv", sequenceFile({"1", "2"}, lines));
    const QString log = run<thrdImportMA1Sequence>(path);
    EXPECT_EQ(rows("SELECT Channel, CueNumber, NumParameters, ParameterValue100 FROM CueData ORDER BY rowid"),
              (QStringList{"25000|1|100|100", "25000|2|100|100", "2|1|1|"}));
    const QStringList got = logLines(log);
    EXPECT_TRUE(got.contains("Channel : 25000 - Cues : 2 Parameters : 100"));
    EXPECT_TRUE(got.contains("ERROR - Channel: 25000 has more than 100 parameters."));
    EXPECT_TRUE(got.contains("Channel : 2 - Cues : 1 Parameters : 1"));

    // Exactly 100 parameters: no error lines.
    lines.removeAt(100);
    const QString hundred = writeFile("Seq 2.csv", sequenceFile({"1"}, lines));
    EXPECT_FALSE(run<thrdImportMA1Sequence>(hundred).contains("ERROR"));
}

TEST_F(MA1ShowTest, AFailedRunKeepsWhatItCommittedAndARefusedStatementCostsItsRowsOnly)
{
    sql("INSERT INTO Patch (DeviceGroup, Name) VALUES ('1.Spots', 'old')");
    sql("INSERT INTO PresetData (PresetType, PresetID) VALUES ('1.Dim', '1')");
    // A file that cannot be read: its group's old rows wait for its first row, and stay.
    QDir(dir.path()).mkdir("Devices 1 Spots.csv");
    // A progress state of its own keeps this failed run's log apart from the runs below.
    ImportProgressState unreadable;
    {
        thrdImportMA1Devices thread(&unreadable);
        thread.ProcessFile(dir.filePath("Devices 1 Spots.csv"), ctx);
        thread.Wait();
        EXPECT_TRUE(thread.EndedWithError());
        EXPECT_FALSE(thread.Stored());
    }
    EXPECT_TRUE(unreadable.LogTextSoFar().contains("ERROR - Unable to"));
    EXPECT_EQ(rows("SELECT Name FROM Patch"), QStringList{"old"});
    // Statements the show will not prepare: each row is logged as refused, and the run ends as usual.
    sql("ALTER TABLE Patch RENAME COLUMN Swap TO SwapOld");
    sql("ALTER TABLE PresetData RENAME COLUMN FixtureName TO FixtureNameOld");
    bool stored = false;
    // The name goes without .csv because the directory above already has that one; both names give
    // the group 1.Spots.
    const QStringList devices
        = logLines(run<thrdImportMA1Devices>(writeFile("Devices 1 Spots", "h\nA;B;1;1\nC;D;2;2\n"), &stored));
    EXPECT_TRUE(stored);
    EXPECT_EQ(devices.filter(QRegularExpression("^Patch Insert Error: .*Swap")).size(), 2) << devices.join('\n').toStdString();
    // None of its rows taken, the group keeps its old ones, and the log says
    // last, as the run's box does, that nothing of the file is stored.
    EXPECT_EQ(devices.mid(devices.size() - 2),
              (QStringList{"Added : 0 Devices.", "ERROR - " + ConsoleDataOps::NothingStoredText()}));
    const QStringList presets
        = logLines(run<thrdImportMA1Presets>(writeFile("Presets 1 Dim.csv", "x;x;x;1\nx;x;x;n\nCh 1;F;Dim;5\n"), &stored));
    EXPECT_TRUE(stored);
    EXPECT_EQ(presets.filter(QRegularExpression("^Preset Data Insert Error: .*FixtureName")).size(), 1);
    // The channel is still summed up, but with 0 presets, because only rows the database took are
    // counted.
    EXPECT_TRUE(presets.contains("Channel : 1 - Presets : 0"));
    EXPECT_EQ(presets.last(), "ERROR - " + ConsoleDataOps::NothingStoredText());
    sql("ALTER TABLE Patch RENAME COLUMN SwapOld TO Swap");
    sql("ALTER TABLE PresetData RENAME COLUMN FixtureNameOld TO FixtureName");
    EXPECT_EQ(rows("SELECT PresetType, PresetID FROM PresetData"), QStringList{"1.Dim|1"});
    EXPECT_EQ(rows("SELECT Name FROM Patch"), QStringList{"old"});
    // Neither the failed run nor the refused statements may leave a transaction open on the show.
    EXPECT_EQ(show->TransactionDepth(), 0);
}

// A cancel stops the reading between two lines; the cue list and the cue data
// read up to then are still written, and the run ends as usual.
TEST_F(MA1ShowTest, ACancelledSequenceWritesWhatWasRead)
{
    QStringList lines;
    for (int i = 1; i <= 40; ++i)
        lines << QStringLiteral("Ch %1;F;Dim;1;2").arg(i);
    const QString path = writeFile("Seq 1.csv", sequenceFile({"1", "2"}, lines, {"x;x;x;Open;Close"}));
    thrdImportMA1Sequence thread(&state);
    thread.CancelThread(); // seen once line 1 has been read
    const QStringList log = logLines(runThread(path, thread));
    EXPECT_TRUE(thread.Stored());
    EXPECT_EQ(rows("SELECT CueNumber, Name FROM CueList ORDER BY rowid"), (QStringList{"1|", "2|"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData"), 0);
    EXPECT_EQ(log.last(), "Cue List has : 2 - Cues");
}

// Each cue column is its own cue: a number line 1 gives twice (2, named b
// and c) is two cues, and a refused column takes only its own data out, the
// other column's staying with its row; the run's end counts the row and its
// data. A file whose only cue with data is refused keeps the old sequence:
// the data left out is data the file brought, so its cue row without data
// does not replace the old one.
TEST_F(MA1Sequence, ACuesDataGoesWithItsOwnColumnsRow)
{
    // The value tells which column a row came from: for channel 1 the second column gives 20 and
    // the third 30, although both are cue 2. Checking by cue number alone could not tell the two
    // apart.
    const QByteArray twice = sequenceFile({"1", "2", "2"}, {"Ch 1;F;Dim;10;20;30", "Ch 2;F;Dim;11;21;31"}, {"x;x;x;a;b;c"});
    // Cue 1 has no data here, so refusing cue 2 takes away all the data the file has.
    const QByteArray onlyData = sequenceFile({"1", "2"}, {"Ch 1;F;Dim;;20"}, {"x;x;x;a;b"});
    struct Case {
        const char* name;
        QByteArray file;
        const char* refusedName;
        QStringList holds; // the cue rows (number|name), then the data (number|channel|value)
        QStringList endLines;
    };
    const std::vector<Case> cases{
        {"the first of the two refused",
         twice,
         "b",
         {"1|a", "2|c", "1|1|10", "1|2|11", "2|1|30", "2|2|31"},
         {"ERROR - " + ImportRunEnd::NotAllStoredText(3, false)}},
        {"the second refused",
         twice,
         "c",
         {"1|a", "2|b", "1|1|10", "1|2|11", "2|1|20", "2|2|21"},
         {"ERROR - " + ImportRunEnd::NotAllStoredText(3, false)}},
        {"the only cue with data refused",
         onlyData,
         "b",
         {"9|old", "9|99|"},
         {"ERROR - " + CueRowsUnit::TakenBackText(true), "ERROR - " + ConsoleDataOps::NothingStoredText()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same old sequence, cue 9 with data for channel 99, so
        // whatever an earlier case stored cannot show up in this one.
        sql("DELETE FROM CueList");
        sql("DELETE FROM CueData");
        sql("INSERT INTO CueList (UUID, SequenceID, CueNumber, Name) VALUES ('old', 'Seq 1', '9', 'old')");
        sql("INSERT INTO CueData (UUID, SequenceID, CueNumber, Channel) VALUES ('D1', 'Seq 1', '9', 99)");
        // The trigger refuses just the cue row with this name. RAISE(ABORT) undoes that one
        // statement and leaves the surrounding transaction open, so the import itself has to
        // decide what to do with the cue's data.
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueList WHEN NEW.Name = '%1' BEGIN "
                           "SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.refusedName)));
        thrdImportMA1Sequence thread(&state);
        // Names the stored sequence that the file is to replace; it is the one whose rows must
        // survive in the last case.
        thread.ReplaceSequence(QStringLiteral("Seq 1"));
        const QStringList log = logLines(runThread(writeFile("Seq 1.csv", c.file), thread));
        // Has to go before the next case, which creates a trigger of the same name.
        sql("DROP TRIGGER refuse");
        EXPECT_EQ(rows("SELECT CueNumber, Name FROM CueList ORDER BY rowid")
                      + rows("SELECT CueNumber, Channel, ParameterValue1 FROM CueData ORDER BY CueNumber, Channel"),
                  c.holds)
            << log.join('\n').toStdString();
        for (const QString& line : c.endLines)
            EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n" << log.join('\n').toStdString();
        EXPECT_EQ(show->TransactionDepth(), 0);
    }
}
