/*
 * Builds small schemas from table names and key texts, then checks the joins derived from them.
 * fill turns the texts into the JSON that DBInfo reads, and describe flattens a join list into
 * strings so that a whole list compares at once. The first test sends one schema a series of
 * requests and reads what the latest call left in aroRelations and sErr, so the order of its calls
 * matters. The second builds Relations directly on a schema's keys and graph and compares the
 * texts, types and stored form of a single join.
 */
#include "DataSourceFixture.h"

#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/sqlgen/JoinInfo.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace PAF_DatabaseKit;
using dstest::DataSourceTest;

namespace {

// Each key text goes through ForeignKey and its own JSON writer, so the schema reads the layout
// that class produces and not a copy kept here.
void fill(DBInfo& schema, const QStringList& tables, const QStringList& keys)
{
    QJsonArray t, k;
    for (const QString& name : tables)
        t.append(QJsonObject{{"Name", name}});
    for (const QString& text : keys)
        k.append(QJsonDocument::fromJson(ForeignKey(text, false).ToJSON().toJson()).object());
    schema.FromJSON(QJsonObject{{"aroTablesViews", t}, {"aroForeignKeys", k}});
}

// Field2 belongs to the table being joined and Field1 to the side already reached, so a step from
// M to X reads "X on M.id=X.m_id".
QStringList describe(const SQLGeneratorRKT::JoinList& joins)
{
    QStringList texts;
    for (const auto& j : joins)
        texts << j->Field2->TableName + " on " + j->Field1->TableName + "." + j->Field1->FieldName + "=" + j->Field2->TableName
                     + "." + j->Field2->FieldName;
    return texts;
}

} // namespace

TEST_F(DataSourceTest, JoinsFollowTheChainOutwardsAndListASharedStepOnce)
{
    DBInfo schema;
    fill(schema, {"M", "X", "T", "Z"}, {"X.m_id -> M.id", "T.x_id -> X.id"});
    // T is asked for before X, yet X must come out first because T's condition uses X.id. The path
    // to T already contains the step to X, so the later request for X adds no second join. The
    // start table may stand in the list without causing an error.
    const auto joins = schema.BuildJoinInfoArray("M", {"M", "T", "X"});
    EXPECT_EQ(describe(joins), (QStringList{"X on M.id=X.m_id", "T on X.id=T.x_id"}));
    ASSERT_EQ(schema.aroRelations.size(), 2u);
    EXPECT_EQ(schema.aroRelations[0]->Name, "M_T");
    // Type 2 marks a step whose key is declared on the table being entered: here X.m_id points
    // back at M.
    EXPECT_EQ(schema.aroRelations[0]->aroJoins[0]->Type, 2);
    EXPECT_TRUE(schema.sErr.isEmpty());
    EXPECT_EQ(joins[0]->JoinType, SQLGeneratorRKT::eJoinType::LeftJoin);

    // A table that no key links is passed over; the tables after it still get their joins.
    const auto partial = schema.BuildJoinInfoArray("M", {"Z", "X", "Missing"});
    EXPECT_EQ(describe(partial), QStringList{"X on M.id=X.m_id"});
    // Z fails as well, but sErr holds just the last failure.
    EXPECT_EQ(schema.sErr.toStdString(), "Could not find relation info for M and Missing");
    // Each call starts the relation list afresh: the two entries of the first request are gone.
    EXPECT_EQ(schema.aroRelations.size(), 1u);
    schema.BuildJoinInfoArray("M", {"Z"});
    EXPECT_EQ(schema.sErr.toStdString(), "Could not find relation info for M and Z");

    EXPECT_TRUE(schema.BuildJoinInfoArray("M", {}).empty());
    EXPECT_TRUE(schema.aroRelations.empty());
    EXPECT_EQ(schema.BuildJoins("M", {"T", "X"}).toStdString(), " Inner Join X On M.id = X.m_id\n Inner Join T On X.id = T.x_id");
    // Unlike BuildJoinInfoArray above, BuildJoins reports the start table as a failure when it is
    // listed, while the other joins still come out.
    EXPECT_EQ(schema.BuildJoins("M", {"X", "M"}).toStdString(), " Inner Join X On M.id = X.m_id");
    EXPECT_EQ(schema.sErr.toStdString(), "Could not find relation info for M and M");

    // The list is both input and output: tables that were placed are removed, and what stays, here
    // Z, could not be reached.
    QStringList chain{"M", "X", "T", "Z"};
    EXPECT_EQ(schema.BuildJoinArray(chain), (QStringList{"X On M.id = X.m_id", "T On X.id = T.x_id"}));
    EXPECT_EQ(chain, QStringList{"Z"});
}

