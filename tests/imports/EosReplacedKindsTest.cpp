#include "eos/EosShowFixture.h"

#include "imports/ConsoleDataOps.h"
#include "imports/ImportRunEnd.h"
#include "imports/ReplacedKinds.h"
#include "imports/eos/dlogConsoleImportProgressEOS.h"
#include "presets/data/PresetLastImport.h"
#include "support/HeldRead.h"

#include <sqlite3.h>

#include <atomic>
#include <optional>
#include <ostream>

// An Eos import into a show that holds Eos data, when the show refuses every
// row of one kind of the file (a trigger refusing each insert into its table,
// deletes allowed), or another program reads the file from just after the
// run's first commit that stores rows to past its end. The kind the show takes
// none of keeps its old rows, and so do the rows that depend on it: the cue
// lists whose cue data LEVELS skipped for a refused patch, and the presets and
// palettes it would have brought. The other kinds go in. One box names the
// kinds kept; a file the show takes nothing of leaves the show as it was, and
// its box says so.
namespace {

// What a table holds afterwards: the show's own rows, the file's, both or none.
enum class Holds { Old, New, Both, None };

const char* name(Holds h)
{
    switch (h) {
    case Holds::Old: return "old";
    case Holds::New: return "new";
    case Holds::Both: return "both";
    case Holds::None: return "none";
    }
    return "?";
}

// The show's rows are named "old"; the file's are not.
const QByteArray kWholeShow = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\n2,Spot,1/21,Right\n"
                              "END_CHANNELS\n"
                              "START_FIXTURES\nFIXTURE_TYPE_NAME,PARAMETER_TYPE_TEXT_SHORT\nSpot,Intens\nSpot,Pan\nEND_FIXTURES\n"
                              "START_TARGETS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_DATA\n"
                              "1,1,1,Open,3\n1,1,2,Close,5\n4,,7,Warm,\n3,2,1,Pal,\n5,,3,Front,1 2\n10,,4,Wave,\n"
                              "END_TARGETS\n"
                              "START_LEVELS\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,TARGET_PART_NUMBER,CHANNEL,"
                              "PARAMETER_TYPE_AS_TEXT,LEVEL\n"
                              "1,1,1,1,1,Intens,75\n1,1,1,1,2,Pan,40\n1,1,2,1,1,Intens,10\n4,,7,,1,Intens,50\n"
                              "3,2,1,,2,Pan,30\nEND_LEVELS\n"
                              "START_SHOWCONTROL\nTARGET_TYPE,TARGET_LIST_NUMBER,TARGET_ID,LABEL,TIME_ADDRESS,TRIGGER,ACTION\n"
                              "28,1,0,Act 1,,Timecode,Go\n28,1,1,,01:00:00:00,TC,Cue 1\nEND_SHOWCONTROL\n";
// LEVELS also naming channel 0, a submaster (not imported as cues here) and
// cue 1's channel 1 again, which merges into its first row: none is a row.
const QByteArray kLevelsWithoutRows
    = QByteArray(kWholeShow).replace("END_LEVELS\n", "1,1,1,1,0,Intens,5\n2,,7,,1,Intens,9\n1,1,1,1,1,Intens,80\nEND_LEVELS\n");
const QByteArray kNoRows = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\nEND_CHANNELS\n";
const QByteArray kPatchOnly = "START_CHANNELS\nCHANNEL,FIXTURE_TYPE,ADDRESS,LABEL\n1,Spot,1/1,Left\n2,Spot,1/2,Mid\n"
                              "3,Spot,1/3,Right\n4,Spot,1/4,Back\nEND_CHANNELS\n";

// Every table the file writes rows into.
const char* const kTables[] = {"Patch", "CueList", "CueData", "PresetData", "Groups", "MA2_Effect", "TimecodeList"};

// The tables a trigger refuses every insert into.
enum Refuse : unsigned { None = 0, Patch = 1, CueData = 2, PresetData = 4, Groups = 8, Effects = 16, Everything = 0xff };

struct Expect {
    Holds patch, cueLists, cueData, presets, groups, effects;
};

struct Case {
    const char* name;
    const QByteArray* file;
    bool replace;
    unsigned refuse;
    bool heldRead; // from just after the run's first commit that stores rows, to past its end
    Expect expect;
    QStringList kept; // the kinds the box names; none: no box
    const char* reason;
    bool nothingStored = false;
    // The file's rows the show refused, told in the same box.
    int64_t refusedRows = 0;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

using H = Holds;
const QStringList kNoBox;

const Case kCases[] = {
    // A patch the show takes none of keeps the cue lists, cue data, presets
    // and palettes of LEVELS out with it; groups, effects and show control go
    // in. Counted: the two patch rows, the two cue rows taken back and the
    // five rows LEVELS would have written.
    {"ReplacePatchRefused",
     &kWholeShow,
     true,
     Patch,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::New, H::New},
     {"cue lists and cue data", "presets and palettes", "patch"},
     "refused",
     false,
     2 + 2 + 5},
    {"ReplacePatchRefusedLevelsWithoutRows",
     &kLevelsWithoutRows,
     true,
     Patch,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::New, H::New},
     {"cue lists and cue data", "presets and palettes", "patch"},
     "refused",
     false,
     2 + 2 + 5},
    {"MergePatchRefused",
     &kWholeShow,
     false,
     Patch,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::Both, H::Both},
     {"patch", "cue lists and cue data", "presets", "palettes"},
     "refused",
     false,
     2 + 2 + 5},
    // Cue lists without their cue data stay out, and so do the presets and
    // palettes LEVELS wrote beside them. Counted: the three cue data rows, and
    // the two cue rows, the preset and the palette row taken back.
    {"ReplaceCueDataRefused",
     &kWholeShow,
     true,
     CueData,
     false,
     {H::New, H::Old, H::Old, H::Old, H::New, H::New},
     {"cue lists and cue data", "presets and palettes"},
     "refused",
     false,
     3 + 4},
    {"MergeCueDataRefused",
     &kWholeShow,
     false,
     CueData,
     false,
     {H::New, H::Old, H::Old, H::Old, H::Both, H::Both},
     {"cue lists and cue data", "presets", "palettes"},
     "refused",
     false,
     3 + 4},
    {"ReplacePresetDataRefused",
     &kWholeShow,
     true,
     PresetData,
     false,
     {H::New, H::New, H::New, H::Old, H::New, H::New},
     {"presets and palettes"},
     "refused",
     false,
     2},
    {"MergePresetDataRefused",
     &kWholeShow,
     false,
     PresetData,
     false,
     {H::New, H::New, H::New, H::Old, H::Both, H::Both},
     {"presets", "palettes"},
     "refused",
     false,
     2},
    {"ReplaceGroupsRefused",
     &kWholeShow,
     true,
     Groups,
     false,
     {H::New, H::New, H::New, H::New, H::Old, H::New},
     {"groups"},
     "refused",
     false,
     1},
    // A merge adds its groups to the show's: none replaced, none kept to tell.
    {"MergeGroupsRefused",
     &kWholeShow,
     false,
     Groups,
     false,
     {H::New, H::New, H::New, H::New, H::Old, H::Both},
     kNoBox,
     "refused",
     false,
     1},
    {"ReplaceEffectsRefused",
     &kWholeShow,
     true,
     Effects,
     false,
     {H::New, H::New, H::New, H::New, H::New, H::Old},
     {"effects"},
     "refused",
     false,
     1},
    // Nothing of the file taken: nothing is removed, and the box says so.
    {"ReplaceEverythingRefused",
     &kWholeShow,
     true,
     Everything,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::Old, H::Old},
     kNoBox,
     "refused",
     true},
    {"MergeEverythingRefused",
     &kWholeShow,
     false,
     Everything,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::Old, H::Old},
     kNoBox,
     "refused",
     true},
    {"ReplacePatchOnlyRefused",
     &kPatchOnly,
     true,
     Patch,
     false,
     {H::Old, H::Old, H::Old, H::Old, H::Old, H::Old},
     kNoBox,
     "refused",
     true},
    // A replace of a file that brings no row removes what it replaces: the
    // user's choice.
    {"ReplaceNoRows", &kNoRows, true, None, false, {H::None, H::None, H::None, H::None, H::None, H::None}, kNoBox, ""},
    // The read refuses every commit after the first: the kinds whose removals
    // waited with the later rows keep their old rows.
    {"ReplaceHeldRead",
     &kWholeShow,
     true,
     None,
     true,
     {H::New, H::New, H::New, H::New, H::Old, H::Old},
     {"groups", "effects"},
     "database is locked",
     false,
     4},
    {"MergeHeldRead",
     &kWholeShow,
     false,
     None,
     true,
     {H::New, H::New, H::New, H::New, H::Old, H::Old},
     kNoBox,
     "database is locked",
     false,
     4},
    {"ReplacePatchOnlyHeldRead",
     &kPatchOnly,
     true,
     None,
     true,
     {H::New, H::Old, H::Old, H::Old, H::Old, H::Old},
     {"cue lists and cue data", "presets and palettes", "groups", "effects"},
     "database is locked"},
    // The patch refused, and the read from the first group's commit on.
    {"ReplacePatchRefusedHeldRead",
     &kWholeShow,
     true,
     Patch,
     true,
     {H::Old, H::Old, H::Old, H::Old, H::New, H::Old},
     {"cue lists and cue data", "presets and palettes", "patch", "effects"},
     "database is locked",
     false,
     4 + 2 + 5},
};

