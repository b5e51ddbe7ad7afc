/*
 * Reads the schema of small SQLite databases and checks the tables, views, field kinds and foreign
 * keys that come out, with the progress texts and messages given on the way. LoadSchema takes a
 * designer, which hears the progress and may refuse tables, and a flag that decides whether
 * hand-entered keys outlive the load. The results are then read from the wrapper's oDBInfo. A new
 * load replaces the earlier schema, except when the connection fails.
 */
#include "DataSourceFixture.h"

#include "platform/runtime/DebugLog.h"
#include "reports/kit/datasource/TableViewInfo.h"

#include <thread>

using namespace PAF_DatabaseKit;
using dstest::DataSourceTest;

namespace {

// SSD_cfg exists in the database but must stay out of the lists. B carries the one foreign key,
// and V reads from B.
const QStringList kABSchema = {
    "CREATE TABLE A (id INTEGER)",
    "CREATE TABLE B (id INTEGER, a_id INTEGER REFERENCES A(id), note TEXT)",
    "CREATE TABLE SSD_cfg (x)",
    "CREATE VIEW V AS SELECT id, note FROM B",
};

QStringList names(const TableViewList& tables)
{
    QStringList list;
    for (const auto& t : tables)
        list << t->Name;
    return list;
}

QStringList fieldNames(const TableViewInfo& table)
{
    QStringList list;
    for (const auto& f : table.ListFields())
        list << f->FieldName;
    return list;
}

} // namespace

TEST_F(DataSourceTest, SchemaLoadReadsTablesViewsAndKeysWithItsProgressTexts)
{
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "ab.sqlite", kABSchema));
    auto designer = std::make_shared<dstest::RecordingDesigner>();
    wrapper->LoadSchema(designer, false);

    // SSD_cfg still gets its progress text, although it is neither listed nor offered to the
    // designer. The empty text at the end clears the status.
    EXPECT_EQ(designer->statuses,
              (QStringList{"Processing Tables...", "Processing A", "Processing B", "Processing SSD_cfg", "Processing Views...",
                           "Processing Foreign Keys...", "Calculating Relationship Paths...", ""}));
    EXPECT_EQ(names(wrapper->ListTablesAndViews()), (QStringList{"A", "B", "V"}));
    EXPECT_EQ(names(wrapper->ListViews()), QStringList{"V"});
    const auto b = wrapper->oDBInfo->LookupTableView("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Type, eType::Table);
    // Fields come sorted by name, not in declared order: id, a_id, note becomes a_id, id, note.
    // The two type lists below follow the same order.
    EXPECT_EQ(fieldNames(*b), (QStringList{"a_id", "id", "note"}));
    QStringList declared, kinds;
    for (const auto& f : b->ListFields()) {
        declared << f->DBMSType;
        kinds << f->LumoType;
        EXPECT_EQ(f->TableName, "B");
    }
    EXPECT_EQ(declared, (QStringList{"INTEGER", "INTEGER", "TEXT"}));
    EXPECT_EQ(kinds, (QStringList{"Integer", "Integer", "String"}));
    EXPECT_EQ(wrapper->oDBInfo->LookupTableView("V")->Type, eType::View);

    ASSERT_EQ(wrapper->ForeignKeys()->size(), 1u);
    const ForeignKey& key = *wrapper->ForeignKeys()->front();
    EXPECT_EQ(key.Name, "B.a_id = A.id");
    EXPECT_EQ(key.Table, "B");
    EXPECT_EQ(key.ForeignColumn, "id");
    EXPECT_FALSE(key.ManualEntry);
    EXPECT_EQ(wrapper->oDBInfo->DatabaseType(), SQLGeneratorRKT::eDatabaseType::SQLite);
    EXPECT_TRUE(mPrompts.shown().isEmpty());
    // The host answered for every table and view and every field it was offered.
    EXPECT_TRUE(designer->asked.contains("A"));
    EXPECT_TRUE(designer->asked.contains("B.note"));
    EXPECT_FALSE(designer->asked.contains("SSD_cfg"));

    EXPECT_EQ(wrapper->BindType("B.a_id"), 101);
    // The table name is matched without letter case and a third part after the field is ignored.
    // An unknown table or field gives -1, not an exception.
    EXPECT_EQ(wrapper->BindType("b.note.x"), 3);
    EXPECT_EQ(wrapper->BindType("B.missing"), -1);
    EXPECT_EQ(wrapper->BindType("Nope.id"), -1);
    EXPECT_EQ(wrapper->GetDBMSDataType("B.note"), "TEXT");
}

