/*
 * Covers the ten numbered slots of user-defined column layouts, each a name, a column list and
 * widths kept in separate preference variables. A prefix chooses the family of variables, and the
 * tests write on one side and read on the other to show that slots and preferences are the same
 * storage. Slot numbers run from 1 to 10, which leaves 0 free to mean "none" in results.
 */
#include "common/preferences/CustomColumnSelectionSlots.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The preferences are global, so they are reset before each test for a known start and after it so
// that nothing stays behind for others.
class SlotsTest : public ::testing::Test {
protected:
    SlotsTest() { modPreferences::ResetToDefaults(); }
    ~SlotsTest() override { modPreferences::ResetToDefaults(); }
};

TEST_F(SlotsTest, EachPrefixReachesItsOwnThirtyValuesSlotBySlot)
{
    CustomColumnSelectionSlots cueList(QStringLiteral("pCueListCol"));
    CustomColumnSelectionSlots rig(QStringLiteral("pMainWinCol"));
    modPreferences::pCueListColSelectionNameUser3 = QStringLiteral("three");
    modPreferences::pCueListColSelectionUser3 = QStringLiteral("Name");
    modPreferences::pCueListColWidthsUser3 = QStringLiteral("150");
    modPreferences::pMainWinColSelectionNameUser10 = QStringLiteral("ten");
    EXPECT_EQ(cueList.name(3), QStringLiteral("three"));
    EXPECT_EQ(cueList.list(3), QStringLiteral("Name"));
    EXPECT_EQ(cueList.widths(3), QStringLiteral("150"));
    EXPECT_EQ(cueList.name(10), QString());
    EXPECT_EQ(rig.name(10), QStringLiteral("ten"));
    EXPECT_EQ(rig.name(3), QString());

    // Slot 10 of this family is taken but slot 1 is free, so the store lands in 1; the same slot
    // of the other family must stay empty.
    EXPECT_EQ(rig.store(QStringLiteral("Rig"), QStringLiteral("Channel"), QStringLiteral("60")), 1);
    EXPECT_EQ(modPreferences::pMainWinColSelectionNameUser1, QStringLiteral("Rig"));
    EXPECT_EQ(modPreferences::pMainWinColSelectionUser1, QStringLiteral("Channel"));
    EXPECT_EQ(modPreferences::pMainWinColWidthsUser1, QStringLiteral("60"));
    EXPECT_EQ(modPreferences::pCueListColSelectionNameUser1, QString());

    // The prefix has to match in full: "pCueList" without "Col" is refused at construction, not at
    // the first access.
    EXPECT_THROW(CustomColumnSelectionSlots(QStringLiteral("pCueList")), std::invalid_argument);
    EXPECT_THROW(cueList.name(0), std::out_of_range);
    EXPECT_THROW(cueList.clear(11), std::out_of_range);
}

TEST_F(SlotsTest, SlotsAreTakenLowestFirstFoundByWholeNameAndNeverPacked)
{
    CustomColumnSelectionSlots slots(QStringLiteral("pCueListCol"));
    EXPECT_EQ(slots.firstFree(), 1);
    EXPECT_EQ(slots.store(QString(), QStringLiteral("Name"), QStringLiteral("1")), 0) << "an empty name takes no slot";
    EXPECT_EQ(slots.firstFree(), 1);
    // Fills all ten slots, with "A" in slot 6 and s1 to s10 in the others, which prepares the name
    // clash with "a" further down.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(slots.store(n == 6 ? QStringLiteral("A") : QStringLiteral("s%1").arg(n), QString(), QString()), n);
    EXPECT_EQ(slots.firstFree(), 0);
    EXPECT_EQ(slots.store(QStringLiteral("eleven"), QStringLiteral("Name"), QStringLiteral("1")), 0);
    EXPECT_EQ(slots.names().size(), 10);

    slots.clear(2);
    EXPECT_EQ(slots.name(2), QString());
    EXPECT_EQ(slots.name(3), QStringLiteral("s3")) << "nothing moves up";
    EXPECT_EQ(slots.store(QStringLiteral("a"), QStringLiteral("Wait"), QStringLiteral("45")), 2);
    // The lower slot of a name wins, letter case aside; part of a name finds nothing.
    EXPECT_EQ(slots.findByName(QStringLiteral("A")), 2);
    // "s1" is also the beginning of "s10" in slot 10, so this result depends on comparing whole
    // names.
    EXPECT_EQ(slots.findByName(QStringLiteral("s1")), 1);
    EXPECT_EQ(slots.findByName(QStringLiteral("s")), 0);
    EXPECT_EQ(slots.findByName(QString()), 0);
    slots.clear(2);
    // With slot 2 empty again, the search for "a" goes on to the "A" in slot 6.
    EXPECT_EQ(slots.findByName(QStringLiteral("a")), 6);
    EXPECT_EQ(slots.list(2), QString());
    EXPECT_EQ(slots.widths(2), QString());
}

} // namespace
