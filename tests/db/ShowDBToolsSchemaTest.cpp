/*
 * Checks how a show database is made and read back: the creation sequence and its refused steps,
 * the version record, the error box, the lookups of profiles and wheel loads, and records built
 * from selected rows. A test sets up a TestShowDocument, changes its tables with plain SQL where
 * it needs to, and then calls ShowDBTools, whose calls take no connection, so the document has to
 * exist first. ScriptedPrompts gathers the boxes while a ScopedPrompts is alive, and the tests
 * compare their texts.
 */
#include "TestShowDocument.h"

#include "db/RecordSet.h"
#include "db/ShowDBQuery.h"
#include "db/ShowDBSchema.h"
#include "db/ShowDBToolsSchema.h"
#include "platform/runtime/OrvException.h"
#include "records/CVersionInfo.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Gives the message of the OrvException that f throws. The fixed text for no throw makes a missing
// exception show up as a plain mismatch, and exceptions of other kinds pass through and fail the
// test.
QString thrownMessage(const std::function<void()>& f)
{
    try {
        f();
    } catch (const OrvException& e) {
        return e.message();
    }
    return QStringLiteral("no exception");
}

// --- creating a new show database ---------------------------------------------

TEST(CreateShowDatabaseFile, MakesAConnectedDocumentWithNoOpenTransaction)
{
    TestShowDocument doc;
    ASSERT_TRUE(doc.created);
    EXPECT_TRUE(QFileInfo::exists(doc.path));
    EXPECT_TRUE(doc.db->IsConnected());
    EXPECT_EQ(doc.db->TransactionDepth(), 0) << "the schema is committed; the caller's first insert starts afresh";
    EXPECT_EQ(ShowDBTools::GetShowDatabaseVersion(), 13);
}

struct FailingStepCase {
    int step;           // 1-based position in the creation sequence
    QStringList titles; // the message titles the user sees, in order
};

// GoogleTest finds this through the type's own namespace and prints "step12" for a failed case
// instead of its raw bytes.
void PrintTo(const FailingStepCase& c, std::ostream* os) { *os << "step" << c.step; }

class CreateWithFailingStep : public ::testing::TestWithParam<FailingStepCase> {};

// A refused step shows its title and the engine's message, and every later step
// still runs: a step that needs the missing table fails in turn.
TEST_P(CreateWithFailingStep, ShowsEachFailedStepAndGoesOn)
{
    const auto& c = GetParam();
    TestShowDocument doc(false);
    // The reference is kept for its address, so the test relies on CreationSteps() handing out the
    // same list that the creation walks. Steps count from 1 and at() from 0: step 12 is element
    // 11.
    const auto& failing = ShowDBSchema::CreationSteps().at(c.step - 1);
    int stepsRun = 0;
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    // The step is picked out by address because titles are not unique: refusing step 1 shows the
    // same title twice.
    const ShowDBTools::Creation made = ShowDBTools::CreateShowDatabaseFile([&](const ShowDBSchema::Step& s) {
        ++stepsRun;
        // A statement the engine refuses, as a clash would make it.
        return &s == &failing ? QStringLiteral("CREATE TABLE broken (") : ShowDBTools::DefaultCreationStatement(s);
    });
    // A statement refused for its own sake still ends in Made; NotWritten is kept for a file that
    // takes no more writes.
    EXPECT_EQ(made, ShowDBTools::Creation::Made);
    EXPECT_EQ(stepsRun, 42);
    EXPECT_TRUE(doc.db->IsConnected());
    EXPECT_EQ(doc.db->TransactionDepth(), 0) << "nothing to commit or roll back";
    // Has to be fatal, as the loop below indexes the messages by the number of titles.
    ASSERT_EQ(prompts.messages().size(), c.titles.size()) << prompts.messages().join("|").toStdString();
    for (qsizetype i = 0; i < c.titles.size(); ++i) {
        const QString m = prompts.messages()[i];
        EXPECT_TRUE(m.startsWith(c.titles[i] + "\n")) << m.toStdString();
        // The extra 1 is the line break. The title of step 42 has 31 characters, so its box needs
        // more than 32.
        EXPECT_GT(m.size(), c.titles[i].size() + 1) << "the engine's message follows";
    }
    // The last step's table is there unless that step was the refused one.
    auto rs = doc.db->SQLSelect("SELECT count(*) FROM sqlite_master WHERE name = 'Control_Consoles'");
    EXPECT_EQ(rs->IdxField(1)->IntegerValue(), c.step == 42 ? 0 : 1);
}

