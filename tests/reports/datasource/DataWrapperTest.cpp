/*
 * Checks the report data connection, DBWrapper, together with the schema object it owns, DBInfo.
 * Tests get a schema in one of two ways: from a small JSON object through ConvertFromVersion_0,
 * which needs no database file, or from an SQLite file that MakeDatabase writes and a wrapper then
 * opens and loads. From there they follow the schema into missing-field checks, designer
 * questions, menus and the copy used for a report run. Scripted prompts record what would be shown
 * to the user, so a test can also assert that nothing was.
 */
#include "DataSourceFixture.h"

#include "db/RecordSet.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/pathkit/PAF_PathKit.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>

#include <thread>

using namespace PAF_DatabaseKit;
using dstest::Band;
using dstest::DataSourceTest;

namespace {

// Renders a menu as one line by recursion, so a whole structure compares as a string. A leaf gives
// its text, a parent adds its children in brackets: A with id and name becomes "A[id, name]". An
// item with empty text leaves nothing before its bracket or comma.
QString tree(const MenuItem& item)
{
    QString text = item.Text;
    if (item.Count() == 0)
        return text;
    QStringList children;
    for (const auto& child : item.Children())
        children << tree(*child);
    return text + "[" + children.join(", ") + "]";
}

} // namespace

// The constructor reports the unsupported kind and still yields an object, one without a database.
// Calls that need the database then throw, while Prepare, PrepareCube, DataSource and Port answer
// with null, an invalid value, an empty text or 0.
TEST_F(DataSourceTest, AnUnsupportedKindSaysSoOnceAndHasNoDatabase)
{
    DBWrapper mysql("MySQL");
    EXPECT_EQ(mPrompts.messages(), QStringList{"Database type not supported at this time"});
    EXPECT_FALSE(mysql.GetDB());
    EXPECT_THROW(mysql.Host(), NilObjectException);
    EXPECT_THROW(mysql.ConnectionString(), NilObjectException);
    EXPECT_THROW(mysql.Connect(), NilObjectException);
    EXPECT_THROW(mysql.SQLSelect("SELECT 1"), NilObjectException);
    EXPECT_THROW(mysql.Error(), NilObjectException);
    EXPECT_EQ(mysql.Prepare("SELECT 1"), nullptr);
    EXPECT_FALSE(mysql.PrepareCube("x").isValid());
    EXPECT_EQ(mysql.SQLiteDataSource().toStdString(), "SQLite,");
    EXPECT_TRUE(mysql.DataSource().isEmpty());
    EXPECT_EQ(mysql.Port(), 0);
    // ODBC fails here with a different exception from MySQL above, so a caller catching
    // NilObjectException alone would miss it.
    EXPECT_THROW(DBWrapper("ODBC").ConnectionString(), OutOfBoundsException);
    // One message per constructed wrapper, MySQL and the ODBC temporary; the failing calls in
    // between added none.
    EXPECT_EQ(mPrompts.messages().size(), 2);
}

