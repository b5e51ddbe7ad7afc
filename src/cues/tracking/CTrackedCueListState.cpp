/*
 * Keeps one state per cue and spreads a state's tracked values over the cues after it. Cue numbers
 * are turned into places through a hash, so a range follows the order of adding and not the size
 * of the numbers. Both tracking methods overwrite what the cues in their range held, so a caller
 * working through the list has to track an earlier cue before filling a later one.
 */
#include "cues/tracking/CTrackedCueListState.h"

#include "platform/runtime/OrvException.h"

namespace {

// Has to stay equal to TrackingRules::GrandMA2, which has the same value.
constexpr int64_t kGrandMA2 = 4;

} // namespace

CTrackedCueListState::CTrackedCueListState(const QString& sequenceID, int64_t channel, int64_t fixture, int64_t consoleDataFormat,
                                           std::shared_ptr<SQLiteDatabase> showDB)
    : SequenceID(sequenceID), Channel(channel), Fixture(fixture), mConsoleDataFormat(consoleDataFormat),
      mShowDB(std::move(showDB))
{}

// The states go last first.
CTrackedCueListState::~CTrackedCueListState()
{
    // The loop fixes this order; the standard does not say in which order a vector destroys its
    // elements.
    while (!CueArray.empty())
        CueArray.pop_back();
}

void CTrackedCueListState::AddCue(double cueNumber, int64_t part)
{
    if (!(cueNumber > 0) && mConsoleDataFormat != kGrandMA2)
        return;
    if (mIndex.contains(cueNumber))
        return;
    mIndex.insert(cueNumber, CueArray.size());
    CueArray.push_back(std::make_unique<CTrackedCueState>(cueNumber, part, mShowDB));
}

int64_t CTrackedCueListState::indexOf(double cueNumber) const
{
    const auto it = mIndex.constFind(cueNumber);
    return it == mIndex.constEnd() ? -1 : int64_t(it.value());
}

// The list keeps ownership. The pointer survives further AddCue calls, since growing the array
// moves only the unique_ptr and not the state.
CTrackedCueState* CTrackedCueListState::GetCue(double cueNumber) const
{
    const int64_t i = indexOf(cueNumber);
    return i < 0 ? nullptr : CueArray[size_t(i)].get();
}

// CueNumber, Part and ParameterName stay the target's own. Slots above the copied count keep their
// old texts, but the preset checks stop at ParameterCount.
void CTrackedCueListState::copyInto(const CTrackedCueState& from, CTrackedCueState& to)
{
    to.TrackedIntensity = from.TrackedIntensity;
    to.ParameterCount = from.ParameterCount;
    for (int64_t k = 1; k <= from.ParameterCount; ++k) {
        // Entry 101 is the last that exists, so a count of 102 fails at k = 102, after the lower
        // slots have been copied.
        if (size_t(k) >= CTrackedCueState::kEntries)
            throw OrvException(QStringLiteral("slot beyond the arrays"));
        const auto i = size_t(k);
        to.ParameterPreset[i] = from.ParameterPreset[i];
        to.ParameterPresetID[i] = from.ParameterPresetID[i];
        to.ParameterEffect[i] = from.ParameterEffect[i];
        to.ParameterEffectID[i] = from.ParameterEffectID[i];
        to.ParameterEffectData[i] = from.ParameterEffectData[i];
    }
}

void CTrackedCueListState::TrackToCue(const CTrackedCueState* state, double cueNumber)
{
    try {
        // Tested before the null check, so a null state is accepted while the list is empty.
        if (CueArray.empty())
            return;
        if (!state)
            throw NilObjectException(QStringLiteral("CTrackedCueListState.TrackToCue"));
        // The state is located by its number and need not be an element of the list. With cues 1,
        // 2, 3 and 5, tracking cue 2 to 5 covers places 1 to 3.
        const int64_t start = indexOf(state->CueNumber);
        const int64_t end = indexOf(cueNumber);
        if (start < 0 || end < start)
            return;
        // The state is normally the start element itself, which needs no copy.
        for (int64_t i = start; i <= end; ++i)
            if (CueArray[size_t(i)].get() != state)
                copyInto(*state, *CueArray[size_t(i)]);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueListState.TrackToCue"));
        throw;
    }
}

void CTrackedCueListState::TrackToEnd(const CTrackedCueState* state)
{
    try {
        if (CueArray.empty())
            return;
        if (!state)
            throw NilObjectException(QStringLiteral("CTrackedCueListState.TrackToEnd"));
        const int64_t start = indexOf(state->CueNumber);
        const int64_t last = int64_t(CueArray.size()) - 1;
        // At the last cue nothing is written, even if the state is a separate object with that
        // cue's number.
        if (start < 0 || start == last)
            return;
        for (int64_t i = start; i <= last; ++i)
            if (CueArray[size_t(i)].get() != state)
                copyInto(*state, *CueArray[size_t(i)]);
    } catch (OrvException& e) {
        e.setMessage(QStringLiteral("CTrackedCueListState.TrackToEnd"));
        throw;
    }
}
