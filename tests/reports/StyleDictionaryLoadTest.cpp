/*
 * Tests the dictionary of named styles that report items refer to: filling it from the Styles
 * file, and gathering new styles from the items of a report's bands. The dictionary is shared
 * state that outlives a single call, so loading adds to what is there, and several tests discard
 * it to start afresh. Gathering writes the chosen style name back into the item and stores a
 * matching style under it. Text styles are named after their attributes and shared, while shapes
 * get numbered names.
 */
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/styles/PrintKitStyles.h"

#include "ReportKitFolders.h"
#include "support/TestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace PAF_PrintKit;

namespace {

class LoadStylesTest : public ReportKitFolders {
protected:
    // The folder is made first, because a test that never calls this is meant to find no Styles
    // file.
    void WriteStyles(const QByteArray& text)
    {
        QDir().mkpath(DataFolder());
        TestFiles::Write(DataFolder() + "/Styles", text);
    }
};

// Fills the list that a new band already owns. A band's list can also be null, which a test below
// sets up on purpose.
std::shared_ptr<PrintBand> band(ItemList items)
{
    auto b = std::make_shared<PrintBand>();
    *b->Items() = std::move(items);
    return b;
}

// The base for the expected name "Arial_12_Left_Bold_Black": font, size, alignment, weight and
// text colour, with alignment 1 read as Left.
std::shared_ptr<PrintText> boldArial12()
{
    auto t = std::make_shared<PrintField>();
    t->TextFont = "Arial";
    t->TextSize = 12;
    t->Bold = true;
    t->Alignment = 1;
    return t;
}

} // namespace

TEST_F(LoadStylesTest, AMissingFileGivesTheArialFallbackEachTime)
{
    LoadStyles();
    ASSERT_NE(dStyles(), nullptr);
    EXPECT_EQ(dStyles()->Keys(), QStringList({"DefaultStyle"}));
    // This fallback is not the style from NewDefaultStyle, which is Verdana 11 with the type
    // "Text"; here it is Arial 10 with no type.
    const auto fallback = dStyles()->Value("DefaultStyle");
    EXPECT_EQ(fallback->TextFont, "Arial");
    EXPECT_EQ(fallback->TextSize, 10);
    EXPECT_TRUE(fallback->Type.isEmpty());
    EXPECT_EQ(fallback->TextAlign, "Left");

    // An edited default is replaced while the file is missing; other entries stay.
    fallback->TextSize = 30;
    // The size was changed through the shared pointer, so the stored style now has 30 until the
    // next load replaces it.
    dStyles()->SetValue("Other", std::make_shared<PrintStyle>());
    LoadStyles();
    EXPECT_EQ(dStyles()->Value("DefaultStyle")->TextSize, 10);
    EXPECT_TRUE(dStyles()->HasKey("Other"));
}

TEST_F(LoadStylesTest, TheFirstRecordOfANameWinsAndNoFallbackIsAdded)
{
    // The third record gives its name twice in different case, and the later one, "B", counts.
    // Sizes are written as strings and read as numbers.
    WriteStyles(R"([{"Name":"A","TextSize":"14"},{"Name":"A","TextSize":"9"},{"Name":"X","name":"B"}])");
    LoadStyles();
    EXPECT_EQ(dStyles()->Keys(), QStringList({"A", "B"}));
    EXPECT_EQ(dStyles()->Value("A")->TextSize, 14);

    // Names already present keep their styles.
    WriteStyles(R"([{"Name":"a","TextSize":"99"},{"TextFont":"Nameless"}])");
    LoadStyles();
    EXPECT_EQ(dStyles()->Value("A")->TextSize, 14);
    // "a" matched the existing "A" regardless of case, so its size 99 was ignored. The record
    // without a name is stored under the empty name.
    EXPECT_EQ(dStyles()->Keys(), QStringList({"A", "B", ""}));
}

