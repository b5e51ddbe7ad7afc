#include "EosShowFixture.h"

#include "imports/CueRowsUnit.h"
#include "imports/ImportRunEnd.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "support/HeldRead.h"

#include <ostream>
#include <sqlite3.h>

// An Eos import into a show that holds Eos cue lists, when the show refuses
// cue rows of the file (a trigger on CueList, every row or those of one list,
// one cue or one part). A cue's data goes in only with its cue row, each Part
// with its own: the data of a cue whose row the show refused is left out,
// told once per cue and Part, and counts among the rows the run's one box
// says the show refused. A file none of whose cue rows the show takes keeps
// the show's own cue lists and cue data, and the box names them; its
// presets, patch and groups go in.
namespace {

// Two cue lists (cue 2/2 in two parts), a submaster, a preset and a group;
// levels for every cue, part, submaster and the preset.
const QByteArray kShow = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\n2,Spot,1/21,Right\n"
                         "END_CHANNELS\n"
                         "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nSpot,Pan\nEND_FIXTURES\n"
                         "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_DATA\n"
                         "1,1,1,,Open,3\n1,1,2,,Close,5\n1,2,1,,Two,3\n1,2,2,1,Part,3\n1,2,2,2,Part,3\n2,,7,,Sub,\n"
                         "4,,7,,Warm,\n5,,3,,Front,1 2\n"
                         "END_TARGETS\n"
                         "START_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                         "PARAMETER_TYPE_AS_TEXT,LEVEL\n"
                         "1,1,1,,1,Intens,75\n1,1,1,,2,Pan,40\n1,1,2,,1,Intens,10\n1,2,1,,1,Intens,20\n1,2,1,,2,Intens,30\n"
                         "1,2,2,1,1,Intens,50\n1,2,2,2,1,Intens,60\n2,,7,,1,Intens,90\n4,,7,,1,Intens,50\n"
                         "END_LEVELS\n";

struct Case {
    const char* name;
    bool replace;
    const char* when;          // the trigger's condition on the new CueList row; empty: every row
    int64_t cueLists, cueData; // the file's rows the show holds afterwards
    bool oldKept;              // the show's own cue lists and cue data stand
    QStringList leftOut;       // the cues whose data is told left out, as "list/cue" or "list/cue/part"
    int64_t refusedRows;       // cue rows and cue data rows, in the box
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"ReplaceEveryCueRefused", true, "", 0, 0, true, {"1/1", "1/2", "2/1", "2/2/1", "2/2/2", "SUBS/7"}, 6 + 8},
    {"MergeEveryCueRefused", false, "", 0, 0, true, {"1/1", "1/2", "2/1", "2/2/1", "2/2/2", "SUBS/7"}, 6 + 8},
    {"ReplaceOneListRefused", true, "NEW.SequenceID = '2'", 3, 4, false, {"2/1", "2/2/1", "2/2/2"}, 3 + 4},
    {"MergeOneListRefused", false, "NEW.SequenceID = '2'", 3, 4, false, {"2/1", "2/2/1", "2/2/2"}, 3 + 4},
    {"ReplaceOneCueRefused", true, "NEW.SequenceID = '1' AND NEW.CueNumber = '2'", 5, 7, false, {"1/2"}, 1 + 1},
    {"ReplaceSubmastersRefused", true, "NEW.SequenceID = 'SUBS'", 5, 7, false, {"SUBS/7"}, 1 + 1},
    // The cue stands with its other part and that part's data; the refused
    // part's data goes out with its row.
    {"ReplaceOnePartRefused",
     true,
     "NEW.SequenceID = '2' AND NEW.CueNumber = '2' AND NEW.Part = '2'",
     5,
     7,
     false,
     {"2/2/2"},
     1 + 1},
};

class EosRefusedCueRows : public EosShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        EosShowFileTest::SetUp();
        OldCues(3);
        sql("INSERT INTO Patch (Channel, Type, Name, UUID) VALUES (9, 'Old', 'old', 'P9')");
    }
};

