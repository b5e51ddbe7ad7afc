/*
 * Finds a text in its font's bucket or lays it out there; a full level is emptied whole, with no
 * eviction of single entries.
 */
#include "platform/graphics/StaticTextCache.h"

StaticTextCache::Bucket& StaticTextCache::ForFont(const QString& fontKey)
{
    // With 17 fonts held, an eighteenth empties the map and ends the Bucket references handed out
    // earlier.
    if (mBuckets.size() > 16 && !mBuckets.contains(fontKey))
        mBuckets.clear();
    return mBuckets[fontKey];
}

const QStaticText& StaticTextCache::Text(Bucket& bucket, const QString& text)
{
    auto it = bucket.find(text);
    if (it != bucket.end())
        return it.value();
    if (bucket.size() >= mLimit)
        bucket.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    return bucket.insert(text, laidOut).value();
}
