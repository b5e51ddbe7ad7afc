/*
 * Checks the SQL that PresetDocListQuery::Build makes from a Filter, and the ordering queries and
 * menu names of PresetOrdering. One table of cases feeds a parameterised test, which compares the
 * validity flag, the WHERE text and the kinds of the bound values. The focus filter has a test of
 * its own because its UUID list goes into the text and binds nothing. The tests look at strings
 * alone, so no database is opened.
 */
#include "presets/documentation/PresetDocListQuery.h"
#include "presets/documentation/PresetOrdering.h"

#include <gtest/gtest.h>

namespace {

using PresetDocListQuery::Bind;

struct QueryCase {
    const char* name;
    const char* type;
    const char* value;
    int64_t match;
    bool valid;
    // The channel query must hold the same part after "IsChannelEntry = 1", so one text serves
    // both checks. When it is empty, just the flag itself is looked for.
    QString condition; // the part the preset query holds after "IsChannelEntry = 0"
    std::vector<Bind::Kind> kinds;
    // A null string, written {}, skips the text check.
    QString firstText; // the first bound text, when there is one
};

void PrintTo(const QueryCase& c, std::ostream* os) { *os << c.name; }

class PresetDocListQueryTest : public ::testing::TestWithParam<QueryCase> {};

TEST_P(PresetDocListQueryTest, BindsEveryTypedValue)
{
    const QueryCase& c = GetParam();
    PresetDocListQuery::Filter f;
    f.type = c.type;
    f.value = c.value;
    f.match = c.match;
    const PresetDocListQuery::Query q = PresetDocListQuery::Build(f);
    ASSERT_EQ(q.valid, c.valid);
    // For a refused filter the texts and binds are not looked at.
    if (!c.valid)
        return;
    EXPECT_TRUE(q.presetSql.contains("IsChannelEntry = 0" + c.condition)) << q.presetSql.toStdString();
    EXPECT_TRUE(q.presetSql.endsWith(" ORDER BY PresetOrder")) << q.presetSql.toStdString();
    EXPECT_TRUE(q.channelSql.contains("IsChannelEntry = 1" + c.condition)) << q.channelSql.toStdString();
    // A one-character value such as "5" is let through, since it could stand in the text by
    // chance. The empty value needs the size test too, because contains("") is true.
    EXPECT_FALSE(q.presetSql.contains(QString::fromLatin1(c.value)) && QString::fromLatin1(c.value).size() > 1)
        << "the value is pasted into the text";
    // Must be fatal: the loop and binds[0] below index by the expected count.
    ASSERT_EQ(q.binds.size(), c.kinds.size());
    for (size_t i = 0; i < c.kinds.size(); ++i)
        EXPECT_EQ(q.binds[i].kind, c.kinds[i]) << i;
    if (!c.firstText.isNull()) {
        EXPECT_EQ(q.binds[0].text, c.firstText);
    }
}

const auto T = Bind::Kind::Text;
const auto R = Bind::Kind::Real;
const auto I = Bind::Kind::Integer;

// The match number picks the comparison: "Wash" with 1 gives LIKE and binds "%Wash%", while
// "O'Brien" with 0 gives = and binds the name unchanged, its quote not doubled. "Focus Cue" stays
// exact even with 1.
INSTANTIATE_TEST_SUITE_P(
    Filters, PresetDocListQueryTest,
    ::testing::Values(QueryCase{"none", "None", "Red", 0, true, "", {}, {}},
                      QueryCase{"empty value lists all", "Preset Name", "", 1, true, "", {}, {}},
                      QueryCase{
                          "type is matched in any case", "preset name", "Wash", 1, true, " AND PresetName LIKE ?", {T}, "%Wash%"},
                      QueryCase{"exact name", "Preset Name", "O'Brien", 0, true, " AND PresetName = ?", {T}, "O'Brien"},
                      QueryCase{"id range", "Preset ID", "10 20", 0, true, " AND PresetIDAsNumeric BETWEEN ? AND ?", {R, R}, {}},
                      QueryCase{"id with two blanks", "Preset ID", "10  20", 0, false, "", {}, {}},
                      QueryCase{"cue is always exact", "Focus Cue", "5", 1, true, " AND Cue = ?", {T}, "5"},
                      QueryCase{"priority", "Priority", "3", 0, true, " AND Priority = ?", {I}, {}},
                      QueryCase{"focussed without a word", "Focussed", "", 0, false, "", {}, {}},
                      QueryCase{"unknown type", "Colour", "Red", 0, false, "", {}, {}},
                      QueryCase{"unknown type without a value", "Colour", "", 0, false, "", {}, {}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // GoogleTest allows no blanks in a test name, so "exact name" becomes "exact_name".
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST(PresetDocListQueryFocussed, ListsThePresetsOfTheFocusListAndCountsTheirChannelEntries)
{
    PresetDocListQuery::Filter f;
    f.type = "Focussed";
    f.value = "partial";
    f.hideIgnored = true;
    f.focusList = "('A''B','C')";
    const PresetDocListQuery::Query q = PresetDocListQuery::Build(f);
    ASSERT_TRUE(q.valid);
    EXPECT_TRUE(
        q.presetSql.endsWith("WHERE (PresetUnused=0 OR PresetUnused IS NULL) AND UUID IN ('A''B','C') ORDER BY PresetOrder"))
        << q.presetSql.toStdString();
    // Channel entries are found by their owner's PresetUUID, presets by their own UUID.
    EXPECT_TRUE(q.channelSql.endsWith("IsChannelEntry = 1 AND PresetUUID IN ('A''B','C')")) << q.channelSql.toStdString();
    EXPECT_TRUE(q.binds.empty());

    // No preset in the chosen state, or a word that names no state: nothing is listed.
    f.focusList.clear();
    EXPECT_FALSE(PresetDocListQuery::Build(f).valid);
    // The list is filled again so that the unknown word alone makes the filter invalid.
    f.focusList = "('C')";
    f.value = "Maybe";
    EXPECT_FALSE(PresetDocListQuery::Build(f).valid);
}

TEST(PresetOrderingQueries, FollowThePriorityDirection)
{
    using PresetOrdering::Kind;
    EXPECT_EQ(PresetOrdering::QueryFor(Kind::Set, true),
              "SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY Scenery,Priority,CueAsNumeric");
    // The direction flag turns Priority alone; the cue stays ascending. Removing the slash and
    // adding 0 makes SQLite compare numbers, so "12/3" sorts as 123.
    EXPECT_EQ(PresetOrdering::QueryFor(Kind::FocusCue, false),
              "SELECT UUID FROM PresetData_PresetInfo WHERE IsChannelEntry = 0 ORDER BY REPLACE(Cue, '/', '')+0, Priority DESC");
    EXPECT_EQ(PresetOrdering::ActionName(Kind::PresetID), "Order by Preset ID");
}

} // namespace
