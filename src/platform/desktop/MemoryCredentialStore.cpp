/*
 * Keeps the values in a hash that every method reaches under the same mutex. While the store is
 * set unavailable, Read and Write refuse before they touch the hash, but contains and value still
 * look into it.
 */
#include "platform/desktop/MemoryCredentialStore.h"

CredentialStore::Result MemoryCredentialStore::Read(const QString& key, QString& value)
{
    std::lock_guard g(mMutex);
    if (!mAvailable)
        return Result::Unavailable;
    auto it = mValues.constFind(key);
    if (it == mValues.constEnd())
        return Result::NotFound;
    value = *it;
    return Result::Ok;
}

CredentialStore::Result MemoryCredentialStore::Write(const QString& key, const QString& value)
{
    std::lock_guard g(mMutex);
    if (!mAvailable)
        return Result::Unavailable;
    mValues.insert(key, value);
    // Counts stored writes only: a refused one adds nothing, the same value written again adds
    // one.
    ++mWrites;
    return Result::Ok;
}

void MemoryCredentialStore::setAvailable(bool available)
{
    std::lock_guard g(mMutex);
    mAvailable = available;
}

bool MemoryCredentialStore::contains(const QString& key) const
{
    std::lock_guard g(mMutex);
    return mValues.contains(key);
}

QString MemoryCredentialStore::value(const QString& key) const
{
    std::lock_guard g(mMutex);
    // An absent key gives an empty string; contains tells it from a stored empty value.
    return mValues.value(key);
}

int MemoryCredentialStore::writeCount() const
{
    std::lock_guard g(mMutex);
    return mWrites;
}
