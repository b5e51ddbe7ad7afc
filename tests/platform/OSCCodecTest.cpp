/*
 * Exercises the OSC packet codec and the two stream framers, from literal bytes up to random
 * input. Messages are encoded and then read back by OSCMethod::Decode or, where bundles may occur,
 * by DecodePacket, which fills a vector. OSCLengthFramer and OSCSLIPFramer cut a byte stream into
 * packets through Feed, which keeps an unfinished frame for the next call. Buffered and Dropped
 * show what a framer holds and how many frames it threw away. The helpers assemble nested or
 * damaged packets by hand.
 */
#include "platform/osc/OSCCodec.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

using namespace AduroOSC;

namespace {

// Taking ints lets a call list values above 0x7F, such as 0xC0, without a cast or a narrowing
// error.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int v : values)
        out += char(v);
    return out;
}

// OSC sizes are big-endian on any host: 64 becomes 00 00 00 40. The explicit length of 4 keeps the
// zero bytes, at which a plain C string would end.
QByteArray Big32(int32_t value)
{
    char b[4];
    qToBigEndian(value, b);
    return QByteArray(b, 4);
}

// A bundle holding inner as its one element, nested depth times.
QByteArray Nest(QByteArray inner, int depth)
{
    // Each pass wraps the previous result in 20 more bytes: 8 for "#bundle" with its terminator, 8
    // for a zero time tag and 4 for the element's size. A depth of 0 returns inner unchanged.
    for (int d = 0; d < depth; ++d) {
        QByteArray bundle = QByteArray("#bundle", 8) + QByteArray(8, 0);
        bundle += Big32(int32_t(inner.size()));
        bundle += inner;
        inner = bundle;
    }
    return inner;
}

// Twelve bytes: 4 for the padded address, 4 for the tags and 4 for the integer.
QByteArray Sample() { return OSCMethod(QStringLiteral("/a"), {OSCParameter::Int32(1)}).Encode(); }

} // namespace

TEST(OSCCodec, EncodesOsc10Bytes)
{
    EXPECT_EQ(OSCMethod(QStringLiteral("/eos/key/GO"), {OSCParameter::Float32(1.0f)}).Encode(),
              QByteArray("/eos/key/GO\0,f\0\0", 16) + Bytes({0x3F, 0x80, 0, 0}));
    // Nil is told by its type tag alone and adds no argument bytes.
    EXPECT_EQ(OSCMethod(QStringLiteral("/n"), {OSCParameter::Nil()}).Encode(), QByteArray("/n\0\0,N\0\0", 8));
    // The size field counts the 5 data bytes only. The 3 zero bytes that pad them to 8 are left
    // out of it.
    EXPECT_EQ(OSCMethod(QStringLiteral("/b"), {OSCParameter::Blob(QByteArray("xyz\xC0\xDB", 5))}).Encode(),
              QByteArray("/b\0\0,b\0\0", 8) + Big32(5) + QByteArray("xyz\xC0\xDB\0\0\0", 8));
}

TEST(OSCCodec, EveryKindSurvivesTheRoundTrip)
{
    // The order here is what the tag string below spells out. 4294967301 is 2^32 + 5, so a cut to
    // 32 bits would show as 5, and 0.5 and -1.25 are exact in binary, so they can be compared for
    // equality.
    const QList<OSCParameter> all{OSCParameter::Int32(-7),
                                  OSCParameter::Float32(0.5f),
                                  OSCParameter::String(QStringLiteral("héllo")),
                                  OSCParameter::Int64(4294967301LL),
                                  OSCParameter::Double(-1.25),
                                  OSCParameter::Boolean(true),
                                  OSCParameter::Boolean(false),
                                  OSCParameter::Nil(),
                                  OSCParameter::Blob(QByteArray("\0\1\2", 3)),
                                  OSCParameter::Blob(QByteArray()),
                                  OSCParameter::String(QString())};
    const OSCMethod sent(QStringLiteral("/x/y"), all);
    const auto back = OSCMethod::Decode(sent.Encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Address, sent.Address);
    EXPECT_EQ(back->TypeTags(), QStringLiteral(",ifshdTFNbbs"));
    EXPECT_EQ(back->Parameters, all);
}

