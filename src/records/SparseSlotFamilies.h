#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <vector>

// The numbered text slots of a console data record (slot 1 to 100, a few
// families of texts each), kept sparsely: only texts that are not empty cost
// memory, so a record with no slot in use is small and memory grows with the
// texts held. The imports fill slots in ascending order, which appends.
template <int FamilyCount>
class SparseSlotFamilies {
public:
    static constexpr int64_t kFirstSlot = 1;
    static constexpr int64_t kLastSlot = 100;

    static bool IsValidSlot(int64_t n) { return n >= kFirstSlot && n <= kLastSlot; }

    // The text of one family in slot n; empty for a text never written or outside 1 to 100.
    const QString& Get(int family, int64_t n) const
    {
        if (!IsValidSlot(n))
            return Empty();
        const uint16_t key = Key(family, n);
        auto it = LowerBound(key);
        return (it != mEntries.end() && it->key == key) ? it->text : Empty();
    }

    // Writes one text; an empty text releases what the slot held. Outside 1 to 100 nothing happens.
    void Set(int family, int64_t n, const QString& text)
    {
        if (!IsValidSlot(n))
            return;
        const uint16_t key = Key(family, n);
        if (mEntries.empty() || mEntries.back().key < key) {
            if (!text.isEmpty())
                Append(key, text);
            return;
        }
        auto it = std::lower_bound(mEntries.begin(), mEntries.end(), key,
                                   [](const Entry& e, uint16_t k) { return e.key < k; });
        if (it != mEntries.end() && it->key == key) {
            if (text.isEmpty())
                mEntries.erase(it);
            else
                it->text = text;
        } else if (!text.isEmpty()) {
            Grow();
            it = std::lower_bound(mEntries.begin(), mEntries.end(), key,
                                  [](const Entry& e, uint16_t k) { return e.key < k; });
            mEntries.insert(it, Entry{key, text});
        }
    }

    // Calls f(n, text) for every non-empty text of one family, slots ascending.
    template <typename F>
    void ForEachText(int family, F&& f) const
    {
        for (const Entry& e : mEntries)
            if (e.key % FamilyCount == family)
                f(int64_t(e.key / FamilyCount + 1), e.text);
    }

    size_t TextCount() const { return mEntries.size(); }
    size_t HeldBytes() const { return mEntries.capacity() * sizeof(Entry); }

private:
    struct Entry {
        uint16_t key;  // (slot - 1) * FamilyCount + family: slot order, then family order
        QString text;
    };

    static uint16_t Key(int family, int64_t n) { return uint16_t((n - 1) * FamilyCount + family); }

    static const QString& Empty()
    {
        static const QString empty;
        return empty;
    }

    typename std::vector<Entry>::const_iterator LowerBound(uint16_t key) const
    {
        return std::lower_bound(mEntries.begin(), mEntries.end(), key,
                                [](const Entry& e, uint16_t k) { return e.key < k; });
    }

    // Grows by half rather than doubling: records are many and are not filled again.
    void Grow()
    {
        if (mEntries.size() == mEntries.capacity())
            mEntries.reserve(mEntries.capacity() + std::max<size_t>(4, mEntries.capacity() / 2));
    }

    void Append(uint16_t key, const QString& text)
    {
        Grow();
        mEntries.push_back(Entry{key, text});
    }

    std::vector<Entry> mEntries;
};