TEST_F(DataSourceTest, AnSQLiteConnectionDescribesItsFileAndIgnoresServerSettings)
{
    for (const char* kind : {"SQLite", "sqlite"}) {
        DBWrapper fresh(kind);
        EXPECT_EQ(fresh.DatabaseName().toStdString(), "*** NO DATABASE FILE SELECTED ***");
        EXPECT_EQ(fresh.ConnectionString().toStdString(), "SQLite,");
        EXPECT_TRUE(fresh.Host().isEmpty() && fresh.UserName().isEmpty() && fresh.Password().isEmpty());
        // Server settings are accepted without effect on SQLite: port 5432 still reads back as 0.
        // Connect then returns false instead of throwing, because no file has been chosen.
        fresh.Port(5432);
        fresh.DataSource("x");
        fresh.DatabaseName("y");
        fresh.Host("h");
        fresh.EncryptionKey("secret");
        EXPECT_EQ(fresh.Port(), 0);
        EXPECT_TRUE(fresh.DataSource().isEmpty() && fresh.Host().isEmpty());
        EXPECT_FALSE(fresh.Connect());
    }
    EXPECT_TRUE(mPrompts.shown().isEmpty());

    const QString path = dstest::MakeDatabase(mDir, "Show Data.sqlite", {"CREATE TABLE T (x)"});
    auto wrapper = dstest::Connect(path);
    EXPECT_EQ(wrapper->DatabaseName().toStdString(), "Show Data.sqlite");
    const QString described = wrapper->ConnectionString();
    ASSERT_TRUE(described.startsWith("SQLite,"));
    // The first 7 characters are the prefix "SQLite,"; the rest is the file path as Base64 of its
    // UTF-8 bytes. Canonical paths are compared because a temporary directory may be reached
    // through a symbolic link.
    EXPECT_EQ(QFileInfo(QString::fromUtf8(QByteArray::fromBase64(described.mid(7).toLatin1()))).canonicalFilePath(),
              QFileInfo(path).canonicalFilePath());
    // A file the wrapper opens itself is opened read-only, unlike the handed-over database below.
    EXPECT_TRUE(wrapper->GetDB()->IsReadOnly());

    // A handed-over database is kept as it was opened.
    auto open = SQLiteDatabase::create(path);
    ASSERT_TRUE(open->Connect());
    wrapper->SQLiteDB(open);
    EXPECT_TRUE(wrapper->Connect());
    EXPECT_FALSE(open->IsReadOnly());
    // The schema object has to follow the handover as well, or it would read one database while
    // the wrapper queries another.
    EXPECT_EQ(wrapper->oDBInfo->Database(), open);
}

TEST_F(DataSourceTest, KeysAndConstantsOfTheConnectionAreTheSchemasOwn)
{
    DBWrapper wrapper("sqlite");
    wrapper.ForeignKeysAppend(std::make_shared<ForeignKey>("A.b -> B.id", false));
    EXPECT_TRUE(wrapper.HasForeignKeys);
    EXPECT_EQ(wrapper.ForeignKeys(), wrapper.oDBInfo->aroForeignKeys);
    // Resetting the schema empties the key list but leaves HasForeignKeys set; ForeignKeysClear is
    // the call that drops the flag.
    wrapper.ResetSchema();
    EXPECT_TRUE(wrapper.ForeignKeys()->empty());
    EXPECT_TRUE(wrapper.HasForeignKeys);
    wrapper.ForeignKeysClear();
    EXPECT_FALSE(wrapper.HasForeignKeys);
    EXPECT_EQ(wrapper.Constants(), wrapper.Constants());
    EXPECT_EQ(wrapper.Constants(), wrapper.oDBInfo->dictConstants);

    wrapper.oDBInfo.reset();
    EXPECT_THROW(wrapper.ListTables(), NilObjectException);
    EXPECT_THROW(wrapper.Constants(), NilObjectException);
    EXPECT_THROW(wrapper.LoadSchema({}, false), NilObjectException);
    QString message = "kept";
    // The schema is consulted just for names with exactly one dot. "Total" and "a.b.c" are passed
    // over, so the check succeeds even without a schema and leaves the message alone, while
    // "Orders.Total" needs the lookup and throws.
    EXPECT_FALSE(wrapper.CheckForMissingFields({Band("Body", {"Total", "a.b.c"})}, message));
    EXPECT_EQ(message.toStdString(), "kept");
    EXPECT_THROW(wrapper.CheckForMissingFields({Band("Body", {"Orders.Total"})}, message), NilObjectException);
}

