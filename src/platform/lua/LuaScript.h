#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct lua_State;

// One Lua 5.4 interpreter for one run of a script. Everything except the
// constructor and the setters runs on the thread that calls LoadScript.
//
// A stop asked for from another thread (RequestStop) is raised inside the
// script as an error that pcall cannot keep: a count hook raises it again on
// every count, so the script unwinds to LoadScript whatever it catches.
// os.exit, os.execute, io.popen and the debug library are not offered: a
// script could end the program, start programs or switch the hook off.
//
// Native code never gets in: there is no package.loadlib, no C searcher and
// no package.cpath, and every chunk is loaded as text (load, loadfile,
// dofile, require). `require` finds only "<name>.lua" files below the module
// folder (dots in the name separate subfolders); package.path is not used.
//
// What the script allocates is counted against a memory limit: past it an
// allocation is refused and the script ends with Lua's "not enough memory"
// (a pcall may catch it, but never gets the memory). The host's own pushes
// inside a host function are let through, so no Lua error jumps over C++
// frames.
class LuaScript {
public:
    // The arguments and results of one host function call. A host function
    // reports a failure by throwing LuaScript::Error (or any std::exception):
    // the trampoline raises the Lua error only after the C++ frames are gone.
    class Call {
    public:
        explicit Call(lua_State* state) : L(state) {}
        int ArgCount() const;
        bool IsTable(int index) const;
        bool IsNil(int index) const;
        // The argument as Lua's tostring gives it; empty for nil or missing.
        QString Text(int index) const;
        double Number(int index) const;
        void PushText(const QString& text);
        void PushInteger(long long value);
        void PushNumber(double value);
        void PushBool(bool value);
        void PushNil();
        // A new table of the [name, value] pairs (texts, whole numbers as
        // integers, doubles, Booleans; anything else is left out).
        void PushRecord(const QVariantList& pairs);
        // Makes the table on top of the stack an instance of the global table
        // of that name: the class's functions answer for keys the record does
        // not hold, so `record:Method(...)` calls the class's Method with the
        // record as its first argument. The record's own keys are untouched
        // (pairs sees only them) and each class has one metatable, so records
        // of one class share it. A value that is not a table, a table that
        // carries a metatable of the script's own, and a name whose global is
        // no table leave the value as it is.
        void WireInstanceToClass(const QString& className);
        // The string-keyed fields of the table argument: texts, integers
        // (LongLong), other numbers (Double), Booleans. Other keys, and
        // values of other kinds (tables, functions), are not taken: a reader
        // finds them absent. Empty for a value that is no table.
        QVariantMap TableValues(int index) const;
        // Whether the global holds this interpreter's host object.
        bool GlobalIsHostObject(const QString& name) const;
        lua_State* State() const { return L; }

    private:
        lua_State* L;
    };
    struct Error {
        QString message;
    };
    // Returns the number of results pushed.
    using HostFunction = std::function<int(Call&)>;

    static constexpr std::size_t kDefaultMemoryLimit = std::size_t(256) * 1024 * 1024;

    LuaScript();
    ~LuaScript();
    LuaScript(const LuaScript&) = delete;
    LuaScript& operator=(const LuaScript&) = delete;

    // A global function; a dotted name ("Telnet.Send") makes or reuses the table.
    void RegisterFunction(const QString& name, HostFunction function);
    void SetGlobal(const QString& name, const QString& text);
    // Makes `alias` (dotted names as for RegisterFunction) the very same
    // function value as the registered `existing`.
    void RegisterAlias(const QString& alias, const QString& existing);
    // Stores the host object in a global, where a script can only copy or
    // replace it; GlobalIsHostObject tells the two apart.
    void SetHostObjectGlobal(const QString& name);
    // An object the host functions read back; never seen by the script.
    void SetHostObject(void* object) { mHostObject = object; }
    void* HostObject() const { return mHostObject; }
    // Receives print's text (its arguments, tab-separated, with a line end).
    void SetOutputHandler(std::function<void(const QString&)> handler) { mOutput = std::move(handler); }
    // The folder `require` looks in; none (the default) finds no module file.
    void SetModuleFolder(const QString& folder) { mModuleFolder = folder; }
    // Bytes the script may hold at once (kDefaultMemoryLimit unless set).
    // Set before LoadScript; the interpreter's own set-up counts too.
    void SetMemoryLimit(std::size_t bytes) { mMemoryLimit = bytes; }
    std::size_t MemoryInUse() const { return mMemoryInUse; }

    // Compiles and runs the text as one chunk; false when compiling or
    // running failed or the run was stopped.
    bool LoadScript(const QString& text);
    QString GetLastErrorMessage() const { return mLastError; }
    // A global's text (strings and numbers); empty for anything else.
    QString GetGlobalString(const QString& name);

    // Any thread: the running chunk unwinds at its next count or host call.
    void RequestStop() { mStop.store(true, std::memory_order_release); }
    bool StopRequested() const { return mStop.load(std::memory_order_acquire); }
    // The message the stop unwinds with.
    static QString StopMessage();

    // Raises the stop inside the script (host functions call it through the
    // trampoline by throwing Stopped).
    struct Stopped {};

private:
    static int trampoline(lua_State* L);
    static int print(lua_State* L);
    static int stopCheck(lua_State* L);
    static int searchModuleFolder(lua_State* L);
    static int loadModule(lua_State* L);
    static void hook(lua_State* L, struct lua_Debug* ar);
    static void* allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize);
    static int panic(lua_State* L);
    static LuaScript* self(lua_State* L);
    void restrictPackageLibrary();

    // Counted by the allocator on whichever thread runs the state (one at a
    // time: the constructor's, then LoadScript's).
    std::size_t mMemoryInUse = 0;
    std::size_t mMemoryLimit = kDefaultMemoryLimit;
    // What the allocator grants at most: unbounded outside a run (the host's
    // set-up and reads), the limit while a chunk runs, a quarter more inside a
    // host function (the script's next allocation then fails).
    std::size_t mCeiling = SIZE_MAX;
    QString mModuleFolder;
    lua_State* L = nullptr;
    std::vector<std::unique_ptr<HostFunction>> mFunctions;
    std::function<void(const QString&)> mOutput;
    void* mHostObject = nullptr;
    QString mLastError;
    std::atomic<bool> mStop{false};
};
