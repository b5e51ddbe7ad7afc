#pragma once

#include <QString>
#include <QStringList>

class LuaScript;

// The program's functions for scripts: thirteen globals (with lower-case
// twins in the table orv), orv.rigdataview and fourteen host tables. Each
// function checks its argument count, packs its work into one UI command,
// hands it to the main thread through the script's runtime (the Lua global
// "RuntimeObject") and pushes the answer. Script thread only, except
// SetShowOpen. Most table functions send nothing while no show is open:
// one that gives a value then gives nil, one that gives none gives nothing
// (the two saves: the table they were given). A table a host table's
// function hands back (a record, a save's own table) is an instance of that
// host table: its functions can be called on it with a colon.
namespace modScriptHostAPI {

// Registers everything in the interpreter; nothing for a null one.
void RegisterScriptHostAPI(LuaScript* interpreter);

// The show-open flag the gated functions read (main thread sets it).
void SetShowOpen(bool open);
bool ShowOpen();

// The keys of a host table as registered, in order ("orv.rigdataview" for
// the sub-table); empty for a name that is none.
QStringList TableKeys(const QString& table);
QStringList TableNames();
QStringList GlobalNames();

} // namespace modScriptHostAPI