TEST_P(EosRefusedCueRows, ACuesDataGoesInOnlyWithItsCueRow)
{
    const Case& c = GetParam();
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CueList %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
            .arg(*c.when ? QStringLiteral("WHEN ") + QLatin1String(c.when) : QString()));
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("show.csv"), kShow), ctx, c.replace, true);
    sql("DROP TRIGGER refuse");
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();

    // No cue data of the file stands without its cue.
    EXPECT_EQ(Orphans(), 0) << log.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE Name IS NOT 'old'"), c.cueLists) << log.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE FixtureType IS NOT 'old'"), c.cueData) << log.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE Name = 'old'"), c.oldKept ? 3 : 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE FixtureType = 'old'"), c.oldKept ? 3 : 0);
    // The rows that hang on no cue go in.
    EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), (QStringList{"1", "2"}));
    EXPECT_EQ(rows("SELECT PresetName FROM PresetData"), QStringList{"Warm"});
    EXPECT_EQ(rows("SELECT GroupName FROM Groups"), QStringList{"Front"});

    for (const QString& cue : c.leftOut) {
        const QString part = cue.section('/', 2, 2);
        const QString line = QStringLiteral("ERROR: Levels/Cue : Cue data not stored, the show refused its cue - List: ")
                             + cue.section('/', 0, 0) + QStringLiteral(" Cue: ") + cue.section('/', 1, 1)
                             + (part.isEmpty() ? QString() : QStringLiteral(" Part: ") + part) + QStringLiteral(" - refused\n");
        EXPECT_EQ(log.count(line), 1) << line.toStdString() << log.toStdString();
    }
    EXPECT_EQ(log.count("Levels/Cue : Cue data not stored"), c.leftOut.size()) << log.toStdString();

    EXPECT_TRUE(dialog.Stored());
    const QStringList kept = c.oldKept ? QStringList{"cue lists and cue data"} : QStringList();
    const ImportRunEnd end{c.refusedRows, kept, {}, QStringLiteral("refused")};
    EXPECT_EQ(prompts.messages(), QStringList{end.Message()}) << prompts.messages().join('\n').toStdString();
    for (const QString& line : end.Lines())
        EXPECT_TRUE(log.contains(QStringLiteral("ERROR: ") + line + "\n")) << log.toStdString();
    EXPECT_EQ(log.contains("Deleted all console Cue List data."), !c.oldKept) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, EosRefusedCueRows, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A cue of the file is its list, cue number and Part, its row and its
// levels alike; a file without a part column writes its cue rows with no Part
// and its levels with Part 1, each cue one cue. Cue data the import leaves
// out for a refusal (its cue's row, its channel's patch row) counts as
// brought: cue rows that went in with none of their data are taken back, the
// show keeps its own cue lists and cue data and the box names them. The box
// counts the file's rows the show does not hold: those it refused, those left
// out with them and those taken back.
const QByteArray kHead = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n11,Spot,1/1,A\n12,Spot,1/2,B\n13,Spot,1/3,C\n"
                         "END_CHANNELS\nSTART_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n";
const QByteArray kLevelsHead = "START_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                               "PARAMETER_TYPE_AS_TEXT,LEVEL\n";
// Cue 2/1 in Parts 1 and 2 (levels on channels 11 and 12), cue 2/2 of Part 0
// without levels, submaster 7 in Parts 1 and 2.
const QByteArray kParts = kHead
                          + "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_DATA\n"
                            "1,2,1,1,a,3\n1,2,1,2,a,3\n1,2,2,0,b,3\n2,,7,1,s,\n2,,7,2,s,\nEND_TARGETS\n"
                          + kLevelsHead
                          + "1,2,1,1,11,Intens,50\n1,2,1,2,12,Intens,60\n2,,7,1,11,Intens,70\n2,,7,2,12,Intens,80\n"
                            "END_LEVELS\n";
// No part column: cues 2/1 and 2/2, their levels of Part 1.
const QByteArray kPartless = kHead
                             + "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                               "1,2,1,a,3\n1,2,2,b,3\nEND_TARGETS\n"
                             + kLevelsHead + "1,2,1,1,11,Intens,50\n1,2,2,1,12,Intens,60\nEND_LEVELS\n";
// Levels only on channel 11.
const QByteArray kChannel11 = kHead
                              + "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                                "1,2,1,a,3\n1,2,2,b,3\nEND_TARGETS\n"
                              + kLevelsHead + "1,2,1,1,11,Intens,50\n1,2,2,1,11,Intens,60\nEND_LEVELS\n";
// Levels only for cue 2/1.
const QByteArray kOneCueWithLevels = kHead
                                     + "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                                       "1,2,1,a,3\n1,2,2,b,3\nEND_TARGETS\n"
                                     + kLevelsHead + "1,2,1,1,11,Intens,50\n1,2,1,1,12,Intens,60\nEND_LEVELS\n";
