/*
 * Checks the helpers that attach a QVariant tag to combo box rows and menu entries and later pick
 * a row by its tag. The tests build rows or entries with the adding helpers, then read back the
 * index, tag or text. A search that finds nothing must leave the combo box without a current row.
 */
#include "reports/kit/MenuTags.h"

#include <QComboBox>

#include <gtest/gtest.h>

TEST(MenuTags, SelectRowByTagFindsTheFirstEqualTagOrClears)
{
    QComboBox popup;
    SelectRowByTag(&popup, 5);
    EXPECT_EQ(popup.currentIndex(), -1);

    AddRowWithTag(&popup, QStringLiteral("Five"), 5);
    AddRowWithTag(&popup, QStringLiteral("Text"), QStringLiteral("Integer"));
    AddRowWithTag(&popup, QStringLiteral("Five again"), 5);
    // Rows 0 and 2 both carry 5, so index 0 shows that the search takes the lower row.
    SelectRowByTag(&popup, 5);
    EXPECT_EQ(popup.currentIndex(), 0);
    SelectRowByTag(&popup, QStringLiteral("Integer"));
    EXPECT_EQ(popup.currentIndex(), 1);
    SelectRowByTag(&popup, 7);
    EXPECT_EQ(popup.currentIndex(), -1);
}

TEST(MenuTags, SelectRowByTagComparesNumbersByValueAndTextIgnoringCase)
{
    struct Case {
        QVariant tag;
        QVariant value;
        bool found;
    };
    const Case cases[] = {
        {5, 5, true},
        {5, QStringLiteral("5"), true},
        {QStringLiteral("5"), 5, true},
        {5, 5.0, true},
        {qlonglong(5), 5, true},
        {5, 6, false},
        {5.5, 5, false},
        {QStringLiteral("Multi Line"), QStringLiteral("multi line"), true},
        {QStringLiteral("Multi"), QStringLiteral("Multi "), false},
        {QVariant(), QStringLiteral(""), false},
        {QStringLiteral(""), QVariant(), false},
    };
    for (const Case& c : cases) {
        QComboBox popup;
        // Qt makes the first row added to an empty combo box current, so the index is 0 before the
        // search. Neither expected result, 1 or -1, can then come from a call that did nothing.
        AddRowWithTag(&popup, QStringLiteral("Other"), QStringLiteral("other"));
        AddRowWithTag(&popup, QStringLiteral("Row"), c.tag);
        SelectRowByTag(&popup, c.value);
        EXPECT_EQ(popup.currentIndex(), c.found ? 1 : -1)
            << c.tag.toString().toStdString() << " / " << c.value.toString().toStdString();
    }
}

TEST(MenuTags, AddRowWithTagTagsOnlyTheNewRow)
{
    QComboBox popup;
    popup.addItem(QStringLiteral("Plain"));
    AddRowWithTag(&popup, QStringLiteral("Tagged"), 12);
    EXPECT_FALSE(popup.itemData(0).isValid());
    EXPECT_EQ(popup.itemData(1), QVariant(12));
    EXPECT_EQ(popup.itemText(1), "Tagged");
}

TEST(MenuTags, AddMenuWithTagKeepsCallOrderAndNullsThrow)
{
    MenuItem::Ptr menu = MenuItem::Make();
    AddMenuWithTag(menu, QStringLiteral("First"), 1);
    AddMenuWithTag(menu, QStringLiteral("Second"), QStringLiteral("two"));
    // Stops the test on a wrong count, since the indexing below would run past the end of the
    // list.
    ASSERT_EQ(menu->Count(), 2);
    EXPECT_EQ(menu->Children()[0]->Text, "First");
    EXPECT_EQ(menu->Children()[1]->Tag, QVariant(QStringLiteral("two")));
    EXPECT_TRUE(menu->Children()[1]->Name.isEmpty());
    EXPECT_THROW(AddMenuWithTag(nullptr, QStringLiteral("x"), 1), NilObjectException);
    EXPECT_THROW(AddRowWithTag(nullptr, QStringLiteral("x"), 1), NilObjectException);
    EXPECT_THROW(SelectRowByTag(nullptr, 1), NilObjectException);
}
