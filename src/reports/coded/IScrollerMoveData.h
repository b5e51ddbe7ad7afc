#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class SQLiteDatabase;
struct CodeReportInput;

// What the colour moves report reads of its move data: for one cue list and
// the chosen channel groups, the channel columns (group after group), the
// cues in cue order and each cue's colour move per channel. Every index counts
// from 1; an index beyond the end gives the empty or false answer (-1 for a
// group index), one below 1 is the caller's fault. The move data set of the
// timecode and move report subsystem answers these queries.
class IScrollerMoveData {
public:
    virtual ~IScrollerMoveData() = default;

    virtual int64_t GetChannelCount() const = 0;
    virtual int64_t GetCueCount() const = 0;
    // The channel's text as stored, e.g. "12".
    virtual QString GetChannelNumber(int64_t channel) const = 0;
    // The cue number, with " P" and the part when the part is above 0.
    virtual QString GetCueNumber(int64_t cue) const = 0;
    virtual QString GetCueChannelParameterData(int64_t cue, int64_t channel) const = 0;
    virtual bool IsChannelUsed(int64_t channel) const = 0;
    virtual bool IsCueChannelParameterDataAbsolute(int64_t cue, int64_t channel) const = 0;
    virtual bool IsCueChannelParameterDataLiveMove(int64_t cue, int64_t channel) const = 0;
    // The 1-based position of the channel's group.
    virtual int64_t GetGroupIndexForChannelIndex(int64_t channel) const = 0;
    // "G", the group's number, ": " and its name.
    virtual QString GetGroupName(int64_t group) const = 0;

    // Builds the move data of the input's cue list and groups from the show's
    // connection and what the input took of the show window (the tracked cue
    // data, its slot count, the console and its labels), on the report's worker.
    using Maker = std::function<std::shared_ptr<IScrollerMoveData>(const std::shared_ptr<SQLiteDatabase>& show,
                                                                   const CodeReportInput& input)>;
    // The subsystem that owns the move data installs its maker at start-up
    // (main thread); an empty one puts back the show's own move data set
    // (CScrollerMove_Data). Returns the maker installed before, empty for none.
    static Maker SetMaker(Maker maker);
    // Never empty.
    static Maker CurrentMaker();
};
