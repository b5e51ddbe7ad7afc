/*
 * Feeds RTF bytes to ReadRtf and checks the text, character formats and alignment in the resulting
 * QTextDocument, then checks that input which is not RTF is refused and the old content goes.
 */
#include "platform/files/RtfReader.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

QTextCharFormat formatAt(const QTextDocument& doc, const QString& word)
{
    // A fragment is a run of one format, so a word split by a format change is not found and the
    // default format comes back.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(word))
                return it.fragment().charFormat();
    return {};
}

TEST(RtfReaderTest, ReadsParagraphsStylesAndAlignment)
{
    // One blank after a control word only ends it, so of the two before "and" one is text. \fs
    // counts half points: 32 gives 16.0.
    const QByteArray rtf
        = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Helvetica;}}{\\colortbl;\\red255\\green0\\blue0;}"
          "\\pard\\qc\\b\\fs32 Title\\b0\\par\n\\pard\\ql\\fs20 Plain \\i slanted\\i0  and \\ul marked\\ulnone . Caf\\'e9\\par}";
    QTextDocument doc;
    ASSERT_TRUE(ReadRtf(rtf, &doc));
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("Title\nPlain slanted and marked. Caf\u00e9\n"));
    EXPECT_EQ(doc.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(formatAt(doc, "Title").fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(formatAt(doc, "Title").fontPointSize(), 16.0);
    EXPECT_TRUE(formatAt(doc, "slanted").fontItalic());
    EXPECT_TRUE(formatAt(doc, "marked").fontUnderline());
    EXPECT_FALSE(formatAt(doc, "Plain").fontItalic());
    EXPECT_FALSE(doc.toPlainText().contains("red255"));
}

TEST(RtfReaderTest, RefusesTextThatIsNotRtf)
{
    QTextDocument doc;
    doc.setPlainText("old");
    EXPECT_FALSE(ReadRtf("just text", &doc));
    EXPECT_TRUE(doc.isEmpty());
}

} // namespace
