#pragma once

#include <QString>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>

class QFile;
class XMLReaderPlus;

// What the import and the analysis threads share: reading a Vx76 export in
// chunks of 100,000 bytes into the reader, and the text a failure becomes.
namespace Vx76StreamFile {

constexpr int64_t kChunkBytes = 100000;

// Feeds the open file to the reader chunk by chunk, every DLE byte (0x10,
// which XML forbids and the console writes) dropped: the analysis and the
// import read the same text, so a file the analysis accepted never fails the
// import at a second DLE of a chunk after the import has removed the show's
// data it replaces. Calls `beforeChunk` before each chunk is read and, once
// it has parsed, stores the bytes read in `position` and calls `afterChunk`. The cancel request is looked at before
// each chunk; answers false when it stopped the feed. With `finalParse` the
// reader is told that the input has ended once the last chunk is through, so
// a document that is still open then is an error; without, a cut file just
// ends. Reader and handler failures pass.
bool Feed(QFile& file, XMLReaderPlus& reader, bool finalParse, const std::atomic<bool>& cancel, std::atomic<uint64_t>& position,
          const std::function<void()>& beforeChunk, const std::function<void()>& afterChunk);

// "NilObjectException - ", "IOException - " and the three "XmlReaderException - "
// lines (also written to the debug log), or the type's name and message.
QString FailureText(const std::exception& e);

// The share of the file read, 0 while its size is unknown.
inline int64_t Percent(uint64_t position, uint64_t size)
{
    return size > 0 ? int64_t(double(position) / double(size) * 100.0) : 0;
}

} // namespace Vx76StreamFile
