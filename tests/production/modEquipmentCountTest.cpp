// The equipment count: counting the rig by a field, with and without a
// breakdown, the DMX slot total, and the text it gives.

#include "db/SQLitePreparedStatement.h"
#include "db/ShowDBToolsRig.h"
#include "db/TestShowDocument.h"
#include "platform/runtime/DebugLog.h"
#include "production/modEquipmentCount.h"
#include "support/OneProfileLibrary.h"

#include <gtest/gtest.h>

namespace {

// Stores fixtures in a new show for each test, counts them by a field and compares the text or the
// item list with exact values. CountByField reads the Fixtures table and appends to one static
// item list; BuildCountOutput turns that list into text. The list outlives a call, so it is
// emptied around every test and by the count helper, while tests that call CountByField directly
// build on what is already there. The profile made here supplies the maker's name printed before a
// fixture type.
DatabaseRecord profileA()
{
    DatabaseRecord r;
    r.Column("Name", "Profile A");
    r.Column("UUID", "PROFILE-A");
    r.Column("Manufacturer", "Maker One");
    r.DoubleColumn("TimeStamp", 10);
    return r;
}

class EquipmentCountTest : public ::testing::Test {
protected:
    TestShowDocument show;

    void SetUp() override
    {
        // The name source is static too, so TearDown puts an empty one back; otherwise this lambda
        // would answer for later tests in the same process.
        ShowDBTools::SetUserColumnNameSource([](int n) { return QStringLiteral("User %1").arg(n); });
        modEquipmentCount::ClearCountItems();
    }
    void TearDown() override
    {
        modEquipmentCount::ClearCountItems();
        ShowDBTools::SetUserColumnNameSource({});
    }
    // A failed ASSERT returns from this helper only, so the calling test runs on with the row
    // missing.
    void fixture(const QVariant& type, const QVariant& position, const QVariant& slots, const QVariant& name = {})
    {
        auto insert = show.db->Prepare(
            QStringLiteral("INSERT INTO Fixtures (FixtureType, Position, NumDMXChans, Name) VALUES (?,?,?,?)"));
        ASSERT_TRUE(insert);
        ASSERT_TRUE(insert->SQLExecute({type, position, slots, name})) << show.db->ErrorMessage().toStdString();
    }
    // The five fixtures of the worked example, in their stored order.
    void example()
    {
        // The slots add up to 40 + 24 + 40 + 40 + 0 = 144, of which Truss 1 has 40 + 24 + 40 =
        // 104. The last row has an empty type and no slots, to show where such a row is counted
        // and where it drops out.
        fixture("Profile A", "Truss 1", 40);
        fixture("Wash B", "Truss 1", 24);
        fixture("Profile A", "Truss 2", 40);
        fixture("Profile A", "Truss 1", 40);
        fixture("", "Floor", 0);
    }
    // Clears first, so the text holds this count alone. ASSERT needs a void function, so a refused
    // count is reported with EXPECT and the text is still returned.
    static QString count(const QString& column, const QString& breakdown)
    {
        modEquipmentCount::ClearCountItems();
        QString error;
        EXPECT_TRUE(modEquipmentCount::CountByField(column, breakdown, &error)) << error.toStdString();
        return modEquipmentCount::BuildCountOutput();
    }
};

struct ExampleCase {
    const char* count;
    const char* breakdown;
    const char* text;
};

void PrintTo(const ExampleCase& c, std::ostream* os) { *os << c.count << " by " << c.breakdown; }

class EquipmentCountExample : public EquipmentCountTest, public ::testing::WithParamInterface<ExampleCase> {};

TEST_P(EquipmentCountExample, GivesTheWorkedExampleByteForByte)
{
    // The library has to be in place before the count, since the type lines take Maker One from
    // it. Wash B has no profile there and keeps the joining space with no maker before it.
    OneProfileLibrary library(profileA());
    example();
    EXPECT_EQ(count(GetParam().count, GetParam().breakdown).toStdString(), GetParam().text);
}

// Breakdown lines start with a tab and an empty line closes each group. The fixture with the empty
// type forms no group when types are counted, but as a breakdown of Floor it gives a line whose
// name is just the joining space. Floor stays in the slot breakdown although it adds 0.
INSTANTIATE_TEST_SUITE_P(FiveFixtures, EquipmentCountExample,
                         ::testing::Values(ExampleCase{"FixtureType", "Position",
                                                       "3\tMaker One Profile A\n\t2\tTruss 1\n\t1\tTruss 2\n\n"
                                                       "1\t Wash B\n\t1\tTruss 1\n\n"},
                                           ExampleCase{"NumDMXChans", "Position",
                                                       "144\tDMX Slots\n\t104\tTruss 1\n\t40\tTruss 2\n\t0\tFloor\n\n"},
                                           ExampleCase{"Position", "FixtureType",
                                                       "3\tTruss 1\n\t2\tMaker One Profile A\n\t1\t Wash B\n\n"
                                                       "1\tTruss 2\n\t1\tMaker One Profile A\n\n"
                                                       "1\tFloor\n\t1\t \n\n"},
                                           ExampleCase{"Position", "", "3\tTruss 1\n\n1\tTruss 2\n\n1\tFloor\n\n"}));

// Counted by Position, Truss 1 and TRUSS 1 are two groups of 1; as a breakdown of Spot they fold
// into one line of 2.
TEST_F(EquipmentCountTest, TheCountedFieldHeedsLetterCaseTheBreakdownDoesNot)
{
    fixture("Spot", "Truss 1", 10);
    fixture("Spot", "TRUSS 1", 10);
    fixture("Spot", "truss 2", 10);
    EXPECT_EQ(count("Position", ""), "1\tTruss 1\n\n1\tTRUSS 1\n\n1\ttruss 2\n\n");
    // The group keeps the spelling met first.
    EXPECT_EQ(count("FixtureType", "Position"), "3\t Spot\n\t2\tTruss 1\n\t1\ttruss 2\n\n");
}

TEST_F(EquipmentCountTest, ValuesAreCountedAsStoredNeverAsSql)
{
    fixture("Spot", "O'Neil", 1);
    fixture("Spot", "x\" OR 1=1 --", 1);
    fixture("Spot", "O'Neil", 1);
    EXPECT_EQ(count("Position", ""), "2\tO'Neil\n\n1\tx\" OR 1=1 --\n\n");
}

TEST_F(EquipmentCountTest, AnEmptyRigOrFieldGivesNoText)
{
    for (const char* column : {"Position", "NumDMXChans", "Name"})
        EXPECT_EQ(count(column, "Position"), "") << column;
    fixture("Spot", "", 4);
    fixture("Spot", QVariant(), 4);
    // The empty text and the missing value both drop out, so two fixtures yield no line. The slot
    // total that follows is recognised in lower case as well and adds 4 + 4 = 8, with both rows
    // under one nameless breakdown line.
    EXPECT_EQ(count("Position", ""), "");
    // In the slot total every fixture counts, a breakdown value of nothing too.
    EXPECT_EQ(count("numdmxchans", "Position"), "8\tDMX Slots\n\t8\t\n\n");
    // No count column fails the read: no text.
    modEquipmentCount::ClearCountItems();
    EXPECT_FALSE(modEquipmentCount::CountByField("", ""));
    EXPECT_EQ(modEquipmentCount::BuildCountOutput(), "");
}

TEST_F(EquipmentCountTest, TheSameFieldTwiceGivesEachItemOneLine)
{
    example();
    EXPECT_EQ(count("Position", "Position"), "3\tTruss 1\n\t3\tTruss 1\n\n1\tTruss 2\n\t1\tTruss 2\n\n1\tFloor\n\t1\tFloor\n\n");
}

TEST_F(EquipmentCountTest, CountsWithoutClearingFollowEachOther)
{
    example();
    QString error;
    ASSERT_TRUE(modEquipmentCount::CountByField("NumDMXChans", "", &error));
    ASSERT_TRUE(modEquipmentCount::CountByField("Position", "", &error));
    EXPECT_EQ(modEquipmentCount::BuildCountOutput(), "144\tDMX Slots\n\n3\tTruss 1\n\n1\tTruss 2\n\n1\tFloor\n\n");
}

TEST_F(EquipmentCountTest, FiveThousandUniqueLabelsKeepTheirOrder)
{
    ASSERT_TRUE(show.db->BeginTransaction());
    // The names run down from F4999 to F0. A text sort would start with F0 going up or F999 going
    // down, so neither gives the ends checked below.
    for (int i = 0; i < 5000; ++i)
        fixture("Spot", "Truss", 1, QStringLiteral("F%1").arg(4999 - i));
    ASSERT_TRUE(show.db->Commit());
    count("Name", "");
    const auto& items = modEquipmentCount::CountItems();
    ASSERT_EQ(items.size(), 5000u);
    EXPECT_EQ(items.front().ItemName, "F4999");
    EXPECT_EQ(items.back().ItemName, "F0");
    EXPECT_EQ(items.back().ItemDBField, "Name");
    EXPECT_EQ(items.back().ItemCount, 1);
    EXPECT_EQ(items.back().ItemType, 1);
}

TEST_F(EquipmentCountTest, AFailedReadAddsNothingAndSaysWhy)
{
    example();
    QString error;
    ASSERT_TRUE(modEquipmentCount::CountByField("Position", "", &error));
    // With the column renamed, the call that has just worked now fails in the query itself.
    ASSERT_TRUE(show.db->SQLExecute("ALTER TABLE Fixtures RENAME COLUMN Position TO Place"));
    DebugLog::Capture log;
    EXPECT_FALSE(modEquipmentCount::CountByField("Position", "", &error));
    EXPECT_TRUE(error.contains("Position")) << error.toStdString();
    EXPECT_TRUE(log.contains("ERROR SQLSelect : ")) << log.lines().join("|").toStdString();
    // Truss 1, Truss 2 and Floor from the first count are still there: a failed call neither adds
    // nor clears.
    EXPECT_EQ(modEquipmentCount::CountItems().size(), 3u);
    // No count column: the query names none and fails the same way.
    DebugLog::Capture noColumn;
    EXPECT_FALSE(modEquipmentCount::CountByField("", "Position", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(noColumn.contains("ERROR SQLSelect : ")) << noColumn.lines().join("|").toStdString();
    EXPECT_EQ(modEquipmentCount::CountItems().size(), 3u);
    // Only rig field columns reach the query.
    EXPECT_FALSE(modEquipmentCount::CountByField("Name\" FROM Fixtures; --", "", &error));
    // The breakdown name is held to the same rule as the count name.
    EXPECT_FALSE(modEquipmentCount::CountByField("Channel", "ChangedFields", &error));
    EXPECT_EQ(modEquipmentCount::CountItems().size(), 3u);
}

TEST_F(EquipmentCountTest, TheFieldLabelsEndWithTheUserColumns)
{
    const QStringList labels = modEquipmentCount::FieldLabels({"A", "B", "C", "D", "E", "F"});
    ASSERT_EQ(labels.size(), 54);
    EXPECT_EQ(labels.first(), "Accessory");
    EXPECT_EQ(labels.mid(48), (QStringList{"A", "B", "C", "D", "E", "F"}));
    // Every label but the user columns names a column through the lookup.
    for (const QString& label : labels.mid(0, 48)) {
        // Keeps the label list, the lookup and the column check in step: a label added to the list
        // alone fails here.
        const QString column = ShowDBTools::GetRigColumnForDisplayName(label);
        EXPECT_TRUE(modEquipmentCount::IsRigFieldColumn(column)) << label.toStdString();
    }
    EXPECT_EQ(ShowDBTools::GetRigColumnForDisplayName(labels.at(32)), "NumDMXChans");
}

} // namespace
