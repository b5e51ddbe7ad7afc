#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>

// Reads a text export line by line: a line ends at CR, LF or CR LF, and the last
// line needs no line end. At least one line is read, also from an empty file.
class TextLineReader {
public:
    // UTF-8 drops a byte order mark in front of the first line and reads
    // invalid bytes as U+FFFD.
    enum class Encoding { MacRoman, Windows1252, Utf8 };
    // How much of the file one read takes.
    static constexpr qint64 kChunkBytes = 1 << 16;
    TextLineReader(const QString& path, Encoding encoding) : mFile(path), mEncoding(encoding) {}
    // Raises IOException with the reason when the file cannot be opened.
    void Open();
    // The next line; false once every line has been read.
    bool ReadLine(QString& line);
    bool AtEnd() const { return mDone; }
    void Close() { mFile.close(); }
    // The number of lines of a file, as ReadLine would give them.
    static int64_t CountLines(const QString& path);

private:
    // Appends the next chunk of the file, first dropping what was read; false
    // at the end of the file.
    bool fill();
    QString decode(const QByteArray& bytes) const;
    QFile mFile;
    Encoding mEncoding;
    QByteArray mBuffer;
    qsizetype mPos = 0;
    bool mEof = false;
    bool mDone = false;
    bool mAnyLine = false;
};
