#pragma once

#include <QString>
#include <cstdint>

// The per-slot rules of a tracking pass, free of any database so that each
// console's behaviour can be checked case by case. A slot text counts as
// stored when it is not empty (a NULL column reads as empty).
namespace TrackingRules {

// The console data formats the rules tell apart.
enum ConsoleFormat : int64_t { GrandMA1 = 1, WholeHog2 = 2, Eos = 3, GrandMA2 = 4, Hog4 = 5, Vx76 = 6, GrandMA3 = 7 };

// What a cue row stores for one slot.
struct SlotInput {
    QString name;
    QString value;
    QString preset;
    QString presetID;
    QString effect;
    QString effectID;
    QString effectData;
};

// What the pass remembers of one slot within one pair and sequence.
struct SlotCarry {
    QString preset;
    QString presetID;
    QString effect;
    QString effectID;
    QString effectData;
    QString name;
};

// The slot as written into the tracked row.
struct SlotOutput {
    QString name;
    QString value;
    QString preset;
    QString presetID;
    bool tracked = false;
    // Effect columns are written for grandMA2 data only.
    bool hasEffects = false;
    QString effect;
    QString effectID;
    QString effectData;
    // Vx76 cue-only data: a slot without a preset zeroes the row's level.
    bool zeroDimmerLevel = false;
};

// Decides one slot from the row's texts and the carried ones, updating the
// carry. `tracking` is whether the console's cue data track; `subsSequence`
// whether the row's sequence is "SUBS".
SlotOutput CarrySlot(int64_t format, bool tracking, bool subsSequence, const SlotInput& row, SlotCarry& carry);

// 8 for an absolute value in the dimmer slot, 1 for one elsewhere, else 0;
// judged on the cue row's own texts only.
int64_t SlotFlags(int64_t format, int64_t slot, int64_t dimmerParameterNumber, const QString& preset, const QString& value,
                  const QString& presetID);

// A part text as the level lists count it: its leading whole number, 0 when
// it has none ("1.9" is 1, "x" is 0).
int64_t PartNumber(const QString& part);

} // namespace TrackingRules
