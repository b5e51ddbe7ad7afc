/*
 * Checks how one query condition becomes plain SQL text, a prepared text with a placeholder, and
 * the value to bind to it. A table of cases runs the three methods on the same input, since a
 * prepared text is of use only with its matching value. Further tests cover brackets, splitting of
 * In lists and run-time conditions, whose answer is held in Tag. The rest store a condition as
 * JSON and read it back, including which keys are accepted and which defaults fill the gaps.
 */
#include "DataSourceFixture.h"

#include "reports/kit/datasource/PAF_DatabaseKit.h"
#include "reports/kit/datasource/QueryCondition.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QLocale>

using namespace PAF_DatabaseKit;

namespace {

// Members not passed in keep their defaults, so a condition made here has no brackets and is not a
// run-time one until a test says so.
QueryCondition condition(const QString& field, const QString& op, const QString& value, const QString& type)
{
    QueryCondition c;
    c.Field = field;
    c.Operator = op;
    c.Value = value;
    c.Type = type;
    return c;
}

// The first three members are the input; text, prepared and bound are what ConditionString,
// PreparedString and PreparedValue must return. The type names the engine first and the value type
// after a bar, as in "sqlite|Integer".
struct TextCase {
    const char* op;
    const char* value;
    const char* type;
    const char* text;
    const char* prepared;
    const char* bound;
};

} // namespace

TEST(QueryConditionTest, ConditionAndPreparedTextsFollowTheOperatorAndValueType)
{
    // Wildcards belong to the value: "Starts With" and Ab give Like 'Ab%' as text, but Like ? with
    // Ab% bound. Integers stand without quotes, while strings, timestamps and booleans get them. A
    // FileMaker date is wrapped as {D '...'} in the text only and is bound plain.
    const TextCase cases[] = {
        {"Starts With", "Ab", "sqlite|String", "Cues.Name Like 'Ab%'", "Cues.Name Like ?", "Ab%"},
        {"Contains", "b", "sqlite|String", "Cues.Name Like '%b%'", "Cues.Name Like ?", "%b%"},
        {"Ends With", "b", "sqlite|String", "Cues.Name Like '%b'", "Cues.Name Like ?", "%b"},
        {">=", "10", "sqlite|Integer", "Cues.Name >= 10", "Cues.Name >= ?", "10"},
        {"=", "x", "sqlite|Timestamp", "Cues.Name = 'x'", "Cues.Name = ?", "x"},
        {"=", "x", "sqlite|Text", "Cues.Name = 'x'", "Cues.Name = ?", "x"},
        {"<>", "1", "sqlite|Boolean", "Cues.Name <> '1'", "Cues.Name <> ?", "1"},
        {"Is Null", "ignored", "sqlite|String", "Cues.Name Is Null", "Cues.Name Is Null", "Is Null"},
        {"IS NOT NULL", "", "", "Cues.Name IS NOT NULL", "Cues.Name IS NOT NULL", "IS NOT NULL"},
        {"", "v", "sqlite|String", "Cues.Name  'v'", "Cues.Name  ?", "v"},
        {"=", "1", "sqlite", "", "", "1"},
        {"=", "1", "sqlite|Blob", "", "", "1"},
        {"=", "2024-03-01", "odbc|Date|FileMaker", "Cues.Name ={D '2024-03-01'}", "Cues.Name = ?", "2024-03-01"},
        {"In", "(1, 2, 3)", "sqlite|Integer", "Cues.Name In (1, 2, 3)", "Cues.Name In (?)", "(1, 2, 3)"},
    };
    // Some cases give texts and values that do not pair up. Null tests have no placeholder, yet
    // PreparedValue returns the operator. A type with no second part, or an unhandled one such as
    // Blob, empties both texts but still returns the value. An In list keeps one placeholder for
    // the whole list.
    for (const TextCase& c : cases) {
        const QueryCondition q = condition("Cues.Name", c.op, c.value, c.type);
        EXPECT_EQ(q.ConditionString().toStdString(), c.text) << c.op << " " << c.type;
        EXPECT_EQ(q.PreparedString().toStdString(), c.prepared) << c.op << " " << c.type;
        EXPECT_EQ(q.PreparedValue().toStdString(), c.bound) << c.op << " " << c.type;
    }

    QueryCondition bracketed = condition("Cues.Name", "Starts With", "Ab", "sqlite|String");
    bracketed.Leading = 1;
    bracketed.Trailing = 1;
    EXPECT_EQ(bracketed.ConditionString().toStdString(), "(Cues.Name Like 'Ab%')");
    // Leading and Trailing are separate counts and are not balanced within a condition: two
    // opening and one closing give "((Cues.Name Like ?)".
    bracketed.Leading = 2;
    EXPECT_EQ(bracketed.PreparedString().toStdString(), "((Cues.Name Like ?)");

    QueryCondition runtime = condition("Cues.Name", "=", "?", "sqlite|String");
    runtime.bIsRuntime = true;
    // For a run-time condition the argument takes the place of the stored "?" and is quoted by
    // type like an ordinary value.
    EXPECT_EQ(runtime.ConditionString("^1").toStdString(), "Cues.Name = '^1'");
    // An empty value is still compared, as '', and does not drop the condition.
    EXPECT_EQ(condition("Cues.Name", "=", "", "sqlite|String").ConditionString().toStdString(), "Cues.Name = ''");
}

