/*
 * Checks which rows a selection of report objects gets in the property list and what they show.
 * Most selections go through BuildPropertyList, which picks the sections from the number and kinds
 * of the objects; some tests call a section builder such as AddBandProperties directly. Captions
 * gives the order of the rows and Row finds one by its caption. The font, field and constant menus
 * are kept by the module between builds, so what a test reads there depends on the builds before
 * it. Offsets such as mid(9) skip leading rows that another check covers.
 */
#include "PropertyListFixture.h"

#include "platform/files/FolderItem.h"
#include "reports/kit/PreferencesModule.h"

#include <QFile>
#include <QFontDatabase>

using namespace pltest;
using namespace PAF_PropertyListKit;

namespace {

// The framework makes a new fixture object for each test, so the temporary folder is new as well
// and the database file can keep a fixed name.
class PropertyListBuild : public PropertyListTest {
protected:
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> Products()
    {
        auto wrapper = dstest::Connect(dstest::MakeDatabase(
            mDir, "products.sqlite", {"CREATE TABLE Products (Price REAL, Made DATE, Stamp DateTimeX, Photo BLOB)"}));
        wrapper->LoadSchema({}, false);
        return wrapper;
    }
    // Without the second argument the build has no data source, which empties the field menu.
    ListItems One(const std::shared_ptr<PrintItem>& item, const std::shared_ptr<PAF_DatabaseKit::DBWrapper>& source = {})
    {
        return BuildPropertyList({item}, source);
    }
    QTemporaryDir mDir;
};

// An empty list of rows passes, so the tests also check the captions or the first row.
bool StandsFor(const ListItems& rows, const ItemList& objects)
{
    for (const ListItemPtr& row : rows)
        if (row->PropertyObjects != objects)
            return false;
    return true;
}

} // namespace

TEST_F(PropertyListBuild, SelectionsChooseTheirSectionsAndEveryRowStandsForTheSelection)
{
    EXPECT_TRUE(BuildPropertyList({}, {}).empty());

    const auto body = AddBand("Body");
    const ListItems bandRows = One(body);
    EXPECT_EQ(bandRows.front()->Caption, "Position");
    EXPECT_TRUE(StandsFor(bandRows, {body}));

    const auto text = Add<PrintText>(body, "Text1");
    const auto field = Add<PrintField>(body, "Field1");
    auto constant = Add<PrintConstant>(body, "Const1");
    constant->TextSize = 18;
    constant->Left = 33;
    // Three classes but one kind: text, field and constant share the text sections. The rows ID,
    // UID and Band, which a single item has, are left out.
    const ListItems textRows = BuildPropertyList({text, field, constant}, {});
    EXPECT_EQ(Captions(textRows), (QStringList{"Position", "Left", "Top", "Width", "Height", "Locked", "Appearance", "ForeColor",
                                               "FillColor", "Visible", "Font", "TextFont", "TextSize", "Bold", "Italic",
                                               "Underline", "Alignment", "Behavior", "CanGrow"}));
    EXPECT_EQ(Row(textRows, "TextSize")->Value.toString(), "18"); // the last item's values
    EXPECT_EQ(Row(textRows, "Left")->Value.toString(), "33");
    EXPECT_EQ(Row(textRows, "Width")->Value.toString(), "-");
    EXPECT_TRUE(StandsFor(textRows, {text, field, constant}));

    const auto rect = Add<PrintRect>(body), rect2 = Add<PrintRect>(body);
    const auto oval = Add<PrintOval>(body);
    // Two kinds leave just the Position section, though each shape on its own has appearance rows
    // such as LineColor.
    EXPECT_EQ(Captions(BuildPropertyList({rect, oval}, {})),
              (QStringList{"Position", "Left", "Top", "Width", "Height", "Locked"}));
    rect2->CornerWidth = 7;
    const ListItems rects = BuildPropertyList({rect, rect2}, {});
    EXPECT_EQ(Row(rects, "CornerWidth")->Value.toDouble(), 7);
    // A band first: one kind is counted, but the band's class comes first.
    const ListItems withBand = BuildPropertyList({body, rect, rect2}, {});
    EXPECT_EQ(Captions(withBand), (QStringList{"Position", "Left", "Top", "Width", "Height", "Locked"}));
    EXPECT_TRUE(StandsFor(withBand, {body, rect, rect2}));

    const auto line = Add<PrintLine>(body);
    // A line has X2 and Y2 in place of Width and Height, so a rectangle selected with a line loses
    // its size rows, and the line's end point is not offered either.
    EXPECT_EQ(Captions(BuildPropertyList({rect, line}, {})), (QStringList{"Position", "Left", "Top", "Locked"}));
    const auto line2 = Add<PrintLine>(body);
    line2->X2 = 90;
    const ListItems lines = BuildPropertyList({line, line2}, {});
    EXPECT_EQ(Captions(lines),
              (QStringList{"Position", "Left", "Top", "Locked", "X2", "Y2", "Appearance", "Visible", "LineColor", "LineWidth"}));
    EXPECT_EQ(Row(lines, "X2")->Value.toString(), "90");

    // Bands alone have no item to show: nothing, so the list says "No Selection".
    EXPECT_TRUE(BuildPropertyList({body, AddBand("Footer")}, {}).empty());
}