// Cue 2/1 twice, named a and b.
const QByteArray kTwice = kHead
                          + "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,PART_NUMBER,LABEL,TIME_DATA\n"
                            "1,2,1,0,a,3\n1,2,1,0,b,3\n1,2,2,0,c,3\nEND_TARGETS\n"
                          + kLevelsHead + "1,2,1,0,11,Intens,50\n1,2,1,0,12,Intens,60\n1,2,2,0,11,Intens,70\nEND_LEVELS\n";

struct PartCase {
    const char* name;
    const QByteArray* file;
    const char* trigger;  // the table and condition the show refuses inserts on
    QStringList cueLists; // the file's, as list:cue:part:name
    QStringList cueData;  // the file's, as list:cue:part:channel
    bool oldKept;         // the show's own cue lists and cue data stand (and the box names them)
    QStringList leftOut;  // the cues whose data is told left out with them, as "List: 2 Cue: 1 Part: 2"
    int64_t refusedRows;
    QStringList patch = {"11", "12", "13"};
};

void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

const PartCase kPartCases[] = {
    // The refused Part's data goes out with its row; the other Part and the
    // cue of Part 0 stand.
    {"RefusedPart",
     &kParts,
     "CueList WHEN NEW.Part = '2'",
     {"2:1:1:a", "2:2:0:b", "SUBS:7:1:s"},
     {"2:1:1:11", "SUBS:7:1:11"},
     false,
     {"List: 2 Cue: 1 Part: 2", "List: SUBS Cue: 7 Part: 2"},
     2 + 2},
    {"EveryCueRowOfPartsRefused",
     &kParts,
     "CueList",
     {},
     {},
     true,
     {"List: 2 Cue: 1 Part: 1", "List: 2 Cue: 1 Part: 2", "List: SUBS Cue: 7 Part: 1", "List: SUBS Cue: 7 Part: 2"},
     5 + 4},
    // Every cue row went in with none of its data: all taken back.
    {"EveryCueDataRowOfPartsRefused", &kParts, "CueData", {}, {}, true, {}, 4 + 5},
    // A file without parts: a level of Part 1 goes with its cue's row of no Part.
    {"PartlessCueRefused",
     &kPartless,
     "CueList WHEN NEW.CueNumber = '2'",
     {"2:1::a"},
     {"2:1:1:11"},
     false,
     {"List: 2 Cue: 2"},
     1 + 1},
    {"PartlessPlain", &kPartless, "", {"2:1::a", "2:2::b"}, {"2:1:1:11", "2:2:1:12"}, false, {}, 0},
    // The levels of a channel whose patch row was refused are all the cue data
    // there was: the two cue rows are taken back with the kind, the patch goes in.
    {"EveryLevelLeftOutWithItsChannel", &kChannel11, "Patch WHEN NEW.Channel = 11", {}, {}, true, {}, 1 + 2 + 2, {"12", "13"}},
    // The only cue with levels refused: the cue without goes back with the kind.
    {"OnlyCueWithLevelsRefused",
     &kOneCueWithLevels,
     "CueList WHEN NEW.CueNumber = '1'",
     {},
     {},
     true,
     {"List: 2 Cue: 1"},
     1 + 2 + 1},
    // One cue number twice: its data stands with the entry the show took.
    {"FirstOfTwiceRefused",
     &kTwice,
     "CueList WHEN NEW.Name = 'a'",
     {"2:1:0:b", "2:2:0:c"},
     {"2:1:0:11", "2:1:0:12", "2:2:0:11"},
     false,
     {},
     1},
    {"SecondOfTwiceRefused",
     &kTwice,
     "CueList WHEN NEW.Name = 'b'",
     {"2:1:0:a", "2:2:0:c"},
     {"2:1:0:11", "2:1:0:12", "2:2:0:11"},
     false,
     {},
     1},
    {"BothOfTwiceRefused",
     &kTwice,
     "CueList WHEN NEW.CueNumber = '1'",
     {"2:2:0:c"},
     {"2:2:0:11"},
     false,
     {"List: 2 Cue: 1 Part: 0"},
     2 + 2},
};

class EosCueParts : public EosShowFileTest, public ::testing::WithParamInterface<std::tuple<PartCase, bool>> {
protected:
    void SetUp() override
    {
        EosShowFileTest::SetUp();
        OldCues(3);
    }
};

