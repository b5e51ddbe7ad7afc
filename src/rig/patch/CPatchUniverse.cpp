/*
 * Counts patch points per slot, with Patch and Unpatch sharing one routine that differs only in
 * the sign of the step. An overlap is then simply a counter above 1.
 */
#include "rig/patch/CPatchUniverse.h"

#include "common/DebugAssert.h"

#include <QString>
#include <algorithm>

CPatchUniverse::CPatchUniverse() = default;
CPatchUniverse::~CPatchUniverse() = default;

bool CPatchUniverse::change(int64_t address, int64_t count, int64_t by, const char* who)
{
    // The last slot is inclusive: address 510 with 3 slots ends at 512 and is taken, with 4 it
    // ends at 513 and is refused. A count of 0 is refused without the assertion.
    const int64_t last = address + count - 1;
    if (count < 1 || last > 512) {
        if (count != 0)
            DebugAssert(false, QString::fromLatin1(who) + QStringLiteral(" - Patch beyond 512"));
        return false;
    }
    // Only stored data can hold a negative address; there is no slot below 0.
    if (address < 0)
        return false;
    if (!mChannelArray)
        mChannelArray = std::make_unique<int64_t[]>(size_t(kCounterCount)); // zeroed
    for (int64_t slot = address; slot <= last; ++slot)
        mChannelArray[size_t(slot)] += by;
    return true;
}

void CPatchUniverse::Patch(int64_t address, int64_t count) { change(address, count, 1, "CPatchUniverse.Patch"); }

void CPatchUniverse::Unpatch(int64_t address, int64_t count) { change(address, count, -1, "CPatchUniverse.Unpatch"); }

void CPatchUniverse::UnpatchUniverse()
{
    // The end pointer is exclusive, so 513 itself isn't touched.
    if (mChannelArray)
        std::fill(mChannelArray.get() + 1, mChannelArray.get() + 513, int64_t(0));
}

bool CPatchUniverse::DoesPatchOverlap(int64_t address, int64_t count) const
{
    const int64_t last = address + count - 1;
    if (count < 1 || last > 512 || address < 0 || !mChannelArray)
        return false;
    // The range is expected to be counted already, so its own patch point accounts for 1.
    for (int64_t slot = address; slot <= last; ++slot)
        if (mChannelArray[size_t(slot)] > 1)
            return true;
    return false;
}

int64_t CPatchUniverse::Count(int64_t index) const
{
    if (index < 0 || index >= kCounterCount || !mChannelArray)
        return 0;
    return mChannelArray[size_t(index)];
}
