/*
 * Pins the JSON form of bands and their items in both directions: what a band reads from an
 * object, and which keys and values it writes back. Items are mostly read through a PrintBand, so
 * choosing the item class by its "type" is part of what is tested. The parameterized suites each
 * pair an input text with the expected result, and several tests add the default style before
 * reading items. Together they fix key order, defaults, number limits, colour forms and the errors
 * for malformed input.
 */
#include "LayoutFixture.h"

#include "platform/runtime/DebugLog.h"
#include "platform/text/Dictionary.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/layout/PrintBarcode.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintOval.h"
#include "reports/kit/layout/PrintRect.h"

#include <QJsonArray>

#include <array>

using namespace PAF_PrintKit;

namespace {

class BandJsonTest : public LayoutTest {};

// One item's JSON text and the keys it must write, in order. The list includes keys the input
// leaves out, since those are written with their defaults.
struct KindOrder {
    const char* item;
    QStringList keys;
};

// GoogleTest finds this through the parameter's namespace and prints the item text for a failing
// case, where it would otherwise print the struct's raw bytes.
void PrintTo(const KindOrder& k, std::ostream* os) { *os << k.item; }

class ItemKeyOrderTest : public LayoutTest, public ::testing::WithParamInterface<KindOrder> {};

// Writing an item read from its object gives the kind's keys in its order,
// and reading that back writes the same text again.
TEST_P(ItemKeyOrderTest, ItemsWriteTheirKeysInTheKindsOrderAndReadBackEqual)
{
    // Added before the item is read, so that an item that names no style can find the default one.
    AddStyle("DefaultStyle");
    const QJsonObject band{{"type", "Body"}, {"Items", QJsonArray{Json(GetParam().item)}}};
    const PrintBand read(band);
    ASSERT_EQ(read.Items()->size(), 1u);
    // The ordered type matters: a QJsonObject keeps its keys sorted, and the kind's own order
    // could not be checked on it.
    const OrderedJsonObject written = read.ItemAtIndex(0)->SerializeJSON();
    EXPECT_EQ(written.keys(), GetParam().keys);
    // Going through a QJsonObject sorts the keys, so the order of the second text comes from the
    // writer and not from the input.
    const PrintBand again(QJsonObject{{"type", "Body"}, {"Items", QJsonArray{written.toJsonObject()}}});
    EXPECT_EQ(Compact(again.ItemAtIndex(0)->SerializeJSON()), Compact(written));
}

// Shared by two kinds: a field writes all the keys of a text and then eight of its own.
const QStringList kTextKeys{"type",         "uid",        "Border",       "canGrow",   "data",
                            "Format",       "Locked",     "visible",      "WrapLines", "BorderColor",
                            "BorderDouble", "BorderType", "BorderWeight", "style",     "position"};

// Kinds differ in more than order. A barcode puts its format and text before "type", barcode and
// image write no style, and a line has no fill colour. The text and the field give no position
// here, yet "position" is written for both.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, ItemKeyOrderTest,
    ::testing::Values(
        KindOrder{R"({"type":"rect","uid":"R1","Locked":true,"cornerwidth":4,"cornerheight":2,"position":[1,2,3,4],)"
                  R"("LineWidth":2.5,"FillColor":"&h000000FF","LineColor":"&h00FF0000"})",
                  {"type", "Locked", "visible", "uid", "cornerwidth", "cornerheight", "position", "style", "LineWidth",
                   "FillColor", "LineColor"}},
        KindOrder{R"({"type":"barcode","uid":"B1","BarcodeFormat":58,"BarcodeText":"123456","position":[5,5,85,40]})",
                  {"BarcodeFormat", "BarcodeText", "type", "Locked", "visible", "uid", "position"}},
        KindOrder{R"({"type":"oval","uid":"O1","position":[10,20,40,30],"LineWidth":2.5,"LineColor":"&cFF000000"})",
                  {"type", "Locked", "visible", "uid", "position", "style", "LineWidth", "FillColor", "LineColor"}},
        KindOrder{R"({"type":"line","uid":"L1","position":[40,0,10,5],"LineWidth":3})",
                  {"type", "Locked", "visible", "uid", "position", "style", "LineWidth", "LineColor"}},
        KindOrder{R"({"type":"image","uid":"I1","name":"Logo","RetainAspectRatio":false,"position":[1,2,50,25]})",
                  {"type", "name", "Locked", "visible", "RetainAspectRatio", "uid", "position"}},
        KindOrder{R"({"type":"constant","uid":"C1","constant":"Venue","canGrow":true,"position":[1,2,3,4]})",
                  {"type", "uid", "constant", "Locked", "visible", "canGrow", "style", "position"}},
        KindOrder{R"({"type":"text","uid":"T1","data":"Hello","Border":true,"BorderType":2,"BorderColor":"&h00FF0000"})",
                  kTextKeys},
        KindOrder{R"({"type":"field","uid":"F1","FieldName":"Fixtures.Channel","Aggregate":"sum","FieldType":1})",
                  kTextKeys
                      + QStringList{"FieldName", "Alias", "Aggregate", "BarcodeFormat", "CheckFalse", "CheckTrue",
                                    "SuppressDuplicates", "FieldType"}}));

