#pragma once

#include "imports/vx76/XMLReaderHandler.h"
#include "platform/runtime/OrvException.h"

#include <QByteArray>
#include <QXmlStreamReader>
#include <cstdint>
#include <memory>

// The reader refused the text: the platform reader's error number, its message
// and the line it had reached.
class XmlReaderException : public OrvException {
public:
    XmlReaderException(QString message, int errorNumber, int64_t lineNumber)
        : OrvException(std::move(message), errorNumber), mLineNumber(lineNumber)
    {}
    int64_t LineNumber() const { return mLineNumber; }

private:
    int64_t mLineNumber;
};

// The program's streaming XML reader: the document arrives in pieces and each
// piece is parsed as far as it goes, its events going to the current Handler
// (dropped while none is set; the handler may be replaced from inside an
// event). Pieces are bytes, so a character cut at a piece edge, or a tag, is
// completed by the next piece. Only the final piece may end the document: a
// document that is still open then is an error. Namespaces are not processed
// and external entities are never fetched. One thread at a time.
class XMLReaderPlus {
public:
    XMLReaderPlus();

    std::shared_ptr<XMLReaderHandler> Handler;
    // Raises XmlReaderException on malformed input; a handler's exception passes through.
    void Parse(const QByteArray& piece, bool isFinal);
    void Parse(const QString& piece, bool isFinal) { Parse(piece.toUtf8(), isFinal); }
    int64_t CurrentLineNumber() const { return mReader.lineNumber(); }

private:
    QString elementName();

    QXmlStreamReader mReader;
    bool mEnded = false;
    // The names met, handed on as read: a document repeats a few element names
    // millions of times, and a text shared is no heap block per event. A direct-mapped
    // table, so a document with more names than fit costs one compare per event,
    // never a search through the table.
    static constexpr int kNameBits = 7;
    QString mNames[size_t(1) << kNameBits];
    XMLTextCache mTexts;
    // The handler of the event that runs, kept alive through it (a handler may replace
    // Handler from inside an event) and taken anew only when Handler changed, so an
    // event costs no reference count. Released whenever Parse returns.
    std::shared_ptr<XMLReaderHandler> mRunning;
};
