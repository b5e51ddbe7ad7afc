/*
 * Runs the main window's DMX, position, popup and library-copy methods against a real show
 * database. A test typically writes rows straight into the show's tables, calls a build or load
 * method that reads them into the window's arrays, and then compares those arrays, the popup's
 * rows or the rows saved back. The base fixture owns the library files and the helpers for writing
 * and reading rows; a second one derived from it adds a popup and a spy on its signal. Order
 * matters: systems are built before the rig is counted, and positions are read before saving may
 * replace the stored ones.
 */
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "common/controls/KEPopupMenu.h"
#include "db/DatabaseField.h"
#include "db/DatabaseRecord.h"
#include "db/GoboDBTools.h"
#include "db/LibraryFiles.h"
#include "db/ProfileDBTools.h"
#include "db/RecordSet.h"
#include "db/SQLitePreparedStatement.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/text/FwTicks.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/rig/CPosition.h"
#include "records/profiles/ProfileCacheTools.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/DMXPatchEntry.h"
#include "support/HeldRead.h"
#include "support/HookedPrompts.h"

#include <QPointer>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A new show's window with the three library files in a private folder; the
// profile library holds "Wash" (20.5 kg, 45 lbs) and "Light" (no weight).
class WindMainPatch : public NewShowWindowTest {
protected:
    // Holds the library files on disk. As a member it outlives TearDown, so the files are closed
    // before the folder is removed.
    QTemporaryDir dir;

    // The library is opened and filled before the base class creates the window, so the window
    // starts with both profiles in place. Creating the window may leave prompts or a changed mark
    // behind; both are reset at the end so that a test sees just what its own calls cause.
    void SetUp() override
    {
        ASSERT_TRUE(LibraryFiles::OpenLibraryFiles(dir.filePath("Library Files")));
        ProfileCacheTools::CreateProfileCache();
        libraryProfile("Wash", 20.5, 45);
        libraryProfile("Light", 0, 0);
        NewShowWindowTest::SetUp();
        ASSERT_TRUE(window);
        prompts.clear();
        window->SetContentsChanged(false);
    }
    void TearDown() override
    {
        // The window goes first, while the library files it works with are still open.
        NewShowWindowTest::TearDown();
        LibraryFiles::CloseLibraryFiles();
        // The tick source is static, and a test may install a lambda that refers to one of its own
        // locals. Clearing it keeps that lambda from being carried into the next test.
        FwTicks::SetSource({});
    }

    SQLiteDatabase& show() { return *window->ShowDB(); }
    // For statements without parameters. A failed assertion leaves just this helper, not the
    // calling test, so the message carries both the statement and the database's error to explain
    // whatever fails afterwards.
    void sql(const QString& text)
    {
        ASSERT_TRUE(show().SQLExecute(text)) << text.toStdString() << show().ErrorMessage().toStdString();
    }

    static void libraryProfile(const QString& name, double kg, double lbs)
    {
        DatabaseRecord r;
        r.Column("Name", name);
        r.Column("UUID", name + "-LIB");
        r.DoubleColumn("Physical_Weight_Metric", kg);
        r.DoubleColumn("Physical_Weight_Imperial", lbs);
        // The exchange test relies on this value: it gives the show's copy 11 so that it ranks
        // above the library's 10.
        r.DoubleColumn("TimeStamp", 10);
        ASSERT_TRUE(ProfileDBTools::ProfileDB()->InsertRecord("FixtureProfiles", r));
    }

