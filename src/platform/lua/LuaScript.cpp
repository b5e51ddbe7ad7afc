#include "platform/lua/LuaScript.h"

#include "platform/runtime/DebugLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <lua.hpp>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Instructions between two looks at the stop flag: small enough that a busy
// loop stops well within a monitor tick, large enough to cost nothing.
constexpr int kHookCount = 1000;

// Raised from C frames that hold no C++ object, so it is a plain literal.
constexpr char kStopMessage[] = "The script was stopped.";

// Sets the allocator's ceiling for a host function's own pushes and puts the
// script's back when the host function is done.
class HostCeiling {
public:
    HostCeiling(std::size_t& ceiling, std::size_t limit) : mCeiling(ceiling), mSaved(ceiling)
    {
        mCeiling = std::max(mSaved, limit + limit / 4);
    }
    ~HostCeiling() { mCeiling = mSaved; }
    HostCeiling(const HostCeiling&) = delete;
    HostCeiling& operator=(const HostCeiling&) = delete;

private:
    std::size_t& mCeiling;
    std::size_t mSaved;
};

// "a.b" names "a/b.lua"; every part is letters, digits, '_' or '-', so a
// name never leaves the folder.
bool moduleFileName(const char* name, QString& relative)
{
    static const QRegularExpression kName(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*$"));
    const QString text = QString::fromUtf8(name);
    if (!kName.match(text).hasMatch())
        return false;
    relative = QString(text).replace(QLatin1Char('.'), QLatin1Char('/')) + QStringLiteral(".lua");
    return true;
}

void pushQString(lua_State* L, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    lua_pushlstring(L, bytes.constData(), size_t(bytes.size()));
}

QString toQString(lua_State* L, int index)
{
    size_t length = 0;
    const char* data = lua_tolstring(L, index, &length);
    return data ? QString::fromUtf8(data, qsizetype(length)) : QString();
}

} // namespace

int LuaScript::Call::ArgCount() const { return lua_gettop(L); }

bool LuaScript::Call::IsTable(int index) const { return lua_type(L, index) == LUA_TTABLE; }

bool LuaScript::Call::IsNil(int index) const { return lua_isnoneornil(L, index); }

QString LuaScript::Call::Text(int index) const
{
    if (lua_isnoneornil(L, index))
        return {};
    size_t length = 0;
    const char* data = luaL_tolstring(L, index, &length);
    const QString text = QString::fromUtf8(data, qsizetype(length));
    lua_pop(L, 1);
    return text;
}

double LuaScript::Call::Number(int index) const { return lua_tonumber(L, index); }

void LuaScript::Call::PushText(const QString& text) { pushQString(L, text); }
void LuaScript::Call::PushInteger(long long value) { lua_pushinteger(L, lua_Integer(value)); }
void LuaScript::Call::PushNumber(double value) { lua_pushnumber(L, value); }
void LuaScript::Call::PushBool(bool value) { lua_pushboolean(L, value ? 1 : 0); }
void LuaScript::Call::PushNil() { lua_pushnil(L); }

void LuaScript::Call::PushRecord(const QVariantList& pairs)
{
    lua_createtable(L, 0, int(pairs.size()));
    for (const QVariant& pair : pairs) {
        const QVariantList p = pair.toList();
        if (p.size() != 2)
            continue;
        const QVariant& v = p.at(1);
        switch (v.typeId()) {
        case QMetaType::Bool: lua_pushboolean(L, v.toBool() ? 1 : 0); break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: lua_pushinteger(L, lua_Integer(v.toLongLong())); break;
        case QMetaType::Double: lua_pushnumber(L, v.toDouble()); break;
        case QMetaType::QString: pushQString(L, v.toString()); break;
        default:
            if (!v.isValid())
                pushQString(L, QString());
            else
                continue;
        }
        lua_setfield(L, -2, p.at(0).toString().toUtf8().constData());
    }
}

