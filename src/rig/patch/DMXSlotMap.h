#pragma once

#include <bitset>
#include <cstdint>

// Which of the 512 slots of one universe the rig occupies. A block reaching
// outside slots 1 to 512 marks only its slots inside them; a slot several
// blocks cover is occupied once.
class DMXSlotMap {
public:
    static constexpr int64_t kSlots = 512;

    void Clear() { mOccupied.reset(); }
    // Marks `count` slots from `first` on; a count of 0 or less marks nothing.
    void Patch(int64_t first, int64_t count);
    bool IsOccupied(int64_t slot) const { return slot >= 1 && slot <= kSlots && mOccupied[size_t(slot - 1)]; }
    int64_t CountOccupied() const { return int64_t(mOccupied.count()); }
    // The longest run of free slots, the lowest of equal runs: start 1 and
    // length 512 when all are free, start 0 and length 0 when none is.
    void LargestFreeBlock(int64_t& start, int64_t& length) const;

private:
    std::bitset<kSlots> mOccupied;
};