TEST_F(DataSourceTest, TheDesignerChecksNameTheFirstMissingTableOrField)
{
    DBWrapper wrapper("sqlite");
    // The JSON nests table name, field name and data type, so this schema knows a single field,
    // Orders.Id.
    wrapper.oDBInfo->ConvertFromVersion_0(QJsonObject{{"Tables", QJsonObject{{"Orders", QJsonObject{{"Id", "Integer"}}}}}});
    QString message = "unchanged";
    EXPECT_FALSE(wrapper.CheckForMissingFields({}, message));
    EXPECT_FALSE(wrapper.CheckForMissingFields({Band("Body", {"orders.ID", "Total", "a.b.c"})}, message));
    EXPECT_EQ(message.toStdString(), "unchanged");

    // True means something is missing. Bands and their fields are checked in order and the first
    // miss ends the search: Orders.Id passes, Old.Total is reported, and Orders.Total and
    // Orders.Gone are not reached.
    EXPECT_TRUE(wrapper.CheckForMissingFields(
        {Band("Body", {"Orders.Id"}), Band("Body", {"Old.Total", "Orders.Total"}), Band("Body", {"Orders.Gone"})}, message));
    EXPECT_EQ(message, "The Table or View \u2018Old.Total\u2019 does not exist but is referenced in the report.");
    EXPECT_TRUE(wrapper.CheckForMissingFields({Band("Body", {"Orders.Total", "Old.Total"})}, message));
    EXPECT_EQ(message, "The field \u2018Orders.Total\u2019 does not exist but is referenced in the report");

    // A break band's group column is checked with its fields.
    auto group = Band("Break", {});
    // The band has no fields, so the message below can come only from the group column.
    group->GroupBy = "Orders.Region";
    EXPECT_TRUE(wrapper.CheckForMissingFields({group}, message));
    EXPECT_EQ(message, "The field \u2018Orders.Region\u2019 does not exist but is referenced in the report");

    EXPECT_TRUE(wrapper.IsValidTableFieldName("orders.ID"));
    EXPECT_FALSE(wrapper.IsValidTableFieldName("Orders."));
    EXPECT_FALSE(wrapper.IsValidTableFieldName("Orders.Id.X"));
    EXPECT_FALSE(wrapper.IsValidTableFieldName("Old.Id"));
    EXPECT_EQ(wrapper.GetDBMSDataType("Orders.Id").toStdString(), "Integer");
    EXPECT_TRUE(wrapper.GetDBMSDataType("Nope.Id").isEmpty());
    // An unknown table gives an empty type, but a name without a dot throws, so callers must pass
    // the table.field form.
    EXPECT_THROW(wrapper.GetDBMSDataType("Orders"), OutOfBoundsException);

    // The rule is a prefix match that ignores case and includes the underscore: "sqlite" and "SSD"
    // lack it and pass, and MySSD_Table passes because its "SSD_" is not at the start.
    const std::pair<const char*, bool> names[]
        = {{"sqlite_sequence", false}, {"SQLITE_STAT1", false}, {"SSD_Settings", false}, {"ssd_x", false},
           {"sqlite", true},           {"SSD", true},           {"MySSD_Table", true},   {"Cues", true}};
    for (const auto& [name, okay] : names)
        EXPECT_EQ(DBInfo::IsOkayToUse(name), okay) << name;
}

// The designer link returns true to refuse, whereas the wrapper's questions return true for okay,
// so the answer is inverted on the way. Without a designer the wrapper says yes and status
// messages go nowhere.
TEST_F(DataSourceTest, TheSchemasQuestionsReachTheDesignerNegated)
{
    DBWrapper wrapper("sqlite");
    DBInfo& schema = *wrapper.oDBInfo;
    EXPECT_TRUE(wrapper.AskDesignerOkayToAddTable(schema, "A"));
    EXPECT_TRUE(schema.IsFieldOkay("A", "x"));
    wrapper.MessagesForDesigner(schema, "dropped");

    const QString path = dstest::MakeDatabase(mDir, "ab.sqlite", {"CREATE TABLE A (x)", "CREATE TABLE B (y)"});
    wrapper.SQLiteDatabaseFile(FolderItem(path));
    auto designer = std::make_shared<dstest::RecordingDesigner>();
    designer->refusedTables = {"B"};
    // The load puts its tables to the designer, so refusing B leaves A as the one listed table. An
    // empty status text comes last, which clears the progress display.
    wrapper.LoadSchema(designer, false);
    EXPECT_FALSE(wrapper.AskDesignerOkayToAddTable(schema, "B"));
    EXPECT_TRUE(wrapper.AskDesignerOkayToAddField(schema, "A", "x"));
    ASSERT_EQ(wrapper.ListTables().size(), 1u);
    EXPECT_EQ(designer->statuses.last().toStdString(), "");

    // The designer is gone: the wrapper answers for itself again.
    designer.reset();
    // This is the question that was refused above. It can turn to yes because the wrapper does not
    // keep the designer alive; an owning pointer would still refuse B.
    EXPECT_TRUE(wrapper.AskDesignerOkayToAddTable(schema, "B"));
    DBInfo orphan;
    // A schema with no wrapper to ask answers no, the opposite of one whose wrapper merely lacks a
    // designer.
    EXPECT_FALSE(orphan.IsFieldOkay("A", "x"));
}

