/*
 * Checks how the rig view turns its grid selection into database queries and fixture records. The
 * fixture patches three rows, and the tests select some of them by row index and read the
 * selection back as SQL text, as a JSON list of UUIDs or as a single record. The SQL text holds
 * only a placeholder, so it has to be run with the JSON list bound to it, which is what matching()
 * does. Rows written with sql() need UpdateFixtureList before the grid can select them.
 */
#include "RigShowFixture.h"

#include "db/RecordSet.h"
#include "platform/runtime/DebugLog.h"
#include "records/rig/CFixture.h"

namespace {

class RigSelectedRows : public RigShowTest {
protected:
    // The rows come out in channel order, so grid row 0 is F1, row 1 is O'Q and row 2 is F3. The
    // quote in the middle UUID would break any SQL that pasted the UUIDs in as text.
    void SetUp() override
    {
        RigShowTest::SetUp();
        patched("F1", 1, 1, 1, 16, 1);
        patched("O'Q", 1, 1, 17, 16, 2);
        patched("F3", 1, 1, 33, 16, 3);
        columns("Channel,Address");
        refresh();
    }
    void select(std::initializer_list<int64_t> rows)
    {
        for (int64_t r : rows)
            grid().CellSelected(r, 1, true);
    }
    // The condition is spliced straight after the table name, so it must bring its own leading "
    // WHERE". A query that cannot be prepared or gives no record set yields an empty list, which
    // fails the comparison instead of crashing.
    QStringList matching(const QString& condition)
    {
        auto query
            = show().Prepare(QStringLiteral("SELECT UUID FROM Fixtures") + condition + QStringLiteral(" ORDER BY Channel"));
        auto rs = query ? query->SQLSelect({view().GetSelectedRowsAsJSON()}) : nullptr;
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText(QStringLiteral("UUID"));
        return out;
    }
};

TEST_F(RigSelectedRows, TheSelectedRowsBecomeAConditionOnTheirUUIDs)
{
    // With nothing selected both forms are empty, so a caller gets no condition at all, not one
    // that matches no rows.
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(true), QString());
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(false), QString());
    select({2, 1});
    const QString condition = view().GetSelectedRowsAsSQLString(false);
    EXPECT_EQ(condition, QStringLiteral(" WHERE UUID IN (SELECT value FROM json_each(?))"));
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(true), QStringLiteral(" UUID IN (SELECT value FROM json_each(?))"));
    // Top down, whatever order the rows were selected in.
    EXPECT_EQ(view().GetSelectedRowsAsJSON(), QStringLiteral(R"(["O'Q","F3"])"));
    // The quote inside a UUID is only data.
    DebugLog::Capture log;
    EXPECT_EQ(matching(condition), (QStringList{"O'Q", "F3"}));
    EXPECT_TRUE(view().IsSelectionSameFixtureType());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('|').toStdString();
}

TEST_F(RigSelectedRows, ManyThousandsOfSelectedRowsMakeOneCondition)
{
    // The recursion counts i from 0 to 1499, which adds 1500 rows. With the three from SetUp that
    // makes the 1503 expected below. All their UUIDs travel in one bound value, so SQLite's limit
    // on bound parameters does not matter.
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 1499) "
                       "INSERT INTO Fixtures (UUID, Channel, ChangedFields) SELECT 'M' || i, 100 + i, '' FROM n"));
    view().UpdateFixtureList();
    grid().SelectAll();
    EXPECT_EQ(matching(view().GetSelectedRowsAsSQLString(false)).size(), 1503);
    EXPECT_TRUE(view().IsSelectionSameFixtureType());
}

TEST_F(RigSelectedRows, TheSelectedFixtureIsTheTopmostSelectedRow)
{
    EXPECT_EQ(view().GetSelectedFixture(), nullptr);
    select({2, 1});
    std::unique_ptr<CFixture> fixture = view().GetSelectedFixture();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->UUID, QStringLiteral("O'Q"));
    EXPECT_EQ(fixture->DMXAddress, 17);
    // The grid is not refreshed after this delete, so row 1 stays selected although its record is
    // gone.
    sql(QStringLiteral("DELETE FROM Fixtures WHERE Channel = 2"));
    // A row gone from the show still gives a record, one that found nothing to load.
    fixture = view().GetSelectedFixture();
    ASSERT_NE(fixture, nullptr);
    EXPECT_TRUE(fixture->IsNew());
}

TEST_F(RigSelectedRows, SelectAllFromTheMenuSelectsEveryRowWhileTheGridHasTheFocus)
{
    // The grid can hold the keyboard focus only in an active window, so the window is shown and
    // activated first.
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    grid().setFocus();
    ASSERT_TRUE(view().DoesFixtureGridHaveFocus());
    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    for (int64_t r = 0; r < 3; ++r)
        EXPECT_TRUE(grid().CellSelected(r, 1)) << r;
    EXPECT_EQ(view().GetSelectedRowsAsJSON(), QStringLiteral(R"(["F1","O'Q","F3"])"));
    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditDeselectAll")));
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(false), QString());
    EXPECT_EQ(view().GetSelectedRowsAsJSON(), QStringLiteral("[]"));
}

} // namespace