TEST_F(BandJsonTest, ABandWritesItsKeysInOrderWithoutWidthOrUid)
{
    // The width of 500 is given so that its absence from the written keys means something.
    PrintBand band(Json(R"({"type":"Break","groupBy":"Fixtures.Position","top":12,"width":500,"height":30,)"
                        R"("fillcolor":"&h00FF0000","Items":[{"type":"text","uid":"T"}]})"));
    // Gives the band a uid, to show that it is held back when writing and not merely empty.
    band.SetUIDUnchecked("ignored");
    const OrderedJsonObject o = band.SerializeJSON();
    EXPECT_EQ(o.keys(), (QStringList{"type", "index", "left", "top", "height", "borderTop", "borderBottom", "fillcolor",
                                     "alternate", "alternateColor", "groupBy", "orderBy", "Locked", "visible", "pageBreak",
                                     "repeatEachPage", "script", "limit", "Items"}));
    EXPECT_EQ(o.value("fillcolor").toString(), "&h00FF0000");
    // The input has no alternateColor, so this is the reader's default written out.
    EXPECT_EQ(o.value("alternateColor").toString(), "&hFFFFFFFF");
    // The band holds an item, so its visibility is written as it stands, unlike that of the empty
    // band in the next test.
    EXPECT_TRUE(o.value("visible").toBool());
    EXPECT_EQ(o.value("Items").toArray().size(), 1);
}

TEST_F(BandJsonTest, AnEmptyBandSavesInvisibleWithAnEmptyItemArrayAndReadsBackHidden)
{
    // The cast picks the constructor that takes a canvas; there is none here.
    PrintBand band(static_cast<IDesignCanvas*>(nullptr));
    band.BandType = "Body";
    ASSERT_TRUE(band.Visible);
    const OrderedJsonObject o = band.SerializeJSON();
    // The band itself is still visible. It is written as hidden because it has no items, so an
    // empty band does not come back from a save as it was.
    EXPECT_FALSE(o.value("visible").toBool());
    EXPECT_TRUE(o.value("Items").isArray());
    EXPECT_TRUE(o.value("Items").toArray().isEmpty());
    const PrintBand back(o.toJsonObject());
    EXPECT_FALSE(back.Visible);
    EXPECT_TRUE(back.Items()->empty());
}

TEST_F(BandJsonTest, ABandOfOnlyATypeTakesTheReadersDefaults)
{
    // Not every default is zero: the size is 100 by 40, the index is -1, and both colours have all
    // bits set.
    const PrintBand band(Json(R"({"type":"Body"})"));
    EXPECT_EQ(band.Left, 0);
    EXPECT_EQ(band.Top, 0);
    EXPECT_EQ(band.Width, 100);
    EXPECT_EQ(band.Height, 40);
    EXPECT_EQ(band.Index, -1);
    EXPECT_EQ(band.Limit, 0);
    EXPECT_TRUE(band.Visible);
    EXPECT_FALSE(band.Locked);
    EXPECT_EQ(band.FillColor.ToInteger(), 0xFFFFFFFFu);
    EXPECT_EQ(band.AlternateColor.ToInteger(), 0xFFFFFFFFu);
    EXPECT_TRUE(band.GroupBy.isEmpty() && band.OrderBy().isEmpty() && band.Script().isEmpty());
    EXPECT_TRUE(band.Items()->empty());
    EXPECT_TRUE(band.UID().isEmpty());
}

