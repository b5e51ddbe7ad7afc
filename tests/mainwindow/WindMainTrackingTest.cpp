/*
 * Checks how the main window builds and reports tracked cue data: the in-memory database, the SQL
 * column lists sized to the parameters in use, the cue lists for each sequence, and the background
 * pass with its progress and errors. The fixture tests drive a real window with its own show
 * database, while the plain tests run the pass against a fake document or exercise the cue list
 * classes alone. In a full build the tracked database is created first, then the pass is started,
 * and a poll timer on the window's event loop notices its end and restores the buttons. Tests
 * therefore wait by running events when they need the window's reaction, and by joining the thread
 * when they need the pass alone.
 */
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "cues/tracking/CCueList.h"
#include "cues/tracking/CTrackedCueDataThread.h"
#include "cues/tracking/CTrackedCueList.h"
#include "cues/tracking/ITrackedCueDataDocument.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/runtime/WorkerThread.h"
#include "platform/widgets/RibbonCanvas.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "platform/widgets/StatusBar.h"
#include "support/MenuChoice.h"

#include <QStackedWidget>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

// The twelve columns that come before the numbered parameter groups. The tests compare whole
// joined strings, so the order of the names counts as much as their presence.
const QString kTrackedHead
    = QStringLiteral("rowID,Channel,Fixture,FixtureType,CueNumber,CueNumberAsNumeric,Part,SequenceID,TrackOnlyCue,NumParameters,"
                     "DimmerParameterNumber,DimmerLevelTracked");
// One group of ten columns, with %1 standing for the group number. The leading comma lets a group
// be appended straight to the head or to an earlier group.
const QString kTrackedGroup = QStringLiteral(
    ",ParameterName%1,ParameterPreset%1,ParameterPresetID%1,ParameterValue%1,ParameterTracked%1,ParameterEffect%1,"
    "ParameterEffectID%1,ParameterEffectData%1,ParameterTime%1,ParameterFlags%1");
// CueData has its own head of fourteen columns in a different order, so the two heads cannot stand
// in for each other.
const QString kCueDataHead = QStringLiteral(
    "rowID,Channel,CueNumber,CueNumberAsNumeric,DimmerLevelTracked,Fixture,FixtureName,FixtureType,ConsoleFixtureID,"
    "NumParameters,Part,SequenceID,SequenceIndex,DimmerParameterNumber");
// Eight columns per group: CueData is listed without the ParameterTracked and ParameterFlags
// columns that ChannelData has, and its names come in another order.
const QString kCueDataGroup
    = QStringLiteral(",ParameterEffect%1,ParameterEffectData%1,ParameterEffectID%1,ParameterPresetID%1,ParameterName%1,"
                     "ParameterPreset%1,ParameterTime%1,ParameterValue%1");

// Appends groups numbered from 1, so a count of 2 gives the head, then the columns ending in 1,
// then those ending in 2. A count of 0 or less returns the head alone.
QString expectedList(const QString& head, const QString& group, int groups)
{
    QString list = head;
    for (int k = 1; k <= groups; ++k)
        list += group.arg(k);
    return list;
}

// Reads one named column of a query as text, row by row, so numbers are compared as strings such
// as "0". A failed select gives the same empty list as a select without rows, which makes a
// comparison with expected values fail instead of crashing the test.
QStringList column(SQLiteDatabase& db, const QString& sql, const char* name)
{
    QStringList out;
    auto rs = db.SQLSelect(sql);
    if (!rs)
        return out;
    for (; !rs->AfterLastRow(); rs->MoveNext())
        out.append(rs->Field(QString::fromLatin1(name))->StringValue());
    return out;
}

// The document side of a pass without a window: databases handed in, and what
// the pass reports kept for the test.
class FakeTrackingDocument : public ITrackedCueDataDocument {
public:
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<SQLiteDatabase> tracked;
    QString controlType;
    // Runs on the pass's own thread, inside the cue list rebuild, so a hook that blocks holds the
    // pass there.
    std::function<void()> onBuildSequenceCueLists;

    std::shared_ptr<SQLiteDatabase> ShowDB() const override { return show; }
    std::shared_ptr<SQLiteDatabase> TrackedCueData() const override { return tracked; }
    int64_t GetConsoleDataFormat() const override { return 3; }
    QString GetConsoleControlType() const override { return controlType; }
    // The pass calls this from its thread, hence the lock. Tests read the vector without locking
    // because they first wait for the thread to end.
    void SetTrackedCueDataProgressPercent(int64_t percent) override
    {
        std::lock_guard g(mutex);
        percents.push_back(percent);
    }
    void SetTrackedCueDataProgressErrorMsg(const QString& message) override
    {
        std::lock_guard g(mutex);
        errors.append(message);
    }
    void BuildSequenceCueLists() override
    {
        builds.fetch_add(1);
        // Calling an empty std::function throws, and most tests leave the hook unset.
        if (onBuildSequenceCueLists)
            onBuildSequenceCueLists();
    }
    // No sequence has a tracked cue list here, so a pass on this document must cope with a null
    // list.
    std::shared_ptr<CTrackedCueList> GetSequenceTrackedCueListArray(const QString&) override { return nullptr; }
    QString GetSQLCueDataColumnsForChannelFixture(int64_t, int64_t) override { return kCueDataHead; }

    std::mutex mutex;
    std::vector<int64_t> percents;
    QStringList errors;
    std::atomic<int> builds{0};
};

// EXPECT is used because the ASSERT macros return without a value and so cannot stand in a
// function that returns one.
std::shared_ptr<SQLiteDatabase> memoryDB()
{
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    return db;
}

