/*
 * Draws single list cells and corner markers onto a recording graphics object and compares the
 * recorded operations with exact coordinates and colours. The cell tests share one sheet, row and
 * cell on a 60 by 20 surface; the background pass yields fills, border lines, icon, marker and
 * menu arrows, and the text pass yields the string. Recorded operations pile up, so a test clears
 * the recorder between draws whose first operation it wants to inspect.
 */
#include "ListSheetTestSupport.h"

#include "common/listsheet/ListMarker.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor kDefaultSelection(0xEB, 0xB5, 0x62);

// Holds a row that points back to the sheet and a cell owned by that row. The sheet is declared
// first so that it is destroyed after the row.
class CellDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        sheet.ColumnCount(3);
        row = std::make_shared<ListRow>(&sheet);
        cell = row->Cell(0);
        cell->CellText = QStringLiteral("text");
    }
    TestSheet sheet;
    std::shared_ptr<ListRow> row;
    ListCell* cell = nullptr;
    RecordingGraphics g{60, 20};
};

TEST_F(CellDrawing, SelectionColourComesFromCellStyleThenRowStyleThenDefault)
{
    cell->CellSelected = true;
    sheet.SheetStyle.reset();
    cell->DrawCellBackground(g);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).color, kDefaultSelection);

    // The row has no style of its own, so the sheet's style stands in for the row style here.
    sheet.SheetStyle = std::make_shared<ListStyle>();
    sheet.SheetStyle->SheetDefaultSelectionColor = QColor(1, 1, 1);
    g.Clear();
    cell->DrawCellBackground(g);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).color, QColor(1, 1, 1));

    auto own = std::make_shared<ListStyle>();
    own->SheetDefaultSelectionColor = QColor(2, 2, 2);
    cell->CellStyle = own;
    g.Clear();
    cell->DrawCellBackground(g);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).color, QColor(2, 2, 2));
    EXPECT_EQ(g.OpsNamed(QStringLiteral("FillRect")).at(0).args, (QList<double>{0, 0, 60, 20}));
}

TEST_F(CellDrawing, BorderLinesFollowTheRowStyleAndOpaqueBlackMeansNone)
{
    // Opaque black serves as the value for no border, so a nearly black colour such as (1, 1, 1)
    // is needed to get lines.
    sheet.SheetStyle->SheetBorderColor = QColor(0, 0, 0);
    cell->DrawCellBackground(g);
    EXPECT_TRUE(g.OpsNamed(QStringLiteral("DrawLine")).isEmpty());
    sheet.SheetStyle->SheetBorderColor = QColor(1, 1, 1);
    g.Clear();
    cell->DrawCellBackground(g);
    const auto lines = g.OpsNamed(QStringLiteral("DrawLine"));
    ASSERT_EQ(lines.size(), 2);
    // Lines lie on the last pixel inside the surface: y is 20 - 1 = 19 for the bottom one and x is
    // 60 - 1 = 59 for the right one.
    EXPECT_EQ(lines.at(0).args, (QList<double>{0, 19, 60, 19}));
    EXPECT_EQ(lines.at(1).args, (QList<double>{59, 0, 59, 20}));
    EXPECT_EQ(lines.at(0).color, QColor(1, 1, 1));
}

TEST_F(CellDrawing, IconIsDrawnSquareAndMovesTheText)
{
    cell->CellIcon(std::make_shared<QImage>(32, 32, QImage::Format_RGB32));
    cell->CellMarker(std::make_shared<ListMarker>());
    cell->DrawCellBackground(g);
    const auto pictures = g.OpsNamed(QStringLiteral("DrawPicture"));
    ASSERT_EQ(pictures.size(), 1);
    // One pixel is left free around the icon, so its side is 20 - 2 = 18, and the whole 32 by 32
    // image is scaled into that square.
    EXPECT_EQ(pictures.at(0).args, (QList<double>{1, 1, 18, 18, 0, 0, 32, 32}));
    EXPECT_EQ(g.Ops().last().name, QStringLiteral("FillPolygon")); // the marker lies on top
    cell->DrawCellText(g, 2, 14);
    // The icon pushes the text from the requested x of 2 to 21, just past the icon's right edge at
    // 19; without an icon the 2 is used as it is.
    EXPECT_EQ(g.OpsNamed(QStringLiteral("DrawString")).at(0).args.at(0), 21);

    cell->CellIcon(nullptr);
    g.Clear();
    cell->DrawCellBackground(g);
    cell->DrawCellText(g, 2, 14);
    EXPECT_EQ(g.OpsNamed(QStringLiteral("DrawString")).at(0).args.at(0), 2);
}