TEST_F(PropertyListBuild, LockedShowsSetWhenAnySelectedObjectIsLocked)
{
    const auto body = AddBand("Body");
    const auto a = Add<PrintRect>(body), b = Add<PrintRect>(body);
    b->Locked = true;
    // b is locked and comes first: if Locked followed the last item, as TextSize does, the row
    // would be false.
    EXPECT_TRUE(Row(BuildPropertyList({b, a}, {}), "Locked")->Value.toBool());
    b->Locked = false;
    // A locked band counts as well, even with both its items unlocked.
    body->Locked = true;
    EXPECT_TRUE(Row(BuildPropertyList({body, a, b}, {}), "Locked")->Value.toBool());
}

TEST_F(PropertyListBuild, CountItemKindsCountsTextKindsOnceAndBandsNot)
{
    // Class names go in and the number of kinds comes out. The three text classes make 1, a
    // rectangle and an oval make 2, and a band adds nothing, so a band selected with two
    // rectangles still counts as one kind.
    EXPECT_EQ(CountItemKinds({"PAF_PrintKit.PrintText", "PAF_PrintKit.PrintField", "PAF_PrintKit.PrintConstant"}), 1);
    EXPECT_EQ(CountItemKinds({"PAF_PrintKit.PrintRect"}), 1);
    EXPECT_EQ(CountItemKinds({"PAF_PrintKit.PrintRect", "PAF_PrintKit.PrintOval"}), 2);
    EXPECT_EQ(CountItemKinds({"PAF_PrintKit.PrintBand", "PAF_PrintKit.PrintRect"}), 1);
}

