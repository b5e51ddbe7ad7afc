/*
 * Checks how the list paints alternating row backgrounds, which events it reports as handled, and
 * how a compare hook steers sorting. The painting tests render a real widget and read single
 * pixels, while the handler test calls the paint event directly with a recording surface to see
 * the order of operations. The dark mode override is shared by all tests, so those that set it
 * also reset it.
 */
#include "common/listsheet/ListBoxAltRows.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QCoreApplication>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

class AltRows : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // Set before the list is shown, so that its first painting already uses the requested
        // appearance.
        Appearance::SetDarkModeOverride(GetParam());
        list.resize(200, 120);
        list.RowHeight(20);
        list.ColumnCount(2);
        list.AlternatingRowColors = true;
        list.UseSystemColors = true;
        list.EvenRowBackColor = QColor(0xFF, 0xFF, 0xFF);
        list.OddRowBackColor = QColor(0xEB, 0xEB, 0xF5);
        // Empty texts keep glyphs away from the pixels sampled later. Two rows of 20 pixels cover
        // only 40 of the 120 pixels of height, which leaves an empty area to check.
        list.AddRow({QString(), QString()});
        list.AddRow({QString(), QString()});
        list.show();
        // Lets pending show and layout events run before a test grabs the widget.
        QCoreApplication::processEvents();
    }
    void TearDown() override { Appearance::SetDarkModeOverride(std::nullopt); }
    ListBoxAltRows list;
};

TEST_P(AltRows, RowsAlternateIntoTheEmptyPartOfTheList)
{
    const QImage image = list.grab().toImage();
    // In light mode the expected colours equal the configured ones. In dark mode they differ,
    // which shows that system colours replace the configured pair.
    const QColor even = GetParam() ? QColor(0x29, 0x29, 0x29) : QColor(0xFF, 0xFF, 0xFF);
    const QColor odd = GetParam() ? QColor(0x40, 0x40, 0x39) : QColor(0xEB, 0xEB, 0xF5);
    // With rows 20 pixels high, y = 5 falls in row 0, 25 in row 1, and 45 and 65 in the places of
    // rows 2 and 3, which do not exist.
    EXPECT_EQ(image.pixelColor(30, 5), even);
    EXPECT_EQ(image.pixelColor(150, 25), odd);
    EXPECT_EQ(image.pixelColor(30, 45), even); // rows past the last row continue the pattern
    EXPECT_EQ(image.pixelColor(30, 65), odd);
}

TEST_P(AltRows, ConfiguredColoursStayWithoutSystemColours)
{
    // Runs in both appearances, so the configured colours must also survive dark mode.
    list.UseSystemColors = false;
    list.EvenRowBackColor = QColor(1, 2, 3);
    const QImage image = list.grab().toImage();
    EXPECT_EQ(image.pixelColor(30, 5), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(30, 25), QColor(0xEB, 0xEB, 0xF5));
}

INSTANTIATE_TEST_SUITE_P(Appearances, AltRows, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

class ExposedAltRows : public ListBoxAltRows {
public:
    using ListBoxAltRows::Event_CellBackgroundPaint;
};

TEST(ListBoxAltRows, HandlerRunsAfterTheFillAndGivesTheAnswer)
{
    Appearance::SetDarkModeOverride(false);
    ExposedAltRows list;
    // One surface serves both paint calls; the first records nothing, so the later count starts
    // from zero.
    RecordingGraphics g(50, 20);
    EXPECT_FALSE(list.Event_CellBackgroundPaint(g, 0, 0));
    EXPECT_TRUE(g.Ops().isEmpty()); // alternating colours off: nothing painted
    EXPECT_FALSE(list.IsEventImplemented(QStringLiteral("CellBackgroundPaint")));

    list.AlternatingRowColors = true; // no colours given: black
    std::vector<QString> order;
    list.CellBackgroundPaint = [&](ListBoxAltRows*, FwGraphics& gc, int64_t row, int64_t) {
        // Notes how many operations exist when the handler is entered. "after 1" means the fill
        // came first; a fill after the handler would give "after 0" and cover what the handler
        // drew.
        order.push_back(QStringLiteral("handler %1 after %2").arg(row).arg(static_cast<RecordingGraphics&>(gc).Ops().size()));
        return true;
    };
    EXPECT_TRUE(list.IsEventImplemented(QStringLiteral("CellBackgroundPaint")));
    // Event names are matched without regard to case.
    EXPECT_TRUE(list.IsEventImplemented(QStringLiteral("cellbackgroundpaint")));
    // Only its own two events are answered for, whatever else has a handler.
    list.CellClick = [](ListBoxAltRows*, int64_t, int64_t, int64_t, int64_t) { return false; };
    EXPECT_FALSE(list.IsEventImplemented(QStringLiteral("CellClick")));
    EXPECT_FALSE(list.IsEventImplemented(QStringLiteral("Open")));
    // The result is the handler's own true; without a handler the same call gave false.
    EXPECT_TRUE(list.Event_CellBackgroundPaint(g, 3, 1));
    ASSERT_EQ(g.Ops().size(), 1);
    EXPECT_EQ(g.Ops().at(0).color, QColor(0, 0, 0));
    EXPECT_EQ(order, std::vector<QString>{QStringLiteral("handler 3 after 1")});
    Appearance::SetDarkModeOverride(std::nullopt);
}

TEST(ListBoxAltRows, OpenRaisesTheOwnersHandlerOnce)
{
    ListBoxAltRows list;
    int opened = 0;
    list.Open = [&](ListBoxAltRows*) { ++opened; };
    list.EnsureOpen();
    list.grab();
    // Grabbing after EnsureOpen must not raise the event a second time.
    EXPECT_EQ(opened, 1);
}

TEST(AltRowsSort, TheCompareHookOrdersTheRowsAndEqualOnesKeepTheirPlace)
{
    ListBoxAltRows list;
    list.ColumnCount(2);
    // Column 1 sorts by the number after the letter; equal numbers keep their order.
    for (const char* text : {"b3", "a1", "c3", "d2"})
        list.AddRow({QString::fromLatin1(text).left(1), QString::fromLatin1(text)});
    QStringList asked;
    list.CompareRows = [&](ListBoxAltRows* l, int64_t a, int64_t b, int64_t column, int64_t& result) {
        if (column != 1)
            return false;
        asked << l->Cell(a, 1);
        // Negative puts row a first, zero counts as equal. For "d2" and "b3" this is 2 - 3 = -1,
        // so d2 comes earlier; b3 and c3 give 0 and stay in the order they were added.
        result = l->Cell(a, 1).mid(1).toInt() - l->Cell(b, 1).mid(1).toInt();
        return true;
    };
    list.SortedColumn(1);
    list.Sort();
    QStringList order;
    for (int64_t r = 0; r < list.ListCount(); ++r)
        order << list.Cell(r, 1);
    EXPECT_EQ(order, (QStringList{"a1", "d2", "b3", "c3"}));
    // Shows that the order came from the hook being called for column 1.
    EXPECT_FALSE(asked.isEmpty());

    // A column the hook leaves alone sorts by its text.
    list.SortedColumn(0);
    // The hook returns false for column 0, and the rows now stand as a, d, b, c, so the expected
    // order needs a real sort.
    list.Sort();
    order.clear();
    for (int64_t r = 0; r < list.ListCount(); ++r)
        order << list.Cell(r, 0);
    EXPECT_EQ(order, (QStringList{"a", "b", "c", "d"}));
}

} // namespace
