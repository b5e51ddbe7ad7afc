#pragma once

#include <cstdint>

// The slot occupancy of one DMX system, as commands change it.
class IPatchSystem {
public:
    virtual ~IPatchSystem() = default;
    // Adds one to the occupancy of each slot from the address to address +
    // count - 1 of the universe, when the universe is 1 to 702, the count at
    // least 1 and the last slot at most 512; otherwise changes nothing.
    virtual void Patch(int64_t universe, int64_t address, int64_t count) = 0;
    // The same bounds, subtracting one.
    virtual void Unpatch(int64_t universe, int64_t address, int64_t count) = 0;
};
