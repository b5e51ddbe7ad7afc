#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <memory>
#include <vector>

class CChannelUsageRow;

namespace ORV_ReportDB {

// The report database of "channel_usage" reports: table Channel, one row per
// row the channel usage view showed when the object was made (its last run,
// taken from the context). Counts and levels are stored as whole numbers:
// "UNUSED" and "-" become 0, "75.5" becomes 75.
class CReportDBFile_ChannelUsage : public CReportDBFile {
public:
    // Takes the rows at once (main thread).
    explicit CReportDBFile_ChannelUsage(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    const std::vector<std::shared_ptr<const CChannelUsageRow>>& Channels() const { return mChannels; }

private:
    void GetChannelUsageData();
    void PrepareChannelUsageReportDB();

    std::vector<std::shared_ptr<const CChannelUsageRow>> mChannels;
};

} // namespace ORV_ReportDB
