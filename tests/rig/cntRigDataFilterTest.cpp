/*
 * These tests filter the fixture list by a type and a value and check three things together: what
 * the value box offers, which filter is in force and which rows the grid lists. RigFilter puts
 * four fixtures in the show before each test, and results are compared by UUID. Some tests pick
 * from popups and type with simulated input in a shown window, others set the boxes by program.
 * Several then rebuild the filter, or change the show by SQL behind the grid, to tell what a
 * rebuild keeps from what it reads afresh.
 */
#include "RigShowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "support/StatementTrace.h"
#include "support/UserInput.h"

namespace {

// Lamp and Position split the four fixtures differently: HPL gives U0 and UN, Truss gives U0 and
// U1. A filter on the wrong column therefore lists a visibly different pair.
class RigFilter : public RigShowTest {
protected:
    void SetUp() override
    {
        RigShowTest::SetUp();
        fixture({"UUID", "DMXUniverse", "Lamp", "Position"}, {"U0", 0, "HPL", "Truss"});
        // The empty QVariant leaves this universe NULL, while U0 stores 0. The universe tests need
        // both, because the value box keeps them apart but the filter for 0 lists them together.
        fixture({"UUID", "DMXUniverse", "Lamp", "Position"}, {"UN", QVariant(), "HPL", "Boom"});
        fixture({"UUID", "DMXUniverse", "Lamp", "Position"}, {"U1", 1, "LED", "Truss"});
        fixture({"UUID", "DMXUniverse", "Lamp", "Position"}, {"U2", 2, "LED", "Boom"});
        columns("Channel,Address,Lamp");
        view().UpdateFixtureList();
    }
    // Sets the type without opening a popup, so the tests that use it need not show the window
    // first.
    void chooseType(const char* type) { view().popmFilterType()->setCurrentText(QString::fromLatin1(type)); }
    QStringList items()
    {
        QStringList out;
        for (int i = 0; i < view().combFilterItem()->count(); ++i)
            out << view().combFilterItem()->itemText(i);
        return out;
    }
    // Takes the list's own order out of the comparison. Digits sort before letters, so UN comes
    // last in the expected lists.
    QStringList sortedUuids()
    {
        QStringList u = uuids();
        u.sort();
        return u;
    }
    // How often the list was filtered while `run` ran.
    int filteredRebuilds(const std::function<void()>& run)
    {
        // Statements are told apart by how they begin, so a SELECT without this WHERE adds
        // nothing. Summing the runs also catches one statement that was executed twice.
        int n = 0;
        for (const TracedStatement& s : TraceStatements(show(), run))
            if (s.sql.startsWith(QLatin1String("SELECT * FROM Fixtures WHERE ")))
                n += s.runs;
        return n;
    }
};

// The value shown and the value applied are kept apart because the universe box words its entries:
// picking "UnPatched" applies "0", while a lamp name is applied as it stands.
struct FilterPickCase {
    const char* name;
    const char* type;
    QStringList beforePick; // the fixtures a rebuild lists before a value is picked
    const char* value;      // the box's first value, picked by the user
    const char* applied;    // the filter value that pick applies
    QStringList listed;     // the fixtures it lists
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Failures then show the case's name instead of its raw bytes.
void PrintTo(const FilterPickCase& c, std::ostream* os) { *os << c.name; }

class RigFilterPick : public RigFilter, public ::testing::WithParamInterface<FilterPickCase> {};

TEST_P(RigFilterPick, TheBoxShowsOnlyWhatTheListIsFilteredBy)
{
    const FilterPickCase& c = GetParam();
    showWindow(1400, 900);
    ChoosePopupEntry(&view(), "popmFilterType", QString::fromLatin1(c.type));
    // A new type offers its values and chooses none; the value in force is still the previous one.
    EXPECT_EQ(view().combFilterItem()->currentIndex(), -1);
    EXPECT_EQ(view().combFilterItem()->currentText(), QString());
    // The later pick is meant to go from no item to the first one, so the test stops here if
    // another value comes first.
    ASSERT_EQ(view().combFilterItem()->itemText(0), QString::fromLatin1(c.value));
    QTest::mouseClick(view().findChild<QPushButton*>("bevlReSort"), Qt::LeftButton);
    EXPECT_EQ(view().mFilterSelection, QString());
    EXPECT_EQ(sortedUuids(), c.beforePick);

    ChoosePopupEntry(&view(), "combFilterItem", QString::fromLatin1(c.value));
    EXPECT_EQ(view().combFilterItem()->currentText(), QString::fromLatin1(c.value));
    EXPECT_EQ(view().mFilterSelection, QString::fromLatin1(c.applied));
    EXPECT_EQ(sortedUuids(), c.listed);
    QTest::mouseClick(view().findChild<QPushButton*>("bevlReSort"), Qt::LeftButton);
    EXPECT_EQ(sortedUuids(), c.listed) << "a rebuild keeps the picked value";
}

// The case's name becomes part of the test's name, which may hold only letters, digits and
// underscores, so a new case needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(Types, RigFilterPick,
                         // The value in force is the empty one: no lamp is empty, and an empty universe is unpatched.
                         ::testing::Values(FilterPickCase{"AValueColumn", "Lamp", {}, "HPL", "HPL", {"U0", "UN"}},
                                           FilterPickCase{
                                               "AUniverseColumn", "DMX Universe", {"U0", "UN"}, "UnPatched", "0", {"U0", "UN"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The box is empty after a change of type, so picking an empty value changes
// its item but not its text.
TEST_F(RigFilter, EveryPickFiltersOnceWhetherOrNotItChangesTheBoxsText)
{
    // Every fixture gets an empty Orientation, so that type will offer one empty value. Setting
    // U0's load to "-" afterwards gives the other type a first value that matches one fixture
    // only.
    sql("UPDATE Fixtures SET Orientation = '', WheelLoad = 'Gobo A'");
    sql("UPDATE Fixtures SET WheelLoad = '-' WHERE UUID = 'U0'");
    showWindow(1400, 900);
    // The pointer is used again after the type has changed twice, which relies on the box keeping
    // the same line edit.
    QLineEdit* typed = view().combFilterItem()->lineEdit();
    ChoosePopupEntry(&view(), "popmFilterType", QStringLiteral("Gobo/Colour Load"));
    ASSERT_EQ(items().indexOf(QStringLiteral("-")), 0);
    // A pick can change both the chosen item and the text. A count of 2 would mean that each
    // change filtered on its own, a count of 0 that the pick went unnoticed.
    EXPECT_EQ(filteredRebuilds([&] { ChoosePopupEntry(&view(), "combFilterItem", QStringLiteral("-")); }), 1);
    EXPECT_EQ(uuids(), QStringList{"U0"});
    // Typing the first item's text away sends the empty text while that item
    // is still chosen; the next type's empty first item is a pick of its own.
    typed->selectAll();
    QTest::keyClick(typed, Qt::Key_Backspace);
    // The emptied text is applied as a value, and no fixture has an empty load: U0 holds "-" and
    // the others "Gobo A".
    EXPECT_TRUE(uuids().isEmpty());

    ChoosePopupEntry(&view(), "popmFilterType", QStringLiteral("Orientation"));
    ASSERT_EQ(items(), QStringList{QString()});
    ASSERT_EQ(view().combFilterItem()->currentText(), QString());
    // The text is empty before and after this pick and only the item changes, so code that
    // listened to the text alone would count 0 here.
    EXPECT_EQ(filteredRebuilds([&] { ChoosePopupEntry(&view(), "combFilterItem", QString()); }), 1);
    EXPECT_EQ(view().mFilterField, QStringLiteral("Orientation"));
    EXPECT_EQ(sortedUuids(), (QStringList{"U0", "U1", "U2", "UN"}));

    // A value typed, then another picked from the list.
    ChoosePopupEntry(&view(), "popmFilterType", QStringLiteral("Lamp"));
    // Typed text filters without Enter or the apply button; the rows are checked straight after
    // the last key.
    QTest::keyClicks(typed, QStringLiteral("LED"));
    ASSERT_EQ(view().combFilterItem()->currentText(), QStringLiteral("LED"));
    EXPECT_EQ(sortedUuids(), (QStringList{"U1", "U2"}));
    EXPECT_EQ(filteredRebuilds([&] { ChoosePopupEntry(&view(), "combFilterItem", QStringLiteral("HPL")); }), 1);
    EXPECT_EQ(sortedUuids(), (QStringList{"U0", "UN"}));
}

TEST_F(RigFilter, UniverseFilterListsUniversesInTheShowsFormatAndAppliesNumbers)
{
    chooseType("DMX Universe");
    // The type's caption and the column it filters differ: "DMX Universe" stands for DMXUniverse.
    EXPECT_EQ(view().mFilterField, QStringLiteral("DMXUniverse"));
    QStringList listed = items();
    listed.sort();
    // 0 and an empty universe are distinct values: each gives its own "UnPatched".
    EXPECT_EQ(listed, (QStringList{"A", "B", "UnPatched", "UnPatched"}));
    // The letter is turned back into the stored number before it is applied: A is 1 and B is 2, so
    // only U2 is listed.
    view().combFilterItem()->setCurrentText(QStringLiteral("B"));
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("2"));
    EXPECT_EQ(sortedUuids(), QStringList{"U2"});
    // Two entries carry this text, one for 0 and one for NULL. Both fixtures are expected, so it
    // does not matter which entry the text finds.
    view().combFilterItem()->setCurrentText(QStringLiteral("UnPatched"));
    EXPECT_EQ(sortedUuids(), (QStringList{"U0", "UN"}));
}

TEST_F(RigFilter, SwitchingTheShowToNumbersKeepsTheChosenUniverse)
{
    chooseType("DMX Universe");
    view().combFilterItem()->setCurrentText(QStringLiteral("B"));
    // Only the wording changes with this format. The filter holds the number 2 throughout, so the
    // rebuilt box can find its row again and show "2" where it showed "B".
    window->mDocumentPreferences()->UniverseFormat = 2;
    view().UserActionDispatch(QStringLiteral("Rebuild Filter"));
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("2"));
    EXPECT_EQ(view().combFilterItem()->currentText(), QStringLiteral("2"));
    // A universe no longer listed selects no row and keeps the value.
    sql("DELETE FROM Fixtures WHERE UUID = 'U2'");
    view().UserActionDispatch(QStringLiteral("Rebuild Filter"));
    EXPECT_EQ(view().combFilterItem()->currentIndex(), -1);
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("2"));
}

TEST_F(RigFilter, ValueFiltersKeepATypedValueOverARebuild)
{
    chooseType("Lamp");
    QStringList listed = items();
    listed.sort();
    EXPECT_EQ(listed, (QStringList{"HPL", "LED"}));
    // No fixture has this lamp, so the rebuilt box has no item for it and must keep the text as
    // typed.
    view().combFilterItem()->setEditText(QStringLiteral("Tungsten"));
    view().UserActionDispatch(QStringLiteral("Rebuild Filter"));
    EXPECT_EQ(view().combFilterItem()->currentText(), QStringLiteral("Tungsten"));
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("Tungsten"));
}

TEST_F(RigFilter, TheApplyButtonFiltersAgainWhatTheShowHoldsNow)
{
    chooseType("Lamp");
    view().combFilterItem()->setEditText(QStringLiteral("LED"));
    EXPECT_EQ(sortedUuids(), (QStringList{"U1", "U2"}));
    // Both changes bypass the view, so the grid goes on listing U1 and U2 until it is asked to
    // filter again.
    fixture({"UUID", "DMXUniverse", "Lamp", "Position"}, {"U3", 3, "LED", "Pipe"});
    sql("UPDATE Fixtures SET Lamp = 'HPL' WHERE UUID = 'U1'");
    EXPECT_EQ(sortedUuids(), (QStringList{"U1", "U2"}));
    // The value is still LED, so the button has to query even though the filter is unchanged: U1
    // drops out with its new lamp and U3 comes in.
    QTest::mouseClick(view().findChild<QPushButton*>("bevlFilterApply"), Qt::LeftButton);
    EXPECT_EQ(sortedUuids(), (QStringList{"U2", "U3"}));
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("LED"));
}