TEST_P(EosCueParts, ACuesDataStandsOnlyWithItsOwnPartsRowAndDataLeftOutKeepsTheOldCueLists)
{
    const auto& [c, replace] = GetParam();
    if (*c.trigger)
        sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(c.trigger)));
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("show.csv"), *c.file), ctx, replace, true);
    sql("DROP TRIGGER IF EXISTS refuse");
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();
    const std::string told = log.toStdString();

    EXPECT_EQ(Orphans(), 0) << told;
    EXPECT_EQ(rows("SELECT SequenceID || ':' || CueNumber || ':' || IFNULL(Part, '') || ':' || Name FROM CueList "
                   "WHERE Name IS NOT 'old' ORDER BY rowid"),
              c.cueLists)
        << told;
    EXPECT_EQ(rows("SELECT SequenceID || ':' || CueNumber || ':' || IFNULL(Part, '') || ':' || Channel FROM CueData "
                   "WHERE FixtureType IS NOT 'old' ORDER BY rowid"),
              c.cueData)
        << told;
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueList WHERE Name = 'old'"), c.oldKept ? 3 : 0) << told;
    EXPECT_EQ(count("SELECT COUNT(*) FROM CueData WHERE FixtureType = 'old'"), c.oldKept ? 3 : 0) << told;
    EXPECT_EQ(log.contains("Deleted all console Cue List data."), !c.oldKept) << told;
    // Cue rows went in, and were taken back for holding none of their data.
    const bool takenBack = c.oldKept && QByteArray(c.trigger) != "CueList";
    EXPECT_EQ(log.contains(CueRowsUnit::TakenBackText(true)), takenBack) << told;
    EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), c.patch) << told;
    for (const QString& cue : c.leftOut)
        EXPECT_EQ(log.count("ERROR: Levels/Cue : Cue data not stored, the show refused its cue - " + cue + " - refused\n"), 1)
            << cue.toStdString() << "\n"
            << told;
    EXPECT_EQ(log.count("Levels/Cue : Cue data not stored"), c.leftOut.size()) << told;

    EXPECT_TRUE(dialog.Stored());
    const QStringList kept = c.oldKept ? QStringList{"cue lists and cue data"} : QStringList();
    if (c.refusedRows == 0 && kept.isEmpty()) {
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
        return;
    }
    const ImportRunEnd end{c.refusedRows, kept, {}, QStringLiteral("refused")};
    EXPECT_EQ(prompts.messages(), QStringList{end.Message()}) << prompts.messages().join('\n').toStdString() << "\n" << told;
    for (const QString& line : end.Lines())
        EXPECT_TRUE(log.contains(QStringLiteral("ERROR: ") + line + "\n")) << told;
}

INSTANTIATE_TEST_SUITE_P(Table, EosCueParts, ::testing::Combine(::testing::ValuesIn(kPartCases), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<PartCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Replace" : "Merge");
                         });

// Another program's read begun mid-file, at the 50th group row the show
// writes, and ended after three refusals: the three groups written meanwhile
// are lost, each logged, and the run ends with one box that says so; every
// group the log tells stored is in the show.
struct ReadAtGroupRow {
    HeldRead* read = nullptr;
    int rows = 0;
    static void onChange(void* self, int op, const char*, const char* table, sqlite3_int64)
    {
        auto* watch = static_cast<ReadAtGroupRow*>(self);
        if (op == SQLITE_INSERT && QByteArray(table) == "Groups" && ++watch->rows == 50)
            watch->read->Begin();
    }
};

using EosRunEnd = EosShowFileTest;

TEST_F(EosRunEnd, AReadHeldMidFileIsToldInTheRunsOneBox)
{
    QByteArray file = "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n";
    for (int group = 1; group <= 200; ++group)
        file += "5,," + QByteArray::number(group) + ",G" + QByteArray::number(group) + ",1 2\n";
    file += "END_TARGETS\n";
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('1', 'old')");
    HeldRead read(*show, HeldRead::Later{});
    read.EndAfterRefusals(3);
    ReadAtGroupRow watch{&read};
    {
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), &ReadAtGroupRow::onChange, &watch);
    }
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("groups.csv"), file), ctx, true, false);
    {
        auto lock = show->LockConnection();
        sqlite3_update_hook(show->Handle(), nullptr, nullptr);
    }
    const QString log = ctx.log->Text();
    EXPECT_EQ(read.Refusals(), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Groups"), 197);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Groups WHERE GroupName = 'old'"), 0);
    EXPECT_EQ(log.count("Group Save Object Error: database is locked\n"), 3) << log.toStdString();
    const QStringList told = log.split('\n').filter(QStringLiteral("Group : (ID: "));
    EXPECT_EQ(told.size(), 197);
    for (const QString& line : told)
        EXPECT_EQ(count("SELECT COUNT(*) FROM Groups WHERE GroupID = '" + line.section("(ID: ", 1).section(')', 0, 0) + "'"), 1)
            << line.toStdString();
    EXPECT_TRUE(dialog.Stored());
    const ImportRunEnd end{3, {}, {}, QStringLiteral("database is locked")};
    EXPECT_EQ(prompts.messages(), QStringList{end.Message()}) << prompts.messages().join('\n').toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("ERROR: ") + end.Lines().first() + "\n")) << log.toStdString();
}

