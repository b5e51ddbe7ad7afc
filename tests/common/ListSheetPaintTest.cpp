/*
 * Renders small sheets to images and compares single pixels with the expected colours, once in
 * light and once in dark mode. Make gives the sheet its colours and blank cells, Render shows and
 * grabs it, and At samples a pixel. The appearance override is shared state outside the sheets, so
 * it has to be set before rendering and cleared afterwards. Two further tests, outside the
 * fixture, cover how opening a sheet fills its style and what the paint hooks answer when there is
 * nothing to draw.
 */
#include "ListSheetTestSupport.h"

#include "common/listsheet/ListMarker.h"
#include "platform/graphics/Appearance.h"
#include "platform/graphics/RecordingGraphics.h"

#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// A sheet as the views lay it out: system colours on, grid lines, three rows.
class PaintedSheet : public ::testing::TestWithParam<bool> {
protected:
    // The test parameter is the dark-mode flag. It is set before any sheet is built, and TearDown
    // clears it so that later tests do not inherit it.
    void SetUp() override { Appearance::SetDarkModeOverride(GetParam()); }
    void TearDown() override { Appearance::SetDarkModeOverride(std::nullopt); }

    // The colours set here differ from the system colours expected at the same places, so one
    // pixel is enough to tell which set was painted. For example, an even row is white here but
    // B4B4B4 under light system colours.
    void Make(TestSheet& sheet, bool systemColours = true)
    {
        sheet.resize(300, 200);
        sheet.HasHeading(false);
        sheet.EvenBackColor = QColor(0xFF, 0xFF, 0xFF);
        sheet.OddBackColor = QColor(0xDE, 0xE0, 0xF4);
        sheet.OutOfBoundsColor = QColor(0xB4, 0xB4, 0xB4);
        sheet.BorderColor = QColor(0xBF, 0xBF, 0xBF);
        sheet.SystemBackgroundColors = systemColours;
        FillSheet(sheet, 3, 3);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                sheet.CellText(r, c, QString()); // nothing over the sampled pixels
    }
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }
    static QImage Render(ListSheet& sheet)
    {
        sheet.show();
        // Lets pending show and layout events run, so the grab sees the final geometry.
        QCoreApplication::processEvents();
        return sheet.grab().toImage();
    }
};

TEST_P(PaintedSheet, RowsAndTheAreaBelowFollowTheAppearance)
{
    TestSheet sheet;
    Make(sheet);
    const QImage image = Render(sheet);
    const bool dark = GetParam();
    // Rows are 20 pixels high, so y = 5, 25 and 45 fall in rows 0, 1 and 2. The three rows end at
    // y = 60, which puts 70 and 150 in the area below them.
    EXPECT_EQ(At(image, 30, 5), dark ? QColor(0x0C, 0x0C, 0x0C) : QColor(0xB4, 0xB4, 0xB4));  // row 0, even
    EXPECT_EQ(At(image, 30, 25), dark ? QColor(0x17, 0x17, 0x17) : QColor(0xF4, 0xF7, 0xFC)); // row 1, odd
    EXPECT_EQ(At(image, 30, 45), dark ? QColor(0x0C, 0x0C, 0x0C) : QColor(0xB4, 0xB4, 0xB4)); // row 2
    EXPECT_EQ(At(image, 30, 70), dark ? QColor(0x17, 0x17, 0x17) : QColor(0xF0, 0xF0, 0xF0)); // below the rows
    EXPECT_EQ(At(image, 30, 150), dark ? QColor(0x17, 0x17, 0x17) : QColor(0xF0, 0xF0, 0xF0));
}

TEST_P(PaintedSheet, TheAreaBelowTheRowsSpansTheWidthTheSheetGrowsTo)
{
    TestSheet sheet;
    Make(sheet);
    // The first render lays the sheet out at its old width of 300, so the resize that follows is a
    // real growth of a sheet already shown.
    Render(sheet);
    sheet.resize(600, 200); // the window around it widened; the three columns end at 180
    const QImage image = Render(sheet);
    const QColor below = At(image, 30, 150);
    // x = 250 lies past the columns but inside the old width, while x = 595 lies in the part
    // gained by the resize. Both must match the colour found under column 0.
    EXPECT_EQ(At(image, 250, 150), below);
    EXPECT_EQ(At(image, 595, 70), below);
    // Beside the rows the room past the last column stays blank.
    EXPECT_EQ(At(image, 250, 5), sheet.palette().color(QPalette::Base));
    EXPECT_EQ(At(image, 595, 45), sheet.palette().color(QPalette::Base));
}

