/*
 * Translates between OSCMessage and the platform codec's method type, which does the actual byte
 * work. Encode copies the address and arguments into a codec method and has that write the packet;
 * Decode lets the codec parse and then rebuilds each argument through the Argument factories. The
 * tag character decides which member of an Argument counts, so the switch in ToMethod and the one
 * in Decode have to cover the same kinds.
 */
#include "devices/osc/OSCMessage.h"

#include "platform/osc/OSCCodec.h"

namespace ORV_OSC {

namespace {

AduroOSC::OSCMethod ToMethod(const OSCMessage& message)
{
    AduroOSC::OSCMethod method;
    method.Address = message.Address;
    for (const OSCMessage::Argument& a : message.Arguments) {
        switch (a.tag) {
        case 's': method.Parameters << AduroOSC::OSCParameter::String(a.text); break;
        case 'f': method.Parameters << AduroOSC::OSCParameter::Float32(a.f); break;
        case 'i': method.Parameters << AduroOSC::OSCParameter::Int32(a.i); break;
        case 'h': method.Parameters << AduroOSC::OSCParameter::Int64(a.h); break;
        case 'T': method.Parameters << AduroOSC::OSCParameter::Boolean(true); break;
        case 'F': method.Parameters << AduroOSC::OSCParameter::Boolean(false); break;
        // A default-constructed Argument carries 'N' and arrives here, as does a tag without a
        // case of its own.
        default: method.Parameters << AduroOSC::OSCParameter::Nil(); break;
        }
    }
    return method;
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
    // The truth value lives in the tag alone: true gives 'T', and no data member is set.
    a.tag = value ? 'T' : 'F';
    return a;
}

// Starts from the comma, so a string followed by an int32 gives ",si" and a message without
// arguments gives ",".
QString OSCMessage::TypeTags() const
{
    QString tags = QStringLiteral(",");
    for (const Argument& a : Arguments)
        tags += QLatin1Char(a.tag);
    return tags;
}

QByteArray OSCMessage::Encode() const { return ToMethod(*this).Encode(); }

std::optional<OSCMessage> OSCMessage::Decode(const QByteArray& packet)
{
    const auto method = AduroOSC::OSCMethod::Decode(packet);
    if (!method)
        return std::nullopt;
    OSCMessage message;
    message.Address = method->Address;
    for (const AduroOSC::OSCParameter& p : method->Parameters) {
        switch (p.Type()) {
        case AduroOSC::OSCType::String: message.Arguments << Argument::String(p.StringValue()); break;
        case AduroOSC::OSCType::Float32: message.Arguments << Argument::Float(p.Float32Value()); break;
        case AduroOSC::OSCType::Int32: message.Arguments << Argument::Int32(p.Int32Value()); break;
        case AduroOSC::OSCType::Int64: message.Arguments << Argument::Int64(p.Int64Value()); break;
        case AduroOSC::OSCType::Nil: message.Arguments << Argument::Nil(); break;
        case AduroOSC::OSCType::True: message.Arguments << Argument::Boolean(true); break;
        case AduroOSC::OSCType::False: message.Arguments << Argument::Boolean(false); break;
        // One parameter of another kind drops the whole message, so a caller never receives a list
        // with an argument missing or shifted.
        default: return std::nullopt;
        }
    }
    return message;
}

} // namespace ORV_OSC
