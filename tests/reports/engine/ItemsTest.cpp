/*
 * Checks how the report engine turns layout objects into document items: which items come out, in
 * what order, where they lie, and what text and style they carry. A layout object, often built
 * from a small JSON description, goes to the engine with a band and sometimes a record, and the
 * test reads the list that comes back. Positions are compared as short strings made by geometry(),
 * so a failure prints readable coordinates. Where styles matter, a scoped snapshot stands before
 * the first layout object, and styledReport() sets up the engine's side of them.
 */
#include "EngineFixture.h"

#include "reports/kit/layout/ItemStyles.h"
#include "reports/kit/styles/StyleDictionary.h"

#include "platform/runtime/OrvException.h"
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/IMetadata.h"
#include "reports/kit/document/INameLookup.h"
#include "reports/kit/document/ImageItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/RoundRectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/layout/PrintBand.h"
#include "reports/kit/layout/PrintConstant.h"
#include "reports/kit/layout/PrintField.h"
#include "reports/kit/layout/PrintImage.h"
#include "reports/kit/layout/PrintLine.h"
#include "reports/kit/layout/PrintRect.h"
#include "reports/kit/layout/PrintSelectionRect.h"

#include <QJsonDocument>

using namespace enginetest;
using namespace RKT_Doriza;
using PAF_PrintKit::PrintBand;
using PAF_PrintKit::PrintField;

namespace {

// An engine with the template's styles set up, as a run has them.
std::unique_ptr<Report> styledReport(const QJsonArray& styles = {})
{
    // There is no data source and the template is empty, so whatever else a test needs from the
    // report it sets by hand.
    auto report = std::make_unique<Report>(nullptr, QJsonObject());
    report->SetupDorizaStyles(styles);
    // A width of 612 less two margins of 36 leaves 540, which is where the band's border lines end
    // in the row test below.
    report->dPageWidthPt = 612;
    report->dLeftMarginPt = report->dRightMarginPt = 36;
    return report;
}

QString geometry(const ItemPtr& item)
{
    // A line is tried first because its two end points tell which way it runs; a left, top, width
    // and height would lose that.
    if (const auto line = std::dynamic_pointer_cast<LineItem>(item))
        return QString("line %1,%2-%3,%4").arg(line->X1()).arg(line->Y1()).arg(line->X2()).arg(line->Y2());
    const Rect r = item->Bounds();
    return QString("rect %1,%2 %3x%4").arg(r.Left()).arg(r.Top()).arg(r.Width()).arg(r.Height());
}

QStringList geometries(const ItemList& items)
{
    QStringList all;
    for (const auto& item : items)
        all << geometry(item);
    return all;
}

} // namespace

TEST(ItemsTest, TextBordersLieOutsideTheTextBox)
{
    auto report = styledReport();
    PAF_PrintKit::PrintText text;
    text.Left = 10;
    text.Top = 20;
    text.Width = 100;
    text.Height = 15;
    text.Border = true;
    text.BorderColor = FwColor(0xFF, 0, 0);
    text.BorderWeight = 0;
    // The text covers 10,20 to 110,35. Type 0 gives a line one point above it and one point past
    // each side, 9,19 to 111,19. Type 1 puts the line below, at 35 + 1 = 36, and doubling adds
    // another two points further out, at 38. Type 2 frames the box, and doubling moves each edge
    // out by 2, so 101x16 at 9,19 gains a partner of 105x20 at 7,17. Type 3 draws nothing.
    const std::tuple<int, bool, QStringList> cases[] = {
        {0, false, {"line 9,19-111,19"}},
        {1, true, {"line 9,36-111,36", "line 9,38-111,38"}},
        {2, true, {"rect 9,19 101x16", "rect 7,17 105x20"}},
        {3, true, {}},
    };
    for (const auto& [type, twice, expected] : cases) {
        text.BorderType = type;
        text.BorderDouble = twice;
        ItemList items;
        report->ProcessTextBorderItems(text, items);
        EXPECT_EQ(geometries(items), expected) << type;
        for (const auto& item : items) {
            // A border weight of 0 reaches the item as 0 and is not raised to some minimum. The
            // border colour goes to the line, while the fill stays 0xFFFFFFFF.
            EXPECT_EQ(item->Style()->LineWidth(), 0);
            EXPECT_EQ(item->Style()->LineColor(), FwColor(0xFF, 0, 0));
            EXPECT_EQ(item->Style()->FillColor().ToInteger(), 0xFFFFFFFFu);
        }
    }
    text.Border = false;
    ItemList none;
    report->ProcessTextBorderItems(text, none);
    EXPECT_TRUE(none.empty());
}