TEST_P(PaintedSheet, SelectionBordersAndMarkersKeepTheirColours)
{
    TestSheet sheet;
    Make(sheet);
    // Row 1 covers y = 20 to 39. The samples at x = 30 and x = 150 are in columns 0 and 2, so they
    // show that the selection colour spans the row.
    sheet.SelectRow(1);
    sheet.CellMarker(2, 1, std::make_shared<ListMarker>());
    const QImage image = Render(sheet);
    const QColor selection(0xEB, 0xB5, 0x62);
    EXPECT_EQ(At(image, 30, 25), selection);
    EXPECT_EQ(At(image, 150, 25), selection);
    // Grid lines take the last pixel of a cell: y = 19 for a row from 0 to 19, and x = 59 for a
    // column from 0 to 59.
    EXPECT_EQ(At(image, 30, 19), QColor(0xBF, 0xBF, 0xBF)); // bottom line of row 0
    EXPECT_EQ(At(image, 59, 5), QColor(0xBF, 0xBF, 0xBF));  // right line of column 0
    // Cell (2, 1) starts at x = 60, y = 40, so this pixel is just inside its top left corner. The
    // next check, ten pixels in from that corner, shows that the marker does not fill the cell.
    EXPECT_EQ(At(image, 61, 41), QColor(0xFF, 0, 0));       // marker of cell (2, 1)
    EXPECT_NE(At(image, 70, 50), QColor(0xFF, 0, 0));
}

