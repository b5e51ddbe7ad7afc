#include "RigShowFixture.h"

#include "db/RecordSet.h"
#include "records/CFixture.h"

namespace {

class RigSelectedRows : public RigShowTest {
protected:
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
    QStringList matching(const QString& condition)
    {
        auto rs = show().SQLSelect(QStringLiteral("SELECT UUID FROM Fixtures WHERE ") + condition
                                   + QStringLiteral(" ORDER BY Channel"));
        QStringList out;
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->FieldText(QStringLiteral("UUID"));
        return out;
    }
};

TEST_F(RigSelectedRows, TheSelectedRowsBecomeAConditionOnTheirUUIDs)
{
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(true), QString());
    select({0, 1});
    const QString condition = view().GetSelectedRowsAsSQLString(false);
    EXPECT_EQ(condition, QStringLiteral("UUID = 'F1' OR UUID = 'O''Q'"));
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(true), QStringLiteral(" WHERE ") + condition);
    // The quote inside a UUID stays inside its literal.
    EXPECT_EQ(matching(condition), (QStringList{"F1", "O'Q"}));
}

TEST_F(RigSelectedRows, TheSelectedFixtureIsTheTopmostSelectedRow)
{
    EXPECT_EQ(view().GetSelectedFixture(), nullptr);
    select({2, 1});
    std::unique_ptr<CFixture> fixture = view().GetSelectedFixture();
    ASSERT_NE(fixture, nullptr);
    EXPECT_EQ(fixture->UUID, QStringLiteral("O'Q"));
    EXPECT_EQ(fixture->DMXAddress, 17);
    sql(QStringLiteral("DELETE FROM Fixtures WHERE Channel = 2"));
    EXPECT_EQ(view().GetSelectedFixture(), nullptr);
}

TEST_F(RigSelectedRows, SelectAllFromTheMenuSelectsEveryRowWhileTheGridHasTheFocus)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.data()));
    grid().setFocus();
    ASSERT_TRUE(view().DoesFixtureGridHaveFocus());
    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditSelectAll")));
    for (int64_t r = 0; r < 3; ++r)
        EXPECT_TRUE(grid().CellSelected(r, 1)) << r;
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(false), QStringLiteral("UUID = 'F1' OR UUID = 'O''Q' OR UUID = 'F3'"));
    ASSERT_TRUE(window->ChooseMenuItem(QStringLiteral("EditDeselectAll")));
    EXPECT_EQ(view().GetSelectedRowsAsSQLString(false), QString());
}

} // namespace
