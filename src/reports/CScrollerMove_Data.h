#pragma once

#include "cues/tracking/CTrackedCueData.h"
#include "reports/CScrollerMove_Cue.h"
#include "reports/coded/IScrollerMoveData.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class CGroup;
class SQLiteDatabase;
class SQLiteRow;
struct CodeReportInput;

// Where a colour moves data set reads from: the show's connection (the
// groups), the tracked cue data (table ChannelData; null when none is built),
// the number of parameter slots its rows use with the column list the show
// window gives for them, and how values become console labels. All taken on
// the main thread when the report is made, so the build on the report's worker
// reads no window.
struct ScrollerMoveSources {
    std::shared_ptr<SQLiteDatabase> show;
    std::shared_ptr<SQLiteDatabase> tracked;
    int64_t slotCount = 100;
    QString columns = CTrackedCueData::ColumnsForParameters(100);
    ScrollerMoveLabels labels;

    static ScrollerMoveSources From(std::shared_ptr<SQLiteDatabase> show, const CodeReportInput& input);
};

// The data behind the colour moves report, for one cue list and the chosen
// channel groups: the groups' channels as columns (group, division and entry
// order, duplicates kept), and, cue by cue in ascending cue number and whole
// part, where each channel's scroller, CMY, RGB or hue and saturation values
// change while it is lit, with whether the new value is absolute and whether
// the channel was lit in the cue before. The constructor builds everything;
// afterwards the data set is only read.
//
// Threads: made, built and read on the one thread that builds its report;
// nothing is shared or locked. The build checks for a cancelled report run
// once per channel (a cancel raises out of the constructor).
// Failures: a group or tracked read that raises passes out of the
// constructor; a channel whose tracked query fails simply gets no moves. The
// queries take 1-based indexes; one beyond the end answers the empty text,
// false, 0 or -1, one below 1 raises OutOfBoundsException.
class CScrollerMove_Data : public IScrollerMoveData {
public:
    CScrollerMove_Data(const QString& cueList, const QStringList& groupUUIDs, ScrollerMoveSources sources);
    ~CScrollerMove_Data() override;
    CScrollerMove_Data(const CScrollerMove_Data&) = delete;
    CScrollerMove_Data& operator=(const CScrollerMove_Data&) = delete;

    // Adds a move to the entry of its cue number and part (the part read as a
    // whole number), making the entry in cue order when there is none yet. A
    // cue number that does not read as a number above 0 drops the move.
    void AddChannelToCue(const QString& cueNumber, const QString& part, const QString& channel, const QString& data,
                         bool isAbsolute, bool isLiveMove);
    void AddChannelToCueCMY(const QString& cueNumber, const QString& part, const QString& channel, const QString& cyan,
                            const QString& amber, const QString& magenta, bool isAbsolute, bool isLiveMove);
    void AddChannelToCueRGB(const QString& cueNumber, const QString& part, const QString& channel, const QString& red,
                            const QString& green, const QString& blue, bool isAbsolute, bool isLiveMove);
    void AddChannelToCueHueSat(const QString& cueNumber, const QString& part, const QString& channel, const QString& hue,
                               const QString& sat, bool isAbsolute, bool isLiveMove);

    int64_t GetChannelCount() const override;
    int64_t GetCueCount() const override;
    // Reads the tracked rows of every listed channel and adds their moves;
    // run once, by the constructor.
    void BuildData();

    // ---- Queries (1-based) ----
    QString GetCueNumber(int64_t cue) const override;
    QString GetChannelNumber(int64_t channel) const override;
    QString GetCueChannelParameterData(int64_t cue, int64_t channel) const override;
    int64_t GetGroupCount() const;
    QString GetGroupName(int64_t group) const override;
    // The number of channel columns the group gives (empty ones included).
    int64_t GetGroupChanCount(int64_t group) const;
    bool IsChannelUsed(int64_t channel) const override;
    bool IsCueChannelParameterDataAbsolute(int64_t cue, int64_t channel) const override;
    bool IsCueChannelParameterDataCMY(int64_t cue, int64_t channel) const;
    bool IsCueChannelParameterDataLiveMove(int64_t cue, int64_t channel) const override;
    int64_t GetGroupIndexForChannelIndex(int64_t channel) const override;
    bool IsCueChannelParameterDataRGB(int64_t cue, int64_t channel) const;
    bool IsCueChannelParameterDataHueSat(int64_t cue, int64_t channel) const;

    QString CueList;
    std::vector<std::unique_ptr<CGroup>> GroupArray;
    std::vector<std::unique_ptr<CScrollerMove_Cue>> CueArray;
    QStringList ChannelListArray;

    // The maker the colour moves report builds its data with.
    static Maker ReportMaker();

private:
    void BuildChannelList();
    bool IsDataAbsolute(const SQLiteRow* row, int64_t slot) const;
    // The position of a slot's column (SlotColumn order); -1 when none.
    int slotColumn(int64_t slot, int which) const;
    static bool IsScrollerParameter(const QString& name);
    static bool IsCMYParameter(const QString& name);
    static bool IsRGBParameter(const QString& name);
    static bool IsHueSatParameter(const QString& name);

    // The cue entry for that cue number and part, made in order when missing;
    // null when the cue number does not count.
    CScrollerMove_Cue* cueFor(const QString& cueNumber, const QString& part);
    // The entry at a 1-based cue index; null beyond the end.
    const CScrollerMove_Cue* cueAt(int64_t cue) const;
    // The cue-channel queries' common walk: the channel's text, then its cue.
    template <class Answer, class Ask>
    Answer askCue(int64_t cue, int64_t channel, Answer fallback, Ask ask) const;

    std::vector<bool> ChannelIsUsedArray;
    std::vector<int64_t> ChannelGroupIndexArray;
    // Parallel to CueArray: the cue number's value and the whole part, the
    // order the entries are kept in.
    std::vector<std::pair<double, int64_t>> mCueKeys;
    ScrollerMoveSources mSources;
    // Positions in mSources.columns of what the build reads: the fixed
    // columns, then per slot its name, preset, preset ID, value and effect ID
    // (-1 where the list lacks one, which reads as empty).
    int mCueNumberColumn = -1, mPartColumn = -1, mDimmerColumn = -1;
    std::vector<int> mSlotColumns;
};