// Without step 1 there is no VersionInfo table, so a second step with that title fails too.
// Refusing step 12 likewise costs a later index step. Nothing depends on steps 2, 15 and 42 in a
// way that fails, so they give one box.
INSTANTIATE_TEST_SUITE_P(
    Steps, CreateWithFailingStep,
    ::testing::Values(FailingStepCase{1, {"Show VersionInfo Database Error", "Show VersionInfo Database Error"}},
                      FailingStepCase{2, {"Show VersionInfo Database Error"}},
                      FailingStepCase{12, {"Cue Data Database Error", "Cue Data Index Database Error"}},
                      FailingStepCase{15, {"PresetData_Index Index Database Error"}},
                      FailingStepCase{42, {"ShowDB - Control Database Error"}}));

TEST(CreateShowDatabaseFile, AFileThatIsNoDatabaseEndsTheCreationAndIsLeftAlone)
{
    TestShowDocument existing(false);
    const QByteArray content("these are somebody's notes, not a database");
    QFile f(existing.path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    // QFile buffers its writes. Unless it is closed first, the file could still be empty on disk,
    // and SQLite takes an empty file for a new database.
    f.close();
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    EXPECT_EQ(ShowDBTools::CreateShowDatabaseFile(), ShowDBTools::Creation::FileNotMade);
    EXPECT_EQ(prompts.messages(), QStringList{"Show Database Error\n\nThere was an error when creating the database."});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), content);
}

// Run on a connection that already holds a show, every CREATE is refused with its
// title and the engine's "already exists", and the version insert adds its row.
TEST(CreateShowDatabaseFile, OnAShowThatIsThereEveryCreateIsRefusedAndTheRestRuns)
{
    TestShowDocument doc;
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    EXPECT_EQ(ShowDBTools::CreateShowDatabaseFile(), ShowDBTools::Creation::Made);
    const QStringList messages = prompts.messages();
    // 42 steps less the version insert, which succeeds because the table is there.
    ASSERT_EQ(messages.size(), 41);
    EXPECT_EQ(messages.first(), "Show VersionInfo Database Error\ntable VersionInfo already exists");
    EXPECT_EQ(messages.last(), "ShowDB - Control Database Error\ntable Control_Consoles already exists");
    for (const QString& m : messages)
        EXPECT_TRUE(m.endsWith("already exists")) << m.toStdString();
    // One row from each of the two creations; the table does not hold itself to a single row.
    EXPECT_EQ(doc.db->SQLSelect("SELECT count(*) FROM VersionInfo")->IdxField(1)->IntegerValue(), 2);
}

// A file that stops taking writes part-way, as on a full disk, refuses every
// step from there on: the first refusal is shown and the creation ends there.
TEST(CreateShowDatabaseFile, AFileOutOfRoomEndsTheCreationAtItsFirstRefusedStep)
{
    TestShowDocument doc(false);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    QStringList tried;
    // Declared outside the block so that the limit is gone before the checks run, and preset to a
    // value the check below rejects.
    ShowDBTools::Creation made = ShowDBTools::Creation::Made;
    {
        // Room for the first few tables only.
        FileSizeLimit full(4 * 4096);
        // The limit is 16384 bytes, four pages at SQLite's usual page size of 4096. Without it the
        // creation would run to its end and the test would mean nothing.
        ASSERT_TRUE(full.Active());
        made = ShowDBTools::CreateShowDatabaseFile([&](const ShowDBSchema::Step& s) {
            tried << s.errorTitle;
            return ShowDBTools::DefaultCreationStatement(s);
        });
    }
    EXPECT_EQ(made, ShowDBTools::Creation::NotWritten);
    // The bounds are loose on purpose: how many steps fit depends on how the tables fill the
    // pages.
    ASSERT_GT(tried.size(), 1) << "the first steps fit";
    ASSERT_LT(tried.size(), 42);
    ASSERT_EQ(prompts.messages().size(), 1) << prompts.messages().join("|").toStdString();
    // A title is noted before its statement runs, so the last one tried must be the one refused.
    EXPECT_TRUE(prompts.messages().first().startsWith(tried.last() + "\n")) << prompts.messages().first().toStdString();
    EXPECT_TRUE(doc.db->IsConnected());
    EXPECT_EQ(doc.db->TransactionDepth(), 0);
}

