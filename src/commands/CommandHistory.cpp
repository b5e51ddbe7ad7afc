#include "commands/CommandHistory.h"

#include "commands/CommandGroupBase.h"
#include "commands/IDocumentWindow.h"
#include "db/SQLiteDatabase.h"
#include "db/ShowDBTools.h"
#include "platform/runtime/OrvException.h"
#include "platform/prompts/Prompts.h"
#include "platform/text/FwText.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>
#include <algorithm>
#include <optional>
#include <vector>

namespace CommandHistory {
namespace {

// A command on the history, with the tables its runs so far changed rows
// of: a road outside the history that changes rows of one of them ends it.
struct Entry {
    CommandPtr command;
    SQLiteDatabase::TableWrites written;
};

// The two stacks of the one history the program keeps; newest command last.
struct Stacks {
    std::vector<Entry> Undo;
    std::vector<Entry> Redo;
};

Stacks gStacks;
std::function<void()> gMakeDirty;
std::function<void(const QString&)> gPresenter;

// The steps under way (a step's refresh may run one of its own) and the work
// their refreshes left for the end of the outermost.
int gStepDepth = 0;
std::vector<std::pair<const void*, std::function<void()>>> gAfterStep;

void assertMainThread() { Q_ASSERT(!qGuiApp || QThread::currentThread() == qGuiApp->thread()); }

// Busy cursor for the length of a run, restored on every path.
class BusyCursor {
public:
    BusyCursor() { set(); }
    ~BusyCursor() { release(); }
    void release()
    {
        if (mActive && qGuiApp) {
            QGuiApplication::restoreOverrideCursor();
            mActive = false;
        }
    }

private:
    void set()
    {
        if (qGuiApp) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            mActive = true;
        }
    }
    bool mActive = false;
};

void showErrors(const QString& text)
{
    if (gPresenter) {
        gPresenter(text);
        return;
    }
    // Without a window layer to list them, the errors still reach the user.
    Prompts::instance().MsgBox(text);
}

void makeDirty()
{
    if (gMakeDirty)
        gMakeDirty();
}

// A run that raised is told as a command error: left to the event loop, the
// exception would end the program.
void reportException(const OrvException& e) { showErrors(e.message() + fw::EndOfLine()); }

// The open show's own text for its last refusal; empty without a show.
QString showErrorMessage()
{
    try {
        const auto db = ShowDBTools::GetShowDB();
        return db ? db->ErrorMessage() : QString();
    } catch (const OrvException&) {
        return QString();
    }
}

// Runs one direction of `command` as one unit, its other direction as the
// revert. When the show refused the unit's commit, `refusedCommit` holds the
// show's text for it, read before the revert ran inside the refused transaction.
void runUnit(Entry& entry, bool forward, std::optional<QString>& refusedCommit)
{
    Command& command = *entry.command;
    // What the run and its revert write alike: a row a revert put back is
    // one a later road may take away again.
    const SQLiteDatabase::KeepTableWrites keep(entry.written);
    const auto run = [&command](bool execute) {
        if (execute)
            command.Execute();
        else
            command.Unexecute();
    };
    CommandGroupBase::RunAsUnit([&] { run(forward); },
                                [&] {
                                    refusedCommit = showErrorMessage();
                                    run(!forward);
                                });
}

// A raised run is told as a command error, unless the show refused its
// commit and the command tells that in its own words (the store's box).
void tellFailure(Command& command, const OrvException& e, const std::optional<QString>& refusedCommit)
{
    if (refusedCommit && SQLiteDatabase::IsRefusal(e.errorNumber()) && command.TellRefusedCommit(*refusedCommit))
        return;
    reportException(e);
}

// One step under way, from before its unit runs until the history has
// decided whether the show kept it. Only the outermost step runs or drops the
// work left for its end; a step left without a decision (a raise) was refused.
class RunningStep {
public:
    RunningStep() { ++gStepDepth; }
    ~RunningStep() { Refused(); }
    RunningStep(const RunningStep&) = delete;
    RunningStep& operator=(const RunningStep&) = delete;

