#pragma once

#include "reports/coded/CodeReportFrame.h"
#include "reports/coded/IScrollerMoveData.h"

class RecordSet;

// The "Colour Moves" report of one cue list and a set of channel groups (the
// colour moves options of the report's input): a grid of one row per cue and
// one column per channel, each cell the channel's colour move in that cue,
// drawn by its kind (not used, absolute, live colour change, ordinary). The
// channels are cut into blocks of the columns that fit across a page; each
// block starts a page of its own and repeats its channel header on every page
// it fills. Every page carries a "Page n / m" footer and the legend of the
// live colour change.
class rptScrollerMoves : public CodeReportFrame {
public:
    explicit rptScrollerMoves(std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});
    rptScrollerMoves(RKT_Doriza::StyleSetPtr style, std::shared_ptr<CShowDatabase> database, CodeReportInput input = {});

    void CreateReport() override;

    RKT_Doriza::PagePtr CreatePage(int64_t top, int64_t left, double& bottom);
    // 59 high, the inset printable width across.
    RKT_Doriza::GroupItemPtr CreatePageHeader();
    RKT_Doriza::GroupItemPtr CreateFooter(int64_t pageNumber, int64_t pageCount);
    // The header of the block of channels from `first` on (46 high): the
    // folded channel list, the group cells and the channel cells; `last`
    // receives the last channel that fits (at least `first`).
    RKT_Doriza::GroupItemPtr CreateChanHeader(int64_t count, int64_t first, int64_t& last);
    // The channel texts of first to last folded into runs: "1>3, 5, 10>9".
    QString GetGroupedChannelString(int64_t first, int64_t last) const;
    // The cue caption the intensity cue moves report also draws; nil without a row.
    RKT_Doriza::GroupItemPtr CreateCueHeader(RecordSet* row, bool italic);

    // The move data the last run built (none before a run with options).
    const std::shared_ptr<IScrollerMoveData>& GroupData() const { return mGroupData; }

protected:
    void CreateStyles() override;

private:
    RKT_Doriza::GroupItemPtr moveCell(int64_t cue, int64_t channel);

    RKT_Doriza::StyleSetPtr oStyleDefault;
    RKT_Doriza::StyleSetPtr oStyleInfo;
    RKT_Doriza::StyleSetPtr oStyleInfoBold;
    RKT_Doriza::StyleSetPtr oStyleTitleText;
    RKT_Doriza::StyleSetPtr oStyleChanHeaderText;
    RKT_Doriza::StyleSetPtr oStyleTitleRect;
    RKT_Doriza::StyleSetPtr oStyleHeaderRect;
    RKT_Doriza::StyleSetPtr oStyleDefaultItalic;
    RKT_Doriza::StyleSetPtr oStyleColourAbsolute;
    RKT_Doriza::StyleSetPtr oStyleColourNormal;
    RKT_Doriza::StyleSetPtr oStyleColourLiveMove;
    RKT_Doriza::StyleSetPtr oStyleFooter;
    std::shared_ptr<IScrollerMoveData> mGroupData;
    int64_t mCurrentGroupIndex = 0;
    int64_t mCurrentChannelIndex = 0;
    RKT_Doriza::StyleSetPtr oStyleGroupHeaderText;
    RKT_Doriza::StyleSetPtr oStyleCueNumberText;
    RKT_Doriza::StyleSetPtr oStyleColourUnused;
};
