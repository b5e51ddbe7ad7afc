/*
 * Turns one where condition into SQL text with the value written in, or into SQL text with a
 * placeholder plus the value to bind, and reads and writes its JSON object. Both text builders
 * look at the operator first and at the value type second, then add the brackets. PreparedString
 * and PreparedValue belong together, because the wildcards travel in the value. The constructor
 * and SerializeJSON share their key names, so a key changed in one must change in the other.
 */
#include "reports/kit/datasource/QueryCondition.h"

#include "platform/text/FwText.h"
#include "reports/kit/datasource/PAF_DatabaseKit.h"

#include <algorithm>

namespace PAF_DatabaseKit {

namespace {

// More brackets than any filter window shows; a stored count beyond it is cut.
constexpr int64_t kMostBrackets = 1000;

bool is(const QString& text, const char* word) { return fw::TextEquals(text, QLatin1String(word)); }

bool isAnyOf(const QString& text, std::initializer_list<const char*> words)
{
    return std::any_of(words.begin(), words.end(), [&text](const char* w) { return is(text, w); });
}

// Clamping comes before the cast to int, so a huge count cannot wrap: -2 gives no bracket, 2 gives
// two, 5000 gives 1000.
QString brackets(int64_t count, QChar bracket) { return QString(int(std::clamp<int64_t>(count, 0, kMostBrackets)), bracket); }

QString typePart(const QString& type, int index)
{
    // A missing part comes back empty instead of reading past the list: in "SQLite|Text" index 1
    // is "Text" and index 2 is empty. The index must not be negative.
    const QStringList parts = type.split(QLatin1Char('|'));
    return index < parts.size() ? parts[index] : QString();
}

bool isNullTest(const QString& op) { return isAnyOf(op, {"IS NULL", "IS NOT NULL"}); }

QString unquoted(const QString& item)
{
    const QString t = item.trimmed();
    // The length test keeps front() off an empty text and a lone quote from counting as its own
    // pair. Quotes that do not match stay. Inside a pair a doubled quote becomes one: 'O''Neil'
    // gives O'Neil.
    if (t.size() >= 2 && (t.front() == QLatin1Char('\'') || t.front() == QLatin1Char('"')) && t.back() == t.front()) {
        const QChar q = t.front();
        return t.mid(1, t.size() - 2).replace(QString(2, q), QString(q));
    }
    return t;
}

} // namespace

QueryCondition::QueryCondition(const QJsonObject& stored)
{
    const auto text = [&stored](const char* key) { return JsonText(stored.value(QLatin1String(key))); };
    Field = text("field");
    Type = text("type");
    Operator = text("operator");
    Value = text("value");
    AndOr = text("andOr");
    bIsRuntime = stored.value(QStringLiteral("isruntime")).toBool();
    // An absent key gives "default"; a key that is present is read as it stands, even if empty.
    sInterfaceType = stored.contains(QStringLiteral("interfacetype")) ? text("interfacetype") : QStringLiteral("default");
    sUserLabel = text("userlabel");
    sMin = text("min");
    sMax = text("max");
    Leading = JsonInteger(stored.value(QStringLiteral("leading")));
    // Documents that hold only the small-letter key keep their closing brackets.
    Trailing = JsonInteger(stored.contains(QLatin1String("Trailing")) ? stored.value(QLatin1String("Trailing"))
                                                                      : stored.value(QLatin1String("trailing")));
    if (stored.contains(QStringLiteral("userlist"))) {
        for (const QJsonValue& element : JsonList(stored.value(QStringLiteral("userlist")), QStringLiteral("userlist"))) {
            const QJsonObject pair = JsonRecord(element, QStringLiteral("userlist"));
            aroUserValues.push_back(
                {JsonText(pair.value(QStringLiteral("UserText"))), JsonText(pair.value(QStringLiteral("UserTag")))});
        }
    }
    sQuery = text("query");
    bOptionalSelect = stored.value(QStringLiteral("optionalselect")).toBool();
}

std::shared_ptr<QueryCondition> QueryCondition::Clone() const { return std::make_shared<QueryCondition>(*this); }

QString QueryCondition::ConditionString(const QString& value) const
{
    // An empty argument means the stored Value, so a caller cannot ask for an empty value here.
    const QString v = value.isEmpty() ? Value : value;
    const QString kind = typePart(Type, 0);
    const QString valueType = typePart(Type, 1);
    const QString product = is(kind, "ODBC") ? typePart(Type, 2) : QString();
    const QString f = Field;
    QString term;
    // Null tests come first because they take no value. The pattern operators and In come before
    // the type tests, so the value type has no say in them. An operator and type that match no
    // branch leave the term empty.
    if (isNullTest(Operator))
        term = f + QLatin1Char(' ') + Operator;
    else if (is(Operator, "Starts With"))
        term = f + QStringLiteral(" Like '") + v + QStringLiteral("%'");
    else if (is(Operator, "Contains"))
        term = f + QStringLiteral(" Like '%") + v + QStringLiteral("%'");
    else if (is(Operator, "Ends With"))
        term = f + QStringLiteral(" Like '%") + v + QLatin1Char('\'');
    else if (is(Operator, "In"))
        term = f + QLatin1Char(' ') + Operator + QLatin1Char(' ') + v;
    else if (is(valueType, "Date") && is(kind, "ODBC") && is(product, "FileMaker"))
        term = f + QLatin1Char(' ') + Operator + QStringLiteral("{D '") + v + QStringLiteral("'}");
    else if (isAnyOf(valueType, {"Text", "String", "Boolean", "Byte", "Date", "Time", "TimeStamp", "Unknown"}))
        term = f + QLatin1Char(' ') + Operator + QStringLiteral(" '") + v + QLatin1Char('\'');
    else if (isAnyOf(valueType, {"Integer", "Double", "Int32", "Int64"}))
        term = f + QLatin1Char(' ') + Operator + QLatin1Char(' ') + v;
    // The two counts are independent, as a group may open here and close in a later condition:
    // Leading 2 and Trailing 1 around A.x = 5 give ((A.x = 5).
    return brackets(Leading, QLatin1Char('(')) + term + brackets(Trailing, QLatin1Char(')'));
}

QString QueryCondition::PreparedString() const
{
    const QString valueType = typePart(Type, 1);
    const QString f = Field;
    QString term;
    // No placeholder here, although PreparedValue still returns the operator as a text; a caller
    // that binds must look at the operator, not at whether a value came back.
    if (isNullTest(Operator)) {
        term = f + QLatin1Char(' ') + Operator;
    } else if (isAnyOf(Operator, {"Like", "Starts With", "Contains", "Ends With"})) {
        term = f + QStringLiteral(" Like ?");
    } else if (is(Operator, "In")) {
        term = f + QLatin1Char(' ') + Operator + QStringLiteral(" (?)");
    } else if (isAnyOf(valueType, {"String", "Text", "Boolean", "Date", "Time", "TimeStamp", "Unknown", "Integer", "Double",
                                   "Int32", "Int64", "Byte"})) {
        term = f + QLatin1Char(' ') + Operator + QStringLiteral(" ?");
    }
    return brackets(Leading, QLatin1Char('(')) + term + brackets(Trailing, QLatin1Char(')'));
}

QString QueryCondition::source() const { return bIsRuntime ? RuntimeValueText(Tag) : Value; }

QString QueryCondition::PreparedValue() const
{
    // A plain Like gets no wildcard added, so the value must bring its own; Contains with ab gives
    // %ab%.
    const QString s = source();
    if (is(Operator, "Starts With"))
        return s + QLatin1Char('%');
    if (is(Operator, "Contains"))
        return QLatin1Char('%') + s + QLatin1Char('%');
    if (is(Operator, "Ends With"))
        return QLatin1Char('%') + s;
    if (isNullTest(Operator))
        return Operator;
    return s;
}

QStringList QueryCondition::InListValues(const QString& text)
{
    QString list = text.trimmed();
    if (list.startsWith(QLatin1Char('(')) && list.endsWith(QLatin1Char(')')))
        list = list.mid(1, list.size() - 2);
    // Tested before the loop, since the final append would otherwise turn () into a list of one
    // empty item.
    if (list.trimmed().isEmpty())
        return {};
    QStringList items;
    QString item;
    QChar quote;
    for (const QChar c : std::as_const(list)) {
        // A doubled quote closes the quoted part and at once reopens it, so a comma after it still
        // counts as quoted. The quotes stay in the item for unquoted to remove: 'a,b', 5 gives a,b
        // and 5.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(',')) {
            items << unquoted(item);
            item.clear();
            continue;
        }
        item += c;
    }
    // The last item has no comma after it and is added here; 1,2, therefore ends with an empty
    // third item.
    items << unquoted(item);
    return items;
}

