#pragma once

#include <QString>

// One message of the web-server helper link: a four-character command code
// followed directly by its data, with no separator, length or terminator.
// Every command is made by one of the two constructors; the fields stay
// writable.
class CIPCCommand {
public:
    // A message as received: four characters or more give the command (the
    // first four) and the data (the rest); anything shorter leaves both
    // empty, which matches no command. Characters are counted as code points,
    // so one outside the Basic Multilingual Plane counts once.
    explicit CIPCCommand(const QString& message);
    // A message to send, both parts kept unchanged.
    CIPCCommand(const QString& command, const QString& data);

    // The message as written on the link.
    QString ToWireText() const { return Command + Data; }

    QString Command;
    QString Data;
};