TEST(CreateShowDatabaseFile, NoShowOpenRaisesWithTheOperationsName)
{
    NoShowOpen none;
    EXPECT_EQ(thrownMessage([] { ShowDBTools::CreateShowDatabaseFile(); }), QStringLiteral("ShowDBTools.CreateShowDatabaseFile"));
}

// --- the version record -------------------------------------------------------

TEST(GetShowDatabaseVersion, ZeroWheneverRowOneCannotBeRead)
{
    struct Case {
        const char* what;
        const char* setup;
        int64_t expected;
    };
    // The last case still holds a version number, but in row 2. The lookup asks for row 1, so the
    // answer is 0.
    const QList<Case> cases = {
        {"new document", "", 13},
        {"read afresh after an upgrade step", "UPDATE VersionInfo SET ShowDatabaseVersion = 7", 7},
        {"no version table", "DROP TABLE VersionInfo", 0},
        {"empty version table", "DELETE FROM VersionInfo", 0},
        {"only row is not row 1", "UPDATE VersionInfo SET rowID = 2", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestShowDocument doc;
        // Reading once before the change would expose a remembered value: the second case must
        // then give 7, not 13.
        EXPECT_EQ(ShowDBTools::GetShowDatabaseVersion(), 13);
        if (*c.setup)
            doc.exec(c.setup);
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        EXPECT_EQ(ShowDBTools::GetShowDatabaseVersion(), c.expected);
        EXPECT_TRUE(prompts.shown().isEmpty());
    }
    NoShowOpen none;
    EXPECT_EQ(thrownMessage([] { ShowDBTools::GetShowDatabaseVersion(); }), QStringLiteral("ShowDBTools.GetShowDatabaseVersion"));
}

TEST(DisplayShowDatabaseError, ShowsCodeAndMessageAndRollsBackOnlyWhenAsked)
{
    for (bool rollback : {false, true}) {
        SCOPED_TRACE(rollback);
        TestShowDocument doc;
        ASSERT_TRUE(doc.db->BeginTransaction());
        doc.exec("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main')");
        EXPECT_FALSE(doc.db->SQLExecute("INSERT INTO NoSuchTable VALUES (1)"));
        ScriptedPrompts prompts;
        ScopedPrompts scoped(prompts);
        // Both runs expect the text of the failed insert, so a rollback must not replace that
        // error before it is shown.
        ShowDBTools::DisplayShowDatabaseError(rollback);
        EXPECT_EQ(prompts.messages(), QStringList{"Show Database Error: 1\n\nno such table: NoSuchTable"});
        // Without a rollback the transaction stays open and its row can still be read on this
        // connection; with one, depth and row count both drop to 0.
        EXPECT_EQ(doc.db->TransactionDepth(), rollback ? 0 : 1);
        EXPECT_EQ(doc.db->SQLSelect("SELECT * FROM Systems")->RecordCount(), rollback ? 0 : 1);
    }
    NoShowOpen none;
    EXPECT_EQ(thrownMessage([] { ShowDBTools::DisplayShowDatabaseError(false); }),
              QStringLiteral("ShowDBTools.DisplayShowDatabaseError"));
}

// --- profile lookups -----------------------------------------------------------

class ProfileLookups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The doubled quote is SQL's way of writing one, so the stored name is Rezov's Wash and
        // the lookups have to cope with a quote in their key.
        doc.exec("INSERT INTO Profile_FixtureProfiles (Name, Manufacturer, UUID) VALUES "
                 "('Spot 700', 'Rezov', 'P1'), ('Rezov''s Wash', 'Rezov', 'P2'), ('No Key', 'Rezov', NULL)");
        // L2 goes in before L1, and Tour before Default, so that a sort by key or by name would
        // show.
        doc.exec("INSERT INTO Profile_WheelLoad (WheelLoad_Name, WheelLoad_ProfileName, UUID) VALUES "
                 "('Tour', 'Rezov''s Wash', 'L2'), ('Default', 'Rezov''s Wash', 'L1'), ('Other', 'Spot 700', 'L3'), "
                 "('Blank', '', 'L4'), ('Unnamed', NULL, 'L5')");
    }
    static QStringList uuids(const std::shared_ptr<RecordSet>& rs)
    {
        QStringList out;
        for (rs->MoveFirst(); !rs->AfterLastRow(); rs->MoveNext())
            out.append(rs->Field("UUID")->StringValue());
        return out;
    }
    TestShowDocument doc;
};