TEST(ItemsTest, DatesFollowTheirFormatNames)
{
    auto report = styledReport();
    // The afternoon hour and the single-digit month and day make clock style and zero padding
    // visible: 2:07 PM against 14:07:09, and 3/5/21 against 2021-03-05.
    const QDateTime at(QDate(2021, 3, 5), QTime(14, 7, 9));
    {
        ScopedLocale locale("en_US");
        // In a D_ or T_ name the date style comes first and the time style second, and None leaves
        // that half out: T_NoneShort prints only the time, D_ShortNone only the date. The SQL
        // names match in any letter case. An unknown style gives an empty text, not an error.
        const std::pair<const char*, const char*> cases[] = {
            {"SQL_Date", "2021-03-05"},
            {"sql_date", "2021-03-05"},
            {"SQL_Time", "14:07:09"},
            {"SQL_Timestamp", "2021-03-05 14:07:09"},
            {"T_NoneShort", "2:07 PM"},
            {"T_NoneMedium", "2:07:09 PM"},
            {"D_ShortNone", "3/5/21"},
            {"D_LongNone", "March 5, 2021"},
            {"D_FullNone", "Friday, March 5, 2021"},
            {"TS_DorizAhort", "3/5/21 2:07 PM"},
            {"D_Whatever", ""},
        };
        for (const auto& [format, text] : cases)
            EXPECT_EQ(report->DateFormatLocale(format, at).toStdString(), text) << format;
    }
    {
        // Each locale object ends with its block, before the next one is made. The same format
        // names now give a 24-hour clock and the day before the month.
        ScopedLocale locale("de_DE");
        EXPECT_EQ(report->DateFormatLocale("T_NoneShort", at).toStdString(), "14:07");
        EXPECT_EQ(report->DateFormatLocale("TS_ShortMedium", at).toStdString(), "05.03.21 14:07:09");
        EXPECT_EQ(report->DateFormatLocale("D_LongNone", at).toStdString(), "5. März 2021");
    }
    // A missing date is an error even under a known format name, unlike an unknown format name
    // with a date, which gives an empty text.
    EXPECT_THROW(report->DateFormatLocale("SQL_Date", std::nullopt), NilObjectException);
}