    // The order matches the braces in the tests: {1, 2, 5, 10} is system 1, universe 2, slots 5 to
    // 14. The supply pair defaults to 0, which stands for a fixture without a supply point.
    struct Patch {
        int64_t system, universe, address, count, supplyUniverse = 0, supplyAddress = 0;
    };
    void fixture(const QString& uuid, const Patch& p)
    {
        // The values are bound in the order of the column list. The casts to qint64 select one of
        // QVariant's integer constructors on platforms where int64_t is a different type, such as
        // long.
        auto insert = show().Prepare(
            QStringLiteral("INSERT INTO Fixtures (UUID, DMXSystem, DMXUniverse, DMXAddress, NumDMXChans, SupplyDMXUniverse, "
                           "SupplyDMXAddress) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        ASSERT_TRUE(insert);
        ASSERT_TRUE(insert->SQLExecute({uuid, qint64(p.system), qint64(p.universe), qint64(p.address), qint64(p.count),
                                        qint64(p.supplyUniverse), qint64(p.supplyAddress)}));
    }
    // Adds a fixture that matters for its position and profile alone; the DMX columns are left
    // out. The position is a QVariant so that a test can store NULL as well as an empty text.
    void hang(const QVariant& position, const QString& profile)
    {
        auto insert = show().Prepare(QStringLiteral("INSERT INTO Fixtures (UUID, Position, FixtureType) VALUES (?, ?, ?)"));
        // Keeps the UUIDs distinct across calls. It runs on from test to test within the process,
        // so no test can count on a particular FIX number.
        static int n = 0;
        ASSERT_TRUE(insert->SQLExecute({QStringLiteral("FIX%1").arg(++n), position, profile}));
    }
    // Writes a row as an earlier save would have left it, marked metric. The notes are derived
    // from the name, "Boom" giving "Boom notes", so a round trip can show that fields the window
    // does not compute survive.
    void storedPosition(const QString& uuid, const QString& name, int64_t order, double trim = 0)
    {
        auto insert = show().Prepare(
            QStringLiteral("INSERT INTO Positions (UUID, PositionName, ListOrderNumber, NormalOutTrim, PositionNotes, IsMetric) "
                           "VALUES (?, ?, ?, ?, ?, 1)"));
        ASSERT_TRUE(insert->SQLExecute({uuid, name, qint64(order), trim, name + QStringLiteral(" notes")}));
    }

    // "Name/order" of the list in order.
    QStringList positionNames() const
    {
        QStringList out;
        for (const auto& p : window->mPositionsArray())
            out << p->PositionName + QLatin1Char('/') + QString::number(p->ListOrderNumber);
        return out;
    }
    // Finds a position by its exact name, letter case included. A missing name throws, which fails
    // the test at once instead of handing back something unusable. The reference points at an
    // object owned by the window's list, so it must not be kept past a change of that list.
    const CPosition& position(const QString& name) const
    {
        for (const auto& p : window->mPositionsArray())
            if (p->PositionName == name)
                return *p;
        throw NilObjectException(name);
    }
    // "UUID:Name:order:trim:notes" of the stored rows, by name.
    QStringList storedPositions()
    {
        QStringList out;
        auto rs = show().SQLSelect(QStringLiteral(
            "SELECT UUID, PositionName, ListOrderNumber, NormalOutTrim, PositionNotes FROM Positions ORDER BY PositionName"));
        // Rows come sorted by name, which the tests use to pick them by index. If the select
        // fails, the loop is skipped and the result is an empty list.
        for (; rs && !rs->AfterLastRow(); rs->MoveNext()) {
            QStringList cells;
            // Fields are numbered from 1, in the order of the select.
            for (int c = 1; c <= 5; ++c)
                cells << rs->IdxField(c)->StringValue();
            out << cells.join(QLatin1Char(':'));
        }
        return out;
    }
};

// ---- DMX systems and occupancy ----

TEST_F(WindMainPatch, SystemsGetOneOccupancyEachAndAFreshCache)
{
    // Numbers 0 and 11 are stored on purpose and must be ignored. The occupancy array has 12
    // entries so that a system number is its own index: entries 1 and 2 are filled, the rest are
    // null. System 1 is not inserted here; it is expected to be there already.
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Tower'), (0, 'Zero'), (11, 'Eleven')");
    window->BuildDMXSystemArray();
    for (int64_t n : {0, 11, 3})
        EXPECT_EQ(window->GetDMXSystemName(n), QString()) << n;
    EXPECT_EQ(window->GetDMXSystemName(2), QStringLiteral("Tower"));
    // An ID of 0 means no such system, which is why number 0 cannot be a usable system.
    EXPECT_EQ(window->GetDMXSystemID(QString()), 0);
    EXPECT_EQ(window->GetDMXSystemID(QStringLiteral("Nowhere")), 0);
    EXPECT_EQ(window->GetDMXSystemID(QStringLiteral("MAIN")), 1);

    ASSERT_EQ(window->mPatchSystemArray().size(), 12u);
    for (size_t n = 0; n < 12; ++n)
        EXPECT_EQ(window->mPatchSystemArray()[n] != nullptr, n == 1 || n == 2) << n;
    ASSERT_TRUE(window->mPatchCache());

    // The commands reach the same occupancy and cache through the document.
    fixture("A", {1, 1, 1, 1});
    // The cache is filled by this load, not by the build above, so one fixture in the rig gives a
    // count of 1.
    window->LoadPatchedUniverseArray();
    ASSERT_EQ(window->mPatchCache()->Count(), 1);
    IDocumentWindow& doc = *window;
    EXPECT_EQ(doc.GetPatchSystem(2), window->mPatchSystemArray()[2].get());
    EXPECT_EQ(doc.GetPatchSystem(3), nullptr);
    EXPECT_EQ(doc.GetPatchSystem(11), nullptr);
    EXPECT_EQ(doc.GetPatchCache(), window->mPatchCache().get());
    // Marks universe 4, slots 1 to 6 on system 2, then slot 6 a second time. Slot 6 is now held
    // twice, enough for the query over 1 to 6 to report an overlap. It also shows that the pointer
    // from the document interface reaches the occupancy the window itself asks.
    doc.GetPatchSystem(2)->Patch(4, 1, 6);
    doc.GetPatchSystem(2)->Patch(4, 6, 1);
    EXPECT_TRUE(window->IsDMXAddressOverlapping(QString(), 2, 4, 1, 6, 0));

    // A new build starts every system and the cache empty again. The old cache is held,
    // so it cannot be freed and its place handed to the new one, and stays as it was.
    const std::shared_ptr<CPatchCache> before = window->mPatchCache();
    window->BuildDMXSystemArray();
    EXPECT_FALSE(window->IsDMXAddressOverlapping(QString(), 2, 4, 1, 6, 0));
    ASSERT_TRUE(window->mPatchCache());
    EXPECT_EQ(window->mPatchCache()->Count(), 0);
    EXPECT_NE(window->mPatchCache(), before);
    EXPECT_EQ(before->Count(), 1);
}

// One question to the window and its expected answer; the name identifies the row when it fails.
struct OverlapCase {
    const char* name;
    int64_t system, universe, address, count;
    bool overlapping;
};

// Checks what counts as an overlap: some slot of the asked range is held by at least two fixtures
// of the same system and universe. The asked range is not itself added to the count, so a slot
// held once is no clash.
TEST_F(WindMainPatch, TheRecountReflectsEveryFixtureOfTheRig)
{
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (2, 'Tower')");
    fixture("A", {1, 2, 1, 10});        // slots 1-10
    fixture("B", {1, 2, 5, 10});        // 5-14: shares 5-10 with A
    fixture("C", {1, 2, 15, 4});        // 15-18: right after B
    fixture("D", {1, 0, 0, 0, 1, 100}); // only a supply point, universe 1 slot 100
    fixture("E", {1, 0, 0, 0, 1, 100}); // the same supply slot
    fixture("F", {3, 2, 15, 4});        // a system the show does not define
    fixture("G", {1, 3, 510, 6});       // runs past slot 512: not counted
    fixture("H", {1, 3, 511, 1});
    fixture("I", {2, 2, 16, 1}); // another system: no clash with C
    // Creates the empty occupancy for the defined systems. The load that follows counts into it,
    // so the build has to come first.
    window->BuildDMXSystemArray();
    EXPECT_FALSE(window->IsDMXAddressOverlapping(QString(), 1, 2, 1, 10, 0)); // built, not yet counted
    window->LoadPatchedUniverseArray();
    // The cache takes in the whole rig: the fixtures with just a supply point, the one on an
    // undefined system and the one running past slot 512 are included, although the last two add
    // nothing to the occupancy.
    EXPECT_EQ(window->mPatchCache()->Count(), 9);

    // Slots 5 to 10 are held by A and B, so 1 to 10 overlaps; 11 to 14 belong to B alone and do
    // not. Slots 510 and 511 show that G was left out whole: had its first slots been counted, 511
    // would be held by both G and H. Asking for 510 to 515 answers false as well, because the
    // range itself leaves the universe.
    const OverlapCase cases[] = {
        {"SharedSlots", 1, 2, 1, 10, true},
        {"SlotsHeldOnce", 1, 2, 11, 4, false},
        {"AdjacentRange", 1, 2, 15, 4, false},
        {"SupplyPointsWithoutMainPatch", 1, 1, 100, 1, true},
        {"UniverseZero", 1, 0, 1, 10, false},
        {"NegativeUniverse", 1, -1, 1, 10, false},
        {"UndefinedSystem", 3, 2, 15, 4, false},
        {"SystemOutOfRange", 12, 2, 1, 10, false},
        {"PastSlot512NeverCounted", 1, 3, 510, 2, false},
        {"PastSlot512NeverOverlaps", 1, 3, 510, 6, false},
        {"OtherSystem", 2, 2, 16, 1, false},
    };
    for (const OverlapCase& c : cases)
        EXPECT_EQ(window->IsDMXAddressOverlapping(QStringLiteral("X"), c.system, c.universe, c.address, c.count, 0),
                  c.overlapping)
            << c.name;

    // Every recount starts from nothing.
    sql("DELETE FROM Fixtures WHERE UUID IN ('B', 'E')");
    // Without B, slots 5 to 10 belong to A alone, and without E supply slot 100 belongs to D
    // alone. Counts added on top of the old ones would still report both overlaps. The cache falls
    // from 9 to 7 in the same call.
    window->LoadPatchedUniverseArray();
    EXPECT_FALSE(window->IsDMXAddressOverlapping(QString(), 1, 2, 1, 10, 0));
    EXPECT_FALSE(window->IsDMXAddressOverlapping(QString(), 1, 1, 100, 1, 4));
    EXPECT_EQ(window->mPatchCache()->Count(), 7);
}

TEST_F(WindMainPatch, PatchedFixtureEntriesAreFoundByUUIDWithoutLetterCase)
{
    window->SetSystemInPatchedFixtureArray(QStringLiteral("none"), 3); // an empty list: nothing happens
    for (const char* uuid : {"AB12", "CD34"}) {
        // The entries are placed in the list by hand, so the test depends on neither the database
        // nor a load.
        auto e = std::make_shared<DMXPatchEntry>();
        e->mChannelUUID = QString::fromLatin1(uuid);
        e->mSystem = 1;
        window->mPatchedFixtureArray().push_back(e);
    }
    window->SetSystemInPatchedFixtureArray(QStringLiteral("cd34"), 4);
    EXPECT_EQ(window->mPatchedFixtureArray()[0]->mSystem, 1);
    EXPECT_EQ(window->mPatchedFixtureArray()[1]->mSystem, 4);
    window->RemoveFromPatchedFixtureArray(QStringLiteral("ab12"));
    // Stops here on a wrong size, because the next line indexes the first entry.
    ASSERT_EQ(window->mPatchedFixtureArray().size(), 1u);
    EXPECT_EQ(window->mPatchedFixtureArray()[0]->mChannelUUID, QStringLiteral("CD34"));
}

// ---- Positions ----

TEST_F(WindMainPatch, PositionsBuildCountAndSaveRoundTrip)
{
    // The rows are stored against their order numbers, so the list has to be sorted by
    // ListOrderNumber to start with Boom.
    storedPosition("POS1", "Truss 1", 1, 7.5);
    storedPosition("POS2", "Boom", 0);
    hang("Truss 1", "Wash");
    hang("truss 1", "Wash");  // the same position, other letter case
    hang("Truss 1", "Light"); // a profile without weight
    // The apostrophe would end an SQL text early if the name were pasted into a statement
    // unescaped, on counting as well as on saving.
    hang("O'Brien", "Wash");
    hang("Ladder", "Wash");
    hang("Ladder", "Unknown"); // a profile the library lacks
    hang("", "Wash");
    hang(QVariant(), "Wash");
    window->BuildPositionsArray();

    // Four positions come from eight fixtures and two stored rows: Boom and Truss 1 from the
    // table, O'Brien and Ladder from the rig. The lower-case "truss 1" joins Truss 1, and the
    // empty and NULL positions add nothing.
    ASSERT_EQ(window->mPositionsArray().size(), 4u);
    EXPECT_EQ(positionNames().mid(0, 2), (QStringList{"Boom/0", "Truss 1/1"}));
    // Which of the two added names comes first is left open, so they are compared sorted. The loop
    // below then checks that their numbers carry on from the stored ones, 2 and 3, matching their
    // index.
    QStringList added = positionNames().mid(2);
    added.sort();
    EXPECT_EQ(added, (QStringList{"Ladder/" + QString::number(position("Ladder").ListOrderNumber),
                                  "O'Brien/" + QString::number(position("O'Brien").ListOrderNumber)}));
    for (size_t i = 2; i < window->mPositionsArray().size(); ++i)
        EXPECT_EQ(window->mPositionsArray()[i]->ListOrderNumber, int64_t(i));

    // What the count should leave on a position: its fixtures, their total weight, and whether
    // some weight was missing from that total.
    struct Counted {
        const char* name;
        int64_t fixtures;
        double weight;
        bool weightError;
    };
    // Truss 1 carries two Wash and one Light: 20.5 + 20.5 + 0 = 41 kg, flagged because Light has
    // no weight. Ladder has 20.5 kg from its Wash and is flagged for the profile that cannot be
    // found. A missing weight still leaves the fixture counted.
    const Counted metric[]
        = {{"Boom", 0, 0, false}, {"Truss 1", 3, 41, true}, {"O'Brien", 1, 20.5, false}, {"Ladder", 2, 20.5, true}};
    for (const Counted& c : metric) {
        const CPosition& p = position(QString::fromLatin1(c.name));
        EXPECT_EQ(p.mNonDB_NumberOfFixtures, c.fixtures) << c.name;
        EXPECT_DOUBLE_EQ(p.mNonDB_PositionWeight, c.weight) << c.name;
        EXPECT_EQ(p.mNonDB_Error_Weight, c.weightError) << c.name;
    }
    EXPECT_EQ(position("Truss 1").NormalOutTrim, 7.5); // loaded positions keep their stored fields

    // Imperial units: pounds, and a new position is made imperial.
    window->mDocumentPreferences()->UnitsAreMeters = false;
    window->mPositionsArray()[0]->mNonDB_Error_Weight = true; // a stale flag of an empty position goes
    hang("Pipe", "Wash");
    window->UpdatePositionsArray(false);
    // One Wash hangs here, now read from the imperial column.
    EXPECT_DOUBLE_EQ(position("O'Brien").mNonDB_PositionWeight, 45);
    EXPECT_FALSE(position("Boom").mNonDB_Error_Weight);
    // The next number after 0 to 3.
    EXPECT_EQ(position("Pipe").ListOrderNumber, 4);
    EXPECT_FALSE(position("Pipe").IsMetric);
    // The unit mark is set when a position is created, so a later change of the preference leaves
    // older positions as they were.
    EXPECT_TRUE(position("Ladder").IsMetric);

    // Names only: nothing is counted.
    hang("Pipe", "Wash");
    window->UpdatePositionsArray(true);
    // Two fixtures hang on Pipe by now; the count stays at 1 because the flag skips the recount.
    EXPECT_EQ(position("Pipe").mNonDB_NumberOfFixtures, 1);

    window->SavePositionsArray();
    EXPECT_TRUE(window->ContentsChanged());
    const QStringList stored = storedPositions();
    // Sorted by name the rows are Boom, Ladder, O'Brien, Pipe and Truss 1, hence the indexes 0, 2
    // and 4 below. The two stored positions must come back under their old UUIDs.
    ASSERT_EQ(stored.size(), 5);
    EXPECT_EQ(stored[0], QStringLiteral("POS2:Boom:0:0:Boom notes"));
    EXPECT_EQ(stored[4], QStringLiteral("POS1:Truss 1:1:7.5:Truss 1 notes"));
    EXPECT_TRUE(stored[2].contains(QStringLiteral(":O'Brien:")));

    // A position taken out of the list is gone from the table after the next save.
    window->mPositionsArray().erase(window->mPositionsArray().begin());
    window->SavePositionsArray();
    EXPECT_EQ(storedPositions().size(), 4);
    EXPECT_FALSE(storedPositions().join(QLatin1Char('|')).contains(QStringLiteral("POS2")));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Saving replaces the table's rows with the list. A list that was never read must therefore not be
// taken for one the user emptied, or the stored positions would be lost.
TEST_F(WindMainPatch, SavingBeforeThePositionsWereReadKeepsTheStoredOnes)
{
    storedPosition("POS1", "Truss 1", 0, 6);
    window->SavePositionsArray();
    EXPECT_EQ(storedPositions(), QStringList{"POS1:Truss 1:0:6:Truss 1 notes"});
}

TEST_F(WindMainPatch, ARefusedPositionIsToldAndTheOthersAreStillSaved)
{
    storedPosition("POS1", "Truss 1", 0, 6);
    storedPosition("POS2", "Boom", 1);
    window->BuildPositionsArray();
    const QStringList before = storedPositions();
    sql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Positions WHEN NEW.PositionName = 'Refused' "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto broken = std::make_shared<CPosition>(window->ShowDB(), QStringLiteral("Positions"));
    broken->PositionName = QStringLiteral("Refused");
    // Placed at the front so that the refusal comes before the two good positions are written; a
    // save that stopped at the first error would lose them.
    window->mPositionsArray().insert(window->mPositionsArray().begin(), broken);
    window->SavePositionsArray();
    EXPECT_EQ(storedPositions(), before);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains(QStringLiteral("refused"))) << prompts.messages().first().toStdString();
    // The refused row must not leave a transaction open, or later changes would hang on a commit
    // that never comes.
    EXPECT_EQ(show().TransactionDepth(), 0);
    // The other positions were written, so the show counts as changed despite the refusal.
    EXPECT_TRUE(window->ContentsChanged());
    // The list still holds it: the next save after the cause is gone stores it.
    sql(QStringLiteral("DROP TRIGGER refuse"));
    window->SavePositionsArray();
    // The two stored positions plus the one refused before.
    EXPECT_EQ(storedPositions().size(), 3);
}

// The delete of the old rows refused by another program's read, lasting or
// ending right after the refusal: told once, after the delete is taken back
// (no box waits with the show file locked), and nothing is saved after it, so
// the table keeps its rows. The next save stores the list.
TEST_F(WindMainPatch, ASaveWhoseDeleteTheShowRefusesIsToldOnceAndStoresNothing)
{
    storedPosition("POS1", "Truss 1", 0, 6);
    storedPosition("POS2", "Boom", 1);
    window->BuildPositionsArray();
    // Makes the list differ from the table. Unchanged rows then prove that nothing was written,
    // and the 8 in the last check proves that the edit survived the failed saves in memory.
    window->mPositionsArray()[0]->NormalOutTrim = 8;
    const QStringList before = storedPositions();
    for (const bool readEnds : {false, true}) {
        SCOPED_TRACE(readEnds ? "the read ends after the refusal" : "the read lasts");
        HookedPrompts told;
        // Messages go to this object while the guard lives, so the fixture's own prompts stay
        // empty up to the final check.
        const HookedPromptsInUse inUse(told);
        QList<int64_t> openLevels;
        // Notes the transaction depth at the moment of each message. The single 0 expected below
        // shows both that one message came and that the delete's transaction was already closed.
        told.onMessage = [&](const QString&) { openLevels << show().TransactionDepth(); };
        {
            // The inner block ends this read before the table is checked and before the next round
            // or save begins.
            HeldRead reader(show());
            if (readEnds)
                reader.EndAfterRefusals(1);
            window->SavePositionsArray();
        }
        EXPECT_EQ(told.messages(), QStringList{QStringLiteral("database is locked")});
        EXPECT_EQ(openLevels, QList<int64_t>{0});
        EXPECT_EQ(storedPositions(), before);
        // A save that stored nothing leaves the show unmarked.
        EXPECT_FALSE(window->ContentsChanged());
    }
    window->SavePositionsArray();
    EXPECT_EQ(storedPositions(), (QStringList{"POS2:Boom:1:0:Boom notes", "POS1:Truss 1:0:8:Truss 1 notes"}));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// Saved without a key it would be refused after its row was deleted: it gets one.
TEST_F(WindMainPatch, APositionStoredWithoutAKeyIsWrittenBackUnderANewOne)
{
    storedPosition("", "Pipe", 0, 2);
    window->BuildPositionsArray();
    window->SavePositionsArray();
    const QStringList stored = storedPositions();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_TRUE(stored[0].endsWith(QStringLiteral(":Pipe:0:2:Pipe notes"))) << stored[0].toStdString();
    // The UUID is the first cell, so an empty one would make the row begin with a colon.
    EXPECT_FALSE(stored[0].startsWith(QLatin1Char(':')));
    EXPECT_TRUE(prompts.shown().isEmpty());
}

// The list here comes from the rig alone. Writing it into an empty table does not count as a
// user's change, unlike the round trip above, where the table already held rows.
TEST_F(WindMainPatch, AnEmptyPositionsTableGetsTheListWithoutMarkingTheShowChanged)
{
    hang("Truss 1", "Wash");
    window->BuildPositionsArray();
    window->SavePositionsArray();
    ASSERT_EQ(storedPositions().size(), 1);
    EXPECT_TRUE(storedPositions()[0].contains(QStringLiteral(":Truss 1:0:")));
    EXPECT_FALSE(window->ContentsChanged());
}

// ---- Popup builders ----

class Popups : public WindMainPatch {
protected:
    KEPopupMenu popup;
    // Created in SetUp, after the base fixture is ready, and destroyed before the popup it watches
    // because it is declared after it.
    std::unique_ptr<QSignalSpy> changes;

    void SetUp() override
    {
        WindMainPatch::SetUp();
        changes = std::make_unique<QSignalSpy>(&popup, &KEPopupMenu::UserChanged);
    }
    void TearDown() override
    {
        // Filling and selecting never tell the popup's owner.
        EXPECT_EQ(changes->count(), 0);
        WindMainPatch::TearDown();
    }

    QStringList rows(const KEPopupMenu& p) const
    {
        QStringList out;
        for (int i = 0; i < p.count(); ++i)
            out << p.itemText(i);
        return out;
    }
    QStringList rows() const { return rows(popup); }
    // A row of the test's own, added without telling anyone.
    void seed(const QString& text)
    {
        // Keeps the test's own row out of the signal count that TearDown checks.
        const QSignalBlocker quiet(popup);
        popup.addItem(text);
    }

    // A show profile row with these columns, as a record set standing on it.
    RecordSetPtr profileRow(const QList<std::pair<QString, QVariant>>& columns)
    {
        // Gives each inserted profile its own name and UUID, so several can exist in one test.
        static int n = 0;
        const QString uuid = QStringLiteral("PROFILE%1").arg(++n);
        DatabaseRecord r;
        r.Column("Name", uuid);
        r.Column("UUID", uuid);
        for (const auto& [name, value] : columns) {
            // Flags are written as booleans, everything else as text. Columns not named stay out
            // of the insert.
            if (value.typeId() == QMetaType::Bool)
                r.BooleanColumn(name, value.toBool());
            else
                r.Column(name, value.toString());
        }
        EXPECT_TRUE(show().InsertRecord("Profile_FixtureProfiles", r)) << show().ErrorMessage().toStdString();
        auto rs = show().Prepare(QStringLiteral("SELECT * FROM Profile_FixtureProfiles WHERE UUID = ?"))->SQLSelect({uuid});
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one, so a failure is recorded here and the record set is handed back regardless.
        EXPECT_TRUE(rs && rs->RecordCount() == 1);
        return rs;
    }
};

// The result is the index of the selected row, not of the item's slot. With Iris in A and Frost in
// C, Frost is result 1, since empty slots add no row.
struct BayCase {
    const char* name;
    QStringList items; // default, A, B, C, D
    const char* current;
    QStringList rows;
    int64_t result;
};

TEST_F(Popups, BayItemsAndTheirSelection)
{
    // The optional items are matched before the default: with Iris as both default and item C, the
    // answer is row 1, not row 0. The default is taken when nothing matches, also for an empty
    // current value; without a default the answer is -1.
    const BayCase cases[] = {
        {"OptionalMatch", {"Fixed", "Iris", "Frost", "", ""}, "Frost", {"Fixed", "Iris", "Frost"}, 2},
        {"NoMatchTakesTheDefault", {"Fixed", "Iris", "Frost", "", ""}, "Prism", {"Fixed", "Iris", "Frost"}, 0},
        {"CaseIgnoredGapsLeftOut", {"", "Iris", "", "Frost", ""}, "frost", {"Iris", "Frost"}, 1},
        {"NoDefaultNoMatch", {"", "Iris", "", "", ""}, "Prism", {"Iris"}, -1},
        {"AllEmpty", {"", "", "", "", ""}, "Iris", {}, -1},
        {"OptionalWinsOverDefault", {"Iris", "", "", "Iris", ""}, "Iris", {"Iris", "Iris"}, 1},
        {"EmptyCurrentValue", {"Fixed", "Iris", "", "", ""}, "", {"Fixed", "Iris"}, 0},
    };
    for (const QChar bay : {QLatin1Char('1'), QLatin1Char('2')}) {
        for (const BayCase& c : cases) {
            // The bay's digit is appended to these names, so both builders are held to the same
            // table of cases.
            const QStringList names{"Bay_DefaultItem", "Bay_OptionalItemA", "Bay_OptionalItemB", "Bay_OptionalItemC",
                                    "Bay_OptionalItemD"};
            QList<std::pair<QString, QVariant>> columns;
            for (int i = 0; i < 5; ++i)
                columns.append({names[i] + bay, c.items[i]});
            auto rs = profileRow(columns);
            // Shows that the build clears the popup before filling it.
            seed(QStringLiteral("stale row"));
            const int64_t result = bay == QLatin1Char('1')
                                       ? window->BuildBay1Popup(&popup, rs.get(), QString::fromLatin1(c.current))
                                       : window->BuildBay2Popup(&popup, rs.get(), QString::fromLatin1(c.current));
            EXPECT_EQ(result, c.result) << c.name << " bay " << bay.toLatin1();
            EXPECT_EQ(popup.currentIndex(), c.result) << c.name; // -1: nothing selected
            EXPECT_EQ(rows(), c.rows) << c.name;
        }
    }
    // Without a popup or a profile row: -1 and the popup untouched.
    {
        const QSignalBlocker quiet(popup);
        popup.clear();
    }
    seed(QStringLiteral("kept"));
    auto rs = profileRow({{"Bay_DefaultItem1", "Fixed"}});
    EXPECT_EQ(window->BuildBay1Popup(nullptr, rs.get(), QString()), -1);
    EXPECT_EQ(window->BuildBay1Popup(&popup, nullptr, QString()), -1);
    EXPECT_EQ(rows(), QStringList{"kept"});
}

// These builders return the default's slot counted from 0, whatever is selected, while the
// selection is a row index. The two differ as soon as a slot is empty, so a caller must not use
// the returned number as a row.
TEST_F(Popups, NumberedListsAnswerTheDefaultSlot)
{
    auto lenses = profileRow({{"Optical_FrontLensName1", "Narrow"},
                              {"Optical_FrontLensName2", "Wide"},
                              {"Optical_FrontLensDefault2", true},
                              {"Optical_FrontLensDefault4", true}}); // a flag on an empty slot counts for nothing
    // Disabled beforehand to show that the build enables it again.
    popup.setEnabled(false);
    EXPECT_EQ(window->BuildLensPopup(&popup, lenses.get(), QString()), 1);
    EXPECT_EQ(rows(), (QStringList{"Narrow", "Wide"}));
    EXPECT_EQ(popup.currentIndex(), -1); // the default is not selected
    EXPECT_TRUE(popup.isEnabled());
    // "narrow" selects row 0 without regard to letter case, yet the answer remains 1, the flagged
    // second lens.
    EXPECT_EQ(window->BuildLensPopup(&popup, lenses.get(), QStringLiteral("narrow")), 1);
    EXPECT_EQ(popup.currentIndex(), 0);

    // Slots 2 and 5 are both flagged and the later one wins, giving 5 - 1 = 4. A name of blanks is
    // not empty: it gets a row and may be the default.
    auto lamps = profileRow({{"Optical_LampName2", "HMI 575"},
                             {"Optical_LampDefault2", true},
                             {"Optical_LampName5", "  "},
                             {"Optical_LampDefault5", true}});
    EXPECT_EQ(window->BuildLampPopup(&popup, lamps.get(), QStringLiteral("HMI 575")), 4); // slot 5, not row 1
    EXPECT_EQ(rows(), (QStringList{"HMI 575", "  "}));
    EXPECT_EQ(popup.currentIndex(), 0);

    auto none = profileRow({});
    // An unnamed list answers -1, but the rows of the previous build are still removed.
    EXPECT_EQ(window->BuildInternalLensPopup(&popup, none.get(), QStringLiteral("HMI 575")), -1);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_TRUE(popup.isEnabled());
    EXPECT_EQ(window->BuildInternalLensPopup(nullptr, none.get(), QString()), -1);
}

TEST_F(Popups, AMissingColumnFailsUnderTheBuildersName)
{
    profileRow({{"Optical_LampName1", "HMI 575"}});
    // Selects the name alone, so the lamp columns the builder asks for are absent from the record
    // set.
    auto rs = show().SQLSelect(QStringLiteral("SELECT Name FROM Profile_FixtureProfiles"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    try {
        window->BuildLampPopup(&popup, rs.get(), QString());
        FAIL() << "no failure";
    } catch (const OrvException& e) {
        // The failure reaches the caller under the method's name, not as an answer of -1 that
        // would look like a list without a default.
        EXPECT_EQ(e.message(), QStringLiteral("windMain.BuildLampPopup"));
    }
}

// Both lists are fixed and need no record set. A value outside the list, or an empty one, leaves
// nothing selected instead of falling back to the first row.
TEST_F(Popups, MountingAndOrientationLists)
{
    window->BuildMountingPopup(&popup, QStringLiteral("over RIGGED"));
    EXPECT_EQ(rows(), (QStringList{"Hanging", "Floor", "Over Rigged", "Vertical Left", "Vertical Right", "Vertical Front",
                                   "Vertical Back"}));
    EXPECT_EQ(popup.currentIndex(), 2);
    window->BuildMountingPopup(&popup, QStringLiteral("Sideways"));
    EXPECT_EQ(popup.count(), 7);
    EXPECT_EQ(popup.currentIndex(), -1);

    window->BuildOrientationPopup(&popup, QStringLiteral("Display OP"));
    ASSERT_EQ(popup.count(), 24);
    EXPECT_EQ(rows().first(), QStringLiteral("Connector SL"));
    EXPECT_EQ(rows()[5], QStringLiteral("Connector Off Stage"));
    EXPECT_EQ(rows().last(), QStringLiteral("Arrow OP"));
    EXPECT_EQ(popup.currentIndex(), 15);
    window->BuildOrientationPopup(&popup, QString());
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST_F(Popups, PositionsFillEveryPopupAndLookUpTheRigAtMostEvery20Ticks)
{
    // The last rebuild's tick outlives a test: start well after any earlier run.
    static int64_t base = 1000000;
    // Moves the clock well past the previous run, so that repeating the test in one process does
    // not start inside the waiting time.
    base += 1000;
    int64_t now = base;
    FwTicks::SetSource([&] { return now; });
    storedPosition("POS1", "Truss 1", 0);
    window->BuildPositionsArray();
    // Hung after the list was built, so Boom can reach the popup only if the builder looks at the
    // rig itself.
    hang("Boom", "Wash");
    window->BuildPositionsPopup(&popup, QStringLiteral("Boom"));
    EXPECT_EQ(rows(), (QStringList{"Truss 1", "Boom"}));
    EXPECT_EQ(popup.currentIndex(), 1);

    // Soon after, another popup is filled too, from the list as it stands.
    hang("Pipe", "Wash");
    // Exactly 20 ticks after the last lookup is still too soon, so Pipe is missing from the second
    // popup. One tick more, at 21, brings it in.
    now += 20;
    KEPopupMenu other;
    window->BuildPositionsPopup(&other, QStringLiteral("truss 1")); // the match respects letter case
    EXPECT_EQ(rows(other), (QStringList{"Truss 1", "Boom"}));
    EXPECT_EQ(other.currentIndex(), -1);

    now += 1;
    window->BuildPositionsPopup(&popup, QStringLiteral("Truss 1"));
    EXPECT_EQ(rows(), (QStringList{"Truss 1", "Boom", "Pipe"}));
    EXPECT_EQ(popup.currentIndex(), 0);
}

TEST_F(Popups, WheelLoadNamesOfEveryRow)
{
    // The load without a name gets the UUID EMPTY, so that just its name is empty and not its key.
    for (const char* name : {"Load A", "", "Load B"})
        sql(QStringLiteral("INSERT INTO WheelLoad (UUID, WheelLoad_Name) VALUES ('%1', '%2')")
                .arg(QString::fromLatin1(name).isEmpty() ? QStringLiteral("EMPTY") : QString::fromLatin1(name),
                     QString::fromLatin1(name)));
    auto loads = show().SQLSelect(QStringLiteral("SELECT * FROM WheelLoad ORDER BY rowID"));
    window->BuildGoboColourLoadPopup(&popup, loads.get(), QString());
    EXPECT_EQ(rows(), (QStringList{"Load A", "", "Load B"}));
    EXPECT_EQ(popup.currentIndex(), 1); // an empty current value matches the empty name
    // The builder walks the record set to its end; a caller that wants to read it again has to
    // move it back.
    EXPECT_TRUE(loads->AfterLastRow());

    // A missing record set empties the popup here, unlike the bay builders, which leave it
    // untouched.
    window->BuildGoboColourLoadPopup(&popup, nullptr, QStringLiteral("Load A"));
    EXPECT_TRUE(rows().isEmpty());
}

TEST_F(Popups, ConsolePatchLayersOfTheRigOnceEachInTheRigsOrder)
{
    // Five fixtures give four rows: the second "Layer 2" is dropped, and the first keeps its place
    // ahead of "Layer 1".
    sql("INSERT INTO Fixtures (UUID, ConsolePatchLayer) VALUES ('L1', 'Layer 2'), ('L2', 'Layer 1'), ('L3', 'Layer 2'), "
        "('L4', ''), ('L5', NULL)");
    window->BuildConsolePatchLayerPopup(&popup, QStringLiteral("layer 2"));
    // In the rig's order, unsorted; the empty and the missing layer are both empty rows.
    EXPECT_EQ(rows(), (QStringList{"Layer 2", "Layer 1", "", ""}));
    EXPECT_EQ(popup.currentIndex(), 0);
    window->BuildConsolePatchLayerPopup(&popup, QString());
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(popup.currentIndex(), 3); // the last equal row is the one selected
}

// ---- Library exchange ----

TEST_F(WindMainPatch, ProfilesTravelBothWaysThroughTheWindow)
{
    window->AddProfileToShow(QStringLiteral("Wash"));
    auto rs = show().SQLSelect(QStringLiteral("SELECT Physical_Weight_Metric FROM Profile_FixtureProfiles WHERE Name = 'Wash'"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->DoubleValue(), 20.5);

    // Changes the show's copy and raises its TimeStamp above the library's 10 before sending it
    // back.
    sql("UPDATE Profile_FixtureProfiles SET Physical_Weight_Metric = 22, TimeStamp = 11 WHERE Name = 'Wash'");
    window->CopyProfileToLibrary(QStringLiteral("Wash"));
    auto lib = ProfileDBTools::ProfileDB()->SQLSelect(
        QStringLiteral("SELECT Physical_Weight_Metric FROM FixtureProfiles WHERE Name = 'Wash'"));
    // One row means the library's profile was replaced and not joined by a second of the same
    // name.
    ASSERT_TRUE(lib && lib->RecordCount() == 1);
    EXPECT_EQ(lib->IdxField(1)->DoubleValue(), 22);
}

TEST_F(WindMainPatch, AGoboComesIntoTheShowThroughTheWindow)
{
    DatabaseRecord r;
    r.Column("Title", "Breakup");
    r.Column("Manufacturer", "Acme");
    r.Column("Reference1", "77001");
    r.Column("UUID", "GOBO1");
    ASSERT_TRUE(GoboDBTools::GoboDB()->InsertRecord("GoboLib", r));
    // The gobo is looked up by manufacturer and reference, so these must equal the values inserted
    // above. Its copy lands in the show's own Gobo_GoboLib table and marks the show as changed.
    window->AddGoboToShowDB(QStringLiteral("Acme"), QStringLiteral("77001"), false);
    auto rs = show().SQLSelect(QStringLiteral("SELECT Title FROM Gobo_GoboLib"));
    ASSERT_TRUE(rs && rs->RecordCount() == 1);
    EXPECT_EQ(rs->IdxField(1)->StringValue(), QStringLiteral("Breakup"));
    EXPECT_TRUE(window->ContentsChanged());
}

} // namespace
