/*
 * Turns report bands and filter conditions into SELECT text and checks both the wording and the
 * rows it gives on a small SQLite database. SetUp makes show.sqlite and reads its schema first,
 * because the joins are built from the foreign keys found there. run() keeps the generated text in
 * mSql, so one call serves both kinds of check. Conditions are not passed with the bands: they sit
 * in the wrapper's schema object and stay in force for later queries until a test replaces them.
 */
#include "DataSourceFixture.h"

#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "support/TestFiles.h"

using namespace PAF_DatabaseKit;
using dstest::Band;
using dstest::DataSourceTest;

namespace {

// Number equals ID in every cue, cue 3 has no Name, cues 1 and 4 belong to list 2 and the rest to
// list 1. The expected strings below are worked out from these rows, so changing one row shifts
// several results.
const QStringList kShow = {
    "CREATE TABLE Lists (ID INTEGER PRIMARY KEY, Name TEXT)",
    "CREATE TABLE Cues (ID INTEGER PRIMARY KEY, Label TEXT, Number INTEGER, ListID INTEGER REFERENCES Lists(ID), Name TEXT)",
    "CREATE TABLE Parts (ID INTEGER PRIMARY KEY, CueID INTEGER REFERENCES Cues(ID), Label TEXT)",
    "INSERT INTO Lists (ID, Name) VALUES (1, 'Main'), (2, 'Spare')",
    "INSERT INTO Cues (ID, Label, Number, ListID, Name) VALUES (1, 'Open', 1, 2, 'Abend'), (2, 'Blue', 2, 1, 'Bild'), "
    "(3, 'Red', 3, 1, NULL), (4, 'Dim', 4, 2, 'Absatz'), (5, 'Out', 5, 1, 'Ende')",
    "INSERT INTO Parts (CueID, Label) VALUES (1, 'p1'), (1, 'p2'), (3, 'p3')",
};

// Leading and Trailing count the brackets opened before the term and closed after it; AndOr links
// the term to the one before, so the first term leaves it empty. Type is the same for text columns
// too.
std::shared_ptr<QueryCondition> where(const QString& field, const QString& op, const QString& value, const QString& andOr = {},
                                      int64_t leading = 0, int64_t trailing = 0)
{
    auto c = std::make_shared<QueryCondition>();
    c->Field = field;
    c->Operator = op;
    c->Value = value;
    c->AndOr = andOr;
    c->Leading = leading;
    c->Trailing = trailing;
    c->Type = "sqlite|Integer";
    return c;
}

// The values of one column of every row, "|" between them.
QString column(const std::shared_ptr<RecordSet>& rows, const QString& name)
{
    // A refused query gives "no rows", while a query that ran and found nothing gives an empty
    // text; the tests rely on telling the two apart.
    if (!rows)
        return "no rows";
    QStringList values;
    for (rows->MoveFirst(); !rows->AfterLastRow(); rows->MoveNext())
        values << rows->FieldText(name);
    return values.join("|");
}

class ReportQueryTest : public DataSourceTest {
protected:
    void SetUp() override
    {
        DataSourceTest::SetUp();
        mPath = dstest::MakeDatabase(mDir, "show.sqlite", kShow);
        mWrapper = dstest::Connect(mPath);
        mWrapper->LoadSchema({}, false);
    }
    // Builds the query for the bands and runs it through the guarded select.
    std::shared_ptr<RecordSet> run(const PAF_PrintKit::BandList& bands)
    {
        // Stored before the select runs, so the text can still be printed when SQLSelect refuses
        // it and returns null.
        mSql = mWrapper->oDBInfo->UpdateSQL(bands);
        return mWrapper->SQLSelect(mSql);
    }

    QString mPath;
    std::shared_ptr<DBWrapper> mWrapper;
    QString mSql;
};

} // namespace

TEST_F(ReportQueryTest, BandsGiveTheFieldsSortLimitAndJoinsFromTheFirstFieldsTable)
{
    auto body = Band("Body", {"Cues.Label", "Lists.Name"});
    body->OrderBy("Cues.Number DESC");
    body->Limit = 10;
    auto group = Band("Break", {});
    // The group band has no fields, yet its column still joins the sort, after the body's own sort
    // item.
    group->GroupBy = "Lists.Name";
    const auto rows = run({body, group});
    // Each sort column appears twice: "+0" makes SQLite compare it as a number, then the plain
    // column settles ties. 'Main' and 'Spare' both count as 0, so only the second form orders
    // them.
    EXPECT_EQ(mSql.toStdString(),
              "SELECT\r\n"
              "\"Cues\".\"Label\" AS \"Cues.Label\", \r\n"
              "\"Lists\".\"Name\" AS \"Lists.Name\"\r\n"
              "FROM \"Cues\" LEFT JOIN \"Lists\" ON \"Cues\".\"ListID\" = \"Lists\".\"ID\"\r\n"
              "ORDER BY \r\n"
              "\"Cues\".\"Number\"+0 DESC, \"Cues\".\"Number\" DESC, \"Lists\".\"Name\"+0, \"Lists\".\"Name\"\r\n"
              "LIMIT 10;");
    EXPECT_EQ(column(rows, "Cues.Label").toStdString(), "Out|Dim|Red|Blue|Open");
    EXPECT_EQ(column(rows, "Lists.Name").toStdString(), "Main|Spare|Main|Main|Spare");
    ASSERT_EQ(mWrapper->oDBInfo->aroRelations.size(), 1u);
    EXPECT_EQ(mWrapper->oDBInfo->aroRelations[0]->Name.toStdString(), "Cues_Lists");
}

