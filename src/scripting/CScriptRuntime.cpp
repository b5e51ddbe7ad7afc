/*
 * Runs a Lua script on its own thread while the main thread serves its commands and shows its
 * output. RunScript() registers the runtime and starts the thread; Event_Run() executes the
 * script, saves the five shared variables and drops the interpreter. A script command blocks its
 * thread in WaitForUICommand() until a main-thread timer has dispatched it. A second timer polls
 * for stop requests, errors and buffered text. The registry holds each started runtime until its
 * thread is joined, or moves it to the abandoned list when it does not end in time.
 */
#include "scripting/CScriptRuntime.h"

#include "platform/runtime/DebugLog.h"
#include "platform/prompts/Prompts.h"
#include "platform/lua/LuaScript.h"
#include "platform/runtime/QueuedCall.h"
#include "scripting/CScript.h"
#include "scripting/CScriptUICommand.h"
#include "scripting/ScriptUICommandDispatcher.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <chrono>
#include <climits>

namespace {

CScriptRuntime::Dispatcher& dispatcher()
{
    static CScriptRuntime::Dispatcher d = &ScriptUICommandDispatcher::Dispatch;
    return d;
}

CScriptRuntime::HostAPIRegistrar& registrar()
{
    static CScriptRuntime::HostAPIRegistrar r;
    return r;
}

// The position ties each name to its value: entry i here belongs to entry i of variables().
const char* const kVariableNames[] = {"globalVarA", "globalVarB", "globalVarC", "globalVarD", "globalVarE"};

// Guards variables(), which script threads write at the end of a run while other runtimes may be
// reading them.
std::mutex& variablesMutex()
{
    static std::mutex m;
    return m;
}

QStringList& variables()
{
    static QStringList v(5);
    return v;
}

ScriptRuntimeRegistry*& installedRegistry()
{
    static ScriptRuntimeRegistry* r = nullptr;
    return r;
}

std::function<QString()>& scriptsFolderProvider()
{
    static std::function<QString()> p;
    return p;
}

// The environment is read once, at first use: 64 gives 67,108,864 bytes, and a missing,
// unreadable, zero or negative number gives the default. A later SetMemoryLimit() replaces the
// value, but only runtimes constructed afterwards pick it up.
std::size_t& memoryLimit()
{
    static std::size_t limit = [] {
        bool ok = false;
        const int megabytes = qEnvironmentVariableIntValue("ORVANE_SCRIPT_MEMORY_MB", &ok);
        return ok && megabytes > 0 ? std::size_t(megabytes) * 1024 * 1024 : LuaScript::kDefaultMemoryLimit;
    }();
    return limit;
}

std::chrono::milliseconds& stopGrace()
{
    static std::chrono::milliseconds grace = ScriptRuntimeRegistry::kDefaultStopGrace;
    return grace;
}

// Never destroyed, not even at exit: an abandoned thread may still reach its
// runtime (and so its interpreter and output buffer) at any time. Main thread only.
QList<std::shared_ptr<CScriptRuntime>>& abandonedRuntimes()
{
    static auto* runtimes = new QList<std::shared_ptr<CScriptRuntime>>();
    return *runtimes;
}

// Serials are not reused, so a late message from a thread can name its runtime without holding a
// pointer that may be stale.
std::atomic<uint64_t> nextSerial{1};

} // namespace

void CScriptRuntime::SetDispatcher(Dispatcher d) { dispatcher() = std::move(d); }

void CScriptRuntime::SetHostAPIRegistrar(HostAPIRegistrar r) { registrar() = std::move(r); }

void CScriptRuntime::SetScriptsFolderProvider(std::function<QString()> provider)
{
    scriptsFolderProvider() = std::move(provider);
}

void CScriptRuntime::SetMemoryLimit(std::size_t bytes) { memoryLimit() = bytes; }

std::size_t CScriptRuntime::MemoryLimit() { return memoryLimit(); }

QStringList CScriptRuntime::ScriptVariables()
{
    std::lock_guard lock(variablesMutex());
    return variables();
}

// There are five entries afterwards whatever comes in: a list of three leaves the last two empty,
// and a sixth value is ignored.
void CScriptRuntime::SetScriptVariables(const QStringList& values)
{
    std::lock_guard lock(variablesMutex());
    for (int i = 0; i < 5; ++i)
        variables()[i] = values.value(i);
}

