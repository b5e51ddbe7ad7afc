/*
 * Checks the effect records and the parser that fills them from an effect export. The records are
 * first held against the show schema, then the fixture list of an effect line is built and
 * searched by hand, and last a whole export is parsed into the session. The parser puts effects,
 * lines and data into three separate lists of the session, tied together by the effect's number.
 * Numbers that count from zero in the export are expected to count from one in the records.
 */
#include "MA2TestSupport.h"

#include "db/ShowDBSchema.h"
#include "imports/CMA2_EffectLine.h"
#include "imports/ma2/CMA2_Effect.h"
#include "imports/ma2/CMA2_EffectData.h"
#include "imports/ma2/modMA2.h"

using namespace modMA2;

namespace {

// Pairs a table name with the field table of its record type, so that records of different types
// fit in one loop. The address is kept, so Fields() has to return a table that outlives the call.
template <class R>
std::pair<const char*, const KE_FieldTable*> tableOf(const char* table)
{
    return {table, &R::Fields()};
}

// Every integer column keeps a 64-bit field, so an effect or line number past
// 2^31 is not cut; the columns themselves stay as the show schema declares them.
TEST(MA2EffectRecords, FieldsFollowTheSchemaColumnsAndKeepIntegersWhole)
{
    for (const auto& [table, fields] : {tableOf<CMA2_Effect>("MA2_Effect"), tableOf<CMA2_EffectLine>("MA2_EffectLine"),
                                        tableOf<CMA2_EffectData>("MA2_EffectData")}) {
        QStringList columns = ShowDBSchema::ColumnNames(QLatin1String(table));
        // These two columns have no field in the records. The remaining names are compared as
        // lists, so a field out of column order fails as well as a missing one.
        columns.removeAll(QStringLiteral("rowID"));
        columns.removeAll(QStringLiteral("Console_UID"));
        EXPECT_EQ(fields->Names(), columns) << table;
        QStringList integers;
        for (const ShowDBSchema::Column& column : ShowDBSchema::FindTable(QLatin1String(table))->columns)
            if (column.type.compare(QStringLiteral("integer"), Qt::CaseInsensitive) == 0
                && column.name != QStringLiteral("rowID"))
                integers << column.name;
        // Compared in both directions: an integer column with a narrower field fails, and so does
        // a 64-bit field on a column of another type.
        QStringList wide;
        for (const auto& field : fields->Fields())
            if (field.kind == KE_FieldKind::Int64)
                wide << field.name;
        EXPECT_EQ(wide, integers) << table;
    }
}

// The list is one string of tab-separated items: C for a channel, F for a fixture, and F3/C7 for a
// channel within a fixture.
TEST(MA2EffectRecords, TheFixtureListGrowsByItemsAndIsTestedItemByItem)
{
    CMA2_EffectLine line;
    EXPECT_EQ(line.CountChannelsFixtures(), 0);
    EXPECT_FALSE(line.DoesEffectHaveChannelsOrFixtures());
    EXPECT_FALSE(line.IsChannelInEffect(QString()));
    EXPECT_FALSE(line.IsFixtureInEffect(QStringLiteral("1")));
    line.AddChannel(QStringLiteral("5"));
    EXPECT_EQ(line.EffectLine_Fixture_List, QStringLiteral("C5"));
    line.AddFixture(QStringLiteral("12"));
    line.AddFixtureChannel(QStringLiteral("3"), QStringLiteral("7"));
    // An empty fixture number still adds an item, a bare F, which is why the count below is 4 and
    // not 3.
    line.AddFixture(QString());
    EXPECT_EQ(line.EffectLine_Fixture_List, QStringLiteral("C5\tF12\tF3/C7\tF"));
    EXPECT_EQ(line.CountChannelsFixtures(), 4);
    EXPECT_TRUE(line.DoesEffectHaveChannelsOrFixtures());
    // Items are matched whole and by kind: 1 is not found although 12 contains it, and 12 is a
    // fixture, not a channel. Channel 7 is found through the pair F3/C7, whose other half answers
    // for fixture 3 below.
    for (const auto& [channel, found] :
         {std::pair{"5", true}, std::pair{"7", true}, std::pair{"1", false}, std::pair{"12", false}})
        EXPECT_EQ(line.IsChannelInEffect(QLatin1String(channel)), found) << channel;
    for (const auto& [fixture, found] :
         {std::pair{"12", true}, std::pair{"3", true}, std::pair{"1", false}, std::pair{"5", false}})
        EXPECT_EQ(line.IsFixtureInEffect(QLatin1String(fixture)), found) << fixture;
}

class MA2Effects : public MA2ParseTest {};

TEST_F(MA2Effects, EffectsLinesAndDataCarryTheEffectsNumber)
{
    // The Effectline inside Forms must not count as a line of the effect; one that is a direct
    // child does. The data elements are spelled in two letter cases, and both have to be read.
    const QString text
        = QStringLiteral("<MA><Info showfile=\"FX\"/><Effect index=\"2\" name=\"Circle\" default_speed=\"60\">"
                         "<Forms><Effectline index=\"9\"/></Forms>"
                         "<Effectline index=\"0\" attribute=\"PAN\" rate=\"1\">"
                         "<flags form_index=\"0\" sub_form_index=\"4\" bounce=\"1\"/>"
                         "<Fixtures><Fixture>12</Fixture><Fixture>0:101</Fixture><Fixture>3:2</Fixture><Fixture/></Fixtures>"
                         "<v1_p name=\"Red\"><No>21</No><No>4</No><No>1</No></v1_p><v2_p name=\"Half\"><No>1</No></v2_p>"
                         "</Effectline>"
                         "<EFFECTDATA fixture=\"0:101\" line=\"0\" v1=\"10\"/><effectdata fixture=\"3:2\" line=\"1\"/>"
                         "</Effect></MA>");
    ASSERT_EQ(MA2_ProcessEffects(*session, text), ParseStatus::Parsed);
    ASSERT_EQ(session->mEffects.size(), 1u);
    const CMA2_Effect& e = *session->mEffects[0];
    // Index 2 in the file is effect 3, held both as text and as a number.
    EXPECT_EQ(e.Effect_Number, QStringLiteral("3"));
    EXPECT_EQ(e.Effect_NumberAsNumeric, 3);
    EXPECT_EQ(e.Effect_Default_Speed, QStringLiteral("60"));
    EXPECT_EQ(e.Effect_NumLines, 0);
    ASSERT_EQ(session->mEffectLines.size(), 1u);
    const CMA2_EffectLine& line = *session->mEffectLines[0];
    EXPECT_EQ(line.Effect_Number, QStringLiteral("3"));
    EXPECT_EQ(line.Effect_Name, QStringLiteral("Circle"));
    EXPECT_EQ(line.EffectLine_Number, 1);
    // The part before the colon is the fixture and the part after it the channel. A fixture of 0
    // means a plain channel, so 0:101 becomes C101 while 3:2 becomes F3/C2. The empty Fixture
    // element adds no item, unlike an empty number given to AddFixture.
    EXPECT_EQ(line.EffectLine_Fixture_List, QStringLiteral("F12\tC101\tF3/C2"));
    EXPECT_EQ(line.EffectLine_Flag_Form, 1);
    EXPECT_EQ(line.EffectLine_Flag_SubForm, 5);
    EXPECT_EQ(line.EffectLine_Flag_Bounce, QStringLiteral("1"));
    // The first No is dropped and the others are joined with a dot: 21, 4, 1 gives 4.1. With a
    // single No nothing remains, so V2 has an empty ID but keeps its name.
    EXPECT_EQ(line.EffectLine_V1_P_ID, QStringLiteral("4.1"));
    EXPECT_EQ(line.EffectLine_V1_P_Name, QStringLiteral("Red"));
    EXPECT_EQ(line.EffectLine_V2_P_ID, QString());
    EXPECT_EQ(line.EffectLine_V2_P_Name, QStringLiteral("Half"));
    ASSERT_EQ(session->mEffectData.size(), 2u);
    // Data rows use another form than the fixture list: 0:101 is cut to 101 and flagged as a
    // channel number, whereas 3:2 stays as written with the flag off. Line numbers are raised by
    // one here too, so they agree with EffectLine_Number.
    EXPECT_EQ(session->mEffectData[0]->EffectData_Fixture, QStringLiteral("101"));
    EXPECT_TRUE(session->mEffectData[0]->EffectData_IsChannelNumber);
    EXPECT_EQ(session->mEffectData[0]->EffectData_Line, 1);
    EXPECT_EQ(session->mEffectData[0]->EffectData_V1, QStringLiteral("10"));
    EXPECT_EQ(session->mEffectData[1]->EffectData_Fixture, QStringLiteral("3:2"));
    EXPECT_FALSE(session->mEffectData[1]->EffectData_IsChannelNumber);
    EXPECT_EQ(productionFileName(), QStringLiteral("FX"));
}

} // namespace
