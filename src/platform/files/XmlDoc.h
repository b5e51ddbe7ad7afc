#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QIODevice;
class QXmlStreamReader;

// One node of a read-only XML tree: an element (name, attributes, children), a
// text node (its Value) or, in a tree read with its comments, a comment node
// (its Value the comment's text). Text that is only whitespace is never kept,
// so the children of an element are what the console wrote, without
// indentation.
// Element names compare ignoring letter case (NameIs); attribute names are
// exact and literal ("xsi:nil" is an attribute of that name, namespaces are not
// processed). Child access is by index in constant time. A node owns its
// children; nodes are never changed after the tree is built.
class XmlNode {
public:
    bool IsElement() const { return mElement; }
    bool IsComment() const { return mComment; }
    const QString& Name() const { return mName; }
    bool NameIs(const QString& name) const;
    // The same for a literal name, without making a text of it.
    bool NameIs(QLatin1String name) const { return mElement && mName.compare(name, Qt::CaseInsensitive) == 0; }
    // The text of a text node; empty for an element.
    const QString& Value() const { return mValue; }
    int ChildCount() const { return int(mChildren.size()); }
    // Null outside 0 .. ChildCount() - 1.
    const XmlNode* Child(int index) const;
    const XmlNode* FirstChild() const { return Child(0); }
    // The Value of the first child node, or empty text when there is none: what
    // an element such as <Value>55</Value> holds.
    QString Text() const;
    int AttributeCount() const { return int(mAttributes.size()); }
    // The attribute of exactly that name; empty text when it is missing.
    QString GetAttribute(const QString& name) const;
    QString GetAttribute(QLatin1String name) const
    {
        for (const auto& [key, value] : mAttributes)
            if (key == name)
                return value;
        return {};
    }

private:
    friend class XmlDoc;
    bool mElement = true;
    bool mComment = false;
    QString mName;
    QString mValue;
    std::vector<std::pair<QString, QString>> mAttributes;
    std::vector<std::unique_ptr<XmlNode>> mChildren;
};

// A whole XML text read into XmlNode trees with QXmlStreamReader. Loading tells
// an empty text and a text that is not well-formed apart from success; nothing
// raises. An external DTD or entity is never fetched: a reference to an
// external entity reads as nothing, one to an undeclared entity is a syntax error. Streaming readers
// build a tree for one element at a time (ReadElement), so a large file never
// needs a tree of its own size.
class XmlDoc {
public:
    enum class Status { Ok, Empty, SyntaxError };
    // Whether a tree holds the comments of its text as nodes of their own.
    enum class Comments { Drop, Keep };

    // The text of a file's bytes by its byte-order mark or the encoding of its XML
    // declaration; UTF-8 when neither names one Qt knows.
    static QString DecodeBytes(const QByteArray& bytes);
    // A reader set up as every tree of this class is read: no namespace processing.
    static void PrepareReader(QXmlStreamReader& reader);
    // Reads the element the reader stands on (a StartElement) to its end into a
    // tree; null when the text breaks off or is not well-formed inside it. A
    // kept comment ends the text run before it, as it does in a document tree.
    static std::unique_ptr<XmlNode> ReadElement(QXmlStreamReader& reader, Comments comments = Comments::Drop);
    // The element the reader stands on (a StartElement) with its attributes and
    // none of its contents, without moving the reader; null on any other token.
    static std::unique_ptr<XmlNode> StartTag(const QXmlStreamReader& reader);
    // Moves a fresh reader onto the document element; false when the text has none
    // or fails before it.
    static bool ToDocumentElement(QXmlStreamReader& reader);
    // Reads the whole text without building a tree: Ok with the number of child
    // nodes of its document element (as a tree of it would count them).
    static Status Scan(const QString& text, int64_t* rootChildCount, QString* error = nullptr);
    // The same over a file's bytes, which the reader decodes by their declaration.
    static Status Scan(const QByteArray& bytes, int64_t* rootChildCount, QString* error = nullptr);
    // Whether the bytes are UTF-8 by their mark and declaration (none counts as UTF-8).
    static bool IsUtf8(const QByteArray& bytes);

    Status LoadXml(const QString& text);
    // Null until a load succeeded.
    const XmlNode* DocumentElement() const { return mRoot.get(); }
    QString ErrorString() const { return mError; }

private:
    std::unique_ptr<XmlNode> mRoot;
    QString mError;
};
