/*
 * Marks and searches slots in a bitset whose bit 0 stands for slot 1, so each access subtracts
 * one.
 */
#include "rig/patch/DMXSlotMap.h"

#include <algorithm>

void DMXSlotMap::Patch(int64_t first, int64_t count)
{
    if (count <= 0)
        return;
    // Both ends clipped without forming first + count, which a stored address
    // near the 64-bit limit would overflow.
    const int64_t from = std::max<int64_t>(first, 1);
    // A first of 510 with a count of 5 would end at 514 and is cut to 512; a first above 512 gives
    // 0, so the loop does not run.
    const int64_t to = first > kSlots ? 0 : std::min<int64_t>(kSlots, first + std::min<int64_t>(count, kSlots + 1) - 1);
    for (int64_t slot = from; slot <= to; ++slot)
        mOccupied.set(size_t(slot - 1));
}

void DMXSlotMap::LargestFreeBlock(int64_t& start, int64_t& length) const
{
    int64_t runStart = 0, runLength = 0;
    start = 0;
    length = 0;
    for (int64_t slot = 1; slot <= kSlots; ++slot) {
        if (!mOccupied[size_t(slot - 1)]) {
            if (runStart == 0)
                runStart = slot, runLength = 0;
            ++runLength;
            continue;
        }
        if (runStart >= 1 && runLength > length)
            start = runStart, length = runLength;
        runStart = runLength = 0;
    }
    // A free run that reaches slot 512 meets no occupied slot to end it, so it is compared here.
    if (runStart >= 1 && runLength > length)
        start = runStart, length = runLength;
}