TEST(QueryConditionTest, AnInListIsSplitIntoItsValues)
{
    // The outer brackets and the spaces around each value go, quotes of either kind are stripped,
    // and a doubled quote inside becomes one: 'it''s' gives it's.
    EXPECT_EQ(QueryCondition::InListValues(" ( \"x\" , 'it''s' ,7) "), (QStringList{"x", "it's", "7"}));
    // Empty brackets give no values at all, not one empty value.
    EXPECT_TRUE(QueryCondition::InListValues("()").isEmpty());
    EXPECT_EQ(QueryCondition::InListValues("5"), QStringList{"5"});
}

TEST(QueryConditionTest, RunTimeAnswersBecomeTheTextsAQueryCompares)
{
    // German writes a decimal comma, so 2.5 would come out as "2,5" if the conversion followed the
    // default locale. The old default is kept to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(RuntimeValueText(true).toStdString(), "1");
    EXPECT_EQ(RuntimeValueText(false).toStdString(), "0");
    EXPECT_EQ(RuntimeValueText(QDateTime(QDate(2024, 3, 1), QTime(18, 0))).toStdString(), "2024-03-01 18:00:00");
    EXPECT_EQ(RuntimeValueText(2.5).toStdString(), "2.5");
    EXPECT_EQ(RuntimeValueText(3.0).toStdString(), "3");
    EXPECT_EQ(RuntimeValueText(qint64(-12)).toStdString(), "-12");
    EXPECT_EQ(RuntimeValueText(QVariant()).toStdString(), "");
    EXPECT_EQ(RuntimeValueText("Spot").toStdString(), "Spot");
    // The default locale belongs to the whole process, so without this later tests would run in
    // German.
    QLocale::setDefault(before);

    QueryCondition contains = condition("Cues.Name", "Contains", "?", "sqlite|String");
    contains.bIsRuntime = true;
    // The answer replaces the stored "?" and then gets the operator's wildcards: x becomes %x%.
    contains.Tag = "x";
    EXPECT_EQ(contains.PreparedValue().toStdString(), "%x%");
    QueryCondition flag = condition("Cues.Done", "=", "?", "sqlite|Boolean");
    flag.bIsRuntime = true;
    flag.Tag = true;
    EXPECT_EQ(flag.PreparedValue().toStdString(), "1");
}

