/*
 * Makes steps of the undo history fail on purpose and compares a table's sorted dump with
 * snapshots taken around a clean run. Refuse plants a trigger that fails either the statement or
 * the commit, Lift drops such triggers, and a child command that throws covers failures outside
 * the database. Check ties these together: it records the table before and after the command,
 * clears the history, then plays one sequence and expects one of the two states at each
 * comparison.
 */
#include "support/RefusedSteps.h"

#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"
#include "commands/CommandHistory.h"
#include "db/DatabaseField.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "platform/runtime/OrvException.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace RefusedSteps {
namespace {

void run(SQLiteDatabase& db, const QString& sql)
{
    ASSERT_TRUE(db.SQLExecute(sql)) << sql.toStdString() << ": " << db.ErrorMessage().toStdString();
}

const char* nameOf(Refusal refusal) { return refusal == Refusal::Write ? "write" : "commit"; }

// A child that raises, as a failing record layer or view does, while armed.
class RaisingChild : public CommandBase {
public:
    explicit RaisingChild(std::shared_ptr<const bool> armed) : mArmed(std::move(armed)) {}
    void Execute() override { raise(); }
    void Unexecute() override { raise(); }

private:
    void raise()
    {
        if (*mArmed)
            throw OrvException(QStringLiteral("raised"));
    }
    // Shared with the test, which flips the flag after the history has taken the command; the
    // child only reads it.
    std::shared_ptr<const bool> mArmed;
};

// The command with the raising child after its own steps.
CommandPtr withRaisingChild(CommandPtr command, const std::shared_ptr<const bool>& armed)
{
    // A command that is already a group is extended in place; any other is wrapped in a new group
    // of two.
    auto group = std::dynamic_pointer_cast<CommandGroupBase>(command);
    if (!group) {
        group = std::make_shared<CommandGroupBase>(QStringLiteral("Group"));
        group->AppendCommand(command);
    }
    group->AppendCommand(std::make_shared<RaisingChild>(armed));
    return group;
}

} // namespace

