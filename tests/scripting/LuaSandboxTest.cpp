/*
 * Runs Lua scripts through LuaScript and checks what they can load, how much memory they can take
 * and what a host function sees of its arguments. LoadScript compiles and runs a script in one
 * call; on failure it returns false and GetLastErrorMessage gives the reason, which the case
 * tables compare. The shared fixture sets the module folder, globals and output handler before a
 * script runs, while each memory case makes an interpreter of its own.
 */
#include "platform/lua/LuaScript.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// One interpreter with a module folder ("scripts", known to the script as
// `folder`) beside a folder it must not reach ("other", as `other`).
class LuaSandbox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("scripts/sub")));
        ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("other")));
        // This file really exists, so when a case reports evil as not found, the folder rule is
        // the reason and not a missing file.
        write(QStringLiteral("other/evil.lua"), "return 'escaped'");
        lua.SetModuleFolder(dir.filePath(QStringLiteral("scripts")));
        lua.SetGlobal(QStringLiteral("folder"), dir.filePath(QStringLiteral("scripts")));
        lua.SetGlobal(QStringLiteral("other"), dir.filePath(QStringLiteral("other")));
        lua.SetOutputHandler([this](const QString& text) { output += text; });
    }
    // The file is closed when `file` goes out of scope, before a script reads it. A failed open
    // ends this helper alone, since ASSERT returns only from the function it stands in.
    void write(const QString& name, const QByteArray& content)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
    LuaScript lua;
    QString output;
};

struct EscapeCase {
    const char* route;
    const char* script;
    // The error names what refused the route.
    const char* refusal;
};

// GoogleTest finds this by argument type and prints the route's name for a case instead of the
// struct's raw bytes.
void PrintTo(const EscapeCase& c, std::ostream* os) { *os << c.route; }

// Each case gets its own interpreter and temporary folder, so a native.so written by one is not
// there for the next.
class LuaEscapeRoutes : public LuaSandbox, public ::testing::WithParamInterface<EscapeCase> {};

// Each script would run native or precompiled code through a library open
// to scripts; every one ends with an error instead.
TEST_P(LuaEscapeRoutes, AreClosed)
{
    EXPECT_FALSE(lua.LoadScript(QString::fromUtf8(GetParam().script)));
    EXPECT_TRUE(lua.GetLastErrorMessage().contains(QString::fromUtf8(GetParam().refusal)))
        << lua.GetLastErrorMessage().toStdString();
    // No native library was looked for, let alone loaded.
    EXPECT_FALSE(lua.GetLastErrorMessage().contains(QStringLiteral(".so"))) << lua.GetLastErrorMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LuaEscapeRoutes,
    ::testing::Values(
        EscapeCase{"package.loadlib", "return package.loadlib('libc.so.6', 'puts')", "field 'loadlib'"},
        EscapeCase{"require of a binary chunk",
                   "local f = assert(io.open(folder .. '/bin.lua', 'wb')) f:write(string.dump(function() return 1 end)) "
                   "f:close() require('bin')",
                   "attempt to load a binary chunk"},
        EscapeCase{"a C searcher",
                   "local f = assert(io.open(folder .. '/native.so', 'wb')) f:write('\\127ELF') f:close() "
                   "package.cpath = folder .. '/?.so' require('native')",
                   "module 'native' not found"},
        EscapeCase{"the all-in-one C searcher",
                   "local f = assert(io.open(folder .. '/native.so', 'wb')) f:write('\\127ELF') f:close() "
                   "package.cpath = folder .. '/?.so' require('native.part')",
                   "module 'native.part' not found"},
        EscapeCase{"load with mode b", "assert(load(string.dump(function() end), 'dumped', 'b'))",
                   "attempt to load a binary chunk"},
        EscapeCase{"string.dump then load", "assert(load(string.dump(function() end)))", "attempt to load a binary chunk"},
        EscapeCase{"loadfile of a binary file with mode b",
                   "local f = assert(io.open(folder .. '/x.out', 'wb')) f:write(string.dump(function() end)) f:close() "
                   "assert(loadfile(folder .. '/x.out', 'b'))",
                   "attempt to load a binary chunk"},
        EscapeCase{"dofile of a binary file",
                   "local f = assert(io.open(folder .. '/x.out', 'wb')) f:write(string.dump(function() end)) f:close() "
                   "dofile(folder .. '/x.out')",
                   "attempt to load a binary chunk"},
        EscapeCase{"package.path to another folder", "package.path = other .. '/?.lua' return require('evil')",
                   "module 'evil' not found"},
        EscapeCase{"a module name that climbs out", "return require('../other/evil')", "module '../other/evil' not found"}));

