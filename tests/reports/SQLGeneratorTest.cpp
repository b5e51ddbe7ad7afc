#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"
#include "reports/kit/sqlgen/FieldInfo.h"
#include "reports/kit/sqlgen/Generator.h"
#include "reports/kit/sqlgen/JoinInfo.h"
#include "reports/kit/sqlgen/cInvalidValueException.h"

#include <QDateTime>

#include <limits>
#include <tuple>

#include <gtest/gtest.h>

using namespace SQLGeneratorRKT;

TEST(SQLGeneratorTest, NamesAreQuotedIdentifiersAndValuesEscapedLiterals)
{
    EXPECT_EQ(QuoteName("Cue \"A\"").toStdString(), "\"Cue \"\"A\"\"\"");
    EXPECT_EQ(EscapeString("O'Neil \"x\" \\", eDatabaseType::SQLite).toStdString(), "O''Neil \"x\" \\");
    EXPECT_EQ(EscapeString("O'Neil \"x\" \\", eDatabaseType::MySQL).toStdString(), "O\\'Neil \\\"x\\\" \\\\");
    const std::pair<QVariant, const char*> values[] = {
        {QVariant("42"), "'42'"},
        {QVariant(qint64(42)), "42"},
        {QVariant(3.0), "3"},
        {QVariant(2.5), "2.5"},
        {QVariant(std::numeric_limits<double>::infinity()), "inf"},
        {QVariant(true), "1"},
        {QVariant(false), "0"},
        {QVariant("it's"), "'it''s'"},
        {QVariant(QDateTime(QDate(2024, 3, 9), QTime(14, 5))), "'2024-03-09 14:05:00'"},
    };
    for (const auto& [value, literal] : values)
        EXPECT_EQ(ValueLiteral(value, eDatabaseType::SQLite).toStdString(), literal) << literal;
    EXPECT_THROW(ValueLiteral(QVariant(), eDatabaseType::SQLite), OrvException);

    FieldInfo field("Rig", "Channel", "Rig.Channel", "SUM");
    EXPECT_EQ(field.SQLFields().toStdString(), "SUM(\"Rig\".\"Channel\") AS \"Rig.Channel\"");
    field.SQLFunction = "group_concat";
    EXPECT_EQ(field.SQLFields().toStdString(), "group_concat(\"Rig\".\"Channel\") AS \"Rig.Channel\"");
    EXPECT_EQ(FieldInfo("", "Channel", "", "").FullName().toStdString(), "\"Channel\"");
    const FieldInfo upper("Rig", "Channel", "A", "");
    EXPECT_EQ(FieldInfo("rig", "channel", "a", "").Operator_Compare(&upper), 0);
    EXPECT_EQ(FieldInfo("rig", "channel", "a", "max").Operator_Compare(&upper), -1);
    EXPECT_EQ(upper.Operator_Compare(nullptr), -1);

    FieldInfo term("Rig", "Channel", "", "");
    term.Clause = eClauseOp::Contains;
    term.Value = qint64(5);
    EXPECT_EQ(term.MakeWhere(false).toStdString(), "\"Rig\".\"Channel\" = 5");
    EXPECT_EQ(term.Clause, eClauseOp::Equals);
    term.Clause = eClauseOp::StartsWith;
    term.Value = qint64(12);
    EXPECT_EQ(term.MakeWhere(true).toStdString(), "( \"Rig\".\"Channel\" LIKE '12%' )");
    term.Clause = eClauseOp::Equals;
    term.Value = QVariant();
    EXPECT_THROW(term.MakeWhere(false), OrvException);
}

std::shared_ptr<JoinInfo> leftJoin(const QString& fromTable, const QString& fromField, const QString& toTable,
                                   const QString& toField, eDatabaseType kind = eDatabaseType::SQLite)
{
    auto join = std::make_shared<JoinInfo>(std::make_shared<FieldInfo>(fromTable, fromField, "", ""),
                                           std::make_shared<FieldInfo>(toTable, toField, "", ""), eJoinType::LeftJoin);
    join->DatabaseType = kind;
    return join;
}

