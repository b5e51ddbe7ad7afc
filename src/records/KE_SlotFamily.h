#pragma once

#include <algorithm>
#include <utility>
#include <vector>

// Type-independent face of a slot family, used by the field table.
class KE_SlotFamilyBase {
public:
    virtual ~KE_SlotFamilyBase() = default;
    virtual const void* findData(int slot) const = 0; // null when absent
    virtual void* obtainData(int slot) = 0;           // creates the slot when absent
    virtual const void* defaultData() const = 0;      // a slot holding the empty values
    virtual int SlotCount() const = 0;
    virtual int SlotAt(int i) const = 0;         // the i-th held slot number, ascending
    virtual const void* DataAt(int i) const = 0; // the i-th held slot
    virtual void Clear() = 0;
    virtual void Compact() = 0; // gives back spare capacity
};

// A numbered family of slot structures (parameter slots 1-100, wheel positions) held
// sparsely: only the slots that hold something take memory, kept in slot order.
template <class Slot>
class KE_SlotFamily final : public KE_SlotFamilyBase {
public:
    const Slot* Find(int slot) const
    {
        auto it = lower(slot);
        return it != mSlots.end() && it->first == slot ? &it->second : nullptr;
    }
    // The slot, created with empty values when absent.
    Slot& operator[](int slot)
    {
        if (mSlots.empty() || mSlots.back().first < slot) {
            mSlots.emplace_back(slot, Slot{});
            return mSlots.back().second;
        }
        auto it = lower(slot);
        if (it != mSlots.end() && it->first == slot)
            return it->second;
        return mSlots.emplace(it, slot, Slot{})->second;
    }
    bool Has(int slot) const { return Find(slot) != nullptr; }
    void Remove(int slot)
    {
        auto it = lower(slot);
        if (it != mSlots.end() && it->first == slot)
            mSlots.erase(it);
    }
    const std::vector<std::pair<int, Slot>>& Slots() const { return mSlots; }

    const void* findData(int slot) const override { return Find(slot); }
    void* obtainData(int slot) override { return &(*this)[slot]; }
    const void* defaultData() const override
    {
        static const Slot empty{};
        return &empty;
    }
    int SlotCount() const override { return int(mSlots.size()); }
    int SlotAt(int i) const override { return mSlots[size_t(i)].first; }
    const void* DataAt(int i) const override { return &mSlots[size_t(i)].second; }
    void Clear() override { mSlots.clear(); }
    void Compact() override { mSlots.shrink_to_fit(); }

    bool operator==(const KE_SlotFamily& o) const { return mSlots == o.mSlots; }

private:
    auto lower(int slot) const
    {
        return std::lower_bound(mSlots.begin(), mSlots.end(), slot,
                                [](const std::pair<int, Slot>& e, int s) { return e.first < s; });
    }
    auto lower(int slot)
    {
        return std::lower_bound(mSlots.begin(), mSlots.end(), slot,
                                [](const std::pair<int, Slot>& e, int s) { return e.first < s; });
    }
    std::vector<std::pair<int, Slot>> mSlots;
};
