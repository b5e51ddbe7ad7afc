#pragma once

#include "reports/kit/bandscript/IBandScriptEngine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The parsed form of a band script and the tree walker that runs it. The
// compiler (BandScriptEngine) checks every name and type before it builds a
// program, so running needs no look-ups: variables are numbered slots, calls
// are numbered functions. A program is never changed once built: one program
// serves every row of a report run, each run with slots of its own.
namespace bandscript {

enum class Type { None, String, Integer, Int64, Double, Boolean };

inline bool IsIntegral(Type t) { return t == Type::Integer || t == Type::Int64; }
inline bool IsNumber(Type t) { return IsIntegral(t) || t == Type::Double; }

struct Value {
    Type type = Type::None;
    QString s;
    int64_t i = 0; // Integer, Int64; Boolean as 0 or 1
    double d = 0;

    static Value Text(QString text);
    static Value Whole(int64_t n, Type t = Type::Int64);
    static Value Real(double x);
    static Value Truth(bool b);
    static Value DefaultOf(Type t);

    double AsDouble() const { return type == Type::Double ? d : double(i); }
    int64_t AsInt() const;
    bool AsBool() const { return i != 0; }
};

// Every function a script may call: the script context's SC_ operations and
// the built-ins over the kit's text and number helpers.
enum class Fn {
    GetCounter,
    GetFieldStringValue,
    GetFieldIntegerValue,
    GetFieldDoubleValue,
    GetFieldRecordsetName,
    GetVariableStringValue,
    SetTextItemValue,
    SetStyle,
    SetPicture,
    SetVariableStringValue,
    Str,
    CStr,
    Val,
    CDbl,
    Len,
    Left,
    Right,
    Mid,
    InStr,
    Trim,
    LTrim,
    RTrim,
    Replace,
    ReplaceAll,
    Uppercase,
    Lowercase,
    Titlecase,
    Format,
    Abs,
    Round,
    Floor,
    Ceil,
    Sqrt,
    Min,
    Max,
    NthField,
    CountFields,
    Chr,
    Asc,
};

enum class Op { Add, Sub, Mul, Div, IntDiv, Mod, Pow, Concat, Eq, Ne, Lt, Gt, Le, Ge, And, Or, Xor, Not, Neg };

struct Expr {
    enum Kind { Literal, Variable, Unary, Binary, Call };
    Kind kind = Literal;
    Type type = Type::None;
    Value literal;
    int slot = -1;
    Op op = Op::Add;
    Fn fn = Fn::Str;
    std::vector<std::unique_ptr<Expr>> args;
};

enum class LoopKind { Any, For, While, Do };

struct Stmt;
using Block = std::vector<std::unique_ptr<Stmt>>;

struct CaseTest {
    enum Kind { Equal, Range, Compare };
    Kind kind = Equal;
    Op op = Op::Eq;
    std::unique_ptr<Expr> a;
    std::unique_ptr<Expr> b;
};

struct CaseArm {
    std::vector<CaseTest> tests; // empty: Case Else
    Block body;
};

struct Stmt {
    enum Kind { Declare, Assign, CallProc, If, Select, For, While, DoLoop, Exit, Continue, End };
    Kind kind = End;
    int slot = -1;
    Type type = Type::None;
    std::unique_ptr<Expr> expr; // value, condition, selector, For start
    std::unique_ptr<Expr> limit;
    std::unique_ptr<Expr> step;
    // If: conditions[i] guards blocks[i]; a last block without condition is Else.
    std::vector<std::unique_ptr<Expr>> conditions;
    std::vector<Block> blocks;
    std::vector<CaseArm> arms;
    LoopKind loop = LoopKind::Any;
    bool testFirst = true;  // Do: condition before the body (else after)
    bool untilTest = false; // Do: loop until the condition holds
};

class BandScriptProgram : public IBandScriptProgram {
public:
    BandScriptProgram(Block body, int slotCount, std::vector<Type> slotTypes);
    void Run(ScriptContext& context, const std::function<void()>& step) override;

    // The longest text a script may build (16 MB of UTF-16).
    static constexpr qsizetype kMaxTextLength = 8 * 1024 * 1024;

private:
    Block mBody;
    int mSlotCount = 0;
    std::vector<Type> mSlotTypes;
};

} // namespace bandscript