TEST(QueryConditionTest, TheStoredFormWritesItsMembersInOrderAndReadsBackEqual)
{
    // The stored members get values that differ from their defaults, so one lost on the way shows
    // up below.
    QueryCondition c = condition("Cues.Name", "Contains", "?", "sqlite|String");
    c.AndOr = "OR";
    c.Leading = 2;
    c.Trailing = 3;
    c.bIsRuntime = true;
    c.sInterfaceType = "User";
    c.sUserLabel = "Which?";
    c.sMin = "1";
    c.sMax = "9";
    c.sQuery = "SELECT Name FROM Cues";
    c.bOptionalSelect = true;
    c.aroUserValues.push_back({"Spot", "S"});
    c.aroUserValues.push_back({"Wash", 2});
    c.Tag = "answer";

    const OrderedJsonObject stored = c.SerializeJSON();
    // Order is checked on the ordered object, because QJsonObject sorts its keys. "Trailing" is
    // the one key with a capital.
    EXPECT_EQ(stored.keys(),
              (QStringList{"andOr", "field", "operator", "type", "value", "isruntime", "interfacetype", "userlabel", "min", "max",
                           "leading", "Trailing", "userlist", "query", "optionalselect"}));
    const QueryCondition back(QJsonDocument::fromJson(stored.toJson()).object());
    EXPECT_EQ(back.SerializeJSON().toJson(), QueryCondition(back).SerializeJSON().toJson());
    EXPECT_EQ(
        QStringList({back.AndOr, back.Field, back.Operator, back.Type, back.Value, back.sInterfaceType, back.sUserLabel,
                     back.sMin, back.sMax, back.sQuery}),
        QStringList({"OR", "Cues.Name", "Contains", "sqlite|String", "?", "User", "Which?", "1", "9", "SELECT Name FROM Cues"}));
    EXPECT_EQ(back.Leading, 2);
    EXPECT_EQ(back.Trailing, 3);
    EXPECT_TRUE(back.bIsRuntime && back.bOptionalSelect);
    ASSERT_EQ(back.aroUserValues.size(), 2u);
    EXPECT_EQ(back.aroUserValues[1].Left.toString().toStdString(), "Wash");
    // The pair was filled with the number 2; comparing as text leaves open which type it is read
    // back as.
    EXPECT_EQ(back.aroUserValues[1].Right.toString().toStdString(), "2");
    // The answer belongs to one run and has no key in the stored form, so it is gone after
    // reading.
    EXPECT_FALSE(back.Tag.isValid());

    QueryCondition plain;
    // The list of user values is left out when empty, not written as an empty array.
    EXPECT_FALSE(plain.SerializeJSON().contains("userlist"));
    // Keys missing from stored JSON fall back to defaults: "default" for the interface type, empty
    // texts and zero brackets.
    const QueryCondition sparse(QJsonDocument::fromJson(R"({"field":"T.a","value":"1"})").object());
    EXPECT_EQ(sparse.sInterfaceType.toStdString(), "default");
    EXPECT_TRUE(sparse.Operator.isEmpty() && sparse.aroUserValues.empty());
    EXPECT_EQ(sparse.Leading, 0);

    // A clone keeps the answer and owns its user values.
    auto clone = c.Clone();
    clone->aroUserValues.pop_back();
    EXPECT_EQ(c.aroUserValues.size(), 2u);
    EXPECT_EQ(clone->Tag.toString().toStdString(), "answer");
    EXPECT_TRUE(clone->bOptionalSelect);
}

TEST(QueryConditionTest, TheClosingBracketsComeFromTrailingOrTheSmallLetterKeyWhenItIsMissing)
{
    // Just two spellings count: "TRAILING" is ignored and gives 0. When both are present the
    // capital one wins outright, so 3 and 1 give 3, neither the later value nor the sum.
    const std::pair<const char*, int64_t> cases[] = {
        {R"({"Trailing":2})", 2},
        {R"({"trailing":1})", 1},
        {R"({"TRAILING":1})", 0},
        {R"({"Trailing":3,"trailing":1})", 3},
        {R"({"Trailing":2,"trailing":1})", 2},
        {R"({})", 0},
    };
    for (const auto& [stored, count] : cases) {
        const QueryCondition read(QJsonDocument::fromJson(stored).object());
        EXPECT_EQ(read.Trailing, count) << stored;
    }
}