// A show database holding `pairs` distinct channels (fixture NULL).
std::shared_ptr<SQLiteDatabase> cueDataWithPairs(int pairs)
{
    auto db = memoryDB();
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("CREATE TABLE CueData (Channel integer, Fixture integer)")));
    for (int c = 1; c <= pairs; ++c) {
        // Each channel goes in twice, so the pass has to reduce the rows to distinct pairs. With 3
        // pairs the table holds 6 rows, yet three percentages are expected.
        EXPECT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO CueData (Channel) VALUES (%1)").arg(c)));
        EXPECT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO CueData (Channel) VALUES (%1)").arg(c)));
    }
    return db;
}

// Shared helpers for tests that go through the real window. sql() writes to the show database and
// tracked() to the tracked one.
class Tracking : public NewShowWindowTest {
protected:
    // A failed ASSERT in a helper records a failure and leaves only the helper; the test that
    // called it runs on.
    void sql(const QString& text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(text)) << text.toStdString(); }
    // Dereferences the tracked database, so CreateTrackedCueDataDB must have been called earlier
    // in the test.
    void tracked(const QString& text) { ASSERT_TRUE(window->mTrackedCueData()->SQLExecute(text)) << text.toStdString(); }
    std::shared_ptr<RibbonButton> button(const char* name) const
    {
        return window->ribbMain()->GetButton(QString::fromLatin1(name));
    }
    // Waits by processing events, because the running state is cleared by the window's poll timer
    // and a plain sleep would keep that timer from firing. Returns false if the pass is still
    // registered after 5 seconds.
    bool waitForPassEnd() const
    {
        return QTest::qWaitFor([this] { return !window->IsTrackedCueDataThreadRunning(); }, 5000);
    }
};

// ---------------------------------------------------------------------------
// The tracked cue data database

TEST_F(Tracking, CreatedDatabaseHoldsTheTableIndexAndSettings)
{
    window->CreateTrackedCueDataDB();
    ASSERT_TRUE(window->mTrackedCueData());
    SQLiteDatabase& db = *window->mTrackedCueData();
    // An empty file name shows that the database lives in memory only.
    EXPECT_TRUE(db.DatabaseFile().isEmpty());
    EXPECT_TRUE(prompts.shown().isEmpty());

    const QStringList names = column(db, QStringLiteral("PRAGMA table_info(ChannelData)"), "name");
    QStringList types = column(db, QStringLiteral("PRAGMA table_info(ChannelData)"), "type");
    for (QString& t : types)
        t = t.toLower(); // SQLite reports some declared types in capitals
    // 12 head columns plus 100 groups of 10.
    ASSERT_EQ(names.size(), 1012);
    EXPECT_EQ(names.mid(0, 12).join(QLatin1Char(',')), kTrackedHead);
    // Joining the ten names leaves no comma in front, so one is added to match the group template.
    EXPECT_EQ(QLatin1Char(',') + names.mid(12, 10).join(QLatin1Char(',')), kTrackedGroup.arg(1));
    // Every group, slot 41 included, declares its columns in the one order.
    for (int k = 1; k <= 100; ++k)
        EXPECT_EQ(QLatin1Char(',') + names.mid(12 + (k - 1) * 10, 10).join(QLatin1Char(',')), kTrackedGroup.arg(k)) << k;
    EXPECT_EQ(types.mid(0, 12), (QStringList{"integer", "integer", "integer", "varchar", "varchar", "double", "varchar",
                                             "varchar", "boolean", "integer", "integer", "double"}));
    EXPECT_EQ(types.mid(12, 10), (QStringList{"varchar", "varchar", "varchar", "varchar", "boolean", "varchar", "varchar",
                                              "varchar", "varchar", "integer"}));

    // The order is part of the check: SQLite can use such an index for a lookup on its leading
    // columns, here Channel, then Fixture, and so on.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA index_info(TrackedData_Index)"), "name"),
              (QStringList{"Channel", "Fixture", "SequenceID", "CueNumberAsNumeric"}));
    // A second index finds one cue of a sequence across its channels.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA index_info(TrackedData_Cue_Index)"), "name"),
              (QStringList{"CueNumber", "SequenceID", "Channel"}));
    QStringList indexes = column(db, QStringLiteral("PRAGMA index_list(ChannelData)"), "name");
    // Sorted so that the check does not depend on the order in which SQLite lists the indexes.
    indexes.sort();
    EXPECT_EQ(indexes, (QStringList{"TrackedData_Cue_Index", "TrackedData_Index"}));
    // An in-memory database keeps its journal in memory too: nothing goes to a file.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA journal_mode"), "journal_mode"), QStringList{"memory"});
    // SQLite reports synchronous OFF as 0.
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA synchronous"), "synchronous"), QStringList{"0"});
    EXPECT_EQ(column(db, QStringLiteral("PRAGMA cache_size"), "cache_size"), QStringList{"40000"});
}

TEST_F(Tracking, RecreatingTheDatabaseStartsEmpty)
{
    window->CreateTrackedCueDataDB();
    // Holding the old pointer serves two checks: its connection can still be queried after the
    // window has let go of it, and its address cannot be reused, so the inequality below really
    // means a new object.
    auto first = window->mTrackedCueData();
    tracked(QStringLiteral("INSERT INTO ChannelData (Channel) VALUES (1), (2)"));
    window->CreateTrackedCueDataDB();
    EXPECT_FALSE(first->IsConnected());
    ASSERT_NE(window->mTrackedCueData(), first);
    EXPECT_EQ(column(*window->mTrackedCueData(), QStringLiteral("SELECT COUNT(*) AS n FROM ChannelData"), "n"), QStringList{"0"});
    tracked(QStringLiteral("INSERT INTO ChannelData (Channel) VALUES (7)"));
    // The first insert gets row ID 1, so numbering starts afresh with the new database instead of
    // going on after the two earlier rows.
    EXPECT_EQ(window->mTrackedCueData()->LastRowID(), 1);
}

