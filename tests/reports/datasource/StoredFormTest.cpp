/*
 * Writes schemas to JSON and reads them back, checking what survives, what is left out and which
 * malformed input raises an exception. Most tests pass the written object through text with
 * written(), so they see what a later reader of the template would see. tableDump() flattens a
 * schema to lines, which lets two schemas be compared as a whole. LoadFromJSON is the entry for
 * whole templates: it converts the oldest form when needed and then reads "DBInfo".
 */
#include "DataSourceFixture.h"

#include "platform/runtime/OrvException.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace PAF_DatabaseKit;
using dstest::DataSourceTest;

namespace {

// The check is an EXPECT because an ASSERT cannot be used in a function that returns a value.
// Broken JSON therefore reports a failure and goes on with an empty object.
QJsonObject parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.toStdString();
    return doc.object();
}

// A QJsonObject sorts its keys, so the order of members is lost here; tests that care about order
// look at keys() of the ordered object instead.
QJsonObject written(const OrderedJsonObject& o) { return parse(o.toJson(QJsonDocument::Compact)); }

// Cues points at Lists and Parts, and Other points at Cues. A selection of Cues alone thus meets
// keys leaving the table as well as one arriving at it.
std::shared_ptr<DBWrapper> cuesSchema(const QTemporaryDir& dir)
{
    auto wrapper = dstest::Connect(dstest::MakeDatabase(
        dir, "cues.sqlite",
        {"CREATE TABLE Lists (ID INTEGER PRIMARY KEY, Name TEXT)", "CREATE TABLE Parts (ID INTEGER PRIMARY KEY, Label TEXT)",
         "CREATE TABLE Cues (ID INTEGER PRIMARY KEY, Label TEXT, Number REAL, "
         "ListID INTEGER REFERENCES Lists(ID), PartID INTEGER REFERENCES Parts(ID))",
         "CREATE TABLE Other (CueID INTEGER REFERENCES Cues(ID))"}));
    wrapper->LoadSchema({}, false);
    return wrapper;
}

// Gives one line per table, then one per key. The number after the slash is the stored type, 0 for
// a table and 1 for a view, so a table Y without fields reads "Y/0:".
QStringList tableDump(const DBInfo& schema)
{
    QStringList lines;
    for (const auto& t : schema.ListTablesAndViews()) {
        QString line = t->Name + "/" + QString::number(qint64(t->Type)) + ":";
        for (const auto& f : t->ListFields())
            line += " " + f->GetFullName() + "=" + f->LumoType + "|" + f->DBMSType;
        lines << line;
    }
    for (const auto& k : *schema.aroForeignKeys)
        lines << k->Name + (k->ManualEntry ? " manual" : "");
    return lines;
}

} // namespace

TEST_F(DataSourceTest, TheStoredSchemaHasItsFourMembersInOrder)
{
    DBInfo schema;
    const OrderedJsonObject stored = schema.ToJSON(nullptr, false);
    EXPECT_EQ(stored.keys(), (QStringList{"aroTablesViews", "aroForeignKeys", "aroRelations", "Constants"}));
    const QJsonObject o = written(stored);
    EXPECT_TRUE(o.value("aroTablesViews").isObject());
    // An empty list is written as an empty object, not as an empty array, so reading has to accept
    // both shapes.
    EXPECT_TRUE(o.value("aroTablesViews").toObject().isEmpty());
    EXPECT_TRUE(o.value("aroRelations").toObject().isEmpty());
    EXPECT_TRUE(o.value("Constants").isNull());

    // Read back, no constants become an empty dictionary.
    DBInfo reread;
    reread.FromJSON(o);
    ASSERT_TRUE(reread.dictConstants);
    EXPECT_EQ(reread.dictConstants->Count(), 0);
}

TEST_F(DataSourceTest, TheWholeSchemaReadsBackAsItWasWritten)
{
    auto wrapper = cuesSchema(mDir);
    auto manual = std::make_shared<ForeignKey>("Other.CueID -> Lists.ID", false);
    manual->ManualEntry = true;
    wrapper->ForeignKeysAppend(manual);
    wrapper->Constants()->SetValue("Venue", "Main hall");
    wrapper->oDBInfo->BuildJoinInfoArray("Cues", {"Lists", "Parts"});
    ASSERT_EQ(wrapper->oDBInfo->aroRelations.size(), 2u);

    const QJsonObject stored = written(wrapper->oDBInfo->ToJSON(nullptr, true));
    PAF_DatabaseKit::DBWrapper other("SQLite");
    // FileVersion 2 keeps LoadFromJSON from treating the template as the oldest form.
    QJsonObject templ{{"FileVersion", 2}, {"DBInfo", stored}};
    EXPECT_TRUE(other.LoadFromJSON(templ));
    EXPECT_EQ(tableDump(*other.oDBInfo), tableDump(*wrapper->oDBInfo));
    EXPECT_EQ(other.Constants()->Value("venue").toString(), "Main hall");
    ASSERT_EQ(other.oDBInfo->aroRelations.size(), 2u);
    const auto& relation = other.oDBInfo->aroRelations[0];
    EXPECT_EQ(relation->Name, "Cues_Lists");
    ASSERT_EQ(relation->aroJoins.size(), 1u);
    EXPECT_EQ(relation->aroJoins[0]->GetJoin(), "Lists On Cues.ListID = Lists.ID");
    // The relations hold the schema's own key list, not a copy.
    EXPECT_EQ(relation->aroForeignKeys, other.ForeignKeys());
    EXPECT_EQ(written(other.oDBInfo->ToJSON(nullptr, true)), stored);
}

