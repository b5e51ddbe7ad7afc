#pragma once

#include <QHash>
#include <QStaticText>
#include <QString>

// Laid-out texts kept between paints, so a list repainting the same cells
// draws their texts without shaping them again. One cache per widget; each
// font has its own set, and a set that grows past its limit starts afresh.
class StaticTextCache {
public:
    explicit StaticTextCache(int limitPerFont = 8192) : mLimit(limitPerFont) {}

    using Bucket = QHash<QString, QStaticText>;
    Bucket& ForFont(const QString& fontKey);
    const QStaticText& Text(Bucket& bucket, const QString& text);
    void Clear() { mBuckets.clear(); }

private:
    int mLimit;
    QHash<QString, Bucket> mBuckets;
};