TEST_F(PropertyListBuild, TheImageMenuListsPngFilesWithoutTheirEnding)
{
    const QString folder = PreferencesModule::ImagesFolder().NativePath();
    // Empty files are enough, since the menu lists them by name. Logo.PNG shows that the ending is
    // matched in either case, and notes.txt that other files are left out.
    for (const char* name : {"Logo.PNG", "notes.txt", "seal.png"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList names;
    const MenuItem::Ptr images = BuildImageMenu();
    for (const auto& entry : images->Children())
        names << entry->Text;
    EXPECT_EQ(names, (QStringList{"Logo", "seal"}));

    const auto body = AddBand("Body");
    auto image = Add<PrintImage>(body);
    image->Name = "Gone";
    const ListItems rows = One(image);
    auto* name = As<MenuProperty>(Row(rows, "Name"));
    ASSERT_TRUE(name);
    // A name with no file behind it stays as the value, and the menu keeps its two entries.
    EXPECT_EQ(name->Value.toString(), "Gone");
    EXPECT_EQ(name->oMenu->Count(), 2);
}

TEST_F(PropertyListBuild, TheFontMenuIsBuiltOnceForTheRun)
{
    BuildPropertyList({}, {});
    const MenuItem::Ptr fonts = oFontMenu();
    ASSERT_TRUE(fonts);
    const auto body = AddBand("Body");
    const ListItems rows = One(Add<PrintText>(body));
    EXPECT_EQ(oFontMenu(), fonts);
    EXPECT_EQ(As<MenuProperty>(Row(rows, "TextFont"))->oMenu, fonts);
    // A font added to the running program is not offered.
    const int before = fonts->Count();
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    BuildPropertyList({}, {});
    EXPECT_EQ(oFontMenu()->Count(), before);
}

TEST_F(PropertyListBuild, TheFieldMenuFollowsTheDataSourceOfEachOneObjectBuild)
{
    const auto body = AddBand("Body");
    One(body, Products());
    // One entry stands for the table, with its four columns below it. A column's tag holds the
    // full name, such as Products.Price, while its text is the column name alone.
    ASSERT_EQ(oFieldMenu()->Count(), 1);
    const auto table = oFieldMenu()->Item(0);
    EXPECT_EQ(table->Text, "Products");
    ASSERT_EQ(table->Count(), 4);
    EXPECT_EQ(table->Item(0)->Tag.toString(), "Products." + table->Item(0)->Text);
    // Several objects leave it; a one-object build without a source empties it.
    const auto a = Add<PrintRect>(body), b = Add<PrintRect>(body);
    BuildPropertyList({a, b}, {});
    EXPECT_EQ(oFieldMenu()->Count(), 1);
    One(a);
    EXPECT_EQ(oFieldMenu()->Count(), 0);
}

struct BandCase {
    const char* type;
    QStringList rows;
};

// GoogleTest finds this by argument-dependent lookup and prints the band type; without it a
// failure would show the struct as raw bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.type; }

// PropertyListTest is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class BandRows : public PropertyListTest, public ::testing::WithParamInterface<BandCase> {};

TEST_P(BandRows, EachBandTypeShowsItsRows)
{
    const auto band = AddBand(GetParam().type);
    EXPECT_EQ(Captions(AddBandProperties(*band)), GetParam().rows);
}

// Header and Footer have one border row each, on the side facing the page content, and no
// alternate colour. The others share a base list: ReportHeader adds PageBreak, Body adds Limit and
// OrderBy, and Break adds PageBreak, RepeatEachPage, GroupBy and OrderBy. An unknown type such as
// Whatever gets the plain base list, the same as ReportFooter.
INSTANTIATE_TEST_SUITE_P(
    , BandRows,
    ::testing::Values(
        BandCase{"Header",
                 {"Position", "Height", "Appearance", "FillColor", "Visible", "BorderBottom", "Behavior", "Script", "BandType"}},
        BandCase{"Footer",
                 {"Position", "Height", "Appearance", "FillColor", "Visible", "BorderTop", "Behavior", "Script", "BandType"}},
        BandCase{"ReportHeader",
                 {"Position", "Height", "Appearance", "FillColor", "Alternate", "AlternateColor", "Visible", "BorderTop",
                  "BorderBottom", "Behavior", "PageBreak", "Script", "BandType"}},
        BandCase{"ReportFooter",
                 {"Position", "Height", "Appearance", "FillColor", "Alternate", "AlternateColor", "Visible", "BorderTop",
                  "BorderBottom", "Behavior", "Script", "BandType"}},
        BandCase{"Body",
                 {"Position", "Height", "Appearance", "FillColor", "Alternate", "AlternateColor", "Visible", "BorderTop",
                  "BorderBottom", "Behavior", "Script", "BandType", "Limit", "OrderBy"}},
        BandCase{"Break",
                 {"Position", "Height", "Appearance", "FillColor", "Alternate", "AlternateColor", "Visible", "BorderTop",
                  "BorderBottom", "Behavior", "PageBreak", "RepeatEachPage", "Script", "BandType", "GroupBy", "OrderBy"}},
        BandCase{"Whatever",
                 {"Position", "Height", "Appearance", "FillColor", "Alternate", "AlternateColor", "Visible", "BorderTop",
                  "BorderBottom", "Behavior", "Script", "BandType"}}));

TEST_F(PropertyListBuild, BandRowsReadOnlyScriptAndOrderByKinds)
{
    const auto band = AddBand("Break");
    band->Script("x = 1");
    band->Limit = 0;
    const ListItems rows = AddBandProperties(*band);
    // These rows show their values but refuse typing; the script can be edited and takes several
    // lines.
    for (const char* readOnly : {"Height", "BandType", "GroupBy"})
        EXPECT_TRUE(As<TextProperty>(Row(rows, readOnly))->ReadOnly) << readOnly;
    EXPECT_FALSE(As<TextProperty>(Row(rows, "Script"))->ReadOnly);
    EXPECT_TRUE(As<TextProperty>(Row(rows, "Script"))->IsTextArea);
    EXPECT_TRUE(As<MenuProperty>(Row(rows, "OrderBy")));
    EXPECT_EQ(As<TextProperty>(Row(AddBandProperties(*AddBand("Body")), "Limit"))->Value.toString(), "0");
}

TEST_F(PropertyListBuild, PositionRowsOfLinesShapesAndTheBandRow)
{
    const auto breakBand = AddBand("Break");
    const auto line = Add<PrintLine>(breakBand, "Line1");
    const auto rect = Add<PrintRect>(breakBand, "Rect1");
    rect->Left = 10.5;
    const ListItems lineRows = One(line);
    // A single item starts with ID, UID and Band. The heading Position and its five rows follow,
    // which makes nine captions up to Locked, so the sections of the item's own type start at
    // index 9.
    EXPECT_EQ(Captions(lineRows).mid(0, 9), (QStringList{"ID", "UID", "Band", "Position", "Left", "Top", "X2", "Y2", "Locked"}));
    const ListItems rectRows = One(rect);
    EXPECT_EQ(Captions(rectRows).mid(3, 6), (QStringList{"Position", "Left", "Top", "Width", "Height", "Locked"}));
    EXPECT_EQ(Row(rectRows, "Left")->Value.toString(), "10.5");
    EXPECT_EQ(Row(rectRows, "Band")->Value.toString(), "Break");
    EXPECT_TRUE(As<TextProperty>(Row(rectRows, "Band"))->ReadOnly);
    for (const char* caption : {"Left", "Top", "Width", "Height"})
        EXPECT_FALSE(As<TextProperty>(Row(rectRows, caption))->BlankAllowed) << caption;
    EXPECT_TRUE(As<TextProperty>(Row(rectRows, "UID"))->BlankAllowed);

    EXPECT_EQ(Captions(rectRows).mid(9),
              (QStringList{"Appearance", "Visible", "LineColor", "FillColor", "LineWidth", "CornerWidth", "CornerHeight"}));
    EXPECT_EQ(Captions(One(Add<PrintOval>(breakBand))).mid(9),
              (QStringList{"Appearance", "Visible", "LineColor", "FillColor", "LineWidth"}));
    EXPECT_EQ(Captions(lineRows).mid(9), (QStringList{"Appearance", "Visible", "LineColor", "LineWidth"}));
    // With two images the rows ID, UID and Band are gone, so their own sections start at 6 instead
    // of 9. The Name menu of a single image is missing as well.
    const auto image1 = Add<PrintImage>(breakBand), image2 = Add<PrintImage>(breakBand);
    EXPECT_EQ(Captions(BuildPropertyList({image1, image2}, {})).mid(6),
              (QStringList{"Appearance", "Visible", "RetainAspectRatio"}));
}

TEST_F(PropertyListBuild, TextItemRowsFollowBorderPlaceholderAndAlignment)
{
    const auto body = AddBand("Body");
    auto text = Add<PrintText>(body, "Text1");
    text->Data = "Hello";
    text->Alignment = 9;
    ListItems rows = AddTextProperties(*text);
    EXPECT_EQ(rows.size(), 17u);
    EXPECT_EQ(Row(rows, "Alignment")->Value.toString(), "Default");
    EXPECT_TRUE(As<TextProperty>(Row(rows, "Data"))->IsTextArea);
    EXPECT_FALSE(As<TextProperty>(Row(rows, "TextSize"))->BlankAllowed);

    text->Border = true;
    // 5 is no known border type, so the row falls back to 0. The border details stand between
    // Visible and Font, which puts Font at index 10.
    text->BorderType = 5;
    rows = AddTextProperties(*text);
    const QStringList captions = Captions(rows);
    EXPECT_EQ(captions.mid(4, 6),
              (QStringList{"Visible", "Border", "BorderType", "BorderDouble", "BorderColor", "BorderWeight"}));
    EXPECT_EQ(captions.at(10), "Font");
    EXPECT_EQ(Row(rows, "BorderType")->Value.toLongLong(), 0);

    text->Border = false;
    // The same text gets date rows in a Footer but not in a Body. In the Footer the // brings
    // Timestamp and a date Format right after Data.
    text->Data = "Printed //";
    EXPECT_FALSE(Captions(AddTextProperties(*text)).contains("Timestamp"));
    const auto footer = AddBand("Footer");
    auto stamp = Add<PrintText>(footer);
    stamp->Data = "Printed //";
    rows = AddTextProperties(*stamp);
    EXPECT_EQ(Captions(rows).mid(Captions(rows).indexOf("Data"), 3), (QStringList{"Data", "Timestamp", "Format"}));
    EXPECT_TRUE(As<DateProperty>(Row(rows, "Format")));
}

TEST_F(PropertyListBuild, ConstantRowsOfferTheDataSourceConstants)
{
    const auto body = AddBand("Body");
    auto constant = Add<PrintConstant>(body);
    constant->ConstantKey = "Venue";
    auto source = Products();
    // Company is entered first and Venue second, so item 1 of the menu is Venue, the key that the
    // constant holds.
    source->Constants()->SetValue("Company", "Kelm");
    source->Constants()->SetValue("Venue", "Hall");
    const ListItems rows = One(constant, source);
    EXPECT_EQ(Captions(rows).mid(9),
              (QStringList{"Appearance", "ForeColor", "FillColor", "Visible", "Font", "TextFont", "TextSize", "Bold", "Italic",
                           "Underline", "Alignment", "Display Value", "ConstantKey", "Behavior", "CanGrow"}));
    // key points into a row owned by rows, so rows has to stay alive as long as key is used.
    auto* key = As<MenuProperty>(Row(rows, "ConstantKey"));
    ASSERT_EQ(key->oMenu->Count(), 2);
    EXPECT_EQ(key->oMenu->Item(1)->Text, "Venue");
    EXPECT_EQ(key->Value.toString(), "Venue");
    // The module keeps the last menu built; each build replaces it, and the
    // rows built earlier keep theirs.
    EXPECT_EQ(oConstantKeyMenu(), key->oMenu);
    EXPECT_EQ(As<MenuProperty>(Row(One(constant), "ConstantKey"))->oMenu->Count(), 0);
    EXPECT_EQ(oConstantKeyMenu()->Count(), 0);
    EXPECT_EQ(key->oMenu->Count(), 2);
}

TEST_F(PropertyListBuild, FieldRowsFollowTypeAndColumnType)
{
    const auto body = AddBand("Body");
    auto source = Products();
    auto field = Add<PrintField>(body, "Field1");
    // An image field has no text to style, so Appearance, Font, Format and Aggregate are missing,
    // and just the type and data sections remain after the first nine rows.
    field->Type = PrintField::FieldType::Image;
    field->FieldName = "Products.Photo";
    ListItems rows = One(field, source);
    EXPECT_EQ(Captions(rows).mid(9),
              (QStringList{"Field Type", "Type", "DataField", "FieldName", "DBMS_Type", "Alias", "SuppressDuplicates"}));
    EXPECT_EQ(Row(rows, "Type")->Value.toString(), "Image");
    EXPECT_TRUE(As<TextProperty>(Row(rows, "DBMS_Type"))->ReadOnly);
    EXPECT_TRUE(As<TextProperty>(Row(rows, "Alias"))->ReadOnly);

    // Only the column changes here and Type is still Image, so it is the declared column type that
    // brings the date format row.
    field->FieldName = "Products.Made"; // "DATE"
    EXPECT_TRUE(As<DateProperty>(Row(One(field, source), "Format")));
    field->Type = PrintField::FieldType::Text;
    field->FieldName = "Products.Stamp"; // "DateTimeX" is no date type
    rows = One(field, source);
    EXPECT_TRUE(As<TextProperty>(Row(rows, "Format")));
    EXPECT_TRUE(Row(rows, "Aggregate"));
    EXPECT_TRUE(Row(rows, "Appearance"));
    field->FieldName = "Products.Nothing";
    EXPECT_FALSE(Row(One(field, source), "DBMS_Type"));

    // A value outside the known types shows as 0 and gets neither Appearance nor Aggregate.
    field->Type = PrintField::FieldType(5);
    rows = One(field, source);
    EXPECT_EQ(Row(rows, "Type")->Value.toLongLong(), 0);
    EXPECT_FALSE(Row(rows, "Appearance"));
    EXPECT_FALSE(Row(rows, "Aggregate"));

    // The three check box rows start at index 11, after the nine leading rows, Field Type and
    // Type. Border is switched on to show that its caption comes up once, not a second time among
    // the check box rows.
    field->Type = PrintField::FieldType::Checkbox;
    field->Border = true;
    rows = One(field, source);
    const QStringList captions = Captions(rows);
    EXPECT_EQ(captions.mid(11, 3), (QStringList{"Checkbox", "CheckTrue", "CheckFalse"}));
    EXPECT_EQ(captions.count("Border"), 1); // the section, no check box row
    for (const char* absent : {"Underline", "Alignment", "Behavior", "Aggregate"})
        EXPECT_FALSE(captions.contains(absent)) << absent;
}

TEST_F(PropertyListBuild, BarcodeFormatsShowTheirNamesOrFallBackToCode39)
{
    const auto body = AddBand("Body");
    auto code = Add<PrintBarcode>(body);
    // 8 is the number of Code 39 and also the fallback: 79 is unknown and is shown as 8.
    code->BarcodeFormat = 8;
    ListItems rows = AddBarcodeProperties(*code);
    EXPECT_EQ(Captions(rows), (QStringList{"Barcode", "BarcodeText", "BarcodeFormat"}));
    EXPECT_EQ(Row(rows, "BarcodeFormat")->Value.toString(), "Code 39");
    code->BarcodeFormat = 79;
    EXPECT_EQ(Row(AddBarcodeProperties(*code), "BarcodeFormat")->Value.toLongLong(), 8);
    const auto other = Add<PrintBarcode>(body);
    // The text belongs to one barcode, so with two selected BarcodeText is dropped and the format
    // stays.
    EXPECT_EQ(Captions(BuildPropertyList({code, other}, {})).mid(6), (QStringList{"Barcode", "BarcodeFormat"}));
}
