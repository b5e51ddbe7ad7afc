/*
 * Converts bytes to text and back in Mac OS Roman and Windows-1252. Known characters pin down
 * single table entries, and a round trip over all 256 byte values shows that nothing is lost. The
 * last test covers text that the encodings cannot hold, and empty input.
 */
#include "platform/text/TextCodecs.h"

#include <gtest/gtest.h>

namespace {

QByteArray allBytes()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

TEST(TextCodecs, MacRomanKnownCharacters)
{
    // A UTF-8 é (C3 A9) read as Mac OS Roman shows as √©.
    EXPECT_EQ(TextCodecs::DecodeMacRoman(QByteArray("caf\xC3\xA9")), QStringLiteral("caf\u221A\u00A9"));
    EXPECT_EQ(TextCodecs::DecodeMacRoman(QByteArray("\x8E\x80\xA5\xD2\xD3\xDB\xF0\xFF")),
              QStringLiteral("\u00E9\u00C4\u2022\u201C\u201D\u20AC\uF8FF\u02C7"));
    EXPECT_EQ(TextCodecs::EncodeMacRoman(QStringLiteral("\u00E9t\u00E9 \u2122")), QByteArray("\x8Et\x8E \xAA"));
}

TEST(TextCodecs, Windows1252KnownCharacters)
{
    EXPECT_EQ(TextCodecs::DecodeWindows1252(QByteArray("\x80\x85\x93\x94\xE9\xFF")),
              QStringLiteral("\u20AC\u2026\u201C\u201D\u00E9\u00FF"));
    // Windows-1252 assigns no character to these five bytes. They decode to the control characters
    // of the same value, without which the full round trip below would lose them.
    EXPECT_EQ(TextCodecs::DecodeWindows1252(QByteArray("\x81\x8D\x8F\x90\x9D")),
              QStringLiteral("\u0081\u008D\u008F\u0090\u009D"));
    // The literal is in two pieces because "\x805" would take the 5 as another hex digit.
    EXPECT_EQ(TextCodecs::EncodeWindows1252(QStringLiteral("\u20AC5 caf\u00E9")), QByteArray("\x80"
                                                                                             "5 caf\xE9"));
}

TEST(TextCodecs, EveryByteSurvivesARoundTrip)
{
    const QByteArray bytes = allBytes();
    const QString mac = TextCodecs::DecodeMacRoman(bytes);
    const QString win = TextCodecs::DecodeWindows1252(bytes);
    ASSERT_EQ(mac.size(), 256);
    ASSERT_EQ(win.size(), 256);
    EXPECT_EQ(TextCodecs::EncodeMacRoman(mac), bytes);
    EXPECT_EQ(TextCodecs::EncodeWindows1252(win), bytes);
    // ASCII is ASCII in both.
    EXPECT_EQ(mac.left(128), QString::fromLatin1(bytes.left(128)));
    EXPECT_EQ(win.left(128), QString::fromLatin1(bytes.left(128)));
    // Each high byte is a different character.
    EXPECT_EQ(QSet<QChar>(mac.begin(), mac.end()).size(), 256);
    // 256 different characters mean that no two bytes share one, so encoding has a single byte to
    // go back to.
    EXPECT_EQ(QSet<QChar>(win.begin(), win.end()).size(), 256);
}

TEST(TextCodecs, UnmappableCharactersBecomeTheReplacement)
{
    // Characters outside the encoding, one surrogate pair (emoji) included, give one byte each.
    EXPECT_EQ(TextCodecs::EncodeMacRoman(QStringLiteral("a\u0416b\U0001F600")), QByteArray("a?b?"));
    // The square root sign exists in Mac OS Roman but not here, so it becomes the replacement
    // passed in place of the default question mark.
    EXPECT_EQ(TextCodecs::EncodeWindows1252(QStringLiteral("\u221A"), '_'), QByteArray("_"));
    EXPECT_EQ(TextCodecs::EncodeMacRoman(QString()), QByteArray());
    EXPECT_EQ(TextCodecs::DecodeWindows1252(QByteArray()), QString());
}

} // namespace