TEST(SQLGeneratorTest, TheWorkedExampleGivesEightQuotedLinesEndedByCrLf)
{
    auto db = SQLiteDatabase::create();
    Generator generator(db);
    EXPECT_EQ(generator.DatabaseType, eDatabaseType::SQLite);
    generator.AddField("Rig", "Channel", "Rig.Channel", "");
    generator.AddField("Rig", "Unit", "Rig.Unit", "");
    generator.SetJoinArray({leftJoin("Rig", "Position", "Positions", "Name")});
    generator.AddSimpleWhere("Rig", "Type", "Spot", eClauseOp::Equals, eWhereClauseLogic::LogicAnd);
    generator.AddOrderBy("Rig", "Channel", false);
    generator.AddLimit(50);
    EXPECT_EQ(generator.SQL().toStdString(),
              "SELECT\r\n"
              "\"Rig\".\"Channel\" AS \"Rig.Channel\", \r\n"
              "\"Rig\".\"Unit\" AS \"Rig.Unit\"\r\n"
              "FROM \"Rig\" LEFT JOIN \"Positions\" ON \"Rig\".\"Position\" = \"Positions\".\"Name\"\r\n"
              "WHERE \"Rig\".\"Type\" = 'Spot'\r\n"
              "ORDER BY \r\n"
              "\"Rig\".\"Channel\"+0, \"Rig\".\"Channel\"\r\n"
              "LIMIT 50;");

    Generator descending(db);
    descending.AddOrderBy("Rig", "Channel", true);
    descending.AddGroupBy("Rig", "Type");
    descending.AddGroupBy("Rig", "Unit");
    EXPECT_EQ(descending.SQL().toStdString(), "SELECT\r\n*\r\nFROM \r\nGROUP BY \r\n\"Rig\".\"Type\", \"Rig\".\"Unit\"\r\n"
                                              "ORDER BY \r\n\"Rig\".\"Channel\"+0 DESC, \"Rig\".\"Channel\" DESC;");
}

TEST(SQLGeneratorTest, WhereTermsKeepTheirLogicBracketsAndLiterals)
{
    Generator generator(SQLiteDatabase::create());
    generator.AddField("Rig", "Channel", "", "");
    generator.AddSimpleWhere("Rig", "Type", "Spot", eClauseOp::Equals, eWhereClauseLogic::LogicAnd, 1, 0);
    generator.In("Rig", "Unit", {"1", "O'Neil"}, eWhereClauseLogic::LogicOr, 0, 1);
    generator.AddSimpleWhere("Rig", "Notes", "x", eClauseOp::Contains, eWhereClauseLogic::LogicAnd);
    EXPECT_TRUE(generator.SQL().contains("WHERE (\"Rig\".\"Type\" = 'Spot'\r\n"
                                         "OR (\"Rig\".\"Unit\" IN ('1', 'O''Neil')))\r\n"
                                         "AND (\"Rig\".\"Notes\" LIKE '%x%');"))
        << generator.SQL().toStdString();

    // Counts are written as stored, paired or not.
    for (const auto& [leading, trailing, text] :
         {std::tuple{0, 1, "WHERE \"A\".\"x\" = 1);"}, {2, 1, "WHERE ((\"A\".\"x\" = 1);"}}) {
        Generator unpaired(nullptr);
        unpaired.AddSimpleWhere("A", "x", 1, eClauseOp::Equals, eWhereClauseLogic::LogicAnd, leading, trailing);
        EXPECT_TRUE(unpaired.SQL().endsWith(text)) << unpaired.SQL().toStdString();
    }
    // A count below 0 or beyond any filter window's is refused with the report's own text.
    for (const auto& [leading, trailing] : {std::pair{-1, 0}, {1001, 1001}}) {
        Generator unbalanced(nullptr);
        unbalanced.AddSimpleWhere("A", "x", 1, eClauseOp::Equals, eWhereClauseLogic::LogicAnd, leading, trailing);
        try {
            unbalanced.SQL();
            ADD_FAILURE() << leading << "/" << trailing;
        } catch (const OrvException& e) {
            EXPECT_EQ(e.message().toStdString(), "The report's filter has unbalanced brackets.");
        }
    }

    FieldInfo isNull("Rig", "Channel", "", "");
    isNull.Clause = eClauseOp::IsNull;
    isNull.Value = "anything";
    EXPECT_EQ(isNull.MakeWhere(false).toStdString(), "\"Rig\".\"Channel\" IS NULL");
    isNull.Value = QVariant();
    EXPECT_THROW(isNull.MakeWhere(false), cInvalidValueException);
    FieldInfo endsWith("Rig", "Channel", "", "");
    endsWith.Clause = eClauseOp::EndsWith;
    EXPECT_EQ(endsWith.MakeWhere(false).toStdString(), "\"Rig\".\"Channel\" LIKE '%'");
    try {
        ValueLiteral(QVariant(), eDatabaseType::SQLite);
        ADD_FAILURE();
    } catch (const cInvalidValueException& e) {
        EXPECT_EQ(e.message().toStdString(), "Invalid value type. Expected a type that can be converted to a string.");
        EXPECT_EQ(e.errorNumber(), 0);
        EXPECT_EQ(e.kind(), OrvException::Kind::Runtime);
    }
}

