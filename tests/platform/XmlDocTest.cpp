/*
 * Loads small XML texts into a node tree and checks what the tree, the counting scan, the
 * streaming reader and the byte decoder make of them. Whole documents go through LoadXml and are
 * walked from DocumentElement; the streaming tests prepare a QXmlStreamReader, move it to the
 * document element and then hand it to ReadElement. Scan is held against the tree, since both must
 * agree on what a child is.
 */
#include "platform/files/XmlDoc.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

TEST(XmlDoc, DropsWhitespaceTextAndKeepsDocumentOrder)
{
    XmlDoc doc;
    // The line breaks and indents around A hold nothing but whitespace and give no node, so Root
    // has three children: A, b and the text after b. That text keeps its own final line break.
    ASSERT_EQ(doc.LoadXml(QStringLiteral("<Root>\n  <A x=\"1\">hi</A>\n  <b/>tail\n</Root>")), XmlDoc::Status::Ok);
    const XmlNode* root = doc.DocumentElement();
    ASSERT_EQ(root->ChildCount(), 3);
    EXPECT_TRUE(root->Child(0)->NameIs(QStringLiteral("a")));
    EXPECT_EQ(root->Child(0)->Text(), QStringLiteral("hi"));
    EXPECT_TRUE(root->Child(1)->NameIs(QStringLiteral("B")));
    EXPECT_EQ(root->Child(1)->Text(), QString());
    EXPECT_FALSE(root->Child(2)->IsElement());
    EXPECT_EQ(root->Child(2)->Value(), QStringLiteral("tail\n"));
    EXPECT_EQ(root->Child(3), nullptr);
    EXPECT_EQ(root->Child(-1), nullptr);
}

TEST(XmlDoc, AttributesAreExactAndNamespacesAreLiteral)
{
    XmlDoc doc;
    // The prefix xsi is declared nowhere, yet the load succeeds: a prefixed name is kept as
    // written, colon included.
    ASSERT_EQ(doc.LoadXml(QStringLiteral("<R><Cue xsi:nil=\"true\" Index=\"3\"/></R>")), XmlDoc::Status::Ok);
    const XmlNode* cue = doc.DocumentElement()->Child(0);
    EXPECT_EQ(cue->GetAttribute(QStringLiteral("xsi:nil")), QStringLiteral("true"));
    EXPECT_EQ(cue->GetAttribute(QStringLiteral("Index")), QStringLiteral("3"));
    // Attribute names match by letter case, unlike element names under NameIs; a name that is
    // absent gives an empty string.
    EXPECT_EQ(cue->GetAttribute(QStringLiteral("index")), QString());
    EXPECT_EQ(cue->AttributeCount(), 2);
}

TEST(XmlDoc, TellsEmptyTextAndSyntaxErrorsApart)
{
    XmlDoc doc;
    EXPECT_EQ(doc.LoadXml(QString()), XmlDoc::Status::Empty);
    // In turn: no element, crossed tags, a root left open, two roots, and a control character that
    // XML 1.0 forbids.
    for (const char* text : {"not xml", "<a><b></a>", "<a>", "<a/><b/>", "<a x=\"\x0b\"/>"}) {
        EXPECT_EQ(doc.LoadXml(QString::fromLatin1(text)), XmlDoc::Status::SyntaxError) << text;
        EXPECT_EQ(doc.DocumentElement(), nullptr);
        int64_t count = -1;
        EXPECT_EQ(XmlDoc::Scan(QString::fromLatin1(text), &count), XmlDoc::Status::SyntaxError) << text;
    }
}

TEST(XmlDoc, NeverFetchesAnExternalEntity)
{
    const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>"
                                        "<r>&ext;</r>");
    XmlDoc doc;
    // The declared entity expands to nothing, so r stays childless though the load succeeds; an
    // undeclared one is a syntax error.
    ASSERT_EQ(doc.LoadXml(text), XmlDoc::Status::Ok);
    EXPECT_EQ(doc.DocumentElement()->ChildCount(), 0);
    EXPECT_EQ(doc.LoadXml(QStringLiteral("<r>&undeclared;</r>")), XmlDoc::Status::SyntaxError);
}

