#include "imports/TextLineReader.h"

#include "platform/runtime/OrvException.h"
#include "platform/text/TextCodecs.h"

void TextLineReader::Open()
{
    if (!mFile.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Unable to open ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
}

bool TextLineReader::fill()
{
    if (mEof)
        return false;
    // The lines already handed out go first, so the buffer never grows past
    // the unread rest and one chunk.
    if (mPos > 0) {
        mBuffer.remove(0, mPos);
        mPos = 0;
    }
    const QByteArray chunk = mFile.read(kChunkBytes);
    if (chunk.isEmpty()) {
        if (mFile.error() != QFileDevice::NoError)
            throw IOException(QStringLiteral("Unable to read ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
        mEof = true;
        return false;
    }
    mBuffer += chunk;
    return true;
}

QString TextLineReader::decode(const QByteArray& bytes) const
{
    switch (mEncoding) {
    case Encoding::MacRoman: return TextCodecs::DecodeMacRoman(bytes);
    case Encoding::Windows1252: return TextCodecs::DecodeWindows1252(bytes);
    case Encoding::Utf8: break;
    }
    if (!mAnyLine && bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.mid(3));
    return QString::fromUtf8(bytes);
}

bool TextLineReader::ReadLine(QString& line)
{
    if (mDone)
        return false;
    // Offsets are counted from mPos, which fill() may move to the buffer's start.
    qsizetype scanned = 0;
    qsizetype end = -1;
    for (;;) {
        const char* data = mBuffer.constData() + mPos;
        const qsizetype size = mBuffer.size() - mPos;
        end = -1;
        for (qsizetype i = scanned; i < size; ++i) {
            if (data[i] == '\r' || data[i] == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0) {
            scanned = size;
            if (fill())
                continue;
            break;
        }
        // A CR that ends what was read may be the first half of CR LF.
        if (data[end] == '\r' && end + 1 == size && !mEof) {
            scanned = end;
            if (fill())
                continue;
        }
        break;
    }
    if (end < 0) {
        // The last line, without a line end; none at all when it is empty
        // and an earlier line ended with its line end.
        mDone = true;
        const QByteArray bytes = mBuffer.mid(mPos);
        mPos = mBuffer.size();
        if (bytes.isEmpty() && mAnyLine)
            return false;
        line = decode(bytes);
        mAnyLine = true;
        return true;
    }
    const QByteArray bytes = mBuffer.mid(mPos, end);
    qsizetype next = mPos + end + 1;
    if (mBuffer.at(mPos + end) == '\r' && next < mBuffer.size() && mBuffer.at(next) == '\n')
        ++next;
    mPos = next;
    // A line end after the last line adds no line.
    if (mPos >= mBuffer.size() && !fill())
        mDone = true;
    line = decode(bytes);
    mAnyLine = true;
    return true;
}

int64_t TextLineReader::CountLines(const QString& path)
{
    TextLineReader reader(path, Encoding::Windows1252);
    reader.Open();
    int64_t count = 0;
    QString line;
    while (reader.ReadLine(line))
        ++count;
    return count;
}