// Without a text or a document the constructor returns before the timers and the interpreter
// exist. The missing monitor timer is what later makes RunScript() do nothing.
CScriptRuntime::CScriptRuntime(const QString& scriptText, QWidget* document, QPlainTextEdit* outputArea)
    : mScriptText(scriptText), mDocument(document), mOutputTextArea(outputArea), mSerial(nextSerial++)
{
    if (mScriptText.isEmpty() || !mDocument)
        return;
    mUICommandTimer = new QTimer(this);
    mUICommandTimer->setSingleShot(true);
    // A coarse timer may end a script's Wait up to 5% early.
    mUICommandTimer->setTimerType(Qt::PreciseTimer);
    mUICommandTimer->setInterval(1);
    connect(mUICommandTimer, &QTimer::timeout, this, [this] { Handler_UICommandTimer_Action(); });
    mScriptMonitorTimer = new QTimer(this);
    mScriptMonitorTimer->setInterval(100);
    connect(mScriptMonitorTimer, &QTimer::timeout, this, [this] { Handler_ScriptMonitorTimer_Action(); });

    mLuaScript = std::make_unique<LuaScript>();
    mLuaScript->SetMemoryLimit(MemoryLimit());
    if (scriptsFolderProvider())
        mLuaScript->SetModuleFolder(scriptsFolderProvider()());
    mLuaScript->SetOutputHandler([this](const QString& text) { Handler_LUA_ConsoleOutput(text); });
    mLuaScript->SetHostObject(this);
    // The host functions find their runtime through this global.
    mLuaScript->SetHostObjectGlobal(QStringLiteral("RuntimeObject"));
    if (registrar())
        registrar()(*mLuaScript);
    // The values are a snapshot taken at construction. Since a run writes back all five at its
    // end, of two overlapping runs the one that ends last decides them all, even those it did not
    // touch.
    const QStringList values = ScriptVariables();
    for (int i = 0; i < 5; ++i)
        mLuaScript->SetGlobal(QString::fromLatin1(kVariableNames[i]), values.at(i));
    // Set last, because Event_Run() uses the interpreter only once this is true.
    mInitilised = true;
}

CScriptRuntime::~CScriptRuntime()
{
    DebugLog::write(QStringLiteral("CScriptRuntime.Destructor"));
    // Only reached on the main thread once the registry let go, so the
    // thread has ended; joining here covers a runtime dropped without one.
    if (mThread.joinable()) {
        KillThread();
        mThread.join();
    }
    if (mUICommandTimer)
        mUICommandTimer->stop();
    if (mScriptMonitorTimer)
        mScriptMonitorTimer->stop();
}

// Does nothing on an inert runtime or while the thread is unjoined. Event_Run() gives up the
// interpreter, so one runtime executes its script once.
void CScriptRuntime::RunScript()
{
    if (!mScriptMonitorTimer || mThread.joinable())
        return;
    mKillScript = false;
    mScriptFinished.store(false, std::memory_order_release);
    StartScriptMonitorTimer();
    ScriptRuntimeRegistry& registry = ScriptRuntimeRegistry::Current();
    // The registry's reference must exist before the thread does: it keeps the runtime alive while
    // the thread uses it, and threadEnded() looks for it there.
    registry.add(shared_from_this());
    // The pointer turns null when the registry is destroyed, so the queued call then does nothing.
    QPointer<ScriptRuntimeRegistry> target(&registry);
    const uint64_t serial = mSerial;
    // Shared with the thread separately from the runtime, so the thread can still signal its end
    // after the runtime has been freed.
    mThreadEnd = std::make_shared<ThreadEnd>();
    mThread = std::thread([this, target, serial, end = mThreadEnd] {
        Event_Run();
        // Read no member after this: the main thread may free the runtime.
        PostQueuedCall(target.data(), [target, serial] {
            if (target)
                target->threadEnded(serial);
        });
        {
            std::lock_guard lock(end->mutex);
            end->ended = true;
        }
        end->condition.notify_all();
    });
}

