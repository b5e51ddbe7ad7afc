/*
 * Routes a script command by its type and then by its name to the console links or to computer
 * control, ignoring letter case in both. A handler that knows the name makes the call, completes
 * the command without a result and returns true; for an unknown name it returns false and the
 * command stays pending. The links come from one process-wide pointer with a do-nothing object
 * behind it, so the handlers need no null check.
 */
#include "scripting/ScriptDeviceCommands.h"

#include "platform/text/FwText.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/IScriptDeviceLinks.h"
#include "scripting/modComputerControl.h"

#include <cmath>
#include <limits>

namespace ScriptDeviceCommands {

namespace {

IScriptDeviceLinks*& installedLinks()
{
    static IScriptDeviceLinks* links = nullptr;
    return links;
}

IScriptDeviceLinks& links()
{
    static IScriptDeviceLinks none;
    return installedLinks() ? *installedLinks() : none;
}

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

bool telnet(CScriptUICommand& command)
{
    if (!same(command.Command, "Telnet_Send"))
        return false;
    IScriptDeviceLinks& l = links();
    l.SendTelnetSocket(command.CommandParameter, true);
    // Completion waits until the console has answered or the time is up, 300 ticks being five
    // seconds from the command's creation. Both ends complete it alike, so the result does not
    // tell the script which it was. With no links installed the check stays false and the wait
    // runs to its limit.
    CScriptRuntime::WaitForTelnetSocket(command, [&l] { return l.IsTelnetSocketCommandProcessed(); });
    command.Complete();
    return true;
}

bool osc(CScriptUICommand& command)
{
    IScriptDeviceLinks& l = links();
    const QString& c = command.Command;
    const QString& p = command.CommandParameter;
    const QString& p2 = command.CommandParameter2;
    if (same(c, "OSC_EOS_SendCommandLine"))
        l.OSC_EOS_SendCommandLine(p);
    else if (same(c, "OSC_EOS_SendNewCommandLine"))
        l.OSC_EOS_SendNewCommandLine(p);
    else if (same(c, "OSC_EOS_SendKey"))
        l.OSC_EOS_SendKey(p);
    else if (same(c, "OSC_EOS_SendKeyDown"))
        l.OSC_EOS_SendKeyDown(p);
    else if (same(c, "OSC_EOS_SendKeyUp"))
        l.OSC_EOS_SendKeyUp(p);
    else if (same(c, "OSC_EOS_SendEvent"))
        l.OSC_EOS_SendEvent(p);
    else if (same(c, "OSC_EOS_SendNewEvent"))
        l.OSC_EOS_SendNewEvent(p);
    else if (same(c, "OSC_EOS_SendOSCReset"))
        l.OSC_EOS_SendOSCReset();
    else if (same(c, "OSC_HOG_SendKey"))
        l.OSC_HOG_SendKey(p);
    else if (same(c, "OSC_HOG_SendKeyDown"))
        l.OSC_HOG_SendKeyDown(p);
    else if (same(c, "OSC_HOG_SendKeyUp"))
        l.OSC_HOG_SendKeyUp(p);
    else if (same(c, "OSC_SendString"))
        l.OSC_SendString(p, p2);
    else if (same(c, "OSC_SendFloat"))
        l.OSC_SendFloat(p, fw::Val(p2));
    else if (same(c, "OSC_SendInt32"))
        l.OSC_SendInt32(p, OSCInteger(p2));
    else if (same(c, "OSC_SendInt64"))
        l.OSC_SendInt64(p, OSCInteger(p2));
    else if (same(c, "OSC_SendNilParameter"))
        l.OSC_SendNilParameter(p);
    else
        return false;
    command.Complete();
    return true;
}

bool computerControl(CScriptUICommand& command)
{
    if (same(command.Command, "ApplicationWindowToFront"))
        modComputerControl::ApplicationWindowToFront(command.CommandParameter);
    else if (same(command.Command, "PressKey"))
        modComputerControl::PressKey(command.CommandParameter);
    else
        return false;
    command.Complete();
    return true;
}

} // namespace

// The pointer is used by every later command, so the object must stay alive until another one or
// nullptr is set.
void SetLinks(IScriptDeviceLinks* l) { installedLinks() = l; }

bool Dispatch(CScriptUICommand& command)
{
    if (same(command.CommandType, "Telnet"))
        return telnet(command);
    if (same(command.CommandType, "OSC"))
        return osc(command);
    if (same(command.CommandType, "ComputerControl"))
        return computerControl(command);
    return false;
}

// The range is tested while the value is still a double, because casting one that does not fit
// int64_t is undefined. NaN needs its own test first, as it would fail both comparisons and reach
// the cast.
int64_t OSCInteger(const QString& text)
{
    const double value = fw::Val(text);
    if (std::isnan(value))
        return 0;
    // 2^63 itself is not representable: anything from there up is the maximum.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    // The cast drops the fraction: 12.9 becomes 12 and -12.9 becomes -12.
    return int64_t(value);
}

} // namespace ScriptDeviceCommands
