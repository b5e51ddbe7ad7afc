#include "commands/CommandBase.h"
#include "commands/CommandGroupBase.h"
#include "commands/CommandHistory.h"
#include "db/RecordSet.h"
#include "db/SQLiteDatabase.h"
#include "db/SQLiteTransaction.h"
#include "platform/runtime/DebugLog.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/ScriptedPrompts.h"
#include "support/RefusedSteps.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

// A command that appends what it did to a shared journal and can be told to
// report an error or throw.
struct Journal {
    QStringList entries;
};

class CmdRecord : public CommandBase {
public:
    CmdRecord(QString name, Journal& j) : CommandBase(name), mName(name), mJournal(j) {}
    void Execute() override
    {
        if (mThrowOnExecute)
            throw DatabaseException(QStringLiteral("disk full"));
        mJournal.entries << QStringLiteral("do ") + mName;
        if (mFailExecuteOnce) {
            mFailExecuteOnce = false;
            ErrorMsg(mName + QStringLiteral(" failed"));
        }
    }
    void Unexecute() override
    {
        if (mThrowOnUndo)
            throw DatabaseException(QStringLiteral("locked"));
        mJournal.entries << QStringLiteral("undo ") + mName;
        if (mFailUndoOnce) {
            mFailUndoOnce = false;
            ErrorMsg(mName + QStringLiteral(" undo failed"));
        }
    }
    bool mFailExecuteOnce = false;
    bool mFailUndoOnce = false;
    bool mThrowOnExecute = false;
    bool mThrowOnUndo = false;

private:
    QString mName;
    Journal& mJournal;
};

class CommandHistoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter([this](const QString& t) { shownErrors << t; });
        CommandHistory::SetMakeDocumentDirtyHandler([this] { ++dirtyMarks; });
    }
    void TearDown() override
    {
        CommandHistory::ClearCommandHistory();
        CommandHistory::SetErrorPresenter(nullptr);
        CommandHistory::SetMakeDocumentDirtyHandler(nullptr);
        CommandGroupBase::SetTransactionRunner(nullptr);
    }
    std::shared_ptr<CmdRecord> make(const QString& name) { return std::make_shared<CmdRecord>(name, journal); }

    Journal journal;
    QStringList shownErrors;
    int dirtyMarks = 0;
};

TEST_F(CommandHistoryTest, EmptyHistoryCaptions)
{
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(CommandHistory::CanRedo());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo");
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(dirtyMarks, 0);
    EXPECT_TRUE(shownErrors.isEmpty());
}

TEST_F(CommandHistoryTest, ExecuteUndoRedoMoveBetweenStacksAndMarkDirty)
{
    auto a = make("Add System");
    CommandHistory::ExecuteCommand(a);
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add System");
    CommandHistory::UndoCommand();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo");
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo Add System");
    CommandHistory::RedoCommand();
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Add System");
    EXPECT_FALSE(CommandHistory::CanRedo());
    EXPECT_EQ(journal.entries, (QStringList{"do Add System", "undo Add System", "do Add System"}));
    EXPECT_EQ(dirtyMarks, 3);
}

