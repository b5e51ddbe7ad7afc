/*
 * Builds channel rows and their flags in memory, with no database and one tracking rule for all
 * input. Build feeds the rows in order to a single Builder, whose list of carried presets changes
 * with each call to Next, so both the order and the sharing matter. ActiveCueCount works apart
 * from this and counts lit cues from rows of its own kind.
 */
#include "cues/dataviews/ChannelDataSimpleBuild.h"

#include "cues/dataviews/CChannelDataBuilder.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <array>

namespace ChannelDataSimpleBuild {

namespace {

constexpr size_t kListSize = 102; // parameter numbers 0 to 101

// The working list of texts per parameter number, bounds-checked.
class PresetList {
public:
    // Throws instead of cutting off: a row with 102 or more parameters ends the whole build when
    // Next reaches number 102.
    QString& operator[](int64_t n)
    {
        if (n < 0 || size_t(n) >= kListSize)
            throw OutOfBoundsException(QStringLiteral("ChannelDataSimpleBuild: parameter %1 out of bounds").arg(n));
        return mTexts[size_t(n)];
    }

private:
    std::array<QString, kListSize> mTexts;
};

const InputSlot& slotOf(const InputRow& row, int64_t n)
{
    static const InputSlot kEmpty;
    return n >= 1 && size_t(n) <= row.slots.size() ? row.slots[size_t(n - 1)] : kEmpty;
}

} // namespace

// Turns an intensity text into a number: "Full" gives 100 and "50%" gives 50.
double IntensityLevel(const QString& text)
{
    if (fw::TextEquals(text, QStringLiteral("Full")))
        return 100;
    QString t = text;
    const qsizetype percent = t.indexOf(QLatin1Char('%'));
    if (percent >= 0)
        t.remove(percent, 1);
    return fw::Val(t);
}

struct Builder::Lists {
    PresetList last;
};

// The counters belong to the caller and are raised directly, so they must outlive the builder.
Builder::Builder(int64_t& absoluteValues, int64_t& liveMoves)
    : mLast(std::make_unique<Lists>()), mAbsoluteValues(absoluteValues), mLiveMoves(liveMoves)
{}

// Defined here because the unique_ptr can delete Lists only where that type is complete.
Builder::~Builder() = default;

OutputRow Builder::Next(const InputRow& row, const SlotReader& slot, const PreviousPreset& previous)
{
    PresetList& last = mLast->last;
    // The intensity text as it stood before this row changed anything.
    const int64_t d = row.dimmer;
    // Copied before the loop because the loop overwrites last[d] when it comes to the intensity
    // parameter, and parameters after it still need the old level.
    const QString dimmerBefore = d > 0 ? last[d] : QString();
    OutputRow out;
    out.cueNumber = row.cueNumber;
    out.part = row.part;
    out.numParameters = row.numParameters;
    for (int64_t n = 1; n <= row.numParameters; ++n) {
        const InputSlot in = slot(n);
        OutputSlot o;
        o.name = in.name;
        o.value = in.value;
        out.hasDimmer = true;
        out.dimmer = d;
        // The carried text before this row, saved because the next lines may replace it.
        const QString previousLast = last[n];
        if (in.preset.isEmpty()) {
            o.tracked = true;
            o.preset = last[n];
        } else {
            o.preset = in.preset;
            last[n] = in.preset;
        }
        if (!in.preset.isEmpty() && in.preset.contains(QLatin1Char('%')) && n != d) {
            o.flags |= CChannelDataBuilder::kParameterFlagAbsoluteValue;
            ++mAbsoluteValues;
        }
        // A live move needs a row before this one and a known intensity parameter, and the
        // intensity is not compared with itself.
        if (previous && d > 0 && n != d) {
            QString previousDimmer = previous(d);
            if (previousDimmer.isEmpty())
                previousDimmer = dimmerBefore;
            const double previousLevel = IntensityLevel(previousDimmer);
            QString previousPreset = previous(n);
            if (previousPreset.isEmpty())
                previousPreset = previousLast;
            // Read from the row itself because the intensity may have a higher number than n, in
            // which case last[d] is not updated yet. If the row leaves it blank, last[d] is right
            // in either case.
            QString currentDimmer = slot(d).preset;
            if (currentDimmer.isEmpty())
                currentDimmer = last[d];
            const double currentLevel = IntensityLevel(currentDimmer);
            const bool lit = previousLevel == 0 && currentLevel > 0;
            const bool dimmed = currentLevel == 0 && previousLevel > 0;
            // With the intensity going from "0%" to "Full" and a preset from "Red" to "Blue", the
            // level rises from 0 to 100 and the move is flagged.
            if (!fw::TextEquals(previousPreset, last[n]) && (lit || dimmed)) {
                o.flags |= CChannelDataBuilder::kParameterFlagLiveMove;
                ++mLiveMoves;
            }
        }
        out.slots.push_back(o);
    }
    return out;
}

Result Build(const std::vector<InputRow>& rows)
{
    Result r;
    Builder builder(r.absoluteValues, r.liveMoves);
    for (size_t i = 0; i < rows.size(); ++i) {
        PreviousPreset previous;
        // For the first row this stays empty, which switches off the live move check in Next. The
        // lambdas point into rows and are used only during the call.
        if (i > 0)
            previous = [before = &rows[i - 1]](int64_t n) { return slotOf(*before, n).preset; };
        r.rows.push_back(builder.Next(
            rows[i], [row = &rows[i]](int64_t n) { return slotOf(*row, n); }, previous));
    }
    return r;
}

// Counts cues in which the intensity is above zero, by preset or by value. Its position is looked
// up in the first row alone and applied to all rows; if no name fits, parameter 1 is used.
int64_t ActiveCueCount(const std::vector<CountRow>& rows)
{
    if (rows.empty() || rows.front().numParameters <= 0)
        return 0;
    const CountRow& first = rows.front();
    int64_t intensity = 1;
    for (int64_t i = 1; i <= first.numParameters; ++i) {
        const QString name = first.names.value(qsizetype(i - 1));
        if (fw::TextEquals(name, QStringLiteral("Intens")) || fw::TextEquals(name, QStringLiteral("Dim"))) {
            intensity = i;
            break;
        }
    }
    int64_t count = 0;
    QString before;
    for (const CountRow& row : rows) {
        const auto at = qsizetype(intensity - 1);
        const bool lit = fw::Val(row.presets.value(at)) > 0 || fw::Val(row.values.value(at)) > 0;
        // Rows of one cue must be adjacent to count once: three lit rows for cues 1, 1 and 2 give
        // 2.
        if (lit && !fw::TextEquals(row.cueNumber, before))
            ++count;
        before = row.cueNumber;
    }
    return count;
}

QString ActiveCueCountLine(int64_t channel, const QString& sequence, int64_t count)
{
    return QStringLiteral("Channel : ") + QString::number(channel) + QStringLiteral(" Seq : ") + sequence
           + QStringLiteral(" Active Cues : ") + QString::number(count);
}

} // namespace ChannelDataSimpleBuild
