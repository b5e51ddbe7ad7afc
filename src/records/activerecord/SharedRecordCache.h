#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

// Records read once from a database and handed out again by key. Entries are
// shared and immutable, so a caller may keep one after the cache is emptied.
// Safe to use from several threads: lookups, stores and emptying never
// interleave, and the loader runs outside the lock. A key whose loader finds
// nothing is not remembered, so it is looked for again next time. A load that
// overlaps a Clear() hands its record to its caller but does not store it: it may
// have read what the clear was meant to forget.
template <typename Key, typename Record, typename Compare = std::less<Key>>
class SharedRecordCache {
public:
    using Ptr = std::shared_ptr<const Record>;
    using Loader = std::function<Ptr(const Key&)>;

    explicit SharedRecordCache(Loader loader) : mLoader(std::move(loader)) {}

    Ptr Get(const Key& key)
    {
        uint64_t generation = 0;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            auto it = mEntries.find(key);
            if (it != mEntries.end())
                return it->second;
            generation = mGeneration;
        }
        Ptr loaded = mLoader ? mLoader(key) : Ptr();
        if (!loaded)
            return loaded;
        std::lock_guard<std::mutex> lock(mMutex);
        if (generation == mGeneration)
            mEntries[key] = loaded; // two overlapping loads of one key: the one stored last stays
        return loaded;
    }

    void Clear()
    {
        std::map<Key, Ptr, Compare> dropped;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            dropped.swap(mEntries);
            ++mGeneration;
        }
        // Records nobody else holds are released here, outside the lock.
    }

    size_t Size() const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEntries.size();
    }

private:
    Loader mLoader;
    mutable std::mutex mMutex;
    std::map<Key, Ptr, Compare> mEntries;
    uint64_t mGeneration = 0; // counts Clear() calls
};
