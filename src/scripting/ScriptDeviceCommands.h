#pragma once

#include <QString>
#include <cstdint>

class CScriptUICommand;
class IScriptDeviceLinks;

// The "Telnet", "OSC" and "ComputerControl" groups of script UI commands,
// carried out on the main thread. None gives the script a value; a command
// name the group does not know is left to the dispatcher (false).
namespace ScriptDeviceCommands {

// The links the commands use (not owned); nullptr: no links at all.
void SetLinks(IScriptDeviceLinks* links);

// True when the command's group is one of the three and it was carried out.
bool Dispatch(CScriptUICommand& command);

// The whole number an OSC integer send takes from its text: the leading
// number, held to the 64-bit range, truncated toward zero.
int64_t OSCInteger(const QString& text);

} // namespace ScriptDeviceCommands