TEST_F(CommandHistoryTest, NewCommandEmptiesRedoStack)
{
    CommandHistory::ExecuteCommand(make("A"));
    CommandHistory::ExecuteCommand(make("B"));
    CommandHistory::UndoCommand();
    CommandHistory::ExecuteCommand(make("C"));
    EXPECT_FALSE(CommandHistory::CanRedo());
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo C");
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(CommandHistoryTest, EmptyActionTextGivesTrailingBlank)
{
    CommandHistory::ExecuteCommand(make(""));
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo ");
}

TEST_F(CommandHistoryTest, ACommandThatFailedOnceShowsAllItsMessagesOnEveryLaterUndoAndRedo)
{
    auto a = make("Edit Purpose cell");
    a->mFailExecuteOnce = true;
    CommandHistory::ExecuteCommand(a);
    ASSERT_EQ(shownErrors, QStringList{"Edit Purpose cell failed\n"});
    EXPECT_TRUE(CommandHistory::CanUndo());
    EXPECT_EQ(dirtyMarks, 1);
    a->mFailUndoOnce = true;
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(shownErrors, (QStringList{"Edit Purpose cell failed\n", "Edit Purpose cell failed\nEdit Purpose cell undo failed\n",
                                        "Edit Purpose cell failed\nEdit Purpose cell undo failed\n"}));
    EXPECT_TRUE(a->DidErrorOccur());
}

// Execute, undo and redo alike mark the show changed once the error window
// has closed, not while it is up.
TEST_F(CommandHistoryTest, TheShowIsMarkedChangedAfterTheErrorWindowCloses)
{
    int marksWhileShown = -1;
    CommandHistory::SetErrorPresenter([&](const QString&) { marksWhileShown = dirtyMarks; });
    auto a = make("Edit Position cell");
    a->mFailExecuteOnce = true;
    const std::vector<std::pair<const char*, std::function<void()>>> runs{{"execute", [&] { CommandHistory::ExecuteCommand(a); }},
                                                                          {"undo", [] { CommandHistory::UndoCommand(); }},
                                                                          {"redo", [] { CommandHistory::RedoCommand(); }}};
    for (const auto& [name, run] : runs) {
        SCOPED_TRACE(name);
        const int before = dirtyMarks;
        run();
        EXPECT_EQ(marksWhileShown, before);
        EXPECT_EQ(dirtyMarks, before + 1);
    }
}

TEST_F(CommandHistoryTest, ACommandMadeWhileAnUndoOrRedoShowsItsErrorsStaysTheNewest)
{
    // The error window lets other input run: a script or a remote input may
    // execute a command before the user closes it.
    for (const bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "redo");
        CommandHistory::ClearCommandHistory();
        auto a = make("Edit Position cell");
        CommandHistory::ExecuteCommand(a);
        if (undo) {
            a->mFailUndoOnce = true;
        } else {
            CommandHistory::UndoCommand();
            a->mFailExecuteOnce = true;
        }
        CommandHistory::SetErrorPresenter([this](const QString&) { CommandHistory::ExecuteCommand(make("Save Preset")); });
        if (undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        CommandHistory::SetErrorPresenter([this](const QString& t) { shownErrors << t; });
        EXPECT_FALSE(CommandHistory::CanRedo()) << "the newer command made the undone one stale";
        EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Save Preset");
        CommandHistory::UndoCommand();
        EXPECT_EQ(CommandHistory::UndoMenuText(), undo ? "Undo" : "Undo Edit Position cell");
    }
}

TEST_F(CommandHistoryTest, WithoutAPresenterErrorsGoToThePromptService)
{
    CommandHistory::SetErrorPresenter(nullptr);
    ScriptedPrompts prompts;
    ScopedPrompts scoped(prompts);
    auto failing = make("Edit Purpose cell");
    failing->mFailExecuteOnce = true;
    CommandHistory::ExecuteCommand(failing);
    auto throwing = make("Add Fixtures");
    throwing->mThrowOnExecute = true;
    CommandHistory::ExecuteCommand(throwing);
    EXPECT_EQ(prompts.messages(), QStringList({"Edit Purpose cell failed\n", "disk full\n"}));
    EXPECT_TRUE(shownErrors.isEmpty());
}

// A run that raises is shown as a command error and nothing else: no line of
// its own in the debug log, no change mark, and the command stays where it was
// (a new one is not recorded), so an undo that met a busy show can be tried again.
TEST_F(CommandHistoryTest, ARunThatRaisesIsShownAndLeavesTheCommandWhereItWas)
{
    enum class Run { Execute, Undo, Redo };
    for (const Run run : {Run::Execute, Run::Undo, Run::Redo}) {
        SCOPED_TRACE(int(run));
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        auto older = make("Older");
        CommandHistory::ExecuteCommand(older);
        CommandHistory::UndoCommand(); // Older waits to be redone
        auto a = make("A");
        if (run != Run::Execute)
            CommandHistory::ExecuteCommand(a);
        if (run == Run::Redo)
            CommandHistory::UndoCommand();
        a->mThrowOnExecute = run != Run::Undo;
        a->mThrowOnUndo = run == Run::Undo;
        const int marks = dirtyMarks;
        const QString undoBefore = CommandHistory::UndoMenuText();
        const QString redoBefore = CommandHistory::RedoMenuText();
        DebugLog::Capture log;
        if (run == Run::Execute)
            CommandHistory::ExecuteCommand(a);
        else if (run == Run::Undo)
            CommandHistory::UndoCommand();
        else
            CommandHistory::RedoCommand();
        EXPECT_EQ(shownErrors, QStringList{run == Run::Undo ? "locked\n" : "disk full\n"});
        EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("|").toStdString();
        EXPECT_EQ(dirtyMarks, marks);
        EXPECT_EQ(CommandHistory::UndoMenuText(), undoBefore);
        EXPECT_EQ(CommandHistory::RedoMenuText(), redoBefore) << "a failed command must not drop the redo stack";
    }
    // Once the cause is gone the same undo runs.
    auto a = make("A");
    CommandHistory::ExecuteCommand(a);
    a->mThrowOnUndo = true;
    CommandHistory::UndoCommand();
    a->mThrowOnUndo = false;
    CommandHistory::UndoCommand();
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo A");
}

TEST_F(CommandHistoryTest, ClearEmptiesBothStacks)
{
    CommandHistory::ExecuteCommand(make("A"));
    CommandHistory::ExecuteCommand(make("B"));
    CommandHistory::UndoCommand();
    CommandHistory::ClearCommandHistory();
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(CommandHistory::CanRedo());
}

// Nothing in the program pushes onto the redo stack directly; a pushed command is the
// next to redo, and redoing it executes it and moves it back to the undo stack.
TEST_F(CommandHistoryTest, APushedRedoCommandIsTheNextRedo)
{
    CommandHistory::PushRedoCommand(make("Pushed"));
    EXPECT_FALSE(CommandHistory::CanUndo());
    ASSERT_TRUE(CommandHistory::CanRedo());
    EXPECT_EQ(CommandHistory::RedoMenuText(), "Redo Pushed");
    CommandHistory::RedoCommand();
    EXPECT_EQ(journal.entries, QStringList{"do Pushed"});
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Pushed");
    EXPECT_FALSE(CommandHistory::CanRedo());
}

TEST_F(CommandHistoryTest, EveryRunGoesThroughTheTransactionRunner)
{
    int units = 0;
    CommandGroupBase::SetTransactionRunner([&](const std::function<void()>& work) {
        ++units;
        work();
    });
    CommandHistory::ExecuteCommand(make("A"));
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(units, 3);
}

// Stores its rows in table t of a store, each write on its own, in a
// transaction of its own when it is told to (as the profile library's
// commands do); a write that fails is reported and the step goes on.
class CmdStoreRows : public CommandBase {
public:
    CmdStoreRows(QString name, std::shared_ptr<SQLiteDatabase> db, QList<int> ids, bool ownTransaction = false)
        : CommandBase(std::move(name)), mDb(std::move(db)), mIds(std::move(ids)), mOwnTransaction(ownTransaction)
    {}
    void Execute() override { run("INSERT INTO t(id) VALUES (%1)"); }
    void Unexecute() override { run("DELETE FROM t WHERE id = %1"); }
    bool StepRolledBack() const override { return mRolledBack; }

private:
    void run(const char* sql)
    {
        mRolledBack = false;
        std::optional<SQLiteTransaction> tx;
        if (mOwnTransaction)
            tx.emplace(mDb);
        for (int id : mIds)
            if (!mDb->SQLExecute(QString::fromLatin1(sql).arg(id)))
                ErrorMsg(mDb->ErrorMessage());
        if (tx && !tx->Commit()) {
            ErrorMsg(mDb->ErrorMessage());
            mRolledBack = true;
        }
    }
    std::shared_ptr<SQLiteDatabase> mDb;
    QList<int> mIds;
    bool mOwnTransaction;
    bool mRolledBack = false;
};

// A new step the store refuses: whole (every write refused, or taken back by
// the step's own transaction) it is not recorded and leaves the lists, the
// captions and the change mark as they were, and a dialog that made it is told
// to stay open (false); partly stored, it is recorded as any other step.
struct RefusedExecuteCase {
    const char* name;
    std::function<void(SQLiteDatabase&)> refuse;
    bool ownTransaction;
    QStringList stored; // the rows of the step the store holds afterwards
    bool recorded;
    const char* shown;
};

void PrintTo(const RefusedExecuteCase& c, std::ostream* os) { *os << c.name; }

const RefusedExecuteCase kRefusedExecuteCases[] = {
    {"RefusedWholeByATrigger",
     [](SQLiteDatabase& db) { RefusedSteps::Refuse(db, RefusedSteps::Refusal::Write, "t", "INSERT"); },
     false,
     {},
     false,
     "refused\nrefused\n"},
    {"RolledBackByItsCommit",
     [](SQLiteDatabase& db) { RefusedSteps::Refuse(db, RefusedSteps::Refusal::Commit, "t", "INSERT"); },
     true,
     {},
     false,
     "FOREIGN KEY constraint failed\n"},
    {"PartlyStored",
     [](SQLiteDatabase& db) {
         ASSERT_TRUE(db.SQLExecute("CREATE TRIGGER refused_two BEFORE INSERT ON t WHEN NEW.id = 2 "
                                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
     },
     false,
     {"1"},
     true,
     "refused\n"},
};

class RefusedExecuteTest : public CommandHistoryTest, public ::testing::WithParamInterface<RefusedExecuteCase> {
protected:
    void SetUp() override
    {
        CommandHistoryTest::SetUp();
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE t(id INTEGER)"));
    }
    QStringList rows()
    {
        QStringList out;
        auto rs = db->SQLSelect("SELECT id FROM t ORDER BY CAST(id AS TEXT)");
        for (; rs && !rs->AfterLastRow(); rs->MoveNext())
            out << rs->IdxField(1)->StringValue();
        return out;
    }
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
};

TEST_P(RefusedExecuteTest, OnlyAStepWithSomethingStoredIsRecorded)
{
    const RefusedExecuteCase& c = GetParam();
    CommandHistory::ExecuteCommand(std::make_shared<CmdStoreRows>("Earlier", db, QList<int>{10}));
    CommandHistory::ExecuteCommand(std::make_shared<CmdStoreRows>("Undone", db, QList<int>{20}));
    CommandHistory::UndoCommand();
    const int marks = dirtyMarks;
    c.refuse(*db);

    const bool answer
        = CommandHistory::ExecuteCommand(std::make_shared<CmdStoreRows>("Store Rows", db, QList<int>{1, 2}, c.ownTransaction));
    EXPECT_EQ(answer, c.recorded);
    EXPECT_EQ(rows(), c.stored + QStringList{"10"});
    EXPECT_EQ(shownErrors, QStringList{QString::fromLatin1(c.shown)});
    EXPECT_EQ(CommandHistory::UndoMenuText(), c.recorded ? "Undo Store Rows" : "Undo Earlier");
    EXPECT_EQ(CommandHistory::RedoMenuText(), c.recorded ? "Redo" : "Redo Undone");
    EXPECT_EQ(dirtyMarks, marks + (c.recorded ? 1 : 0));

    // Once the store takes writes, Undo finds the step only if something of it
    // was stored; the refused one never writes the rows it did not store.
    RefusedSteps::Lift(*db);
    CommandHistory::UndoCommand();
    EXPECT_EQ(rows(), c.recorded ? QStringList{"10"} : QStringList{});
    CommandHistory::RedoCommand();
    if (c.recorded) {
        // Redone whole, now that the store takes the row it refused.
        EXPECT_EQ(rows(), (QStringList{"1", "10", "2"}));
    } else {
        EXPECT_EQ(rows(), QStringList{"10"});
        CommandHistory::RedoCommand(); // the step undone before the refused one
        EXPECT_EQ(rows(), (QStringList{"10", "20"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedExecuteTest, ::testing::ValuesIn(kRefusedExecuteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A step that raises after its writes, with the database's own code (a
// trigger's constraint error, as a table store passes it on): it was taken
// back whole, so it answers false when the store refused one of its writes,
// and true, as a failure of itself, when nothing was refused.
class CmdStoreThenRaise : public CommandBase {
public:
    explicit CmdStoreThenRaise(std::shared_ptr<SQLiteDatabase> db) : CommandBase("Store Then Raise"), mDb(std::move(db)) {}
    void Execute() override
    {
        mDb->SQLExecute("INSERT INTO t(id) VALUES (1)");
        throw DatabaseException(QStringLiteral("the store failed"), 19);
    }
    void Unexecute() override { mDb->SQLExecute("DELETE FROM t WHERE id = 1"); }

private:
    std::shared_ptr<SQLiteDatabase> mDb;
};

class RaisingStepTest : public CommandHistoryTest {
protected:
    void SetUp() override
    {
        CommandHistoryTest::SetUp();
        ASSERT_TRUE(db->CreateDatabase());
        ASSERT_TRUE(db->SQLExecute("CREATE TABLE t(id INTEGER)"));
    }
    std::shared_ptr<SQLiteDatabase> db = SQLiteDatabase::create();
};

TEST_F(RaisingStepTest, AnswersFalseOnlyWhenTheStoreRefusedOneOfItsWrites)
{
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "a write refused" : "nothing refused");
        CommandHistory::ClearCommandHistory();
        shownErrors.clear();
        if (refused)
            RefusedSteps::Refuse(*db, RefusedSteps::Refusal::Write, "t", "INSERT");
        const int marks = dirtyMarks;
        EXPECT_EQ(CommandHistory::ExecuteCommand(std::make_shared<CmdStoreThenRaise>(db)), !refused);
        EXPECT_EQ(shownErrors, QStringList{"the store failed\n"});
        EXPECT_FALSE(CommandHistory::CanUndo());
        EXPECT_EQ(dirtyMarks, marks);
        RefusedSteps::Lift(*db);
    }
}

// A command whose refresh leaves work for the end of its step, twice under
// one key, as a refresh run for each of its rows would.
class CmdLeavesWork : public CommandBase {
public:
    CmdLeavesWork(std::shared_ptr<SQLiteDatabase> db, QStringList& ran) : CommandBase("Leave Work"), mDb(std::move(db)), mRan(ran)
    {}
    void Execute() override { run("INSERT INTO t(id) VALUES (1)", "done"); }
    void Unexecute() override { run("DELETE FROM t WHERE id = 1", "undone"); }
    bool mRaise = false;

private:
    void run(const char* sql, const char* what)
    {
        EXPECT_TRUE(CommandHistory::StepRunning());
        for (int i = 0; i < 2; ++i)
            CommandHistory::AfterStep(&mRan, [this, what] {
                mRan << QString::fromLatin1(what) + (CommandHistory::StepRunning() ? " inside the step" : "");
            });
        if (!mDb->SQLExecute(QString::fromLatin1(sql)))
            ErrorMsg(mDb->ErrorMessage());
        if (mRaise)
            throw DatabaseException(QStringLiteral("failed"));
    }
    std::shared_ptr<SQLiteDatabase> mDb;
    QStringList& mRan;
};

// The work runs once per step the store kept, after the step; a step the store
// refused whole or that raised drops it, and outside a step it runs at once.
TEST_F(RaisingStepTest, WorkLeftForTheEndOfAStepRunsOnceTheStepIsKept)
{
    QStringList ran;
    auto command = std::make_shared<CmdLeavesWork>(db, ran);
    EXPECT_FALSE(CommandHistory::StepRunning());
    CommandHistory::ExecuteCommand(command);
    CommandHistory::UndoCommand();
    CommandHistory::RedoCommand();
    EXPECT_EQ(ran, (QStringList{"done", "undone", "done"}));

    ran.clear();
    RefusedSteps::Refuse(*db, RefusedSteps::Refusal::Write, "t", "DELETE");
    CommandHistory::UndoCommand();
    RefusedSteps::Lift(*db);
    command->mRaise = true;
    CommandHistory::UndoCommand();
    command->mRaise = false;
    EXPECT_EQ(ran, QStringList{});
    EXPECT_EQ(shownErrors, (QStringList{"refused\n", "failed\n"}));
    CommandHistory::UndoCommand();
    EXPECT_EQ(ran, QStringList{"undone"});

    CommandHistory::AfterStep(&ran, [&ran] { ran << "outside"; });
    EXPECT_EQ(ran, (QStringList{"undone", "outside"}));
}

class CommandGroupTest : public CommandHistoryTest {};

TEST_F(CommandGroupTest, EmptyGroup)
{
    CommandGroupBase g("Group");
    g.Execute();
    g.Unexecute();
    EXPECT_FALSE(g.DidErrorOccur());
    EXPECT_EQ(g.GetErrorMsg(), "");
    EXPECT_EQ(g.CommandCount(), 0);
    EXPECT_EQ(g.GetCommandByIndex(0), nullptr);
    EXPECT_THROW(g.GetCommandByIndex(-1), OutOfBoundsException);
}

TEST_F(CommandGroupTest, FailingMiddleChildDoesNotStopTheGroup)
{
    auto g = std::make_shared<CommandGroupBase>("Edit Purpose cells");
    auto b = make("B");
    b->mFailExecuteOnce = true;
    g->AppendCommand(make("A"));
    g->AppendCommand(b);
    g->AppendCommand(make("C"));
    g->Execute();
    EXPECT_EQ(journal.entries, (QStringList{"do A", "do B", "do C"}));
    EXPECT_TRUE(g->DidErrorOccur());
    EXPECT_EQ(g->GetErrorMsg(), "B failed\n");
    g->Unexecute();
    EXPECT_EQ(journal.entries.mid(3), (QStringList{"undo C", "undo B", "undo A"}));
    // The group starts each run afresh, but B keeps its own text, which the
    // group gathers again although B failed only the first time.
    EXPECT_TRUE(g->DidErrorOccur());
    EXPECT_EQ(g->GetErrorMsg(), "B failed\n");
    auto d = make("D");
    d->mFailUndoOnce = true;
    g->AppendCommand(d);
    g->Unexecute();
    EXPECT_EQ(g->GetErrorMsg(), "D undo failed\nB failed\n") << "in the order the children ran";
    EXPECT_EQ(g->GetCommandByIndex(g->CommandCount()), nullptr);
}

TEST_F(CommandGroupTest, ThrowingChildRevertsOnlyTheChildrenThatRan)
{
    auto g = std::make_shared<CommandGroupBase>("Group");
    auto b = make("B");
    b->mThrowOnExecute = true;
    g->AppendCommand(make("A"));
    g->AppendCommand(b);
    g->AppendCommand(make("C"));
    CommandHistory::ExecuteCommand(g);
    EXPECT_EQ(journal.entries, (QStringList{"do A", "undo A"}));
    EXPECT_FALSE(CommandHistory::CanUndo());
}

TEST_F(CommandGroupTest, DebugStrings)
{
    auto a = make("Add System");
    const QRegularExpression single(
        QStringLiteral("^DEBUG - \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d Command: Add System User : .*$"));
    EXPECT_TRUE(single.match(a->Debug_GetDebugString()).hasMatch()) << a->Debug_GetDebugString().toStdString();
    EXPECT_FALSE(a->Debug_GetDebugString().contains('\n'));

    CommandGroupBase g("Group");
    g.AppendCommand(a);
    g.AppendCommand(make("Add System"));
    const QStringList lines = g.Debug_GetDebugString().split(QStringLiteral("\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(" Group Command: Group User : "));
    EXPECT_EQ(lines[1], QString(10, ' ') + a->Debug_GetDebugString());
    EXPECT_EQ(lines[3], "");
}

TEST(CommandBaseTest, ErrorMessagesAccumulate)
{
    struct Cmd : CommandBase {
        using CommandBase::CommandBase;
        using CommandBase::ErrorMsg;
    } c("X");
    c.ErrorMsg("first");
    c.ErrorMsg("second");
    EXPECT_TRUE(c.DidErrorOccur());
    EXPECT_EQ(c.GetErrorMsg(), "first\nsecond\n");
}

// A step that runs the given statements on a store, the undo ones backwards.
class CmdSql : public CommandBase {
public:
    CmdSql(QString name, std::shared_ptr<SQLiteDatabase> db, QStringList doSql, QStringList undoSql)
        : CommandBase(std::move(name)), mDb(std::move(db)), mDo(std::move(doSql)), mUndo(std::move(undoSql))
    {}
    void Execute() override { run(mDo); }
    void Unexecute() override { run(mUndo); }

private:
    void run(const QStringList& statements)
    {
        for (const QString& sql : statements)
            if (!mDb->SQLExecute(sql))
                ErrorMsg(mDb->ErrorMessage());
    }
    std::shared_ptr<SQLiteDatabase> mDb;
    QStringList mDo;
    QStringList mUndo;
};

// A road outside the history that changed rows of a table ends exactly the
// steps whose runs (the first, an undo, a redo) wrote that table of that
// store, on either list; the others keep their order, and a road that left
// nothing changed in their tables ends none.
class ForgottenStepsTest : public CommandHistoryTest {
protected:
    void SetUp() override
    {
        CommandHistoryTest::SetUp();
        for (const auto& store : {show, library}) {
            ASSERT_TRUE(store->CreateDatabase());
            ASSERT_TRUE(store->SQLExecute("CREATE TABLE cues(id INTEGER)"));
            ASSERT_TRUE(store->SQLExecute("CREATE TABLE fixtures(id INTEGER)"));
        }
        ASSERT_TRUE(show->SQLExecute("CREATE TABLE log(id INTEGER)"));
        ASSERT_TRUE(show->SQLExecute("CREATE TRIGGER logged AFTER INSERT ON log BEGIN INSERT INTO cues VALUES (NEW.id); END"));
    }
    CommandPtr step(const char* name, const std::shared_ptr<SQLiteDatabase>& db, const char* doSql, const char* undoSql)
    {
        return std::make_shared<CmdSql>(QString::fromLatin1(name), db, QStringList{QString::fromLatin1(doSql)},
                                        QStringList{QString::fromLatin1(undoSql)});
    }
    // The captions of the undo list, newest first, then of the redo list.
    QStringList lists()
    {
        QStringList out;
        while (CommandHistory::CanUndo()) {
            out << CommandHistory::UndoMenuText();
            CommandHistory::UndoCommand();
        }
        out << QStringLiteral("|");
        while (CommandHistory::CanRedo()) {
            out << CommandHistory::RedoMenuText();
            CommandHistory::RedoCommand();
        }
        return out;
    }
    std::shared_ptr<SQLiteDatabase> show = SQLiteDatabase::create();
    std::shared_ptr<SQLiteDatabase> library = SQLiteDatabase::create();
};

TEST_F(ForgottenStepsTest, OnlyTheStepsThatWroteTheTableOfThatStoreLeaveBothLists)
{
    CommandHistory::ExecuteCommand(step("Cue", show, "INSERT INTO cues VALUES (1)", "DELETE FROM cues WHERE id = 1"));
    CommandHistory::ExecuteCommand(step("Fixture", show, "INSERT INTO fixtures VALUES (1)", "DELETE FROM fixtures WHERE id = 1"));
    CommandHistory::ExecuteCommand(step("Library Cue", library, "INSERT INTO cues VALUES (1)", "DELETE FROM cues WHERE id = 1"));
    // Writes the table only through a trigger.
    CommandHistory::ExecuteCommand(step("Logged", show, "INSERT INTO log VALUES (2)", "DELETE FROM log WHERE id = 2"));
    CommandHistory::ExecuteCommand(step("Read", show, "SELECT count(*) FROM cues", "SELECT 1"));
    // Writes the table only on its undo, which has run.
    CommandHistory::ExecuteCommand(step("Undo Only", show, "SELECT 1", "INSERT INTO cues VALUES (3)"));
    CommandHistory::UndoCommand();
    CommandHistory::UndoCommand();

    EXPECT_EQ(CommandHistory::ForgetStepsWriting(show.get(), {QStringLiteral("CUES")}), 3);
    EXPECT_EQ(lists(), (QStringList{"Undo Library Cue", "Undo Fixture", "|", "Redo Fixture", "Redo Library Cue", "Redo Read"}));
}

TEST_F(ForgottenStepsTest, ARoadEndsTheStepsOnlyWhenAChangeItMadeToTheirTablesStands)
{
    const auto cueStep = [this] {
        CommandHistory::ExecuteCommand(step("Cue", show, "INSERT INTO cues VALUES (1)", "DELETE FROM cues WHERE id = 1"));
    };
    cueStep();
    {
        const CommandHistory::OutsideRoad road(show, {QStringLiteral("cues")});
    }
    {
        const CommandHistory::OutsideRoad road(library, {QStringLiteral("cues")});
        ASSERT_TRUE(library->SQLExecute("DELETE FROM cues"));
    }
    {
        const CommandHistory::OutsideRoad road(show, {QStringLiteral("fixtures")});
        ASSERT_TRUE(show->SQLExecute("INSERT INTO fixtures VALUES (9)"));
    }
    {
        // What it wrote of the step's table was taken back, or left as it was.
        const CommandHistory::OutsideRoad road(show, {QStringLiteral("cues")});
        ASSERT_TRUE(show->BeginTransaction());
        ASSERT_TRUE(show->SQLExecute("DELETE FROM cues"));
        ASSERT_TRUE(show->Rollback());
        ASSERT_TRUE(show->SQLExecute("UPDATE cues SET id = id"));
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Cue");
    {
        // A step made while the road runs, of a table no step wrote when it began.
        const CommandHistory::OutsideRoad road(show, {QStringLiteral("fixtures")});
        CommandHistory::ExecuteCommand(
            step("Fixture", show, "INSERT INTO fixtures VALUES (2)", "DELETE FROM fixtures WHERE id = 2"));
        ASSERT_TRUE(show->SQLExecute("DELETE FROM fixtures WHERE id = 9"));
    }
    EXPECT_EQ(CommandHistory::UndoMenuText(), "Undo Cue");
    {
        // The road writes from a worker of its own, emptying the table whole.
        const CommandHistory::OutsideRoad road(show, {QStringLiteral("cues")});
        std::thread([this] { ASSERT_TRUE(show->SQLExecute("DELETE FROM cues")); }).join();
        EXPECT_TRUE(CommandHistory::CanUndo()) << "ended only when the road ends";
    }
    EXPECT_FALSE(CommandHistory::CanUndo());
    EXPECT_FALSE(CommandHistory::CanRedo());
}

// A command's stamp is the local time it was made, also when the one made
// before it on the same thread was stamped in an earlier second.
TEST(CommandBaseTest, EachCommandIsStampedWithTheLocalTimeItWasMade)
{
    const auto localNow = [] { return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); };
    for (int i = 0; i < 2; ++i) {
        const QString before = localNow();
        const CommandBase c("X");
        const QString after = localNow();
        EXPECT_GE(c.GetTimeStampString(), before);
        EXPECT_LE(c.GetTimeStampString(), after);
        const qint64 second = QDateTime::currentSecsSinceEpoch();
        while (QDateTime::currentSecsSinceEpoch() == second)
            QThread::msleep(20);
    }
    QString workerStamp;
    const QString before = localNow();
    std::thread worker([&] { workerStamp = CommandBase("Y").GetTimeStampString(); });
    worker.join();
    EXPECT_GE(workerStamp, before);
    EXPECT_LE(workerStamp, localNow());
}

} // namespace
