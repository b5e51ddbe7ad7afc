#pragma once

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// The numbered text slots of a console data record (slot 1 to 100, a few
// families of texts each), kept sparsely: only slots that hold a text cost
// memory, so a record with no slot in use is small.
template <int FamilyCount>
class SparseSlotFamilies {
public:
    static constexpr int64_t kFirstSlot = 1;
    static constexpr int64_t kLastSlot = 100;

    static bool IsValidSlot(int64_t n) { return n >= kFirstSlot && n <= kLastSlot; }

    // The text of one family in slot n; empty for a slot never written.
    const QString& Get(int family, int64_t n) const
    {
        const Slot* s = Find(n);
        return s ? s->texts[size_t(family)] : Empty();
    }

    // Writes one text; an empty text into a slot that holds nothing allocates nothing.
    void Set(int family, int64_t n, const QString& text)
    {
        if (!IsValidSlot(n))
            return;
        if (Slot* s = Find(n)) {
            s->texts[size_t(family)] = text;
            return;
        }
        if (text.isEmpty())
            return;
        Insert(n).texts[size_t(family)] = text;
    }

    // Slot numbers that hold at least one text (possibly all empty again), ascending.
    template <typename F>
    void ForEachSlot(F&& f) const
    {
        for (const Slot& s : mSlots)
            f(int64_t(s.number), s.texts);
    }

    size_t AllocatedSlots() const { return mSlots.size(); }
    void Clear() { mSlots.clear(); mSlots.shrink_to_fit(); }

private:
    struct Slot {
        int32_t number = 0;
        std::array<QString, FamilyCount> texts;
    };

    static const QString& Empty()
    {
        static const QString empty;
        return empty;
    }

    const Slot* Find(int64_t n) const
    {
        auto it = std::lower_bound(mSlots.begin(), mSlots.end(), n,
                                   [](const Slot& s, int64_t v) { return s.number < v; });
        return (it != mSlots.end() && it->number == n) ? &*it : nullptr;
    }
    Slot* Find(int64_t n) { return const_cast<Slot*>(std::as_const(*this).Find(n)); }

    Slot& Insert(int64_t n)
    {
        auto it = std::lower_bound(mSlots.begin(), mSlots.end(), n,
                                   [](const Slot& s, int64_t v) { return s.number < v; });
        Slot s;
        s.number = int32_t(n);
        return *mSlots.insert(it, std::move(s));
    }

    std::vector<Slot> mSlots;
};