    void Refused()
    {
        if (finish())
            gAfterStep.clear();
    }
    void Kept()
    {
        if (!finish())
            return;
        // The work may run steps or leave work of its own: it runs on what
        // was left so far, and anything it adds runs at once.
        auto work = std::move(gAfterStep);
        gAfterStep.clear();
        for (auto& [key, run] : work) {
            try {
                run();
            } catch (const OrvException& e) {
                reportException(e);
            }
        }
    }

private:
    // Ends this step once; answers whether it was the outermost.
    bool finish()
    {
        if (mDone)
            return false;
        mDone = true;
        return --gStepDepth == 0;
    }
    bool mDone = false;
};

// The open show window's lists as they stand before a step. A step's refresh
// fills them inside its transaction, so a step the show refused or rolled
// back would leave in them what the show never took (the systems and slot
// occupancy read inside the refused transaction); `Restore` gives them back
// as the show holds them, before the refusal is told.
class ListsBeforeStep {
public:
    ListsBeforeStep()
    {
        if (IDocumentWindow* doc = IDocumentWindow::Current())
            mRestore = doc->ListsBeforeStep();
    }
    void Restore() const
    {
        if (mRestore)
            mRestore();
    }

private:
    std::function<void()> mRestore;
};

// Whether the store refused the step whole: every write of it was refused (a
// locked table, a trigger) or taken back by the command's own transaction, so
// the store holds what it held before. The refusal was told, by the command's
// errors or by the store's own message (the show preferences' box).
bool refusedWhole(const Command& command, const SQLiteDatabase::WriteTally& before)
{
    return command.StepRolledBack() || SQLiteDatabase::ThreadWriteTally().RefusedWholeSince(before);
}

// Moves the newest command of `from` through `run` onto `to`. A command that
// throws, or whose step the store refused whole, goes back where it came from:
// the store still holds the state before the step (the rows of a delete, say),
// so the step is the one to do again once the store takes writes, and the
// menu keeps offering it.
void step(std::vector<Entry>& from, std::vector<Entry>& to, bool execute)
{
    assertMainThread();
    if (from.empty())
        return;
    Entry entry = std::move(from.back());
    from.pop_back();
    const CommandPtr command = entry.command;
    const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
    std::optional<QString> refusedCommit;
    const ListsBeforeStep lists;
    RunningStep running;
    try {
        runUnit(entry, execute, refusedCommit);
    } catch (const OrvException& e) {
        running.Refused();
        from.push_back(std::move(entry));
        lists.Restore();
        tellFailure(*command, e, refusedCommit);
        return;
    } catch (...) {
        running.Refused();
        from.push_back(std::move(entry));
        lists.Restore();
        throw;
    }
    if (refusedWhole(*command, before)) {
        running.Refused();
        from.push_back(std::move(entry));
        lists.Restore();
        command->TellRefusedStep();
        if (command->DidErrorOccur())
            showErrors(command->GetErrorMsg());
        return;
    }
    // The command takes its new place before its errors are shown: the error
    // window keeps the user out of the other windows, but timers run on while
    // it is up (a running script's data commands), and a command made
    // meanwhile must find this one already moved, or an undone one would wait
    // on the redo list above that newer change.
    to.push_back(std::move(entry));
    running.Kept();
    if (command->DidErrorOccur())
        showErrors(command->GetErrorMsg());
    makeDirty();
}

} // namespace

bool ExecuteCommand(const CommandPtr& command, const std::function<void()>& putBack)
{
    assertMainThread();
    if (!command)
        throw NilObjectException(QStringLiteral("CommandHistory.ExecuteCommand - no command"));
    BusyCursor busy;
    const SQLiteDatabase::WriteTally before = SQLiteDatabase::ThreadWriteTally();
    std::optional<QString> refusedCommit;
    const ListsBeforeStep lists;
    RunningStep running;
    Entry entry{command, {}};
    try {
        runUnit(entry, true, refusedCommit);
    } catch (const OrvException& e) {
        running.Refused();
        busy.release();
        lists.Restore();
        // A step that raised was taken back whole; it was refused when the
        // store refused it (another program's read), refused one of its
        // writes on the way (a trigger), or refused its commit (a full disk
        // when the file had to grow), not when it failed of itself.
        const bool refused = (e.kind() == OrvException::Kind::Database && SQLiteDatabase::IsRefusal(e.errorNumber()))
                             || SQLiteDatabase::ThreadWriteTally().refused > before.refused || refusedCommit.has_value();
        if (refused && putBack)
            putBack();
        tellFailure(*command, e, refusedCommit);
        return !refused;
    } catch (...) {
        running.Refused();
        lists.Restore();
        throw;
    }
    // A step the store refused whole never happened: recorded, its undo would
    // write the old values over steps made after it, and its redo would store
    // what the user was told was refused, each over rows the later steps wrote
    // (a command writes only the columns it changed, so the row would mix the
    // states). The redo list stays, as for a step that raised.
    if (refusedWhole(*command, before)) {
        running.Refused();
        busy.release();
        lists.Restore();
        if (putBack)
            putBack();
        command->TellRefusedStep();
        if (command->DidErrorOccur())
            showErrors(command->GetErrorMsg());
        return false;
    }
    // A new edit ends what can be redone: a change redone over newer work would
    // store again a row a newer command deleted (the save of a gone row inserts
    // it), and undoing that delete would then insert a second row of the same UUID.
    gStacks.Redo.clear();
    gStacks.Undo.push_back(std::move(entry));
    running.Kept();
    if (command->DidErrorOccur()) {
        busy.release();
        showErrors(command->GetErrorMsg());
    }
    makeDirty();
    return true;
}

