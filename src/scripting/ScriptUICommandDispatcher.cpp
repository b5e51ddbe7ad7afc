#include "scripting/ScriptUICommandDispatcher.h"

#include "common/modAppleEvents.h"
#include "common/text/modTextTimeUtils.h"
#include "platform/desktop/DialogOwner.h"
#include "platform/prompts/Prompts.h"
#include "scripting/CScript.h"
#include "scripting/CScriptRuntime.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptDeviceCommands.h"
#include "scripting/dlogScriptPromptChoice.h"
#include "scripting/dlogScriptPromptInput.h"
#include "scripting/dlogScriptPromptPopupMenu.h"

namespace ScriptUICommandDispatcher {

namespace {

Host& host()
{
    static Host h;
    return h;
}

bool same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// Whether the run waits for the caller's end through the RunScript calls it
// is in, its own and those of the runs it waits for.
bool waitsFor(std::shared_ptr<CScriptRuntime> run, const CScriptRuntime& caller)
{
    // Each run waits for at most one other; the bound ends a loop of others.
    for (int hops = 0; run && hops < 256; ++hops) {
        const std::shared_ptr<CScriptUICommand> command = run->CurrentUICommand();
        const std::shared_ptr<CScript> awaited
            = command && !command->CommandProcessed.load(std::memory_order_acquire) ? command->CommandRunScript() : nullptr;
        run = awaited ? awaited->ScriptRuntime() : nullptr;
        if (run.get() == &caller)
            return true;
    }
    return false;
}

void runScript(CScriptRuntime& runtime, CScriptUICommand& command)
{
    const QString name = command.CommandParameter;
    const std::shared_ptr<CScript> script = (host().FindScript && !name.isEmpty()) ? host().FindScript(name) : nullptr;
    // No such script: the command stays pending and its script waits until
    // it is stopped.
    if (!script)
        return;
    // Waiting for its own end would never return, nor would waiting for a
    // run that waits for this one.
    const std::shared_ptr<CScriptRuntime> named = script->ScriptRuntime();
    if (named.get() == &runtime) {
        command.Fail(QStringLiteral("A script cannot run itself: ") + script->Name);
        return;
    }
    if (!script->IsScriptFinished() && waitsFor(named, runtime)) {
        command.Fail(QStringLiteral("A script cannot run a script that waits for it: ") + script->Name);
        return;
    }
    // The application's own run by name starts it, or tells that it runs already.
    const std::shared_ptr<CScript> started = host().RunScriptByName ? host().RunScriptByName(name, false) : nullptr;
    if (!started)
        return;
    if (started->IsScriptFinished()) {
        command.Complete();
        return;
    }
    // The script thread completes the command when the nested run ends.
    command.SetCommandRunScript(started);
}

bool coreCommand(CScriptRuntime& runtime, CScriptUICommand& command)
{
    const QString& c = command.Command;
    if (same(c, "Wait")) {
        command.Complete();
    } else if (same(c, "MessageDialog")) {
        Prompts::instance().MsgBox(command.CommandParameter);
        command.Complete();
    } else if (same(c, "PrompInputDialog")) {
        if (host().PromptInput) {
            command.Complete(host().PromptInput(command.CommandParameter));
        } else {
            dlogScriptPromptInput dialog(DialogOwner::Current());
            command.Complete(dialog.ShowDialog(command.CommandParameter));
        }
    } else if (same(c, "PrompChoiceDialog")) {
        if (host().PromptChoice) {
            command.Complete(host().PromptChoice(command.CommandParameter, command.CommandParameter2, command.CommandParameter3));
        } else {
            dlogScriptPromptChoice dialog(DialogOwner::Current());
            command.Complete(dialog.ShowDialog(command.CommandParameter, command.CommandParameter2, command.CommandParameter3));
        }
    } else if (same(c, "PrompPopupMenuDialog")) {
        if (host().PromptPopupMenu) {
            command.Complete(host().PromptPopupMenu(command.CommandParameter, command.CommandParameter2));
        } else {
            dlogScriptPromptPopupMenu dialog(DialogOwner::Current());
            command.Complete(dialog.ShowDialog(command.CommandParameter, command.CommandParameter2));
        }
    } else if (same(c, "SendAppleEvent")) {
        command.Complete(modAppleEvents::SendAppleEvent(command.AEClass, command.AEEvent, command.AEBundle, command.AEAction));
    } else if (same(c, "SendVx76AppleEvent")) {
        modAppleEvents::SendVx76AppleEvent(command.AEAction);
        command.Complete(true);
    } else if (same(c, "RunAppleScript")) {
        command.Complete(modAppleEvents::RunAppleScript(command.CommandParameter));
    } else if (same(c, "RunScript")) {
        runScript(runtime, command);
    } else if (same(c, "FormatTimecode")) {
        command.Complete(modTextTimeUtils::FormatTimecode(command.CommandParameter, command.CommandParameter2));
    } else if (same(c, "TimecodeToMA2TCTime")) {
        command.Complete(QVariant::fromValue<qlonglong>(
            modTextTimeUtils::TimecodeToMA2TCTime(command.CommandParameter, command.CommandParameter2)));
    } else if (same(c, "FormattedTimeToMilliseconds")) {
        command.Complete(modTextTimeUtils::FormattedTimeToMilliseconds(command.CommandParameter));
    } else if (same(c, "FormattedTimeToSeconds")) {
        command.Complete(modTextTimeUtils::FormattedTimeToSeconds(command.CommandParameter));
    } else {
        return false;
    }
    return true;
}

} // namespace

void SetHost(Host h) { host() = std::move(h); }

void Dispatch(CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command)
{
    if (!command || command->CommandProcessed.load(std::memory_order_acquire))
        return;
    // A group or command no branch knows is left pending, untouched: its
    // script waits until it is stopped.
    if (same(command->CommandType, "CoreCommand"))
        coreCommand(runtime, *command);
    else if (!ScriptDeviceCommands::Dispatch(*command) && host().OtherGroups)
        host().OtherGroups(runtime, command);
}

} // namespace ScriptUICommandDispatcher
