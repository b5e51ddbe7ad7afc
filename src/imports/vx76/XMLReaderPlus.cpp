/*
 * Pushes the pieces of an XML document through a QXmlStreamReader and turns its tokens into calls
 * on the current handler. Element names go through a small table in the reader; character data
 * goes through the text cache, which is also handed to each attribute list, so a repeated string
 * can be shared instead of allocated again. The reader keeps its place between calls to Parse
 * until the document ends or is refused.
 */
#include "imports/vx76/XMLReaderPlus.h"

#include "platform/files/XmlDoc.h"

namespace {

// A slot of a table of 2^bits for a short text: the characters folded, then spread
// over the table by a multiplicative mix (the fold alone leaves the low bits poor).
template <int bits>
size_t slotOf(QStringView text)
{
    uint64_t hash = uint64_t(text.size());
    for (const QChar c : text)
        hash = hash * 31 + c.unicode();
    // The top bits of the product are the best mixed and give an index below 2^bits, so bits must
    // be at least 1. For "a" the hash is 1 * 31 + 97 = 128, and with 7 bits its slot is 13.
    return size_t((hash * 0x9E3779B97F4A7C15ull) >> (64 - bits));
}

} // namespace

QString XMLTextCache::Text(QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > kLongest)
        return text.toString();
    // Texts that share a slot evict each other. Strings handed out earlier keep their characters,
    // because the assignment only drops the slot's own share of them.
    QString& known = mKnown[slotOf<kSlotBits>(text)];
    if (known.size() != size || QStringView(known) != text)
        known = text.toString();
    return known;
}

QString XMLAttributeList::Value(const QString& name) const
{
    for (const QXmlStreamAttribute& a : mAttributes) {
        if (a.qualifiedName() == name)
            return text(a.value());
    }
    return {};
}

QString XMLAttributeList::Value(const char* name) const
{
    const QLatin1String wanted(name);
    for (const QXmlStreamAttribute& a : mAttributes) {
        if (a.qualifiedName() == wanted)
            return text(a.value());
    }
    return {};
}

QString XMLAttributeList::NameAt(int index) const
{
    return index >= 0 && index < Count() ? mAttributes.at(index).qualifiedName().toString() : QString();
}

QString XMLAttributeList::ValueAt(int index) const
{
    return index >= 0 && index < Count() ? text(mAttributes.at(index).value()) : QString();
}

XMLReaderPlus::XMLReaderPlus() { XmlDoc::PrepareReader(mReader); }

QString XMLReaderPlus::elementName()
{
    const QStringView read = mReader.qualifiedName();
    QString& slot = mNames[slotOf<kNameBits>(read)];
    if (slot != read)
        slot = read.toString();
    return slot;
}

void XMLReaderPlus::Parse(const QByteArray& piece, bool isFinal)
{
    // This also holds after a refusal: the exception is raised once, and later pieces are ignored
    // quietly.
    if (mEnded)
        return;
    mReader.addData(piece);
    // A destructor does the release so that it also happens when a handler or the refusal below
    // throws.
    struct Release {
        std::shared_ptr<XMLReaderHandler>& running;
        ~Release() { running.reset(); }
    } release{mRunning};
    while (true) {
        const QXmlStreamReader::TokenType token = mReader.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // Without the final piece a text that merely stops is waiting for more.
            if (mReader.error() == QXmlStreamReader::PrematureEndOfDocumentError && !isFinal)
                return;
            mEnded = true;
            throw XmlReaderException(mReader.errorString(), int(mReader.error()), mReader.lineNumber());
        }
        // Each event reads the handler anew: a handler may replace it.
        if (mRunning != Handler)
            mRunning = Handler;
        XMLReaderHandler* const handler = mRunning.get();
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (handler)
                handler->StartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            // Set before the call, so the document counts as ended even if EndDocument raises.
            mEnded = true;
            if (handler)
                handler->EndDocument();
            return;
        case QXmlStreamReader::StartElement:
            if (handler) {
                const QXmlStreamAttributes attributes = mReader.attributes();
                handler->StartElement(elementName(), XMLAttributeList(attributes, &mTexts));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (handler)
                handler->EndElement(elementName());
            break;
        case QXmlStreamReader::Characters:
            if (handler)
                handler->Characters(mTexts.Text(mReader.text()));
            break;
        default: break;
        }
    }
}