void CScriptRuntime::Event_Run()
{
    LuaScript* lua = nullptr;
    {
        // The lock covers only fetching the pointer. Holding it for the whole run would keep
        // KillThread() from reaching the interpreter; using the pointer unlocked works because
        // this thread alone drops the interpreter while it runs.
        std::lock_guard lock(mLuaMutex);
        lua = mInitilised ? mLuaScript.get() : nullptr;
    }
    if (lua) {
        const bool ok = lua->LoadScript(mScriptText);
        // A stopped run reports no error and leaves the shared variables as they were. A run that
        // failed by itself reports its error and still saves them.
        if (lua->StopRequested() || StopRequested()) {
            DebugLog::write(QStringLiteral("CScriptRuntime.ThreadEndException"));
        } else {
            if (!ok) {
                std::lock_guard lock(mErrorMutex);
                mLUAError = lua->GetLastErrorMessage();
            }
            QStringList values;
            for (const char* name : kVariableNames)
                values << lua->GetGlobalString(QString::fromLatin1(name));
            SetScriptVariables(values);
        }
    }
    // The interpreter leaves the member under the lock but is destroyed outside it, so
    // KillThread() finds either a live interpreter or none and does not wait for the teardown.
    std::unique_ptr<LuaScript> dropped;
    {
        std::lock_guard lock(mLuaMutex);
        dropped = std::move(mLuaScript);
    }
    dropped.reset();
    // Set after the error and the variables are stored, so whoever sees the run finished also
    // finds its results.
    mScriptFinished.store(true, std::memory_order_release);
}

// Text is only buffered here, since widgets may be touched on the main thread alone; the monitor
// tick moves it to the text area.
void CScriptRuntime::Handler_LUA_ConsoleOutput(const QString& text)
{
    std::lock_guard lock(mConsoleOutputSemaphore);
    mOutputTextBuffer << text;
}

// Only leaves a request. The next monitor tick, normally within 100 ms, acts on it by calling
// KillThread().
void CScriptRuntime::StopScript()
{
    mKillScript = true;
    DebugLog::write(QStringLiteral("CScriptRuntime.StopScript"));
}

// Asks the thread to end without waiting for it. The flag goes up first, so whoever reacts to the
// interpreter's stop or to the wake-up already finds it set.
void CScriptRuntime::KillThread()
{
    mKilled.store(true, std::memory_order_release);
    {
        // Keeps Event_Run() from destroying the interpreter between the test and the request.
        std::lock_guard lock(mLuaMutex);
        if (mLuaScript)
            mLuaScript->RequestStop();
    }
    wakeWaiter();
}

// Returns false when the thread is still running at the deadline; it is then not joined, and the
// caller must keep the runtime alive.
bool CScriptRuntime::StopAndJoin(std::chrono::steady_clock::time_point deadline)
{
    StopScriptMonitorTimer();
    KillThread();
    // A thread cannot join itself, so a call from the script's own thread skips the wait.
    if (mThread.joinable() && mThread.get_id() != std::this_thread::get_id()) {
        if (const std::shared_ptr<ThreadEnd> end = mThreadEnd) {
            // A std::thread has no join with a time limit, so the end signal is awaited first.
            // Once it is given the thread has almost nothing left to do, and the join is short.
            std::unique_lock lock(end->mutex);
            if (!end->condition.wait_until(lock, deadline, [&end] { return end->ended; }))
                return false;
        }
        mThread.join();
    }
    mScriptFinished.store(true, std::memory_order_release);
    return true;
}

void CScriptRuntime::abandon()
{
    mAbandoned = true;
    // Its script counts as ended and may start again with a new runtime; as
    // with any stopped run, what it still buffered is not shown.
    mScriptFinished.store(true, std::memory_order_release);
}

void CScriptRuntime::StartScriptMonitorTimer()
{
    if (mScriptMonitorTimer)
        mScriptMonitorTimer->start();
}

void CScriptRuntime::StopScriptMonitorTimer()
{
    if (mScriptMonitorTimer)
        mScriptMonitorTimer->stop();
}