TEST_F(BandJsonTest, BandNumbersAreCutToWholeNumbersAndHeldWithinTheirLimit)
{
    // Numbers are cut towards zero, so -3.5 becomes -3 and not -4. A height of 1e300 is held at
    // 1000000, and 3.0 reads as a plain 3.
    const PrintBand band(Json(R"({"left":12.9,"top":-3.5,"height":1e300,"index":3.0,"limit":2.7})"));
    EXPECT_EQ(band.Left, 12);
    EXPECT_EQ(band.Top, -3);
    EXPECT_EQ(band.Height, 1000000);
    EXPECT_EQ(band.Index, 3);
    EXPECT_EQ(band.Limit, 2);
}

TEST_F(BandJsonTest, AScriptIsTrimmedAndGetsStraightQuotes)
{
    // The curly double quotes around "total" become straight and the white space at both ends
    // goes, but the curly single quotes around x stay as they are.
    const PrintBand band(
        QJsonObject{{"script", QString::fromUtf8("  \xE2\x80\x9Ctotal\xE2\x80\x9D \xE2\x80\x98x\xE2\x80\x99 \n")}});
    EXPECT_EQ(band.Script(), QString::fromUtf8("\"total\" \xE2\x80\x98x\xE2\x80\x99"));
}

TEST_F(BandJsonTest, AFieldMarkedAsImageSavesItsTypeAndAliasButNoImageFlag)
{
    // The two keys disagree on purpose: IsImage says image while FieldType is 0.
    const PrintBand band(Json(R"({"type":"Body","Items":[{"type":"field","FieldName":"Fixtures.Channel","IsImage":true,)"
                              R"("FieldType":0}]})"));
    const OrderedJsonObject o = band.SerializeJSON();
    EXPECT_FALSE(o.contains("width"));
    EXPECT_FALSE(o.contains("uid"));
    const QJsonObject field = o.value("Items").toArray().at(0).toObject();
    // The flag has been turned into the field type, 2 for an image, so nothing is lost when the
    // flag itself is not written.
    EXPECT_EQ(field.value("FieldType").toInt(), 2);
    // No alias was given, and the field's name stands in for it.
    EXPECT_EQ(field.value("Alias").toString(), "Fixtures.Channel");
    EXPECT_FALSE(field.contains("IsImage"));
}

TEST_F(BandJsonTest, UnknownItemTypesAreSkippedSilentlyAndLaterItemsRead)
{
    // Started before the band is read, so that a message logged while reading would be caught.
    DebugLog::Capture log;
    // The type is matched whatever its case, as "Text" and "OVAL" show. The unknown type and the
    // object without one leave no gap, so item B, fourth in the array, gets index 1.
    const PrintBand band(Json(R"({"Items":[{"type":"Text","uid":"A"},{"type":"bogus"},{"uid":"none"},)"
                              R"({"type":"OVAL","uid":"B"}]})"));
    ASSERT_EQ(band.Items()->size(), 2u);
    EXPECT_EQ(band.ItemAtIndex(0)->kind(), ItemKind::Text);
    EXPECT_EQ(band.ItemAtIndex(1)->kind(), ItemKind::Oval);
    // Each item points back to the band that reads it, and here that must be this very object.
    EXPECT_EQ(band.ItemAtIndex(1)->Band, &band);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("\n").toStdString();
}

// A band's JSON text with one bad value, and the exception it must raise.
struct Malformed {
    const char* band;
    OrvException::Kind kind;
    const char* named; // a fragment the message must hold
};

void PrintTo(const Malformed& m, std::ostream* os) { *os << m.band; }

class MalformedBandTest : public LayoutTest, public ::testing::WithParamInterface<Malformed> {};

