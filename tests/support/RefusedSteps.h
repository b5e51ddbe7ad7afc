#pragma once

#include "commands/Command.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

class SQLiteDatabase;

// The refusals a show can give a step of a command, the undo and redo
// sequences that meet them through the history as the Edit menu calls it, and
// a dump that tells whether anything the store held was lost, doubled or
// overwritten on the way.
namespace RefusedSteps {

enum class Refusal {
    // Every `op` ("INSERT", "UPDATE" or "DELETE") on the table fails with
    // "refused", as on a locked table: the statement fails, the step goes on.
    Write,
    // The step's writes land, but its commit fails once it has done an `op` on
    // the table (as on a full disk): the whole step is rolled back.
    Commit,
};

// Installs the refusal on `table`; Lift takes every one away again.
void Refuse(SQLiteDatabase& db, Refusal refusal, const QString& table, const QString& op);
void Lift(SQLiteDatabase& db);

// Every row of `table` as one line of its values in column order (pictures as
// hex, the row id left out: a row stored again gets a new one), sorted.
std::vector<std::string> Dump(SQLiteDatabase& db, const QString& table);

enum class Sequence {
    // The execution refused (not recorded, so Undo and Redo once the refusal is
    // lifted find nothing of it to run), then the same command again, Undo and Redo.
    RefusedExecute,
    // A stored execution, its undo refused, Redo, then Undo and Redo once the refusal is lifted.
    RefusedUndo,
    // An undo rolled back by its commit and then refused by a write, then Redo and Undo.
    RolledBackThenRefusedUndo,
    // The same for a redo, then Undo and Redo.
    RolledBackThenRefusedRedo,
    // A child that raises after the command's own steps, in its execution and
    // in a redo (the command's children are reverted, the show rolled back),
    // then Redo and Undo. A single command travels in a plain group for it.
    RaisedMidStep,
};

// The table a command writes and the kind of write of its execution and of its undo.
struct Step {
    const char* name;
    QString table;
    QString doOp;
    QString undoOp;
};

struct Seq {
    Sequence sequence;
    Refusal refusal;
};
void PrintTo(const Seq& seq, std::ostream* os);

// The first two sequences with each refusal, the next two with a commit
// refusal followed by a write refusal, and the raise.
std::vector<Seq> Sequences();

// A test name for the step run through the sequence.
std::string Name(const Step& step, const Seq& seq);

// Runs the command `make` builds once unrefused (its undo must give back the
// table as it was), then the sequence with a command built afresh, checking
// after every step that the table holds what it held before the command or
// after it. `shownErrors` is what the history has shown; a refused step must
// add to it.
void Check(SQLiteDatabase& db, const Step& step, const Seq& seq, const std::function<CommandPtr()>& make,
           const QStringList& shownErrors);

} // namespace RefusedSteps