TEST_F(ReportQueryTest, ATableReachedOnlyThroughAnotherIsJoinedAlongTheChain)
{
    // Parts has no key to Lists, so the path runs over Parts.CueID and Cues.ListID, and Cues is
    // joined although none of its fields is asked for. Parts p1 and p2 hang on cue 1 (list 2,
    // Spare), p3 on cue 3 (list 1, Main).
    const auto rows = run({Band("Body", {"Parts.Label", "Lists.Name"})});
    EXPECT_TRUE(mSql.contains("FROM \"Parts\" LEFT JOIN \"Cues\" ON \"Parts\".\"CueID\" = \"Cues\".\"ID\"\r\n"
                              "LEFT JOIN \"Lists\" ON \"Cues\".\"ListID\" = \"Lists\".\"ID\""))
        << mSql.toStdString();
    ASSERT_TRUE(rows) << mWrapper->ErrorMessage().toStdString();
    EXPECT_EQ(rows->RecordCount(), 3);
    EXPECT_EQ(column(rows, "Lists.Name").toStdString(), "Spare|Spare|Main");
}

TEST_F(ReportQueryTest, SortItemsGroupColumnsAndLimitsComeFromBandsWithFields)
{
    auto first = Band("Body", {"Cues.Label"});
    first->OrderBy(" Cues . Number desc , Cues.Label ");
    first->Limit = 10;
    // A body without fields adds neither its sort item nor its limit: LIMIT 1 would be the
    // smallest here, yet the text ends with LIMIT 5.
    auto empty = Band("Body", {});
    empty->OrderBy("Cues.Name");
    empty->Limit = 1;
    auto group = Band("Break", {"Cues.ListID"});
    // DESC in a group column is dropped. Below, the band that has both a group column and a sort
    // item brings only the sort item, so Cues.ID is missing from the ORDER BY.
    group->GroupBy = "Cues.ListID DESC";
    auto sorted = Band("Break", {"Cues.ID"});
    sorted->GroupBy = "Cues.ID";
    sorted->OrderBy("Cues.Name");
    sorted->Limit = 5;
    run({first, empty, group, sorted});
    EXPECT_TRUE(
        mSql.endsWith("ORDER BY \r\n\"Cues\".\"Number\"+0 DESC, \"Cues\".\"Number\" DESC, \"Cues\".\"Label\"+0, "
                      "\"Cues\".\"Label\", \"Cues\".\"ListID\"+0, \"Cues\".\"ListID\", \"Cues\".\"Name\"+0, \"Cues\".\"Name\"\r\n"
                      "LIMIT 5;"))
        << mSql.toStdString();

    // No band with fields: only the where terms.
    mWrapper->oDBInfo->aroQueryConditions.push_back(where("Cues.Name", "Is Null", "", ""));
    run({empty});
    EXPECT_EQ(mSql.toStdString(), "SELECT\r\n*\r\nFROM \r\nWHERE \"Cues\".\"Name\" IS NULL;");
}