TEST_P(MalformedBandTest, AValueOfTheWrongKindRaisesNamingItAndKeepsTheItemsReadBefore)
{
    AddStyle("DefaultStyle");
    try {
        const PrintBand band(Json(GetParam().band));
        // Reached only if the constructor accepts the text, which is a failure in every case.
        FAIL() << "no exception";
    } catch (const OrvException& e) {
        EXPECT_EQ(e.kind(), GetParam().kind);
        EXPECT_TRUE(e.message().contains(QLatin1String(GetParam().named))) << e.message().toStdString();
    }
    // The same elements read into an existing band keep what came before.
    PrintBand band(static_cast<IDesignCanvas*>(nullptr));
    // A constructor that throws leaves no band to look at, so the same elements are read once more
    // into a band that already exists.
    const QJsonArray items = Json(GetParam().band).value("Items").toArray();
    // In the case where "Items" is a text, toArray gives an empty array. There are no elements to
    // read again, and the test ends here.
    if (items.isEmpty())
        return;
    EXPECT_THROW(band.DeserializeItems(items, nullptr, 0, false), OrvException);
    // Every case that gets this far has one good text item before the bad element, so one item
    // must remain.
    EXPECT_EQ(band.Items()->size(), 1u);
}

// The kind tells the cases apart: a position that is no array is a type mismatch, while an array
// of three numbers is out of bounds. The message names the item by type and uid, so the bad one
// can be found in a long template.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedBandTest,
    ::testing::Values(Malformed{R"({"Items":[{"type":"text"},{"type":"rect","uid":"R","position":{"x":1}}]})",
                                OrvException::Kind::TypeMismatch, "\"position\" of the rect item \"R\""},
                      Malformed{R"({"Items":[{"type":"text"},{"type":"oval","uid":"O","position":[1,2,3]}]})",
                                OrvException::Kind::OutOfBounds, "\"position\" of the oval item \"O\""},
                      Malformed{R"({"type":"Body","Items":[{"type":"text"},7]})", OrvException::Kind::TypeMismatch,
                                "not a JSON object"},
                      Malformed{R"({"type":"Body","Items":"text"})", OrvException::Kind::TypeMismatch, "\"Items\""}));

TEST_F(BandJsonTest, ABandThatIsNoObjectRaisesAndMissingOrEmptyItemsGiveNone)
{
    EXPECT_THROW(PrintBand(QJsonValue("band")), TypeMismatchException);
    EXPECT_TRUE(PrintBand(Json(R"({"type":"Body"})")).Items()->empty());
    // An empty object counts as no items, and so does null below, whereas a text in the same place
    // raises.
    EXPECT_TRUE(PrintBand(Json(R"({"type":"Body","Items":{}})")).Items()->empty());
    EXPECT_TRUE(PrintBand(Json(R"({"type":"Body","Items":null})")).Items()->empty());
}

TEST_F(BandJsonTest, ItemNumbersAreHeldWithinTheirLimit)
{
    AddStyle("DefaultStyle");
    // Both ends of the limit are tried: -1e12 is held at -1000000, and 3e9 and 5e6 at 1000000.
    const PrintBand band(Json(R"({"Items":[{"type":"rect","position":[-1e12,2,3e9,4],"LineWidth":"inf",)"
                              R"("cornerwidth":5e6}]})"));
    const auto& rect = static_cast<const PrintRect&>(*band.ItemAtIndex(0));
    EXPECT_EQ(rect.Left, -1000000);
    EXPECT_EQ(rect.Width, 1000000);
    EXPECT_EQ(rect.CornerWidth, 1000000);
    // The text "inf" is not taken as an endless number and held at the limit; the width falls back
    // to 1.
    EXPECT_EQ(rect.LineWidth, 1);
}

// An item's JSON text and the four numbers its position must give: left, top, width and height, or
// for a line its two end points.
struct PositionTexts {
    const char* item;
    std::array<double, 4> frame;
};

void PrintTo(const PositionTexts& p, std::ostream* os) { *os << p.item; }

class PositionTextsTest : public LayoutTest, public ::testing::WithParamInterface<PositionTexts> {};

TEST_P(PositionTextsTest, PositionElementsHeldAsTextsReadAsTheirNumbers)
{
    AddStyle("DefaultStyle");
    const PrintBand band(QJsonObject{{"Items", QJsonArray{Json(GetParam().item)}}});
    ASSERT_EQ(band.Items()->size(), 1u);
    // A reference into the band's own list, good for as long as the band lives.
    const PrintItem& item = *band.ItemAtIndex(0);
    // A line's last two elements are its end point.
    const auto* line = dynamic_cast<const PrintLine*>(&item);
    EXPECT_EQ((std::array<double, 4>{item.Left, item.Top, line ? line->X2 : item.Width, line ? line->Y2 : item.Height}),
              GetParam().frame);
}