TEST_F(DataSourceTest, DeclaredTypesGiveTheKitsTypeNames)
{
    // The declared text first becomes a column code, then a type name. A length such as (20) plays
    // no part, no text at all gives Blob, and DATETIME must not be taken for DATE although it
    // begins with it.
    const std::pair<const char*, const char*> cases[] = {
        {"INTEGER", "Integer"},     {"BIGINT", "Integer"},
        {"VARCHAR(20)", "String"},  {"TEXT", "String"},
        {"CLOB", "String"},         {"", "Blob"},
        {"BLOB", "Blob"},           {"REAL", "Double"},
        {"FLOAT", "Double"},        {"DOUBLE PRECISION", "Double"},
        {"BOOLEAN", "Boolean"},     {"DATETIME", "Timestamp"},
        {"TIMESTAMP", "Timestamp"}, {"DATE", "Date"},
        {"TIME", "Time"},           {"NUMERIC(8,2)", "Double"},
        {"DECIMAL", "Double"},      {"XYZ", "Unknown"},
    };
    for (const auto& [declared, kind] : cases)
        EXPECT_EQ(TableViewInfo::GetFieldType(TableViewInfo::ColumnCode(declared)), kind) << declared;
    EXPECT_EQ(TableViewInfo::GetFieldType(20), "Unknown");
    // None of the declared texts above leads to this type name, so the code is passed in directly.
    EXPECT_EQ(TableViewInfo::GetFieldType(17), "MacPICT");

    // Read from a table: the declared text is kept, a missing one stays empty.
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "t.sqlite", {"CREATE TABLE T (b, a VARCHAR(20), c DATETIME)"}));
    wrapper->LoadSchema({}, false);
    const auto t = wrapper->oDBInfo->LookupTableView("T");
    ASSERT_TRUE(t);
    EXPECT_EQ(fieldNames(*t), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(t->LookupField("b")->DBMSType, "");
    EXPECT_EQ(t->LookupField("b")->LumoType, "Blob");
    EXPECT_EQ(t->LookupField("C")->LumoType, "Timestamp");
    EXPECT_EQ(t->FindBindType("c", wrapper->GetDB()), 3);
    // Without a database the answer is 0, unlike the -1 that BindType gives for an unknown field.
    EXPECT_EQ(t->FindBindType("c", nullptr), 0);
}

TEST_F(DataSourceTest, FieldsKeepTheirColumnOrderWhenTheDesignerSaysSo)
{
    PreferencesModule::SetPref("DontSortFieldnames", "boolean", true);
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "t.sqlite", {"CREATE TABLE T (b, A, c)"}));
    wrapper->LoadSchema({}, false);
    EXPECT_EQ(fieldNames(*wrapper->oDBInfo->LookupTableView("T")), (QStringList{"b", "A", "c"}));
    PreferencesModule::SetPref("DontSortFieldnames", "boolean", false);
    // The preference is read at each load, so the same wrapper changes its field order only after
    // a reload.
    wrapper->LoadSchema({}, false);
    EXPECT_EQ(fieldNames(*wrapper->oDBInfo->LookupTableView("T")), (QStringList{"A", "b", "c"}));
}

TEST_F(DataSourceTest, OddTableNamesAndKeysOverSeveralColumnsReadLikeAnyOther)
{
    // A doubled quote in SQL stands for one quote in the name, so the first table is called Cue
    // "Lists" (1). A key over two columns becomes two entries, one per column pair. Loose names no
    // target column, which leaves its key's name ending in a bare point.
    auto wrapper = dstest::Connect(dstest::MakeDatabase(
        mDir, "odd.sqlite",
        {"CREATE TABLE \"Cue \"\"Lists\"\" (1)\" (ID INTEGER, Part TEXT, PRIMARY KEY (ID, Part))",
         "CREATE TABLE \"it's\" (x INTEGER, y TEXT, FOREIGN KEY (x, y) REFERENCES \"Cue \"\"Lists\"\" (1)\" (ID, Part))",
         "CREATE TABLE Loose (z INTEGER REFERENCES \"it's\")"}));
    wrapper->LoadSchema({}, false);
    const auto odd = wrapper->oDBInfo->LookupTableView("Cue \"Lists\" (1)");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->LookupField("ID")->DBMSType, "INTEGER");
    QStringList keys;
    for (const auto& key : *wrapper->ForeignKeys())
        keys << key->Name;
    EXPECT_EQ(keys, (QStringList{"it's.x = Cue \"Lists\" (1).ID", "it's.y = Cue \"Lists\" (1).Part", "Loose.z = it's."}));
}

