/*
 * Decides what a tracked row shows in a slot: the cue row's own texts where stored, otherwise
 * those remembered from earlier rows. CarrySlot depends on call order, as it reads and updates the
 * carry; the rows of one pair and sequence must arrive in cue order with a separate carry for each
 * slot. SlotFlags and PartNumber keep no state and work on their arguments alone.
 */
#include "cues/tracking/TrackingRules.h"

namespace TrackingRules {

SlotOutput CarrySlot(int64_t format, bool tracking, bool subsSequence, const SlotInput& row, SlotCarry& carry)
{
    SlotOutput out;
    // Name and value come from the row in each format; only the Vx76 branch replaces the name
    // later.
    out.name = row.name;
    out.value = row.value;
    const bool presetStored = !row.preset.isEmpty();

    if (format == GrandMA2) {
        out.hasEffects = true;
        // Preset and effect are carried independently. After preset A with effect 12, a row
        // storing only preset B gives B with effect 12, untracked; an empty row after it gives the
        // same pair, tracked.
        const bool effectStored = !row.effectID.isEmpty();
        // Tracked only when neither half is the row's own.
        out.tracked = !presetStored && !effectStored;
        if (presetStored) {
            out.preset = row.preset;
            out.presetID = row.presetID;
            carry.preset = row.preset;
            carry.presetID = row.presetID;
        } else {
            out.preset = carry.preset;
            out.presetID = carry.presetID;
        }
        if (effectStored) {
            out.effect = row.effect;
            out.effectID = row.effectID;
            out.effectData = row.effectData;
            carry.effect = row.effect;
            carry.effectID = row.effectID;
            carry.effectData = row.effectData;
        } else {
            out.effect = carry.effect;
            out.effectID = carry.effectID;
            out.effectData = carry.effectData;
        }
        return out;
    }

    if (format == Vx76) {
        if (presetStored) {
            out.preset = row.preset;
            out.presetID = row.presetID;
            carry.preset = row.preset;
            carry.presetID = row.presetID;
            // The name travels with the preset, so a slot filled from the carry shows the name
            // that belonged to it.
            carry.name = row.name;
        } else if (tracking) {
            out.tracked = true;
            out.preset = carry.preset;
            out.presetID = carry.presetID;
            out.name = carry.name;
        } else {
            // Cue-only data: nothing stands in a slot the cue does not store.
            out.zeroDimmerLevel = true;
            out.name = carry.name;
        }
        return out;
    }

    // Such rows neither read nor change the carry, and an empty slot stays empty and untracked.
    if (format == Eos && subsSequence) {
        out.preset = row.preset;
        out.presetID = row.presetID;
        return out;
    }
    if (presetStored) {
        out.preset = row.preset;
        out.presetID = row.presetID;
        carry.preset = row.preset;
        carry.presetID = row.presetID;
    } else {
        // Set even when nothing has been carried yet; the preset is then empty.
        out.tracked = true;
        out.preset = carry.preset;
        out.presetID = carry.presetID;
    }
    return out;
}

int64_t SlotFlags(int64_t format, int64_t slot, int64_t dimmerParameterNumber, const QString& preset, const QString& value,
                  const QString& presetID)
{
    bool absolute = false;
    switch (format) {
    case GrandMA1:
    case WholeHog2: absolute = preset.contains(QLatin1Char('%')); break;
    case Eos: absolute = !preset.isEmpty() && value.isEmpty(); break;
    case GrandMA2:
    case Vx76: absolute = !value.isEmpty() && presetID.isEmpty(); break;
    // Hog4 and GrandMA3 end up here and get 0 for each slot.
    default: break;
    }
    if (!absolute)
        return 0;
    // For grandMA2, value "50" without a preset ID gives 8 if the slot is the dimmer's and 1 if
    // not.
    return slot == dimmerParameterNumber ? 8 : 1;
}

int64_t PartNumber(const QString& part)
{
    int64_t n = 0;
    for (const QChar c : part) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
        // Stops a long digit run before it can overflow: n is at most 1,000,000,000 before the
        // last step, so the result never exceeds 10,000,000,009.
        if (n > 1'000'000'000)
            break;
    }
    return n;
}

} // namespace TrackingRules
