#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The channel data view's second, simpler builder and its active-cue count,
// as pure functions over rows in memory. The builder tracks every console by
// the plain rule, marks a "%" preset absolute and judges live moves from the
// intensity parameter's preset texts; it reads no show data and adds no rows
// for cues without data. Nothing in the program calls them yet.
//
// Failures: a parameter number past the working lists (above 101) raises
// OutOfBoundsException where it is met; the rows handed out before it and
// the counts up to then stand.
namespace ChannelDataSimpleBuild {

struct InputSlot {
    QString name, value, preset;
};

struct InputRow {
    QString cueNumber, part;
    int64_t numParameters = 0;
    int64_t dimmer = 0;           // DimmerParameterNumber
    std::vector<InputSlot> slots; // parameter n at n - 1; missing ones read empty
};

struct OutputSlot {
    QString name, value, preset;
    bool tracked = false;
    int64_t flags = 0;
};

struct OutputRow {
    QString cueNumber, part;
    int64_t numParameters = 0;
    bool hasDimmer = false; // DimmerParameterNumber is written only with a parameter
    int64_t dimmer = 0;
    std::vector<OutputSlot> slots;
};

struct Result {
    std::vector<OutputRow> rows;
    int64_t absoluteValues = 0;
    int64_t liveMoves = 0;
};

// The level of an intensity preset text: 100 for "Full", else the number the
// text begins with once its first "%" is removed (0 without one).
double IntensityLevel(const QString& text);

// The texts of parameter n of the current row, read when the build reaches it.
using SlotReader = std::function<InputSlot(int64_t n)>;
// The preset text of parameter n in the row before the current one.
using PreviousPreset = std::function<QString(int64_t n)>;

// One build, a row at a time: the last preset text of every parameter and the
// counts grow with each row, so a row that fails leaves the earlier ones built
// and counted.
class Builder {
public:
    // The counts go straight to the caller's counters.
    Builder(int64_t& absoluteValues, int64_t& liveMoves);
    ~Builder();
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    // The output of `row`, whose parameters `slot` reads (its own slots are not
    // looked at); `previous` is empty when the row is the first of its set.
    OutputRow Next(const InputRow& row, const SlotReader& slot, const PreviousPreset& previous);

private:
    struct Lists;
    std::unique_ptr<Lists> mLast;
    int64_t& mAbsoluteValues;
    int64_t& mLiveMoves;
};

// One output row per input row, in input order.
Result Build(const std::vector<InputRow>& rows);

// A scratch row as the count reads it: slot n at n - 1.
struct CountRow {
    QString cueNumber;
    int64_t numParameters = 0;
    QStringList names, presets, values;
};

// The cues in which the channel is lit: its intensity parameter (the first
// named "Intens" or "Dim" in the first row, else parameter 1) holds a
// preset or value above 0; parts of one cue count once.
int64_t ActiveCueCount(const std::vector<CountRow>& rows);
// The debug-log line of a count.
QString ActiveCueCountLine(int64_t channel, const QString& sequence, int64_t count);

} // namespace ChannelDataSimpleBuild