// The show refuses the first row of each kind: its removal waits with the
// refused row, and goes in with the second, which is written once more (a
// record's save finds no row of its own and inserts it). Every other row
// of the file stands once, no old row stays, and the levels of the channel
// whose patch row was refused are left out with it.
TEST_F(EosRunEnd, AKindWhoseFirstRowIsRefusedGetsTheRestOnce)
{
    const QByteArray file = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,A\n2,Spot,1/2,B\n3,Spot,1/3,C\n"
                            "END_CHANNELS\n"
                            "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nEND_FIXTURES\n"
                            "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                            "1,1,1,Q,3\n1,1,2,Q,3\n1,1,3,Q,3\n4,,1,P,\n4,,2,P,\n5,,1,G,1\n5,,2,G,2\n5,,3,G,3\n"
                            "10,,1,E,\n10,,2,E,\n10,,3,E,\nEND_TARGETS\n"
                            "START_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                            "PARAMETER_TYPE_AS_TEXT,LEVEL\n"
                            "1,1,1,,2,Intens,10\n1,1,2,,1,Intens,20\n1,1,2,,2,Intens,30\n1,1,3,,3,Intens,40\n"
                            "4,,1,,2,Intens,50\n4,,2,,3,Intens,60\nEND_LEVELS\n";
    sql("INSERT INTO Patch (Channel, Type, Name, UUID) VALUES (9, 'Old', 'old', 'P9')");
    sql("INSERT INTO CueList (SequenceID, CueNumber, Name, UUID) VALUES ('1', '9', 'old', 'C9')");
    sql("INSERT INTO CueData (SequenceID, CueNumber, Channel, FixtureType) VALUES ('1', '9', 9, 'old')");
    sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('Preset', '9', 'old', 9)");
    sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('9', 'old')");
    sql("INSERT INTO MA2_Effect (Effect_Number, Effect_Name) VALUES ('9', 'old')");
    for (const char* trigger :
         {"Patch WHEN NEW.Channel = 1", "CueList WHEN NEW.CueNumber = '1'", "PresetData WHEN NEW.PresetID = '1'",
          "Groups WHEN NEW.GroupID = '1'", "MA2_Effect WHEN NEW.Effect_Number = '1'"})
        sql(QStringLiteral("CREATE TRIGGER \"refuse %1\" BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                .arg(QLatin1String(trigger)));
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("first.csv"), file), ctx, true, false);
    const QString log = ctx.log->Text();
    const std::string told = log.toStdString();
    EXPECT_EQ(rows("SELECT Channel FROM Patch ORDER BY Channel"), (QStringList{"2", "3"})) << told;
    EXPECT_EQ(rows("SELECT CueNumber FROM CueList ORDER BY CueNumber"), (QStringList{"2", "3"})) << told;
    // Cue 2's levels of channel 1, whose patch row the show refused, are left out with it.
    EXPECT_EQ(rows("SELECT CueNumber || '/' || Channel FROM CueData ORDER BY CueNumber, Channel"), (QStringList{"2/2", "3/3"}))
        << told;
    EXPECT_EQ(log.count("Levels : Levels of channel 1 not stored, the show refused its patch row - refused\n"), 1) << told;
    EXPECT_EQ(rows("SELECT PresetID FROM PresetData"), QStringList{"2"}) << told;
    EXPECT_EQ(rows("SELECT GroupID FROM Groups ORDER BY GroupID"), (QStringList{"2", "3"})) << told;
    EXPECT_EQ(rows("SELECT Effect_Number FROM MA2_Effect ORDER BY Effect_Number"), (QStringList{"2", "3"})) << told;
    // Channel 1 and cue 2's levels of it, cue 1 and its data, a preset row, a group, an effect.
    const ImportRunEnd end{7, {}, {}, QStringLiteral("refused")};
    EXPECT_EQ(prompts.messages(), QStringList{end.Message()}) << prompts.messages().join('\n').toStdString();
}

} // namespace