TEST_F(ProfileLookups, FindTheOneProfileByExactNameOrKey)
{
    auto byName = ShowDBTools::SelectProfileForName("Rezov's Wash");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->RecordCount(), 1);
    EXPECT_EQ(byName->Field("UUID")->StringValue(), "P2");
    EXPECT_EQ(byName->Field("Manufacturer")->StringValue(), "Rezov");

    auto byUUID = ShowDBTools::SelectProfileForUUID("P1");
    ASSERT_NE(byUUID, nullptr);
    EXPECT_EQ(byUUID->Field("Name")->StringValue(), "Spot 700");

    // A row without a key is still found by name; its record then loads by that row.
    ASSERT_NE(ShowDBTools::SelectProfileForName("No Key"), nullptr);

    // These differ in letter case, by a missing ending and by a trailing space. The last would
    // match any row if it were pasted into the statement as it is.
    for (const char* miss : {"spot 700", "Spot", "Spot 700 ", "x' OR '1'='1"}) {
        SCOPED_TRACE(miss);
        EXPECT_EQ(ShowDBTools::SelectProfileForName(miss), nullptr);
        EXPECT_EQ(ShowDBTools::SelectProfileForUUID(miss), nullptr);
    }
}

TEST_F(ProfileLookups, WheelLoadsOfAProfileComeInTheDatabasesOrder)
{
    EXPECT_EQ(uuids(ShowDBTools::SelectProfileWheelLoads("Rezov's Wash")), (QStringList{"L2", "L1"}));
    EXPECT_EQ(uuids(ShowDBTools::SelectProfileWheelLoads("Spot 700")), QStringList{"L3"});
    auto none = ShowDBTools::SelectProfileWheelLoads("No Key");
    ASSERT_NE(none, nullptr) << "no loads is an empty set, not a failure";
    EXPECT_EQ(none->RecordCount(), 0);
    // An empty name is searched for like any other here, whereas the two profile lookups answer an
    // empty key with null.
    EXPECT_EQ(uuids(ShowDBTools::SelectProfileWheelLoads("")), QStringList{"L4"}) << "NULL names match nothing";
}

TEST(ProfileLookupsWithoutShow, EmptyKeysNeedNoShowOtherwiseRaiseWithTheirNames)
{
    NoShowOpen none;
    // The empty key is answered before the show is asked for, so nothing is thrown.
    EXPECT_EQ(ShowDBTools::SelectProfileForName(""), nullptr);
    EXPECT_EQ(ShowDBTools::SelectProfileForUUID(""), nullptr);
    // The names in the exceptions begin with Get although the functions begin with Select.
    EXPECT_EQ(thrownMessage([] { ShowDBTools::SelectProfileForName("Spot"); }), "ShowDBTools.GetProfileForName");
    EXPECT_EQ(thrownMessage([] { ShowDBTools::SelectProfileForUUID("P1"); }), "ShowDBTools.GetProfileForUUID");
    EXPECT_EQ(thrownMessage([] { ShowDBTools::SelectProfileWheelLoads("Spot"); }), "ShowDBTools.GetProfileWheelLoads");
}

} // namespace

// --- records from selected rows ---------------------------------------------------

namespace {

TEST(RecordFromRow, FillsARecordFromTheRowOrGivesNone)
{
    TestShowDocument doc;
    auto rs = doc.db->SQLSelect("SELECT * FROM VersionInfo WHERE rowID = 1");
    auto info = ShowDBQuery::RecordFromRow<CVersionInfo>(rs, "VersionInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ShowDatabaseVersion, 13);
    EXPECT_EQ(info->ProfileDatabaseVersion, 5);
    EXPECT_FALSE(info->IsNew());

    EXPECT_EQ(
        ShowDBQuery::RecordFromRow<CVersionInfo>(doc.db->SQLSelect("SELECT * FROM VersionInfo WHERE rowID = 2"), "VersionInfo"),
        nullptr);
    // A null record set is accepted, so the result of a failed select can be handed on unchecked.
    EXPECT_EQ(ShowDBQuery::RecordFromRow<CVersionInfo>(nullptr, "VersionInfo"), nullptr);

    doc.exec("INSERT INTO VersionInfo (ShowDatabaseVersion) VALUES (12)");
    const auto all = ShowDBQuery::RecordsFromRows<CVersionInfo>(doc.db->SQLSelect("SELECT * FROM VersionInfo"), "VersionInfo");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all.at(1)->ShowDatabaseVersion, 12);
}

} // namespace