TEST(SQLGeneratorTest, TheFromListNamesEveryTableOnceAndRepeatedJoinsGetAliases)
{
    auto db = SQLiteDatabase::create();
    Generator generator(db);
    generator.AddField("Rig", "Channel", "Rig.Channel", "");
    generator.AddField("rig", "channel", "rig.channel", "");
    generator.AddField("Cue", "Label", "Cue.Label", "");
    generator.AddField("Gobos", "Name", "Gobos.Name", "");
    EXPECT_EQ(generator.FieldCount(), 3);
    EXPECT_TRUE(generator.FieldExists(FieldInfo("RIG", "CHANNEL", "RIG.CHANNEL", "")));
    EXPECT_FALSE(generator.FieldExists(FieldInfo("Rig", "Channel", "Rig.Channel", "MAX")));
    EXPECT_EQ(generator.GetTables(), (QStringList{"Rig", "Cue", "Gobos"}));
    // Cue beside a join on CueList is still listed: names are compared whole.
    generator.SetJoinArray({leftJoin("Rig", "Gobo1", "Gobos", "Name"), leftJoin("Rig", "Gobo2", "Gobos", "Name"),
                            leftJoin("Rig", "List", "CueList", "ID")});
    const QString sql = generator.SQL();
    EXPECT_TRUE(sql.contains("FROM \"Rig\" LEFT JOIN \"Gobos\" ON \"Rig\".\"Gobo1\" = \"Gobos\".\"Name\"\r\n"
                             "LEFT JOIN \"Gobos\" AS \"Gobos1\" ON \"Rig\".\"Gobo2\" = \"Gobos1\".\"Name\"\r\n"
                             "LEFT JOIN \"CueList\" ON \"Rig\".\"List\" = \"CueList\".\"ID\", \"Cue\";"))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains("\"Gobos1\".\"Name\" AS \"Gobos.Name\"")) << sql.toStdString();

    // The aliased statement runs.
    ASSERT_TRUE(db->CreateDatabase());
    for (const char* statement :
         {"CREATE TABLE Rig (Channel INTEGER, Gobo1 TEXT, Gobo2 TEXT, List INTEGER)", "CREATE TABLE Gobos (Name TEXT)",
          "CREATE TABLE CueList (ID INTEGER)", "CREATE TABLE Cue (Label TEXT)", "INSERT INTO Rig VALUES (1, 'a', 'b', 1)",
          "INSERT INTO Gobos VALUES ('a'), ('b')", "INSERT INTO Cue VALUES ('c')"})
        ASSERT_TRUE(db->SQLExecute(statement)) << statement;
    EXPECT_TRUE(db->SQLSelect(sql)) << db->ErrorMessage().toStdString();

    // Clashing aliases are numbered before the field list is written.
    Generator aliases(nullptr);
    for (const char* table : {"A", "B", "C"})
        aliases.AddField(table, "x", "X", "");
    aliases.AddField("D", "y", "", "");
    aliases.AddField("E", "y", "", "");
    EXPECT_EQ(aliases.SQL().toStdString(),
              "SELECT\r\n\"A\".\"x\" AS \"X\", \r\n\"B\".\"x\" AS \"X1\", \r\n\"C\".\"x\" AS \"X11\", \r\n\"D\".\"y\", \r\n"
              "\"E\".\"y\" AS \"1\"\r\nFROM \"A\", \"B\", \"C\", \"D\", \"E\";");
}

TEST(SQLGeneratorTest, LimitsStatementKindAndResetFollowTheConnection)
{
    Generator plain(nullptr);
    EXPECT_EQ(plain.DatabaseType, eDatabaseType::Generic);
    plain.AddField("A", "x", "", "");
    plain.AddLimit(5);
    EXPECT_EQ(plain.SQL().toStdString(), "SELECT\r\n\"A\".\"x\"\r\nFROM \"A\";");

    Generator generator(SQLiteDatabase::create());
    generator.AddField("A", "x", "", "");
    for (const auto& [limit, text] :
         {std::pair<int64_t, const char*>{25, "\r\nLIMIT 25;"}, {1, "\r\nLIMIT 1;"}, {0, "\"A\";"}, {-3, "\"A\";"}}) {
        generator.AddLimit(limit);
        EXPECT_TRUE(generator.SQL().endsWith(text)) << limit;
    }
    generator.AddLimit(10);
    generator.ClearLimit();
    EXPECT_TRUE(generator.SQL().endsWith("FROM \"A\";"));
    generator.StatementType = eStatementType(1);
    EXPECT_EQ(generator.SQL(), QString());

    const LimitOffset none(-1, -1), offsetOnly(0, 5);
    EXPECT_EQ(none.Limit, 0);
    EXPECT_EQ(none.Offset, 0);
    EXPECT_EQ(offsetOnly.Offset, 5);
    TableInfo table("Rig \"A\"");
    EXPECT_EQ(table.GetTableName().toStdString(), "\"Rig \"\"A\"\"\"");

    // A shared join list is emptied with the generator's.
    auto joins = std::make_shared<JoinList>(JoinList{leftJoin("A", "x", "B", "y")});
    generator.SetJoinArray(joins);
    generator.ClearJoins();
    EXPECT_TRUE(joins->empty());
}