// Scripts hand over any text: whatever it is, the packet stays aligned and
// every string keeps its terminator, so the receiver can still parse it.
TEST(OSCCodec, AnyTextIsPaddedSoThePacketStaysParseable)
{
    // An OSC string ends at its first NUL, so the text with a NUL after "cut" comes back as "cut"
    // alone. 70000 characters are more than a 16-bit length could count.
    const struct {
        QString text;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("abc"), QStringLiteral("abc")},
        {QStringLiteral("abcd"), QStringLiteral("abcd")},
        {QStringLiteral("no/slash"), QStringLiteral("no/slash")},
        {QStringLiteral("cut") + QChar(0) + QStringLiteral("here"), QStringLiteral("cut")},
        {QString(70000, QLatin1Char('x')), QString(70000, QLatin1Char('x'))},
    };
    for (const auto& c : cases) {
        // The same text serves as address and as argument. For "abc" the address "/abc" fills 4
        // bytes and needs 4 more zeros, while the argument needs just one, so both ends of the
        // padding range occur.
        const QByteArray packet = OSCMethod(QLatin1Char('/') + c.text, {OSCParameter::String(c.text)}).Encode();
        EXPECT_EQ(packet.size() % 4, 0) << c.text.left(10).toStdString();
        const auto back = OSCMethod::Decode(packet);
        ASSERT_TRUE(back) << c.text.left(10).toStdString();
        EXPECT_EQ(back->Address, QLatin1Char('/') + c.expected);
        EXPECT_EQ(back->Parameters.at(0).StringValue(), c.expected);
    }
    // Sent as given, but no receiver takes an address without its "/".
    const QByteArray bare = OSCMethod(QStringLiteral("abc"), {}).Encode();
    // Without parameters the tag string is still written, as a lone "," padded to 4 bytes.
    EXPECT_EQ(bare, QByteArray("abc\0,\0\0\0", 8));
    EXPECT_FALSE(OSCMethod::Decode(bare));
}

TEST(OSCCodec, MalformedPacketsAreRefusedWhole)
{
    const QByteArray good = Sample();
    QByteArray badPad = OSCMethod(QStringLiteral("/a"), {OSCParameter::String(QStringLiteral("x"))}).Encode();
    badPad[3] = 'z'; // the address's last pad byte
    // The address and tags of these three packets are well formed, so the refusal has to come from
    // reading the blob: 64 bytes claimed with 4 present, a size of -4, and one data byte whose
    // second pad byte is 1.
    QByteArray blobTooLong = QByteArray("/b\0\0,b\0\0", 8) + Big32(64) + QByteArray(4, 0);
    QByteArray blobNegative = QByteArray("/b\0\0,b\0\0", 8) + Big32(-4) + QByteArray(4, 0);
    QByteArray blobBadPad = QByteArray("/b\0\0,b\0\0", 8) + Big32(1) + QByteArray("x\0\1\0", 4);
    const QByteArray bundleHead = QByteArray("#bundle", 8) + QByteArray(8, 0);
    // 0x7FFFFFFF is the largest signed 32-bit length, so adding it to a 32-bit offset before
    // checking would overflow. The last case is one level past the depth that the next test
    // accepts.
    const struct {
        const char* name;
        QByteArray packet;
    } cases[] = {
        {"empty", QByteArray()},
        {"truncated argument", good.left(good.size() - 4)},
        {"trailing bytes", good + QByteArray(4, 0)},
        {"size not a multiple of four", good + QByteArray(1, 0)},
        {"no leading slash", QByteArray("a\0\0\0,\0\0\0", 8)},
        {"unknown tag", QByteArray("/a\0\0,x\0\0", 8)},
        {"unterminated address", QByteArray("/abc", 4)},
        {"non-zero pad", badPad},
        {"blob past the end", blobTooLong},
        {"blob of negative size", blobNegative},
        {"blob with a bad pad", blobBadPad},
        {"bundle element 0x7FFFFFFF long", bundleHead + Big32(0x7FFFFFFF) + good},
        {"bundle element of length zero", bundleHead + Big32(0)},
        {"bundle element not aligned", bundleHead + Big32(3) + good},
        {"bundle with a truncated time tag", QByteArray("#bundle", 8) + QByteArray(4, 0)},
        {"bundle holding a bad message", bundleHead + Big32(8) + QByteArray("/a\0\0,x\0\0", 8)},
        {"bundles nested too deep", Nest(good, kMaxBundleDepth + 1)},
    };
    for (const auto& c : cases) {
        // The vector starts with one message, so the size of 1 shows that a refused packet neither
        // clears the output nor leaves part of a bundle in it.
        std::vector<OSCMethod> out{OSCMethod(QStringLiteral("/kept"), {})};
        EXPECT_FALSE(DecodePacket(c.packet, out)) << c.name;
        EXPECT_EQ(out.size(), 1u) << c.name;
    }
}