// A cell's picture is only kept with it, reached from the sheet, the row or the cell;
// the painter does not draw it.
TEST_F(CellDrawing, APictureIsKeptWithTheCellAndNotDrawn)
{
    sheet.AppendRow(row);
    const auto picture = std::make_shared<QImage>(8, 8, QImage::Format_RGB32);
    EXPECT_EQ(sheet.CellPicture(0, 1), nullptr);
    sheet.CellPicture(0, 1, picture);
    EXPECT_EQ(row->CellPicture(1), picture);
    EXPECT_EQ(row->Cell(1)->CellPicture(), picture);
    EXPECT_EQ(row->CellType(1), 0);
    row->CellPicture(0, picture);
    EXPECT_EQ(sheet.CellPicture(0, 0), picture);
    cell->DrawCellBackground(g);
    EXPECT_TRUE(g.OpsNamed(QStringLiteral("DrawPicture")).isEmpty());
    // Rows and cells that are not there answer none and take nothing.
    EXPECT_EQ(sheet.CellPicture(5, 0), nullptr);
    sheet.CellPicture(5, 0, picture);
    EXPECT_EQ(row->CellPicture(-1), nullptr);
    row->CellPicture(0, nullptr);
    EXPECT_EQ(cell->CellPicture(), nullptr);
}

TEST_F(CellDrawing, MenuArrowsSitAtTheRightEdgeAndKeepTheColour)
{
    cell->CellMenu(std::make_shared<QMenu>());
    g.ForeColor(QColor(9, 9, 9));
    cell->DrawCellBackground(g);
    const auto arrows = g.OpsNamed(QStringLiteral("FillPolygon"));
    ASSERT_EQ(arrows.size(), 2);
    // The tips are centred 5 pixels from the right edge, 60 - 5 = 55, and the bases reach 3 pixels
    // to either side, giving 52 and 58.
    EXPECT_EQ(arrows.at(0).points, (QPolygonF{QPointF(55, 2), QPointF(52, 8), QPointF(58, 8)}));
    EXPECT_EQ(arrows.at(1).points, (QPolygonF{QPointF(55, 16), QPointF(52, 10), QPointF(58, 10)}));
    EXPECT_EQ(arrows.at(0).color, QColor(0x97, 0x97, 0x97));
    EXPECT_EQ(g.ForeColor(), QColor(9, 9, 9));
}

TEST_F(CellDrawing, TextAppliesTheCellStyleAndEmptyTextDrawsNothing)
{
    auto style = std::make_shared<ListStyle>();
    style->FontBold = true;
    style->FontName = QStringLiteral("Sans");
    style->FontSize = 9;
    style->FontColor = QColor(3, 3, 3);
    cell->CellStyle = style;
    g.ForeColor(QColor(7, 7, 7));
    cell->DrawCellText(g, 2, 14);
    auto op = g.OpsNamed(QStringLiteral("DrawString")).at(0);
    EXPECT_TRUE(op.bold);
    EXPECT_EQ(op.font, QStringLiteral("Sans"));
    EXPECT_EQ(op.size, 9);
    EXPECT_EQ(op.color, QColor(7, 7, 7)); // HasFontColor is off
    style->HasFontColor = true;
    g.Clear();
    cell->DrawCellText(g, 2, 14);
    EXPECT_EQ(g.Ops().at(0).color, QColor(3, 3, 3));

    // The style is bold, so a new recorder that still reports no bold shows that empty text
    // returns before the style is applied.
    RecordingGraphics fresh(60, 20);
    cell->CellText.clear();
    cell->DrawCellText(fresh, 2, 14);
    EXPECT_TRUE(fresh.Ops().isEmpty());
    EXPECT_FALSE(fresh.Bold());
}

struct MarkerCase {
    int64_t placement;
    double width;
    QPolygonF points; // empty: nothing drawn
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << "placement " << c.placement << " width " << c.width; }

class MarkerDrawing : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(MarkerDrawing, FillsTheCornerTriangle)
{
    const auto& c = GetParam();
    RecordingGraphics g(c.width, 20);
    g.ForeColor(QColor(4, 4, 4));
    ListMarker(QColor(0xFF, 0, 0), c.placement).DrawMarker(g);
    const auto polys = g.OpsNamed(QStringLiteral("FillPolygon"));
    if (c.points.isEmpty()) {
        EXPECT_TRUE(polys.isEmpty());
    } else {
        ASSERT_EQ(polys.size(), 1);
        EXPECT_EQ(polys.at(0).points, c.points);
        EXPECT_EQ(polys.at(0).color, QColor(0xFF, 0, 0));
    }
    // The marker paints in its own colour and then puts the caller's colour back.
    EXPECT_EQ(g.ForeColor(), QColor(4, 4, 4));
}

// Placement 1 fills the top left corner and 3 the top right, while 2 and 4 draw nothing. The width
// 100.6 is cut to 100, not rounded to 101, before the right corner is placed, so the triangle
// spans 95 to 100.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerDrawing,
                         ::testing::Values(MarkerCase{1, 60, QPolygonF{QPointF(0, 0), QPointF(0, 5), QPointF(5, 0)}},
                                           MarkerCase{3, 100.6, QPolygonF{QPointF(100, 0), QPointF(95, 0), QPointF(100, 5)}},
                                           MarkerCase{2, 60, QPolygonF{}}, MarkerCase{4, 60, QPolygonF{}}));

TEST(ListMarker, DefaultsToARedTopLeftTriangle)
{
    ListMarker m;
    EXPECT_EQ(m.Placement, 1);
    EXPECT_EQ(m.MarkerColor, QColor(0xFF, 0, 0));
}

} // namespace
