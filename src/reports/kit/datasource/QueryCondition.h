#pragma once

#include "common/OrderedJsonObject.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

namespace PAF_DatabaseKit {

// One choice of a run-time question of the kind "User": the text shown and the
// value put into the query.
struct UserValue {
    QVariant Left;
    QVariant Right;
};

// One where condition of a report: field, operator and value, the word that
// joins it to the condition before it, the brackets around it, and for a
// run-time parameter the settings of its question and the answer given (Tag).
// Its texts (ConditionString, PreparedString) are for display and prepared
// statements; the report query hands its parts to the SQL generator instead.
class QueryCondition {
public:
    QueryCondition() = default;
    // From its stored object; missing members take their defaults
    // ("interfacetype": "default").
    explicit QueryCondition(const QJsonObject& stored);

    QString AndOr;
    // Table "." field.
    QString Field;
    QString Operator;
    QString Value;
    // Connection kind "|" value type ["|" product, for ODBC].
    QString Type;
    int64_t Leading = 0;
    int64_t Trailing = 0;
    bool bIsRuntime = false;
    QString sInterfaceType;
    QString sUserLabel;
    QString sMin;
    QString sMax;
    std::vector<UserValue> aroUserValues;
    QString sQuery;
    bool bOptionalSelect = false;
    // The run-time answer and its readable form; never stored.
    QVariant Tag;
    QVariant TagHumanReadable;

    // A copy that shares no user value with this one; Tag included.
    std::shared_ptr<QueryCondition> Clone() const;
    // The condition as SQL text with `value` (empty: Value) written in, inside
    // its brackets; display only, the value is not escaped.
    QString ConditionString(const QString& value = {}) const;
    // The same with one "?" for the value to bind ("In": " (?)", the list bound whole).
    QString PreparedString() const;
    // The text to bind to the placeholder: the run-time answer (RuntimeValueText
    // of Tag) or Value, with the wildcards of the pattern operators; the
    // operator itself for the null tests.
    QString PreparedValue() const;
    // The values an "In" lists in `text`: outer brackets dropped, split at
    // commas outside quotes, each trimmed and unquoted.
    static QStringList InListValues(const QString& text);
    OrderedJsonObject SerializeJSON() const;

private:
    QString source() const;
};

using QueryConditionList = std::vector<std::shared_ptr<QueryCondition>>;

} // namespace PAF_DatabaseKit
