#pragma once

#include <QList>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class LuaScript;
class QTimer;
class CScriptUICommand;

// One run of a script: a thread of its own with a fresh Lua interpreter.
// Made, started, stopped and destroyed on the main thread; the script runs on
// the thread and reaches the main thread only through WaitForUICommand.
//
// The runtime is held by shared_ptr from its script, the registry of live
// runtimes (while the thread runs) and pending commands; the thread itself
// holds none, so the last owner always lets go on the main thread.
class CScriptRuntime : public QObject, public std::enable_shared_from_this<CScriptRuntime> {
public:
    // Carries out one command on the main thread (Complete or Fail); one it
    // does not know it leaves pending. A throw fails it with the
    // exception's text.
    using Dispatcher = std::function<void(CScriptRuntime& runtime, const std::shared_ptr<CScriptUICommand>& command)>;
    // Puts the program's host functions into a new interpreter.
    using HostAPIRegistrar = std::function<void(LuaScript& interpreter)>;
    // The program's dispatcher (ScriptUICommandDispatcher) unless replaced.
    static void SetDispatcher(Dispatcher dispatcher);
    static void SetHostAPIRegistrar(HostAPIRegistrar registrar);
    // The folder `require` finds modules in (the application's scripts
    // folder); asked once per run, on the main thread. None by default.
    static void SetScriptsFolderProvider(std::function<QString()> provider);
    // The memory a run's interpreter may hold, program-wide: 256 MB unless
    // the environment variable ORVANE_SCRIPT_MEMORY_MB or this setter says
    // otherwise. Main thread; runs made afterwards get it.
    static void SetMemoryLimit(std::size_t bytes);
    static std::size_t MemoryLimit();

    // Inert (never runs) when the text is empty or there is no document.
    CScriptRuntime(const QString& scriptText, QWidget* document, QPlainTextEdit* outputArea);
    ~CScriptRuntime() override;

    void RunScript();
    // Asks the run to end; the monitor stops the thread on its next tick.
    void StopScript();
    bool IsScriptFinished() const { return mScriptFinished.load(std::memory_order_acquire); }
    bool IsInitialised() const { return mInitilised; }
    // The run did not stop within the grace a close gives and is no longer
    // waited for (see ScriptRuntimeRegistry::StopAndJoinAll).
    bool IsAbandoned() const { return mAbandoned; }

    // Script thread: hands the command to the main thread and waits for it;
    // false when the run was stopped meanwhile (the caller then unwinds).
    bool WaitForUICommand(const std::shared_ptr<CScriptUICommand>& command);
    // Main thread, in the "Telnet_Send" branch right after the send: holds
    // the main thread until `processed` (which polls the link itself) is
    // true, checking at once and then every half second, or until the first
    // check more than 300 ticks after the command was made ("Telnet - Timeout").
    static void WaitForTelnetSocket(const CScriptUICommand& command, const std::function<bool()>& processed);
    // The command the script thread last handed over (any thread); none before the first.
    std::shared_ptr<CScriptUICommand> CurrentUICommand() const;
    // The run was told to end (any thread).
    bool StopRequested() const { return mKilled.load(std::memory_order_acquire); }

    // The document window that was current when the script started.
    QWidget* Document() const { return mDocument.data(); }

    // The texts shared by every run ("globalVarA" to "globalVarE").
    static QStringList ScriptVariables();
    static void SetScriptVariables(const QStringList& values);

    // Stops the thread at once and waits for it to end, until the deadline
    // at most (show close); false when it was still running then.
    bool StopAndJoin(std::chrono::steady_clock::time_point deadline);

private:
    // Set by the script thread as its last step, so a stop can wait for it
    // a bounded time; shared with the thread, which holds no runtime.
    struct ThreadEnd {
        std::mutex mutex;
        std::condition_variable condition;
        bool ended = false;
    };

    void Event_Run();
    void Handler_LUA_ConsoleOutput(const QString& text);
    void Handler_UICommandTimer_Action();
    void Handler_ScriptMonitorTimer_Action();
    void StartScriptMonitorTimer();
    void StopScriptMonitorTimer();
    void KillThread();
    void wakeWaiter();
    void abandon();

    QString mScriptText;
    QPointer<QWidget> mDocument;
    QPointer<QPlainTextEdit> mOutputTextArea;
    QTimer* mUICommandTimer = nullptr;
    QTimer* mScriptMonitorTimer = nullptr;
    bool mInitilised = false;
    uint64_t mSerial = 0;
    bool mKillScript = false;
    bool mAbandoned = false;

    std::mutex mLuaMutex;
    std::unique_ptr<LuaScript> mLuaScript;
    std::thread mThread;
    std::shared_ptr<ThreadEnd> mThreadEnd;

    std::atomic<bool> mScriptFinished{false};
    std::atomic<bool> mKilled{false};
    std::mutex mErrorMutex;
    QString mLUAError;

    std::mutex mConsoleOutputSemaphore;
    QStringList mOutputTextBuffer;

    mutable std::mutex mCommandMutex;
    std::shared_ptr<CScriptUICommand> mCurrentUICommand;
    std::mutex mWaitMutex;
    std::condition_variable mWaitCondition;

    friend class ScriptRuntimeRegistry;
};

// The live runtimes of the application (owned by the application object),
// so that closing a show can stop and join every running script. A runtime
// joins it when its thread starts and leaves it, joined, when the thread ends.
//
// A stop the count hook cannot deliver (a loop in a finaliser, which Lua runs
// with hooks off, or one long library call such as a pattern match) never
// holds the program: StopAndJoinAll waits the grace at most, then abandons
// what still runs. An abandoned runtime is kept, with everything its thread
// may still touch, in a list that is never freed (threads are never killed);
// should its thread end after all, the runtime is freed then.
class ScriptRuntimeRegistry : public QObject {
public:
    static constexpr std::chrono::milliseconds kDefaultStopGrace{3000};

    ScriptRuntimeRegistry();
    ~ScriptRuntimeRegistry() override;
    // The registry in use: the installed one, else a process-wide one.
    static ScriptRuntimeRegistry& Current();
    static void Install(ScriptRuntimeRegistry* registry);
    // How long StopAndJoinAll waits for the runs, all together (main thread).
    static void SetStopGrace(std::chrono::milliseconds grace);
    static std::chrono::milliseconds StopGrace();

    // Asks every run to stop and waits for them within the grace; a run
    // still going on then is abandoned.
    void StopAndJoinAll();
    qsizetype Count() const { return mRuntimes.size(); }
    // Abandoned runs whose threads have not ended (process-wide).
    static qsizetype AbandonedCount();

private:
    friend class CScriptRuntime;
    void add(std::shared_ptr<CScriptRuntime> runtime);
    void threadEnded(uint64_t serial);
    QList<std::shared_ptr<CScriptRuntime>> mRuntimes;
};
