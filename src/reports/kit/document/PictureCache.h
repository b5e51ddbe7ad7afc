#pragma once

#include <QImage>
#include <QSize>

class FwPicture;

namespace RKT_Doriza {

// Stored pictures decoded for drawing. A report places the same photo many
// times and a photo is far larger than its box, so pictures are decoded
// straight at the size they are drawn (a JPEG's decoder then reads only what
// that size needs) and kept, up to a memory budget, for the next paint.
// Entries are found by the picture's shared bytes and hold them, so an entry
// never answers for another picture. Any thread; one lock guards the tables,
// decoding runs outside it.
namespace PictureCache {

// The picture's size in pixels, read from its header; empty for no picture
// or bytes that do not decode.
QSize Size(const FwPicture& picture);
// The picture decoded at exactly `size` (stretched when its proportions
// differ); null for no picture, bytes that do not decode or an empty size.
QImage Decoded(const FwPicture& picture, QSize size);
// Forgets every decoded picture (tests, and memory pressure).
void Clear();

} // namespace PictureCache
} // namespace RKT_Doriza