// ---------------------------------------------------------------------------
// Column lists

TEST_F(Tracking, ColumnListsForAGivenCount)
{
    // A negative count lists no groups. It is how a caller asks for the head alone, since 0 is
    // taken to mean all 100.
    EXPECT_EQ(windMain::GetSQLColumnsForTrackedParameters(-1), kTrackedHead);
    EXPECT_EQ(windMain::GetSQLColumnsForTrackedParameters(1),
              kTrackedHead
                  + QStringLiteral(",ParameterName1,ParameterPreset1,ParameterPresetID1,ParameterValue1,"
                                   "ParameterTracked1,ParameterEffect1,ParameterEffectID1,ParameterEffectData1,"
                                   "ParameterTime1,ParameterFlags1"));
    EXPECT_EQ(windMain::GetSQLColumnsForTrackedParameters(3), expectedList(kTrackedHead, kTrackedGroup, 3));
    // 0 stands for every group.
    EXPECT_EQ(windMain::GetSQLColumnsForTrackedParameters(0), expectedList(kTrackedHead, kTrackedGroup, 100));
    // 12 + 1000 = 1012 columns are separated by 1011 commas.
    EXPECT_EQ(windMain::GetSQLColumnsForTrackedParameters(0).count(QLatin1Char(',')), 12 + 10 * 100 - 1);
}

TEST_F(Tracking, WithoutTrackedDataEveryGroupIsListed)
{
    // The fixture starts without a tracked database. Counts then fall back to 100, so the lists
    // name every group rather than leaving out columns that might be in use.
    ASSERT_FALSE(window->mTrackedCueData());
    EXPECT_EQ(window->GetSQLNumParametersForTrackedChannelFixture(5, 0), 100);
    EXPECT_EQ(window->GetSQLMaxParametersForTrackedCueData(), 100);
    EXPECT_EQ(window->GetSQLColumnsForTrackedChannelFixture(5, 0), expectedList(kTrackedHead, kTrackedGroup, 100));
    EXPECT_EQ(window->GetSQLMaxParameterColumnsForTrackedCueData(), expectedList(kTrackedHead, kTrackedGroup, 100));
}

// One channel and fixture pair with the group counts expected from each table. The two counts are
// kept apart because the tables treat a missing fixture differently.
struct CountCase {
    const char* name;
    int64_t channel;
    int64_t fixture;
    int tracked; // groups of the ChannelData list and count
    int cueData; // groups of the CueData list
};

// GoogleTest finds this overload by argument lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class TrackingCounts : public Tracking, public ::testing::WithParamInterface<CountCase> {};

TEST_P(TrackingCounts, ListAndCountCoverTheGroupsInUse)
{
    window->CreateTrackedCueDataDB();
    // Channel 5 uses 1 and 3 groups without a fixture and 7 with fixture 2;
    // fixture 9 (no channel) stores 0; channel 8 says 150.
    tracked(QStringLiteral("INSERT INTO ChannelData (Channel, Fixture, NumParameters) VALUES "
                           "(5, 0, 1), (5, 0, 3), (5, 0, 3), (5, 2, 7), (0, 9, 0), (8, 0, 150)"));
    // The same data as above, but CueData stores NULL for a missing channel or fixture where
    // ChannelData stores 0.
    sql(QStringLiteral("INSERT INTO CueData (Channel, Fixture, NumParameters) VALUES "
                       "(5, NULL, 1), (5, NULL, 3), (5, 2, 7), (NULL, 9, 0), (8, NULL, 150)"));
    const CountCase& c = GetParam();
    EXPECT_EQ(window->GetSQLNumParametersForTrackedChannelFixture(c.channel, c.fixture), c.tracked);
    EXPECT_EQ(window->GetSQLColumnsForTrackedChannelFixture(c.channel, c.fixture),
              expectedList(kTrackedHead, kTrackedGroup, c.tracked));
    EXPECT_EQ(window->GetSQLCueDataColumnsForChannelFixture(c.channel, c.fixture),
              expectedList(kCueDataHead, kCueDataGroup, c.cueData));
    // The largest stored count is 150, and it is capped at the 100 groups the table has.
    EXPECT_EQ(window->GetSQLMaxParametersForTrackedCueData(), 100);
}

