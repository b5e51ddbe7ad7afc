#pragma once

#include <QString>
#include <memory>

class App;
class CScriptRuntime;
class CScriptUICommand;

// The script commands that drive and query the show window's views: the cue
// list, the console cue and preset data, the rig data view, the preset
// documentation and swap-out views (actions only) and the document window.
// Action strings go to the window the script started with; queries read the
// application's current show window afresh. A command that its data kind
// does not list is left pending (its script waits until it is stopped); any
// command while that window is gone fails with "No show document is open.".
// Main thread only.
namespace AppScriptViewCommands {

// True when the command's kind is one of these.
bool Dispatch(App& app, CScriptRuntime& runtime, CScriptUICommand& command);

// The title without its first ".orv" (letter case ignored).
QString TitleWithoutExtension(const QString& title);

QString NoShowText();

} // namespace AppScriptViewCommands