namespace {

// The registry's table of class metatables, by class name; scripts never
// reach the registry (no debug library).
char kClassesKey;

// Whether the value at the index is one of the class metatables.
bool isClassMetatable(lua_State* L, int classes, int index)
{
    const int candidate = lua_absindex(L, index);
    lua_pushnil(L);
    while (lua_next(L, classes) != 0) {
        const bool same = lua_rawequal(L, -1, candidate) != 0;
        lua_pop(L, 1);
        if (same) {
            lua_pop(L, 1);
            return true;
        }
    }
    return false;
}

} // namespace

void LuaScript::Call::WireInstanceToClass(const QString& className)
{
    if (lua_type(L, -1) != LUA_TTABLE)
        return;
    const int record = lua_gettop(L);
    const QByteArray name = className.toUtf8();
    // Raw reads throughout: a metamethod the script set on the globals could
    // raise an error here, and that would jump over the host's C++ frames.
    lua_pushglobaltable(L);
    lua_pushlstring(L, name.constData(), size_t(name.size()));
    lua_rawget(L, -2);
    lua_remove(L, -2);
    if (lua_type(L, -1) != LUA_TTABLE) {
        lua_settop(L, record);
        return;
    }
    const int klass = lua_gettop(L);
    if (lua_rawgetp(L, LUA_REGISTRYINDEX, &kClassesKey) != LUA_TTABLE) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_rawsetp(L, LUA_REGISTRYINDEX, &kClassesKey);
    }
    const int classes = lua_gettop(L);
    // A table the script gave its own metatable keeps it; one of the
    // classes' (a record handed on to another table's function) is rebound.
    if (lua_getmetatable(L, record)) {
        const bool ours = isClassMetatable(L, classes, -1);
        lua_pop(L, 1);
        if (!ours) {
            lua_settop(L, record);
            return;
        }
    }
    lua_pushlstring(L, name.constData(), size_t(name.size()));
    lua_rawget(L, classes);
    bool current = false;
    if (lua_type(L, -1) == LUA_TTABLE) {
        lua_pushliteral(L, "__index");
        lua_rawget(L, -2);
        current = lua_rawequal(L, -1, klass) != 0;
        lua_pop(L, 1);
    }
    if (!current) {
        // First record of the class, or the script put another table under
        // the class's name since: the metatable follows the global.
        lua_pop(L, 1);
        lua_createtable(L, 0, 2);
        lua_pushvalue(L, klass);
        lua_setfield(L, -2, "__index");
        lua_pushlstring(L, name.constData(), size_t(name.size()));
        lua_setfield(L, -2, "__name");
        lua_pushlstring(L, name.constData(), size_t(name.size()));
        lua_pushvalue(L, -2);
        lua_rawset(L, classes);
    }
    lua_setmetatable(L, record);
    lua_settop(L, record);
}

QVariantMap LuaScript::Call::TableValues(int index) const
{
    QVariantMap values;
    if (lua_type(L, index) != LUA_TTABLE)
        return values;
    const int table = lua_absindex(L, index);
    lua_pushnil(L);
    while (lua_next(L, table) != 0) {
        // Key at -2, value at -1; the key is read without converting it, so
        // lua_next can go on from it.
        if (lua_type(L, -2) == LUA_TSTRING) {
            const QString key = toQString(L, -2);
            switch (lua_type(L, -1)) {
            case LUA_TSTRING: values.insert(key, toQString(L, -1)); break;
            case LUA_TBOOLEAN: values.insert(key, lua_toboolean(L, -1) != 0); break;
            case LUA_TNUMBER:
                if (lua_isinteger(L, -1))
                    values.insert(key, qlonglong(lua_tointeger(L, -1)));
                else
                    values.insert(key, double(lua_tonumber(L, -1)));
                break;
            default: break;
            }
        }
        lua_pop(L, 1);
    }
    return values;
}

bool LuaScript::Call::GlobalIsHostObject(const QString& name) const
{
    lua_getglobal(L, name.toUtf8().constData());
    const bool same = lua_islightuserdata(L, -1) && self(L)->HostObject() && lua_touserdata(L, -1) == self(L)->HostObject();
    lua_pop(L, 1);
    return same;
}

