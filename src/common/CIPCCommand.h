#pragma once

#include <QString>

// One message of the web-server helper link: a four-letter command followed
// directly by its data, with no separator, length or terminator.
class CIPCCommand {
public:
    CIPCCommand() = default;
    // A message as received: more than three characters give the command
    // (the first four) and the data (the rest); anything shorter gives an
    // empty command and data, which matches no command.
    explicit CIPCCommand(const QString& message);
    // A message to send, both parts kept unchanged.
    CIPCCommand(const QString& command, const QString& data);

    // The message as written on the link.
    QString ToWireText() const { return Command + Data; }

    QString Command;
    QString Data;
};
