#pragma once

#include "commands/IPatchSystem.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPatchUniverse;

// The slot occupancy of one DMX system: universes 1 to 702, every one present
// from construction.
class CPatchSystem : public IPatchSystem {
public:
    static constexpr int64_t kLastUniverse = 702;

    CPatchSystem();
    ~CPatchSystem() override;
    CPatchSystem(const CPatchSystem&) = delete;
    CPatchSystem& operator=(const CPatchSystem&) = delete;

    // Every universe replaced by a new one with all counters at 0.
    virtual void ClearSystemPatch();
    // For universe 1 to 702 the universe's own operation; otherwise nothing.
    void Patch(int64_t universe, int64_t address, int64_t count) override;
    void Unpatch(int64_t universe, int64_t address, int64_t count) override;
    // False for a universe outside 1 to 702.
    virtual bool DoesPatchOverlap(int64_t universe, int64_t address, int64_t count) const;

    // Universe 1 to 702; null for any other number.
    CPatchUniverse* Universe(int64_t universe) const;

private:
    // Index = universe number; entries 0 and 703 stay empty.
    std::vector<std::unique_ptr<CPatchUniverse>> mUniverse;
};