TEST(XmlDoc, ScanCountsTheRootChildrenAsTheTreeDoes)
{
    const QString text = QStringLiteral("<R><A><B/><C/></A>text<D/>  </R>");
    int64_t count = 0;
    // A, the text and D count; B and C lie a level deeper and the blanks before the end tag are
    // dropped, which gives 3.
    ASSERT_EQ(XmlDoc::Scan(text, &count), XmlDoc::Status::Ok);
    XmlDoc doc;
    ASSERT_EQ(doc.LoadXml(text), XmlDoc::Status::Ok);
    EXPECT_EQ(count, doc.DocumentElement()->ChildCount());
    EXPECT_EQ(count, 3);
}

TEST(XmlDoc, ReadElementBuildsOneSubtreeOfAStream)
{
    QXmlStreamReader reader(QStringLiteral("<R><Cue n=\"1\"><X>a</X></Cue><Cue n=\"2\"/></R>"));
    XmlDoc::PrepareReader(reader);
    ASSERT_TRUE(XmlDoc::ToDocumentElement(reader));
    QStringList seen;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        // ReadElement consumes the stream through the matching end tag, so the loop next meets the
        // second Cue and not X. Each entry is n followed by the child count: "1" and 1 give "11".
        auto cue = XmlDoc::ReadElement(reader);
        ASSERT_TRUE(cue);
        seen << cue->GetAttribute(QStringLiteral("n")) + QString::number(cue->ChildCount());
    }
    EXPECT_EQ(seen, (QStringList{QStringLiteral("11"), QStringLiteral("20")}));
}

// A tree read with its comments has a node for each, splitting the text around
// it; read without, the comments drop out and the text runs on.
TEST(XmlDoc, ReadElementKeepsCommentsAsNodesOnlyWhenAsked)
{
    const QString text = QStringLiteral("<S>a<!--one-->b<X>c<!--two--></X>\n  <!-- three --></S>");
    struct Case {
        XmlDoc::Comments comments;
        QStringList children; // kind and value of each child of S
        int element;          // where X is among them
    };
    for (const Case& c : {Case{XmlDoc::Comments::Keep, {"text a", "comment one", "text b", "element ", "comment  three "}, 3},
                          Case{XmlDoc::Comments::Drop, {"text ab", "element "}, 1}}) {
        QXmlStreamReader reader(text);
        XmlDoc::PrepareReader(reader);
        ASSERT_TRUE(XmlDoc::ToDocumentElement(reader));
        const auto s = XmlDoc::ReadElement(reader, c.comments);
        ASSERT_TRUE(s);
        QStringList seen;
        for (int i = 0; i < s->ChildCount(); ++i) {
            const XmlNode* child = s->Child(i);
            const char* kind = child->IsElement() ? "element " : child->IsComment() ? "comment " : "text ";
            seen << QLatin1String(kind) + child->Value();
        }
        EXPECT_EQ(seen, c.children);
        // The element's first child is its text whatever follows it.
        EXPECT_EQ(s->Child(c.element)->Text(), QStringLiteral("c"));
    }
}

TEST(XmlDoc, DecodesBytesByMarkOrDeclaration)
{
    EXPECT_EQ(XmlDoc::DecodeBytes("<a>\xc3\xa9</a>"), QStringLiteral("<a>\u00e9</a>"));
    EXPECT_EQ(XmlDoc::DecodeBytes("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xe9</a>"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\u00e9</a>"));
    const QString utf16 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\u00e9</a>");
    // FF FE marks little-endian UTF-16, so the text's code units can follow as they lie in memory
    // on a little-endian host. Decoding drops the mark and keeps the declaration.
    QByteArray bytes("\xff\xfe", 2);
    bytes += QByteArray(reinterpret_cast<const char*>(utf16.utf16()), utf16.size() * 2);
    const QString decoded = XmlDoc::DecodeBytes(bytes);
    EXPECT_EQ(decoded, utf16);
    XmlDoc doc;
    ASSERT_EQ(doc.LoadXml(decoded), XmlDoc::Status::Ok);
    EXPECT_EQ(doc.DocumentElement()->Text(), QStringLiteral("\u00e9"));
}
