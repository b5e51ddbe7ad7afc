#pragma once

#include "commands/Command.h"

#include <QString>
#include <functional>

// The one undo and redo history of the program. Main thread only.
namespace CommandHistory {

// Runs a new command and records it for undo. A command that throws is not
// recorded: its partial work is reverted by the command (groups) and the
// error is shown. Answers false when the show refused the step (another
// program reading the file held its commit back, or another task held the
// show): nothing of it is stored, the refusal has been shown, and the same
// step may be done again once the show is free, so a dialog keeps what the
// user entered.
bool ExecuteCommand(const CommandPtr& command);
// The same for the step of a dialog that stays open when the show refuses it,
// for OK to do it again once the show is free: a step the show refused whole
// (every write refused, or taken back by the command itself) is told and, as
// a refused commit, not recorded either, so that no later Redo stores it
// beside the step that OK stores. False when the step was not recorded.
// `putBack` runs then, before the refusal is told: the dialog gives back what
// the refused step's refresh dropped (the rig list's selection), so that
// nothing finds it missing while the refusal is on screen.
bool ExecuteForDialog(const CommandPtr& command, const std::function<void()>& putBack = {});
void UndoCommand();
void RedoCommand();
bool CanUndo();
bool CanRedo();
QString UndoMenuText();
QString RedoMenuText();
void ClearCommandHistory();
void PushUndoCommand(const CommandPtr& command);
void PushRedoCommand(const CommandPtr& command);

// Marks the open show document changed (the main window installs it).
void SetMakeDocumentDirtyHandler(std::function<void()> handler);
// Shows a command's error text. The window layer installs its command error
// dialog; until then, and after an empty presenter, the text goes to the
// prompt service as a message.
void SetErrorPresenter(std::function<void(const QString&)> presenter);
// The presenter in use, so that a caller that replaces it for a while can put it back.
std::function<void(const QString&)> ErrorPresenter();

} // namespace CommandHistory
