#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// The value of one column of a data array's current row, as DataArrayRKT's
// Field and IdxField hand it out: a detached copy, so setting a value changes
// this object only, never the row. The typed getters convert the value as the
// report kit converts record values (ReportValues).
class DataArrayFieldRKT {
public:
    DataArrayFieldRKT() = default;
    DataArrayFieldRKT(QString name, QVariant value) : msName(std::move(name)), mvValue(std::move(value)) {}

    bool BooleanValue() const;
    void BooleanValue(bool value) { mvValue = value; }
    // Currency is a fixed-point number of 4 decimals, held as a double here.
    double CurrencyValue() const;
    void CurrencyValue(double value) { mvValue = value; }
    // None for a value that is no date.
    std::optional<QDateTime> DateValue() const;
    void DateValue(const QDateTime& value) { mvValue = value; }
    double DoubleValue() const;
    void DoubleValue(double value) { mvValue = value; }
    int64_t Int64Value() const;
    void Int64Value(int64_t value) { mvValue = qint64(value); }
    int64_t IntegerValue() const { return Int64Value(); }
    void IntegerValue(int64_t value) { Int64Value(value); }
    QString Name() const { return msName; }
    void Name(const QString& name) { msName = name; }
    QString StringValue() const;
    void StringValue(const QString& value) { mvValue = value; }
    QVariant Value() const { return mvValue; }
    void Value(const QVariant& value) { mvValue = value; }

private:
    QString msName;
    QVariant mvValue;
};
