#pragma once

#include <cstdint>
#include <memory>

// How many patch points cover each slot of one DMX universe. Counter i (1 to
// 512) belongs to slot i; counter 0 is only reached by a range that starts at
// address 0, and the last counter (513) never is.
class CPatchUniverse {
public:
    static constexpr int64_t kCounterCount = 514;

    CPatchUniverse();
    virtual ~CPatchUniverse();
    CPatchUniverse(const CPatchUniverse&) = delete;
    CPatchUniverse& operator=(const CPatchUniverse&) = delete;

    // One more patch point on each slot of the range, when the range is taken
    // (at least one slot, the last at most 512): a range is counted whole or
    // not at all.
    virtual void Patch(int64_t address, int64_t count);
    // The same range rule, one fewer. Counters have no lower limit.
    virtual void Unpatch(int64_t address, int64_t count);
    // Slots 1 to 512 back to 0; counters 0 and 513 keep their values.
    virtual void UnpatchUniverse();
    // True when the range ends at slot 512 or before and a slot of it is held
    // by two or more patch points.
    virtual bool DoesPatchOverlap(int64_t address, int64_t count) const;

    // The counter at an index 0 to 513; 0 for any other index.
    int64_t Count(int64_t index) const;

private:
    bool change(int64_t address, int64_t count, int64_t by, const char* who);

    // Most universes of a system are never patched: their counters are only
    // made when a range first reaches them (a missing array reads as all 0).
    std::unique_ptr<int64_t[]> mChannelArray;
};
