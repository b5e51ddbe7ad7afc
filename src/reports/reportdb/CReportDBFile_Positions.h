#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <vector>

namespace ORV_ReportDB {

// The report database of "positions" reports: table Position, one row per
// position of the show window's list in its order, and table Trim, each
// position's additional trims after it. The rows are taken when the object
// is made (main thread): the window first brings its list and counts up to
// date, and each row is read from a freshly loaded copy of its position, so
// the window's own records are never changed and the preparation needs no
// window at all. A failure while the rows are taken is raised by
// PrepareReportDB, after it has written the rows taken before the failure.
class CReportDBFile_Positions : public CReportDBFile {
public:
    explicit CReportDBFile_Positions(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    const std::vector<PositionReportRow>& Rows() const { return mRows; }

private:
    void PreparePositionsReportDB();

    std::vector<PositionReportRow> mRows;
};

} // namespace ORV_ReportDB