TEST_F(DataSourceTest, SchemaMenusOfferTheTablesAndFieldsTheReportUses)
{
    DBWrapper wrapper("sqlite");
    wrapper.oDBInfo->ConvertFromVersion_0(QJsonObject{
        {"Tables", QJsonObject{{"A", QJsonObject{{"id", "Integer"}, {"name", "String"}}}, {"B", QJsonObject{{"id", "Integer"}}}}},
        {"View", QJsonObject{{"V", QJsonObject{{"x", "Double"}}}}}});
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenu()).toStdString(), "Fields[-, A[id, name], B[id], V[x]]");
    // The list filters the menu without regard to case. With false just the named fields appear;
    // with true a table that is used at all shows its fields in full.
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenu({"A.name", "v.X"}, false)).toStdString(), "Fields[-, A[name], V[x]]");
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenu({"A.name", "v.X"}, true)).toStdString(), "Fields[-, A[id, name], V[x]]");
    // A name without a field keeps its table as a leaf, and unknown tables are dropped. An empty
    // list, as in the next check, offers nothing, while leaving out the arguments offers the whole
    // schema.
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenu({"A", "Ghost.x"}, false)).toStdString(), "Fields[-, A]");
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenu({}, true)).toStdString(), "Fields[-]");
    EXPECT_EQ(tree(*wrapper.BuildSchemaMenuCompact()).toStdString(), "[Tables[A[id, name], B[id]], Views[V[x]]]");

    const auto menu = wrapper.BuildSchemaMenu();
    // Item 0 is the separator, so the first table sits at index 1.
    const auto a = menu->Item(1);
    EXPECT_EQ(a->Tag.value<std::shared_ptr<TableViewInfo>>(), wrapper.oDBInfo->LookupTableView("A"));
    EXPECT_EQ(a->Item(1)->Name.toStdString(), "A.name");
    EXPECT_EQ(a->Item(1)->Tag.value<std::shared_ptr<FieldInfo>>()->LumoType.toStdString(), "String");
    EXPECT_TRUE(a->Name.isEmpty());
    const auto compact = wrapper.BuildSchemaMenuCompact();
    // The path is Views, V, x. In the compact menu a field's Tag holds the type name as text, not
    // the FieldInfo that the full menu carries.
    EXPECT_EQ(compact->Item(1)->Item(0)->Item(0)->Tag.toString().toStdString(), "Double");
    EXPECT_EQ(compact->Item(1)->Item(0)->Item(0)->Name.toStdString(), "V.x");
    EXPECT_FALSE(compact->Item(0)->Item(0)->Tag.isValid());

    EXPECT_EQ(tree(*BuildAggregateMenu()).toStdString(), "[, avg, count, max, min, sum]");
    QComboBox popup;
    popup.addItems({"One", "Two", "two"});
    // Both "Two" and "two" match when case is ignored; the first row wins.
    EXPECT_EQ(FindPopupRow(&popup, "TWO"), 1);
    EXPECT_EQ(FindPopupRow(&popup, "Three"), -1);
    EXPECT_THROW(FindPopupRow(nullptr, "x"), NilObjectException);
}

