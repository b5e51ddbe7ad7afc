#pragma once

#include <QJsonObject>
#include <QString>
#include <cstdint>

// What the two helper links (cue trigger and camera) share below their packet,
// socket and controller classes: the wire's time stamp and JSON forms, the
// socket's place and error texts, and the clock the poll check compares.
// Main thread only, except TimeStamp and MonotonicNanoseconds.
namespace IPCLink {

// A received line longer than this is dropped, so a peer that never sends a
// line feed cannot grow the buffer without end.
constexpr qsizetype kMaxLineBytes = 1024 * 1024;
// The longest path a local socket address can hold (sun_path less its NUL).
constexpr qsizetype kMaxSocketPathBytes = 107;

// Seconds since 1970-01-01 00:00:00 UTC, with the milliseconds as a fraction.
double TimeStamp();

// The object's compact JSON text (one line: line feeds in strings are escaped).
QString CompactText(const QJsonObject& object);

// Ends a packet being built: stamps the object with the time, writes its
// text and answers whether there is one; without one the object is emptied.
bool FinishPacket(QJsonObject& object, QString& text);

// Parses one received line. True with the object when the text is a JSON
// object; false otherwise. Text that is not JSON, or JSON whose top level is
// not an object, writes "InvalidJSONException" to the debug log; an empty
// text is refused without a log line.
bool ReadObject(const QString& text, QJsonObject& object);

// Reads a string-valued key; anything else leaves the fallback.
QString StringValue(const QJsonObject& object, const QString& key, const QString& fallback = QString());

// The native path of the socket file of that name directly in the user's
// application-data folder ($XDG_DATA_HOME), which is made when missing; empty
// when there is no such folder.
QString SocketPath(const QString& fileName);

// The socket's LastErrorMessage for a framework error code.
QString ErrorMessage(int code, const QString& path);

// A clock that only moves forward, for the ages of polls.
int64_t MonotonicNanoseconds();

} // namespace IPCLink
