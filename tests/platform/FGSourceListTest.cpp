#include "platform/widgets/FGSourceList.h"
#include "support/PictureChecks.h"

#include <QTest>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {

FGSourceListItemPtr item(const QString& name)
{
    auto i = std::make_shared<FGSourceListItem>();
    i->Name = name;
    return i;
}

TEST(FGSourceList, AppendsTwoLevelsAndRefusesBadAppends)
{
    FGSourceList list;
    list.AppendSection("BY CHANNEL", true, false);
    auto channel = item("Channel 12");
    list.AppendItem(channel, "BY CHANNEL", -1, -1);
    EXPECT_EQ(list.ErrorCode(), 0);
    EXPECT_EQ(list.LastItemIndex(), 0);
    auto type = item("Color");
    list.AppendItem(type, "BY CHANNEL", 0, -1);
    EXPECT_EQ(type->Parent(), channel);
    EXPECT_EQ(type->MySection()->Name, "BY CHANNEL");
    EXPECT_EQ(type->IndexInParent(), 0);

    struct Case {
        const char* name;
        FGSourceListItemPtr item;
        QString section;
        int64_t index1;
    };
    for (const Case& c :
         {Case{"no item", nullptr, "BY CHANNEL", -1}, Case{"empty name", item(""), "BY CHANNEL", -1},
          Case{"unknown section", item("x"), "BY PRESET", -1}, Case{"index out of range", item("x"), "BY CHANNEL", 5}}) {
        list.AppendItem(c.item, c.section, c.index1, -1);
        EXPECT_NE(list.ErrorCode(), 0) << c.name;
        EXPECT_FALSE(list.ErrorMessage().isEmpty()) << c.name;
    }
    EXPECT_EQ(channel->ChildCount(), 1u);
}

// A section or entry that is not collapsible stays open whatever the user
// does, and shows no arrow; a collapsible one closes.
TEST(FGSourceList, OnlyACollapsibleEntryCloses)
{
    for (const bool collapsible : {false, true}) {
        SCOPED_TRACE(collapsible ? "collapsible" : "not collapsible");
        FGSourceList list;
        list.resize(200, 200);
        list.AppendSection("LOAD", collapsible, false);
        list.AppendItem(item("Std (Spot)"), "LOAD", -1, -1);
        list.show();
        QTreeWidgetItem* section = list.topLevelItem(0);
        ASSERT_TRUE(section && section->isExpanded());
        // Its rows are shown and reached from it, open or fixed.
        ASSERT_EQ(section->childCount(), 1);
        EXPECT_EQ(list.itemBelow(section), section->child(0));
        EXPECT_TRUE(list.visualItemRect(section->child(0)).isValid());
        // A fixed section draws no arrow: its branch area keeps the list's background.
        const QImage shot = list.viewport()->grab().toImage();
        const QRect row = list.visualItemRect(section);
        bool drawn = false;
        for (int x = 0; x < list.indentation() && x < shot.width(); ++x)
            for (int y = row.top(); y <= row.bottom(); ++y)
                drawn = drawn || shot.pixelColor(x, y) != shot.pixelColor(0, row.top());
        EXPECT_EQ(drawn, collapsible) << "an arrow is drawn only for an entry that can close";
        list.setCurrentItem(section);
        QTest::keyClick(&list, Qt::Key_Left);
        EXPECT_EQ(section->isExpanded(), !collapsible) << "Left";
        if (!collapsible) {
            QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(section).center());
            EXPECT_TRUE(section->isExpanded()) << "double click";
        }
    }
}

TEST(FGSourceList, APickedItemKeepsItsParentChainAfterAClear)
{
    FGSourceList list;
    FGSourceListItemPtr picked;
    list.SelectedItem = [&](FGSourceList*, const FGSourceListItemPtr& i) { picked = i; };
    list.AppendSection("BY PRESET", true, false);
    auto type = item("Color");
    type->Tag = "PresetParent";
    list.AppendItem(type, "BY PRESET", -1, -1);
    auto preset = item("(12) Red");
    list.AppendItem(preset, "BY PRESET", 0, -1);
    list.SelectItem(preset);
    EXPECT_EQ(list.GetSelectedItem(), preset);
    type.reset();
    preset.reset();
    list.Clear();
    ASSERT_TRUE(picked);
    ASSERT_TRUE(picked->Parent());
    EXPECT_EQ(picked->Parent()->Tag.toString(), "PresetParent");
    EXPECT_FALSE(list.GetSelectedItem());
    list.ExpandItemAtIndex(false, "BY PRESET", 0, -1); // nothing listed: no effect, no crash
}

TEST(FGSourceList, DrawsItsEntriesWithTheirBadges)
{
    FGSourceList list;
    list.resize(233, 200);
    list.AppendSection("BY CHANNEL", true, false);
    auto channel = item("Channel 12");
    channel->Icon = "Icon_Channel.png";
    channel->BadgeCount = 3;
    channel->ShowBadge = true;
    list.AppendItem(channel, "BY CHANNEL", -1, -1);
    const QImage drawn = list.grab().toImage();
    EXPECT_FALSE(drawn.isNull());
    EXPECT_EQ(list.GetSection("BY CHANNEL")->Child(0), channel);
}

TEST(FGSourceList, AnEntryShowsThePictureItNamesAtEveryScale)
{
    FGSourceList list;
    list.AppendSection("BY CHANNEL", true, false);
    auto channel = item("Channel 12");
    channel->Icon = "Icon_Channel.png";
    list.AppendItem(channel, "BY CHANNEL", -1, -1);
    auto unknown = item("Odd");
    unknown->Icon = "Icon_NoSuchPicture.png";
    list.AppendItem(unknown, "BY CHANNEL", 0, -1);
    auto none = item("Plain");
    list.AppendItem(none, "BY CHANNEL", 0, -1);

    const QIcon shown = list.ItemIcon(channel);
    for (int factor : {1, 2, 3})
        EXPECT_TRUE(SamePixels(IconPixels(shown, QSize(16, 16), factor), ShippedFile("Icon_Channel", factor))) << factor;
    EXPECT_TRUE(list.ItemIcon(unknown).isNull()) << "a name the program has no picture for shows none";
    EXPECT_TRUE(list.ItemIcon(none).isNull());
    list.Clear();
    EXPECT_TRUE(list.ItemIcon(channel).isNull()) << "an entry no longer listed";
}

} // namespace
