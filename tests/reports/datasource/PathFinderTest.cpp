/*
 * Checks the table graph that a schema builds from its keys, and the shortest-path search over it.
 * Distances are counted outwards from the start cell, then the path is walked back from the goal
 * through ever closer links, so link order and link direction decide the result. The helpers look
 * cells up by name and turn links and paths into comma-separated text. The last test links cells
 * by hand, without a schema, to get one-way links.
 */
#include "DataSourceFixture.h"

#include "reports/kit/datasource/DBInfo.h"
#include "reports/kit/pathkit/Distances.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <thread>

using namespace PAF_DatabaseKit;
using dstest::DataSourceTest;

namespace {

// A stored schema of tables (no fields) and keys "T.c -> F.fc".
QJsonObject storedSchema(const QStringList& tables, const QStringList& keys)
{
    QJsonArray t, k;
    for (const QString& name : tables)
        t.append(QJsonObject{{"Name", name}, {"Type", 0}});
    for (const QString& text : keys)
        k.append(QJsonDocument::fromJson(ForeignKey(text, false).ToJSON().toJson()).object());
    return QJsonObject{{"aroTablesViews", t}, {"aroForeignKeys", k}};
}

// The pointer is borrowed from the schema's graph, so the schema must outlive its use. Lookup
// ignores letter case: "d" finds D.
PAF_PathKit::Cell* cell(const DBInfo& schema, const QString& name) { return schema.GraphSlot()->Graph->value(name).get(); }

QString path(const DBInfo& schema, const QString& from, const QString& to)
{
    return PAF_PathKit::GetTablePath(cell(schema, from), cell(schema, to)).join(",");
}

QString links(const PAF_PathKit::Cell* c)
{
    QStringList names;
    for (const auto* linked : c->GetLinks())
        names << linked->Table;
    return names.join(",");
}

} // namespace

TEST_F(DataSourceTest, ThePathFinderTakesTheFirstCloserLinkBackFromTheGoal)
{
    DBInfo schema;
    // The keys form a diamond with two equally short routes from A to D, and E stays unlinked. D's
    // key to C is listed before its key to B, which sets the order of D's links.
    schema.FromJSON(storedSchema({"A", "B", "C", "D", "E"}, {"B.a -> A.id", "C.a -> A.id", "D.c -> C.id", "D.b -> B.id"}));
    EXPECT_EQ(links(cell(schema, "A")), "B,C");
    EXPECT_EQ(links(cell(schema, "D")), "C,B");
    const auto distances = cell(schema, "A")->Distances();
    QStringList seen;
    // Cells come in the order they were reached, nearest first; E is absent because no link leads
    // to it.
    for (const auto* c : distances->GetCells())
        seen << c->Table + "=" + QString::number(distances->GetDistance(c));
    EXPECT_EQ(seen.join(" "), "A=0 B=1 C=1 D=2");
    EXPECT_EQ(distances->Max()->Table, "D");
    EXPECT_EQ(distances->MaxDistance(), 2);
    EXPECT_EQ(distances->GetDistance(cell(schema, "E")), -1);

    // Walking back from D at distance 2, the first link at distance 1 is C, giving A,C,D. In the
    // other direction the walk starts at A, whose first link is B, so the same pair gives D,B,A.
    EXPECT_EQ(path(schema, "A", "D"), "A,C,D");
    EXPECT_EQ(path(schema, "d", "a"), "D,B,A");
    EXPECT_EQ(path(schema, "A", "A"), "A");
    EXPECT_EQ(path(schema, "A", "E"), "");
    EXPECT_EQ(path(schema, "E", "A"), "");
    const auto lone = cell(schema, "E")->Distances();
    // With no links the farthest cell is the start itself at distance 0, not null.
    EXPECT_EQ(lone->Max(), cell(schema, "E"));
    EXPECT_EQ(lone->MaxDistance(), 0);
    EXPECT_TRUE(mPrompts.shown().isEmpty());
}