TEST(OSCCodec, BundlesUnpackInOrderUpToTheDepthLimit)
{
    const QByteArray inner = EncodeBundle({OSCMethod(QStringLiteral("/1"), {}), OSCMethod(QStringLiteral("/2"), {})});
    // The inner bundle comes before a plain message, so /1, /2, /3 in the result means that nested
    // elements are unpacked where they stand.
    QByteArray outer = QByteArray("#bundle", 8) + QByteArray(8, 0);
    outer += Big32(int32_t(inner.size())) + inner;
    const QByteArray third = OSCMethod(QStringLiteral("/3"), {OSCParameter::Int32(3)}).Encode();
    outer += Big32(int32_t(third.size())) + third;

    std::vector<OSCMethod> out;
    ASSERT_TRUE(DecodePacket(outer, out));
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].Address, QStringLiteral("/1"));
    EXPECT_EQ(out[1].Address, QStringLiteral("/2"));
    EXPECT_EQ(out[2].Address, QStringLiteral("/3"));

    out.clear();
    // The limit is inclusive: exactly kMaxBundleDepth levels still decode.
    EXPECT_TRUE(DecodePacket(Nest(Sample(), kMaxBundleDepth), out));
    EXPECT_EQ(out.size(), 1u);
}

TEST(OSCCodec, LengthFramesSplitAnywhereAndResyncAfterAnImpossibleLength)
{
    const QByteArray a = Sample();
    const QByteArray b = OSCMethod(QStringLiteral("/bb"), {OSCParameter::String(QStringLiteral("two"))}).Encode();
    // The prefix counts the payload and not itself: the 12-byte sample becomes 00 00 00 0C and the
    // packet, 16 bytes in all.
    EXPECT_EQ(OSCLengthFramer::Frame(a), Big32(int32_t(a.size())) + a);

    const QByteArray stream = OSCLengthFramer::Frame(a) + OSCLengthFramer::Frame(b);
    OSCLengthFramer framer;
    QList<QByteArray> got;
    // Feeding single bytes cuts both prefixes and both payloads at every possible place.
    for (const char c : stream)
        got += framer.Feed(QByteArray(1, c));
    EXPECT_EQ(got, (QList<QByteArray>{a, b}));
    EXPECT_EQ(framer.Buffered(), 0);

    for (const int32_t bad : {0x7FFFFFFF, int32_t(kMaxStreamFrame + 1), -1}) {
        OSCLengthFramer f;
        // An impossible length discards the whole buffer, the 100 bytes behind the prefix
        // included, since this framing has no marker to search for. Reading starts afresh with the
        // next Feed, which here begins at a frame's start.
        EXPECT_TRUE(f.Feed(Big32(bad) + QByteArray(100, 'x')).isEmpty());
        EXPECT_EQ(f.Dropped(), 1);
        EXPECT_EQ(f.Buffered(), 0);
        EXPECT_EQ(f.Feed(OSCLengthFramer::Frame(a)), QList<QByteArray>{a});
    }

    // A frame right at the cap is still whole.
    OSCLengthFramer big;
    const QByteArray largest(kMaxStreamFrame, 'y');
    EXPECT_EQ(big.Feed(OSCLengthFramer::Frame(largest)), QList<QByteArray>{largest});
}