void CScriptRuntime::Handler_ScriptMonitorTimer_Action()
{
    // Stopped for the length of the tick, so the event loop of a message box cannot enter this
    // handler again. It is restarted below only when there is more to do.
    StopScriptMonitorTimer();
    if (mKillScript) {
        DebugLog::write(QStringLiteral("CScriptRuntime.Handler_ScriptMonitor_Action Killing Script Thread"));
        KillThread();
        // The script counts as finished at once, though its thread may still be winding down. The
        // timer stays off, so text still buffered is not shown.
        mScriptFinished.store(true, std::memory_order_release);
        return;
    }
    // Read before the buffer is taken: output written before the run ended
    // is then in the buffer this tick moves, and none is left behind.
    const bool finished = IsScriptFinished();
    QString error;
    {
        // Swapping empties the member, so an error is shown once, and the lock is released before
        // the box opens.
        std::lock_guard lock(mErrorMutex);
        error.swap(mLUAError);
    }
    // The box runs an event loop: this runtime must outlive it.
    const std::shared_ptr<CScriptRuntime> keep = shared_from_this();
    if (!error.isEmpty())
        Prompts::instance().MsgBox(error);
    bool moved = false;
    // The main thread does not wait for a script that is just printing; the text is taken on a
    // later tick.
    if (mConsoleOutputSemaphore.try_lock()) {
        QStringList texts;
        texts.swap(mOutputTextBuffer);
        mConsoleOutputSemaphore.unlock();
        moved = true;
        if (mOutputTextArea)
            for (const QString& text : texts) {
                // textCursor() returns a copy, so inserting through it leaves the user's own caret
                // and selection in place.
                QTextCursor cursor = mOutputTextArea->textCursor();
                cursor.movePosition(QTextCursor::End);
                cursor.insertText(text);
                // The line of the text's end (lines are not wrapped), and the
                // one before it at the top once there are more than two.
                const int n = cursor.blockNumber();
                // Blocks count from 0: text ending in block 9 scrolls to 8, text ending in block 2
                // scrolls to 2.
                mOutputTextArea->verticalScrollBar()->setValue(n > 2 ? n - 1 : n);
            }
    }
    // A finished run whose buffer could not be taken gets another tick; otherwise its last output
    // would be lost.
    if (!finished || !moved)
        StartScriptMonitorTimer();
}

// Blocks the script's thread until the command is processed. False means that there was no command
// or that the run is being stopped.
bool CScriptRuntime::WaitForUICommand(const std::shared_ptr<CScriptUICommand>& command)
{
    if (!command || StopRequested())
        return false;
    {
        // Stored before the timer start is posted, because the timer's handler takes the command
        // from here.
        std::lock_guard lock(mCommandMutex);
        mCurrentUICommand = command;
    }
    // A Wait is served after its length, any other command after 1 ms.
    int interval = 1;
    if (command->CommandType.compare(QLatin1String("CoreCommand"), Qt::CaseInsensitive) == 0
        && command->Command.compare(QLatin1String("Wait"), Qt::CaseInsensitive) == 0)
        interval = int(std::clamp<int64_t>(command->CommandWaitMS, 0, INT_MAX));
    // A QTimer must be started on the thread it lives on, hence the queued call.
    PostQueuedCall(this, [this, interval] {
        if (mUICommandTimer)
            mUICommandTimer->start(interval);
    });

    std::unique_lock lock(mWaitMutex);
    for (;;) {
        // Tested before the stop, so a command completed just as the run is stopped still counts
        // as processed.
        if (command->CommandProcessed.load(std::memory_order_acquire)) {
            return true;
        }
        if (StopRequested())
            return false;
        // A nested run is polled: its end raises no signal here.
        mWaitCondition.wait_for(lock, std::chrono::milliseconds(10));
        // A command that started another script stays open until that script ends, and is then
        // completed with the result it already carries.
        if (const std::shared_ptr<CScript> nested = command->CommandRunScript()) {
            if (nested->IsScriptFinished()) {
                command->SetCommandRunScript(nullptr);
                command->Complete(command->CommandResult);
            }
        }
    }
}

// Returns nothing about the outcome: after a timeout the caller has to ask `processed` itself.
void CScriptRuntime::WaitForTelnetSocket(const CScriptUICommand& command, const std::function<bool()>& processed)
{
    if (processed())
        return;
    for (;;) {
        // The event loop is held meanwhile; the link is polled by `processed`.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        // Tested before the age, so an answer that came during the last sleep still counts.
        if (processed())
            return;
        // The age runs from the command's time stamp, not from this call: with a stamp of 1000 it
        // still waits at tick 1300 and gives up at 1301.
        if (command.TimeStamp + 300 < ScriptTicks()) {
            DebugLog::write(QStringLiteral("Telnet - Timeout"));
            return;
        }
        std::this_thread::yield();
    }
}

std::shared_ptr<CScriptUICommand> CScriptRuntime::CurrentUICommand() const
{
    std::lock_guard lock(mCommandMutex);
    return mCurrentUICommand;
}

void CScriptRuntime::wakeWaiter()
{
    // The waiter holds this mutex from its tests until it sleeps, so the signal cannot fall
    // between the two and be missed.
    std::lock_guard lock(mWaitMutex);
    mWaitCondition.notify_all();
}

