#pragma once

#include "commands/Command.h"
#include "db/SQLiteDatabase.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The one undo and redo history of the program. Main thread only.
namespace CommandHistory {

// Runs a new command and records it for undo. A command that throws is not
// recorded: its partial work is reverted by the command (groups) and the
// error is shown. Nor is a command whose step the store refused whole (every
// write of it refused, by a trigger or a locked table, or taken back by its
// own transaction); a step with some writes stored is recorded with its
// errors. Answers false when the show refused the step (that way, or another
// program reading the file held its commit back, or another task held the
// show): nothing of it is stored, the refusal has been shown, the document is
// not marked changed, and the same step may be done again once the show is
// free, so a dialog keeps what the user entered.
// `putBack` runs for a refused step before the refusal is told: a dialog that
// stays open gives back what the refused step's refresh dropped (the rig
// list's selection), so that nothing finds it missing while the refusal is on
// screen.
bool ExecuteCommand(const CommandPtr& command, const std::function<void()>& putBack = {});
void UndoCommand();
void RedoCommand();
bool CanUndo();
bool CanRedo();
QString UndoMenuText();
QString RedoMenuText();
void ClearCommandHistory();
void PushUndoCommand(const CommandPtr& command);
void PushRedoCommand(const CommandPtr& command);

// A road outside the history (a console import, a deletion of console data)
// changed rows of these tables of `db`. A step whose runs wrote rows of one of
// them can no longer be undone or redone soundly: its saves find its rows gone
// or replaced and would store them again beside the road's (a cue twice), or
// bring back what the road removed, without the data the road gave. Every such
// step leaves both lists; the others stay in their order, since none of their
// rows was touched. Answers how many left.
int ForgetStepsWriting(const SQLiteDatabase* db, const QStringList& tables);

// Held for the length of such a road, from before its first write: when it
// ends, on every way out, the steps that wrote a table of `tables` of `db` in
// which the road left a change standing leave the history. What stands is
// judged by the rows when the road ends, whichever threads wrote them
// (SQLiteDatabase::StandingChanges): a road the show refused whole, one
// cancelled before it wrote, or one whose rows were all taken back or left as
// they were ends no step, and one that changed only other tables (a patch, a
// console's user numbers) ends none of the steps that never wrote them. Main
// thread; the road may write from workers meanwhile.
class OutsideRoad {
public:
    OutsideRoad(std::shared_ptr<SQLiteDatabase> db, QStringList tables);
    ~OutsideRoad();
    OutsideRoad(const OutsideRoad&) = delete;
    OutsideRoad& operator=(const OutsideRoad&) = delete;

private:
    std::shared_ptr<SQLiteDatabase> mDb;
    std::unique_ptr<SQLiteDatabase::StandingChanges> mChanges;
};

// Whether the history is running a step: an Execute, Undo or Redo of a
// command or group, with every refresh its commands make on the way. False
// on any thread but the main one.
bool StepRunning();
// Leaves `work` until the running step is done: it runs once the show kept
// the step (before the step's errors are shown), and is dropped when the
// show refused the step or took it back. Work given again under the same key
// within one step runs once. Outside a step it runs at once.
void AfterStep(const void* key, std::function<void()> work);

// Marks the open show document changed (the main window installs it).
void SetMakeDocumentDirtyHandler(std::function<void()> handler);
// Shows a command's error text. The window layer installs its command error
// dialog; until then, and after an empty presenter, the text goes to the
// prompt service as a message.
void SetErrorPresenter(std::function<void(const QString&)> presenter);
// The presenter in use, so that a caller that replaces it for a while can put it back.
std::function<void(const QString&)> ErrorPresenter();

} // namespace CommandHistory
