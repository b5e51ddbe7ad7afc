/*
 * Checks the parsers that turn fixture type and group exports into records of the session. The
 * fixture classes build small documents from text pieces, hand them to the parser and read the
 * session's lists, the progress values and the recorded show file name. One table of cases covers
 * how the patch points of a type follow from the preset and part of its channels. Others cover the
 * limit on channels, the retry after a control character, and how group members are written as one
 * text.
 */
#include "MA2TestSupport.h"

#include "imports/ma2/CMA2FixtureType.h"
#include "imports/ma2/modMA2.h"
#include "records/console/CFixtureType.h"
#include "records/console/CGroup.h"

#include <ostream>

using namespace modMA2;

namespace {

class MA2FixtureTypes : public MA2ParseTest {
protected:
    // Puts an Info before the body, which counts as a child of the root in the progress values and
    // supplies the show file name.
    ParseStatus parse(const QString& body)
    {
        return MA2_ProcessFixtureTypeFile(*session,
                                          QStringLiteral("<MA><Info showfile=\"Show 2\"/>") + body + QStringLiteral("</MA>"));
    }
    static QString channel(const char* attribute, const char* preset, const char* part)
    {
        return QStringLiteral("<ChannelType attribute=\"%1\" preset=\"%2\" part=\"%3\" feature=\"F\" is_dimmer=\"TRUE\"/>")
            .arg(QLatin1String(attribute), QLatin1String(preset), QLatin1String(part));
    }
    // Both values go in with one arg() call, so a percent sign inside the channel text is not
    // taken for a place marker.
    static QString type(const QString& channels, const char* index = "0")
    {
        return QStringLiteral("<FixtureType index=\"%1\" name=\"Spot\" mode=\"Mode 1\"><short_name>SP</short_name>"
                              "<Modules><Module>%2</Module></Modules></FixtureType>")
            .arg(QLatin1String(index), channels);
    }
};

TEST_F(MA2FixtureTypes, ReadsTypesWithTheirParameterNames)
{
    // The third channel has no attribute name and must leave no gap in the parameters. The index
    // 2.7 checks that a fraction is dropped before the type gets its number, 2 + 1 = 3.
    ASSERT_EQ(parse(type(channel("DIM", "DIMMER", "1") + channel("PAN", "POSITION", "1") + channel("", "BEAM", "1")
                             + QStringLiteral("<Other/>"),
                         "2.7")
                    + QStringLiteral("<Encrypted_ s=\"x\"/><Encrypted_More/>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mFixtureTypes.size(), 1u);
    const CFixtureType& t = *session->mFixtureTypes[0];
    EXPECT_EQ(t.FixtureTypeIndex, 3);
    EXPECT_EQ(t.FixtureTypeName, QStringLiteral("Spot"));
    EXPECT_EQ(t.FixtureTypeMode, QStringLiteral("Mode 1"));
    EXPECT_EQ(t.FixtureTypeShortName, QStringLiteral("SP"));
    EXPECT_EQ(t.NumParameters, 2);
    EXPECT_EQ(t.ParameterNames, QStringLiteral("DIM\tPAN"));
    EXPECT_EQ(t.NumPatchPoints, 1);
    EXPECT_EQ(t.PatchPointFixture, 1);
    // Runs parallel to ParameterNames: two entries for three channels, since the unnamed one has
    // none here either.
    EXPECT_EQ(session->mMA2FixtureTypes.at(0)->ParameterIsDimmer, (std::vector<bool>{true, true}));
    // Two elements begin with Encrypted_, yet one line is logged.
    EXPECT_EQ(progress.lines,
              QStringList{QStringLiteral("File contains an encrypted fixture type. This fixture type will be ignored.")});
    EXPECT_EQ(productionFileName(), QStringLiteral("Show 2"));
    // The maximum is the number of children under the root: Info, the type and the two encrypted
    // elements. The values are a starting 0 followed by each child's position from zero, hence two
    // zeros.
    EXPECT_EQ(progress.maxima, (std::vector<int64_t>{4}));
    EXPECT_EQ(progress.values, (std::vector<int64_t>{0, 0, 1, 2, 3}));
}

// One row of the patch point table: the channels in file order, then the points expected from
// them.
struct PatchCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> channels; // preset type, part
    // The rows below fill these by position, so their order must not change without changing the
    // rows.
    int64_t points, fixture, intensity, colour, beam;
};
// GoogleTest finds this by argument lookup and names the case in a failure instead of dumping its
// bytes.
void PrintTo(const PatchCase& c, std::ostream* os) { *os << c.name; }

class MA2PatchPoints : public MA2FixtureTypes, public ::testing::WithParamInterface<PatchCase> {};

TEST_P(MA2PatchPoints, FollowTheChannelTypesInOrder)
{
    const PatchCase& c = GetParam();
    QString channels;
    // Numbering gives each channel a name of its own; a channel without one would be dropped from
    // the parameters.
    int k = 0;
    for (const auto& [preset, part] : c.channels)
        channels += QStringLiteral("<ChannelType attribute=\"A%1\" preset=\"%2\" part=\"%3\"/>")
                        .arg(++k)
                        .arg(QLatin1String(preset), QLatin1String(part));
    ASSERT_EQ(parse(type(channels)), ParseStatus::Parsed);
    const CFixtureType& t = *session->mFixtureTypes.at(0);
    EXPECT_EQ(t.NumPatchPoints, c.points);
    EXPECT_EQ(t.PatchPointFixture, c.fixture);
    EXPECT_EQ(t.PatchPointIntensity, c.intensity);
    EXPECT_EQ(t.PatchPointColour, c.colour);
    EXPECT_EQ(t.PatchPointBeam, c.beam);
}

// The number of points is the highest part, not a count of channels: control_part has two channels
// but part 3, so 3 points. Without a part above 1, the fixture is patched at 1 and the separate
// points stay 0, even in parts_zero, where no part is positive. In dimmer_first the dimmer shares
// part 1 with the position, so fixture and intensity are both 1 and colour is 2. In dimmer_after
// the colour lies on the fixture's own part 1 and gets no point. In no_body the beam has part 1
// and there is no fixture point.
INSTANTIATE_TEST_SUITE_P(
    Table, MA2PatchPoints,
    ::testing::Values(PatchCase{"no_channels", {}, 0, 0, 0, 0, 0},
                      PatchCase{"one_part", {{"DIMMER", "1"}, {"COLOR", ""}}, 1, 1, 0, 0, 0},
                      PatchCase{"parts_zero", {{"DIMMER", "0"}, {"COLOR", "-1"}}, 0, 1, 0, 0, 0},
                      PatchCase{"dimmer_first", {{"DIMMER", "1"}, {"POSITION", "1"}, {"COLOR", "2"}}, 2, 1, 1, 2, 0},
                      PatchCase{"dimmer_after", {{"focus", "1"}, {"DIMMER", "2"}, {"Color", "1"}, {"GOBO", "1"}}, 2, 1, 2, 0, 0},
                      PatchCase{"no_body", {{"DIMMER", "2"}, {"BEAM", "1"}, {" COLOR", "2"}}, 2, 0, 2, 0, 1},
                      PatchCase{"control_part", {{"CONTROL", "3"}, {"DIMMER", "1"}}, 3, 0, 1, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MA2FixtureTypes, KeepsTheFirstHundredChannelTypes)
{
    // One more than the limit, so the loss of the last channel shows; A101 is not part of another
    // name in the list, which makes the contains() check exact.
    QString channels;
    for (int i = 1; i <= 101; ++i)
        channels += QStringLiteral("<ChannelType attribute=\"A%1\"/>").arg(i);
    ASSERT_EQ(parse(type(channels)), ParseStatus::Parsed);
    EXPECT_EQ(session->mFixtureTypes.at(0)->NumParameters, 100);
    EXPECT_FALSE(session->mFixtureTypes.at(0)->ParameterNames.contains(QStringLiteral("A101")));
}

TEST_F(MA2FixtureTypes, ACode1CharacterLoadsOnTheRetry)
{
    // The hex escape ends at the o, which is not a hex digit, so the name is Sp, code 1, ot. The
    // first parse fails on that character and the retry reads Spot.
    ASSERT_EQ(MA2_ProcessFixtureTypeFile(*session, QStringLiteral("<MA><FixtureType index=\"0\" name=\"Sp\x01ot\"/></MA>")),
              ParseStatus::Parsed);
    EXPECT_EQ(session->mFixtureTypes.at(0)->FixtureTypeName, QStringLiteral("Spot"));
    // A second file on the same session: the list belonging to one file is emptied even though the
    // file is unreadable, while the types gathered from earlier files stay.
    EXPECT_EQ(MA2_ProcessFixtureTypeFile(*session, QStringLiteral("<MA><FixtureType")), ParseStatus::Unreadable);
    EXPECT_TRUE(session->mMA2FixtureTypes.empty());
    EXPECT_EQ(session->mFixtureTypes.size(), 1u);
    EXPECT_TRUE(progress.lines.isEmpty());
}

class MA2Groups : public MA2ParseTest {};

TEST_F(MA2Groups, GroupsGetTheirNumberAndMembers)
{
    // The members cover the choice of number: fix_id wins over cha_id when both are there, cha_id
    // is used alone otherwise, and a sub_index is added after a dot. The member with no number
    // adds nothing.
    ASSERT_EQ(MA2_ProcessGroups(*session, QStringLiteral("<MA><Info showfile=\"G\"/>"
                                                         "<Group index=\"2.5\" name=\"Front Wash\"><Subfixtures>"
                                                         "<Subfixture fix_id=\"101\" cha_id=\"12\"/>"
                                                         "<Subfixture fix_id=\"102\" sub_index=\"3\"/>"
                                                         "<Subfixture cha_id=\"7\"/><Subfixture cha_id=\"8\" sub_index=\"1\"/>"
                                                         "<Subfixture/></Subfixtures><Other/></Group>"
                                                         "<GROUP/></MA>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mGroups.size(), 2u);
    CGroup& g = *session->mGroups[0];
    // Unlike a fixture type's index, a group's keeps its fraction: 2.5 becomes 3.5.
    EXPECT_EQ(g.GroupID, QStringLiteral("3.5"));
    EXPECT_DOUBLE_EQ(g.GroupIDAsNumeric, 3.5);
    EXPECT_EQ(g.GroupName, QStringLiteral("Front Wash"));
    // Channel_List is written from the members by this call, so it has to come before the check.
    g.Serialise();
    EXPECT_EQ(g.Channel_List, QStringLiteral("Division:1\tF101\tF102.3\tC7\tC8.1\r"));
    // A group without an index is read as index 0 and so becomes group 1.
    EXPECT_EQ(session->mGroups[1]->GroupID, QStringLiteral("1"));
    EXPECT_EQ(progress.values, (std::vector<int64_t>{0, 0, 1, 2}));
    EXPECT_EQ(productionFileName(), QStringLiteral("G"));
}

} // namespace
