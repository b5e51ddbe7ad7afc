#pragma once

#include "reports/coded/CodeReportFrame.h"

class CChannelUsageRow;

// The "Channels In Use" report: the rows the channel usage view computed in
// its last pass (taken with the report's input), one small entry each
// (channel, maximum level, active cues or "UNUSED"), flowing left to right
// in lines that each start with the "Ch", "Lvl", "Q's" label block, under a
// page header with the show, the import file and the range the rows cover,
// above a "Page n / m" footer. A line goes to a new page when it would reach
// the footer line.
class rptChannelUsage : public CodeReportFrame {
public:
    explicit rptChannelUsage(std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});
    rptChannelUsage(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});

    void CreateReport() override;

    // A row's entry at (0, 0), 30 × 34; nil without a row.
    RKT_Doriza::GroupItemPtr CreateChannelItem(const CChannelUsageRow* row);
    // The page header, 74 high and the inset printable width across.
    RKT_Doriza::GroupItemPtr CreatePageHeader(double y);
    // The "Ch", "Lvl", "Q's" label block, 30 × 35.
    RKT_Doriza::GroupItemPtr CreateChannelHeader();
    RKT_Doriza::GroupItemPtr CreateFooter(int64_t pageNumber, int64_t pageCount);
    // A page with its header at (left, top); y moves down by the header's height.
    RKT_Doriza::PagePtr CreatePage(int64_t top, int64_t left, double& y);
    // The range line of the header: "Seq : ", "Stack : " or "List : " by the
    // console, the sequence, and the cue range or ", Cues : All".
    QString CueLineText() const;

protected:
    void CreateStyles() override;

private:
    RKT_Doriza::StyleSetPtr oStyleCentred;
    RKT_Doriza::StyleSetPtr oStyleInfo;
    RKT_Doriza::StyleSetPtr oStyleInfoBold;
    RKT_Doriza::StyleSetPtr oStyleTitleText;
    RKT_Doriza::StyleSetPtr oStyleChanHeaderText;
    RKT_Doriza::StyleSetPtr oStyleTitleRect;
    RKT_Doriza::StyleSetPtr oStyleChanHeaderRect;
    RKT_Doriza::StyleSetPtr oStyleHeaderRect;
    RKT_Doriza::StyleSetPtr oStyleInfoItalic;
    RKT_Doriza::StyleSetPtr oStyleInfoSmall;
    RKT_Doriza::StyleSetPtr oStyleCenteredSmall;
    RKT_Doriza::StyleSetPtr oStyleFooter;
};
