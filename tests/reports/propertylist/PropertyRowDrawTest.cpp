/*
 * Draws single rows onto a recording surface and checks the recorded operations: positions,
 * colours, texts and markers. A row gets only the surface and its top edge, and works out the
 * columns from the surface's width. Drawing can also change a row, since a text that does not fit
 * turns it into a text area. The recorder gathers operations until it is cleared, so the tests
 * clear it between drawings.
 */
#include "PropertyListFixture.h"

#include "platform/graphics/RecordingGraphics.h"

using namespace pltest;
using namespace PAF_PropertyListKit;

namespace {

// Fixed metrics: 7 pixels a character, 16 a line, ascent 12.
class PropertyRowDraw : public PropertyListTest {
protected:
    // At 200 wide the middle is 100, so values start 4 pixels after it at 104 and end at 196, a
    // column of 92.
    RecordingGraphics g{200, 400};

    // Texts come in the order drawn. For a row with a value, index 0 is the caption with its colon
    // and index 1 the value.
    QStringList Strings() const
    {
        QStringList out;
        for (const auto& op : g.OpsNamed("DrawString"))
            out << op.text;
        return out;
    }
};

} // namespace

TEST_F(PropertyRowDraw, TheDropDownMarkerSitsAtTheRightEnd)
{
    ListItem row;
    g.ForeColor(QColor(1, 2, 3));
    row.DrawTriangle(g, 36);
    const auto polygons = g.OpsNamed("FillPolygon");
    ASSERT_EQ(polygons.size(), 1);
    // For a row top of 36 the marker runs from 3 to 11 pixels below it, its point downwards, and
    // ends 6 pixels short of the right edge.
    EXPECT_EQ(polygons[0].points, QPolygonF({QPointF(184, 39), QPointF(194, 39), QPointF(189, 47)}));
    EXPECT_EQ(polygons[0].color, QColor(0x8C, 0x8C, 0x8C));
    EXPECT_EQ(g.OpsNamed("ClearRect")[0].args, (QList<double>{181, 35, 18, 17}));
    // The caller's colour is put back, so the grey of the marker does not leak into what is drawn
    // next.
    EXPECT_EQ(g.ForeColor(), QColor(1, 2, 3));
}

TEST_F(PropertyRowDraw, ASectionRowIsATintedStripWithItsCaptionInBold)
{
    for (const bool dark : {false, true}) {
        Appearance::SetDarkModeOverride(dark);
        g.Clear();
        SectionProperty("Appearance").Draw(g, 34);
        const auto fills = g.OpsNamed("FillRect");
        ASSERT_EQ(fills.size(), 1);
        EXPECT_EQ(fills[0].args, (QList<double>{0, 34, 200, 14}));
        EXPECT_EQ(fills[0].color, dark ? QColor(0x5C, 0x5F, 0x7F) : QColor(0xDB, 0xDF, 0xFF));
        const auto text = g.OpsNamed("DrawString");
        ASSERT_EQ(text.size(), 1);
        // The baseline is the row's top plus the ascent: 34 + 12 = 46.
        EXPECT_EQ(text[0].args.mid(0, 2), (QList<double>{4, 46}));
        EXPECT_TRUE(text[0].bold);
    }
}

// The caption decides, not the type of the value: "10.6" is a string but rounds to 11 under
// "Left", while "12.5" stays as it is under "UID". A half goes up, 2.5 to 3, and a text that is no
// number, such as "-", is kept.
TEST_F(PropertyRowDraw, NumbersAreShownWholeOnlyInNumberRows)
{
    struct Case {
        const char* caption;
        QVariant value;
        const char* shown;
    };
    const Case cases[] = {
        {"Left", QString("10.6"), "11"}, {"Left", QString("0"), "0"},      {"LineWidth", 2.5, "3"},  {"Left", QString("-"), "-"},
        {"Data", QString("007"), "007"}, {"UID", QString("12.5"), "12.5"}, {"Data", QVariant(), ""},
    };
    for (const Case& c : cases) {
        g.Clear();
        TextProperty row(c.caption, c.value, false);
        row.Draw(g, 17);
        const QStringList strings = Strings();
        // An invalid value still draws an empty string, so there are two texts in each case.
        ASSERT_EQ(strings.size(), 2) << c.caption;
        EXPECT_EQ(strings[0], QString(c.caption) + ":");
        EXPECT_EQ(strings[1], c.shown) << c.caption;
        EXPECT_EQ(g.OpsNamed("DrawString")[1].args[0], 104);
        EXPECT_FALSE(row.IsTextArea);
    }
}

