/*
 * Feeds an open export to the XML reader chunk by chunk and words the exceptions such a run can
 * throw. Feed keeps one order per chunk: cancel check, beforeChunk, read, removal of 0x10 bytes,
 * parse, position, afterChunk. It catches nothing, so a failure in the file, the reader, a handler
 * or a callback ends it at once, and FailureText makes the text from the caught exception.
 */
#include "imports/vx76/stream/Vx76StreamFile.h"

#include "common/modAppGlobals.h"
#include "imports/vx76/XMLReaderPlus.h"
#include "platform/text/FwText.h"
#include "platform/runtime/OrvException.h"

#include <QFile>
#include <cstring>

namespace Vx76StreamFile {

bool Feed(QFile& file, XMLReaderPlus& reader, bool finalParse, const std::atomic<bool>& cancel, std::atomic<uint64_t>& position,
          const std::function<void()>& beforeChunk, const std::function<void()>& afterChunk)
{
    // Stays false when the file has nothing to read, and the closing Parse is then skipped.
    bool read = false;
    while (!file.atEnd()) {
        if (cancel.load())
            return false;
        read = true;
        if (beforeChunk)
            beforeChunk();
        // A file of 250,000 bytes comes in chunks of 100,000, 100,000 and 50,000 bytes.
        QByteArray chunk = file.read(kChunkBytes);
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            throw IOException(file.errorString(), int(file.error()));
        // Exports seldom hold one; looking for it first spares the copy a replace makes.
        if (std::memchr(chunk.constData(), 0x10, size_t(chunk.size())))
            chunk.replace(char(0x10), QByteArray());
        reader.Parse(chunk, false);
        // Counts bytes of the file, dropped 0x10 bytes included, so it can be set against the
        // file's size.
        position.store(uint64_t(file.pos()));
        if (afterChunk)
            afterChunk();
    }
    // After the last chunk's work is done, so a cut file keeps what it held.
    if (finalParse && read)
        reader.Parse(QByteArray(), true);
    return true;
}

QString FailureText(const std::exception& e)
{
    if (const auto* xml = dynamic_cast<const XmlReaderException*>(&e)) {
        const QString number = QStringLiteral("XmlReaderException - Error Number = ") + QString::number(xml->errorNumber());
        const QString message = QStringLiteral("XmlReaderException - Message = ") + xml->message();
        const QString line = QStringLiteral("XmlReaderException - Current Line Number = ") + QString::number(xml->LineNumber());
        for (const QString& text : {number, message, line})
            modAppGlobals::WriteDebugLog(text, true);
        return number + fw::EndOfLine() + message + fw::EndOfLine() + line + fw::EndOfLine();
    }
    if (const auto* orv = dynamic_cast<const OrvException*>(&e)) {
        const QString detail = QString::number(orv->errorNumber()) + QLatin1Char(' ') + orv->message();
        if (orv->kind() == OrvException::Kind::NilObject)
            return QStringLiteral("NilObjectException - ") + detail;
        if (orv->kind() == OrvException::Kind::IO)
            return QStringLiteral("IOException - ") + detail;
    }
    // OrvExceptions of other kinds end here too.
    return ExceptionTypeName(e) + QStringLiteral(" - ") + ExceptionMessage(e);
}

} // namespace Vx76StreamFile