// For channel 5 with fixture 0, ChannelData matches only the rows whose fixture is 0, so the
// largest of 1, 3 and 3 gives 3. CueData takes the rows of channel 5 with any fixture, so the 7 of
// fixture 2 wins. A pair whose rows hold 0 gives 0, whereas a pair without rows, a negative number
// or two zeros give 100.
INSTANTIATE_TEST_SUITE_P(Pairs, TrackingCounts,
                         ::testing::Values(CountCase{"ChannelAlone_TrackedOnlyFixture0_CueDataEveryFixture", 5, 0, 3, 7},
                                           CountCase{"ChannelAndFixture", 5, 2, 7, 7},
                                           CountCase{"FixtureWhoseRowsHoldNone", 0, 9, 0, 0}, CountCase{"NoRows", 6, 0, 100, 100},
                                           CountCase{"StoredCountAbove100ReadsAs100", 8, 0, 100, 100},
                                           CountCase{"BothZero", 0, 0, 100, 100}, CountCase{"NegativeChannel", -5, 0, 100, 100},
                                           CountCase{"NegativeFixture", 5, -2, 100, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps an empty table apart from a table whose rows all hold 0: the first gives 100 because
// nothing is known, the second gives a true 0.
TEST_F(Tracking, WholeTableMaximum)
{
    window->CreateTrackedCueDataDB();
    EXPECT_EQ(window->GetSQLMaxParametersForTrackedCueData(), 100); // no rows
    tracked(QStringLiteral("INSERT INTO ChannelData (Channel, NumParameters) VALUES (1, 0), (2, 0)"));
    EXPECT_EQ(window->GetSQLMaxParametersForTrackedCueData(), 0);
    // A counted 0 must list the head alone, although GetSQLColumnsForTrackedParameters reads an
    // argument of 0 as every group. The window's method therefore cannot hand its count on
    // unchanged.
    EXPECT_EQ(window->GetSQLMaxParameterColumnsForTrackedCueData(), kTrackedHead);
    tracked(QStringLiteral("INSERT INTO ChannelData (Channel, NumParameters) VALUES (3, 4), (4, 2)"));
    EXPECT_EQ(window->GetSQLMaxParametersForTrackedCueData(), 4);
    EXPECT_EQ(window->GetSQLMaxParameterColumnsForTrackedCueData(), expectedList(kTrackedHead, kTrackedGroup, 4));
}

// ---------------------------------------------------------------------------
// Sequence cue lists

TEST_F(Tracking, SequenceCueListsFollowTheCueListTable)
{
    // The rows mix two sequences, a cue with two parts, a part of '0', a part that is no number,
    // and a cue 0 that is stored after cue 5.
    sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part) VALUES "
                       "('A', '1', 1, ''), ('b', '5', 5, 'x'), ('A', '2', 2, '1'), ('A', '2', 2, '2'), "
                       "('A', '3', 3, '0'), ('b', '0', 0, '')"));
    window->BuildSequenceCueLists();
    ASSERT_EQ(window->mainConsoleData_CueListArray().size(), 2u);
    ASSERT_EQ(window->mainConsoleData_TrackedCueLists().size(), 2u);

    auto a = window->GetSequenceCueListArray(QStringLiteral("A"));
    ASSERT_TRUE(a);
    // The plain list keeps one entry per part, so cue 2 appears twice. The part array runs
    // parallel to it, and the stored part '0' reads as no part.
    EXPECT_EQ(a->CueNumberArray, (std::vector<double>{1, 2, 2, 3}));
    EXPECT_EQ(a->CuePartArray, (QStringList{"", "1", "2", ""}));
    // The lookup ignores letter case, while the list keeps the ID as it is spelt in the table.
    auto b = window->GetSequenceCueListArray(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->SequenceID, QStringLiteral("b"));
    EXPECT_EQ(b->CuePartArray, (QStringList{"", ""})); // a part that is no number is no part

    // The tracked lists hold each cue once and no cue 0.
    auto trackedA = window->GetSequenceTrackedCueListArray(QStringLiteral("a"));
    ASSERT_TRUE(trackedA);
    ASSERT_EQ(trackedA->CueArray.size(), 3u);
    EXPECT_EQ(trackedA->CueArray[1].CueNumber, 2);
    // Parts 1 and 2 of cue 2 fall together into one tracked cue, which keeps the part that was
    // added first.
    EXPECT_EQ(trackedA->CueArray[1].Part, 1);
    // Sequence b has cues 0 and 5, and only cue 5 is left once cue 0 is skipped.
    EXPECT_EQ(window->GetSequenceTrackedCueListArray(QStringLiteral("b"))->CueArray.size(), 1u);

    EXPECT_FALSE(window->GetSequenceCueListArray(QStringLiteral("C")));

    // Two sequences spelt alike but for letter case: the earlier list answers for both spellings.
    sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric, Part) VALUES ('B', '9', 9, '')"));
    window->BuildSequenceCueLists();
    ASSERT_EQ(window->mainConsoleData_TrackedCueLists().size(), 3u);
    // Whichever of "b" and "B" was listed first is read from the result, so the test does not
    // depend on how the two are sorted.
    const QString first = window->mainConsoleData_TrackedCueLists()[1]->SequenceID;
    ASSERT_EQ(first.toLower(), QStringLiteral("b"));
    for (const char* spelt : {"b", "B"}) {
        EXPECT_EQ(window->GetSequenceTrackedCueListArray(QLatin1String(spelt)), window->mainConsoleData_TrackedCueLists()[1])
            << spelt;
        EXPECT_EQ(window->GetSequenceCueListArray(QLatin1String(spelt))->SequenceID, first) << spelt;
    }
    sql(QStringLiteral("DELETE FROM CueList WHERE SequenceID = 'B'"));
    window->BuildSequenceCueLists();
    // An empty ID matches no sequence and gives null.
    EXPECT_FALSE(window->GetSequenceTrackedCueListArray(QString()));

    // A rebuild replaces the lists.
    sql(QStringLiteral("DELETE FROM CueList WHERE SequenceID = 'b'"));
    window->BuildSequenceCueLists();
    EXPECT_EQ(window->mainConsoleData_CueListArray().size(), 1u);
    EXPECT_FALSE(window->GetSequenceTrackedCueListArray(QStringLiteral("b")));
    // The old list is still held in a, so a different pointer proves that the rebuild made a new
    // object.
    EXPECT_NE(window->GetSequenceCueListArray(QStringLiteral("A")), a);
}

// The failure reaches the caller as an exception whose message is the name of the method. The show
// database is set aside first and put back at the end.
TEST_F(Tracking, BuildingSequenceCueListsWithoutAShowFailsUnderItsName)
{
    auto db = window->ShowDB();
    window->SetShowDB(nullptr);
    try {
        window->BuildSequenceCueLists();
        ADD_FAILURE() << "no failure";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.BuildSequenceCueLists"));
    }
    window->SetShowDB(db);
}

