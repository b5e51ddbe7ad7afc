/*
 * Checks the values behind report items: how values are normalised, how metadata and style sets
 * store them by name, and how a style value is looked up through nested styles. NormalizeValue is
 * the common gate; metadata and styles refuse the kinds that it refuses. Names are compared
 * ignoring case in both. The tests also fix what happens on failure, where the old content has to
 * stay as it was, and the small number helpers that compare, round and print doubles.
 */
#include "reports/kit/document/MetadataArray.h"
#include "reports/kit/document/Pair.h"
#include "reports/kit/document/RectItem.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

using namespace RKT_Doriza;

namespace {

// Starts from a text that no caller expects, so a call that answers true without writing its
// result is noticed.
Variant normalized(const Variant& value)
{
    Variant out = QStringLiteral("untouched");
    EXPECT_TRUE(NormalizeValue(value, out));
    return out;
}

TEST(ReportValues, NormalizeKeepsPlainKindsAndTurnsOtherNumbersIntoDoubles)
{
    // An int becomes a 64-bit integer, but a 64-bit integer becomes a double. Normalising the same
    // value twice therefore changes its type, which the test on adding metadata relies on.
    EXPECT_EQ(normalized(int(7)).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_EQ(normalized(int(7)).toLongLong(), 7);
    EXPECT_EQ(normalized(qlonglong(7)).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(normalized(1.5f).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(normalized(1.5f).toDouble(), 1.5);
    EXPECT_EQ(normalized(QStringLiteral("12")).metaType(), QMetaType::fromType<QString>());
    EXPECT_EQ(normalized(true).metaType(), QMetaType::fromType<bool>());
    EXPECT_EQ(normalized(ColorValue(FwColor(1, 2, 3))).value<FwColor>(), FwColor(1, 2, 3));
    // An invalid value is accepted and stays invalid; it is not one of the refused kinds.
    EXPECT_FALSE(normalized(Variant()).isValid());

    // Pictures, dates and style sets are refused. The target keeps its 5, so a caller can keep
    // using the old value after a refusal.
    Variant out = 5;
    EXPECT_FALSE(NormalizeValue(QVariant::fromValue(FwPicture()), out));
    EXPECT_FALSE(NormalizeValue(QDateTime::currentDateTime(), out));
    EXPECT_FALSE(NormalizeValue(QVariant::fromValue(std::make_shared<StyleSet>()), out));
    EXPECT_EQ(out.toInt(), 5);
}

TEST(ReportMetadata, NamesKeepTheirFirstSpellingAndPlaceWithTheLastValue)
{
    MetadataArray metadata({MakePair(QStringLiteral("A"), QStringLiteral("x")),
                            MakePair(QStringLiteral("b"), QStringLiteral("y")),
                            MakePair(QStringLiteral("a"), QStringLiteral("z"))});
    // The third pair finds the entry of the first, since "a" equals "A" here. It replaces the
    // value with "z" but neither moves nor renames the entry.
    EXPECT_EQ(metadata.Keys(), QStringList({"A", "b"}));
    EXPECT_EQ(metadata.Value(QStringLiteral("a")).toString(), QStringLiteral("z"));
    EXPECT_EQ(metadata.Value(QStringLiteral("B")).toString(), QStringLiteral("y"));
    EXPECT_THROW(metadata.Value(QStringLiteral("c")), KeyNotFoundException);

    // Names need not be texts: the number 3 becomes "3" and an invalid value becomes the empty
    // name.
    MetadataArray odd({MakePair(3, 1), MakePair(Variant(), 2), MakePair(QStringLiteral("n"), Variant())});
    EXPECT_EQ(odd.Keys(), QStringList({"3", "", "n"}));
    EXPECT_EQ(odd.Lookup(QString(), 0).toLongLong(), 2);
    EXPECT_TRUE(odd.HasKey(QStringLiteral("n")));
    // The name is present with an invalid value, and that value is answered. The default of 5 is
    // for missing names alone.
    EXPECT_FALSE(odd.Lookup(QStringLiteral("n"), 5).isValid());
    // Clearing the answered list must not reach into the metadata, so Keys gives the caller a list
    // of its own.
    QStringList keys = odd.Keys();
    keys.clear();
    EXPECT_EQ(odd.Keys().size(), 3);
}

TEST(ReportMetadata, RefusedValuesAndNilPairsBuildNothing)
{
    EXPECT_THROW(MetadataArray({MakePair(QStringLiteral("p"), QVariant::fromValue(FwPicture()))}), TypeMismatchException);
    // A null pair raises a different exception from a refused value, so callers can tell the two
    // apart.
    EXPECT_THROW(MetadataArray({PairPtr()}), NilObjectException);

    auto item = std::make_shared<RectItem>(0, 0, 1, 1);
    item->AddMetadata({MakePair(QStringLiteral("keep"), 1)});
    // Compares the object and not its content: after a refused add the item still holds the very
    // same metadata, with nothing half merged.
    const IMetadataPtr before = item->Metadata();
    EXPECT_THROW(item->AddMetadata({MakePair(QStringLiteral("p"), QVariant::fromValue(FwPicture()))}), TypeMismatchException);
    EXPECT_EQ(item->Metadata(), before);
}

TEST(ReportMetadata, AddingMakesANewObjectAndItemsNormaliseTheOldValuesAgain)
{
    auto held = std::make_shared<MetadataArray>(PairList{MakePair(QStringLiteral("n"), int(7))});
    const auto merged = std::dynamic_pointer_cast<MetadataArray>(held->AddMetadata({}));
    ASSERT_TRUE(merged);
    // Adding leaves the receiver alone and answers a new object, even when there is nothing to
    // add.
    EXPECT_NE(merged, held);
    // Copied as stored: the 64-bit 7 stays an integer.
    EXPECT_EQ(merged->Value(QStringLiteral("n")).metaType(), QMetaType::fromType<qlonglong>());
    EXPECT_TRUE(std::dynamic_pointer_cast<MetadataArray>(MetadataArray().AddMetadata({}))->Keys().isEmpty());

    auto item = std::make_shared<TextItem>();
    // Adding an empty list to an item without metadata still gives it an object, so Metadata() is
    // no longer null afterwards.
    item->AddMetadata({});
    ASSERT_TRUE(item->Metadata());
    item->AddMetadata({MakePair(QStringLiteral("Format"), QStringLiteral("a")), MakePair(QStringLiteral("count"), int(7))});
    item->AddMetadata({MakePair(QStringLiteral("format"), QStringLiteral("b")), MakePair(QStringLiteral("Extra"), 1.5)});
    const auto names = std::dynamic_pointer_cast<INameLookup>(item->Metadata());
    // "format" updated the entry spelled "Format", and the new name went to the end.
    EXPECT_EQ(names->Keys(), QStringList({"Format", "count", "Extra"}));
    EXPECT_EQ(names->Value(QStringLiteral("FORMAT")).toString(), QStringLiteral("b"));
    // The item's second add passed the stored 64-bit 7 through normalisation again.
    EXPECT_EQ(names->Value(QStringLiteral("count")).metaType(), QMetaType::fromType<double>());
    EXPECT_EQ(names->Value(QStringLiteral("count")).toDouble(), 7.0);
}

TEST(ReportStyles, TypedPropertiesReadTheirDefaultsAndStoreWords)
{
    StyleSet style;
    EXPECT_TRUE(style.Keys().isEmpty());
    // The fill starts out fully transparent, so a shape without a fill style stays open, while
    // line and text colours start at the plain default colour.
    EXPECT_EQ(style.FillColor(), FwColor(0, 0, 0, 255));
    EXPECT_EQ(style.LineColor(), FwColor());
    EXPECT_EQ(style.TextColor(), FwColor());
    EXPECT_EQ(style.LineWidth(), 1);
    EXPECT_EQ(style.TextAlign(), 0);
    EXPECT_EQ(style.TextFont(), QStringLiteral("Arial"));
    EXPECT_EQ(style.TextSize(), 13);
    EXPECT_FALSE(style.TextBold() || style.TextItalic() || style.TextUnderline());
    // Lookup knows nothing of the typed defaults. For a missing size it answers the caller's 10,
    // although TextSize() answers 13.
    EXPECT_EQ(style.Lookup(QStringLiteral("TextSize"), 10).toInt(), 10);

    style.TextAlign(2);
    // Alignment numbers are stored as words, so a reader of the raw value gets "center" and not 2.
    EXPECT_EQ(style.Value(QStringLiteral("textalign")).toString(), QStringLiteral("center"));
    style.TextAlign(7);
    // 7 is no alignment number and is ignored; the earlier 2 stays.
    EXPECT_EQ(style.TextAlign(), 2);
    style.Value(QStringLiteral("TextAlign"), QStringLiteral("Right"));
    EXPECT_EQ(style.TextAlign(), 3);
    style.Value(QStringLiteral("TextAlign"), QStringLiteral("middle"));
    // An unknown word is stored all the same, but the typed property reads it as 0, the default.
    EXPECT_EQ(style.TextAlign(), 0);

    style.Value(QStringLiteral("linewidth"), 1.5f);
    EXPECT_EQ(style.LineWidth(), 1.5);
    EXPECT_TRUE(style.HasKey(QStringLiteral("LineWidth")));
    EXPECT_THROW(style.Value(QStringLiteral("LineWidth"), QVariant::fromValue(FwPicture())), TypeMismatchException);
    // The refused picture must not remove or change the width that was there before.
    EXPECT_EQ(style.LineWidth(), 1.5);
    style.Remove(QStringLiteral("LineWidth"));
    // Removing a name that is already gone does nothing.
    style.Remove(QStringLiteral("LineWidth"));
    EXPECT_FALSE(style.HasStyle(QStringLiteral("LineWidth")));
    // Value without a default raises for a missing name, unlike Lookup and the typed properties.
    EXPECT_THROW(style.Value(QStringLiteral("LineWidth")), KeyNotFoundException);
}

TEST(ReportStyles, ClonesAreIndependent)
{
    auto style = std::make_shared<StyleSet>();
    style->FillColor(FwColor(255, 0, 0));
    style->TextBold(true);
    style->TextFont(QStringLiteral("Courier"));
    style->TextSize(10);
    style->LineWidth(2);
    const StyleSetPtr copy = style->Clone();
    EXPECT_EQ(copy->Keys(), style->Keys());
    // Changing the copy must leave the original bold, which would fail if both shared one store.
    copy->Remove(QStringLiteral("TextBold"));
    EXPECT_TRUE(style->TextBold());
    EXPECT_EQ(copy->FillColor(), FwColor(255, 0, 0));
}

TEST(ReportStyles, LookupTriesTheOwnStyleThenTheStackInnermostFirst)
{
    auto own = std::make_shared<StyleSet>();
    auto outer = std::make_shared<StyleSet>();
    auto inner = std::make_shared<StyleSet>();
    outer->TextSize(20);
    outer->TextFont(QStringLiteral("Times"));
    inner->TextSize(15);
    own->TextSize(13); // equal to the default, still the item's own
    // The outermost style comes first and the innermost last, so the search runs from the back:
    // the size is found as 15 in inner before the 20 in outer.
    const StyleList stack{outer, inner};
    EXPECT_EQ(LookupStyleValue(own, QStringLiteral("TextSize"), 99, &stack).toDouble(), 13);
    EXPECT_EQ(LookupStyleValue(nullptr, QStringLiteral("TextSize"), 99, &stack).toDouble(), 15);
    // Neither the own style nor inner has a font, so the search goes on to outer. The name is
    // matched ignoring case here too.
    EXPECT_EQ(LookupStyleValue(own, QStringLiteral("textfont"), QString(), &stack).toString(), QStringLiteral("Times"));
    EXPECT_EQ(LookupStyleValue(own, QStringLiteral("TextFont"), QStringLiteral("Arial"), nullptr).toString(),
              QStringLiteral("Arial"));
    // No style holds a line colour, so the caller's default comes back as it is, even though 5 is
    // no colour.
    EXPECT_EQ(LookupStyleValue(nullptr, QStringLiteral("LineColor"), 5, &stack).toInt(), 5);
    const StyleList holey{outer, nullptr};
    // The null entry is innermost and is met first; it raises even though outer could have
    // answered.
    EXPECT_THROW(LookupStyleValue(nullptr, QStringLiteral("TextSize"), 1, &holey), NilObjectException);
}

TEST(ReportValues, DoublesCompareWithinOneUnitInTheLastPlaceAndCastsSaturate)
{
    // The next double after 1.0 still counts as equal, the one after that does not. NaN is equal
    // to nothing, itself included.
    EXPECT_TRUE(AlmostEqual(1.0, std::nextafter(1.0, 2.0)));
    EXPECT_FALSE(AlmostEqual(1.0, std::nextafter(std::nextafter(1.0, 2.0), 2.0)));
    EXPECT_FALSE(AlmostEqual(std::nan(""), std::nan("")));
    // Values out of range stop at the ends of the 64-bit range and NaN gives 0, where a plain cast
    // would be undefined. Fractions are cut towards zero, so -0.5 is 0.
    EXPECT_EQ(SaturatedInteger(std::nan("")), 0);
    EXPECT_EQ(SaturatedInteger(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(SaturatedInteger(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SaturatedInteger(-0.5), 0);
    EXPECT_EQ(PlainNumber(37.5), QStringLiteral("37.5"));
    EXPECT_EQ(PlainNumber(50.0), QStringLiteral("50"));
    // Never switches to an exponent, which keeps the output usable where plain digits are needed.
    EXPECT_EQ(PlainNumber(1e21), QStringLiteral("1000000000000000000000"));
    EXPECT_EQ(PlainNumber(0.0000001), QStringLiteral("0.0000001"));
}

} // namespace
