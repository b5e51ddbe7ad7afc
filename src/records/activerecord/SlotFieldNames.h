#pragma once

#include <QString>
#include <cstdint>
#include <span>
#include <algorithm>
#include <vector>

struct KE_FieldInfo;

// The slot number carried by a slot column's name: the digits that follow the
// first of `words` found in it (letter case ignored), "ParameterName12" giving
// 12; -1 when the name holds none of the words.
int64_t SlotNumberInFieldName(const QString& fieldName, std::span<const char* const> words);

// The text a slot family keeps in `member` for slot n (1 to 100); the empty
// text for another number or a slot never written.
template <typename Family, typename Slot>
const QString& SlotTextOf(const Family& slots, int64_t n, QString Slot::*member)
{
    static const QString empty;
    if (n < 1 || n > 100)
        return empty;
    const Slot* slot = slots.Find(int(n));
    return slot ? slot->*member : empty;
}

// Stores a slot's text; numbers outside 1 to 100 change nothing, and an empty
// text for a slot never written costs nothing.
template <typename Family, typename Slot>
void SetSlotTextOf(Family& slots, int64_t n, QString Slot::*member, const QString& text)
{
    if (n < 1 || n > 100)
        return;
    if (text.isEmpty() && !slots.Has(int(n)))
        return;
    slots[int(n)].*member = text;
}

// Gives every slot from 1 to `upTo` (at most 100) a stored value, so slots in
// use that were never written are saved as empty texts rather than NULL.
template <typename Family>
void MaterialiseSlots(Family& slots, int64_t upTo)
{
    const int last = int(std::min<int64_t>(upTo, 100));
    for (int n = 1; n <= last; ++n)
        if (!slots.Has(n))
            slots[n];
}

// Forgets the slots that hold nothing, so an unused slot costs no memory.
template <typename Family>
void DropEmptySlots(Family& slots)
{
    using Slot = std::decay_t<decltype(slots[1])>;
    static const Slot empty{};
    std::vector<int> unused;
    for (const auto& [n, slot] : slots.Slots())
        if (slot == empty)
            unused.push_back(n);
    for (int n : unused)
        slots.Remove(n);
    slots.Compact();
}

// Removes from a record's property list the slot fields above `limit`; a slot
// field's number is its family slot, other names are read with `words`.
void TrimSlotFields(std::vector<const KE_FieldInfo*>& fields, int64_t limit, std::span<const char* const> words);