TEST_F(PropertyRowDraw, AnOverlongTextIsCutAndBecomesATextArea)
{
    TextProperty row("Data", QString("A rather long text for the column"), false);
    row.Draw(g, 17);
    // Draw itself sets the flag, so whether a row counts as a text area depends on the width it
    // was last drawn at.
    EXPECT_TRUE(row.IsTextArea);
    // 92 pixels of value column: 13 characters of 7 pixels fit on one line.
    EXPECT_EQ(Strings()[1], "A rather long");
    EXPECT_TRUE(Strings().contains("..."));
    EXPECT_EQ(g.OpsNamed("FillOval")[0].args, (QList<double>{186, 20, 10, 10}));

    g.Clear();
    TextProperty lines("Data", QString("one\ntwo"), false);
    lines.Draw(g, 17);
    // A line break cuts the text even when the first line would fit the column with room to spare.
    EXPECT_EQ(Strings()[1], "one");

    g.Clear();
    TextProperty fixed("BandType", QString("A rather long text for the column"), true);
    fixed.Draw(g, 17);
    EXPECT_TRUE(fixed.IsTextArea);
    // A read-only row is cut and flagged alike, but gets no dots.
    EXPECT_FALSE(Strings().contains("..."));

    // A number too wide shows its leading digits up to 14 pixels short of the column.
    g.Clear();
    TextProperty wide("Left", QString("12345678901234567"), false);
    wide.Draw(g, 17);
    EXPECT_TRUE(wide.IsTextArea);
    // The limit is 92 - 14 = 78 pixels. Eleven digits take 77, still under it, so a twelfth is
    // added and the text ends at 84.
    EXPECT_EQ(Strings()[1], "123456789012");
}

TEST_F(PropertyRowDraw, EachKindDrawsItsValue)
{
    const auto alignments
        = std::make_shared<const Choices>(Choices{{0, "Default"}, {1, "Left"}, {2, "Center"}, {3, "Right"}, {4, "Justify"}});
    // A choice may come as its number or its name; both show the name. A number without a name, 7,
    // is shown as it is.
    for (const auto& [value, shown] :
         {std::pair{QVariant(qlonglong(2)), "Center"}, std::pair{QVariant(QString("Center")), "Center"},
          std::pair{QVariant(qlonglong(7)), "7"}}) {
        g.Clear();
        EnumProperty("Alignment", value, alignments).Draw(g, 17);
        EXPECT_EQ(Strings()[1], shown);
        EXPECT_EQ(g.OpsNamed("FillPolygon").size(), 1);
    }

    g.Clear();
    ColorProperty("FillColor", QColor(10, 20, 30)).Draw(g, 51);
    const auto swatch = g.OpsNamed("FillRect");
    ASSERT_EQ(swatch.size(), 1);
    // The swatch fills the value column, 104 to 196.
    EXPECT_EQ(swatch[0].args, (QList<double>{104, 51, 92, 12}));
    EXPECT_EQ(swatch[0].color, QColor(10, 20, 30));
    EXPECT_EQ(g.ForeColor(), SystemTextColor());

    g.Clear();
    MenuProperty("TextFont", QString("Arial"), MenuItem::Make()).Draw(g, 17);
    EXPECT_EQ(Strings()[1], "Arial");
    // The drop-down marker appears only if the menu has entries; the empty menu above still shows
    // its value.
    EXPECT_TRUE(g.OpsNamed("FillPolygon").isEmpty());
    auto fonts = MenuItem::Make();
    fonts->Append(MenuItem::Make("Arial"));
    g.Clear();
    MenuProperty("TextFont", QString("Arial"), fonts).Draw(g, 17);
    EXPECT_EQ(g.OpsNamed("FillPolygon").size(), 1);

    g.Clear();
    DateProperty date("Format", QString("TS_DorizAhort"), false);
    // Even when flagged as a text area, a date row shows the drop-down marker and not the dots.
    date.IsTextArea = true;
    date.Draw(g, 17);
    EXPECT_EQ(g.OpsNamed("FillPolygon").size(), 1);
    EXPECT_FALSE(Strings().contains("..."));

    // An odd width tells the roundings apart: the tick picture stands at a whole 104, while the
    // right-aligned caption starts from the exact middle, 100.5 - 56 - 4 = 40.5 for the 8
    // characters of "Visible:".
    RecordingGraphics odd(201, 100);
    CheckboxProperty("Visible", true).Draw(odd, 17);
    const auto pictures = odd.OpsNamed("DrawPicture");
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures[0].args.mid(0, 2), (QList<double>{104, 21}));
    EXPECT_EQ(odd.OpsNamed("DrawString")[0].args[0], 100.5 - 7 * 8 - 4);
    EXPECT_FALSE(odd.OpsNamed("DrawString")[0].bold);
}