QString LuaScript::StopMessage() { return QString::fromLatin1(kStopMessage); }

void* LuaScript::allocate(void* ud, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto* me = static_cast<LuaScript*>(ud);
    // Without a block, oldSize tells the kind of object to be made, not a size.
    const std::size_t held = block ? oldSize : 0;
    const std::size_t others = me->mMemoryInUse - held;
    if (newSize == 0) {
        std::free(block);
        me->mMemoryInUse = others;
        return nullptr;
    }
    // Shrinking is never refused: Lua counts on it succeeding.
    if (newSize > held && (others > me->mCeiling || newSize > me->mCeiling - others))
        return nullptr;
    void* grown = std::realloc(block, newSize);
    if (!grown)
        return nullptr;
    me->mMemoryInUse = others + newSize;
    return grown;
}

int LuaScript::panic(lua_State* L)
{
    const char* message = lua_tostring(L, -1);
    DebugLog::write(QStringLiteral("LuaScript: unprotected error: ")
                    + QString::fromUtf8(message ? message : "(error object is not a string)"));
    return 0;
}

LuaScript::LuaScript()
{
    L = lua_newstate(&LuaScript::allocate, this);
    lua_atpanic(L, &LuaScript::panic);
    *static_cast<LuaScript**>(lua_getextraspace(L)) = this;
    static const luaL_Reg libraries[] = {
        {LUA_GNAME, luaopen_base},        {LUA_LOADLIBNAME, luaopen_package}, {LUA_COLIBNAME, luaopen_coroutine},
        {LUA_TABLIBNAME, luaopen_table},  {LUA_IOLIBNAME, luaopen_io},        {LUA_OSLIBNAME, luaopen_os},
        {LUA_STRLIBNAME, luaopen_string}, {LUA_MATHLIBNAME, luaopen_math},    {LUA_UTF8LIBNAME, luaopen_utf8},
    };
    for (const luaL_Reg& library : libraries) {
        luaL_requiref(L, library.name, library.func, 1);
        lua_pop(L, 1);
    }
    const auto removeField = [this](const char* table, const char* field) {
        lua_getglobal(L, table);
        lua_pushnil(L);
        lua_setfield(L, -2, field);
        lua_pop(L, 1);
    };
    removeField(LUA_OSLIBNAME, "exit");
    removeField(LUA_OSLIBNAME, "execute");
    removeField(LUA_IOLIBNAME, "popen");
    restrictPackageLibrary();
    lua_register(L, "print", &LuaScript::print);
    // Chunks loaded by the script are text too. pcall, xpcall and
    // coroutine.resume pass a stop on when they caught it: a script that
    // calls pcall in a loop would otherwise catch every raise of the hook.
    static const char kGuards[] = R"lua(
        local stopcheck = ...
        local load, loadfile, select = load, loadfile, select
        local pcall, xpcall, resume = pcall, xpcall, coroutine.resume
        _G.load = function(chunk, name, mode, ...)
            if select('#', ...) > 0 then return load(chunk, name, 't', ...) end
            return load(chunk, name, 't')
        end
        _G.loadfile = function(name, mode, ...)
            if select('#', ...) > 0 then return loadfile(name, 't', ...) end
            return loadfile(name, 't')
        end
        _G.dofile = function(name)
            local chunk = assert(loadfile(name, 't'))
            return chunk()
        end
        local function pass(...)
            stopcheck()
            return ...
        end
        _G.pcall = function(...) return pass(pcall(...)) end
        _G.xpcall = function(...) return pass(xpcall(...)) end
        coroutine.resume = function(...) return pass(resume(...)) end
    )lua";
    if (luaL_loadstring(L, kGuards) == LUA_OK) {
        lua_pushcfunction(L, &LuaScript::stopCheck);
        lua_pcall(L, 1, 0, 0);
    }
    lua_settop(L, 0);
    // Coroutines made by the script copy the hook of the state that makes them.
    lua_sethook(L, &LuaScript::hook, LUA_MASKCOUNT, kHookCount);
}