void Refuse(SQLiteDatabase& db, Refusal refusal, const QString& table, const QString& op)
{
    // Refusing an UPDATE on a table Cue at commit gives refused_commit_Cue_UPDATE. Lift finds the
    // triggers by the prefix, so the two must change together.
    const QString name = QStringLiteral("refused_%1_%2_%3").arg(nameOf(refusal), table, op);
    if (refusal == Refusal::Write) {
        // ABORT undoes the failing statement but keeps the transaction and its earlier writes. The
        // trigger fires per row, so a statement that matches no row is not refused.
        run(db,
            QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(name, op, table));
        return;
    }
    // A deferred foreign key that the trigger breaks fails the commit, and
    // only the commit.
    run(db, "CREATE TABLE IF NOT EXISTS RefusedParent (id INTEGER PRIMARY KEY)");
    // Nothing here fills RefusedParent, so the 1 that the trigger inserts has no parent. Being
    // deferred, the violation is only counted until COMMIT, which then fails.
    run(db,
        "CREATE TABLE IF NOT EXISTS RefusedChild (parent INTEGER REFERENCES RefusedParent(id) DEFERRABLE INITIALLY DEFERRED)");
    run(db,
        QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN INSERT INTO RefusedChild VALUES (1); END").arg(name, op, table));
    run(db, "PRAGMA foreign_keys = ON");
}

void Lift(SQLiteDatabase& db)
{
    // The names are collected first, so that no trigger is dropped while the loop still walks
    // sqlite_master.
    QStringList names;
    auto rs = db.SQLSelect("SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'refused_%'");
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        names << rs->IdxField(1)->StringValue();
    for (const QString& name : names)
        run(db, QStringLiteral("DROP TRIGGER ") + name);
    run(db, "PRAGMA foreign_keys = OFF");
}

std::vector<std::string> Dump(SQLiteDatabase& db, const QString& table)
{
    // quote turns each value into an SQL literal, NULL included, so one null does not make the
    // whole concatenation null: the values 1, a and NULL come out as 1|'a'|NULL.
    QStringList columns;
    auto info = db.SQLSelect(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    for (; info && !info->AfterLastRow(); info->MoveNext()) {
        const QString name = info->Field("name")->StringValue();
        if (name.compare("rowID", Qt::CaseInsensitive) != 0)
            columns << QStringLiteral("quote(\"%1\")").arg(name);
    }
    std::vector<std::string> rows;
    auto rs = db.SQLSelect(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(" || '|' || "), table));
    EXPECT_TRUE(rs) << db.ErrorMessage().toStdString();
    for (; rs && !rs->AfterLastRow(); rs->MoveNext())
        rows.push_back(rs->IdxField(1)->StringValue().toStdString());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void PrintTo(const Seq& seq, std::ostream* os)
{
    // Indexed by the enum's value, so the order must follow the declaration of Sequence.
    static const char* const names[]
        = {"RefusedExecute", "RefusedUndo", "RolledBackThenRefusedUndo", "RolledBackThenRefusedRedo", "RaisedMidStep"};
    *os << names[int(seq.sequence)];
    if (seq.sequence != Sequence::RaisedMidStep)
        *os << "_" << nameOf(seq.refusal);
}

std::vector<Seq> Sequences()
{
    std::vector<Seq> out;
    for (Sequence s : {Sequence::RefusedExecute, Sequence::RefusedUndo})
        for (Refusal r : {Refusal::Write, Refusal::Commit})
            out.push_back({s, r});
    // Check does not read the refusal of these three: two sequences loop over both kinds
    // themselves and the raise needs none. With the four above, that makes seven entries.
    out.push_back({Sequence::RolledBackThenRefusedUndo, Refusal::Commit});
    out.push_back({Sequence::RolledBackThenRefusedRedo, Refusal::Commit});
    out.push_back({Sequence::RaisedMidStep, Refusal::Commit});
    return out;
}

std::string Name(const Step& step, const Seq& seq) { return step.name + ("_" + ::testing::PrintToString(seq)); }

void Check(SQLiteDatabase& db, const Step& step, const Seq& run, const std::function<CommandPtr()>& make,
           const QStringList& shownErrors)
{
    auto now = [&] { return Dump(db, step.table); };
    auto refuse = [&](Refusal r, const QString& op) { Refuse(db, r, step.table, op); };

    // What the command does when nothing refuses it.
    const std::vector<std::string> before = now();
    CommandHistory::ExecuteCommand(make());
    const std::vector<std::string> after = now();
    // A command that changes nothing would let the later comparisons pass whatever happened.
    ASSERT_NE(after, before);
    CommandHistory::UndoCommand();
    ASSERT_EQ(now(), before);
    // Drops the undone clean run, which could otherwise be redone and upset the checks that
    // nothing is left to undo or redo.
    CommandHistory::ClearCommandHistory();
    const qsizetype shown = shownErrors.size();

    switch (run.sequence) {
    case Sequence::RefusedExecute:
        refuse(run.refusal, step.doOp);
        CommandHistory::ExecuteCommand(make());
        EXPECT_EQ(now(), before);
        EXPECT_GT(shownErrors.size(), shown);
        // Neither refusal leaves a command behind: one waiting to be undone
        // would write its old values over later steps, and its redo would store
        // what the user was told was refused.
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_FALSE(CommandHistory::CanRedo());
        Lift(db);
        CommandHistory::UndoCommand();
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), before);
        // Done again once the show takes it, as a dialog's OK does.
        CommandHistory::ExecuteCommand(make());
        EXPECT_EQ(now(), after);
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        break;
    case Sequence::RefusedUndo:
        CommandHistory::ExecuteCommand(make());
        refuse(run.refusal, step.undoOp);
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), after);
        EXPECT_GT(shownErrors.size(), shown);
        // Nothing has been undone, so this redo must not run the command a second time.
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        Lift(db);
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        break;
    case Sequence::RolledBackThenRefusedUndo:
        CommandHistory::ExecuteCommand(make());
        // The commit refusal comes first: its undo does its writes before they are rolled back, so
        // the second undo meets a command that has already been through its steps once.
        for (Refusal r : {Refusal::Commit, Refusal::Write}) {
            refuse(r, step.undoOp);
            CommandHistory::UndoCommand();
            Lift(db);
            EXPECT_EQ(now(), after) << nameOf(r);
        }
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        break;
    case Sequence::RolledBackThenRefusedRedo:
        CommandHistory::ExecuteCommand(make());
        CommandHistory::UndoCommand();
        for (Refusal r : {Refusal::Commit, Refusal::Write}) {
            refuse(r, step.doOp);
            CommandHistory::RedoCommand();
            Lift(db);
            EXPECT_EQ(now(), before) << nameOf(r);
        }
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        break;
    case Sequence::RaisedMidStep: {
        auto armed = std::make_shared<bool>(true);
        CommandHistory::ExecuteCommand(withRaisingChild(make(), armed));
        EXPECT_EQ(now(), before);
        EXPECT_GT(shownErrors.size(), shown);
        EXPECT_FALSE(CommandHistory::CanUndo());
        *armed = false;
        // The first group was not recorded, so a fresh one goes in with the flag off; switching it
        // on later makes the recorded group raise in its redo.
        CommandHistory::ExecuteCommand(withRaisingChild(make(), armed));
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        *armed = true;
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), before);
        *armed = false;
        // The redo that raised must leave the command available, as this one has to succeed.
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        CommandHistory::UndoCommand();
        EXPECT_EQ(now(), before);
        CommandHistory::RedoCommand();
        EXPECT_EQ(now(), after);
        break;
    }
    }
}

} // namespace RefusedSteps
