#pragma once

#include "reports/kit/bandscript/IBandScriptEngine.h"

// The band-script language: a small line-based Basic of exactly what band
// scripts need, run by our own interpreter because a script comes with a
// template and is outside input. It has typed variables (Dim/Var … As String,
// Integer, Int64, Double or Boolean, Const), assignment, If/ElseIf/Else (also
// on one line), Select Case, For … Next, While … Wend, Do … Loop, Exit,
// Continue, comments (', //, Rem), the usual operators (text "=" ignores
// case, "&" joins texts), the script context's SC_ operations and built-ins
// over the kit's text helpers. It can reach no file, process or network.
//
// Compile checks every name, type and block before it answers a program, and
// reports each error with its 1-based line and its number in the numbering of
// the kit's compiler messages (1 also for every construct the language lacks).
// A source that fails always yields at least one error. Stateless: one engine
// may compile on several threads at once.
class BandScriptEngine : public IBandScriptEngine {
public:
    std::shared_ptr<IBandScriptProgram> Compile(const QString& source, std::vector<CompilerError>& errors) override;
};
