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

// The line a script's telnet text becomes: every line end made CR LF and the
// trailing ones dropped, as the link appends exactly one CR LF.
QString TelnetLine(const QString& text);
// The whole number an OSC integer send takes from its text: the leading
// number, held to the 64-bit range, truncated toward zero.
int64_t OSCInteger(const QString& text);

} // namespace ScriptDeviceCommands
