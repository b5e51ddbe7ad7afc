/*
 * Gathers, on the main thread, what a report preparation needs from the open show, so that a
 * worker can later read plain values instead of the show window. ForOpenShow copies connections,
 * preferences and names, then adds the channel usage or position rows for the types that print
 * them. CollectPositions turns each position into finished texts. The channel usage source is
 * module-wide state behind a mutex, installed from outside and called here for a snapshot.
 */
#include "reports/reportdb/ReportDBContext.h"

#include "commands/CDocumentPreferences.h"
#include "commands/IDocumentWindow.h"
#include "db/GoboDBTools.h"
#include "db/ProfileDBTools.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"
#include "records/rig/CPosition.h"

#include <mutex>

namespace ORV_ReportDB {

namespace {

std::mutex gSourceMutex;
ChannelUsageSource gChannelUsageSource;

// The "#.00" length text with the show's unit after it ("3.05m", ".50ft").
QString LengthText(double value, bool metres)
{
    return fw::Format(value, QStringLiteral("#.00")) + (metres ? QStringLiteral("m") : QStringLiteral("ft"));
}

PositionReportRow RowOf(CPosition& position, bool metres)
{
    PositionReportRow row;
    row.name = position.PositionName;
    row.notes = position.PositionNotes;
    row.outTrim = LengthText(position.GetOutTrim(metres), metres);
    row.fixtureCount = position.mNonDB_NumberOfFixtures;
    // With the error flag set the number is left out altogether, so a partial sum is not printed
    // as a total. Otherwise a weight of 120 is followed by " kg" or " lbs", by the same flag that
    // picks the length unit.
    row.weight = position.mNonDB_Error_Weight
                     ? QStringLiteral("INCOMPLETE")
                     : fw::Str(position.mNonDB_PositionWeight) + (metres ? QStringLiteral(" kg") : QStringLiteral(" lbs"));
    row.orderNumber = position.ListOrderNumber;
    // Trims are numbered from 1, so the loop includes the count itself; a count of 0 leaves the
    // list empty.
    const int64_t trims = position.GetAdditionalTrimCount();
    for (int64_t n = 1; n <= trims; ++n)
        row.trims.push_back({position.GetAdditionalTrimName(n), LengthText(position.GetAdditionalTrimHeight(n, metres), metres)});
    return row;
}

} // namespace

QString ReportDBContext::PriorityName(int64_t priority) const
{
    if (priority == 0)
        return QStringLiteral("Unassigned");
    // Priorities count from 1 and the array from 0: priority 6 reads element 5. A negative number
    // or 7 falls through to "Undefined".
    if (priority >= 1 && priority <= 6)
        return priorityNames[size_t(priority - 1)];
    return QStringLiteral("Undefined");
}

QString ReportDBContext::DMXSystemName(int64_t system) const
{
    // System 10 reads element 9; the range test comes first, so 0 or 11 never reaches the array.
    return system >= 1 && system <= 10 ? dmxSystemNames[size_t(system - 1)] : QString();
}

ReportDBContext ReportDBContext::ForOpenShow(const QString& reportType)
{
    IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("ReportDBContext.ForOpenShow"));
    ReportDBContext context;
    context.showDB = ShowDBTools::GetShowDB();
    if (!context.showDB)
        throw NilObjectException(QStringLiteral("ReportDBContext.ForOpenShow"));
    context.profileDB = ProfileDBTools::ProfileDB();
    context.goboDB = GoboDBTools::GoboDB();
    // Without a preferences object the context's own defaults stand: metres, and empty names for
    // priorities 1 to 6.
    if (const CDocumentPreferencesPtr prefs = doc.mDocumentPreferences()) {
        context.addressPreferences.UniverseFormat = prefs->UniverseFormat;
        context.addressPreferences.UniverseSeparator = prefs->UniverseSeparator;
        context.addressPreferences.DMXFormat3Digit = prefs->DMXFormat3Digit;
        context.addressPreferences.UniverseStartAtZero = prefs->UniverseStartAtZero;
        context.addressPreferences.ImageResolution = prefs->ImageResolution;
        context.unitsAreMeters = prefs->UnitsAreMeters;
        for (int n = 1; n <= 6; ++n)
            context.priorityNames[size_t(n - 1)] = prefs->GetPriorityName(n);
    }
    for (int n = 1; n <= 10; ++n)
        context.dmxSystemNames[size_t(n - 1)] = doc.DMXSystemName(n);
    // An exception from the channel usage source leaves ForOpenShow, whereas CollectPositions
    // below keeps its failure in the context, which is still returned.
    if (fw::TextEquals(reportType, QStringLiteral("channel_usage")))
        context.channelUsage = CurrentChannelUsage();
    if (fw::TextEquals(reportType, QStringLiteral("positions")))
        context.CollectPositions();
    return context;
}

void ReportDBContext::CollectPositions()
{
    // Replaces the rows of any earlier collection. It comes before the try, so even a failed run
    // leaves `positions` set, perhaps empty, and distinct from a report type that never asked for
    // them.
    std::vector<PositionReportRow>& rows = positions.emplace();
    positionsFailure = nullptr;
    try {
        IDocumentWindow& doc = IDocumentWindow::Require(QStringLiteral("ReportDBContext.CollectPositions"));
        // Must run before the array is read, or positions named only on fixtures would be missing
        // and the counts and weights out of date.
        doc.UpdatePositionsArray(false);
        const CDocumentPreferencesPtr prefs = doc.mDocumentPreferences();
        const bool metres = prefs ? prefs->UnitsAreMeters : true;
        auto* held = doc.PositionsArray();
        if (!held)
            return;
        for (size_t i = 0; i < held->size(); ++i) {
            // A copy of the pointer keeps the position alive while it is loaded.
            const std::shared_ptr<CPosition> position = (*held)[i];
            if (!position)
                continue;
            // The stored fields come back from the show; the counts the window
            // worked out stay, and a position named only on fixtures keeps its values.
            CPosition fresh(position.get());
            fresh.Load();
            // Follows Load so that it works on the fields just read from the show.
            fresh.UnpackAdditionalTrims();
            rows.push_back(RowOf(fresh, metres));
        }
    } catch (...) {
        // Rows added before the failure stay in `positions`.
        positionsFailure = std::current_exception();
    }
}

ChannelUsageSource SetChannelUsageSource(ChannelUsageSource source)
{
    std::lock_guard g(gSourceMutex);
    std::swap(gChannelUsageSource, source);
    return source;
}

ChannelUsageSnapshot CurrentChannelUsage()
{
    ChannelUsageSource source;
    {
        std::lock_guard g(gSourceMutex);
        // Copied under the lock and called outside it, so a source may itself call
        // SetChannelUsageSource without blocking.
        source = gChannelUsageSource;
    }
    return source ? source() : ChannelUsageSnapshot();
}

} // namespace ORV_ReportDB
