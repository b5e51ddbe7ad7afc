#include "reports/coded/CodedReports.h"

#include "records/CShowDatabase.h"

namespace CodedReports {

QStringList Entries()
{
    return {QStringLiteral("Code - Preset Documentation"), QStringLiteral("Code - QHV Format"),
            QStringLiteral("Code - QHV Intensity Cue Moves"), QStringLiteral("Code - QHV Colour Moves")};
}

std::unique_ptr<IRKTCodeReport> Make(const QString& entry, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
{
    Q_UNUSED(entry);
    Q_UNUSED(database);
    Q_UNUSED(input);
    return nullptr;
}

} // namespace CodedReports
