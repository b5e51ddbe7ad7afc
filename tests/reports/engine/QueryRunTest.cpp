/*
 * Runs reports against small SQLite databases built in a temporary directory and compares the rows
 * that come out, so query conditions are judged by their effect and not by their SQL text. Each
 * run puts its conditions into the shared data source, replacing the earlier ones, and renews the
 * thread recorder and the pages. Checks on messages and pages therefore speak of the latest run
 * alone. The last test builds reports without running them and looks at what construction leaves
 * in the data source.
 */
#include "EngineFixture.h"

#include "reports/kit/datasource/DBWrapper.h"
#include "reports/kit/datasource/QueryCondition.h"

#include "../datasource/DataSourceFixture.h"
#include "support/TestFiles.h"

using namespace enginetest;
using PAF_DatabaseKit::QueryCondition;

namespace {

// A rig of 20 fixtures, channels 1 to 20; 6 of them Spots.
class QueryRunTest : public ::testing::Test {
protected:
    // Expected results below follow from two remainders: a channel divisible by 3 is a Spot, and
    // Unit is the channel modulo 5. Channel 6 is thus a Spot with Unit 1, and Unit 1 recurs at 11
    // and 16.
    void SetUp() override
    {
        QStringList statements = {"CREATE TABLE Rig (Channel INTEGER, Type TEXT, Unit INTEGER)"};
        for (int i = 1; i <= 20; ++i)
            statements << QString("INSERT INTO Rig VALUES (%1, '%2', %3)").arg(i).arg(i % 3 == 0 ? "Spot" : "Wash").arg(i % 5);
        mPath = dstest::MakeDatabase(mDir, "rig.sqlite", statements);
        mSource = dstest::Connect(mPath);
    }

    // Leading and trailing count the brackets opened before the term and closed after it, and
    // andOr joins it to the term before. The type is String even for the numeric columns.
    std::shared_ptr<QueryCondition> condition(const QString& field, const QString& op, const QString& value,
                                              const QString& andOr = {}, int leading = 0, int trailing = 0)
    {
        auto c = std::make_shared<QueryCondition>();
        c->Field = field;
        c->Operator = op;
        c->Value = value;
        c->AndOr = andOr;
        c->Leading = leading;
        c->Trailing = trailing;
        c->Type = "sqlite|String";
        return c;
    }
    // The stored value is "?", which no row of the rig holds, so a term that stays in the query
    // matches nothing. Tag is left unset, which means unanswered; a test answers by setting it on
    // the returned object.
    std::shared_ptr<QueryCondition> optional(const QString& field, const QString& op, const QString& andOr = {}, int leading = 0,
                                             int trailing = 0)
    {
        auto c = condition(field, op, "?", andOr, leading, trailing);
        c->bIsRuntime = true;
        c->bOptionalSelect = true;
        return c;
    }

    // The channels the report shows, "," between them.
    QString run(const PAF_DatabaseKit::QueryConditionList& conditions, const QString& field = "Rig.Channel")
    {
        mSource->oDBInfo->aroQueryConditions = conditions;
        // A new recorder for each run keeps errors of an earlier run out of the next check.
        mThread = std::make_unique<RecordingThread>();
        Report report(mSource, Template({Band("Body", 0, {Field("c", field)})}));
        mPages = report.CreateReport(mSource, mThread.get());
        QStringList shown;
        for (const auto& row : report.aroRows)
            shown << Describe(*row).mid(5);
        return shown.join(",");
    }

    // Declared before mSource, so it is destroyed after it: the directory goes only once the
    // fixture has let go of the data source.
    QTemporaryDir mDir;
    QString mPath;
    std::shared_ptr<PAF_DatabaseKit::DBWrapper> mSource;
    std::unique_ptr<RecordingThread> mThread;
    ReportRKT::PageList mPages;
};

} // namespace

TEST_F(QueryRunTest, AnUnansweredOptionalConditionFiltersNothingAndAnAnswerFilters)
{
    auto type = optional("Rig.Type", "Contains");
    // Counting commas and adding one also gives 1 for an empty result, so this form is used for
    // expected counts above 1.
    EXPECT_EQ(run({type}).count(',') + 1, 20);
    type->Tag = "Spot";
    EXPECT_EQ(run({type}).toStdString(), "3,6,9,12,15,18");

    // Unanswered, it stands in its place, brackets and joining word kept, as
    // a term that is always true, whatever its operator.
    const std::pair<PAF_DatabaseKit::QueryConditionList, int> selects[] = {
        {{condition("Rig.Channel", "<=", "6"), optional("Rig.Type", "=", "AND", 1, 0),
          condition("Rig.Unit", "=", "1", "OR", 0, 1)},
         6},
        {{condition("Rig.Channel", "<=", "2"), optional("Rig.Type", "Is Null", "OR")}, 20},
        {{optional("Rig.Type", "In"), condition("Rig.Channel", ">", "18", "AND")}, 2},
    };
    // With the optional term taken as true: "<= 6 AND (true OR Unit = 1)" leaves 6 channels, "<= 2
    // OR true" gives all 20, and "true AND > 18" leaves 19 and 20.
    for (const auto& [conditions, count] : selects)
        EXPECT_EQ(run(conditions).count(',') + 1, count);
    // The first term opening a group keeps its bracket.
    EXPECT_EQ(run({optional("Rig.Type", "=", "", 1, 0), condition("Rig.Channel", "<=", "2", "OR", 0, 1),
                   condition("Rig.Channel", "<=", "3", "AND")})
                      .count(',')
                  + 1,
              3);
    // A run-time condition that must be answered stays in, and so does an
    // optional one answered with an emptied text: it compares with its stored
    // value.
    auto required = optional("Rig.Type", "=");
    // Once it must be answered, the term compares Type with "?" and no row passes, where a dropped
    // term would show all 20.
    required->bOptionalSelect = false;
    EXPECT_EQ(run({required}).toStdString(), "");
    auto emptied = optional("Rig.Type", "=");
    emptied->Tag = QString("");
    EXPECT_EQ(run({emptied}).toStdString(), "");
    EXPECT_TRUE(mThread->Messages("error").isEmpty());
}

