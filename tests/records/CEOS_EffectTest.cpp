/*
 * Checks how CEOS_Effect turns its effect number text into an integer, which fields it declares,
 * and whether a filled record survives a save and a reload. The field list is held against a
 * literal list for order, then against the columns of MA2_Effect for completeness. The round trip
 * works on a show database of its own and finds the saved row again by UUID.
 */
#include "records/console/CEOS_Effect.h"

#include "db/TestShowDocument.h"
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct NumberCase {
    const char* text;
    int64_t numeric;
};
void PrintTo(const NumberCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class CEOS_EffectNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CEOS_EffectNumber, CutsTowardZero)
{
    EXPECT_EQ(CEOS_Effect::EffectNumberAsNumeric(QString::fromUtf8(GetParam().text)), GetParam().numeric);
}

// The leading number counts, so "7x" gives 7, while "abc" and "" give 0. A value too large for the
// type, 1e300, stops at INT64_MAX.
INSTANTIATE_TEST_SUITE_P(Cases, CEOS_EffectNumber,
                         ::testing::Values(NumberCase{"12", 12}, NumberCase{"3.7", 3}, NumberCase{"-2.5", -2}, NumberCase{"", 0},
                                           NumberCase{"abc", 0}, NumberCase{"7x", 7}, NumberCase{"1e300", INT64_MAX}));

} // namespace

namespace {

TEST(CEOS_EffectFields, DeclaredOrder)
{
    QStringList names;
    for (const auto& f : CueRecordsTestSupport::FieldList(CEOS_Effect::Fields()))
        names << f.first;
    EXPECT_EQ(names,
              (QStringList{"Effect_Number", "Effect_NumberAsNumeric", "UUID", "Effect_Name", "Effect_Default_Speed",
                           "Effect_NumLines", "Effect_EffectLine_UUID_List", "Effect_Default_Auto_Start",
                           "Effect_Default_Auto_Stop", "Effect_Default_Off_On_Overwritten", "Effect_Default_On_Off_Time"}));
}

} // namespace

namespace {

TEST(CEOS_EffectFields, EveryColumnOfTheShowTableIsAField)
{
    // Both sides are sorted, so order plays no part here. Console_UID has no field in the record
    // and is named to keep it out of the comparison.
    EXPECT_EQ(CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::FieldList(CEOS_Effect::Fields())),
              CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::SchemaFields("MA2_Effect", {"Console_UID"})));
}

} // namespace

namespace {

TEST(CEOS_EffectRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CEOS_Effect written(show.db, "MA2_Effect");
    CueRecordsTestSupport::FillEveryField(written, 7, true);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    EXPECT_FALSE(written.IsNew());

    CEOS_Effect read(written.GetUUID(), show.db, "MA2_Effect");
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

} // namespace
