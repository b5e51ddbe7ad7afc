/*
 * Checks a group record that holds its entries in two parallel lists, one of texts (C for a
 * channel, F for a fixture) and one of division numbers. Serialise writes both into the text field
 * Channel_List, and Deserialise rebuilds them from it. Loading a record leaves the lists alone, so
 * the storage test serialises before saving and deserialises after loading. GetChanFixList gives
 * the entries of one division as readable text, plain or with runs shortened.
 */
#include "records/console/CGroup.h"

#include "platform/runtime/DebugLog.h"

#include "db/TestShowDocument.h"
#include "CueRecordsTestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString TAB = QStringLiteral("\t");
const QString CR = QStringLiteral("\r");

struct Entry {
    QString text; // "C1", "F10", ...
    int64_t division;
};

// The first letter picks the method and is then cut off, because the record adds its own: "F10" is
// passed on as "10" and kept as "F10".
void Fill(CGroup& g, const std::vector<Entry>& entries)
{
    for (const Entry& e : entries) {
        if (e.text.startsWith('C'))
            g.AddChannel(e.text.mid(1), e.division);
        else
            g.AddFixture(e.text.mid(1), e.division);
    }
}

// Joins the two lists by index, so they must stay equally long and in the same order.
std::vector<Entry> Entries(const CGroup& g)
{
    std::vector<Entry> out;
    for (qsizetype i = 0; i < g.ChanFixList().size(); ++i)
        out.push_back({g.ChanFixList().at(i), g.Divisions().at(size_t(i))});
    return out;
}

// GoogleTest compares the vectors of entries with this. It must be in the namespace of Entry,
// where the lookup for operators in library code finds it.
bool operator==(const Entry& a, const Entry& b) { return a.text == b.text && a.division == b.division; }
void PrintTo(const Entry& e, std::ostream* os) { *os << e.text.toStdString() << "@" << e.division; }

TEST(CGroup, AddChannelAndFixture)
{
    CGroup g;
    // An empty name is ignored and does not leave a bare "C" or "F". Repeats are kept: C5 in
    // division 2 appears twice.
    g.AddChannel("", 1);
    g.AddFixture("", 1);
    EXPECT_TRUE(g.ChanFixList().isEmpty());
    g.AddChannel("5", 2);
    g.AddFixture("12.3", 1);
    g.AddChannel("5", 2);
    EXPECT_EQ(Entries(g), (std::vector<Entry>{{"C5", 2}, {"F12.3", 1}, {"C5", 2}}));
}

TEST(CGroup, SerialiseWritesOneLinePerDivision)
{
    CGroup g;
    Fill(g, {{"C1", 1}, {"C2", 1}, {"F7", 3}});
    g.Serialise();
    // Division 2 has no entries but still gets its line, as the lines run from 1 to the highest
    // division in use. The number of divisions is therefore 3, although only two have entries.
    EXPECT_EQ(g.Channel_List, "Division:1" + TAB + "C1" + TAB + "C2" + CR + "Division:2" + CR + "Division:3" + TAB + "F7" + CR);
    EXPECT_EQ(g.GetNumDivisions(), 3);

    CGroup empty;
    empty.Channel_List = "stale";
    // With no entries the old text is overwritten with an empty one, not left standing.
    empty.Serialise();
    EXPECT_EQ(empty.Channel_List, "");
    EXPECT_EQ(empty.GetNumDivisions(), 0);
}

TEST(CGroup, SerialiseLeavesOutEntriesOfADivisionBelowOneQuietly)
{
    CGroup g;
    g.GroupID = "4";
    Fill(g, {{"C1", 0}, {"C5", 1}, {"F2", -1}});
    // Capturing begins before Serialise, so an entry left out with a log message would be noticed.
    DebugLog::Capture log;
    g.Serialise();
    EXPECT_EQ(g.Channel_List, "Division:1" + TAB + "C5" + CR);
    EXPECT_EQ(g.GetNumDivisions(), 1);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();

    CGroup onlyBelow;
    Fill(onlyBelow, {{"C1", 0}, {"F2", -1}});
    onlyBelow.Serialise();
    EXPECT_EQ(onlyBelow.Channel_List, "");
    EXPECT_EQ(onlyBelow.GetNumDivisions(), 0);
    EXPECT_TRUE(log.lines().isEmpty());
}