OrderedJsonObject QueryCondition::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("andOr"), AndOr);
    o.insert(QStringLiteral("field"), Field);
    o.insert(QStringLiteral("operator"), Operator);
    o.insert(QStringLiteral("type"), Type);
    o.insert(QStringLiteral("value"), Value);
    o.insert(QStringLiteral("isruntime"), bIsRuntime);
    o.insert(QStringLiteral("interfacetype"), sInterfaceType);
    o.insert(QStringLiteral("userlabel"), sUserLabel);
    o.insert(QStringLiteral("min"), sMin);
    o.insert(QStringLiteral("max"), sMax);
    o.insert(QStringLiteral("leading"), qint64(Leading));
    o.insert(QStringLiteral("Trailing"), qint64(Trailing));
    if (!aroUserValues.empty()) {
        OrderedJsonArray list;
        for (const UserValue& pair : aroUserValues) {
            OrderedJsonObject element;
            element.insert(QStringLiteral("UserText"), QJsonValue::fromVariant(pair.Left));
            element.insert(QStringLiteral("UserTag"), QJsonValue::fromVariant(pair.Right));
            list.append(element);
        }
        o.insert(QStringLiteral("userlist"), list);
    }
    o.insert(QStringLiteral("query"), sQuery);
    o.insert(QStringLiteral("optionalselect"), bOptionalSelect);
    return o;
}

} // namespace PAF_DatabaseKit