TEST(ItemsTest, FieldValuesTakeTheFieldsKindAndFormat)
{
    // Built as a report run builds them, with the styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    // The expected texts depend on this locale: the comma and point of 1,234.50 and the
    // month-first order of 3/5/21.
    ScopedLocale locale("en_US");
    auto report = styledReport();
    const PrintBand band;
    struct Case {
        QJsonObject field;
        QVariant value;
        const char* shown;
    };
    // Without a format the text is trimmed. A number format reads the value as a number first, so
    // "1234.5" becomes 1,234.50 and an empty text becomes 0.00, whereas a date format leaves an
    // empty text empty. FieldType 4 picks the CheckTrue or CheckFalse text, with 0 counting as
    // false. An aggregate shows nothing here although the record holds 7.
    const Case cases[] = {
        {Field("f", "F"), "  A1  ", "A1"},
        {With(Field("f", "F"), {{"FieldType", 1}}), 1234.5, "1234.5"},
        {With(Field("f", "F"), {{"Format", "#,##0.00"}}), "1234.5", "1,234.50"},
        {With(Field("f", "F"), {{"Format", "#,##0.00"}}), "", "0.00"},
        {With(Field("f", "F"), {{"Format", "d_shortnone"}}), "2021-03-05 14:07:09", "3/5/21"},
        {With(Field("f", "F"), {{"Format", "D_ShortNone"}}), "", ""},
        {With(Field("f", "F"), {{"Format", "D_Nothing"}}), "2021-03-05", ""},
        {With(Field("f", "F"), {{"FieldType", 4}}), true, "yes"},
        {With(Field("f", "F"), {{"FieldType", 4}}), 0, "no"},
        {With(Field("f", "F"), {{"Aggregate", "Sum"}, {"Format", "0.0"}}), 7, ""},
    };
    for (const Case& c : cases) {
        // The check texts are added to every case, which also shows that fields of another type
        // ignore them.
        QJsonObject object = With(c.field, {{"CheckTrue", "yes"}, {"CheckFalse", "no"}});
        const PrintField field(object);
        Dictionary record;
        record.SetValue("F", c.value);
        const ItemList items = report->CreateItems(field, band, &record);
        // This has to stop the test, since back() on an empty list is undefined. The text is
        // looked for at the end because a background rectangle, when there is one, comes before
        // it.
        ASSERT_FALSE(items.empty());
        const auto text = std::dynamic_pointer_cast<TextItem>(items.back());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Text().toStdString(), c.shown) << QJsonDocument(object).toJson().toStdString();
        EXPECT_EQ(text->FieldName().toStdString(), "F");
    }
    // An aggregate field makes its item even though the record lacks F. The item carries the
    // function name and the number format, so both can still be read from it after layout.
    const PrintField aggregate(With(Field("f", "F"), {{"Aggregate", "Sum"}, {"Format", "0.0"}}));
    const Dictionary lacking;
    const auto marked = report->CreateItems(aggregate, band, &lacking).back();
    EXPECT_EQ(marked->Aggregate().toStdString(), "Sum");
    EXPECT_EQ(marked->Formatting().toStdString(), "0.0");
    // A plain field reads its alias only: a record without it fails.
    EXPECT_THROW(report->CreateItems(PrintField(Field("f", "F")), band, &lacking), KeyNotFoundException);

    // Without a record the plain and number paths keep the layout's text; the
    // paths that must read a value raise the missing-object error.
    for (const char* format : {"", "#,##0"})
        EXPECT_EQ(std::dynamic_pointer_cast<TextItem>(
                      report->CreateItems(PrintField(With(Field("f", "F"), {{"Format", format}})), band, nullptr).back())
                      ->Text()
                      .toStdString(),
                  "F");
    // FieldType 2, 3 and 4 and a date format each need the value itself, so a null record cannot
    // fall back to the layout's text.
    const QJsonObject reading[] = {
        With(Field("f", "F"), {{"FieldType", 2}}),
        With(Field("f", "F"), {{"FieldType", 3}}),
        With(Field("f", "F"), {{"FieldType", 4}, {"CheckFalse", "no"}}),
        With(Field("f", "F"), {{"Format", "SQL_Date"}}),
    };
    for (const QJsonObject& object : reading)
        EXPECT_THROW(report->CreateItems(PrintField(object), band, nullptr), NilObjectException)
            << QJsonDocument(object).toJson().toStdString();

    // A barcode is made whatever its value, a nothing value encoding the empty text.
    Dictionary nothing;
    // The key F is present here and holds a null value. That differs from the record without the
    // key, which made the plain field fail above.
    nothing.SetValue("F", QVariant());
    const auto blank = report->CreateItems(PrintField(With(Field("f", "F"), {{"FieldType", 3}})), band, &nothing);
    ASSERT_EQ(blank.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<BarcodeItem>(blank[0])->Text().toStdString(), "");

    Dictionary code;
    code.SetValue("F", "ABC-1");
    const auto barcode
        = report->CreateItems(PrintField(With(Field("f", "F"), {{"FieldType", 3}, {"BarcodeFormat", 2}})), band, &code);
    ASSERT_EQ(barcode.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<BarcodeItem>(barcode[0])->Text().toStdString(), "ABC-1");
    EXPECT_EQ(std::dynamic_pointer_cast<BarcodeItem>(barcode[0])->BarcodeFormat(), 2);
}