TEST_P(PaintedSheet, OwnColoursStayWhenSystemColoursAreOff)
{
    TestSheet sheet;
    // With system colours off, the three colours from Make must appear unchanged in both
    // appearances.
    Make(sheet, false);
    const QImage image = Render(sheet);
    EXPECT_EQ(At(image, 30, 5), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(At(image, 30, 25), QColor(0xDE, 0xE0, 0xF4));
    EXPECT_EQ(At(image, 30, 70), QColor(0xB4, 0xB4, 0xB4));
}

TEST_P(PaintedSheet, CellsPaintedAfterAnAppearanceSwitchTakeTheNewColours)
{
    TestSheet sheet;
    Make(sheet);
    Render(sheet);
    // CreateStyle copies the sheet's style as it is before the switch, so rowEven holds the old
    // even colour. Row 2 has an even index and must still show it afterwards.
    auto rowStyle = sheet.CreateStyle(); // a row's own style keeps its colours
    sheet.Row(2)->RowStyle = rowStyle;
    const QColor rowEven = rowStyle->EvenBackColor;
    // Flips the parameter, so the light case turns dark and the dark case turns light. The test
    // makes no refresh call before rendering again, so the sheet has to pick up the new colours by
    // itself.
    Appearance::SetDarkModeOverride(!GetParam());
    const QImage image = Render(sheet);
    const bool dark = !GetParam();
    EXPECT_EQ(At(image, 30, 5), dark ? QColor(0x0C, 0x0C, 0x0C) : QColor(0xB4, 0xB4, 0xB4));
    EXPECT_EQ(At(image, 30, 70), dark ? QColor(0x17, 0x17, 0x17) : QColor(0xF0, 0xF0, 0xF0));
    EXPECT_EQ(At(image, 30, 45), rowEven);
}

TEST_P(PaintedSheet, HasBackColorPaintsStylelessCellsWhite)
{
    TestSheet sheet;
    // System colours stay on here, yet even and odd rows both come out white in either appearance,
    // so this flag wins over the row colours.
    sheet.HasBackColor = true;
    Make(sheet);
    const QImage image = Render(sheet);
    EXPECT_EQ(At(image, 30, 5), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(At(image, 30, 25), QColor(0xFF, 0xFF, 0xFF));
}

INSTANTIATE_TEST_SUITE_P(Appearances, PaintedSheet, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

TEST(ListSheetOpen, FillsTheSheetStyleFromTheListBox)
{
    Appearance::SetDarkModeOverride(false);
    TestSheet sheet;
    sheet.TextSize(11.5);
    sheet.Bold(true);
    sheet.TextFont(QStringLiteral("Liberation Serif"));
    sheet.Underline(true);
    sheet.Italic(true);
    sheet.BorderColor = QColor(0xCC, 0xCC, 0xCC);
    sheet.SelectionColor = QColor(1, 2, 3);
    int opened = 0;
    // The handler runs after the sheet has copied its settings into SheetStyle, so it sees italic
    // as true. Its own change to false then survives in the style, while the font of the list box
    // stays italic.
    sheet.Open = [&](ListSheet* s) {
        ++opened;
        EXPECT_TRUE(s->SheetStyle->FontItalic);
        s->SheetStyle->FontItalic = false; // the window may adjust after the sheet's own set-up
    };
    sheet.EnsureOpen();
    // A second call must not open the sheet again, or the counter would reach 2 and the handler's
    // adjustments could be overwritten.
    sheet.EnsureOpen();
    EXPECT_EQ(opened, 1);
    // The style keeps whole sizes and the fraction is dropped, so 11.5 becomes 11.
    EXPECT_EQ(sheet.SheetStyle->FontSize, 11);
    EXPECT_TRUE(sheet.SheetStyle->FontBold);
    EXPECT_FALSE(sheet.SheetStyle->FontItalic);
    EXPECT_TRUE(sheet.SheetStyle->FontUnderline);
    EXPECT_EQ(sheet.SheetStyle->FontName, QStringLiteral("Liberation Serif"));
    // The list box draws in the font it was given.
    EXPECT_EQ(sheet.font().family(), QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(sheet.font().underline() && sheet.font().italic());
    EXPECT_EQ(sheet.SheetStyle->SheetBorderColor, QColor(0xCC, 0xCC, 0xCC));
    EXPECT_EQ(sheet.SheetStyle->SheetDefaultSelectionColor, QColor(1, 2, 3));
    EXPECT_EQ(sheet.SheetStyle->BackColor, QColor(0xFF, 0xFF, 0xFF));
    EXPECT_FALSE(sheet.SheetStyle->HasFontColor);

    sheet.SelectionColor = QColor(4, 5, 6);
    sheet.RefreshSystemColors(); // system colours off: only the selection colour moves
    EXPECT_EQ(sheet.SheetStyle->SheetDefaultSelectionColor, QColor(4, 5, 6));
    EXPECT_EQ(sheet.SheetStyle->OddBackColor, QColor(0, 0, 0));
    // The override outlives the sheet, so it is cleared here by hand; this test has no fixture to
    // do it.
    Appearance::SetDarkModeOverride(std::nullopt);
}

TEST(ListSheetPaintHooks, AnswerHandledAlsoWhereNothingIsDrawn)
{
    TestSheet sheet;
    FillSheet(sheet, 2, 2);
    // FillSheet made rows 0 and 1, so creating row 4 leaves slots 2 and 3 empty.
    sheet.Row(4); // slot 3 stays empty
    RecordingGraphics g(60, 20);
    // The hooks return true for handled even for a column the sheet lacks or a row slot without an
    // object, and they record no drawing operation.
    EXPECT_TRUE(sheet.Event_CellBackgroundPaint(g, 0, 5)); // column past the columns
    EXPECT_TRUE(sheet.Event_CellTextPaint(g, 3, 0, 2, 14));
    EXPECT_TRUE(g.Ops().isEmpty());
    // An existing cell with empty text behaves the same way: handled, with nothing drawn.
    sheet.CellText(0, 0, QString());
    EXPECT_TRUE(sheet.Event_CellTextPaint(g, 0, 0, 2, 14));
    EXPECT_TRUE(g.Ops().isEmpty());
}

} // namespace
