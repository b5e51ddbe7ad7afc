#include "imports/TextLineReader.h"

#include "platform/OrvException.h"
#include "platform/TextCodecs.h"

void TextLineReader::Open()
{
    if (!mFile.open(QIODevice::ReadOnly))
        throw IOException(QStringLiteral("Unable to open ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
}

bool TextLineReader::fill()
{
    if (mEof)
        return false;
    if (mPos > 0) {
        mBuffer.remove(0, mPos);
        mPos = 0;
    }
    const QByteArray chunk = mFile.read(1 << 16);
    if (chunk.isEmpty()) {
        if (mFile.error() != QFileDevice::NoError)
            throw IOException(QStringLiteral("Unable to read ") + mFile.fileName() + QStringLiteral(": ") + mFile.errorString());
        mEof = true;
        return false;
    }
    mBuffer += chunk;
    return true;
}

bool TextLineReader::ReadLine(QString& line)
{
    if (mDone)
        return false;
    auto decode = [this](const QByteArray& bytes) {
        switch (mEncoding) {
        case Encoding::MacRoman: return TextCodecs::DecodeMacRoman(bytes);
        case Encoding::Windows1252: return TextCodecs::DecodeWindows1252(bytes);
        case Encoding::Utf8: break;
        }
        if (!mAnyLine && bytes.startsWith("\xEF\xBB\xBF"))
            return QString::fromUtf8(bytes.mid(3));
        return QString::fromUtf8(bytes);
    };
    qsizetype from = mPos;
    for (;;) {
        qsizetype end = -1;
        for (qsizetype i = from; i < mBuffer.size(); ++i) {
            if (mBuffer[i] == '\r' || mBuffer[i] == '\n') {
                end = i;
                break;
            }
        }
        // fill() drops what was read, so positions move back by the old start.
        const qsizetype shift = mPos;
        if (end < 0) {
            from = mBuffer.size();
            if (fill()) {
                from -= shift;
                continue;
            }
            const QByteArray bytes = mBuffer.mid(mPos);
            mPos = mBuffer.size();
            mDone = true;
            if (bytes.isEmpty() && mAnyLine)
                return false;
            line = decode(bytes);
            mAnyLine = true;
            return true;
        }
        // A CR at the end of what was read may be the first half of CR LF.
        if (mBuffer[end] == '\r' && end + 1 == mBuffer.size() && fill()) {
            from = end - shift;
            continue;
        }
        const QByteArray bytes = mBuffer.mid(mPos, end - mPos);
        qsizetype next = end + 1;
        if (mBuffer[end] == '\r' && next < mBuffer.size() && mBuffer[next] == '\n')
            ++next;
        mPos = next;
        // A line end after the last line adds no line.
        if (mPos >= mBuffer.size() && !fill())
            mDone = true;
        line = decode(bytes);
        mAnyLine = true;
        return true;
    }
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
