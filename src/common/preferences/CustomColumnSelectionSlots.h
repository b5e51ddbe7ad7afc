#pragma once

#include "common/preferences/modPreferences.h"

#include <array>

// The ten named column selections a column chooser keeps among the program's
// preferences: slot n (1 to 10) is three values, a name, a column list and a
// widths list, all text. A slot is free while its name is empty; slots are
// searched from 1 to 10 and never packed. One instance per chooser kind, by the
// values' key prefix ("pCueListCol" for the cue list, "pMainWinCol" for the rig
// data view); the values themselves live in modPreferences, so every instance
// of a kind sees the same slots, and they reach the file at the next save.
//
// Main thread only, as modPreferences. A slot number outside 1 to 10 raises
// std::out_of_range; an unknown prefix raises std::invalid_argument.
class CustomColumnSelectionSlots {
public:
    static constexpr int kSlotCount = 10;

    explicit CustomColumnSelectionSlots(const QString& keyPrefix);

    QString name(int slot) const;
    QString list(int slot) const;
    QString widths(int slot) const;

    // The lowest free slot; 0 when all ten are named.
    int firstFree() const;
    // The lowest slot whose name equals `name` as a whole, letter case
    // ignored; 0 when none does (and for the empty text, which names no slot).
    int findByName(const QString& name) const;
    // The names of the slots in use, in slot order.
    QStringList names() const;
    // Puts all three values into the lowest free slot at once and answers it;
    // 0, changing nothing, when every slot is named or `name` is empty.
    int store(const QString& name, const QString& list, const QString& widths);
    // Frees a slot: its three values become empty.
    void clear(int slot);

private:
    struct Slot {
        QString* name;
        QString* list;
        QString* widths;
    };
    const Slot& at(int slot) const;

    const std::array<Slot, kSlotCount>* mSlots = nullptr;
};
