/*
 * Exercises a band instance (GroupItemPF) by itself, without running a report. Instances come from
 * a template's JSON object, from a PrintBand with a record, or as a copy of another instance, and
 * the tests compare the settings, the kept record and the items that result. Items are appended by
 * hand, and GetGroupHeight then rewrites the instance's own item list, so layout is judged by
 * reading that list back. The helpers below build the items and turn a row into "text@top"
 * strings, which lets one comparison check order, content and position together.
 */
#include "EngineFixture.h"

#include "platform/runtime/OrvException.h"
#include "reports/kit/document/BarcodeItem.h"
#include "reports/kit/document/LineItem.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "reports/kit/engine/RecordSetRKT.h"
#include "reports/kit/layout/PrintBand.h"

using namespace enginetest;
using namespace RKT_Doriza;

namespace {

// A new style object per item keeps one item's settings out of another's. An empty field name
// makes a constant text, a distinction FieldsHaveValue depends on.
std::shared_ptr<TextItem> text(const QString& shown, double top, const QString& field = {}, double height = 10)
{
    auto style = std::make_shared<StyleSet>();
    style->TextFont(QStringLiteral("Arial"));
    style->TextSize(10.0);
    auto item = std::make_shared<TextItem>(shown, 0, top, 60, height, style);
    item->FieldName(field);
    return item;
}

// The visible flag has to be given: a band object without it makes a row whose Visible is false,
// as the first test shows.
GroupItemPFPtr instance(const QString& type = "Body")
{
    return std::make_shared<GroupItemPF>(QJsonValue(QJsonObject{{"type", type}, {"visible", true}}));
}

// Items that are not texts are left out. QString::number keeps six significant digits, so expected
// tops must be formatted by the same call to match.
QStringList texts(const GroupItemPF& row)
{
    QStringList all;
    for (const auto& item : row.Items())
        if (const auto t = std::dynamic_pointer_cast<TextItem>(item))
            all << t->Text() + "@" + QString::number(t->Bounds().Top());
    return all;
}

} // namespace

TEST(BandInstanceTest, TheTemplatesBandObjectGivesTheSettingsWithoutItems)
{
    const GroupItemPF row(QJsonValue(QJsonObject{{"type", "Break"},
                                                 {"groupBy", "Rig.Position"},
                                                 {"alternate", true},
                                                 {"fillcolor", "&h00112233"},
                                                 {"pageBreak", true},
                                                 {"repeatEachPage", true},
                                                 {"borderTop", true}}));
    EXPECT_EQ(row.GroupType.toStdString(), "Break");
    EXPECT_EQ(row.GroupByField.toStdString(), "Rig.Position");
    EXPECT_TRUE(row.AlternateColors && row.PageBreak && row.RepeatEachPage && row.BorderTop);
    EXPECT_FALSE(row.BorderBottom);
    // The template's "fillcolor" lands in EvenColor; OddColor, which the object does not mention,
    // stays at 0xFFFFFFFF.
    EXPECT_EQ(row.EvenColor.ToInteger(), 0x00112233u);
    EXPECT_EQ(row.OddColor.ToInteger(), 0xFFFFFFFFu);
    EXPECT_EQ(row.Index, -1);
    EXPECT_FALSE(row.Visible);
    EXPECT_TRUE(row.Items().empty());
    EXPECT_TRUE(row.dictRecordSetValues.Keys().isEmpty());
    // The reader's own key wins over the template's.
    EXPECT_EQ(GroupItemPF(QJsonValue(QJsonObject{{"groupby", "A"}, {"groupBy", "B"}})).GroupByField.toStdString(), "A");
    // An array in place of the band object is refused with an exception, not read as a band with
    // default settings.
    EXPECT_THROW(GroupItemPF(QJsonValue(QJsonArray{})), TypeMismatchException);
}