TEST_F(QueryRunTest, BracketsAndInListsRunAsBuilt)
{
    // (Channel <= 2 OR Channel >= 19) AND Type = 'Wash'
    EXPECT_EQ(run({condition("Rig.Channel", "<=", "2", "", 1, 0), condition("Rig.Channel", ">=", "19", "OR", 0, 1),
                   condition("Rig.Type", "=", "Wash", "AND")})
                  .toStdString(),
              "1,2,19,20");
    // The second condition has no joining word. The result 1,3 shows that it is joined as AND,
    // since OR would give 1 to 5.
    EXPECT_EQ(run({condition("Rig.Channel", "In", "(1, 3)"), condition("Rig.Channel", "<=", "5")}).toStdString(), "1,3");
    EXPECT_EQ(run({condition("Rig.Type", "In", "(1, 'O''Neil')")}).toStdString(), "");

    // Brackets that do not pair are written as stored: the query fails as SQLite tells it.
    EXPECT_EQ(run({condition("Rig.Channel", "=", "1", "", 0, 1)}).toStdString(), "");
    EXPECT_TRUE(mPages.empty());
    // An ASSERT, because the next check takes the front of this list and needs it to hold an
    // entry.
    ASSERT_EQ(mThread->Messages("error").size(), 1);
    EXPECT_TRUE(mThread->Messages("error").front().contains("syntax error")) << mThread->updates.join("\n").toStdString();
}

TEST_F(QueryRunTest, ANameThatTriesToChangeTheQueryEndsTheRunWithOneError)
{
    // The file is compared byte for byte, so a change made by the run would show even if the
    // report itself came out empty.
    const QByteArray before = TestFiles::Bytes(mPath);
    // The quote and the comment mark would cut the query short if put in raw. The whole text is
    // taken as one column name, hence "no such column" and not a syntax error.
    EXPECT_EQ(run({}, "Rig.Channel' AS x FROM Rig; --").toStdString(), "");
    EXPECT_TRUE(mPages.empty());
    ASSERT_EQ(mThread->Messages("error").size(), 1);
    EXPECT_TRUE(mThread->Messages("error").front().contains("no such column")) << mThread->updates.join("\n").toStdString();
    // Closed before the file is read again, so the comparison sees the file as the source leaves
    // it.
    mSource->Close();
    EXPECT_EQ(TestFiles::Bytes(mPath), before);
}

TEST(ReportConstructionTest, TheDataSourceFindsTheRelationsOfTheVisibleBandsTables)
{
    QTemporaryDir dir;
    const QString path
        = dstest::MakeDatabase(dir, "cues.sqlite",
                               {"CREATE TABLE Lists (ID INTEGER PRIMARY KEY, Name TEXT)",
                                "CREATE TABLE Cues (ID INTEGER PRIMARY KEY, Label TEXT, ListID INTEGER REFERENCES Lists(ID))",
                                "CREATE TABLE Parts (ID INTEGER PRIMARY KEY, CueID INTEGER REFERENCES Cues(ID), Label TEXT)"});
    auto source = dstest::Connect(path);
    source->LoadSchema({}, false);
    auto relations = [&] {
        QStringList names;
        for (const auto& relation : source->oDBInfo->aroRelations)
            names << relation->Name;
        return names;
    };

    const ReportRKT both(source, Template({Band("Body", 0, {Field("l", "Cues.Label"), Field("n", "Lists.Name")})}));
    // Cues and Lists are both in use and ListID links them. Parts has no field here, so its link
    // to Cues is not listed.
    EXPECT_EQ(relations(), QStringList{"Cues_Lists"});

    // A hidden band's table is left out, and the list of an earlier engine goes.
    const ReportRKT hidden(source, Template({Band("Body", 0, {Field("l", "Cues.Label")}),
                                             Band("Header", 1, {Field("p", "Parts.Label")}, {{"visible", false}})}));
    // Cues stands alone now. A link to Parts would appear if hidden bands counted, and Cues_Lists
    // would still be there if the list were not replaced.
    EXPECT_EQ(relations(), QStringList{});
    EXPECT_TRUE(source->oDBInfo->aroQueryConditions.empty());
}
