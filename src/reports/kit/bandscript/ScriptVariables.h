#pragma once

#include <QString>

// The band-script variables: one store of named texts for the whole program
// run, shared by every band script of every report (names compared without
// regard to letter case). It comes into being with the first variable set and
// is never emptied. Each get and set is one access under the store's lock, so
// report threads may use it at the same time.
namespace ScriptVariables {

// The text stored under the name; "" when none is.
QString GetScriptVariableValue(const QString& name);
// Stores the text under the name, replacing an earlier one.
void SetScriptVariableValue(const QString& name, const QString& value);

} // namespace ScriptVariables