TEST(BandInstanceTest, QuestionsAboutItemsCountOnlyWhatShows)
{
    // None of the first four items counts for HasItems, although Items() still lists them: the
    // questions look at what would show, not at the size of the list.
    auto row = instance();
    row->Append(std::make_shared<RectItem>(0, 0, 0, 1));
    row->Append(text("", 0, "F"));
    row->Append(text("", 0));
    row->Append(std::make_shared<RectItem>(0, 0, 0, 20));
    EXPECT_FALSE(row->HasItems());
    EXPECT_EQ(row->Items().size(), 4u);
    EXPECT_FALSE(row->FieldsHaveValue());
    EXPECT_FALSE(row->HasGrowableItems());

    // A constant text shows, but has no field name, so it cannot make FieldsHaveValue true.
    row->Append(text("Constant", 0));
    EXPECT_TRUE(row->HasItems());
    EXPECT_FALSE(row->FieldsHaveValue());
    // A single blank is a value: the text is not trimmed before the question is answered.
    row->Append(text(" ", 0, "F"));
    EXPECT_TRUE(row->FieldsHaveValue());
    // Index 1 is the empty text of field F, after the first rectangle. It counts as growable even
    // though it shows nothing.
    std::static_pointer_cast<TextItem>(row->Items()[1])->AutoAdjustHeight(true);
    EXPECT_TRUE(row->HasGrowableItems());

    // The band type is matched without regard to case, and a summary or break band is not taken
    // for a header or footer.
    EXPECT_TRUE(instance("reportfooter")->IsHeaderFooter());
    EXPECT_TRUE(instance("Header")->IsHeaderFooter());
    EXPECT_FALSE(instance("Grand Summary Trailing")->IsHeaderFooter());
    EXPECT_FALSE(instance("Break")->IsHeaderFooter());
}

// The number passed is a distance, not a new top: the line's ends go from 10 and 30 to 15 and 35,
// and the text goes from 10 to 5 with -5.
TEST(BandInstanceTest, SetItemTopMovesShapesAndTextsButNotBarcodes)
{
    auto barcode = std::make_shared<BarcodeItem>(0, 10, 50, 20);
    GroupItemPF::SetItemTop(barcode, 5);
    EXPECT_EQ(barcode->Bounds().Top(), 10);
    auto line = std::make_shared<LineItem>(0, 10, 50, 30);
    GroupItemPF::SetItemTop(line, 5);
    EXPECT_EQ(line->Y1(), 15);
    EXPECT_EQ(line->Y2(), 35);
    auto t = text("x", 10);
    GroupItemPF::SetItemTop(t, -5);
    EXPECT_EQ(t->Bounds().Top(), 5);
    // A null item is accepted and nothing happens; the test passes if the call returns.
    GroupItemPF::SetItemTop(nullptr, 5);
}

TEST(BandInstanceTest, GroupHeightFlowsRowsBelowAGrowingText)
{
    auto row = instance();
    auto grows = text(QString("A long note that wraps ").repeated(8), 0);
    grows->WrapLines(true);
    grows->AutoAdjustHeight(true);
    // Bounds() follows the wrapped text while Height() keeps the 10 it was made with. The
    // difference is how far the rows below must move, and the assertion stops the test if the text
    // did not grow at all.
    const double excess = grows->Bounds().Height() - grows->Height();
    ASSERT_GT(excess, 0);
    row->Append(text("left", 0));
    row->Append(grows);
    row->Append(text("below", 20));
    row->Append(text("", 20));
    // A top of 20.001 already starts a row of its own. In one row with "below" the order would be
    // reversed and "near" would come first.
    row->Append(text("near", 20.001));
    // Called for its effect on the row's items: they are reordered, moved and thinned out in
    // place.
    row->GetGroupHeight(0);
    // Rows from the top; within a row the former order reversed; empty texts gone.
    const QStringList laid = texts(*row);
    ASSERT_EQ(laid.size(), 4) << laid.join("; ").toStdString();
    EXPECT_TRUE(laid[0].endsWith("@0"));
    EXPECT_EQ(laid[1].toStdString(), "left@0");
    EXPECT_EQ(laid[2].toStdString(), "below@" + QString::number(20 + excess).toStdString());
    EXPECT_EQ(laid[3].toStdString(), "near@" + QString::number(20.001 + excess).toStdString());

    // An emptied growing text pulls the rows below it up by its height.
    auto shrinking = instance();
    auto empty = text("", 0, {}, 8);
    empty->AutoAdjustHeight(true);
    shrinking->Append(empty);
    shrinking->Append(text("next", 30));
    // The argument moves the rows as well: 30 + 10 for the offset - 8 for the emptied text gives
    // 32.
    shrinking->GetGroupHeight(10);
    EXPECT_EQ(texts(*shrinking), QStringList{"next@32"});

    // Without items of its own the band takes the given list, less empty texts.
    auto bare = instance();
    ItemList given{text("kept", 3), text("", 4)};
    // Items taken over from the given list keep their tops: "kept" stays at 3 although 5 is
    // passed.
    bare->GetGroupHeight(5, &given);
    EXPECT_EQ(texts(*bare), QStringList{"kept@3"});
}

