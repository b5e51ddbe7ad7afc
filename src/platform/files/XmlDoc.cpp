/*
 * Turns XML text into XmlNode trees, or checks it and counts the root's children without a tree.
 * LoadXml and scanReader take the same path over a pull reader: prepare it, step to the document
 * element, consume that element, then read on to the end so that errors after it count too.
 * ReadElement creates element nodes through StartTag and both need a reader standing on a start
 * tag, while the scan tracks depth alone. The two must agree on what a child node is, so a change
 * to the text rules in one belongs in the other.
 */
#include "platform/files/XmlDoc.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

bool isWhitespaceOnly(const QString& text)
{
    for (QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

// The encoding named in the XML declaration at the start of the bytes, or empty.
QByteArray declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml"))
        return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0)
        return {};
    // Cut before the closing mark, so that the word encoding in the document's own content cannot
    // match.
    const QByteArray decl = bytes.left(end);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return {};
    // 8 is the length of the word encoding. In <?xml version="1.0" encoding="utf-8" the word is at
    // 20, i moves from 28 to the quote at 29, the closing quote is at 35, and mid(30, 5) gives
    // utf-8.
    qsizetype i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '='))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
        return {};
    const char quote = decl[i];
    const qsizetype close = decl.indexOf(quote, i + 1);
    return close < 0 ? QByteArray() : decl.mid(i + 1, close - i - 1);
}

} // namespace

bool XmlNode::NameIs(const QString& name) const { return mElement && mName.compare(name, Qt::CaseInsensitive) == 0; }

const XmlNode* XmlNode::Child(int index) const
{
    return index >= 0 && index < int(mChildren.size()) ? mChildren[size_t(index)].get() : nullptr;
}

// Looks at the first child alone: when that is an element the result is empty, even if text
// follows it.
QString XmlNode::Text() const { return mChildren.empty() ? QString() : mChildren.front()->mValue; }

QString XmlNode::GetAttribute(const QString& name) const
{
    for (const auto& [key, value] : mAttributes)
        if (key == name)
            return value;
    return {};
}

QString XmlDoc::DecodeBytes(const QByteArray& bytes)
{
    // A byte-order mark wins over whatever the declaration says.
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    const QByteArray name = declaredEncoding(bytes);
    if (!name.isEmpty()) {
        QStringDecoder decoder(name.constData());
        // An encoding name Qt does not know leaves the decoder invalid, and the bytes fall through
        // to UTF-8.
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return QString::fromUtf8(bytes);
}

// With namespace processing on, a prefix that was never declared would be a syntax error.
void XmlDoc::PrepareReader(QXmlStreamReader& reader) { reader.setNamespaceProcessing(false); }

namespace {

// The text of a name, or of a short value, shared with the last equal one met on this
// thread: a big document repeats a few names and small values millions of times, and a
// shared text costs no heap block. A direct-mapped table; a miss just makes the text.
QString sharedText(QStringView text)
{
    constexpr size_t kSlots = 256;
    constexpr qsizetype kLongest = 16;
    // The empty test also guards front() and back() below, which need at least one character.
    if (text.isEmpty() || text.size() > kLongest)
        return text.toString();
    // One table per thread needs no lock, and it holds at most 256 texts of up to 16 characters.
    thread_local QString known[kSlots];
    // Mixes length, first, last and middle character. For Value that is 5 * 131 + 86 * 31 + 101 +
    // 108 * 7 = 4178, which lands in slot 82.
    const size_t slot = (size_t(text.size()) * 131 + size_t(text.front().unicode()) * 31 + size_t(text.back().unicode())
                         + size_t(text[text.size() / 2].unicode()) * 7)
                        % kSlots;
    QString& entry = known[slot];
    // Different texts can share a slot, so the full comparison decides. Overwriting the entry
    // leaves nodes that hold the earlier text unharmed, as QString is implicitly shared.
    if (entry != text)
        entry = text.toString();
    return entry;
}

} // namespace

std::unique_ptr<XmlNode> XmlDoc::StartTag(const QXmlStreamReader& reader)
{
    if (!reader.isStartElement())
        return nullptr;
    auto node = std::make_unique<XmlNode>();
    // The reader hands out views that its next read may invalidate, so the node takes texts of its
    // own.
    node->mName = sharedText(reader.qualifiedName());
    const QXmlStreamAttributes attributes = reader.attributes();
    node->mAttributes.reserve(size_t(attributes.size()));
    for (const QXmlStreamAttribute& a : attributes)
        node->mAttributes.emplace_back(sharedText(a.qualifiedName()), sharedText(a.value()));
    return node;
}

std::unique_ptr<XmlNode> XmlDoc::ReadElement(QXmlStreamReader& reader, Comments comments)
{
    if (!reader.isStartElement())
        return nullptr;
    auto root = StartTag(reader);
    // The open elements, innermost last; kept flat so deep files cannot exhaust the stack.
    std::vector<XmlNode*> open{root.get()};
    QString pending;
    bool lastWasText = false;
    // Ends the current text run and hangs it on the innermost open element, so it has to run
    // before the open list changes. In <a>x<b/>y</a>, x is attached when b starts and y before a
    // is popped. Blankness is judged over the joined run, not piece by piece.
    auto flushText = [&] {
        if (lastWasText && !isWhitespaceOnly(pending)) {
            auto text = std::make_unique<XmlNode>();
            text->mElement = false;
            text->mValue = pending;
            open.back()->mChildren.push_back(std::move(text));
        }
        lastWasText = false;
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            flushText();
            auto child = StartTag(reader);
            // The raw pointer stays valid while siblings are added: a growing child vector moves
            // the owning pointers, not the nodes.
            XmlNode* raw = child.get();
            open.back()->mChildren.push_back(std::move(child));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            flushText();
            open.pop_back();
            // The reader is left on the element's own end tag, so a streaming caller can carry on
            // from there.
            if (open.empty())
                return root;
            break;
        case QXmlStreamReader::Characters:
            // The reader may hand one run of text over in pieces (around entities, CDATA).
            if (!lastWasText)
                pending.clear();
            pending += reader.text();
            lastWasText = true;
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the text cannot expand itself: never fetched, so the file is refused.
            reader.raiseError(QStringLiteral("Unresolved entity reference: ") + reader.name().toString());
            return nullptr;
        case QXmlStreamReader::Comment:
            // A dropped comment leaves lastWasText set, so a<!-- c -->b becomes the single text
            // ab. When kept, it gives text, comment, text.
            if (comments == Comments::Keep) {
                flushText();
                auto comment = std::make_unique<XmlNode>();
                comment->mElement = false;
                comment->mComment = true;
                comment->mValue = reader.text().toString();
                open.back()->mChildren.push_back(std::move(comment));
            }
            break;
        default: // processing instructions are no nodes here, nor dropped comments
            break;
        }
    }
    // The text ended or failed with elements still open; the partial tree is freed with root.
    return nullptr;
}

