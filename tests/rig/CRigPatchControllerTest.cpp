/*
 * Checks how a rig patch controller turns a show's tables into system names, a patch cache and
 * slot occupancy. Each test makes its own controller and takes a show from smallShow, then changes
 * or drops tables to reach the empty and failing cases. The systems have to be built before the
 * universes are loaded, and one test pins the exception that skipping the build raises at the
 * first fixture.
 */
#include "db/SQLiteDatabase.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "db/ShowDBSchema.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "records/rig/CPosition.h"
#include "rig/patch/CPatchCache.h"
#include "rig/patch/CPatchSystem.h"
#include "rig/patch/CRigPatchController.h"

#include <gtest/gtest.h>

namespace {

// A show with the three tables the controller reads, one system ("Main", 1)
// and two fixtures sharing slots 5 to 10 of universe 2 at "Truss".
std::shared_ptr<SQLiteDatabase> smallShow()
{
    auto db = SQLiteDatabase::create();
    EXPECT_TRUE(db->CreateDatabase());
    for (const char* table : {"Systems", "Fixtures", "Positions"})
        EXPECT_TRUE(db->SQLExecute(ShowDBSchema::CreateTableSQL(*ShowDBSchema::FindTable(QString::fromLatin1(table))))) << table;
    EXPECT_TRUE(db->SQLExecute(QStringLiteral("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main')")));
    // A takes slots 1 to 10 and B slots 5 to 14, so slot 15 is the first free one.
    EXPECT_TRUE(db->SQLExecute(
        QStringLiteral("INSERT INTO Fixtures (UUID, Position, DMXSystem, DMXUniverse, DMXAddress, NumDMXChans) VALUES "
                       "('A', 'Truss', 1, 2, 1, 10), ('B', 'Truss', 1, 2, 5, 10)")));
    return db;
}

} // namespace

TEST(RigPatchController, WorksOnTheShowHandedInAndEmptiesOnClear)
{
    CRigPatchController rig;
    // Before any build: twelve unnamed systems without occupancy, no cache.
    EXPECT_EQ(rig.DMXSystemArray(), QStringList(CRigPatchController::kSystemSlots, QString()));
    EXPECT_EQ(rig.PatchSystemArray().size(), size_t(CRigPatchController::kSystemSlots));
    EXPECT_FALSE(rig.PatchCache());
    // A null show still creates the cache but gives system 1 no patch map.
    rig.BuildDMXSystemArray(nullptr);
    EXPECT_TRUE(rig.PatchCache());
    EXPECT_EQ(rig.GetPatchSystem(1), nullptr);

    auto show = smallShow();
    rig.BuildDMXSystemArray(show);
    rig.LoadPatchedUniverseArray(show);
    EXPECT_EQ(rig.GetDMXSystemName(1), QStringLiteral("Main"));
    EXPECT_EQ(rig.PatchCache()->Count(), 2);
    EXPECT_TRUE(rig.IsDMXAddressOverlapping(1, 2, 1, 10));
    // Slots 15 and 16 lie just past B's last slot.
    EXPECT_FALSE(rig.IsDMXAddressOverlapping(1, 2, 15, 2));

    rig.Clear();
    // Clear leaves no entries at all, unlike the twelve blank names of a new controller, so the
    // name lookup below has no entry to read.
    EXPECT_TRUE(rig.DMXSystemArray().isEmpty());
    EXPECT_EQ(rig.GetDMXSystemName(1), QString());
    EXPECT_EQ(rig.GetPatchSystem(1), nullptr);
    EXPECT_FALSE(rig.IsDMXAddressOverlapping(1, 2, 1, 10));
}

TEST(RigPatchController, ARigThatCannotBeReadIsRecountedAsEmptyWithoutALogLine)
{
    CRigPatchController rig;
    auto show = smallShow();
    rig.BuildDMXSystemArray(show);
    rig.LoadPatchedUniverseArray(show);
    // Both fixtures must be counted first, or the EXPECT_FALSE after the failed reload would prove
    // nothing.
    ASSERT_TRUE(rig.IsDMXAddressOverlapping(1, 2, 5, 1));
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DROP TABLE Fixtures")));
    // Capturing starts after the drop, so the log can hold only lines from the reload.
    DebugLog::Capture log;
    rig.LoadPatchedUniverseArray(show);
    EXPECT_FALSE(rig.IsDMXAddressOverlapping(1, 2, 5, 1));
    EXPECT_EQ(rig.PatchCache()->Count(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(RigPatchController, ARecountBeforeTheSystemsWereReadFailsAtTheFirstFixture)
{
    CRigPatchController rig;
    auto show = smallShow();
    try {
        rig.LoadPatchedUniverseArray(show);
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "no failure";
    } catch (const NilObjectException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("windMain.LoadPatchedUniverseArray"));
    }
    EXPECT_FALSE(rig.PatchCache());
    EXPECT_FALSE(rig.IsDMXAddressOverlapping(1, 2, 5, 1));

    // An empty rig has no fixture to fail at.
    ASSERT_TRUE(show->SQLExecute(QStringLiteral("DELETE FROM Fixtures")));
    // The controller still has no systems here, so only the missing fixtures make the difference.
    EXPECT_NO_THROW(rig.LoadPatchedUniverseArray(show));
}

// The window marks the show changed only when stored rows were replaced.
TEST(RigPatchController, SavingPositionsAnswersWhetherStoredRowsWereReplaced)
{
    ScriptedPrompts prompts;
    ScopedPrompts scoped{prompts};
    CRigPatchController rig;
    EXPECT_FALSE(rig.SavePositionsArray(nullptr));

    auto show = smallShow();
    // Positions has no rows, so the name comes from the fixtures, and two of them at "Truss" give
    // one entry.
    rig.UpdatePositionsArray(show, true, true);
    ASSERT_EQ(rig.PositionsArray().size(), 1u);
    EXPECT_EQ(rig.PositionsArray()[0]->PositionName, QStringLiteral("Truss"));
    EXPECT_FALSE(rig.SavePositionsArray(show)); // the table was empty
    EXPECT_TRUE(rig.SavePositionsArray(show));  // now it held the row
    EXPECT_TRUE(prompts.shown().isEmpty());
}
