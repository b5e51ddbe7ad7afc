/*
 * Follows one channel row by row and sends a block of lines for a group of dark moves that went
 * unseen. The caller runs startChannel, step for each row, then endChannel; firstRow sets the
 * starting values and laterRow compares the following rows with them. One group at a time is
 * pending, and report writes it out when another replaces it or the channel ends dark.
 */
#include "presets/analysis/RedundantMoveTest.h"

#include "platform/text/FwText.h"
#include "presets/analysis/IntensityLevel.h"

namespace {

// Slots count from 1. One outside the list reads as a shared empty text, which is static because a
// reference is returned.
const QString& slotText(const std::vector<QString>& texts, int64_t slot)
{
    static const QString kEmpty;
    return slot >= 1 && size_t(slot) <= texts.size() ? texts[size_t(slot - 1)] : kEmpty;
}

} // namespace

void RedundantMoveTest::startChannel()
{
    mFirstRow = true;
    mIntensityUp = false;
    mPending = false;
    mPendingMoves.clear();
    mPendingCue = QStringLiteral("ERROR");
    mSlots = 0;
    mDimmerSlot = 0;
    mTrackedValues.fill(QString());
    mTrackedPresets.fill(QString());
}

void RedundantMoveTest::step(const RedundantMoveRow& row)
{
    if (mFirstRow)
        firstRow(row);
    else
        laterRow(row);
}

void RedundantMoveTest::firstRow(const RedundantMoveRow& row)
{
    mDimmerSlot = 0;
    // CueData has 100 slots: a larger count names columns that do not exist.
    mSlots = std::min<int64_t>(row.NumParameters, kMaxSlots);
    if (mSlots <= 0) {
        mFirstRow = false;
        return;
    }
    for (int64_t n = 1; n <= mSlots; ++n) {
        mTrackedValues[size_t(n)] = slotText(row.Values, n);
        mTrackedPresets[size_t(n)] = slotText(row.Presets, n);
        mPendingMoves.push_back({slotText(row.Names, n), slotText(row.Presets, n)});
    }
    // An intensity slot past the table's 100 slots means the channel has none.
    mDimmerSlot = row.DimmerParameterNumber > kMaxSlots ? 0 : row.DimmerParameterNumber;
    if (mDimmerSlot > 0) {
        mIntensityUp = IsIntensityUp(slotText(row.Values, mDimmerSlot));
        // A first row in the dark is itself a pending group, so the next dark move reports it.
        mPending = !mIntensityUp;
    }
    mPendingCue = row.CueNumber;
    mFirstRow = false;
}

void RedundantMoveTest::laterRow(const RedundantMoveRow& row)
{
    if (mDimmerSlot > 0) {
        QString level = slotText(row.Values, mDimmerSlot);
        // An empty level means no change in this row, so the last tracked one applies.
        if (level.isEmpty())
            level = mTrackedValues[size_t(mDimmerSlot)];
        mIntensityUp = IsIntensityUp(level);
        if (mIntensityUp)
            mPending = false;
    }
    if (!mIntensityUp) {
        int moves = 0;
        for (int64_t m = 1; m <= mSlots; ++m) {
            if (m == mDimmerSlot)
                continue;
            const QString& value = slotText(row.Values, m);
            const QString& preset = slotText(row.Presets, m);
            if (value.isEmpty() || preset.isEmpty())
                continue;
            if (fw::TextEquals(value, mTrackedValues[size_t(m)]) && fw::TextEquals(preset, mTrackedPresets[size_t(m)]))
                continue;
            // The first move of a row closes the older group and the others join the new one;
            // report must run before the list and mPendingCue change. If cue 1 is dark and cue 2
            // moves in the dark, cue 1 is reported and cue 2 is pending; cue 3 with the intensity
            // up drops it.
            if (moves == 0) {
                if (mPending)
                    report();
                mPendingMoves.clear();
            }
            mPending = true;
            mPendingMoves.push_back({slotText(row.Names, m), preset});
            mPendingCue = row.CueNumber;
            ++moves;
        }
    }
    // Runs after the comparison, which needs the values from before this row, and in lit rows too,
    // so that a later dark repeat is not taken for a move.
    for (int64_t j = 1; j <= mSlots; ++j) {
        const QString& value = slotText(row.Values, j);
        const QString& preset = slotText(row.Presets, j);
        if (!value.isEmpty() && !preset.isEmpty()) {
            mTrackedValues[size_t(j)] = value;
            mTrackedPresets[size_t(j)] = preset;
        }
    }
}

void RedundantMoveTest::endChannel()
{
    if (mPending && !mIntensityUp)
        report();
    mPending = false;
}

void RedundantMoveTest::report()
{
    mSink(QStringLiteral("Redundent Move - Cue : ") + mPendingCue);
    for (const Move& move : mPendingMoves)
        mSink(QStringLiteral("    Parameter : ") + move.name + QStringLiteral(" Preset/Value : ") + move.preset);
    mPending = false;
}