TEST_F(DataSourceTest, ARunWorksOnItsOwnCopyOfTheSchema)
{
    const QString path
        = dstest::MakeDatabase(mDir, "cues.sqlite",
                               {"CREATE TABLE Lists (ID INTEGER PRIMARY KEY, Name TEXT)",
                                "CREATE TABLE Cues (ID INTEGER PRIMARY KEY, Label TEXT, ListID INTEGER REFERENCES Lists(ID))",
                                "INSERT INTO Cues (Label) VALUES ('Spot'), ('Wash')"});
    auto designer = dstest::Connect(path);
    designer->LoadSchema({}, false);
    auto condition = std::make_shared<QueryCondition>();
    condition->Field = "Cues.Label";
    condition->Operator = "=";
    condition->Value = "?";
    condition->bIsRuntime = true;
    designer->oDBInfo->aroQueryConditions.push_back(condition);
    designer->Constants()->SetValue("Venue", "Hall");

    // The clone shares the open database but gets its own tables, conditions, constants and graph,
    // so a run can change them while the designer keeps its own.
    auto run = designer->CloneForRun();
    EXPECT_EQ(run->GetDB(), designer->GetDB());
    EXPECT_NE(run->oDBInfo->GraphSlot(), designer->oDBInfo->GraphSlot());
    EXPECT_NE(run->oDBInfo->GraphSlot()->Graph, designer->oDBInfo->GraphSlot()->Graph);
    EXPECT_NE(run->oDBInfo->LookupTableView("Cues"), designer->oDBInfo->LookupTableView("Cues"));
    run->oDBInfo->aroQueryConditions[0]->Tag = "Spot";

    QString sql;
    std::shared_ptr<RecordSet> rows;
    std::thread worker([&] {
        run->Constants()->SetValue("Venue", "Changed");
        // Building the SQL writes to the schema: it copies the condition's Tag into Value, turning
        // "?" into "Spot", and records the relation between Cues and Lists.
        sql = run->oDBInfo->UpdateSQL({Band("Body", {"Cues.Label", "Lists.Name"})});
        rows = run->SQLSelect(sql);
    });
    // Joining first makes it valid to read sql and rows, which the worker fills by reference.
    worker.join();
    ASSERT_TRUE(rows);
    // Both cues have a null ListID, so the join has to keep cues without a list; an inner join
    // would return no row here.
    EXPECT_EQ(rows->RecordCount(), 1);
    EXPECT_EQ(run->oDBInfo->aroQueryConditions[0]->Value.toStdString(), "Spot");
    EXPECT_EQ(condition->Value.toStdString(), "?");
    EXPECT_FALSE(condition->Tag.isValid());
    EXPECT_EQ(designer->Constants()->Value("Venue").toString().toStdString(), "Hall");
    EXPECT_TRUE(designer->oDBInfo->aroRelations.empty());
    EXPECT_EQ(run->oDBInfo->aroRelations.size(), 1u);
    EXPECT_TRUE(mPrompts.shown().isEmpty());
}

TEST_F(DataSourceTest, RunTimeConditionsAndTableListsAreFoundInTheirOrder)
{
    DBInfo schema;
    EXPECT_FALSE(schema.IsSchemaLoaded());
    EXPECT_EQ(schema.LookupTableView("x"), nullptr);
    const auto make = [](bool runtime, bool optional) {
        auto c = std::make_shared<QueryCondition>();
        c->bIsRuntime = runtime;
        c->bOptionalSelect = optional;
        return c;
    };
    // Both flags are needed for an optional popup: a and d have them, b is run-time only and c
    // optional only.
    const auto a = make(true, true), b = make(true, false), c = make(false, true), d = make(true, true);
    schema.aroQueryConditions = {a, b, c, d};
    QueryConditionList found;
    EXPECT_TRUE(schema.HaveDynamicOptionalPopup(found));
    EXPECT_EQ(found, (QueryConditionList{a, d}));
    EXPECT_TRUE(schema.HasDynamicVariables());
    schema.aroQueryConditions = {c};
    EXPECT_FALSE(schema.HasDynamicVariables());
    QueryConditionList kept{b};
    // True although c is not a run-time condition: entries already in the passed list count, so
    // pass an empty list to ask about the schema alone.
    EXPECT_TRUE(schema.HaveDynamicOptionalPopup(kept));

    schema.ConvertFromVersion_0(QJsonObject{{"View", QJsonObject{{"Orders", QJsonObject{}}, {"orders", QJsonObject{}}}}});
    EXPECT_TRUE(schema.IsSchemaLoaded());
    EXPECT_TRUE(schema.ListTables().empty());
    EXPECT_EQ(schema.ListViews().size(), 2u);
    // The two view names differ only in case and are both kept. A lookup ignoring case fits either
    // and returns the first.
    EXPECT_EQ(schema.LookupTableView("ORDERS"), schema.ListViews()[0]);
    auto fallback = std::make_shared<TableViewInfo>();
    EXPECT_EQ(schema.LookupTableView("Nope", fallback), fallback);

    // This system's databases have no server information schema: nothing is added.
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "t.sqlite", {"CREATE TABLE T (x)"}));
    wrapper->ForeignKeysMySQL();
    EXPECT_TRUE(wrapper->ForeignKeys()->empty());
    EXPECT_THROW(DBWrapper("MySQL").ForeignKeysMySQL(), NilObjectException);
}