TEST_F(LoadStylesTest, EmptyFilesAddNothing)
{
    for (const char* text : {"", " \n\t ", "[]", "{}"}) {
        // Starting without a dictionary shows that loading creates one even when the file has
        // nothing in it. Unlike a file that does not exist, an empty one brings no DefaultStyle.
        DiscardStyles();
        WriteStyles(text);
        LoadStyles();
        ASSERT_NE(dStyles(), nullptr);
        EXPECT_EQ(dStyles()->Count(), 0) << text;
    }
}

TEST_F(LoadStylesTest, AFileThatIsNotAListOfObjectsRaisesAndKeepsWhatWasStored)
{
    WriteStyles(R"([{"Name":"Kept"}])");
    LoadStyles();
    // The third text fails in the middle: "Early" is stored before the 5 raises, and "Late" is not
    // reached. Records already taken are not rolled back.
    const QByteArray bad[] = {"not json", R"({"Name":"A"})", R"([{"Name":"Early"}, 5, {"Name":"Late"}])", "7"};
    for (const QByteArray& text : bad) {
        WriteStyles(text);
        EXPECT_THROW(LoadStyles(), OrvException) << text.toStdString();
        EXPECT_TRUE(dStyles()->HasKey("Kept"));
    }
    EXPECT_TRUE(dStyles()->HasKey("Early"));
    EXPECT_FALSE(dStyles()->HasKey("Late"));

    WriteStyles("not json");
    try {
        LoadStyles();
    } catch (const OrvException& e) {
        EXPECT_TRUE(e.message().contains("illegal value")) << e.message().toStdString();
    }
}

TEST_F(LoadStylesTest, GatheringNamesTextStylesByTheirAttributes)
{
    struct Case {
        int alignment;
        uint32_t fill;
        uint32_t text;
        const char* name;
    };
    // Alignments 0 and 7 count as Left, like 1. White fill is left out of the name whatever its
    // top byte, and other colours appear as &h and eight digits, text before fill. For text colour
    // the top byte matters: 0xFF000000 is not "Black".
    const Case cases[] = {
        {1, 0x00FFFFFF, 0x00000000, "Arial_12_Left_Bold_Black"},
        {0, 0x00FFFFFF, 0x00000000, "Arial_12_Left_Bold_Black"},
        {7, 0x00FFFFFF, 0x00000000, "Arial_12_Left_Bold_Black"},
        {1, 0xFFFFFFFF, 0x00000000, "Arial_12_Left_Bold_Black"},
        {1, 0x00000000, 0x00000000, "Arial_12_Left_Bold_Black_&h00000000"},
        {2, 0x00FFFF00, 0x00FF0000, "Arial_12_Center_Bold_&h00FF0000_&h00FFFF00"},
        {3, 0x00FFFFFF, 0xFF000000, "Arial_12_Right_Bold_&hFF000000"},
    };
    for (const Case& c : cases) {
        DiscardStyles();
        auto text = boldArial12();
        text->Alignment = c.alignment;
        text->FillColor = FwColor::FromInteger(c.fill);
        text->ForeColor = FwColor::FromInteger(c.text);
        const BandList bands{band({text})};
        GatherItemStyles(&bands, false);
        EXPECT_EQ(text->DorizaStyle, c.name);
        ASSERT_TRUE(dStyles()->HasKey(c.name)) << c.name;
        // The style keeps the exact fill colour even where the name leaves it out.
        EXPECT_EQ(dStyles()->Value(c.name)->FillColor, FwColor::FromInteger(c.fill));
        EXPECT_EQ(dStyles()->Value(c.name)->Type, "Text");
    }
}

TEST_F(LoadStylesTest, GatheringKeepsKnownStylesAndSharesEqualOnes)
{
    EnsureStyles().SetValue("Known", std::make_shared<PrintStyle>());
    auto known = boldArial12();
    // Finds "Known" in spite of the different case, so the item keeps its style and its Courier
    // font produces no new one.
    known->DorizaStyle = "known";
    known->TextFont = "Courier";
    auto first = boldArial12();
    auto second = boldArial12();
    auto line = std::make_shared<PrintLine>();
    auto image = std::make_shared<PrintImage>();
    auto barcode = std::make_shared<PrintBarcode>();
    auto bandWithout = std::make_shared<PrintBand>();
    // A band without a list must be passed over, and the items of the band after it must still be
    // gathered.
    bandWithout->SetItems(nullptr);
    const BandList bands{band({known, first, line}), bandWithout, band({second, image, barcode})};
    GatherItemStyles(&bands, false);
    EXPECT_EQ(known->DorizaStyle, "known");
    EXPECT_EQ(first->DorizaStyle, "Arial_12_Left_Bold_Black");
    EXPECT_EQ(second->DorizaStyle, "Arial_12_Left_Bold_Black");
    // The two equal texts share one entry, and the line, image and barcode add none.
    EXPECT_EQ(dStyles()->Keys(), QStringList({"Known", "Arial_12_Left_Bold_Black"}));
}