bool XmlDoc::ToDocumentElement(QXmlStreamReader& reader)
{
    // Passes over the declaration, document type and comments. atEnd() is also true after an
    // error, so a broken prolog ends the loop.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::StartElement)
            return true;
        if (token == QXmlStreamReader::EntityReference) {
            reader.raiseError(QStringLiteral("Unresolved entity reference: ") + reader.name().toString());
            return false;
        }
    }
    return false;
}

namespace {

// After the document element: only comments, processing instructions and blanks may follow.
bool readToEnd(QXmlStreamReader& reader)
{
    // A second root element or stray text raises a reader error, which ends this loop as well.
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace

namespace {

XmlDoc::Status scanReader(QXmlStreamReader& reader, int64_t* rootChildCount, QString* error)
{
    using Status = XmlDoc::Status;
    XmlDoc::PrepareReader(reader);
    int64_t count = 0;
    bool ok = XmlDoc::ToDocumentElement(reader);
    // The reader already stands inside the root, so depth 1 means directly below it and 0 means it
    // has closed. In <r>a<b>x</b> <c/></r> the count is 3: a, b and c, as x is at depth 2 and the
    // blank is no node.
    int depth = 1;
    bool lastWasText = false;
    bool textCounted = false;
    while (ok && depth > 0 && !reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (depth == 1)
                ++count;
            ++depth;
            lastWasText = false;
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            lastWasText = false;
            break;
        case QXmlStreamReader::Characters:
            if (depth == 1) {
                // Text may arrive in pieces; textCounted makes one run count once, at its first
                // piece that is not blank.
                if (!lastWasText)
                    textCounted = false;
                if (!textCounted && !isWhitespaceOnly(reader.text().toString())) {
                    ++count;
                    textCounted = true;
                }
                lastWasText = true;
            }
            break;
        case QXmlStreamReader::EntityReference:
            reader.raiseError(QStringLiteral("Unresolved entity reference: ") + reader.name().toString());
            ok = false;
            break;
        default: break;
        }
    }
    ok = ok && depth == 0 && readToEnd(reader);
    if (!ok) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("No document element");
        return Status::SyntaxError;
    }
    // Written on success alone; after a failure the caller's count keeps its former value.
    if (rootChildCount)
        *rootChildCount = count;
    return Status::Ok;
}

// A template so that text and bytes share the steps, while the reader constructor that fits Source
// is chosen for each.
template <class Source>
XmlDoc::Status scanSource(const Source& text, int64_t* rootChildCount, QString* error)
{
    if (text.isEmpty())
        return XmlDoc::Status::Empty;
    QXmlStreamReader reader(text);
    return scanReader(reader, rootChildCount, error);
}

} // namespace

XmlDoc::Status XmlDoc::Scan(const QString& text, int64_t* rootChildCount, QString* error)
{
    return scanSource(text, rootChildCount, error);
}

XmlDoc::Status XmlDoc::Scan(const QByteArray& bytes, int64_t* rootChildCount, QString* error)
{
    return scanSource(bytes, rootChildCount, error);
}

bool XmlDoc::IsUtf8(const QByteArray& bytes)
{
    // A mark settles the answer and the declaration is not consulted.
    if (auto bom = QStringConverter::encodingForData(bytes))
        return *bom == QStringConverter::Utf8;
    const QByteArray name = declaredEncoding(bytes).toLower();
    // Any other declared name, us-ascii for one, answers false.
    return name.isEmpty() || name == "utf-8" || name == "utf8";
}

XmlDoc::Status XmlDoc::LoadXml(const QString& text)
{
    // Drops the former tree first, so a failed load leaves none behind; node pointers taken from
    // it end here.
    mRoot.reset();
    mError.clear();
    if (text.isEmpty())
        return Status::Empty;
    QXmlStreamReader reader(text);
    PrepareReader(reader);
    std::unique_ptr<XmlNode> root;
    if (ToDocumentElement(reader))
        root = ReadElement(reader);
    // The new tree stays local until the rest has been read, so an error after the root element
    // still leaves mRoot null.
    if (!root || !readToEnd(reader)) {
        mError = reader.hasError() ? reader.errorString() : QStringLiteral("No document element");
        return Status::SyntaxError;
    }
    mRoot = std::move(root);
    return Status::Ok;
}