TEST_F(DataSourceTest, TheReportSchemaChoosesTablesFieldsAndKeys)
{
    auto wrapper = cuesSchema(mDir);
    auto report = std::make_shared<Dictionary>();
    // Table and field names are matched without letter case and written in the schema's spelling
    // and order. Ghost is not in the schema and is passed over without an error.
    report->SetValue("cues", QStringList{"ListID", "label"});
    report->SetValue("Ghost", QStringList{"x"});
    const QJsonObject o = written(wrapper->oDBInfo->ToJSON(report, false));
    const QJsonArray tables = o.value("aroTablesViews").toArray();
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0].toObject().value("Name").toString(), "Cues");
    QStringList fields;
    for (const QJsonValue& f : tables[0].toObject().value("aroFields").toArray())
        fields << f.toObject().value("FieldName").toString();
    EXPECT_EQ(fields, (QStringList{"Label", "ListID"}));
    const QJsonArray keys = o.value("aroForeignKeys").toArray();
    // Cues.ListID stays because its table and column were chosen, even though Lists was not. The
    // PartID key drops out with its field, and the key of Other with its table.
    ASSERT_EQ(keys.size(), 1);
    const QJsonObject key = keys[0].toObject();
    EXPECT_EQ(key.value("name").toString(), "Cues.ListID = Lists.ID");
    EXPECT_EQ(wrapper->ForeignKeys()->front()->ToJSON().keys(),
              (QStringList{"ManualEntry", "Column", "ForeignColumn", "ForeignTable", "name", "Table"}));
}

TEST_F(DataSourceTest, ConstantsAreTrimmedAndKeyedWithoutLetterCase)
{
    DBInfo schema;
    schema.FromJSON(parse(R"({"Constants":[{"key":" Venue ","value":" Main hall "},{"key":"venue","value":"Studio"},
                                          {"key":"  ","value":"dropped"},{"value":"no key"},{"key":"Empty"}]})"));
    ASSERT_TRUE(schema.dictConstants);
    // The second "venue" replaces the value but not the spelling of the first key. A blank or
    // missing key drops the entry, while a missing value becomes an empty text.
    EXPECT_EQ(schema.dictConstants->Keys(), (QStringList{"Venue", "Empty"}));
    EXPECT_EQ(schema.dictConstants->Value("VENUE").toString(), "Studio");
    EXPECT_EQ(schema.dictConstants->Value("Empty").toString(), "");

    DBInfo single;
    single.FromJSON(parse(R"({"Constants":[{"key":" Venue ","value":" Main hall "}]})"));
    EXPECT_EQ(single.dictConstants->Count(), 1);
    EXPECT_EQ(single.dictConstants->Value("Venue").toString(), "Main hall");
    const QJsonArray back = written(single.ToJSON(nullptr, false)).value("Constants").toArray();
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].toObject(), parse(R"({"key":"Venue","value":"Main hall"})"));
}

