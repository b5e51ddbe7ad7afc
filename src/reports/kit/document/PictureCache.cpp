/*
 * Decodes stored pictures at the size asked for and keeps the results in one list for the whole
 * process, the most recently used first. gMutex guards both the list and gCost, which is the sum
 * of the costs of its entries. Decoded looks there first, decodes on a miss and then drops entries
 * from the old end until the budget holds.
 */
#include "reports/kit/document/PictureCache.h"

#include "platform/graphics/FwPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <list>
#include <mutex>

namespace RKT_Doriza::PictureCache {

namespace {

// Decoded pixels and the stored bytes the entries keep alive, together.
constexpr qsizetype kBudget = 512LL * 1024 * 1024;

struct DecodedEntry {
    QByteArray bytes; // keeps the data (and so its address) alive while the entry lives
    QSize size;
    QImage image;
    qsizetype cost() const { return image.sizeInBytes() + bytes.size(); }
};

std::mutex gMutex;
std::list<DecodedEntry> gDecoded; // most recent first
qsizetype gCost = 0;

// Compares addresses, not contents, which costs the same for any size. Equal bytes held in two
// separate arrays count as different pictures.
bool sameBytes(const QByteArray& a, const QByteArray& b) { return a.constData() == b.constData() && a.size() == b.size(); }

QSize readSize(const QByteArray& bytes)
{
    QByteArray data = bytes; // QBuffer needs a non-const array; the copy shares the data
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QSize size = reader.size();
    // Not every format gives its size without decoding, so the whole picture is read when the
    // reader has no answer.
    if (!size.isValid()) {
        const QImage whole = reader.read();
        size = whole.isNull() ? QSize() : whole.size();
    }
    return size;
}

QImage decodeAt(const QByteArray& bytes, QSize size)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    reader.setScaledSize(size);
    QImage image = reader.read();
    // A reader may not deliver the exact scaled size, so the result is brought to it here; callers
    // and the cache key rely on that size.
    if (!image.isNull() && image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QSize Size(const FwPicture& picture)
{
    // A header read costs microseconds: not worth keeping a photo's bytes for.
    return picture.isNull() ? QSize() : readSize(picture.bytes());
}

QImage Decoded(const FwPicture& picture, QSize size)
{
    const QByteArray& bytes = picture.bytes();
    if (bytes.isEmpty() || size.isEmpty())
        return {};
    {
        std::lock_guard lock(gMutex);
        for (auto it = gDecoded.begin(); it != gDecoded.end(); ++it) {
            if (it->size == size && sameBytes(it->bytes, bytes)) {
                gDecoded.splice(gDecoded.begin(), gDecoded, it);
                return it->image;
            }
        }
    }
    // The lock is released while decoding, so a slow picture does not hold up other threads.
    const QImage image = decodeAt(bytes, size);
    DecodedEntry entry{bytes, size, image};
    // An entry above a quarter of the budget, 128 MiB, is returned but not kept, as it would push
    // out too many others. At four bytes a pixel, 6000 by 6000 makes 144,000,000 bytes and is over
    // the limit of 134,217,728.
    if (image.isNull() || entry.cost() > kBudget / 4)
        return image;
    std::lock_guard lock(gMutex);
    // The cost is added before the move below empties the entry.
    gCost += entry.cost();
    gDecoded.push_front(std::move(entry));
    while (gCost > kBudget && !gDecoded.empty()) {
        gCost -= gDecoded.back().cost();
        gDecoded.pop_back();
    }
    return image;
}

void Clear()
{
    std::lock_guard lock(gMutex);
    gDecoded.clear();
    gCost = 0;
}

} // namespace RKT_Doriza::PictureCache