// Begins the read at the first change after the run's first commit.
struct ReadAfterFirstCommit {
    HeldRead* read = nullptr;
    std::atomic<bool> committed{false};

    static int onCommit(void* self)
    {
        static_cast<ReadAfterFirstCommit*>(self)->committed.store(true);
        return 0;
    }
    static void onChange(void* self, int, const char*, const char*, sqlite3_int64)
    {
        auto* watch = static_cast<ReadAfterFirstCommit*>(self);
        if (watch->committed.load())
            watch->read->Begin();
    }
};

class EosReplacedKinds : public EosShowFileTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        EosShowFileTest::SetUp();
        for (int channel = 1; channel <= 5; ++channel)
            sql(QStringLiteral("INSERT INTO Patch (Channel, Type, Name, UUID) VALUES (%1, 'Old', 'old', 'P%1')").arg(channel));
        OldCues(3);
        sql("INSERT INTO PresetData (PresetType, PresetID, PresetName, Channel) VALUES ('Preset', '1', 'old', 1), "
            "('Preset', '2', 'old', 1), ('Focus Palette', '1', 'old', 1)");
        sql("INSERT INTO Groups (GroupID, GroupName) VALUES ('1', 'old'), ('2', 'old')");
        sql("INSERT INTO MA2_Effect (Effect_Number, Effect_Name) VALUES ('1', 'old')");
    }
    Holds holds(const char* table, const char* column)
    {
        const int64_t old = count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'old'").arg(table, column));
        const int64_t fileRows = count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NOT 'old'").arg(table, column));
        return old > 0 ? (fileRows > 0 ? Holds::Both : Holds::Old) : (fileRows > 0 ? Holds::New : Holds::None);
    }
    void refuse(unsigned tables)
    {
        const std::pair<unsigned, const char*> triggers[]
            = {{Patch, "Patch"},        {CueData, "CueData"},    {PresetData, "PresetData"},  {Groups, "Groups"},
               {Effects, "MA2_Effect"}, {Everything, "CueList"}, {Everything, "TimecodeList"}};
        for (const auto& [bits, table] : triggers)
            if ((tables & bits) == bits)
                sql(QStringLiteral("CREATE TRIGGER refuse%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(QLatin1String(table)));
    }
    void lift()
    {
        for (const char* table : kTables)
            sql(QStringLiteral("DROP TRIGGER IF EXISTS refuse%1").arg(QLatin1String(table)));
    }
};

TEST_P(EosReplacedKinds, TheKindTheShowTakesNoneOfKeepsItsOldRowsAndIsToldInOneBox)
{
    const Case& c = GetParam();
    refuse(c.refuse);
    const QStringList before = snapshot();
    std::optional<HeldRead> reader;
    ReadAfterFirstCommit watch;
    if (c.heldRead) {
        reader.emplace(*show, HeldRead::Later{});
        watch.read = &*reader;
        auto lock = show->LockConnection();
        sqlite3_commit_hook(show->Handle(), &ReadAfterFirstCommit::onCommit, &watch);
        sqlite3_update_hook(show->Handle(), &ReadAfterFirstCommit::onChange, &watch);
    }
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("show.csv"), *c.file), ctx, c.replace, false);
    if (c.heldRead) {
        {
            auto lock = show->LockConnection();
            sqlite3_commit_hook(show->Handle(), nullptr, nullptr);
            sqlite3_update_hook(show->Handle(), nullptr, nullptr);
        }
        EXPECT_TRUE(reader->Holding()) << "the read was held past the run's end";
        EXPECT_GT(reader->Refusals(), 0);
        reader.reset();
    }
    lift();
    EXPECT_EQ(show->TransactionDepth(), 0);
    const QString log = ctx.log->Text();

    const Expect& e = c.expect;
    const std::pair<Holds, Holds> tables[] = {
        {holds("Patch", "Name"), e.patch},
        {holds("CueList", "Name"), e.cueLists},
        {holds("CueData", "FixtureType"), e.cueData},
        {holds("PresetData", "PresetName"), e.presets},
        {holds("Groups", "GroupName"), e.groups},
        {holds("MA2_Effect", "Effect_Name"), e.effects},
    };
    for (size_t i = 0; i < std::size(tables); ++i)
        EXPECT_STREQ(name(tables[i].first), name(tables[i].second)) << kTables[i] << "\n" << log.toStdString();

    if (c.nothingStored) {
        EXPECT_EQ(snapshot(), before) << log.toStdString();
        EXPECT_FALSE(dialog.Stored());
        EXPECT_EQ(prompts.messages(), QStringList{ConsoleDataOps::NothingStoredMessage(QLatin1String(c.reason))});
        EXPECT_TRUE(log.contains(QStringLiteral("\n") + ConsoleDataOps::NothingStoredText() + "\n")) << log.toStdString();
        EXPECT_FALSE(log.contains("Deleted all")) << log.toStdString();
        EXPECT_EQ(host.dirty, 0);
        return;
    }
    EXPECT_TRUE(dialog.Stored());
    EXPECT_EQ(host.dirty, 1);
    EXPECT_EQ(rows("SELECT ConsoleDataFormat || '|' || ConsoleDataControlType FROM VersionInfo"), QStringList{"3|tracking"});
    if (c.kept.isEmpty() && c.refusedRows == 0) {
        EXPECT_TRUE(prompts.messages().isEmpty()) << prompts.messages().join('\n').toStdString();
        EXPECT_FALSE(log.contains("keeps the old ones")) << log.toStdString();
        return;
    }
    const ImportRunEnd end{c.refusedRows, c.kept, {}, QLatin1String(c.reason)};
    EXPECT_EQ(prompts.messages(), QStringList{end.Message()}) << prompts.messages().join('\n').toStdString();
    for (const QString& line : end.Lines())
        EXPECT_TRUE(log.contains(QStringLiteral("ERROR: ") + line + "\n")) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, EosReplacedKinds, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// A show holding no presets, only the snapshot an earlier import took of
// them: a Replace whose presets and palettes the show refuses all names them
// as refused rows, never as old ones it keeps; the snapshot itself stays.
TEST_F(EosShowFileTest, APresetSnapshotAloneIsNoPresetTheShowKeeps)
{
    sql("INSERT INTO PresetData_LastImport (PresetType, PresetID, PresetName) VALUES ('Preset', '1', 'before')");
    // As the window's context takes it.
    ctx.buildPresetLastImport = [](const std::shared_ptr<SQLiteDatabase>& db) { BuildPresetLastImport(db); };
    sql("CREATE TRIGGER refusePresets BEFORE INSERT ON PresetData BEGIN SELECT RAISE(ABORT, 'refused'); END");
    dlogConsoleImportProgressEOS dialog(host);
    dialog.ProcessFile(writeFile(QStringLiteral("show.csv"), kWholeShow), ctx, true, false);
    sql("DROP TRIGGER refusePresets");
    const QString told = ctx.log->Text() + prompts.messages().join(QLatin1Char('\n'));
    EXPECT_FALSE(told.contains(QLatin1String("keeps the old ones"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QLatin1String("refused"))) << told.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PresetData_LastImport WHERE PresetName = 'before'"), 1);
}

} // namespace
