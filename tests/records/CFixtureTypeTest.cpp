/*
 * Checks the fixture-type record: packing its parameter names into one text field and reading them
 * back, its declared fields against the columns of the show table, and storage in a fresh
 * database. AddParameterNames replaces ParameterNames with the names joined by tabs, and
 * GetParameterNames splits that text into a list the caller supplies. NumParameters is a field of
 * its own that packing leaves alone.
 */
#include "records/console/CFixtureType.h"

#include "db/TestShowDocument.h"
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct PackCase {
    const char* label;
    QStringList names;
    QString packed;
    QStringList unpacked; // what GetParameterNames gives a list that held {"x", "y"}
};
void PrintTo(const PackCase& c, std::ostream* os) { *os << c.label; }

class CFixtureTypeNames : public ::testing::TestWithParam<PackCase> {};

TEST_P(CFixtureTypeNames, PackAndUnpackWithTab)
{
    CFixtureType t;
    // No case has seven names, so a count derived from the list would show up here.
    t.NumParameters = 7;
    t.AddParameterNames(GetParam().names);
    EXPECT_EQ(t.ParameterNames, GetParam().packed);
    EXPECT_EQ(t.NumParameters, 7);
    // Filled beforehand to tell a replaced list from an untouched one: empty packed text leaves x
    // and y in place, other text replaces them.
    QStringList got{"x", "y"};
    t.GetParameterNames(got);
    EXPECT_EQ(got, GetParam().unpacked);
}

// No names and one empty name both pack to empty text, so reading back cannot tell them apart. An
// empty name between others survives as two tabs in a row. The labels become part of the test
// names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CFixtureTypeNames,
                         ::testing::Values(PackCase{"three", {"Dim", "Pan", "Tilt"}, "Dim\tPan\tTilt", {"Dim", "Pan", "Tilt"}},
                                           PackCase{"none", {}, "", {"x", "y"}}, PackCase{"one_empty", {""}, "", {"x", "y"}},
                                           PackCase{"empty_middle", {"A", "", "C"}, "A\t\tC", {"A", "", "C"}},
                                           PackCase{"single", {"Dim"}, "Dim", {"Dim"}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CFixtureType, AddParameterNamesReplacesEarlierNames)
{
    CFixtureType t;
    t.AddParameterNames({"A", "B"});
    t.AddParameterNames({"C"});
    EXPECT_EQ(t.ParameterNames, "C");
}

} // namespace

namespace {

TEST(CFixtureTypeFields, DeclaredOrder)
{
    QStringList names;
    for (const auto& f : CueRecordsTestSupport::FieldList(CFixtureType::Fields()))
        names << f.first;
    EXPECT_EQ(names, (QStringList{"UUID", "FixtureTypeName", "FixtureTypeMode", "FixtureTypeIndex", "NumParameters",
                                  "ParameterNames", "PatchPointFixture", "PatchPointIntensity", "PatchPointColour",
                                  "PatchPointBeam", "PatchPointSupply", "NumPatchPoints", "FixtureTypeShortName"}));
}

} // namespace

namespace {

TEST(CFixtureTypeFields, EveryColumnOfTheShowTableIsAField)
{
    // Sorting both sides makes only the content count, not the order. Console_UID is no field of
    // the record, so the schema side must come without it.
    EXPECT_EQ(CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::FieldList(CFixtureType::Fields())),
              CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::SchemaFields("FixtureTypes", {"Console_UID"})));
}

} // namespace

namespace {

TEST(CFixtureTypeRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CFixtureType written(show.db, "FixtureTypes");
    CueRecordsTestSupport::FillEveryField(written, 7, true);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    EXPECT_FALSE(written.IsNew());

    CFixtureType read(written.GetUUID(), show.db, "FixtureTypes");
    // A record that still counts as new was not loaded, and comparing its fields would say nothing
    // about storage.
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

} // namespace
