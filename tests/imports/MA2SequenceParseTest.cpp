/*
 * Feeds small grandMA2 sequence exports, written inline as XML, to the modMA2 sequence reader and
 * checks the records left in the session. Most tests wrap cue fragments into a whole document with
 * the helpers of the MA2Sequence fixture, call MA2_ProcessSequence through them, then read
 * mCueListItems and mCueDataItems. A few call the cue or cue data reader directly on a loaded
 * XmlDoc to see the intermediate mMA2CueItems. Records add up in a session from one
 * MA2_ProcessSequence call to the next, so counts cover everything read so far. Tests that expect
 * parameter slots must add a fixture type and its patch before parsing.
 */
#include "MA2TestSupport.h"

#include "cues/CCueList_Cue.h"
#include "imports/ma2/CMA2CueItem.h"
#include "imports/ma2/modMA2.h"
#include "platform/files/XmlDoc.h"
#include "records/cues/CMA2EffectCue.h"
#include "records/cues/CCueData.h"

#include <ostream>

using namespace modMA2;

namespace {

struct NumberCase {
    const char* number;
    const char* sub;
    const char* expected;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so a failing case shows as 1/50 rather than as the raw bytes of three pointers.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.number << "/" << c.sub; }

class CueNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(CueNumberText, PadsTheSubNumberToThreeDigitsAndNormalises)
{
    const NumberCase& c = GetParam();
    EXPECT_EQ(MA2_CueNumberText(QString::fromLatin1(c.number), QString::fromLatin1(c.sub)), QString::fromLatin1(c.expected));
}

// The sub number counts thousandths: 5 is padded to 005 and gives 1.005, while 50 becomes 050 and
// loses its last zero, giving 1.05. A sub number of 0 or an empty one leaves no decimal point
// behind. Four digits are already past the padding width and stay whole, as in 12.1234.
INSTANTIATE_TEST_SUITE_P(Table, CueNumberText,
                         ::testing::Values(NumberCase{"1", "5", "1.005"}, NumberCase{"1", "50", "1.05"},
                                           NumberCase{"1", "500", "1.5"}, NumberCase{"2", "0", "2"}, NumberCase{"3", "", "3"},
                                           NumberCase{"12", "1234", "12.1234"}, NumberCase{"12", "50", "12.05"},
                                           NumberCase{"7", "250", "7.25"}));

// The decimal point goes together with the last zero after it, so 3.000 becomes 3 and not "3.". A
// null string reads as 0.
TEST(NormalisedNumberText, DropsTrailingZerosAndReadsEmptyAsZero)
{
    EXPECT_EQ(MA2_NormalisedNumberText(QStringLiteral("2.500")), QStringLiteral("2.5"));
    EXPECT_EQ(MA2_NormalisedNumberText(QStringLiteral("3.000")), QStringLiteral("3"));
    EXPECT_EQ(MA2_NormalisedNumberText(QString()), QStringLiteral("0"));
}

// Builds the XML from the inside out: cueData makes one entry, cue wraps entries in a numbered
// cue, parseCues puts cues in one Sequ, and parse adds the root and the Info element before
// handing the text to the session.
class MA2Sequence : public MA2ParseTest {
protected:
    ParseStatus parse(const QString& body, const QString& info = QStringLiteral("<Info showfile=\"Main show\"/>"))
    {
        return MA2_ProcessSequence(*session,
                                   QStringLiteral("<?xml version=\"1.0\"?>\n<MA>") + info + body + QStringLiteral("</MA>"));
    }
    // One Sequ holding the cues.
    ParseStatus parseCues(const QString& cues, const QString& index = QStringLiteral("0"))
    {
        // The index is filled in before the cues are appended, so a percent sign in the cue text
        // is never taken for a placeholder.
        return parse(QStringLiteral("<Sequ index=\"%1\" name=\"Main\">").arg(index) + cues + QStringLiteral("</Sequ>"));
    }
    // One part number fills both the value and the effect multipart index. The extra text lands
    // after the Value element and carries a Preset, an Effect or EffectFlags.
    static QString cueData(const QString& channel, const QString& fixture, const QString& attribute, const QString& value,
                           const QString& part = QStringLiteral("0"), const QString& extra = QString())
    {
        // The arg call with several strings replaces all placeholders in one pass, so text
        // inserted for one is not searched for the next. Channel is %1 and fixture %2, although
        // the fixture attribute is written first.
        return QStringLiteral("<CueData value_multipart_index=\"%5\" effect_multipart_index=\"%5\">"
                              "<Channel fixture_id=\"%2\" channel_id=\"%1\" attribute_name=\"%3\"/>"
                              "<Value>%4</Value>%6</CueData>")
            .arg(channel, fixture, attribute, value, part, extra);
    }
    // The sub number is fixed at 0, so the cue number in the records equals the number passed in.
    // The single CuePart gives each such cue one cue list record.
    static QString cue(const QString& number, const QString& datas, const QString& more = QString())
    {
        return QStringLiteral("<Cue index=\"1\"><Number number=\"%1\" sub_number=\"0\"/>%3"
                              "<CuePart index=\"0\"/><CueDatas>%2</CueDatas></Cue>")
            .arg(number, datas, more);
    }
    const CCueData& data(size_t i) { return *session->mCueDataItems.at(i); }
};

TEST_F(MA2Sequence, ACuePartBecomesOneCueListRecord)
{
    ASSERT_EQ(parseCues(QStringLiteral("<Cue index=\"3\"><Number number=\"2\" sub_number=\"5\"/>"
                                       "<CuePart index=\"0\" name=\"Intro\" basic_fade=\"2.000\"/></Cue>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueListItems.size(), 1u);
    const CCueList_Cue& r = *session->mCueListItems[0];
    // Sequences count from zero in the file and from one in the records, so Sequ index 0 becomes
    // (1) Main and SequenceIndex 1. The cue index below is taken over unchanged as 3.
    EXPECT_EQ(r.SequenceID, QStringLiteral("(1) Main"));
    EXPECT_EQ(r.SequenceIndex, 1);
    EXPECT_EQ(r.CueNumber, QStringLiteral("2.005"));
    EXPECT_DOUBLE_EQ(r.CueNumberAsNumeric, 2.005);
    EXPECT_EQ(r.CueIndex, 3);
    EXPECT_EQ(r.Part, QStringLiteral("0"));
    EXPECT_EQ(r.Name, QStringLiteral("Intro"));
    // Times are normalised, so 2.000 is stored as 2. A fade the part does not have stays empty and
    // does not turn into 0, which is what MA2_NormalisedNumberText alone would make of empty text.
    EXPECT_EQ(r.FadeTime, QStringLiteral("2"));
    EXPECT_EQ(r.OutfadeTime, QString());
    // A cue without a Trigger element gets Go as its trigger, with no trigger time.
    EXPECT_EQ(r.Trigger, QStringLiteral("Go"));
    EXPECT_EQ(r.TriggerTime, QString());
    EXPECT_EQ(productionFileName(), QStringLiteral("Main show"));
    // Both vectors are compared whole, so an extra, missing or reordered progress report fails the
    // test as much as a wrong number does.
    EXPECT_EQ(progress.maxima, (std::vector<int64_t>{2}));
    EXPECT_EQ(progress.values, (std::vector<int64_t>{0, 0, 1}));
}

// Trigger, loop, mode and MIB belong to the cue, so they are written to its first part alone;
// later parts leave them empty instead of repeating them.
TEST_F(MA2Sequence, OnlyTheFirstPartCarriesTheCueValues)
{
    ASSERT_EQ(parseCues(QStringLiteral(
                  "<Cue index=\"1\" cue_mode=\"Assert\" loop_count=\"2\"><Number number=\"1\" sub_number=\"0\"/>"
                  "<Trigger type=\"Timecode\" data_f=\"90.25\"/><LoopDestination number=\"5\" sub_number=\"10\"/>"
                  "<InfoItems><Info>Cue info</Info></InfoItems><MibCue number=\"4\" sub_number=\"\"/>"
                  "<CuePart index=\"0\"><macro_text>Go+ 2</macro_text><InfoItems><Info>own</Info></InfoItems></CuePart>"
                  "<CuePart name=\"no index\"/>"
                  "<CuePart index=\"1\" basic_downfade=\"3.50\"><InfoItems><Info>part one</Info></InfoItems></CuePart>"
                  "</Cue>"
                  "<Cue index=\"2\"><Number number=\"2\" sub_number=\"0\"/><Trigger type=\"Follow\" data_f=\"2.50\"/>"
                  "<CuePart index=\"0\"/></Cue>")),
              ParseStatus::Parsed);
    // The two cues hold four CuePart elements, but the one without an index makes no record, which
    // leaves two records for cue 1 and one for cue 2.
    ASSERT_EQ(session->mCueListItems.size(), 3u);
    const CCueList_Cue& first = *session->mCueListItems[0];
    // 90.25 seconds split into 0 hours, 1 minute, 30 seconds and 25 from the fraction, joined
    // without zero padding. TriggerTime keeps the plain seconds next to it.
    EXPECT_EQ(first.Timecode, QStringLiteral("0:1:30:25"));
    EXPECT_EQ(first.TriggerTime, QStringLiteral("90.25"));
    EXPECT_EQ(first.Trigger, QStringLiteral("Timecode"));
    // Loop destinations go through the same number rule as cues: sub number 10 is padded to 010,
    // and 5.010 is shortened to 5.01.
    EXPECT_EQ(first.LoopDestination, QStringLiteral("5.01"));
    EXPECT_EQ(first.LoopCount, QStringLiteral("2"));
    EXPECT_EQ(first.Mode, QStringLiteral("Assert"));
    EXPECT_EQ(first.MIB, QStringLiteral("4"));
    // The cue's own info text wins over the text "own" of its first part. The second part does not
    // inherit the cue's text and shows its own.
    EXPECT_EQ(first.InfoText, QStringLiteral("Cue info"));
    EXPECT_EQ(first.Link, QStringLiteral("Go+ 2"));
    const CCueList_Cue& second = *session->mCueListItems[1];
    EXPECT_EQ(second.Part, QStringLiteral("1"));
    // The default of Go is not applied here either: a later part has an empty trigger, whatever
    // the cue says.
    EXPECT_EQ(second.Trigger, QString());
    EXPECT_EQ(second.LoopDestination, QString());
    EXPECT_EQ(second.InfoText, QStringLiteral("part one"));
    EXPECT_EQ(second.Link, QString());
    EXPECT_EQ(second.OutfadeTime, QStringLiteral("3.5"));
    const CCueList_Cue& follow = *session->mCueListItems[2];
    EXPECT_EQ(follow.TriggerTime, QStringLiteral("2.5"));
    // The timecode text is made for a Timecode trigger only; a Follow trigger with a time fills
    // TriggerTime and nothing else.
    EXPECT_EQ(follow.Timecode, QString());
}

// The nil mark is recognised in either letter case: TRUE is used in the first half and true in the
// second.
TEST_F(MA2Sequence, ANilCueAddsNoCueListRecordButItsCueDataIsRead)
{
    addFixtureType(1, QStringLiteral("Dim"), QString(), {QStringLiteral("DIM")}, {{1, 0}});
    ASSERT_EQ(parseCues(QStringLiteral("<Cue index=\"1\" xsi:nil=\"TRUE\"><Number number=\"1\" sub_number=\"0\"/>"
                                       "<CuePart index=\"0\"/><CueDatas>")
                        + cueData("1", "0", "DIM", "100") + QStringLiteral("</CueDatas></Cue>")
                        + cue(QStringLiteral("2"), cueData("1", "0", "PAN", "5"))),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueListItems.size(), 1u);
    EXPECT_EQ(session->mCueListItems.at(0)->CueNumber, QStringLiteral("2"));
    // The second cue sets only PAN, which this fixture type lacks, yet it still gets a cue data
    // record. That record is what shows the level carried over from cue 1.
    ASSERT_EQ(session->mCueDataItems.size(), 2u);
    EXPECT_EQ(data(0).CueNumber, QStringLiteral("1"));
    EXPECT_EQ(data(0).SlotText(CCueData::Value, 1), QStringLiteral("100"));
    EXPECT_EQ(data(1).DimmerLevelTracked, 100.0); // the nil cue's level is tracked on

    // The cue reader over a tree does the same.
    session->MA2_ClearCueListItems();
    // Records from the first half would otherwise still be counted in the checks below.
    session->MA2_ClearCueDataItems();
    XmlDoc doc;
    ASSERT_EQ(doc.LoadXml(QStringLiteral("<Cue index=\"1\" xsi:nil=\"true\"><CuePart index=\"0\"/><CueDatas>")
                          + cueData("1", "0", "DIM", "40") + QStringLiteral("</CueDatas></Cue>")),
              XmlDoc::Status::Ok);
    // Called directly, the cue reader has no Sequ around it, so the sequence label and the
    // sequence index are passed in as text.
    MA2_ProcessCue(*session, doc.DocumentElement(), QStringLiteral("(1) Main"), QStringLiteral("0"));
    EXPECT_TRUE(session->mCueListItems.empty());
    EXPECT_EQ(session->mCueDataItems.size(), 1u);
}

// The reader cannot stamp records with the number known at the moment it meets the CueDatas,
// because the Number element may follow. Here number 7 with sub number 5 must reach both kinds of
// record as 7.005.
TEST_F(MA2Sequence, CueDataBeforeTheNumberGetsTheCuesNumber)
{
    addFixtureType(1, QStringLiteral("Dim"), QString(), {QStringLiteral("DIM")}, {{1, 0}});
    ASSERT_EQ(parseCues(QStringLiteral("<Cue index=\"1\"><CueDatas>") + cueData("1", "0", "DIM", "50")
                        + QStringLiteral("</CueDatas><Number number=\"7\" sub_number=\"5\"/><CuePart index=\"0\"/></Cue>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueDataItems.size(), 1u);
    EXPECT_EQ(data(0).CueNumber, QStringLiteral("7.005"));
    EXPECT_EQ(session->mCueListItems.at(0)->CueNumber, QStringLiteral("7.005"));
}

// Entries are grouped by adjacency and not by a search for the channel. Channels 1, 1, 2 make two
// items, while 1, 2, 1 make three, since returning to channel 1 opens a new item.
TEST_F(MA2Sequence, ConsecutiveEntriesOfOneChannelMakeOneItem)
{
    const XmlNode* datas = nullptr;
    XmlDoc doc;
    ASSERT_EQ(doc.LoadXml(QStringLiteral("<CueDatas>") + cueData("1", "0", "DIM", "1") + cueData("1", "0", "PAN", "2")
                          + cueData("2", "0", "DIM", "3") + QStringLiteral("<Other/></CueDatas>")),
              XmlDoc::Status::Ok);
    datas = doc.DocumentElement();
    MA2_ProcessCueDataElements(*session, datas);
    // The Other element inside CueDatas is passed over and makes no item.
    ASSERT_EQ(session->mMA2CueItems.size(), 2u);
    EXPECT_EQ(session->mMA2CueItems[0]->EntryCount(), 2);
    EXPECT_EQ(session->mMA2CueItems[1]->Channel, 2);

    ASSERT_EQ(doc.LoadXml(QStringLiteral("<CueDatas>") + cueData("1", "0", "DIM", "1") + cueData("2", "0", "DIM", "2")
                          + cueData("1", "0", "DIM", "3") + QStringLiteral("</CueDatas>")),
              XmlDoc::Status::Ok);
    // The root is fetched again because datas points into the tree of the earlier load.
    MA2_ProcessCueDataElements(*session, doc.DocumentElement());
    // Three and not five: each call starts the item list afresh. A null node therefore leaves it
    // empty, as the next call shows.
    EXPECT_EQ(session->mMA2CueItems.size(), 3u);
    MA2_ProcessCueDataElements(*session, nullptr);
    EXPECT_TRUE(session->mMA2CueItems.empty());
}

TEST_F(MA2Sequence, PresetsAndEffectsLandInTheirSlots)
{
    // Slots are numbered from one in the order of these parameter names: DIM is 1, COLOR1 is 2 and
    // PAN is 3. The entries below come in another order on purpose to tell slot from file
    // position.
    addFixtureType(1, QStringLiteral("Spot"), QStringLiteral("Mode 1"),
                   {QStringLiteral("DIM"), QStringLiteral("COLOR1"), QStringLiteral("PAN")}, {{1, 0}});
    const QString preset = QStringLiteral("<Preset name=\"Red\"><No>1</No><No>4</No><No>3</No></Preset>");
    const QString stomp = QStringLiteral("<EffectFlags form_index=\"0\" sub_form_index=\"0\"/>");
    ASSERT_EQ(parseCues(cue(QStringLiteral("1"), cueData("1", "0", "COLOR1", "", "0", preset) + cueData("1", "0", "DIM", "75")
                                                     + cueData("1", "0", "PAN", "10", "0", stomp))),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueDataItems.size(), 1u);
    const CCueData& r = data(0);
    EXPECT_EQ(r.FixtureType, QStringLiteral("Spot Mode 1"));
    EXPECT_EQ(r.NumParameters, 3);
    EXPECT_EQ(r.SlotText(CCueData::Preset, 2), QStringLiteral("Red"));
    // The preset ID leaves out the first No element and joins the rest with a point, so 1, 4, 3
    // becomes 4.3.
    EXPECT_EQ(r.SlotText(CCueData::PresetID, 2), QStringLiteral("4.3"));
    EXPECT_EQ(r.SlotText(CCueData::Value, 1), QStringLiteral("75"));
    // An entry without a preset repeats its value in the Preset slot, and the missing PresetID
    // tells such a value from a real preset.
    EXPECT_EQ(r.SlotText(CCueData::Preset, 1), QStringLiteral("75"));
    EXPECT_EQ(r.SlotText(CCueData::PresetID, 1), QString());
    EXPECT_EQ(r.DimmerParameterNumber, 1);
    // EffectFlags without an Effect element still name an effect: form index 0 is stored as Stomp
    // in EffectID, while the Effect slot stays empty.
    EXPECT_EQ(r.SlotText(CCueData::EffectID, 3), QStringLiteral("Stomp"));
    EXPECT_EQ(r.SlotText(CCueData::Effect, 3), QString());
    // The effect data is text made of a field name, a tab, the value and a carriage return.
    EXPECT_TRUE(r.SlotText(CCueData::EffectData, 3).startsWith(QStringLiteral("EffectID\tStomp\r")));
}

// Without an Effect element the form index picks the ID: 1 gives Release and 3 gives Cue. With
// one, its last No is the ID, here 12, whatever the form index is. Form and sub form are stored
// one higher than in the file, so 3 and 4 become 4 and 5.
TEST_F(MA2Sequence, EffectFlagsNameTheEffectAndCountFormsFromOne)
{
    struct Case {
        QString children;
        QString id, form, subForm;
    };
    const std::vector<Case> cases{
        {QStringLiteral("<EffectFlags form_index=\"1\" sub_form_index=\"0\"/>"), QStringLiteral("Release"), QStringLiteral("2"),
         QStringLiteral("1")},
        {QStringLiteral("<Effect name=\"Circle\"><No>1</No><No>12</No></Effect>"
                        "<EffectFlags form_index=\"3\" sub_form_index=\"4\"/><EffectRate>2</EffectRate>"),
         QStringLiteral("12"), QStringLiteral("4"), QStringLiteral("5")},
        {QStringLiteral("<EffectFlags form_index=\"3\" sub_form_index=\"0\"/>"), QStringLiteral("Cue"), QStringLiteral("4"),
         QStringLiteral("1")},
    };
    for (const Case& c : cases) {
        XmlDoc doc;
        ASSERT_EQ(doc.LoadXml(QStringLiteral("<CueDatas>") + cueData("1", "0", "PAN", "1", "2", c.children)
                              + QStringLiteral("</CueDatas>")),
                  XmlDoc::Status::Ok);
        MA2_ProcessCueDataElements(*session, doc.DocumentElement());
        ASSERT_EQ(session->mMA2CueItems.size(), 1u);
        const auto& effect = session->mMA2CueItems[0]->ParameterEffectDataArray.at(0);
        // Stops before the pointer is followed, and prints the XML of the case that produced no
        // effect.
        ASSERT_TRUE(effect) << c.children.toStdString();
        EXPECT_EQ(effect->EffectID, c.id);
        EXPECT_EQ(effect->Effect_Flag_Form, c.form);
        EXPECT_EQ(effect->Effect_Flag_SubForm, c.subForm);
        EXPECT_EQ(session->mMA2CueItems[0]->ParameterPartArray.at(0), QStringLiteral("2"));
    }
}

TEST_F(MA2Sequence, TheDimmerLevelIsTrackedWithinOneSequence)
{
    addFixtureType(1, QStringLiteral("Spot"), QString(), {QStringLiteral("DIM"), QStringLiteral("PAN")}, {{1, 0}});
    const QString cues = cue(QStringLiteral("1"), cueData("1", "0", "DIM", "100"))
                         + cue(QStringLiteral("2"), cueData("1", "0", "PAN", "5"))
                         + cue(QStringLiteral("3"), cueData("1", "0", "dim", "55.9"))
                         + cue(QStringLiteral("4"), cueData("1", "0", "DIM", "full"));
    ASSERT_EQ(parse(QStringLiteral("<Sequ index=\"0\" name=\"A\">") + cues
                    + QStringLiteral("</Sequ><Sequ index=\"1\" name=\"B\">")
                    + cue(QStringLiteral("1"), cueData("1", "0", "PAN", "5")) + QStringLiteral("</Sequ>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueDataItems.size(), 5u);
    EXPECT_EQ(data(0).DimmerLevelTracked, 100);
    EXPECT_EQ(data(1).DimmerLevelTracked, 100);
    EXPECT_EQ(data(2).DimmerLevelTracked, 55);
    EXPECT_EQ(data(3).DimmerLevelTracked, 55);
    EXPECT_EQ(data(4).DimmerLevelTracked, 0);
    EXPECT_EQ(data(4).SequenceID, QStringLiteral("(2) B"));
    EXPECT_EQ(data(4).SequenceIndex, 2);
}

TEST_F(MA2Sequence, EachPartHoldsAtMost101EntriesOfItsOwn)
{
    QStringList names;
    for (int i = 1; i <= 100; ++i)
        names << QStringLiteral("A%1").arg(i);
    // The type has exactly 100 parameters, so only a repeated name can bring a channel past the
    // limit of 101 entries.
    addFixtureType(1, QStringLiteral("Big"), QString(), names, {{101, 0}, {102, 0}});
    // Entries 101 and 102 name slots 1 and 2 again: the first is kept, the second refused.
    QString full, twoParts;
    // The remainder maps entry 101 back to A1 and entry 102 to A2. Slot 1 thus ends with 101, the
    // later value replacing 1, and slot 2 keeps 2.
    for (int i = 1; i <= 102; ++i)
        full += cueData("101", "0", names[(i - 1) % 100], QString::number(i));
    // The two parts hold 120 entries of one channel between them. A limit counted per channel
    // would refuse some of them; counted per part, both keep all 60.
    for (int i = 1; i <= 60; ++i)
        twoParts += cueData("102", "0", names[i - 1], QStringLiteral("p0"), QStringLiteral("0"));
    for (int i = 1; i <= 60; ++i)
        twoParts += cueData("102", "0", names[i - 1], QStringLiteral("p1"), QStringLiteral("1"));
    ASSERT_EQ(parseCues(cue(QStringLiteral("1"), full) + cue(QStringLiteral("2"), twoParts)), ParseStatus::Parsed);
    EXPECT_EQ(progress.lines.count(QStringLiteral("CUE DATA - Channel/Fixture: 101/0 Exceeded maximum allowed parameters.")), 1);
    // Channel 101 gives one record, and channel 102 gives one for each of its two parts.
    ASSERT_EQ(session->mCueDataItems.size(), 3u);
    EXPECT_EQ(data(0).SlotText(CCueData::Value, 1), QStringLiteral("101"));
    EXPECT_EQ(data(0).SlotText(CCueData::Value, 2), QStringLiteral("2"));
    EXPECT_EQ(data(0).SlotText(CCueData::Value, 100), QStringLiteral("100"));
    EXPECT_EQ(data(1).Part, QStringLiteral("0"));
    EXPECT_EQ(data(1).SlotText(CCueData::Value, 60), QStringLiteral("p0"));
    EXPECT_EQ(data(2).Part, QStringLiteral("1"));
    EXPECT_EQ(data(2).SlotText(CCueData::Value, 1), QStringLiteral("p1"));
    EXPECT_EQ(data(2).SlotText(CCueData::Value, 60), QStringLiteral("p1"));
}

// An unpatched channel is logged at every cue; an attribute its fixture type
// does not have is dropped without a line.
TEST_F(MA2Sequence, UnpatchedChannelsAreLoggedAndUnknownAttributesDroppedQuietly)
{
    addFixtureType(1, QStringLiteral("Dim"), QString(), {QStringLiteral("DIM")}, {{1, 0}});
    ASSERT_EQ(parseCues(cue(QStringLiteral("1"), cueData("5", "101", "DIM", "40") + cueData("1", "0", "ZOOM", "3"))
                        + cue(QStringLiteral("2"), cueData("5", "101", "DIM", "40") + cueData("1", "0", "ZOOM", "4"))),
              ParseStatus::Parsed);
    const QString unpatched = QStringLiteral("ERROR ! Could not get fixture type for channel/fixture : 5/101");
    EXPECT_EQ(progress.errors.count(unpatched), 2);
    EXPECT_TRUE(progress.lines.filter(QStringLiteral("ZOOM")).isEmpty()) << progress.lines.join('\n').toStdString();
    // Two channels in two cues make four records: neither a missing patch nor an attribute without
    // a slot stops the record itself.
    ASSERT_EQ(session->mCueDataItems.size(), 4u);
    EXPECT_EQ(data(0).FixtureType, QString());
    EXPECT_EQ(data(0).NumParameters, 0);
    // The dimmer level is tracked from the attribute name, so it is known even for a channel with
    // no fixture type and no slots.
    EXPECT_EQ(data(0).DimmerLevelTracked, 40);
}

// A vertical tab is not allowed in XML 1.0, so the text does not load as it stands. It loads once
// the character is removed, which is why the name reads AB, and no error is logged for the first
// attempt.
TEST_F(MA2Sequence, ControlCharactersLoadOnTheRetry)
{
    // The literal is split after \x0b because a hex escape takes every hex digit that follows, and
    // the B would become part of it.
    ASSERT_EQ(parseCues(QStringLiteral("<Cue index=\"1\"><Number number=\"1\" sub_number=\"0\"/>"
                                       "<CuePart index=\"0\" name=\"A\x0b"
                                       "B\"/></Cue>")),
              ParseStatus::Parsed);
    ASSERT_EQ(session->mCueListItems.size(), 1u);
    EXPECT_EQ(session->mCueListItems[0]->Name, QStringLiteral("AB"));
    EXPECT_TRUE(progress.errors.isEmpty());
}

TEST_F(MA2Sequence, TextThatIsNoXmlReturnsQuietlyWithNoRecords)
{
    // Text that cannot be loaded and text that is empty give different statuses. Both return
    // before a progress maximum is set or a line is logged.
    EXPECT_EQ(MA2_ProcessSequence(*session, QStringLiteral("Sequ index=0 <Cue")), ParseStatus::Unreadable);
    EXPECT_TRUE(session->mCueListItems.empty());
    EXPECT_TRUE(progress.maxima.empty());
    EXPECT_EQ(MA2_ProcessSequence(*session, QString()), ParseStatus::EmptyText);
    EXPECT_TRUE(progress.lines.isEmpty());
}

TEST(MA2SequenceLabel, CountsFromOneAndNeedsASequElement)
{
    XmlDoc doc;
    // The element name matches in any letter case, so sequ works too. A missing index reads as 0
    // and gives (1); another element or a null node gives an empty label.
    ASSERT_EQ(doc.LoadXml(QStringLiteral("<R><sequ index=\"4\" name=\"Chase\"/><Sequ name=\"X\"/><Cue/></R>")),
              XmlDoc::Status::Ok);
    const XmlNode* root = doc.DocumentElement();
    EXPECT_EQ(MA2_GetSequenceLabel(root->Child(0)), QStringLiteral("(5) Chase"));
    EXPECT_EQ(MA2_GetSequenceLabel(root->Child(1)), QStringLiteral("(1) X"));
    EXPECT_EQ(MA2_GetSequenceLabel(root->Child(2)), QString());
    EXPECT_EQ(MA2_GetSequenceLabel(nullptr), QString());
}

} // namespace

namespace {

class MA2SequenceBytes : public MA2ParseTest {};

TEST_F(MA2SequenceBytes, BytesReadAsTheirTextWouldIncludingTheRetryAndOtherEncodings)
{
    // The accented letter is one byte in ISO-8859-1 and two in UTF-8, so the name comes out right
    // only if the bytes are decoded by the encoding their declaration names. The vertical tab
    // forces the retry in both encodings.
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><MA><Sequ index=\"0\" name=\"M\u00e9\">"
                                        "<Cue index=\"1\"><Number number=\"1\" sub_number=\"0\"/>"
                                        "<CuePart index=\"0\" name=\"A\x0b"
                                        "B\"/></Cue></Sequ></MA>");
    ASSERT_EQ(MA2_ProcessSequence(*session, text.arg("UTF-8").toUtf8()), ParseStatus::Parsed);
    ASSERT_EQ(MA2_ProcessSequence(*session, text.arg("ISO-8859-1").toLatin1()), ParseStatus::Parsed);
    // Both calls add to the same session, one record each.
    ASSERT_EQ(session->mCueListItems.size(), 2u);
    for (const auto& cue : session->mCueListItems) {
        EXPECT_EQ(cue->SequenceID, QStringLiteral("(1) M\u00e9"));
        EXPECT_EQ(cue->Name, QStringLiteral("AB"));
    }
    EXPECT_EQ(MA2_ProcessSequence(*session, QByteArray("<MA><Sequ")), ParseStatus::Unreadable);
    // The failed third call leaves the earlier records in place.
    EXPECT_EQ(session->mCueListItems.size(), 2u);
}

} // namespace
