#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace ORV_OSC {

// One OSC 1.0 message as the link's senders build it: an address and typed
// arguments. The wire form is the platform codec's.
// Argument kinds: string (s), 32-bit float (f), 32-bit integer (i), 64-bit
// integer (h), nil (N), true (T) and false (F), the last three without data. Decoding refuses anything malformed or of another
// kind.
class OSCMessage {
public:
    struct Argument {
        char tag = 'N';
        QString text;
        float f = 0;
        int32_t i = 0;
        int64_t h = 0;
        static Argument String(const QString& value);
        static Argument Float(float value);
        static Argument Int32(int32_t value);
        static Argument Int64(int64_t value);
        static Argument Nil();
        static Argument Boolean(bool value);
    };

    OSCMessage() = default;
    OSCMessage(const QString& address, QList<Argument> arguments) : Address(address), Arguments(std::move(arguments)) {}

    QString Address;
    QList<Argument> Arguments;

    // The type tag string (",fi" ...).
    QString TypeTags() const;
    QByteArray Encode() const;
    static std::optional<OSCMessage> Decode(const QByteArray& packet);
};

} // namespace ORV_OSC
