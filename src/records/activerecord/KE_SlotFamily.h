#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// Type-independent face of a slot family, used by the field table.
class KE_SlotFamilyBase {
public:
    virtual ~KE_SlotFamilyBase() = default;
    virtual const void* findData(int slot) const = 0; // null when absent
    virtual void* obtainData(int slot) = 0;           // creates the slot when absent
    virtual int SlotCount() const = 0;
    virtual int SlotAt(int i) const = 0;         // the i-th held slot number, ascending
    virtual const void* DataAt(int i) const = 0; // the i-th held slot
    virtual void Clear() = 0;
    virtual void Compact() = 0; // gives back spare capacity
};

// A numbered family of slot structures (parameter slots 1-100, wheel positions) held
// sparsely: only the slots that hold something take memory, kept in slot order. A
// family with no slot costs one pointer beside the interface's: records are loaded by
// the hundred thousand, many of them without a slot in use. Copies copy the slots.
template <class Slot>
class KE_SlotFamily final : public KE_SlotFamilyBase {
    using Entries = std::vector<std::pair<int, Slot>>;

public:
    KE_SlotFamily() = default;
    KE_SlotFamily(const KE_SlotFamily& o)
        : mSlots(o.mSlots && !o.mSlots->empty() ? std::make_unique<Entries>(*o.mSlots) : nullptr)
    {}
    KE_SlotFamily(KE_SlotFamily&&) noexcept = default;
    KE_SlotFamily& operator=(const KE_SlotFamily& o)
    {
        if (this != &o)
            mSlots = o.mSlots && !o.mSlots->empty() ? std::make_unique<Entries>(*o.mSlots) : nullptr;
        return *this;
    }
    KE_SlotFamily& operator=(KE_SlotFamily&&) noexcept = default;

    const Slot* Find(int slot) const
    {
        if (!mSlots)
            return nullptr;
        auto it = lower(*mSlots, slot);
        return it != mSlots->end() && it->first == slot ? &it->second : nullptr;
    }
    // The slot, created with empty values when absent.
    Slot& operator[](int slot)
    {
        if (!mSlots)
            mSlots = std::make_unique<Entries>();
        Entries& e = *mSlots;
        if (e.empty() || e.back().first < slot) {
            e.emplace_back(slot, Slot{});
            return e.back().second;
        }
        auto it = lower(e, slot);
        if (it != e.end() && it->first == slot)
            return it->second;
        return e.emplace(it, slot, Slot{})->second;
    }
    bool Has(int slot) const { return Find(slot) != nullptr; }
    void Remove(int slot)
    {
        if (!mSlots)
            return;
        auto it = lower(*mSlots, slot);
        if (it != mSlots->end() && it->first == slot)
            mSlots->erase(it);
    }
    const Entries& Slots() const
    {
        static const Entries none;
        return mSlots ? *mSlots : none;
    }

    const void* findData(int slot) const override { return Find(slot); }
    void* obtainData(int slot) override { return &(*this)[slot]; }
    int SlotCount() const override { return mSlots ? int(mSlots->size()) : 0; }
    int SlotAt(int i) const override { return (*mSlots)[size_t(i)].first; }
    const void* DataAt(int i) const override { return &(*mSlots)[size_t(i)].second; }
    void Clear() override { mSlots.reset(); }
    void Compact() override
    {
        if (mSlots && mSlots->empty())
            mSlots.reset();
        else if (mSlots)
            mSlots->shrink_to_fit();
    }

    bool operator==(const KE_SlotFamily& o) const { return Slots() == o.Slots(); }

private:
    template <class E>
    static auto lower(E& entries, int slot)
    {
        return std::lower_bound(entries.begin(), entries.end(), slot,
                                [](const std::pair<int, Slot>& e, int s) { return e.first < s; });
    }
    std::unique_ptr<Entries> mSlots; // null while no slot is held
};
