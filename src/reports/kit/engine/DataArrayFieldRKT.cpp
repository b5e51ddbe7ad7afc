/*
 * Converts the one held variant through ReportValues on each read, so a getter may ask for a type
 * other than the one last set.
 */
#include "reports/kit/engine/DataArrayFieldRKT.h"

#include "reports/kit/ReportValues.h"

#include <cmath>

bool DataArrayFieldRKT::BooleanValue() const { return ReportValues::Boolean(mvValue); }

// Scaling by 10000 before rounding keeps four decimals: 1.23456 becomes 12345.6, then 12346, then
// 1.2346.
double DataArrayFieldRKT::CurrencyValue() const { return std::round(ReportValues::Number(mvValue) * 10000.0) / 10000.0; }

std::optional<QDateTime> DataArrayFieldRKT::DateValue() const { return ReportValues::Date(mvValue); }

double DataArrayFieldRKT::DoubleValue() const { return ReportValues::Number(mvValue); }

int64_t DataArrayFieldRKT::Int64Value() const { return ReportValues::Integer(mvValue); }

QString DataArrayFieldRKT::StringValue() const { return ReportValues::Text(mvValue); }
