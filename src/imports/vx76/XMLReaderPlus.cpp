#include "imports/vx76/XMLReaderPlus.h"

#include "platform/files/XmlDoc.h"

QString XMLTextCache::Text(QStringView text)
{
    const qsizetype size = text.size();
    if (size == 0 || size > kLongest)
        return text.toString();
    size_t hash = size_t(size);
    for (const QChar c : text)
        hash = hash * 31 + c.unicode();
    QString& known = mKnown[hash % kSlots];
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
    if (mNamesLowered != LowerCaseNames) {
        for (Name& known : mNames)
            known = Name();
        mNamesLowered = LowerCaseNames;
    }
    const QStringView read = mReader.qualifiedName();
    for (const Name& known : mNames)
        if (!known.read.isNull() && known.read == read)
            return known.shown;
    Name& slot = mNames[mNextName];
    mNextName = (mNextName + 1) % kNames;
    slot.read = read.toString();
    slot.shown = LowerCaseNames ? slot.read.toLower() : slot.read;
    return slot.shown;
}

void XMLReaderPlus::Parse(const QByteArray& piece, bool isFinal)
{
    if (mEnded)
        return;
    mReader.addData(piece);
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
        const std::shared_ptr<XMLReaderHandler> handler = Handler;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            if (handler)
                handler->StartDocument();
            break;
        case QXmlStreamReader::EndDocument:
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