LuaScript::~LuaScript()
{
    if (L)
        lua_close(L);
}

LuaScript* LuaScript::self(lua_State* L) { return *static_cast<LuaScript**>(lua_getextraspace(L)); }

// Native code could do anything the program can: loadlib and the C searchers
// go, and the searcher of Lua files is replaced by one that reads text files
// of the module folder only (package.path, which a script may set, is not used).
void LuaScript::restrictPackageLibrary()
{
    lua_getglobal(L, LUA_LOADLIBNAME);
    lua_pushnil(L);
    lua_setfield(L, -2, "loadlib");
    lua_pushnil(L);
    lua_setfield(L, -2, "cpath");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "path");
    lua_createtable(L, 2, 0);
    lua_getfield(L, -2, "searchers");
    // The first searcher reads package.preload, which holds only what a script put there.
    lua_rawgeti(L, -1, 1);
    lua_rawseti(L, -3, 1);
    lua_pop(L, 1);
    lua_pushcfunction(L, &LuaScript::searchModuleFolder);
    lua_rawseti(L, -2, 2);
    lua_setfield(L, -2, "searchers");
    lua_pop(L, 1);
}

int LuaScript::searchModuleFolder(lua_State* L)
{
    const char* name = luaL_checkstring(L, 1);
    LuaScript* me = self(L);
    bool found = false;
    {
        // The Qt objects end before any Lua error below can be raised.
        const HostCeiling host(me->mCeiling, me->mMemoryLimit);
        QString relative;
        if (!moduleFileName(name, relative)) {
            lua_pushfstring(L, "no module file for the name '%s'", name);
        } else if (me->mModuleFolder.isEmpty()) {
            lua_pushliteral(L, "no scripts folder");
        } else {
            const QString path = QDir(me->mModuleFolder).filePath(relative);
            const QByteArray native = QFile::encodeName(QDir::toNativeSeparators(path));
            found = QFileInfo(path).isFile();
            if (found)
                lua_pushlstring(L, native.constData(), size_t(native.size()));
            else
                lua_pushfstring(L, "no file '%s'", native.constData());
        }
    }
    if (!found)
        return 1;
    const char* path = lua_tostring(L, -1);
    // Text only, as every other chunk: a precompiled chunk can crash the interpreter.
    if (luaL_loadfilex(L, path, "t") != LUA_OK)
        return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s", name, path, lua_tostring(L, -1));
    // The chunk, then the file name it gets as its second argument.
    lua_insert(L, -2);
    return 2;
}

void LuaScript::hook(lua_State* L, lua_Debug*)
{
    if (self(L)->StopRequested()) {
        lua_pushstring(L, kStopMessage);
        lua_error(L);
    }
}

int LuaScript::stopCheck(lua_State* L)
{
    if (self(L)->StopRequested()) {
        lua_pushstring(L, kStopMessage);
        return lua_error(L);
    }
    return 0;
}

int LuaScript::print(lua_State* L)
{
    const int count = lua_gettop(L);
    luaL_Buffer buffer;
    luaL_buffinit(L, &buffer);
    for (int i = 1; i <= count; ++i) {
        if (i > 1)
            luaL_addchar(&buffer, '\t');
        luaL_tolstring(L, i, nullptr);
        luaL_addvalue(&buffer);
    }
    luaL_addchar(&buffer, '\n');
    luaL_pushresult(&buffer);
    LuaScript* me = self(L);
    if (me->mOutput) {
        const QString text = toQString(L, -1);
        me->mOutput(text);
    }
    return 0;
}