TEST(BandInstanceTest, ARowIsKeptByFieldNameWhateverItsCaseAndALaterColumnWins)
{
    PAF_PrintKit::PrintBand band;
    band.BandType = "Body";
    band.GroupBy = "Rig.Position";
    band.Index = 7;
    band.Visible = true;
    // "Name" and "name" fall on one key, so three columns leave two keys and "second" replaces
    // "first".
    const RecordSetRKT joined({"Name", "name", "Unit"}, {{"first", "second", 12}});
    const GroupItemPF fromRecords(band, joined);
    EXPECT_EQ(fromRecords.GroupType.toStdString(), "Body");
    EXPECT_EQ(fromRecords.GroupByField.toStdString(), "Rig.Position");
    EXPECT_EQ(fromRecords.Index, 7);
    EXPECT_TRUE(fromRecords.Visible);
    EXPECT_FALSE(fromRecords.EvenRow);
    EXPECT_EQ(fromRecords.dictRecordSetValues.Keys().size(), 2);
    EXPECT_EQ(fromRecords.dictRecordSetValues.Value("NAME").toString().toStdString(), "second");
    EXPECT_EQ(fromRecords.dictRecordSetValues.Value("unit").toInt(), 12);

    // No row, or a record set without fields, is an empty row, never a missing one.
    EXPECT_TRUE(GroupItemPF(band, static_cast<const Dictionary*>(nullptr)).dictRecordSetValues.Keys().isEmpty());
    // A record set can hold a row and still have no columns; that too gives an empty dictionary.
    EXPECT_TRUE(GroupItemPF(band, RecordSetRKT({}, {{}})).dictRecordSetValues.Keys().isEmpty());
}

TEST(BandInstanceTest, ACopyKeepsTheSettingsAndRecordAndClonesTheItemsBare)
{
    auto row = instance("Break");
    row->GroupByField = "G";
    row->RepeatEachPage = true;
    row->Index = 3;
    row->dictRecordSetValues.SetValue("G", "a");
    auto field = text("a", 0, "G");
    field->Aggregate("Sum");
    field->Formatting("0.0");
    field->Tag("t");
    row->Append(field);

    // The cast to a pointer to const selects the copying constructor and shows that the source row
    // need not be writable.
    const GroupItemPF copy(std::const_pointer_cast<const GroupItemPF>(row));
    EXPECT_EQ(copy.GroupByField.toStdString(), "G");
    EXPECT_TRUE(copy.RepeatEachPage);
    EXPECT_EQ(copy.Index, 3);
    EXPECT_EQ(copy.dictRecordSetValues.Value("G").toString().toStdString(), "a");
    ASSERT_EQ(copy.Items().size(), 1u);
    const auto clone = std::dynamic_pointer_cast<TextItem>(copy.Items().front());
    ASSERT_TRUE(clone);
    // The clone is a separate object, so later changes to the copy's text do not reach the
    // original row.
    EXPECT_NE(clone, field);
    EXPECT_EQ(texts(copy), QStringList{"a@0"});
    // A text item's copy keeps its field name and leaves its other marks empty.
    EXPECT_EQ(clone->FieldName().toStdString(), "G");
    EXPECT_TRUE(clone->Aggregate().isEmpty() && clone->Formatting().isEmpty());
    EXPECT_FALSE(clone->Tag().isValid());
}