// Texts that hold numbers count as numbers, "-7" and "2e9" included, and the last is then held at
// 1000000. An "x", an empty text and null each give 0 without raising, unlike a position with too
// few elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, PositionTextsTest,
    ::testing::Values(PositionTexts{R"({"type":"text","uid":"T1","position":["10","5","100","14"]})", {10, 5, 100, 14}},
                      PositionTexts{R"({"type":"oval","uid":"O","position":[1.5,"2.25","x",40]})", {1.5, 2.25, 0, 40}},
                      PositionTexts{R"({"type":"line","uid":"L","position":[1,"2",3,4]})", {1, 2, 3, 4}},
                      PositionTexts{R"({"type":"rect","uid":"R","position":["","-7",null,"2e9"]})", {0, -7, 0, 1000000}}));

// A colour as a template writes it, and the number it must become.
struct ColourText {
    const char* text;
    uint32_t colour;
};

void PrintTo(const ColourText& c, std::ostream* os) { *os << c.text; }

class ColourTextTest : public LayoutTest, public ::testing::WithParamInterface<ColourText> {};

TEST_P(ColourTextTest, ColoursReadInBothFormsAndUnreadableTextGivesTheDefault)
{
    // The oval is given nothing but its type and this colour, so the value checked can come only
    // from the text or from the reader's default.
    const QJsonObject oval{{"type", "oval"}, {"LineColor", QString::fromLatin1(GetParam().text)}};
    const PrintBand band(QJsonObject{{"Items", QJsonArray{oval}}});
    const auto& item = static_cast<const PrintOval&>(*band.ItemAtIndex(0));
    EXPECT_EQ(item.LineColor.ToInteger(), GetParam().colour);
}

// After "&h" the eight digits are the number itself. After "&c" the last pair moves to the front,
// so FF000080 becomes 80FF0000. Prefix and digits may be in either case. A colour name, too few
// digits and letters beyond F give 0.
INSTANTIATE_TEST_SUITE_P(Forms, ColourTextTest,
                         ::testing::Values(ColourText{"&h00FF0000", 0x00FF0000u}, ColourText{"&h00ff0000", 0x00FF0000u},
                                           ColourText{"&cFF000000", 0x00FF0000u}, ColourText{"&Cff000080", 0x80FF0000u},
                                           ColourText{"&HFF00FF00", 0xFF00FF00u}, ColourText{"red", 0x00000000u},
                                           ColourText{"&h12", 0x00000000u}, ColourText{"&hGG000000", 0x00000000u}));

TEST_F(BandJsonTest, ColoursAreWrittenAsHWithEightUpperCaseDigits)
{
    PrintOval oval(static_cast<IDesignCanvas*>(nullptr));
    // The fourth argument becomes the first pair of digits: AB, CD, EF, 12 is written as 12ABCDEF.
    // With three arguments, as for the fill colour, that pair is 00.
    oval.LineColor = FwColor(0xAB, 0xCD, 0xEF, 0x12);
    oval.FillColor = FwColor(0, 0, 0xFF);
    const OrderedJsonObject o = oval.SerializeJSON();
    EXPECT_EQ(o.value("LineColor").toString(), "&h12ABCDEF");
    EXPECT_EQ(o.value("FillColor").toString(), "&h000000FF");
}

TEST_F(BandJsonTest, ItemsOfTheBandAreWrittenInListOrderAndReadBackInIt)
{
    AddStyle("DefaultStyle");
    // The kinds are neither in alphabetical order nor grouped, so a writer or reader that sorted
    // them would be noticed.
    const PrintBand band(Json(R"({"type":"Body","Items":[{"type":"oval","uid":"A"},{"type":"text","uid":"B"},)"
                              R"({"type":"barcode","uid":"C"}]})"));
    const PrintBand back(band.SerializeJSON().toJsonObject());
    ASSERT_EQ(back.Items()->size(), 3u);
    EXPECT_EQ(back.ItemAtIndex(0)->UID(), "A");
    EXPECT_EQ(back.ItemAtIndex(1)->UID(), "B");
    EXPECT_EQ(back.ItemAtIndex(2)->UID(), "C");
    // The uids above show the order; this compares every written key and value of the band and its
    // items as well.
    EXPECT_EQ(Compact(back.SerializeJSON()), Compact(band.SerializeJSON()));
}

} // namespace