int LuaScript::trampoline(lua_State* L)
{
    LuaScript* me = self(L);
    auto* function = static_cast<HostFunction*>(lua_touserdata(L, lua_upvalueindex(1)));
    bool failed = false;
    int results = 0;
    if (me->StopRequested()) {
        lua_pushstring(L, kStopMessage);
        failed = true;
    } else {
        // The message is pushed inside the handler; lua_error below jumps
        // over no C++ frame that still owns anything, and the host's pushes
        // may pass the limit so that none of them raises a memory error.
        const HostCeiling host(me->mCeiling, me->mMemoryLimit);
        try {
            Call call(L);
            results = (*function)(call);
        } catch (const Error& e) {
            pushQString(L, e.message);
            failed = true;
        } catch (const Stopped&) {
            lua_pushstring(L, kStopMessage);
            failed = true;
        } catch (const std::exception& e) {
            lua_pushstring(L, e.what());
            failed = true;
        } catch (...) {
            lua_pushliteral(L, "A host function failed.");
            failed = true;
        }
    }
    if (failed)
        return lua_error(L);
    return results;
}

void LuaScript::RegisterFunction(const QString& name, HostFunction function)
{
    mFunctions.push_back(std::make_unique<HostFunction>(std::move(function)));
    const QStringList parts = name.split(QLatin1Char('.'));
    lua_pushglobaltable(L);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray part = parts.at(i).toUtf8();
        if (lua_getfield(L, -1, part.constData()) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, part.constData());
        }
        lua_remove(L, -2);
    }
    lua_pushlightuserdata(L, mFunctions.back().get());
    lua_pushcclosure(L, &LuaScript::trampoline, 1);
    lua_setfield(L, -2, parts.last().toUtf8().constData());
    lua_pop(L, 1);
}

namespace {

// Pushes the value a dotted name reaches from the globals (nil when a part
// is missing).
void pushDotted(lua_State* L, const QStringList& parts)
{
    lua_pushglobaltable(L);
    for (const QString& part : parts) {
        if (lua_type(L, -1) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_pushnil(L);
            return;
        }
        lua_getfield(L, -1, part.toUtf8().constData());
        lua_remove(L, -2);
    }
}

} // namespace

void LuaScript::RegisterAlias(const QString& alias, const QString& existing)
{
    const QStringList parts = alias.split(QLatin1Char('.'));
    lua_pushglobaltable(L);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QByteArray part = parts.at(i).toUtf8();
        if (lua_getfield(L, -1, part.constData()) != LUA_TTABLE) {
            lua_pop(L, 1);
            lua_newtable(L);
            lua_pushvalue(L, -1);
            lua_setfield(L, -3, part.constData());
        }
        lua_remove(L, -2);
    }
    pushDotted(L, existing.split(QLatin1Char('.')));
    lua_setfield(L, -2, parts.last().toUtf8().constData());
    lua_pop(L, 1);
}

void LuaScript::SetHostObjectGlobal(const QString& name)
{
    lua_pushlightuserdata(L, mHostObject);
    lua_setglobal(L, name.toUtf8().constData());
}

void LuaScript::SetGlobal(const QString& name, const QString& text)
{
    pushQString(L, text);
    lua_setglobal(L, name.toUtf8().constData());
}

bool LuaScript::LoadScript(const QString& text)
{
    mLastError.clear();
    const QByteArray source = text.toUtf8();
    // Text chunks only: a precompiled chunk can crash the interpreter.
    mCeiling = mMemoryLimit;
    int status = luaL_loadbufferx(L, source.constData(), size_t(source.size()), "=script", "t");
    if (status == LUA_OK)
        status = lua_pcall(L, 0, 0, 0);
    // The limit binds the script, not the host reading its results afterwards.
    mCeiling = SIZE_MAX;
    if (StopRequested()) {
        mLastError = StopMessage();
        lua_settop(L, 0);
        return false;
    }
    if (status == LUA_OK)
        return true;
    if (lua_type(L, -1) == LUA_TSTRING || lua_type(L, -1) == LUA_TNUMBER)
        mLastError = toQString(L, -1);
    else
        mLastError = QStringLiteral("(error object is a %1 value)").arg(QString::fromUtf8(luaL_typename(L, -1)));
    lua_settop(L, 0);
    return false;
}

QString LuaScript::GetGlobalString(const QString& name)
{
    const int type = lua_getglobal(L, name.toUtf8().constData());
    QString text;
    if (type == LUA_TSTRING || type == LUA_TNUMBER)
        text = toQString(L, -1);
    lua_pop(L, 1);
    return text;
}
