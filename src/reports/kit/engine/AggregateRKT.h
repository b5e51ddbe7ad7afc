#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>

// One running aggregate of a report: the sum, count, average, minimum or
// maximum of a data field over the body rows fed to it. Plain value; used by
// the one thread that builds the report.
class AggregateRKT {
public:
    enum class eAggregateType : int64_t { Sum = 0, Count = 1, Avg = 2, Min = 3, Max = 4 };

    virtual ~AggregateRKT() = default;

    // The kind named by a layout field's aggregate text ("Sum", "Avg", "Min",
    // "Max", "Count", letter case ignored); any other text gives Sum.
    static eAggregateType TypeFromText(const QString& text);

    eAggregateType AggregateType = eAggregateType::Sum;
    // Values fed so far.
    int64_t Count = 0;
    QString FieldName;
    // Nothing until the first value; then the running total (sum, avg), the
    // least (min) or greatest (max) value, or the first value (count), a double.
    QVariant Value;
    // The value fed last, as it came.
    QVariant vLastValue;

    // "sum", "count", "avg", "min", "max"; "" for any other kind.
    virtual QString GetAggregateType() const;
    // The value to print: the average (total over count; 0 when nothing was
    // fed), the count, or the value (0 while nothing was fed), formatted by the
    // pattern with the user's locale separators, or as plain number text when
    // the pattern is empty (a count then as its digits).
    virtual QString GetReportValue(const QString& pattern) const;
};