TEST(CCueListLookups, PartsAndOrderOfTheStoredCues)
{
    CCueList list(QStringLiteral("1"));
    // An empty list answers 0 to each of these questions instead of failing.
    EXPECT_EQ(list.CountCues(0, 100), 0);
    EXPECT_EQ(list.GetLastCueNumber(), 0);
    EXPECT_EQ(list.GetCueBefore(1), 0);
    EXPECT_EQ(list.GetPointerForCue(1, QString()), 0);

    list.CueNumberArray = {1, 2, 2, 3};
    list.CuePartArray = {"", "1", "2", ""};
    struct {
        double lower, upper;
        // Counting goes by cue number, not by part: 1 to 3 covers the entries 1, 2, 2, 3 but
        // counts 3. Both bounds are included, and a range whose lower bound is above its upper one
        // counts nothing.
        int64_t count;
    } counts[] = {{1, 3, 3}, {2, 2, 1}, {3, 1, 0}, {2.5, 2.9, 0}};
    for (const auto& c : counts)
        EXPECT_EQ(list.CountCues(c.lower, c.upper), c.count) << c.lower << ".." << c.upper;
    struct {
        // The first cue has none before it and gives itself, while a number that is not in the
        // list, such as 4, gives 0.
        double number, before;
    } befores[] = {{2, 1}, {3, 2}, {1, 1}, {4, 0}};
    for (const auto& c : befores)
        EXPECT_EQ(list.GetCueBefore(c.number), c.before) << c.number;
    // Positions count from 0, so part 2 of cue 2 is at 2. A cue and part that are not stored give
    // 0, which is also the position of the first entry.
    EXPECT_EQ(list.GetPointerForCue(2, QStringLiteral("2")), 2);
    EXPECT_EQ(list.GetPointerForCue(2, QString()), 0);
    EXPECT_EQ(list.GetLastCueNumber(), 3);

    // A leading cue 0 is never counted; a scan stops above the upper bound.
    list.CueNumberArray = {0, 1, 2};
    list.CuePartArray = {"", "", ""};
    EXPECT_EQ(list.CountCues(0, 2), 2);
    list.CueNumberArray = {1, 5, 2};
    // Cue 1 is counted, then 5 lies above the bound of 3 and ends the scan, so the 2 behind it is
    // not reached. The scan relies on ascending cue numbers.
    EXPECT_EQ(list.CountCues(1, 3), 1);
    // The last entry counts here, not the highest number.
    EXPECT_EQ(list.GetLastCueNumber(), 2);
    // The entry right in front of 2 is 5, which is higher, so the search passes over it to 1.
    EXPECT_EQ(list.GetCueBefore(2), 1);
    // The last occurrence decides.
    list.CueNumberArray = {1, 2, 0.5, 2};
    list.CuePartArray = {"", "", "", ""};
    // Cue 2 is stored twice. Counting from its first occurrence would give 1, while from the last
    // one the nearest lower entry is 0.5.
    EXPECT_EQ(list.GetCueBefore(2), 0.5);
    list.CueNumberArray = {5, 3};
    list.CuePartArray = {"", ""};
    // Only a higher number stands in front of 3, so the cue is returned itself, as for a first
    // cue.
    EXPECT_EQ(list.GetCueBefore(3), 3);
}

TEST(CTrackedCueListLevels, AddingAndCarryingLevels)
{
    CTrackedCueList list(QStringLiteral("1"));
    list.TrackLevel(1, 0, 1, 0, 50); // empty: nothing to change
    // Cues 0 and -1 are refused and the second 2 is ignored, which leaves 1, 2, 3 and 4.
    for (double cue : {1.0, 2.0, 3.0, 4.0, 0.0, -1.0, 2.0})
        list.AddCue(cue, cue == 2.0 ? 1 : 0);
    list.AddCue(2, 7);
    ASSERT_EQ(list.CueArray.size(), 4u);
    // Adding cue 2 again with part 7 does not overwrite the part stored the first time.
    EXPECT_EQ(list.CueArray[1].Part, 1);

    // Collects the level of one channel and fixture pair in every cue, in list order. It reads the
    // list by reference, so each call shows the state after the latest change.
    auto levels = [&](int64_t channel, int64_t fixture) {
        std::vector<double> out;
        for (const CTrackedCue& cue : list.CueArray)
            out.push_back(cue.GetLevel(channel, fixture));
        return out;
    };
    // TrackLevel writes to the given cue and carries the level through all later ones. Cue 1 lies
    // before it and stays at 0.
    list.TrackLevel(12, 0, 2, 0, 50);
    EXPECT_EQ(levels(12, 0), (std::vector<double>{0, 50, 50, 50}));
    // Tracking 0 from cue 3 ends the carried level there, and cue 2 keeps its 50.
    list.TrackLevel(12, 0, 3, 0, 0);
    EXPECT_EQ(levels(12, 0), (std::vector<double>{0, 50, 0, 0}));
    // SetLevel changes the one cue only, so cues 3 and 4 stay at 0 for this pair.
    list.SetLevel(1, 20, 2, 0, 75);
    EXPECT_EQ(levels(1, 20), (std::vector<double>{0, 75, 0, 0}));
    EXPECT_EQ(levels(12, 0), (std::vector<double>{0, 50, 0, 0})); // separate pairs
    // Cue 2.5 is not in the list, and neither call picks a neighbouring cue in its place.
    list.TrackLevel(12, 0, 2.5, 0, 90);
    list.SetLevel(12, 0, 2.5, 0, 90);
    EXPECT_EQ(levels(12, 0), (std::vector<double>{0, 50, 0, 0}));
}

// ---------------------------------------------------------------------------
// The tracking pass

struct ProgressCase {
    int pairs;
    std::vector<int64_t> percents;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.pairs << " pairs"; }

class TrackingProgress : public ::testing::TestWithParam<ProgressCase> {};

