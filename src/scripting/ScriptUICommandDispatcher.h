#pragma once

#include <QString>
#include <functional>
#include <memory>

class CScript;
class CScriptRuntime;
class CScriptUICommand;

// Carries out a script's UI commands on the main thread: a command completes
// with its result or a Lua error for the script. A group or command that no
// branch knows, and a "RunScript" naming no loaded script, stay pending: the
// script waits until it is stopped.
namespace ScriptUICommandDispatcher {

// What the commands reach outside this folder; the application installs it.
struct Host {
    // The loaded script of that name (letter case ignored), or none.
    std::function<std::shared_ptr<CScript>(const QString& name)> FindScript;
    // The application's run of a script by name: starts the loaded script of
    // that name and answers it (none when no script has that name).
    std::function<std::shared_ptr<CScript>(const QString& name, bool quiet)> RunScriptByName;
    // Stand-ins for the prompt dialogs (tests); when empty, the dialogs
    // themselves are shown.
    std::function<QString(const QString& message)> PromptInput;
    std::function<bool(const QString& question, const QString& defaultCaption, const QString& alternateCaption)> PromptChoice;
    std::function<QString(const QString& prompt, const QString& choices)> PromptPopupMenu;
    // The groups other than "CoreCommand"; false when it has no such group.
    std::function<bool(CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command)> OtherGroups;
};
void SetHost(Host host);

void Dispatch(CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command);

} // namespace ScriptUICommandDispatcher
