/*
 * Ties the list texts of the code-built reports to the classes that draw them. Make compares the
 * whole text, case included, with the same literals that Entries returns, so a text changed in one
 * must be changed in the other.
 */
#include "reports/coded/CodedReports.h"

#include "records/CShowDatabase.h"
#include "reports/coded/rptChannelUsage.h"
#include "reports/coded/rptIntenCueMoves.h"
#include "reports/coded/rptPresetDoc.h"
#include "reports/coded/rptScrollerMoves.h"

namespace CodedReports {

QStringList Entries()
{
    return {QStringLiteral("Code - Preset Documentation"), QStringLiteral("Code - QHV Format"),
            QStringLiteral("Code - QHV Intensity Cue Moves"), QStringLiteral("Code - QHV Colour Moves")};
}

std::unique_ptr<IRKTCodeReport> Make(const QString& entry, std::shared_ptr<CShowDatabase> database, CodeReportInput input)
{
    if (entry == QLatin1String("Code - Preset Documentation"))
        return std::make_unique<rptPresetDoc>(std::move(database), std::move(input));
    if (entry == QLatin1String("Code - QHV Format"))
        return std::make_unique<rptChannelUsage>(std::move(database), std::move(input));
    if (entry == QLatin1String("Code - QHV Intensity Cue Moves"))
        return std::make_unique<rptIntenCueMoves>(std::move(database), std::move(input));
    if (entry == QLatin1String("Code - QHV Colour Moves"))
        return std::make_unique<rptScrollerMoves>(std::move(database), std::move(input));
    // Reached with database and input untouched, since they are moved from only in a branch that
    // returns.
    return nullptr;
}

} // namespace CodedReports
