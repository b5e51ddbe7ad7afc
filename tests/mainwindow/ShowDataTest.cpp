/*
 * Fills tables of a new show's database with SQL and checks what the window makes of them: whether
 * rig and patch data exist, and the lists of systems, sequences and set names. For the lists, a
 * test inserts rows, runs the matching build method and then asks the getters.
 */
#include "NewShowWindowTest.h"
#include "RecordingViews.h"

#include "app/App.h"
#include "db/SQLiteDatabase.h"
#include "mainwindow/windMain.h"
#include "platform/prompts/ScriptedPrompts.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

class ShowData : public NewShowWindowTest {
protected:
    void sql(const char* text) { ASSERT_TRUE(window->ShowDB()->SQLExecute(QString::fromLatin1(text))) << text; }
};

TEST_F(ShowData, RigAndPatchPresence)
{
    EXPECT_FALSE(window->HasRigData());
    EXPECT_FALSE(window->HasConsolePatchData());
    sql("INSERT INTO Fixtures (Channel) VALUES (1)");
    EXPECT_TRUE(window->HasRigData());
    EXPECT_FALSE(window->HasConsolePatchData());
}

TEST_F(ShowData, SystemsOneToTenByNumberAndName)
{
    sql("INSERT INTO Systems (System_Number, System_Name) VALUES (1, 'Main'), (10, 'Tower'), (0, 'Zero'), "
        "(11, 'Eleven'), (-2, 'Negative')");
    window->BuildDMXSystemArray();
    EXPECT_EQ(window->mDMXSystemArray().size(), 12);
    EXPECT_EQ(window->GetDMXSystemName(1), QStringLiteral("Main"));
    EXPECT_EQ(window->GetDMXSystemName(10), QStringLiteral("Tower"));
    // Rows 0, 11 and -2 exist but lie outside 1 to 10, and 2 has no row; the four give the same
    // empty name.
    for (int64_t n : {0, 11, -2, 2})
        EXPECT_EQ(window->GetDMXSystemName(n), QString()) << n;
    // Names match whatever their case, and 0 means not found.
    EXPECT_EQ(window->GetDMXSystemID(QStringLiteral("tower")), 10);
    EXPECT_EQ(window->GetDMXSystemID(QStringLiteral("Zero")), 0);
    EXPECT_EQ(window->GetDMXSystemID(QString()), 0);
}

TEST_F(ShowData, SequencesInConsoleOrder)
{
    // Two rows belong to B, yet it is listed once.
    sql("INSERT INTO CueList (SequenceID, SequenceIndex, CueNumber) VALUES ('B', 2, '1'), ('A', 1, '1'), "
        "('B', 2, '2'), ('C', 3, '1')");
    window->BuildSequenceArray();
    EXPECT_EQ(window->ConsoleDataSequences(), (QStringList{"A", "B", "C"}));
}

TEST_F(ShowData, SetListAddsEachNameOnce)
{
    sql("INSERT INTO CueList_CueInfo (SequenceID, CueNumber, Scenery) VALUES ('1', '1', 'Forest')");
    // FOREST differs from Forest only in case, so the first spelling stays alone, and the empty
    // scenery adds nothing. Building again must not append it a second time.
    sql("INSERT INTO PresetData_PresetInfo (PresetName, Scenery) VALUES ('P1', 'FOREST'), ('P2', '')");
    window->BuildSetList();
    EXPECT_EQ(window->SetNames(), QStringList{"Forest"});
    window->BuildSetList();
    EXPECT_EQ(window->SetNames(), QStringList{"Forest"});
}

} // namespace