TEST_F(LoadStylesTest, ShapeStylesTakeTheSmallestFreeNumberPerKind)
{
    // With number 2 taken, the three rectangles get 1, 3 and 4. Ovals count separately and start
    // at 1. Equal shapes are not shared: the second and third rectangle are alike and still get a
    // style each.
    EnsureStyles().SetValue("ShapeStyle_Rect_2", std::make_shared<PrintStyle>());
    ItemList items;
    std::vector<std::shared_ptr<PrintRect>> rects;
    for (int i = 0; i < 3; ++i) {
        rects.push_back(std::make_shared<PrintRect>());
        items.push_back(rects.back());
    }
    auto oval = std::make_shared<PrintOval>();
    oval->LineWidth = 3;
    items.push_back(oval);
    rects[0]->CornerWidth = 4;
    const BandList bands{band(items)};
    GatherItemStyles(&bands, false);
    EXPECT_EQ(rects[0]->DorizaStyle, "ShapeStyle_Rect_1");
    EXPECT_EQ(rects[1]->DorizaStyle, "ShapeStyle_Rect_3");
    EXPECT_EQ(rects[2]->DorizaStyle, "ShapeStyle_Rect_4");
    EXPECT_EQ(oval->DorizaStyle, "ShapeStyle_Oval_1");
    EXPECT_EQ(dStyles()->Value("ShapeStyle_Rect_1")->CornerWidth, 4);
    EXPECT_EQ(dStyles()->Value("ShapeStyle_Oval_1")->LineWidth, 3);
    EXPECT_EQ(dStyles()->Value("ShapeStyle_Oval_1")->Type, "Shape");
}

TEST_F(LoadStylesTest, GatheringWithoutBandsStillCreatesAndResetEmpties)
{
    GatherItemStyles(nullptr, false);
    ASSERT_NE(dStyles(), nullptr);
    dStyles()->SetValue("A", std::make_shared<PrintStyle>());
    // A second call with false keeps the entry just added, while true empties the dictionary, even
    // though there are no bands to gather from.
    GatherItemStyles(nullptr, false);
    EXPECT_EQ(dStyles()->Count(), 1);
    GatherItemStyles(nullptr, true);
    EXPECT_EQ(dStyles()->Count(), 0);
}

TEST(PrintKitStylesTest, TheDefaultStyleIsAFreshVerdanaTextStyle)
{
    const auto a = NewDefaultStyle();
    const auto b = NewDefaultStyle();
    // Two calls give two objects, so editing one default style cannot change another.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->Name, "DefaultStyle");
    EXPECT_EQ(a->Type, "Text");
    EXPECT_EQ(a->TextFont, "Verdana");
    EXPECT_EQ(a->TextSize, 11);
    EXPECT_EQ(a->TextAlign, "Left");
    EXPECT_EQ(a->LineWidth, 1);
}

TEST(PrintKitStylesTest, VariantsBecomeTheirTextForms)
{
    EXPECT_TRUE(VariantArrayToStrings({}).isEmpty());
    // Booleans come out capitalised, and a colour as &h with eight hex digits, so pure red gives
    // "&h00FF0000".
    EXPECT_EQ(VariantArrayToStrings(
                  {QVariant("Body"), QVariant(42), QVariant(true), QVariant(2.5), QVariant::fromValue(FwColor(0xFF, 0, 0))}),
              QStringList({"Body", "42", "True", "2.5", "&h00FF0000"}));
}