TEST_F(DataSourceTest, ADeclinedTableLeavesItsKeyAndTheGraphNamesIt)
{
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "ab.sqlite", kABSchema));
    auto designer = std::make_shared<dstest::RecordingDesigner>();
    // Refusing B removes the table but not its foreign key. The key then names a table the schema
    // lacks, which brings up the message, and the load still finishes with A and V.
    designer->refusedTables = {"B"};
    wrapper->LoadSchema(designer, false);
    EXPECT_EQ(names(wrapper->ListTablesAndViews()), (QStringList{"A", "V"}));
    ASSERT_EQ(wrapper->ForeignKeys()->size(), 1u);
    EXPECT_EQ(mPrompts.messages(), QStringList{"This report uses a table named B\nwhich is not present in the database schema."});
}

TEST_F(DataSourceTest, HandEnteredKeysFollowTheReadOnesOnlyWhenKept)
{
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "ab.sqlite", kABSchema));
    wrapper->LoadSchema({}, false);
    auto manual = std::make_shared<ForeignKey>("V.id -> A.id", false);
    manual->ManualEntry = true;
    wrapper->ForeignKeysAppend(manual);
    // This repeats the key the database declares. It is kept as a second entry, not merged with
    // the read one, so the reload gives the read key first and then both manual keys in the order
    // they were added.
    auto second = std::make_shared<ForeignKey>("B.a_id -> A.id", false);
    second->ManualEntry = true;
    wrapper->ForeignKeysAppend(second);

    wrapper->LoadSchema({}, true);
    QStringList keys;
    for (const auto& key : *wrapper->ForeignKeys())
        keys << key->Name + (key->ManualEntry ? "*" : "");
    EXPECT_EQ(keys, (QStringList{"B.a_id = A.id", "V.id = A.id*", "B.a_id = A.id*"}));
    EXPECT_TRUE(wrapper->oDBInfo->HasManualForeignKeys());

    wrapper->LoadSchema({}, false);
    EXPECT_EQ(wrapper->ForeignKeys()->size(), 1u);
    EXPECT_FALSE(wrapper->oDBInfo->HasManualForeignKeys());
}

TEST_F(DataSourceTest, AFailedConnectionSaysSoOnceAndKeepsTheLastSchema)
{
    auto wrapper = dstest::Connect(dstest::MakeDatabase(mDir, "ab.sqlite", kABSchema));
    wrapper->LoadSchema({}, false);
    auto designer = std::make_shared<dstest::RecordingDesigner>();
    const QString missing = mDir.filePath("gone.sqlite");
    // Making the database object for a missing path creates no file; only the later connection
    // attempt fails.
    wrapper->SQLiteDB(SQLiteDatabase::create(missing));
    wrapper->LoadSchema(designer, false);
    EXPECT_EQ(designer->statuses, QStringList{"Couldnt not connect to the database."});
    // The old lists remain although the schema object already points at the new database, so after
    // a failed load the two do not belong together.
    EXPECT_EQ(names(wrapper->ListTablesAndViews()), (QStringList{"A", "B", "V"}));
    EXPECT_EQ(wrapper->oDBInfo->Database(), wrapper->GetDB());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(DataSourceTest, AnUnreadableViewIsShownOnTheMainThreadAndLoggedOnAWorker)
{
    // SQLite lets a table be dropped while a view still reads from it and reports the trouble only
    // when the view is used. V is therefore listed, but its fields cannot be read.
    auto wrapper = dstest::Connect(dstest::MakeDatabase(
        mDir, "broken.sqlite", {"CREATE TABLE T (x INTEGER)", "CREATE VIEW V AS SELECT x FROM T", "DROP TABLE T"}));
    wrapper->LoadSchema({}, false);
    const auto view = wrapper->oDBInfo->LookupTableView("V");
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->ListFields().empty());
    const Prompts::Dialog box = mPrompts.lastDialog();
    EXPECT_EQ(box.message, "Error Reading Schema");
    EXPECT_EQ(box.explanation, "V: no such table: main.T") << box.explanation.toStdString();
    EXPECT_EQ(box.icon, Prompts::Icon::Note);

    mPrompts.clear();
    DebugLog::Capture log;
    // The worker loads through a wrapper of its own. Dialogs belong to the main thread, so off it
    // the same words go to the log and no prompt appears.
    auto run = wrapper->CloneForRun();
    std::thread worker([&] { run->LoadSchema({}, false); });
    // Joining first makes sure the load has ended before the log and the schema are looked at.
    worker.join();
    EXPECT_TRUE(mPrompts.shown().isEmpty());
    EXPECT_EQ(log.lines(), QStringList{"Error Reading Schema.  V: no such table: main.T"});
    EXPECT_TRUE(run->oDBInfo->LookupTableView("V"));
}