void UndoCommand() { step(gStacks.Undo, gStacks.Redo, false); }
void RedoCommand() { step(gStacks.Redo, gStacks.Undo, true); }

bool CanUndo() { return !gStacks.Undo.empty(); }
bool CanRedo() { return !gStacks.Redo.empty(); }

QString UndoMenuText()
{
    if (gStacks.Undo.empty())
        return QStringLiteral("Undo");
    return QStringLiteral("Undo ") + gStacks.Undo.back().command->GetCommandActionString();
}

QString RedoMenuText()
{
    if (gStacks.Redo.empty())
        return QStringLiteral("Redo");
    return QStringLiteral("Redo ") + gStacks.Redo.back().command->GetCommandActionString();
}

void ClearCommandHistory()
{
    while (!gStacks.Undo.empty())
        gStacks.Undo.pop_back();
    while (!gStacks.Redo.empty())
        gStacks.Redo.pop_back();
}

void PushUndoCommand(const CommandPtr& command) { gStacks.Undo.push_back({command, {}}); }
void PushRedoCommand(const CommandPtr& command) { gStacks.Redo.push_back({command, {}}); }

int ForgetStepsWriting(const SQLiteDatabase* db, const QStringList& tables)
{
    assertMainThread();
    const auto wroteOne = [db, &tables](const Entry& entry) {
        return std::any_of(tables.begin(), tables.end(), [&](const QString& table) { return entry.written.Wrote(db, table); });
    };
    int forgotten = 0;
    for (std::vector<Entry>* list : {&gStacks.Undo, &gStacks.Redo}) {
        const auto kept = std::remove_if(list->begin(), list->end(), wroteOne);
        forgotten += int(std::distance(kept, list->end()));
        list->erase(kept, list->end());
    }
    return forgotten;
}

OutsideRoad::OutsideRoad(std::shared_ptr<SQLiteDatabase> db, QStringList tables) : mDb(std::move(db))
{
    assertMainThread();
    if (!mDb)
        return;
    // Row by row only the tables a step on the history wrote: what the road
    // leaves in them decides whether that step stays. Of the others it is
    // enough to know they were written at all, for a step that first writes
    // one while the road runs.
    QStringList byRow, touched;
    for (const QString& table : tables) {
        const auto wrote = [&](const Entry& entry) { return entry.written.Wrote(mDb.get(), table); };
        const bool onHistory = std::any_of(gStacks.Undo.begin(), gStacks.Undo.end(), wrote)
                               || std::any_of(gStacks.Redo.begin(), gStacks.Redo.end(), wrote);
        (onHistory ? byRow : touched) << table;
    }
    mChanges = std::make_unique<SQLiteDatabase::StandingChanges>(mDb, byRow, touched);
}

OutsideRoad::~OutsideRoad()
{
    if (!mChanges)
        return;
    if (const QStringList changed = mChanges->End(); !changed.isEmpty())
        ForgetStepsWriting(mDb.get(), changed);
}

bool StepRunning() { return gStepDepth > 0 && (!qGuiApp || QThread::currentThread() == qGuiApp->thread()); }

void AfterStep(const void* key, std::function<void()> work)
{
    if (!work)
        return;
    if (!StepRunning()) {
        work();
        return;
    }
    for (const auto& pending : gAfterStep)
        if (pending.first == key)
            return;
    gAfterStep.emplace_back(key, std::move(work));
}

void SetMakeDocumentDirtyHandler(std::function<void()> handler) { gMakeDirty = std::move(handler); }
void SetErrorPresenter(std::function<void(const QString&)> presenter) { gPresenter = std::move(presenter); }
std::function<void(const QString&)> ErrorPresenter() { return gPresenter; }

} // namespace CommandHistory