TEST(CGroup, RoundTripOrdersByDivision)
{
    CGroup g;
    Fill(g, {{"C1", 2}, {"C2", 1}, {"F3", 2}});
    g.Serialise();
    g.Deserialise();
    // The text lists division 1 first, so C2 moves ahead of C1. Inside a division the order of
    // adding holds: C1 stays before F3.
    EXPECT_EQ(Entries(g), (std::vector<Entry>{{"C2", 1}, {"C1", 2}, {"F3", 2}}));
}

struct DeserialiseCase {
    const char* label;
    QString stored;
    std::vector<Entry> expected;
};
void PrintTo(const DeserialiseCase& c, std::ostream* os) { *os << c.label; }

class CGroupDeserialise : public ::testing::TestWithParam<DeserialiseCase> {};

TEST_P(CGroupDeserialise, ReadsStoredForm)
{
    CGroup g;
    g.AddChannel("99", 9); // replaced whatever the stored form holds
    g.Channel_List = GetParam().stored;
    g.Deserialise();
    EXPECT_EQ(Entries(g), GetParam().expected);
}

// The first piece of a line is its header whatever it says, and the division is the whole number
// after the colon: "Division:2.9" gives 2, "Part:4" gives 4, and no colon gives 0. So in a line of
// C1 and C2, C1 is used up as the header and C2 lands in division 0. Two tabs in a row give an
// empty entry, which AddChannel would refuse. A header without entries adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, CGroupDeserialise,
    ::testing::Values(DeserialiseCase{"empty", "", {}},
                      DeserialiseCase{"fraction_cut", "Division:2.9" + TAB + "C1" + CR, {{"C1", 2}}},
                      DeserialiseCase{"other_word", "Part:4" + TAB + "C1", {{"C1", 4}}},
                      DeserialiseCase{"no_colon", "Division" + TAB + "C1" + CR, {{"C1", 0}}},
                      DeserialiseCase{"entry_as_header", "C1" + TAB + "C2" + CR, {{"C2", 0}}},
                      DeserialiseCase{"double_tab", "Division:1" + TAB + TAB + "C2" + CR, {{"", 1}, {"C2", 1}}},
                      DeserialiseCase{"same_division_twice",
                                      "Division:1" + TAB + "C1" + CR + "Division:1" + TAB + "F2" + CR,
                                      {{"C1", 1}, {"F2", 1}}},
                      DeserialiseCase{"crlf", "Division:1" + TAB + "C1\r\nDivision:2" + TAB + "C2\r\n", {{"C1", 1}, {"C2", 2}}},
                      DeserialiseCase{"line_without_entries", "Division:1" + CR + "Division:2" + TAB + "C5" + CR, {{"C5", 2}}}),
    [](const auto& info) { return std::string(info.param.label); });

// One set of entries with the text for division 1 in both forms, grouped with the flag set and
// plain without it.
struct ListCase {
    const char* label;
    std::vector<Entry> entries;
    QString grouped;
    QString plain;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.label; }

class CGroupChanFixList : public ::testing::TestWithParam<ListCase> {};

TEST_P(CGroupChanFixList, GroupedAndPlainForms)
{
    CGroup g;
    Fill(g, GetParam().entries);
    EXPECT_EQ(g.GetChanFixList(1, true), GetParam().grouped);
    EXPECT_EQ(g.GetChanFixList(1, false), GetParam().plain);
}