TEST_F(DataSourceTest, AJoinReadsTheSameWhicheverWayItsKeyRuns)
{
    DBInfo forward, reverse;
    // Both directions are declared here; the type 1 expected below shows that the key declared on
    // A is the one used.
    fill(forward, {"A", "B"}, {"A.b_id -> B.id", "B.id -> A.b_id"});
    fill(reverse, {"A", "B"}, {"B.id -> A.b_id"});
    Relations there(forward.aroForeignKeys, forward.GraphSlot());
    Relations back(reverse.aroForeignKeys, reverse.GraphSlot());
    // The small "b" still finds the table, and the join reports it as "B".
    ASSERT_TRUE(there.LazyLoadRelation("A", "b"));
    ASSERT_TRUE(back.LazyLoadRelation("A", "B"));
    const Join& one = *there.aroJoins[0];
    const Join& two = *back.aroJoins[0];
    EXPECT_EQ(one.Type, 1);
    EXPECT_EQ(two.Type, 2);
    for (const Join* j : {&one, &two}) {
        EXPECT_EQ(j->GetTable().toStdString(), "B");
        EXPECT_EQ(j->GetJoin().toStdString(), "B On A.b_id = B.id");
        const auto info = j->GetJoinInfo();
        EXPECT_EQ(describe({info}), QStringList{"B on A.b_id=B.id"});
        EXPECT_TRUE(info->Field1->EngineFieldEncasement.isEmpty());
    }
    // Changing a copy leaves the generic join as it was, for the comparisons further down.
    Join sqlite = one;
    sqlite.DatabaseType = SQLGeneratorRKT::eDatabaseType::SQLite;
    EXPECT_EQ(sqlite.GetJoinInfo()->Field2->EngineFieldEncasement.toStdString(), "'");

    // A relation that already holds joins answers True without a new one; none without a graph.
    EXPECT_TRUE(there.LazyLoadRelation("A", "A"));
    EXPECT_FALSE(Relations(forward.aroForeignKeys).LazyLoadRelation("A", "B"));
    EXPECT_FALSE(Relations(forward.aroForeignKeys, forward.GraphSlot()).LazyLoadRelation("A", "Ghost"));

    // Stored and read back: same names and type, the kind not stored.
    const QJsonObject stored = QJsonDocument::fromJson(there.ToJSON().toJson()).object();
    EXPECT_EQ(there.ToJSON().keys(), (QStringList{"Name", "aroJoins"}));
    EXPECT_EQ(one.ToJSON().keys(), (QStringList{"Column", "ForeignColumn", "ForeignTable", "Table", "Type"}));
    Relations reread(stored, forward.aroForeignKeys);
    ASSERT_EQ(reread.aroJoins.size(), 1u);
    EXPECT_EQ(reread.aroJoins[0]->GetJoin(), one.GetJoin());
    EXPECT_EQ(reread.aroJoins[0]->DatabaseType, SQLGeneratorRKT::eDatabaseType::Generic);

    // With no columns or type there is nothing to join on: the texts are empty and GetJoinInfo
    // gives null, which a caller has to expect.
    const Join inert(QJsonObject{{"Table", "B"}});
    EXPECT_TRUE(inert.GetJoin().isEmpty() && inert.GetTable().isEmpty());
    EXPECT_EQ(inert.GetJoinInfo(), nullptr);
}