TEST_F(LuaSandbox, RequireRunsTextModulesOfTheScriptsFolderOnce)
{
    write(QStringLiteral("scripts/helper.lua"), "count = (count or 0) + 1 return {value = 42}");
    write(QStringLiteral("scripts/sub/inner.lua"), "return 'inner'");
    // Lua evaluates these arguments from left to right, so count is read after both calls for
    // helper. Its value of 1 shows that the second call returned the stored module without running
    // the file again. The dot in sub.inner stands for a folder level.
    ASSERT_TRUE(
        lua.LoadScript(QStringLiteral("print(require('helper').value, require('sub.inner'), require('helper').value, count)")))
        << lua.GetLastErrorMessage().toStdString();
    EXPECT_EQ(output, QStringLiteral("42\tinner\t42\t1\n"));

    // A module that fails to compile names its file.
    write(QStringLiteral("scripts/broken.lua"), "return (");
    EXPECT_FALSE(lua.LoadScript(QStringLiteral("require('broken')")));
    EXPECT_TRUE(lua.GetLastErrorMessage().contains(QStringLiteral("error loading module 'broken' from file")))
        << lua.GetLastErrorMessage().toStdString();
}

TEST(LuaSandboxModules, WithoutAFolderNoModuleIsFound)
{
    LuaScript lua;
    EXPECT_FALSE(lua.LoadScript(QStringLiteral("require('helper')")));
    EXPECT_TRUE(lua.GetLastErrorMessage().contains(QStringLiteral("module 'helper' not found")));
}

// ---- Memory ----

struct MemoryCase {
    const char* name;
    const char* script;
    bool succeeds;
    // The error, or what the script printed when it went on.
    const char* result;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.name; }

class LuaMemoryLimit : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(LuaMemoryLimit, RefusesWhatGoesPastTheLimit)
{
    // 32 MiB is 33554432 bytes. The growing table holds strings of just over 1000000 bytes, so it
    // is refused after at most 33 of them, while the string of 2e9 bytes fails in a single
    // request.
    constexpr std::size_t kLimit = std::size_t(32) * 1024 * 1024;
    LuaScript lua;
    lua.SetMemoryLimit(kLimit);
    QString output;
    lua.SetOutputHandler([&output](const QString& text) { output += text; });
    EXPECT_EQ(lua.LoadScript(QString::fromUtf8(GetParam().script)), GetParam().succeeds)
        << lua.GetLastErrorMessage().toStdString();
    if (GetParam().succeeds)
        EXPECT_EQ(output.toStdString(), GetParam().result);
    else
        EXPECT_EQ(lua.GetLastErrorMessage().toStdString(), GetParam().result);
    // A host function's pushes may pass the limit by a quarter, nothing more.
    EXPECT_LE(lua.MemoryInUse(), kLimit + kLimit / 4);
    // The interpreter goes on and reads the script's globals.
    EXPECT_EQ(lua.GetGlobalString(QStringLiteral("mark")), QStringLiteral("7"));
}

// Each script sets mark first, because the test reads it back even after a failure. In the pcall
// case, dropping t and collecting makes room again, so a new string of 1000000 characters fits
// after the refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, LuaMemoryLimit,
    ::testing::Values(MemoryCase{"a growing table of strings",
                                 "mark = 7 t = {} for i = 1, 1e9 do t[i] = string.rep('y', 1e6) .. i end", false,
                                 "not enough memory"},
                      MemoryCase{"one huge string", "mark = 7 local s = string.rep('x', 2e9)", false, "not enough memory"},
                      MemoryCase{"a pcall that catches the refusal and frees what it held",
                                 "mark = 7 local t = {} "
                                 "local ok, err = pcall(function() while true do t[#t + 1] = string.rep('y', 1e6) .. #t end end) "
                                 "t = nil collectgarbage() print(ok, err, #string.rep('z', 1e6))",
                                 true, "false\tnot enough memory\t1000000\n"}));

// The interpreter operations a host function has for its arguments and results: the
// nil test sees a nil and a missing argument alike, and a double goes back as a float.
TEST_F(LuaSandbox, AHostFunctionTellsNilArgumentsAndPushesNumbers)
{
    QStringList seen;
    lua.RegisterFunction(QStringLiteral("Probe"), [&seen](LuaScript::Call& call) {
        // The flags print as 1 or 0. Probe(nil, 3) gives "2 1 0"; Probe(1) gives "1 0 1", where
        // the second argument counts as nil although it was never passed.
        seen << QStringLiteral("%1 %2 %3").arg(call.ArgCount()).arg(call.IsNil(1)).arg(call.IsNil(2));
        // For the first call 3 / 4 goes back as 0.75. The missing argument of the second reads as
        // 0 and comes back as 0.0, which is how Lua prints a float; an integer would print as 0.
        call.PushNumber(call.Number(2) / 4);
        // Tells the interpreter how many results were pushed, here one.
        return 1;
    });
    ASSERT_TRUE(lua.LoadScript(QStringLiteral("a = Probe(nil, 3) b = Probe(1) c = math.type(a)")))
        << lua.GetLastErrorMessage().toStdString();
    EXPECT_EQ(seen, (QStringList{"2 1 0", "1 0 1"}));
    EXPECT_EQ(lua.GetGlobalString(QStringLiteral("a")), QStringLiteral("0.75"));
    EXPECT_EQ(lua.GetGlobalString(QStringLiteral("b")), QStringLiteral("0.0"));
    EXPECT_EQ(lua.GetGlobalString(QStringLiteral("c")), QStringLiteral("float"));
}

} // namespace