// Grouping joins neighbours with the same letter whose numbers differ by one, rising or falling:
// 3, 2, 1 gives "3>1", while 4, 4 stays apart. Nothing is sorted, so 5, 1, 2 gives "5 1>2". The
// grouped form drops the part after the point: F101.1, F101.2, F102.1 count as 101, 101, 102, so
// the first stands alone and the second opens the run "F101>F102". Entries of other divisions are
// skipped and do not break a run.
INSTANTIATE_TEST_SUITE_P(
    Cases, CGroupChanFixList,
    ::testing::Values(
        ListCase{"none", {}, "", ""}, ListCase{"other_division_only", {{"C1", 2}}, "", ""},
        ListCase{"run_and_single", {{"C1", 1}, {"C2", 1}, {"C3", 1}, {"C5", 1}}, "1>3 5", "1 2 3 5"},
        ListCase{"pair", {{"C7", 1}, {"C8", 1}}, "7>8", "7 8"},
        ListCase{"falling", {{"C3", 1}, {"C2", 1}, {"C1", 1}}, "3>1", "3 2 1"},
        ListCase{"unsorted", {{"C5", 1}, {"C1", 1}, {"C2", 1}}, "5 1>2", "5 1 2"},
        ListCase{"repeat", {{"C4", 1}, {"C4", 1}}, "4 4", "4 4"},
        ListCase{
            "mixed", {{"C1", 1}, {"C2", 1}, {"F10", 1}, {"F11", 1}, {"F12", 1}, {"C3", 1}}, "1>2 F10>F12 3", "1 2 F10 F11 F12 3"},
        ListCase{"sub_fixtures", {{"F101.1", 1}, {"F101.2", 1}, {"F102.1", 1}}, "F101 F101>F102", "F101.1 F101.2 F102.1"},
        ListCase{"sub_channel", {{"C5.1", 1}}, "5", "5.1"},
        ListCase{"other_division_between", {{"C1", 1}, {"C5", 2}, {"C2", 1}}, "1>2", "1 2"}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace

namespace {

TEST(CGroupFields, DeclaredOrder)
{
    QStringList names;
    for (const auto& f : CueRecordsTestSupport::FieldList(CGroup::Fields()))
        names << f.first;
    EXPECT_EQ(names,
              (QStringList{"GroupID", "GroupIDAsNumeric", "GroupName", "Channel_List", "UUID", "Mode", "Rule", "Arrangement"}));
}

} // namespace

namespace {

TEST(CGroupFields, EveryColumnOfTheShowTableIsAField)
{
    // Fails when the table gains a column without a matching field, or the record a field without
    // a column.
    EXPECT_EQ(CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::FieldList(CGroup::Fields())),
              CueRecordsTestSupport::SortedItems(CueRecordsTestSupport::SchemaFields("Groups", {"Console_UID"})));
}

} // namespace

namespace {

TEST(CGroupRoundTrip, EveryFieldThroughAFreshShowDatabase)
{
    TestShowDocument show;
    CGroup written(show.db, "Groups");
    CueRecordsTestSupport::FillEveryField(written, 7, true);
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();
    EXPECT_FALSE(written.IsNew());

    CGroup read(written.GetUUID(), show.db, "Groups");
    ASSERT_FALSE(read.IsNew());
    CueRecordsTestSupport::ExpectSameFields(written, read);
}

} // namespace

namespace {

TEST(CGroupRoundTrip, EntriesThroughTheShowDatabase)
{
    TestShowDocument show;
    CGroup written;
    written.GroupID = "12";
    written.GroupIDAsNumeric = 12;
    written.AddChannel("1", 1);
    written.AddChannel("2", 1);
    written.AddFixture("10.1", 2);
    written.ChangeDatabase(show.db, "Groups");
    // Must come before the save: it fills Channel_List, the only place where the entries reach the
    // table.
    written.Serialise();
    written.Save();
    ASSERT_FALSE(written.Error()) << written.ErrorMessage().toStdString();

    CGroup read(written.GetUUID(), show.db, "Groups");
    EXPECT_TRUE(read.ChanFixList().isEmpty()); // loading never touches the entries
    read.Deserialise();
    // The number of divisions is available again after Deserialise, without another Serialise.
    EXPECT_EQ(read.GetNumDivisions(), 2);
    EXPECT_EQ(read.GetChanFixList(1, true), "1>2");
    // The plain form keeps the ".1" that the grouped form would drop.
    EXPECT_EQ(read.GetChanFixList(2, false), "F10.1");
}

} // namespace
