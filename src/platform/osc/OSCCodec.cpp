/*
 * Turns messages and bundles into OSC bytes and back, and cuts a TCP byte stream into packets.
 * Decoding runs from DecodePacket through the recursive DecodeElement to DecodeMessage, which
 * pulls its fields out of a bounds-checked Reader; a failure at any level discards the whole
 * packet. Encoding appends to one growing byte array whose size is a multiple of four between
 * fields, which the padding relies on. The two framers ignore what a packet contains and keep
 * unfinished input between Feed calls, so each stream needs a framer of its own.
 */
#include "platform/osc/OSCCodec.h"

#include <QtEndian>
#include <cstring>

namespace AduroOSC {

namespace {

// Seven characters; the NUL that QByteArray keeps behind them is the eighth byte IsBundle
// compares. EncodeBundle has to append that NUL itself, since it is not part of the size.
const QByteArray kBundleTag = QByteArrayLiteral("#bundle");

// Writes at least one NUL, then fills up to a multiple of four: "abc" takes 4 bytes, "abcd" takes
// 8. The fill is counted on the whole buffer, so out must already be aligned when this is called.
void AppendPadded(QByteArray& out, const QByteArray& text)
{
    const qsizetype nul = text.indexOf(char(0));
    out += nul < 0 ? text : text.left(nul);
    out += char(0);
    while (out.size() % 4 != 0)
        out += char(0);
}

template <typename T>
void AppendBig(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Reads the packet front to back; any step past the end or over a non-zero
// pad byte marks the whole read as failed.
class Reader {
public:
    Reader(const char* data, qsizetype size) : mData(data), mSize(size) {}

    bool AtEnd() const { return mPos == mSize; }
    qsizetype Remaining() const { return mSize - mPos; }
    const char* Here() const { return mData + mPos; }

    // Reads a NUL-terminated text and its padding. The search stops at the end of the packet, so a
    // text without a terminator fails instead of running on.
    std::optional<QByteArray> Padded()
    {
        const void* nul = std::memchr(mData + mPos, 0, size_t(mSize - mPos));
        if (!nul)
            return std::nullopt;
        const qsizetype end = static_cast<const char*>(nul) - mData;
        QByteArray text(mData + mPos, end - mPos);
        if (!SkipPad(end + 1))
            return std::nullopt;
        return text;
    }

    template <typename T>
    std::optional<T> Big()
    {
        if (Remaining() < qsizetype(sizeof(T)))
            return std::nullopt;
        const T value = qFromBigEndian<T>(mData + mPos);
        mPos += sizeof(T);
        return value;
    }

    std::optional<QByteArray> Blob()
    {
        const auto size = Big<int32_t>();
        // Checked before the copy, so a false length can neither read past the packet nor cause a
        // large allocation.
        if (!size || *size < 0 || *size > Remaining())
            return std::nullopt;
        QByteArray data(mData + mPos, *size);
        if (!SkipPad(mPos + *size))
            return std::nullopt;
        return data;
    }

    bool Skip(qsizetype n)
    {
        if (n < 0 || n > Remaining())
            return false;
        mPos += n;
        return true;
    }

private:
    // Moves to the next multiple of four from end, every byte on the way zero.
    bool SkipPad(qsizetype end)
    {
        // Rounds up: an end of 5 gives 8 and bytes 5 to 7 must be zero, while an end of 8 stays at
        // 8 with nothing to check. Offsets count from the start of the data, so that start has to
        // be a field boundary.
        const qsizetype next = (end + 3) & ~qsizetype(3);
        if (next > mSize)
            return false;
        for (qsizetype p = end; p < next; ++p) {
            if (mData[p] != 0)
                return false;
        }
        mPos = next;
        return true;
    }

    const char* mData;
    qsizetype mSize;
    // Stays within 0 to mSize, because each move is checked first; Remaining is therefore never
    // negative.
    qsizetype mPos = 0;
};

std::optional<OSCMethod> DecodeMessage(const char* data, qsizetype size)
{
    if (size % 4 != 0)
        return std::nullopt;
    Reader in(data, size);
    const auto address = in.Padded();
    // Stricter than Encode, which writes an address without the leading slash; such a message is
    // refused when read back.
    if (!address || !address->startsWith('/'))
        return std::nullopt;
    OSCMethod method;
    method.Address = QString::fromUtf8(*address);
    // OSC 1.0 lets a message without a type tag string stand for no
    // arguments; older senders still do that.
    if (in.AtEnd())
        return method;
    const auto tags = in.Padded();
    if (!tags || !tags->startsWith(','))
        return std::nullopt;
    // Starts at 1 to step over the comma. Tags and argument data advance together, each tag
    // deciding how many bytes the reader takes.
    for (qsizetype t = 1; t < tags->size(); ++t) {
        switch (OSCType(tags->at(t))) {
        case OSCType::Int32: {
            const auto v = in.Big<int32_t>();
            if (!v)
                return std::nullopt;
            method.Parameters << OSCParameter::Int32(*v);
            break;
        }
        case OSCType::Float32: {
            const auto bits = in.Big<uint32_t>();
            if (!bits)
                return std::nullopt;
            float f;
            // The bytes are swapped as an integer and only then copied into the float, so the
            // exact bit pattern survives.
            std::memcpy(&f, &*bits, sizeof f);
            method.Parameters << OSCParameter::Float32(f);
            break;
        }
        case OSCType::String: {
            const auto text = in.Padded();
            if (!text)
                return std::nullopt;
            method.Parameters << OSCParameter::String(QString::fromUtf8(*text));
            break;
        }
        case OSCType::Int64: {
            const auto v = in.Big<int64_t>();
            if (!v)
                return std::nullopt;
            method.Parameters << OSCParameter::Int64(*v);
            break;
        }
        case OSCType::Double: {
            const auto bits = in.Big<uint64_t>();
            if (!bits)
                return std::nullopt;
            double d;
            std::memcpy(&d, &*bits, sizeof d);
            method.Parameters << OSCParameter::Double(d);
            break;
        }
        case OSCType::Blob: {
            const auto blob = in.Blob();
            if (!blob)
                return std::nullopt;
            method.Parameters << OSCParameter::Blob(*blob);
            break;
        }
        case OSCType::True: method.Parameters << OSCParameter::Boolean(true); break;
        case OSCType::False: method.Parameters << OSCParameter::Boolean(false); break;
        case OSCType::Nil: method.Parameters << OSCParameter::Nil(); break;
        // The size of an unknown argument cannot be told, so nothing after it could be located
        // either.
        default: return std::nullopt;
        }
    }
    // Bytes that no tag accounts for make the message malformed.
    if (!in.AtEnd())
        return std::nullopt;
    return method;
}

bool IsBundle(const char* data, qsizetype size) { return size >= 8 && std::memcmp(data, kBundleTag.constData(), 8) == 0; }

// Appends the messages of one element to out, depth first and in packet order. On failure out may
// already hold some of them; DecodePacket hides that from its callers.
bool DecodeElement(const char* data, qsizetype size, int depth, std::vector<OSCMethod>& out)
{
    if (!IsBundle(data, size)) {
        auto method = DecodeMessage(data, size);
        if (!method)
            return false;
        out.push_back(std::move(*method));
        return true;
    }
    // The outermost bundle has depth 0, so eight levels (0 to 7) pass and a ninth is refused. A
    // plain message inside the eighth is still read, as it returned above.
    if (depth >= kMaxBundleDepth || size % 4 != 0)
        return false;
    Reader in(data, size);
    // Eight bytes of tag and eight of time tag. The time is not looked at, so bundled messages are
    // never held back for later. A bundle of just these 16 bytes is valid and yields no message.
    if (!in.Skip(16))
        return false;
    while (!in.AtEnd()) {
        const auto length = in.Big<int32_t>();
        if (!length || *length <= 0 || *length % 4 != 0 || *length > in.Remaining())
            return false;
        const char* element = in.Here();
        // Cannot fail, as the length was compared with Remaining above. Moving on first leaves
        // this reader at the next element while the recursion works on its own range.
        in.Skip(*length);
        if (!DecodeElement(element, *length, depth + 1, out))
            return false;
    }
    return true;
}

} // namespace

OSCParameter OSCParameter::Int32(int32_t value)
{
    OSCParameter p;
    p.mType = OSCType::Int32;
    p.mInteger = value;
    return p;
}

OSCParameter OSCParameter::Float32(float value)
{
    OSCParameter p;
    p.mType = OSCType::Float32;
    // Widening a float to double is exact, so Float32Value gives back the same number.
    p.mReal = value;
    return p;
}

OSCParameter OSCParameter::String(const QString& value)
{
    OSCParameter p;
    p.mType = OSCType::String;
    p.mText = value;
    return p;
}

OSCParameter OSCParameter::Int64(int64_t value)
{
    OSCParameter p;
    p.mType = OSCType::Int64;
    p.mInteger = value;
    return p;
}

OSCParameter OSCParameter::Double(double value)
{
    OSCParameter p;
    p.mType = OSCType::Double;
    p.mReal = value;
    return p;
}

OSCParameter OSCParameter::Boolean(bool value)
{
    OSCParameter p;
    // The tag alone carries the value; a boolean has no argument bytes in the packet.
    p.mType = value ? OSCType::True : OSCType::False;
    return p;
}

OSCParameter OSCParameter::Nil() { return OSCParameter(); }

OSCParameter OSCParameter::Blob(const QByteArray& value)
{
    OSCParameter p;
    p.mType = OSCType::Blob;
    p.mBlob = value;
    return p;
}

QString OSCMethod::TypeTags() const
{
    QString tags = QStringLiteral(",");
    for (const OSCParameter& p : Parameters)
        tags += QLatin1Char(p.TypeTag());
    return tags;
}

// The arguments must be written in the order of their tags, since the decoder pairs them by
// position. An address "/a" with one Int32 gives 4 + 4 + 4 = 12 bytes.
QByteArray OSCMethod::Encode() const
{
    QByteArray out;
    AppendPadded(out, Address.toUtf8());
    AppendPadded(out, TypeTags().toLatin1());
    for (const OSCParameter& p : Parameters) {
        switch (p.Type()) {
        case OSCType::Int32: AppendBig(out, p.Int32Value()); break;
        case OSCType::Float32: {
            const float f = p.Float32Value();
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            AppendBig(out, bits);
            break;
        }
        case OSCType::String: AppendPadded(out, p.StringValue().toUtf8()); break;
        case OSCType::Int64: AppendBig(out, p.Int64Value()); break;
        case OSCType::Double: {
            const double d = p.DoubleValue();
            uint64_t bits;
            std::memcpy(&bits, &d, sizeof bits);
            AppendBig(out, bits);
            break;
        }
        case OSCType::Blob: {
            const QByteArray blob = p.BlobValue();
            // The length counts the data without its padding: a blob of 5 bytes is written as 4 +
            // 5 + 3 = 12.
            AppendBig(out, int32_t(blob.size()));
            out += blob;
            while (out.size() % 4 != 0)
                out += char(0);
            break;
        }
        case OSCType::True:
        case OSCType::False:
        case OSCType::Nil: break;
        }
    }
    return out;
}

std::optional<OSCMethod> OSCMethod::Decode(const QByteArray& packet) { return DecodeMessage(packet.constData(), packet.size()); }

bool DecodePacket(const QByteArray& packet, std::vector<OSCMethod>& out)
{
    // Collected apart from out, so a packet that fails at its last element leaves the caller's
    // list untouched.
    std::vector<OSCMethod> methods;
    if (packet.isEmpty() || !DecodeElement(packet.constData(), packet.size(), 0, methods))
        return false;
    for (OSCMethod& m : methods)
        out.push_back(std::move(m));
    return true;
}

QByteArray EncodeBundle(const QList<OSCMethod>& methods)
{
    QByteArray out = kBundleTag;
    out += char(0);
    AppendBig(out, uint64_t(1));
    for (const OSCMethod& m : methods) {
        // Encode returns a multiple of four, as DecodeElement demands of each element. One 8-byte
        // message makes a bundle of 16 + 4 + 8 = 28 bytes.
        const QByteArray element = m.Encode();
        AppendBig(out, int32_t(element.size()));
        out += element;
    }
    return out;
}

QByteArray OSCLengthFramer::Frame(const QByteArray& packet)
{
    QByteArray out;
    AppendBig(out, int32_t(packet.size()));
    out += packet;
    return out;
}

QList<QByteArray> OSCLengthFramer::Feed(const QByteArray& bytes)
{
    mBuffer += bytes;
    QList<QByteArray> packets;
    qsizetype pos = 0;
    // Takes out as many frames as have fully arrived. After a length of 4, its four bytes and two
    // bytes more, one packet is returned and the two bytes wait for the next call.
    while (mBuffer.size() - pos >= 4) {
        const int32_t length = qFromBigEndian<int32_t>(mBuffer.constData() + pos);
        if (length < 0 || length > kMaxStreamFrame) {
            // No way to find the next frame in a stream whose length is
            // garbage: start over with whatever comes next.
            ++mDropped;
            mBuffer.clear();
            // Packets completed earlier in this same call are still handed over.
            return packets;
        }
        // The length prefix stays in the buffer and is read again once more bytes are there.
        if (mBuffer.size() - pos - 4 < length)
            break;
        packets << mBuffer.mid(pos + 4, length);
        pos += 4 + length;
    }
    // Removed once at the end, so many small frames in one read do not shift the buffer each time.
    mBuffer.remove(0, pos);
    return packets;
}

namespace {
// Cast to char because the loops compare them with plain chars; where char is signed, the int 0xC0
// would never equal such a byte.
constexpr char kEnd = char(0xC0);
constexpr char kEsc = char(0xDB);
constexpr char kEscEnd = char(0xDC);
constexpr char kEscEsc = char(0xDD);
} // namespace

// The bytes 01 C0 02 go out as C0 01 DB DC 02 C0. The leading END closes off stray bytes that the
// receiver may still hold.
QByteArray OSCSLIPFramer::Frame(const QByteArray& packet)
{
    QByteArray out;
    out.reserve(packet.size() + 2);
    out += kEnd;
    for (const char c : packet) {
        if (c == kEnd) {
            out += kEsc;
            out += kEscEnd;
        } else if (c == kEsc) {
            out += kEsc;
            out += kEscEsc;
        } else {
            out += c;
        }
    }
    out += kEnd;
    return out;
}

// A small state machine run byte by byte. Its state lives in members, so a frame, or even an
// escape pair, may be split between two calls.
QList<QByteArray> OSCSLIPFramer::Feed(const QByteArray& bytes)
{
    QList<QByteArray> packets;
    for (const char c : bytes) {
        if (c == kEnd) {
            // Two ENDs in a row, one closing a frame and one opening the next, leave the buffer
            // empty and must not produce an empty packet.
            if (!mDiscarding && !mBuffer.isEmpty())
                packets << mBuffer;
            mBuffer.clear();
            mEscaped = false;
            mDiscarding = false;
            continue;
        }
        if (mDiscarding)
            continue;
        char value = c;
        if (mEscaped) {
            mEscaped = false;
            if (c == kEscEnd) {
                value = kEnd;
            } else if (c == kEscEsc) {
                value = kEsc;
            } else {
                ++mDropped;
                // Later bytes are skipped until the next END, so a bad frame counts as dropped
                // once.
                mDiscarding = true;
                mBuffer.clear();
                continue;
            }
        } else if (c == kEsc) {
            mEscaped = true;
            continue;
        }
        // Counts unescaped bytes: a frame of exactly the cap passes, and one byte more drops it.
        if (mBuffer.size() >= kMaxStreamFrame) {
            ++mDropped;
            mDiscarding = true;
            mBuffer.clear();
            mBuffer.squeeze();
            continue;
        }
        mBuffer += value;
    }
    return packets;
}

} // namespace AduroOSC
