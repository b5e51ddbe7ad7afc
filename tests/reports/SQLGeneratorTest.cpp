#include "db/SQLiteDatabase.h"
#include "platform/OrvException.h"
#include "reports/kit/sqlgen/FieldInfo.h"
#include "reports/kit/sqlgen/Generator.h"
#include "reports/kit/sqlgen/JoinInfo.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace SQLGeneratorRKT;

TEST(SQLGeneratorTest, NamesAreQuotedIdentifiersAndValuesEscapedLiterals)
{
    EXPECT_EQ(QuoteName("Cue \"A\"").toStdString(), "\"Cue \"\"A\"\"\"");
    EXPECT_EQ(EscapeString("O'Neil \"x\" \\", eDatabaseType::SQLite).toStdString(), "O''Neil \"x\" \\");
    EXPECT_EQ(EscapeString("O'Neil \"x\" \\", eDatabaseType::MySQL).toStdString(), "O\\'Neil \\\"x\\\" \\\\");
    const std::pair<QVariant, const char*> values[] = {
        {QVariant("42"), "'42'"},      {QVariant(qint64(42)), "42"},
        {QVariant(3.0), "3"},          {QVariant(2.5), "2.5"},
        {QVariant(true), "1"},         {QVariant(false), "0"},
        {QVariant("it's"), "'it''s'"}, {QVariant(QDateTime(QDate(2024, 3, 9), QTime(14, 5))), "'2024-03-09 14:05:00'"},
    };
    for (const auto& [value, literal] : values)
        EXPECT_EQ(ValueLiteral(value, eDatabaseType::SQLite).toStdString(), literal) << literal;
    EXPECT_THROW(ValueLiteral(QVariant(), eDatabaseType::SQLite), OrvException);

    FieldInfo field("Rig", "Channel", "Rig.Channel", "SUM");
    EXPECT_EQ(field.SQLFields().toStdString(), "SUM(\"Rig\".\"Channel\") AS \"Rig.Channel\"");
    field.SQLFunction = "SUM(1)); DROP TABLE Rig; --";
    EXPECT_THROW(field.SQLFields(), OrvException);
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

TEST(SQLGeneratorTest, TheStatementListsFieldsTablesJoinsTermsSortAndLimit)
{
    auto db = SQLiteDatabase::create();
    Generator generator(db);
    EXPECT_EQ(generator.DatabaseType, eDatabaseType::SQLite);
    generator.AddField("Rig", "Channel", "Rig.Channel", "");
    generator.AddField("rig", "channel", "rig.channel", "");
    generator.AddField("Positions", "Name", "Positions.Name", "");
    generator.AddField("Notes", "Text", "Notes.Text", "");
    EXPECT_EQ(generator.FieldCount(), 3);
    EXPECT_EQ(generator.GetTables(), (QStringList{"Rig", "Positions", "Notes"}));
    generator.AddSimpleWhere("Rig", "Type", "Spot", eClauseOp::Equals, eWhereClauseLogic::LogicAnd);
    generator.In("Rig", "Unit", {"1", "2"}, eWhereClauseLogic::LogicOr, 1, 1);
    generator.AddOrderBy("Rig", "Channel", true);
    generator.AddLimit(25);
    generator.AddLimit(-3);
    generator.AddLimit(50);
    auto join = std::make_shared<JoinInfo>(std::make_shared<FieldInfo>("Rig", "Position", "", ""),
                                           std::make_shared<FieldInfo>("Positions", "Name", "", ""), eJoinType::LeftJoin);
    generator.SetJoinArray({join});
    EXPECT_EQ(generator.SQL().toStdString(),
              "SELECT\n"
              "\"Rig\".\"Channel\" AS \"Rig.Channel\", \n"
              "\"Positions\".\"Name\" AS \"Positions.Name\", \n"
              "\"Notes\".\"Text\" AS \"Notes.Text\"\n"
              "FROM \"Rig\" LEFT JOIN \"Positions\" ON \"Rig\".\"Position\" = \"Positions\".\"Name\", "
              "\"Notes\"\n"
              "WHERE \"Rig\".\"Type\" = 'Spot'\n"
              "OR ((\"Rig\".\"Unit\" IN ('1', '2')))\n"
              "ORDER BY \n"
              "\"Rig\".\"Channel\" DESC\n"
              "LIMIT 50;");
    EXPECT_TRUE(join->Field1->EngineFieldEncasement.isEmpty());

    Generator plain(nullptr);
    plain.AddField("A", "x", "", "");
    plain.AddField("B", "y", "", "");
    plain.AddLimit(5);
    EXPECT_EQ(plain.SQL().toStdString(), "SELECT\n\"A\".\"x\", \n\"B\".\"y\"\nFROM \"A\", \"B\";");

    Generator open(nullptr);
    open.AddSimpleWhere("A", "x", 1, eClauseOp::Equals, eWhereClauseLogic::LogicAnd, 1001, 1001);
    EXPECT_THROW(open.SQL(), OrvException);
}