TEST_F(DataSourceTest, LoadingATemplateConvertsTheOldestFormAndReadsTheStoredSchema)
{
    DBWrapper wrapper("sqlite");
    // The result is false because there is no "DBInfo", yet the old tables, views and relations
    // have been taken over. False here does not mean that nothing happened.
    EXPECT_FALSE(wrapper.LoadFromJSON(parse(R"({"Tables":{"Orders":{"id":"Integer","name":"String"}},
                                                 "View":{"Orders":{}},
                                                 "Relations":[{"Table":"Orders","Column":"id"}]})")));
    // The last, empty line is the converted key, which has no name.
    EXPECT_EQ(tableDump(*wrapper.oDBInfo),
              (QStringList{"Orders/0: Orders.id=Integer|Integer Orders.name=String|String", "Orders/1:", ""}));
    const ForeignKey& converted = *wrapper.oDBInfo->aroForeignKeys->front();
    EXPECT_EQ(converted.Table + "." + converted.Column + "|" + converted.ForeignTable, "Orders.id|");
    EXPECT_FALSE(converted.ManualEntry);

    // A current template is never converted; its "DBInfo" replaces what was there.
    EXPECT_TRUE(wrapper.LoadFromJSON(parse(R"({"FileVersion":2,"Tables":{"X":{"a":"Integer"}},"DBInfo":{}})")));
    EXPECT_TRUE(tableDump(*wrapper.oDBInfo).isEmpty());
    ASSERT_TRUE(wrapper.oDBInfo->dictConstants);

    // "DBInfo" null is no stored schema: nothing is emptied.
    wrapper.oDBInfo->ConvertFromVersion_0(parse(R"({"Tables":{"Y":{}}})"));
    EXPECT_FALSE(wrapper.LoadFromJSON(parse(R"({"FileVersion":2,"DBInfo":null})")));
    EXPECT_EQ(tableDump(*wrapper.oDBInfo), QStringList{"Y/0:"});

    // A field type that is no text stops the conversion there.
    DBWrapper bad("sqlite");
    // Tables are converted before views, so the number in the field type stops the work before V
    // is added.
    EXPECT_THROW(bad.LoadFromJSON(parse(R"({"Tables":{"T":{"a":5}},"View":{"V":{}}})")), OrvException);
    EXPECT_TRUE(bad.ListViews().empty());
    EXPECT_THROW(bad.LoadFromJSON(parse(R"({"Tables":"T"})")), OrvException);
}

TEST_F(DataSourceTest, StoredRecordsReadTheirMembersByName)
{
    // A field needs all four members; a missing one is named in the framework's words.
    for (const QString key : {"TableName", "FieldName", "LumoType", "DBMSType"}) {
        QJsonObject field = parse(R"({"TableName":"T","FieldName":"a","LumoType":"String","DBMSType":"TEXT"})");
        field.remove(key);
        try {
            // The braces matter: with round brackets this line would declare a new variable called
            // field instead of building a FieldInfo from the JSON.
            FieldInfo{field};
            ADD_FAILURE() << "no failure without " << key.toStdString();
        } catch (const KeyNotFoundException& e) {
            EXPECT_EQ(e.message(), "The key \"" + key + "\" does not exist.");
        }
    }
    DBInfo schema;
    // The failure comes from a field two levels down and passes through the table and the schema
    // to the caller.
    EXPECT_THROW(schema.FromJSON(parse(R"({"aroTablesViews":[{"Name":"T","aroFields":[{"TableName":"T"}]}]})")),
                 KeyNotFoundException);
    EXPECT_THROW(schema.FromJSON(parse(R"({"aroTablesViews":"T"})")), OrvException);
    EXPECT_THROW(schema.FromJSON(QJsonValue()), NilObjectException);

    const TableViewInfo table(parse(R"({"Name":"T"})"));
    // A missing "Type" means a table, and missing fields mean an empty list.
    EXPECT_EQ(table.Type, eType::Table);
    EXPECT_TRUE(table.ListFields().empty());
    const QJsonObject none = written(table.ToJSON({}, false));
    EXPECT_EQ(none, parse(R"({"Name":"T","Type":0,"aroFields":{}})"));

    // A key keeps the name it was stored with.
    ForeignKey key(
        parse(R"({"ManualEntry":true,"Column":"c","ForeignColumn":"fc","ForeignTable":"ft","name":"old","Table":"t"})"));
    // The stored name is not rebuilt from the columns, which would have given "t.c = ft.fc".
    EXPECT_EQ(key.Name, "old");
    EXPECT_TRUE(key.ManualEntry);
    const ForeignKey back(written(key.ToJSON()));
    EXPECT_EQ(QStringList({back.Table, back.Column, back.ForeignTable, back.ForeignColumn, back.Name}),
              QStringList({"t", "c", "ft", "fc", "old"}));
    EXPECT_TRUE(back.ManualEntry);
}

TEST_F(DataSourceTest, AKeyFromItsTextSplitsAtTheArrowAndThePoints)
{
    const ForeignKey key("Cues.ListID -> Lists.ID", true);
    EXPECT_EQ(QStringList({key.Table, key.Column, key.ForeignTable, key.ForeignColumn, key.Name}),
              QStringList({"Cues", "ListID", "Lists", "ID", "Cues.ListID = Lists.ID"}));
    EXPECT_FALSE(key.ManualEntry);
    const ForeignKey chained("a.b -> c.d -> e.f", false);
    // Each arrow becomes "=" in the name, but only the first two ends are split into table and
    // column, so "e.f" shows up in the name alone.
    EXPECT_EQ(chained.Name, "a.b = c.d = e.f");
    EXPECT_EQ(chained.ForeignColumn, "d");
    // Only the first two parts between points count: "s.t.c" gives table s and column t, and c is
    // ignored.
    EXPECT_EQ(ForeignKey("s.t.c -> u.v", false).Column, "t");
    // Without an arrow there is no second end, and without a point there is no column; both show
    // up as an index out of range.
    EXPECT_THROW(ForeignKey("no arrow", false), OutOfBoundsException);
    EXPECT_THROW(ForeignKey("left -> right.x", false), OutOfBoundsException);
    EXPECT_THROW(ForeignKey("l.x -> right", false), OutOfBoundsException);
    ForeignKey fresh;
    fresh.CreateName();
    // Empty members still leave the points and the equals sign.
    EXPECT_EQ(fresh.Name, ". = .");
}