TEST_F(RigFilter, PositionsRebuildListsPositionsWhateverTheType)
{
    chooseType("Lamp");
    view().combFilterItem()->setEditText(QStringLiteral("LED"));
    // The action is found by this exact string, spelling included. Rebuilding the positions must
    // not disturb the Lamp filter in force.
    view().UserActionDispatch(QStringLiteral("Rebuild Positons Filter"));
    EXPECT_EQ(view().mFilterField, QStringLiteral("Lamp"));
    EXPECT_EQ(view().mFilterSelection, QStringLiteral("LED"));
    EXPECT_EQ(sortedUuids(), (QStringList{"U1", "U2"}));
}

TEST_F(RigFilter, ChangedFieldsAndClearRebuildAtOnce)
{
    sql("UPDATE Fixtures SET ChangedFields = 'Lamp:1' WHERE UUID = 'U1'");
    chooseType("Changed Fields");
    // This type has no values to pick, so choosing it must filter at once; no second step would
    // set it off.
    EXPECT_TRUE(items().isEmpty());
    EXPECT_EQ(uuids(), QStringList{"U1"});
    // Clearing resets the type box as well as the rows, and all four fixtures are listed again.
    QTest::mouseClick(view().bevlFilterClear(), Qt::LeftButton);
    EXPECT_EQ(view().popmFilterType()->currentText(), QStringLiteral("Show All"));
    EXPECT_EQ(grid().Rows(), 4);
}

} // namespace
