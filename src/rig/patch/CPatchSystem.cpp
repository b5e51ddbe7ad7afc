/*
 * Routes patch operations to the numbered universe; Universe() does the range check for them all.
 */
#include "rig/patch/CPatchSystem.h"

#include "rig/patch/CPatchUniverse.h"

CPatchSystem::CPatchSystem() { ClearSystemPatch(); }

CPatchSystem::~CPatchSystem() = default;

void CPatchSystem::ClearSystemPatch()
{
    // 704 entries, so the universe number is the index and no 1 has to be subtracted.
    mUniverse.resize(size_t(kLastUniverse + 2));
    // Assigning destroys the previous universe, so pointers obtained from Universe() before a
    // clear must not be used afterwards.
    for (int64_t u = 1; u <= kLastUniverse; ++u)
        mUniverse[size_t(u)] = std::make_unique<CPatchUniverse>();
}

CPatchUniverse* CPatchSystem::Universe(int64_t universe) const
{
    if (universe < 1 || universe > kLastUniverse)
        return nullptr;
    return mUniverse[size_t(universe)].get();
}

void CPatchSystem::Patch(int64_t universe, int64_t address, int64_t count)
{
    if (CPatchUniverse* u = Universe(universe))
        u->Patch(address, count);
}

void CPatchSystem::Unpatch(int64_t universe, int64_t address, int64_t count)
{
    if (CPatchUniverse* u = Universe(universe))
        u->Unpatch(address, count);
}

bool CPatchSystem::DoesPatchOverlap(int64_t universe, int64_t address, int64_t count) const
{
    const CPatchUniverse* u = Universe(universe);
    return u && u->DoesPatchOverlap(address, count);
}
