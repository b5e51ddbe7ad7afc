#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <QString>

namespace ORV_ReportDB {

// The report database of "cue_list" reports: CueList, the show's cue list
// (58 columns, rowIDs kept) with the Eos and Vx76 time texts added, and
// CueList_CueInfo, each cue's documentation row with its photos, linked by
// fk_CueListID. Photos are written again as PNG, each with a copy that has
// its annotation drawn over it. Each cue looks its documentation up by its
// sequence, number and part; a documentation row that lacks a column raises.
class CReportDBFile_CueList : public CReportDBFile {
public:
    explicit CReportDBFile_CueList(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    // The time text of an Eos timing kind: the time alone after a delay of
    // exactly "0", else the delay, one space and the time, nothing trimmed.
    static QString EosTimeText(const QString& delay, const QString& time);
    // The fade time, then "/" and the down time when there is one.
    static QString Vx76CueTimeText(const QString& fadeTime, const QString& downTime);

private:
    void PrepareCueListReportDB();
    // The cue documentation rows (the last step of the preparation).
    void PrepareCueInfoRows();
};

} // namespace ORV_ReportDB
