/*
 * Maps reference text to label in one hash; each method that touches it holds the same mutex
 * throughout, so calls from different threads cannot interleave inside it.
 */
#include "imports/eos/CEOSLabelCache.h"

namespace EOS_CONSOLE {

CEOSLabelCache::~CEOSLabelCache() { ClearCache(); }

QString CEOSLabelCache::GetLabel(const QString& key) const
{
    std::lock_guard lock(mMutex);
    const auto it = mLabelDictionary.constFind(key);
    if (it == mLabelDictionary.constEnd() || it.value().isEmpty())
        return key;
    return it.value();
}

void CEOSLabelCache::ClearCache()
{
    std::lock_guard lock(mMutex);
    mLabelDictionary.clear();
}

void CEOSLabelCache::AddLabel(const QString& key, const QString& label)
{
    std::lock_guard lock(mMutex);
    mLabelDictionary.insert(key, label);
}

void CEOSLabelCache::ReplaceLabels(QHash<QString, QString> labels)
{
    std::lock_guard lock(mMutex);
    // The old set leaves in the by-value parameter, which is destroyed after the lock is released.
    mLabelDictionary.swap(labels);
}

int CEOSLabelCache::Count() const
{
    std::lock_guard lock(mMutex);
    return int(mLabelDictionary.size());
}

} // namespace EOS_CONSOLE
