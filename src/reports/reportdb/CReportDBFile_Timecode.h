#pragma once

#include "reports/reportdb/CReportDBFile.h"

#include <QString>
#include <cstdint>

class CTimecodeList;

namespace ORV_ReportDB {

// The report database of "timecode" reports: TimecodeList, one row per list
// of the show in TCNumber order, and the Track and Event rows that each
// list's event text yields for a grandMA2 (format 4) or Eos (format 3) show.
// The report option "timecode_option_report_only_cues" leaves out every
// event that is not a cue event.
class CReportDBFile_Timecode : public CReportDBFile {
public:
    explicit CReportDBFile_Timecode(ReportDBContext context, bool forDesigner = false);

    void PrepareReportDB() override;

    // The number and name of the cue that a grandMA2 action runs: the first
    // part (in text order of Part) of the show's cue at that sequence and cue
    // index. False, the outputs untouched, for an empty index or no such cue;
    // a failed query raises. The show is asked each time, so an edit made
    // while the report is prepared shows in the later actions.
    bool GetCueFromSequence(const QString& sequenceIndex, const QString& cueIndex, QString& cueNumber, QString& cueName);

private:
    void PrepareTimecodeReportDB();
    // The Track and Event rows of one list's event text.
    void ReadEventList(const CTimecodeList& list, int64_t listRowID, bool onlyCues);
    // Adds one row; a refused row is logged with its table's AddRow line.
    bool AddRow(const QString& table, const QStringList& columns, const QVariantList& values);
};

} // namespace ORV_ReportDB
