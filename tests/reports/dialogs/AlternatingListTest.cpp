/*
 * Checks how AlternatingList colours its rows, when selected text turns bold, and how the owner's
 * handlers take part. The tests call the cell paint events directly with a recording graphics
 * object and read the colours back from what was recorded, so no window has to be shown. Every
 * test calls EnsureOpen before it paints, because opening sets the alternate colour.
 */
#include "reports/kit/dialogs/AlternatingList.h"

#include "platform/graphics/Appearance.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Drives the paint hooks the list box raises for each cell.
class PaintedList : public AlternatingList {
public:
    using AlternatingList::AlternatingList;

    // What one painted cell left behind; the two answers are the events' own return values.
    struct Cell {
        std::optional<QColor> fill; // none: the list filled nothing
        bool bold = false;
        bool backgroundAnswer = false;
        bool textAnswer = false;
    };
    // Paints the background and then the text on one graphics object, as the second step may build
    // on the state of the first. Each call gets a new object, so bold or colour cannot carry over
    // from another cell.
    Cell Paint(int64_t row, int64_t column = 0)
    {
        Cell cell;
        RecordingGraphics g(100, 20);
        cell.backgroundAnswer = Event_CellBackgroundPaint(g, row, column);
        const auto fills = g.OpsNamed("FillRect");
        if (!fills.isEmpty())
            cell.fill = fills.first().color;
        cell.textAnswer = Event_CellTextPaint(g, row, column, 2, 14);
        // Read after the text event, since that is where a selected row's bold is set.
        cell.bold = g.Bold();
        return cell;
    }
    QColor alternate() const { return cAlternateColor; }
    QColor systemColour(int64_t index) const { return RawThemeColor(index); }
    QColor oddRowColour() const { return ListRowColorOdd(); }
};

struct ListFixture : ::testing::Test {
    PaintedList list;
    void SetUp() override
    {
        // Fixes the light appearance, so the expected colours do not depend on the desktop's
        // setting.
        Appearance::SetDarkModeOverride(false);
        for (int i = 0; i < 4; ++i)
            list.AddRow({QStringLiteral("row %1").arg(i)});
    }
    // The override is shared by the whole process and would otherwise reach later tests.
    void TearDown() override { Appearance::SetDarkModeOverride(std::nullopt); }
    QColor role(QPalette::ColorRole r) const { return list.palette().color(QPalette::Active, r); }
};

// The alternate colour that opening sets in the light appearance.
const QColor kAlternate(0xED, 0xF4, 0xFF);

} // namespace

TEST_F(ListFixture, RowsAlternateByIndexAndSelectedRowsTakeTheSelectionColourInBold)
{
    list.EnsureOpen();
    list.Selected(2, true);
    struct Case {
        int64_t row;
        QColor fill;
        bool bold;
    };
    // Even rows take the base colour and odd ones the alternate, even past the last row; selection
    // overrides both.
    const Case cases[] = {
        {0, role(QPalette::Base), false}, {1, kAlternate, false},           {2, role(QPalette::Highlight), true},
        {3, kAlternate, false},           {4, role(QPalette::Base), false}, // below the last row: not selected
        {5, kAlternate, false},
    };
    for (const Case& c : cases)
        for (int64_t column : {0, 1}) {
            const PaintedList::Cell cell = list.Paint(c.row, column);
            ASSERT_TRUE(cell.fill.has_value()) << c.row;
            EXPECT_EQ(*cell.fill, c.fill) << c.row;
            EXPECT_EQ(cell.bold, c.bold) << c.row;
            EXPECT_FALSE(cell.backgroundAnswer);
            EXPECT_FALSE(cell.textAnswer);
        }
    // Row 1 is odd, so this shows the selection colour winning over the alternate one too.
    list.Selected(1, true);
    EXPECT_EQ(*list.Paint(1).fill, role(QPalette::Highlight));
}

TEST_F(ListFixture, TheSystemColoursAreAskedAtEveryPaint)
{
    list.EnsureOpen();
    list.Selected(0, true);
    QPalette p = list.palette();
    p.setColor(QPalette::Highlight, QColor(1, 2, 3));
    // The alpha of 100 is there to show that the lookup drops it.
    p.setColor(QPalette::Midlight, QColor(4, 5, 6, 100));
    list.setPalette(p);
    EXPECT_EQ(*list.Paint(0).fill, QColor(1, 2, 3));
    EXPECT_EQ(list.systemColour(11), QColor(4, 5, 6)); // always opaque
    EXPECT_EQ(list.systemColour(13), QColor(1, 2, 3));
    // The odd-row lookup, which no rule of the list uses, is that border colour.
    EXPECT_EQ(list.oddRowColour(), QColor(4, 5, 6));
}

TEST_F(ListFixture, ADarkAppearanceAlternatesWithThePalettesAlternateBase)
{
    // Must come before EnsureOpen, which picks the alternate colour by appearance.
    Appearance::SetDarkModeOverride(true);
    list.EnsureOpen();
    EXPECT_EQ(*list.Paint(1).fill, role(QPalette::AlternateBase));
    EXPECT_EQ(*list.Paint(0).fill, role(QPalette::Base));
}

TEST_F(ListFixture, WithoutAlternationTheOwnerStillGetsEveryCellAndSelectedTextStaysBold)
{
    list.EnsureOpen();
    list.Selected(1, true);
    int backgrounds = 0;
    list.CellBackgroundPaint = [&](FwGraphics&, int64_t, int64_t) {
        ++backgrounds;
        return true;
    };
    // With alternation off the list fills nothing, not even the selected row 1, and the owner's
    // answer is passed on.
    list.SetAlternatingRows(false);
    for (int64_t row = 0; row < 4; ++row) {
        const PaintedList::Cell cell = list.Paint(row);
        EXPECT_FALSE(cell.fill.has_value()) << row;
        EXPECT_TRUE(cell.backgroundAnswer);
        EXPECT_EQ(cell.bold, row == 1);
    }
    EXPECT_EQ(backgrounds, 4);
}

TEST_F(ListFixture, TheOwnerPaintsOverTheListsFillAndATextAnswerOfTrueLeavesTheBoldAlone)
{
    list.EnsureOpen();
    list.Selected(0, true);
    QColor fillSeen;
    list.CellBackgroundPaint = [&](FwGraphics& g, int64_t, int64_t) {
        // The handler finds the selection colour already set, so the list has done its own part
        // first.
        fillSeen = g.ForeColor();
        return false;
    };
    // True means the owner drew the text. Row 0 is selected and would otherwise turn bold.
    list.CellTextPaint = [](FwGraphics&, int64_t, int64_t, int64_t, int64_t) { return true; };
    const PaintedList::Cell cell = list.Paint(0);
    EXPECT_EQ(fillSeen, role(QPalette::Highlight));
    EXPECT_TRUE(cell.textAnswer);
    EXPECT_FALSE(cell.bold);
}

TEST_F(ListFixture, OpenSetsTheAlternateColourBeforeTheOwnersOpenSoTheOwnersStays)
{
    int opened = 0;
    list.Open = [&] {
        ++opened;
        EXPECT_EQ(list.alternate(), kAlternate);
        list.SetAlternatingColor(QColor(200, 10, 10));
    };
    // The second call must not raise Open again, or the counter would reach 2.
    list.EnsureOpen();
    list.EnsureOpen();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(*list.Paint(1).fill, QColor(200, 10, 10));
    // A colour set after opening applies from the next paint.
    list.SetAlternatingColor(QColor(0, 99, 0));
    EXPECT_EQ(*list.Paint(3).fill, QColor(0, 99, 0));
}
