#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

// The OSC 1.0 wire form: typed arguments, messages, bundles and the two TCP
// framings. Everything read from the network passes through here, so every
// length, pad and nesting level is checked before it is trusted; what does not
// fit is refused, never half-read.
namespace AduroOSC {

// The largest payload one UDP datagram can carry.
constexpr qsizetype kMaxUDPPacket = 65507;
// A TCP frame or SLIP buffer that grows past this is a broken or hostile peer:
// the framer drops it and waits for the next frame.
constexpr qsizetype kMaxStreamFrame = 1024 * 1024;
// Bundles nest at most this deep; deeper ones are dropped whole.
constexpr int kMaxBundleDepth = 8;

enum class OSCType : char {
    Int32 = 'i',
    Float32 = 'f',
    String = 's',
    Int64 = 'h',
    Double = 'd',
    True = 'T',
    False = 'F',
    Nil = 'N',
    Blob = 'b',
};

class OSCParameter {
public:
    OSCParameter() = default;
    static OSCParameter Int32(int32_t value);
    static OSCParameter Float32(float value);
    static OSCParameter String(const QString& value);
    static OSCParameter Int64(int64_t value);
    static OSCParameter Double(double value);
    static OSCParameter Boolean(bool value);
    static OSCParameter Nil();
    static OSCParameter Blob(const QByteArray& value);

    OSCType Type() const { return mType; }
    char TypeTag() const { return char(mType); }
    int32_t Int32Value() const { return int32_t(mInteger); }
    int64_t Int64Value() const { return mInteger; }
    float Float32Value() const { return float(mReal); }
    double DoubleValue() const { return mReal; }
    QString StringValue() const { return mText; }
    QByteArray BlobValue() const { return mBlob; }
    bool BooleanValue() const { return mType == OSCType::True; }

    bool operator==(const OSCParameter& other) const = default;

private:
    OSCType mType = OSCType::Nil;
    int64_t mInteger = 0;
    double mReal = 0;
    QString mText;
    QByteArray mBlob;
};

// One message: an address and its arguments in order.
class OSCMethod {
public:
    OSCMethod() = default;
    OSCMethod(const QString& address, QList<OSCParameter> parameters) : Address(address), Parameters(std::move(parameters)) {}

    QString Address;
    QList<OSCParameter> Parameters;

    // ",": followed by one tag per argument.
    QString TypeTags() const;
    // Texts go out as UTF-8 cut at their first NUL (OSC strings cannot hold
    // one) and padded to four bytes; the address is sent as given, even
    // without a leading "/", since scripts may build any text.
    QByteArray Encode() const;
    // One message alone (no bundle); none for anything malformed.
    static std::optional<OSCMethod> Decode(const QByteArray& packet);
};

// The receiving side's one handler form: the delegate's Name is the address
// the message came on.
struct OSCMethodDelegate {
    QString Name;
};

// A message or a bundle, bundles unpacked in order. False, with nothing added
// to out, when any part of the packet is malformed or nests too deep: a packet
// is taken whole or not at all.
bool DecodePacket(const QByteArray& packet, std::vector<OSCMethod>& out);
// A bundle of the given messages, time tag "immediately".
QByteArray EncodeBundle(const QList<OSCMethod>& methods);

// OSC 1.0 over TCP: every packet is preceded by its length, 4 bytes
// big-endian.
class OSCLengthFramer {
public:
    static QByteArray Frame(const QByteArray& packet);
    // The complete packets the new bytes finish. A length above the cap, or
    // negative, cannot be a real frame: the buffer is dropped and reading
    // starts over with the next bytes.
    QList<QByteArray> Feed(const QByteArray& bytes);
    qsizetype Buffered() const { return mBuffer.size(); }
    int64_t Dropped() const { return mDropped; }

private:
    QByteArray mBuffer;
    int64_t mDropped = 0;
};

// OSC 1.1 over TCP: SLIP, every packet between END bytes (0xC0) with END and
// ESC (0xDB) escaped.
class OSCSLIPFramer {
public:
    static QByteArray Frame(const QByteArray& packet);
    // The complete packets the new bytes finish. A frame growing past the cap
    // is dropped up to the next END, which resynchronises the stream; a bad
    // escape drops its frame.
    QList<QByteArray> Feed(const QByteArray& bytes);
    qsizetype Buffered() const { return mBuffer.size(); }
    int64_t Dropped() const { return mDropped; }

private:
    QByteArray mBuffer;
    bool mEscaped = false;
    bool mDiscarding = false;
    int64_t mDropped = 0;
};

} // namespace AduroOSC