TEST(ItemsTest, StaticItemsTakeTheirStyleBackgroundAndConstant)
{
    // The two fills decide whether a background is made: the text styled Shaded comes with a
    // rectangle behind it, the one styled Plain comes alone.
    const QJsonObject shadedStyle{{"Name", "Shaded"}, {"FillColor", "&hFF000000"}};
    const QJsonObject plainStyle{{"Name", "Plain"}, {"FillColor", "&h00FFFFFF"}};
    // Built as a report run builds them, with the template's styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(PAF_PrintKit::TemplateStyleSnapshot(QJsonArray{shadedStyle, plainStyle}));
    auto report = styledReport({shadedStyle, plainStyle});
    const PrintBand band;
    auto textOf = [&](const QJsonObject& object) { return report->CreateItems(PAF_PrintKit::PrintText(object), band); };

    // A style name matches in any letter case; an unknown or empty one gives the default style.
    const auto shaded = textOf(With(Text("t", "x", 10, 20, 100, 15), {{"style", "shaded"}}));
    ASSERT_EQ(shaded.size(), 2u);
    EXPECT_EQ(geometry(shaded[0]).toStdString(), "rect 10,20 100x15");
    EXPECT_EQ(shaded[0]->Style()->LineWidth(), 0);
    // The text points to the very rectangle that stands before it in the list, not to a copy. The
    // rectangle comes first so that it is drawn beneath the text.
    EXPECT_EQ(std::dynamic_pointer_cast<TextItem>(shaded[1])->oBackgroundRect, shaded[0]);
    EXPECT_EQ(textOf(With(Text("t", "x"), {{"style", "Plain"}})).size(), 1u);
    const auto unknown = textOf(With(Text("t", "x"), {{"style", "Nope"}}));
    const auto blank = textOf(With(Text("t", "x"), {{"style", ""}}));
    EXPECT_EQ(unknown.back()->Style(), blank.back()->Style());
    // The default style is stored under an all-lowercase key.
    EXPECT_EQ(unknown.back()->Style(), report->dictDorizaStyles->value("defaultstyle"));

    // Growing text wraps and its background takes the wrapped height.
    const auto grown
        = textOf(With(Text("t", QString("word ").repeated(40), 0, 0, 60, 10), {{"style", "Shaded"}, {"canGrow", true}}));
    const auto grownText = std::dynamic_pointer_cast<TextItem>(grown.back());
    EXPECT_TRUE(grownText->WrapLines());
    EXPECT_GT(grown.front()->Bounds().Height(), 10);
    EXPECT_EQ(grown.front()->Bounds().Height(), grownText->Bounds().Height());

    // Constants: trimmed keys, letter case ignored; an unknown key shows nothing;
    // without constants the item's own text.
    const QJsonObject constant{{"type", "constant"}, {"constant", "  venue "}, {"position", QJsonArray{0, 0, 50, 10}}};
    // The lambda holds the report by reference and asks it afresh on each call, so the dictionary
    // installed between the calls below changes the result for the same layout object.
    auto constantText = [&](const QJsonObject& object) {
        return std::dynamic_pointer_cast<TextItem>(report->CreateItems(PAF_PrintKit::PrintConstant(object), band).back())->Text();
    };
    // This empty text is the item's own, as no constants are set yet. The empty text for "other"
    // further down comes from a lookup that finds no such key.
    EXPECT_EQ(constantText(constant).toStdString(), "");
    report->dictMetadata = std::make_shared<Dictionary>();
    report->dictMetadata->SetValue("Venue", "Hall");
    EXPECT_EQ(constantText(constant).toStdString(), "Hall");
    EXPECT_EQ(constantText(With(constant, {{"constant", "other"}})).toStdString(), "");

    PAF_PrintKit::PrintRect rect;
    // Only the corner height changes between the two checks: 4 gives a rounded rectangle and 0 a
    // plain one.
    rect.CornerHeight = 4;
    EXPECT_TRUE(std::dynamic_pointer_cast<RoundRectItem>(report->CreateItems(rect, band).front()));
    rect.CornerHeight = 0;
    EXPECT_TRUE(std::dynamic_pointer_cast<RectItem>(report->CreateItems(rect, band).front()));
    // For a line the four position numbers are two end points, not left, top, width and height.
    // This one runs up and to the left, and its points keep their order.
    const auto line = report->CreateItems(PAF_PrintKit::PrintLine(QJsonObject{{"position", QJsonArray{100, 50, 10, 5}}}), band);
    EXPECT_EQ(geometry(line.front()).toStdString(), "line 100,50-10,5");
    // A selection rectangle adds nothing to the printed page.
    EXPECT_TRUE(report->CreateItems(PAF_PrintKit::PrintSelectionRect(), band).empty());
    // Stored pictures are named, never reached by a path.
    EXPECT_TRUE(report->CreateItems(PAF_PrintKit::PrintImage(QJsonObject{{"name", "../../x"}}), band, nullptr).empty());
    // A negative size is refused by the document model.
    EXPECT_THROW(textOf(Text("t", "x", 0, 0, -1, 10)), RuntimeException);
}