TEST_F(ReportQueryTest, WhereTermsKeepTheFiltersBracketsAndCompareAsItsOperatorsSay)
{
    auto& conditions = mWrapper->oDBInfo->aroQueryConditions;
    const auto body = Band("Body", {"Cues.ID"});
    // (Number = 1 OR Number = 2) AND ListID = 1: only cue 2.
    conditions = {where("Cues.Number", "=", "1", "", 1, 0), where("Cues.Number", "=", "2", "OR", 0, 1),
                  where("Cues.ListID", "=", "1", "AND")};
    EXPECT_EQ(column(run({body}), "Cues.ID").toStdString(), "2") << mSql.toStdString();
    // The first term gets only its stored brackets, while later terms get a pair of their own.
    // That is why '2' is followed by two closing brackets: its own and the stored one.
    EXPECT_TRUE(
        mSql.contains("WHERE (\"Cues\".\"Number\" = '1'\r\nOR (\"Cues\".\"Number\" = '2'))\r\nAND (\"Cues\".\"ListID\" = '1')"))
        << mSql.toStdString();

    // An unknown operator compares for equality, Is Null ignores the value, and a field may come
    // without its table. The quote in "it's" must leave a query that runs, hence the empty text
    // and not "no rows".
    const std::pair<std::shared_ptr<QueryCondition>, const char*> cases[] = {
        {where("Cues.Number", "In", "(1, 3)"), "1|3"},
        {where("Cues.Number", "in", "(2)"), "2"},
        {where("Cues.Name", "Starts With", "Ab"), "1|4"},
        {where("Cues.Name", "Contains", "n"), "1|5"},
        {where("Cues.Name", "Ends With", "d"), "1|2"},
        {where("Cues.Name", "Is Null", "x"), "3"},
        {where("Cues.Name", "Is Not Null", ""), "1|2|4|5"},
        {where("Cues.Number", ">=", "4"), "4|5"},
        {where("Cues.Number", "<>", "4"), "1|2|3|5"},
        {where("Cues.Number", "whatever", "4"), "4"},
        {where("Number", "<", "2"), "1"},
        {where("Cues.Label", "=", "it's"), ""},
    };
    for (const auto& [condition, ids] : cases) {
        conditions = {condition};
        EXPECT_EQ(column(run({body}), "Cues.ID").toStdString(), ids) << mSql.toStdString();
    }

    // Brackets that do not pair up are written as stored.
    conditions = {where("Cues.Number", "=", "1", "", 2, 1)};
    EXPECT_TRUE(mWrapper->oDBInfo->UpdateSQL({body}).contains("WHERE ((\"Cues\".\"Number\" = '1')"));
}

TEST_F(ReportQueryTest, RunTimeAnswersReplaceTheValueAndStay)
{
    auto answered = where("Cues.Label", "=", "?");
    answered->bIsRuntime = true;
    answered->Tag = "Blue";
    auto open = where("Cues.Number", ">", "?", "or");
    open->bIsRuntime = true;
    mWrapper->oDBInfo->aroQueryConditions = {answered, open};
    mWrapper->oDBInfo->UpdateSQL({Band("Body", {"Cues.ID"})});
    // The answer in Tag is written into the shared condition itself, so it outlives this query. A
    // condition without an answer keeps its "?".
    EXPECT_EQ(answered->Value.toStdString(), "Blue");
    EXPECT_EQ(open->Value.toStdString(), "?");

    auto flag = where("Cues.Number", "=", "?");
    flag->bIsRuntime = true;
    flag->Tag = true;
    mWrapper->oDBInfo->aroQueryConditions = {flag};
    EXPECT_EQ(column(run({Band("Body", {"Cues.ID"})}), "Cues.ID").toStdString(), "1");
}

TEST_F(ReportQueryTest, NamesAndTextsFromATemplateNeverChangeWhatTheQueryDoes)
{
    const QByteArray before = TestFiles::Bytes(mPath);
    const QString probe = mDir.filePath("probe.sqlite");

    EXPECT_FALSE(run({Band("Body", {"Cues.Label' AS x FROM Cues; --"})}));
    EXPECT_TRUE(mWrapper->Error());
    EXPECT_FALSE(run({Band("Body", {"Cues.Label\" AS x FROM Cues; --"})}));
    EXPECT_TRUE(mWrapper->Error());

    // The quote must stay inside the compared text. If it ended the text early, the OR would hold
    // for every row and all five cues would come back.
    mWrapper->oDBInfo->aroQueryConditions = {where("Cues.Label", "=", "x' OR '1'='1")};
    EXPECT_EQ(column(run({Band("Body", {"Cues.ID"})}), "Cues.ID").toStdString(), "");
    EXPECT_FALSE(mWrapper->Error());

    const QString statements[] = {
        "SELECT 1; DROP TABLE Cues",
        "ATTACH DATABASE '" + probe + "' AS p",
        "VACUUM INTO '" + probe + "'",
        "SELECT load_extension('x')",
        "DELETE FROM Cues",
    };
    for (const QString& sql : statements) {
        EXPECT_FALSE(mWrapper->SQLSelect(sql)) << sql.toStdString();
        EXPECT_TRUE(mWrapper->Error()) << sql.toStdString();
        EXPECT_FALSE(mWrapper->Prepare(sql)) << sql.toStdString();
    }
    // The connection is read-only as well.
    EXPECT_FALSE(mWrapper->SQLExecute("DELETE FROM Cues"));
    mWrapper->Close();
    EXPECT_FALSE(QFileInfo::exists(probe));
    EXPECT_EQ(TestFiles::Bytes(mPath), before);

    const QString missing = mDir.filePath("missing.sqlite");
    DBWrapper none("sqlite");
    none.SQLiteDatabaseFile(FolderItem(missing));
    // SQLite can create a file that is not there when it opens it; connecting must fail instead
    // and leave the folder as it was.
    EXPECT_FALSE(none.Connect());
    EXPECT_TRUE(none.Error());
    EXPECT_FALSE(QFileInfo::exists(missing));
}