void CScriptRuntime::Handler_UICommandTimer_Action()
{
    std::shared_ptr<CScriptUICommand> command;
    {
        std::lock_guard lock(mCommandMutex);
        command = mCurrentUICommand;
    }
    // The exchange lets a command be dispatched once, even if the timer fires again while its
    // dispatch is still under way.
    if (!command || command->CommandProcessed.load(std::memory_order_acquire) || command->Processing.exchange(true))
        return;
    const std::shared_ptr<CScriptRuntime> keep = shared_from_this();
    // A failure inside a branch fails the command, so the script sees it as
    // an error: the program's unhandled-failure handling would end the program
    // for a script's data command that the show refused.
    try {
        if (dispatcher())
            dispatcher()(*this, command);
    } catch (const std::exception& e) {
        command->Fail(QString::fromUtf8(e.what()));
    } catch (...) {
        // Such an exception carries no readable text, so the message names the command instead.
        command->Fail(QStringLiteral("The command ") + command->Command + QStringLiteral(" failed."));
    }
    wakeWaiter();
}

// ===================================================================

ScriptRuntimeRegistry::ScriptRuntimeRegistry() = default;

ScriptRuntimeRegistry::~ScriptRuntimeRegistry()
{
    StopAndJoinAll();
    // Only its own installation is undone; a registry installed since then stays.
    if (installedRegistry() == this)
        installedRegistry() = nullptr;
}

ScriptRuntimeRegistry& ScriptRuntimeRegistry::Current()
{
    if (installedRegistry())
        return *installedRegistry();
    static ScriptRuntimeRegistry fallback;
    return fallback;
}

void ScriptRuntimeRegistry::Install(ScriptRuntimeRegistry* registry) { installedRegistry() = registry; }

void ScriptRuntimeRegistry::SetStopGrace(std::chrono::milliseconds grace) { stopGrace() = grace; }

std::chrono::milliseconds ScriptRuntimeRegistry::StopGrace() { return stopGrace(); }

qsizetype ScriptRuntimeRegistry::AbandonedCount() { return abandonedRuntimes().size(); }

void ScriptRuntimeRegistry::add(std::shared_ptr<CScriptRuntime> runtime) { mRuntimes << std::move(runtime); }

// Joins before the last reference can go. The thread posts this call just before it signals its
// end, so the join may wait briefly. Finding no match is normal after StopAndJoinAll() has already
// joined the run.
void ScriptRuntimeRegistry::threadEnded(uint64_t serial)
{
    for (qsizetype i = 0; i < mRuntimes.size(); ++i)
        if (mRuntimes.at(i)->mSerial == serial) {
            const std::shared_ptr<CScriptRuntime> runtime = mRuntimes.takeAt(i);
            if (runtime->mThread.joinable())
                runtime->mThread.join();
            return;
        }
    // An abandoned run that ended after all is freed now.
    QList<std::shared_ptr<CScriptRuntime>>& abandoned = abandonedRuntimes();
    for (qsizetype i = 0; i < abandoned.size(); ++i)
        if (abandoned.at(i)->mSerial == serial) {
            const std::shared_ptr<CScriptRuntime> runtime = abandoned.takeAt(i);
            if (runtime->mThread.joinable())
                runtime->mThread.join();
            return;
        }
}

void ScriptRuntimeRegistry::StopAndJoinAll()
{
    // Emptying the member first means that a second call, such as the destructor's, finds nothing
    // left to stop.
    const QList<std::shared_ptr<CScriptRuntime>> runtimes = std::exchange(mRuntimes, {});
    // Every run is asked first, so that all of them stop within one grace.
    for (const std::shared_ptr<CScriptRuntime>& runtime : runtimes) {
        runtime->StopScriptMonitorTimer();
        runtime->KillThread();
    }
    // One deadline serves all runs: with a grace of 2 s, three stuck scripts hold the caller for
    // about 2 s, not 6.
    const auto deadline = std::chrono::steady_clock::now() + StopGrace();
    for (const std::shared_ptr<CScriptRuntime>& runtime : runtimes) {
        if (runtime->StopAndJoin(deadline))
            continue;
        runtime->abandon();
        // This reference outlives the local list, so the runtime stays valid for its thread, which
        // is still running.
        abandonedRuntimes() << runtime;
    }
}
