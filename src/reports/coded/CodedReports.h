#pragma once

#include "reports/coded/CodeReportInput.h"
#include "reports/kit/preview/IRKTCodeReport.h"

#include <QString>
#include <QStringList>
#include <memory>

class CShowDatabase;

// The reports drawn in code, as the report page lists them ("Code - …").
namespace CodedReports {

// The list entries of the code-built reports, in the order the page lists them.
QStringList Entries();

// A new report for a "Code - …" entry, reading the given show database and
// input; null for any other entry. Main thread; the report is run later on
// the preview's worker.
std::unique_ptr<IRKTCodeReport> Make(const QString& entry, std::shared_ptr<CShowDatabase> database, CodeReportInput input);

} // namespace CodedReports