TEST(ItemsTest, ARowHoldsSpacersItemsAndBordersWithTheirMarks)
{
    // Built as a report run builds them, with the styles it installs.
    const PAF_PrintKit::ScopedStyleSnapshot styles(std::make_shared<PAF_PrintKit::StyleDictionary>());
    auto report = styledReport();
    // The band is declared 20 high, but its last text starts at 20 and is 10 high, so the content
    // reaches down to 30. The first two texts ask for a border and only the first is visible.
    const auto band = std::make_shared<PrintBand>(
        Band("Body", 0,
             {With(Text("t", "Hello", 10, 5, 100, 15), {{"Format", "D_ShortNone"}, {"Border", true}}),
              With(Text("hidden", "Secret", 10, 15, 100, 10), {{"visible", false}, {"Border", true}}),
              With(Text("tall", "Tall", 0, 20, 10, 10), {})},
             {{"height", 20}, {"borderTop", true}, {"borderBottom", true}, {"fillcolor", "&h00112233"}}));
    // The cast gives the null record a type, so the overload taking a Dictionary is chosen. A null
    // record is enough because the band holds plain texts and no fields.
    const auto row = report->CreateRow(static_cast<const Dictionary*>(nullptr), band, true);
    const ItemList items = row->Items();
    // The order matters, as the checks below go by index. The border of "t" comes just before its
    // text, and the rectangle 0x20 keeps the band's declared height. The band's own borders come
    // last, from 0 to 540; the bottom one lies at 30 - 1 = 29, following the tallest content and
    // not the declared 20.
    EXPECT_EQ(geometries(items), (QStringList{"rect 0,0 0x1", "line 9,4-111,4", "rect 10,5 100x15", "rect 10,15 100x10",
                                              "rect 0,20 10x10", "rect 0,0 0x20", "line 0,0-540,0", "line 0,29-540,29"}))
        << geometries(items).join("; ").toStdString();
    EXPECT_EQ(items[0]->Style()->FillColor().ToInteger(), 0x00112233u);
    // The border line is tagged with the name of the text it belongs to, which ties the two
    // together once they are separate items.
    EXPECT_EQ(items[1]->Tag().toString().toStdString(), "t");
    // The date format travels as metadata that can be asked by name. A text without a format, such
    // as items[4], gets no metadata at all, so callers must expect null.
    const auto dated = std::dynamic_pointer_cast<INameLookup>(items[2]->Metadata());
    ASSERT_TRUE(dated);
    EXPECT_EQ(dated->Lookup("DateFormat", {}).toString().toStdString(), "D_ShortNone");
    EXPECT_FALSE(items[4]->Metadata());
    // The hidden text keeps its place in the band's colour; its border is dropped.
    EXPECT_EQ(items[3]->Style()->TextColor(), FwColor(0x11, 0x22, 0x33));
    EXPECT_TRUE(row->EvenRow);
}
