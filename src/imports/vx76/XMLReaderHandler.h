#pragma once

#include <QString>
#include <QXmlStreamAttributes>
#include <memory>

// The short texts of one reader's document, each shared with the last equal one
// met: an export repeats a few labels and small numbers millions of times, and a
// shared text costs no heap block. A direct-mapped table; a miss just makes the
// text, and a long text is always made.
class XMLTextCache {
public:
    QString Text(QStringView text);

private:
    static constexpr int kSlotBits = 9;
    static constexpr qsizetype kLongest = 16;
    QString mKnown[size_t(1) << kSlotBits];
};

// The attributes of one start element as a streaming handler reads them: by
// exact name, a missing attribute reading as the empty text. With a cache, short
// values come shared from it.
class XMLAttributeList {
public:
    explicit XMLAttributeList(const QXmlStreamAttributes& attributes, XMLTextCache* cache = nullptr)
        : mAttributes(attributes), mCache(cache)
    {}
    QString Value(const QString& name) const;
    // The same for a name given as a literal, without making a text of it.
    QString Value(const char* name) const;
    int Count() const { return int(mAttributes.size()); }
    QString NameAt(int index) const;
    QString ValueAt(int index) const;
    // The name at the index without a copy (empty out of range); valid while the event runs.
    QStringView NameViewAt(int index) const
    {
        return index >= 0 && index < Count() ? mAttributes.at(index).qualifiedName() : QStringView();
    }

private:
    QString text(QStringView value) const { return mCache ? mCache->Text(value) : value.toString(); }

    const QXmlStreamAttributes& mAttributes;
    XMLTextCache* mCache;
};

// A streaming XML element handler. The reader calls it on the thread that
// feeds the reader, one event at a time, in document order. An exception
// raised by a handler leaves the reader's Parse unchanged.
class XMLReaderHandler {
public:
    virtual ~XMLReaderHandler() = default;
    virtual void StartDocument() {}
    virtual void EndDocument() {}
    virtual void StartElement(const QString& name, const XMLAttributeList& attributes) = 0;
    virtual void EndElement(const QString& name) = 0;
    virtual void Characters(const QString& text) { (void)text; }
};

// The part most element handlers share: the next handler of the chain, to
// which the events a handler does not claim go unchanged (dropped while there
// is none). Setting or replacing NextHandler releases the chain below it.
class XMLChainHandler : public XMLReaderHandler {
public:
    void StartElement(const QString& name, const XMLAttributeList& attributes) override { passStart(name, attributes); }
    void EndElement(const QString& name) override { passEnd(name); }
    void Characters(const QString& text) override
    {
        if (NextHandler)
            NextHandler->Characters(text);
    }

    std::shared_ptr<XMLReaderHandler> NextHandler;

protected:
    void passStart(const QString& name, const XMLAttributeList& attributes)
    {
        if (NextHandler)
            NextHandler->StartElement(name, attributes);
    }
    void passEnd(const QString& name)
    {
        if (NextHandler)
            NextHandler->EndElement(name);
    }
};