// The percentage is the pair's index times 100 divided by the highest index, cut to a whole
// number. Four pairs have a maximum of 3 and give 0, 33, 66 and 100. A single pair has a maximum
// of 0, which must not be divided by, and reports 0; with no pairs the maximum is -1 and nothing
// is reported.
TEST_P(TrackingProgress, OnePercentagePerPairTruncated)
{
    auto doc = std::make_shared<FakeTrackingDocument>();
    doc->show = cueDataWithPairs(GetParam().pairs);
    doc->tracked = memoryDB();
    CTrackedCueDataThread pass(doc);
    // Starts the thread and returns; Wait joins it, so the values read afterwards no longer
    // change.
    pass.ProcessTrackedCueData();
    ASSERT_TRUE(pass.Wait(5000));
    EXPECT_EQ(pass.GetState(), WorkerThread::State::Finished);
    EXPECT_TRUE(pass.IsThreadFinished());
    EXPECT_EQ(pass.ProgressMaximum(), GetParam().pairs - 1);
    EXPECT_EQ(doc->percents, GetParam().percents);
    EXPECT_EQ(doc->builds.load(), 1);
    EXPECT_TRUE(doc->errors.isEmpty());
    // A depth of 0 shows that the pass closed the transaction it opened.
    EXPECT_EQ(doc->tracked->TransactionDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(Pairs, TrackingProgress,
                         ::testing::Values(ProgressCase{0, {}}, ProgressCase{1, {0}}, ProgressCase{3, {0, 50, 100}},
                                           ProgressCase{4, {0, 33, 66, 100}}, ProgressCase{5, {0, 25, 50, 75, 100}}));

TEST(TrackingPass, LogsItsModeAndEachPair)
{
    // Of these three control types only "TRACKING" selects tracking mode; an empty or different
    // text falls back to intensity.
    for (const char* type : {"TRACKING", "", "cue only"}) {
        auto doc = std::make_shared<FakeTrackingDocument>();
        doc->show = cueDataWithPairs(0);
        // The helper is called with 0 pairs just to get the table. A NULL channel or fixture is
        // logged as 0, so these rows appear as 12/0 and 0/7.
        ASSERT_TRUE(doc->show->SQLExecute(QStringLiteral("INSERT INTO CueData (Channel, Fixture) VALUES (12, NULL), (NULL, 7)")));
        doc->tracked = memoryDB();
        doc->controlType = QString::fromLatin1(type);
        // Capturing begins before the pass exists, so its first line is sure to be caught.
        DebugLog::Capture log;
        CTrackedCueDataThread pass(doc);
        pass.ProcessTrackedCueData();
        ASSERT_TRUE(pass.Wait(5000));
        const bool tracking = QString::fromLatin1(type) == QLatin1String("TRACKING");
        // value(0) gives an empty string when nothing was logged, so the check fails instead of
        // reading past the end.
        EXPECT_EQ(log.lines().value(0), tracking ? QStringLiteral("CTrackedCueDataThread - Tracking")
                                                 : QStringLiteral("CTrackedCueDataThread - Intensity"))
            << type;
        EXPECT_TRUE(log.lines().contains(QStringLiteral("Channel/Fixture = 12/0")));
        EXPECT_TRUE(log.lines().contains(QStringLiteral("Channel/Fixture = 0/7")));
    }
}

TEST(TrackingPass, AMissingShowDatabaseEndsThePassWithItsName)
{
    // Neither database is set, and the missing show database stops the pass with an error kept in
    // the thread object. IsThreadFinished stays false, which tells a failed pass from a completed
    // one.
    auto doc = std::make_shared<FakeTrackingDocument>();
    DebugLog::Capture log;
    CTrackedCueDataThread pass(doc);
    pass.ProcessTrackedCueData();
    ASSERT_TRUE(pass.Wait(5000));
    EXPECT_EQ(pass.GetState(), WorkerThread::State::EndedWithError);
    EXPECT_EQ(pass.ErrorMessage(), QStringLiteral("CTrackedCueDataThread.ThreadRun"));
    EXPECT_FALSE(pass.IsThreadFinished());
}

TEST_F(Tracking, APassRunsToItsEndAndThePollPutsTheWindowBack)
{
    sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric) VALUES ('1', '1', 1), ('2', '1', 1)"));
    sql(QStringLiteral("INSERT INTO CueData (Channel, Fixture, SequenceID, CueNumberAsNumeric) VALUES "
                       "(1, NULL, '1', 1), (2, NULL, '1', 1)"));
    window->SetViewConsoleDataState(5);
    window->pageMain()->setCurrentIndex(5);
    // The pass writes into this database, so it has to exist before the build starts.
    window->CreateTrackedCueDataDB();
    window->BuildTrackedCueDataDB();
    // Registered before the call returns: the items are in their building state.
    EXPECT_TRUE(window->IsTrackedCueDataThreadRunning());
    EXPECT_TRUE(window->timrTrackedCueData()->isActive());
    EXPECT_FALSE(button("CueData")->Enabled);
    EXPECT_FALSE(button("ChannelUsage")->Enabled);

    ASSERT_TRUE(waitForPassEnd());
    EXPECT_FALSE(window->timrTrackedCueData()->isActive());
    // Two pairs report 0 and then 100, so the last value seen is 100.
    EXPECT_EQ(window->TrackedCueDataProgressPercent(), 100);
    EXPECT_EQ(window->sbarStatus()->PartText(1), QString());
    EXPECT_TRUE(window->sbarStatus()->PartIcon(1).isNull());
    EXPECT_TRUE(button("CueData")->Enabled);
    EXPECT_TRUE(button("ChannelUsage")->Enabled);
    // Only the pass has rebuilt the cue lists in this test, one for each of the two sequences.
    EXPECT_EQ(window->mainConsoleData_CueListArray().size(), 2u);
    EXPECT_TRUE(window->TrackedCueDataProgressErrorMsg().isEmpty());
}

TEST_F(Tracking, AFailedPassIsReleasedAndItsMessageKept)
{
    // A document without databases makes the pass fail at once, which exercises the window's
    // handling of an error.
    auto doc = std::make_shared<FakeTrackingDocument>();
    window->StartTrackedCueDataThread(std::make_shared<CTrackedCueDataThread>(doc));
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_FALSE(window->timrTrackedCueData()->isActive());
    EXPECT_EQ(window->TrackedCueDataProgressErrorMsg(), QStringLiteral("CTrackedCueDataThread.ThreadRun"));
    EXPECT_TRUE(button("CueData")->Enabled);
    // Told once, when the poll sees the pass over.
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("CTrackedCueDataThread.ThreadRun")});
    // Lets events run on for a while, so a second prompt from a timer still polling would show up
    // in the count.
    QTest::qWait(300);
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(Tracking, AnInsertErrorIsShownOnceWhenTheBuildEnds)
{
    sql(QStringLiteral("INSERT INTO CueList (SequenceID, CueNumber, CueNumberAsNumeric) VALUES ('1', '1', 1)"));
    for (int c = 1; c <= 5; ++c)
        sql(QStringLiteral("INSERT INTO CueData (Channel, SequenceID, CueNumber, CueNumberAsNumeric, NumParameters) "
                           "VALUES (%1, '1', '1', 1, 0)")
                .arg(c));
    window->CreateTrackedCueDataDB();
    // The trigger goes in after the table exists and before the pass starts. ABORT undoes just the
    // refused insert and leaves the transaction open, so the rows of channels 1, 3, 4 and 5 are
    // still committed.
    tracked(QStringLiteral("CREATE TRIGGER Refuse BEFORE INSERT ON ChannelData WHEN NEW.Channel = 2 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    window->BuildTrackedCueDataDB();
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Tracked Cue Data Insert error.\nrefused")});
    EXPECT_EQ(column(*window->mTrackedCueData(), QStringLiteral("SELECT Channel FROM ChannelData ORDER BY rowID"), "Channel"),
              (QStringList{"1", "3", "4", "5"}));
}

// A pass that reports its database errors to the window, from its own thread.
class ReportingPass : public WorkerThread {
public:
    ReportingPass(windMain& window, QStringList messages) : mWindow(window), mMessages(std::move(messages)) {}
    // The thread must be stopped here, while mMessages and the Run override still exist. By the
    // time the base destructor runs, both are gone.
    ~ReportingPass() override { StopAndWait(); }

protected:
    void Run() override
    {
        for (const QString& message : mMessages)
            mWindow.SetTrackedCueDataProgressErrorMsg(message);
    }

private:
    // Held by reference, so the window has to outlive the pass.
    windMain& mWindow;
    QStringList mMessages;
};

// The window keeps one message, not a list: the commit error replaces the insert error, and only
// the later one is prompted.
TEST_F(Tracking, TheLastErrorAPassHandsTheWindowIsToldOnceWhenItEnds)
{
    window->StartTrackedCueDataThread(
        std::make_shared<ReportingPass>(*window, QStringList{QStringLiteral("Tracked Cue Data Insert error.\nrefused"),
                                                             QStringLiteral("Tracked Cue Data Commit error.\ndisk I/O error")}));
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_EQ(window->TrackedCueDataProgressErrorMsg(), QStringLiteral("Tracked Cue Data Commit error.\ndisk I/O error"));
    EXPECT_EQ(prompts.messages(), QStringList{QStringLiteral("Tracked Cue Data Commit error.\ndisk I/O error")});
    QTest::qWait(300);
    EXPECT_EQ(prompts.messages().size(), 1);

    // The next pass starts without the message of the one before.
    window->StartTrackedCueDataThread(std::make_shared<ReportingPass>(*window, QStringList{}));
    EXPECT_TRUE(window->TrackedCueDataProgressErrorMsg().isEmpty());
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_EQ(prompts.messages().size(), 1);
}

TEST_F(Tracking, ANewBuildShowsThePercentTheOneBeforeLeftUntilItReports)
{
    // The pass started next sends no percentage, so the 100 read during and after it can only be
    // the value set here.
    window->SetTrackedCueDataProgressPercent(100);
    window->StartTrackedCueDataThread(std::make_shared<ReportingPass>(*window, QStringList{}));
    EXPECT_EQ(window->TrackedCueDataProgressPercent(), 100);
    ASSERT_TRUE(waitForPassEnd());
    EXPECT_EQ(window->TrackedCueDataProgressPercent(), 100);
}

// A pass held inside its cue list rebuild until it is asked to stop.
struct HeldPass {
    // Declared before pass, so the pass is destroyed first and its document is still there while
    // that happens.
    std::shared_ptr<FakeTrackingDocument> doc = std::make_shared<FakeTrackingDocument>();
    std::shared_ptr<CTrackedCueDataThread> pass;
    // Set on the pass's thread and read by the test's thread, hence atomic.
    std::atomic<bool> entered{false};

    explicit HeldPass(const std::shared_ptr<SQLiteDatabase>& show)
    {
        doc->show = show;
        doc->tracked = memoryDB();
        pass = std::make_shared<CTrackedCueDataThread>(doc);
        // A plain pointer is captured because a shared one, stored in the document's hook, would
        // keep the pass alive for as long as its own document lives.
        CTrackedCueDataThread* self = pass.get();
        // Only a cancel request ends the loop, so a test using this must cancel the pass directly
        // or through the window. The hook also captures this, so the struct must stay in place
        // while the pass runs.
        doc->onBuildSequenceCueLists = [this, self] {
            entered.store(true);
            while (!self->CancelRequested())
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        };
    }
    // Waits up to 2500 times 2 ms, about 5 seconds. It sleeps without processing events, so the
    // window's poll timer does not fire in the meantime.
    bool waitEntered() const
    {
        for (int i = 0; i < 2500 && !entered.load(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return entered.load();
    }
};

TEST_F(Tracking, ClosingTheWindowStopsARunningPass)
{
    sql(QStringLiteral("INSERT INTO CueData (Channel) VALUES (1), (2)"));
    HeldPass held(window->ShowDB());
    window->StartTrackedCueDataThread(held.pass);
    ASSERT_TRUE(held.waitEntered());
    EXPECT_TRUE(window->close());
    // Read right after close() returns, so closing has to wait for the thread and not merely ask
    // it to stop.
    EXPECT_EQ(held.pass->GetState(), WorkerThread::State::Cancelled);
    EXPECT_FALSE(held.pass->IsThreadFinished());
    // The pass's open transaction was rolled back on its way out.
    EXPECT_EQ(held.doc->tracked->TransactionDepth(), 0);
}

// Exercises the real pass under load, where the other closing test parks it in a hook. Row i
// becomes channel i % 200 + 1 and cue i / 200 + 1 with whole-number division, so the last row,
// 199999, is channel 200 in cue 1000.
TEST_F(Tracking, ClosingTheWindowMidBuildOfALargeShowEndsThePassCleanly)
{
    // 200 channels x 1,000 cues.
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 199999) "
                       "INSERT INTO CueData (Channel, SequenceID, CueNumber, CueNumberAsNumeric, NumParameters, "
                       "ParameterName1, ParameterPreset1) SELECT i % 200 + 1, '1', i / 200 + 1, i / 200 + 1, 1, 'Dim', "
                       "CASE WHEN i % 7 = 0 THEN 'P 1' ELSE '' END FROM n"));
    DebugLog::Capture log;
    window->CreateTrackedCueDataDB();
    // Kept so that the transaction depth can still be read once the window has closed.
    auto tracked = window->mTrackedCueData();
    window->BuildTrackedCueDataDB();
    // The first logged pair shows that the pass has got as far as working through channels, so the
    // close falls in the middle of the work and not before it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return log.contains(QStringLiteral("Channel/Fixture = ")); }, 5000));
    EXPECT_TRUE(window->IsTrackedCueDataThreadRunning());
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(log.contains(QStringLiteral("did not stop")));
    EXPECT_FALSE(log.contains(QStringLiteral("ended with its transaction open")));
    EXPECT_EQ(tracked->TransactionDepth(), 0);
}

TEST_F(Tracking, ANewDatabaseStopsThePassStillWritingTheOldOne)
{
    sql(QStringLiteral("INSERT INTO CueData (Channel) VALUES (1)"));
    HeldPass held(window->ShowDB());
    window->StartTrackedCueDataThread(held.pass);
    ASSERT_TRUE(held.waitEntered());
    // Stopping and releasing the old pass happens inside this call: no events are processed before
    // the checks below, so the poll timer cannot have done it.
    window->CreateTrackedCueDataDB();
    EXPECT_EQ(held.pass->GetState(), WorkerThread::State::Cancelled);
    EXPECT_FALSE(window->IsTrackedCueDataThreadRunning());
    EXPECT_FALSE(window->timrTrackedCueData()->isActive());
    EXPECT_TRUE(button("CueData")->Enabled);
    ASSERT_TRUE(window->mTrackedCueData());
    EXPECT_TRUE(window->mTrackedCueData()->IsConnected());
}

TEST_F(Tracking, TheItemsThatReadConsoleDataAreOffInTheMenusWhileABuildRuns)
{
    const char* const heldOff[]
        = {"ImportConsoleDataEOSCSV",    "ImportConsoleDataGrandMA", "ImportConsoleDataGrandMA2", "ImportConsoleDataGrandMA3",
           "ImportConsoleDataWholeHog2", "ImportConsoleDataVx76",    "ImportConsoleDataHog4XML",  "FileImportShow",
           "ManageConsoleData"};
    // On all the same: Cue List Text File is not held off, and Page Setup
    // keeps its own auto-enable flag.
    const char* const stayOn[] = {"ImportConsoleDataCueListCSV", "FilePageSetup"};
    window->resize(1200, 800);
    window->show();
    // The window has to be on screen before its menus are examined.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    sql(QStringLiteral("INSERT INTO CueData (Channel) VALUES (1)"));
    HeldPass held(window->ShowDB());
    // Starting the pass through the window is what turns the items off, and the held pass keeps
    // that state steady while each one is looked up.
    window->StartTrackedCueDataThread(held.pass);
    ASSERT_TRUE(held.waitEntered());
    for (const char* item : heldOff)
        EXPECT_FALSE(EnabledInMenuBar(*window, QString::fromLatin1(item))) << item << " during the build";
    for (const char* item : stayOn)
        EXPECT_TRUE(EnabledInMenuBar(*window, QString::fromLatin1(item))) << item << " during the build";

    held.pass->Cancel();
    // The items come back when the window's poll sees that the cancelled pass is over, so events
    // must run before they are checked again.
    ASSERT_TRUE(waitForPassEnd());
    for (const char* item : heldOff)
        EXPECT_TRUE(EnabledInMenuBar(*window, QString::fromLatin1(item))) << item << " after the build";
    for (const char* item : stayOn)
        EXPECT_TRUE(EnabledInMenuBar(*window, QString::fromLatin1(item))) << item << " after the build";
}

} // namespace