TEST(OSCCodec, SlipFramesEscapeAndAnEndlessStreamStaysBounded)
{
    // The literal is split because a hex escape swallows every hex digit after it, and b and c are
    // hex digits.
    const QByteArray payload("a\xC0"
                             "b\xDB"
                             "c",
                             5);
    const QByteArray framed = OSCSLIPFramer::Frame(payload);
    // Inside a frame C0 is written as DB DC and DB as DB DD, so a payload byte cannot pass for
    // END. The 5 bytes grow to 9: two for the escapes and two for the END on either side.
    EXPECT_EQ(framed, QByteArray("\xC0"
                                 "a\xDB\xDC"
                                 "b\xDB\xDD"
                                 "c\xC0",
                                 9));

    OSCSLIPFramer framer;
    QList<QByteArray> got;
    // Two frames back to back put END next to END, and the empty frame between them must not be
    // returned.
    for (const char c : framed + framed)
        got += framer.Feed(QByteArray(1, c));
    EXPECT_EQ(got, (QList<QByteArray>{payload, payload}));

    // A peer that never sends END: the buffer stops at the cap, the runaway
    // frame is dropped at the next END, and the stream carries on.
    OSCSLIPFramer endless;
    const QByteArray chunk(64 * 1024, 'z');
    for (int i = 0; i < 48; ++i) {
        EXPECT_TRUE(endless.Feed(chunk).isEmpty());
        EXPECT_LE(endless.Buffered(), kMaxStreamFrame);
    }
    // The 48 chunks make 3 MiB. The runaway frame counts once, not again for each chunk after the
    // cap was reached.
    EXPECT_EQ(endless.Dropped(), 1);
    EXPECT_TRUE(endless.Feed(QByteArray(1, char(0xC0))).isEmpty());
    EXPECT_EQ(endless.Feed(framed), QList<QByteArray>{payload});

    OSCSLIPFramer badEscape;
    // DB must be followed by DC or DD. Here q follows, so that frame is dropped, while the good
    // one in the same Feed still comes out.
    EXPECT_EQ(badEscape.Feed(QByteArray("\xC0x\xDBq\xC0", 5) + framed), QList<QByteArray>{payload});
    EXPECT_EQ(badEscape.Dropped(), 1);
}

// Random bytes and mutated real packets through every entry point: nothing
// may crash, and the framers may hold no more than one capped frame.
TEST(OSCCodec, RandomPacketsNeverCrashOrGrowTheBuffers)
{
    // The fixed seed repeats the same bytes on each run with the same standard library, so a
    // failing n can be reproduced.
    std::mt19937 rng(58);
    std::uniform_int_distribution<int> byte(0, 255);
    const QByteArray seeds[] = {
        Sample(),
        EncodeBundle({OSCMethod(QStringLiteral("/s"), {OSCParameter::String(QStringLiteral("text"))}),
                      OSCMethod(QStringLiteral("/b"), {OSCParameter::Blob(QByteArray(9, 'q'))})}),
        Nest(Sample(), 3),
    };
    // Both framers live through the whole loop, so what one packet leaves behind meets the next.
    OSCLengthFramer lengths;
    OSCSLIPFramer slip;
    for (int n = 0; n < 10000; ++n) {
        QByteArray packet;
        if (n % 2 == 0) {
            packet.resize(std::uniform_int_distribution<int>(0, 96)(rng));
            for (char& c : packet)
                c = char(byte(rng));
        } else {
            // n is odd here, yet n % 3 reaches all three seeds: 1, 0 and 2 for n = 1, 3 and 5.
            packet = seeds[n % 3];
            for (int k = 0; k < 3; ++k)
                packet[std::uniform_int_distribution<int>(0, int(packet.size()) - 1)(rng)] = char(byte(rng));
        }
        std::vector<OSCMethod> out;
        DecodePacket(packet, out);
        for (const QByteArray& p : lengths.Feed(packet))
            DecodePacket(p, out);
        for (const QByteArray& p : slip.Feed(packet))
            DecodePacket(p, out);
        // The extra 4 allow for the length prefix, which is buffered along with its frame.
        ASSERT_LE(lengths.Buffered(), kMaxStreamFrame + 4);
        ASSERT_LE(slip.Buffered(), kMaxStreamFrame);
    }
}
