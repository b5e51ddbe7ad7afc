/*
 * Maps an aggregate's name to its kind and turns its running state into printed text. Nothing here
 * updates Count or Value; GetReportValue only reads them, so it can be called between rows as well
 * as at the end, and Value must already hold what the kind calls for.
 */
#include "reports/kit/engine/AggregateRKT.h"

#include "platform/text/FwText.h"

AggregateRKT::eAggregateType AggregateRKT::TypeFromText(const QString& text)
{
    static const std::pair<const char*, eAggregateType> kinds[] = {
        {"Sum", eAggregateType::Sum}, {"Avg", eAggregateType::Avg},     {"Min", eAggregateType::Min},
        {"Max", eAggregateType::Max}, {"Count", eAggregateType::Count},
    };
    for (const auto& [name, kind] : kinds)
        if (fw::TextEquals(text, QLatin1String(name)))
            return kind;
    return eAggregateType::Sum;
}

QString AggregateRKT::GetAggregateType() const
{
    switch (AggregateType) {
    case eAggregateType::Sum: return QStringLiteral("sum");
    case eAggregateType::Count: return QStringLiteral("count");
    case eAggregateType::Avg: return QStringLiteral("avg");
    case eAggregateType::Min: return QStringLiteral("min");
    case eAggregateType::Max: return QStringLiteral("max");
    }
    return {};
}

QString AggregateRKT::GetReportValue(const QString& pattern) const
{
    // An unset Value counts as 0. For an average it holds the total, so 10 with a Count of 4
    // prints from 2.5.
    const double value = Value.isValid() ? Value.toDouble() : 0;
    double number = 0;
    switch (AggregateType) {
    case eAggregateType::Sum:
    case eAggregateType::Min:
    case eAggregateType::Max: number = value; break;
    // An average of no values prints 0, not the text of 0 / 0.
    case eAggregateType::Avg: number = Count > 0 ? value / double(Count) : 0; break;
    // Without a pattern the count is written straight from the integer, with no detour through
    // double.
    case eAggregateType::Count:
        if (pattern.isEmpty())
            return QString::number(Count);
        number = double(Count);
        break;
    default: return {};
    }
    return pattern.isEmpty() ? fw::Str(number) : fw::FormatLocale(number, pattern);
}
