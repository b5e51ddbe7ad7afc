/*
 * Converts OSC messages to packet bytes and back. Encode writes the address, the type tag string
 * and then the argument bytes; Decode reads them in the same order with one moving position, and
 * succeeds only when that position ends exactly at the packet's end. Strings are zero-terminated
 * and padded to four bytes, numbers are big-endian, so each part starts on a multiple of four. An
 * argument's tag decides which of its value fields is used.
 */
#include "devices/OSCMessage.h"

#include <QtEndian>
#include <cstring>

namespace ORV_OSC {

namespace {

// The closing zero comes before the padding, so a text that already fills four bytes grows by four
// more: "/abc" takes 8 bytes, "abc" takes 4. The loop measures the whole of out, so out must be
// aligned on entry.
void appendPadded(QByteArray& out, const QByteArray& text)
{
    out += text;
    out += char(0);
    while (out.size() % 4 != 0)
        out += char(0);
}

template <typename T>
void appendBig(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToBigEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

// Reads a padded string at pos; none when it runs past the end.
std::optional<QByteArray> readPadded(const QByteArray& in, qsizetype& pos)
{
    const qsizetype end = in.indexOf(char(0), pos);
    if (end < 0)
        return std::nullopt;
    QByteArray text = in.mid(pos, end - pos);
    // Steps over the closing zero and its padding: an end of 3 gives 4, an end of 4 gives 8. The
    // padding bytes themselves are not checked.
    pos = (end + 4) & ~qsizetype(3);
    if (pos > in.size())
        return std::nullopt;
    return text;
}

} // namespace

OSCMessage::Argument OSCMessage::Argument::String(const QString& value)
{
    Argument a;
    a.tag = 's';
    a.text = value;
    return a;
}

OSCMessage::Argument OSCMessage::Argument::Float(float value)
{
    Argument a;
    a.tag = 'f';
    a.f = value;
    return a;
}

OSCMessage::Argument OSCMessage::Argument::Int32(int32_t value)
{
    Argument a;
    a.tag = 'i';
    a.i = value;
    return a;
}

OSCMessage::Argument OSCMessage::Argument::Int64(int64_t value)
{
    Argument a;
    a.tag = 'h';
    a.h = value;
    return a;
}

OSCMessage::Argument OSCMessage::Argument::Nil() { return Argument{}; }

OSCMessage::Argument OSCMessage::Argument::Boolean(bool value)
{
    Argument a;
    a.tag = value ? 'T' : 'F';
    return a;
}

QString OSCMessage::TypeTags() const
{
    QString tags = QStringLiteral(",");
    for (const Argument& a : Arguments)
        tags += QLatin1Char(a.tag);
    return tags;
}

QByteArray OSCMessage::Encode() const
{
    QByteArray out;
    appendPadded(out, Address.toUtf8());
    appendPadded(out, TypeTags().toLatin1());
    for (const Argument& a : Arguments) {
        switch (a.tag) {
        case 's': appendPadded(out, a.text.toUtf8()); break;
        case 'f': {
            uint32_t bits;
            // The float's bits travel as an integer of the same size, so the byte order is changed
            // on plain bits.
            std::memcpy(&bits, &a.f, sizeof bits);
            appendBig(out, bits);
            break;
        }
        case 'i': appendBig(out, a.i); break;
        case 'h': appendBig(out, a.h); break;
        // T, F and N are told by their tag alone and add no bytes.
        default: break;
        }
    }
    return out;
}

std::optional<OSCMessage> OSCMessage::Decode(const QByteArray& packet)
{
    if (packet.size() % 4 != 0)
        return std::nullopt;
    qsizetype pos = 0;
    const auto address = readPadded(packet, pos);
    if (!address || !address->startsWith('/'))
        return std::nullopt;
    const auto tags = readPadded(packet, pos);
    if (!tags || !tags->startsWith(','))
        return std::nullopt;
    OSCMessage message;
    message.Address = QString::fromUtf8(*address);
    // Starts at 1 to skip the comma.
    for (qsizetype t = 1; t < tags->size(); ++t) {
        const char tag = tags->at(t);
        auto need = [&](qsizetype n) { return pos + n <= packet.size(); };
        switch (tag) {
        case 's': {
            const auto text = readPadded(packet, pos);
            if (!text)
                return std::nullopt;
            message.Arguments << Argument::String(QString::fromUtf8(*text));
            break;
        }
        case 'f': {
            if (!need(4))
                return std::nullopt;
            const uint32_t bits = qFromBigEndian<uint32_t>(packet.constData() + pos);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            message.Arguments << Argument::Float(f);
            pos += 4;
            break;
        }
        case 'i':
            if (!need(4))
                return std::nullopt;
            message.Arguments << Argument::Int32(qFromBigEndian<int32_t>(packet.constData() + pos));
            pos += 4;
            break;
        case 'h':
            if (!need(8))
                return std::nullopt;
            message.Arguments << Argument::Int64(qFromBigEndian<int64_t>(packet.constData() + pos));
            pos += 8;
            break;
        case 'N': message.Arguments << Argument::Nil(); break;
        case 'T': message.Arguments << Argument::Boolean(true); break;
        case 'F': message.Arguments << Argument::Boolean(false); break;
        // An unknown tag has an unknown length, so nothing after it could be located.
        default: return std::nullopt;
        }
    }
    // Bytes left over mean that the tags and the data disagree.
    if (pos != packet.size())
        return std::nullopt;
    return message;
}

} // namespace ORV_OSC