TEST_F(DataSourceTest, KeysLinkEachPairOnceWhateverTheirLetterCaseAndSelfKeysChangeNoPath)
{
    DBInfo schema;
    // The first two keys join the same pair in different directions and letter case, so they make
    // one link. The third links A to itself; that link is never closer to the start, so the walk
    // back passes it by.
    schema.FromJSON(storedSchema({"A", "B", "C"}, {"b.a -> A.id", "A.x -> B.y", "A.p -> a.id", "C.b -> B.id"}));
    EXPECT_EQ(links(cell(schema, "A")), "B,A");
    EXPECT_EQ(links(cell(schema, "B")), "A,C");
    EXPECT_EQ(path(schema, "A", "C"), "A,B,C");
}

TEST_F(DataSourceTest, AKeyToATableTheSchemaLacksIsShownOnceOnTheMainThreadAndCollectedOnAWorker)
{
    // One key has a single unknown end, Ghost, and is reported. The last key knows neither of its
    // tables and gives no message.
    const QJsonObject stored = storedSchema({"A", "B"}, {"B.a -> A.id", "B.z -> Ghost.id", "Nope.x -> Other.y"});
    DBInfo schema;
    schema.FromJSON(stored);
    EXPECT_EQ(mPrompts.messages(),
              QStringList{"This report uses a table named Ghost\nwhich is not present in the database schema."});
    EXPECT_EQ(path(schema, "A", "B"), "A,B");

    mPrompts.clear();
    DBInfo onWorker;
    // The worker is joined before onWorker is read, so the two threads do not touch it at once.
    // Off the main thread the message is kept in GraphMessages and no prompt appears.
    std::thread worker([&] { onWorker.FromJSON(stored); });
    worker.join();
    EXPECT_TRUE(mPrompts.shown().isEmpty());
    EXPECT_EQ(onWorker.GraphMessages(),
              QStringList{"This report uses a table named Ghost\nwhich is not present in the database schema."});
}

TEST(PathKitCellTest, LinksMadeByHandAndTheUnusedNeighbourhood)
{
    PAF_PathKit::Cell a("A"), b("B"), c("C");
    // The second argument decides whether the link, or its removal, also applies to the other
    // cell.
    a.Link(&b, true);
    EXPECT_TRUE(a.Linked(&b));
    EXPECT_TRUE(b.Linked(&a));
    a.Link(&c, false);
    EXPECT_FALSE(c.Linked(&a));
    a.Unlink(&b, true);
    EXPECT_FALSE(a.Linked(&b) || b.Linked(&a));
    EXPECT_EQ(links(&a), "C");
    // Linking does not fill the neighbours: they stay empty although C is linked, and a random
    // pick from none gives null.
    EXPECT_TRUE(a.Neighbors().empty());
    EXPECT_EQ(a.RandomNeighbor(), nullptr);
    EXPECT_TRUE(a.UnlinkedNeighbors().empty() && a.UnvisitedNeighbors().empty() && a.VisitedNeighbors().empty());

    // A one-way link leaves the walk back without a closer cell: it ends with nothing.
    PAF_PathKit::Cell root("R"), mid("M"), goal("G");
    root.Link(&mid, false);
    mid.Link(&goal, false);
    const auto distances = root.Distances();
    EXPECT_EQ(distances->GetDistance(&goal), 2);
    EXPECT_EQ(distances->PathTo(&goal), nullptr);
    EXPECT_TRUE(PAF_PathKit::GetTablePath(&root, &goal).isEmpty());

    // A new Distances already holds its root at 0. Setting mid twice replaces 4 by 1, so the
    // values are 0 and 1 and not three entries.
    PAF_PathKit::Distances d(&root);
    d.SetDistance(&mid, 4);
    d.SetDistance(&mid, 1);
    EXPECT_EQ(d.ValuesToInteger(), (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(d.KeysToCells(), d.GetCells());
}
