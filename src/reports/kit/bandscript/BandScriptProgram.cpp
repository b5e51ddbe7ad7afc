/*
 * Runs a script by recursion over its statement and expression trees. Run builds a fresh Runner,
 * whose Exec walks a block and hands each statement to exec, which calls eval for values and Exec
 * again for nested blocks. Variables live in the Runner's slot vector. Exit, Continue and End
 * travel upward as Flow return values, with a shared target naming the loop they are meant for,
 * while runtime errors travel as exceptions. The caller's step callback is invoked before each
 * statement and again at each loop pass.
 */
#include "reports/kit/bandscript/BandScriptProgram.h"

#include "platform/text/FwText.h"
#include "reports/kit/bandscript/ScriptContext.h"

#include <cmath>
#include <limits>

namespace bandscript {

Value Value::Text(QString text)
{
    Value v;
    v.type = Type::String;
    v.s = std::move(text);
    return v;
}

Value Value::Whole(int64_t n, Type t)
{
    Value v;
    v.type = t;
    v.i = n;
    return v;
}

Value Value::Real(double x)
{
    Value v;
    v.type = Type::Double;
    v.d = x;
    return v;
}

// Booleans are stored in i as 0 or 1, so AsBool, AsInt and compare can read them like whole
// numbers.
Value Value::Truth(bool b)
{
    Value v;
    v.type = Type::Boolean;
    v.i = b ? 1 : 0;
    return v;
}

// Gives a variable its starting value: empty text, zero or False. Integer and Int64 differ only in
// the tag, and None yields a Value without a type.
Value Value::DefaultOf(Type t)
{
    switch (t) {
    case Type::String: return Text(QString());
    case Type::Double: return Real(0);
    case Type::Boolean: return Truth(false);
    case Type::Integer:
    case Type::Int64: return Whole(0, t);
    case Type::None: break;
    }
    return Value();
}

// Cuts toward zero, so 2.7 gives 2 and -2.7 gives -2. NaN and both infinities give 0.
int64_t Value::AsInt() const
{
    if (type != Type::Double)
        return i;
    if (!std::isfinite(d))
        return 0;
    const double cut = std::trunc(d);
    // Casting a double outside the int64_t range is undefined, so large values are clamped before
    // the cast. The bound of 9.2e18 lies just under 2^63, about 9.223e18, so what passes both
    // tests always fits.
    if (cut >= 9.2e18)
        return std::numeric_limits<int64_t>::max();
    if (cut <= -9.2e18)
        return std::numeric_limits<int64_t>::min();
    return int64_t(cut);
}

namespace {

const QString kDivisionByZero = QStringLiteral("Division by zero.");
// Raised here when a text grows past the size limit. Nothing in this class counts steps; it only
// calls the step callback.
const QString kStepLimit = QStringLiteral("Script step limit reached.");

// How a statement ended. Anything but Normal stops the enclosing blocks: Exit and Continue until
// the loop they name takes them, End through all loops up to Run.
enum class Flow { Normal, Exit, Continue, End };

// Bounds the memory a script can claim in very few steps: doubling a one-character text 23 times
// gives 8,388,608 characters, exactly the limit and still allowed, and the 24th doubling throws.
// Operations that can lengthen a text should return through here.
QString checked(QString text)
{
    if (text.size() > BandScriptProgram::kMaxTextLength)
        throw BandScriptRuntimeError{kStepLimit};
    return text;
}

// The text form used by "&", Str and CStr. A value without a type becomes an empty text.
QString textOf(const Value& v)
{
    switch (v.type) {
    case Type::String: return v.s;
    case Type::Double: return fw::Str(v.d);
    case Type::Boolean: return v.i ? QStringLiteral("True") : QStringLiteral("False");
    case Type::Integer:
    case Type::Int64: return fw::Str(v.i);
    case Type::None: break;
    }
    return QString();
}

// Wraps instead of overflowing, as the framework's 64-bit integers do.
int64_t wrapAdd(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
// Unsigned arithmetic is modulo 2^64, whereas signed overflow would be undefined. Negation uses
// this as wrapSub(0, x), so the smallest int64_t negates to itself.
int64_t wrapSub(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }
int64_t wrapMul(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }

// Lowers everything, then raises the first character of each run of letters and digits. A digit
// also opens a run, so "3RD floor-plan" becomes "3rd Floor-Plan".
QString titlecase(const QString& s)
{
    QString out = s.toLower();
    bool start = true;
    for (QChar& c : out) {
        if (c.isLetterOrNumber()) {
            if (start)
                c = c.toUpper();
            start = false;
        } else {
            start = true;
        }
    }
    return out;
}

// The state of one run. It keeps references to the context and the step callback, so both must
// outlive it; the slots are its own.
class Runner {
public:
    Runner(ScriptContext& context, const std::function<void()>& step, int slots, const std::vector<Type>& types)
        : mContext(context), mStep(step), mSlots(size_t(slots))
    {
        for (size_t i = 0; i < types.size() && i < mSlots.size(); ++i)
            mSlots[i] = Value::DefaultOf(types[i]);
    }

    // Runs statements in order and stops at the first flow that is not Normal, passing it up
    // unchanged. The target is an output: it has meaning only when Exit or Continue is returned.
    Flow Exec(const Block& block, LoopKind& target)
    {
        for (const auto& s : block) {
            const Flow f = exec(*s, target);
            if (f != Flow::Normal)
                return f;
        }
        return Flow::Normal;
    }

private:
    // How a loop treats the flow of its body: true when the loop ends.
    static bool leaves(Flow& f, const LoopKind& target, LoopKind mine)
    {
        if (f == Flow::End)
            return true;
        // A loop consumes an Exit or Continue that names its kind or Any, and otherwise ends and
        // passes it on. With an Exit For inside a While inside a For, the While sees a foreign
        // target and returns Exit still set; the For then turns it into Normal and ends, so the
        // script goes on after the For.
        const bool mineTarget = target == LoopKind::Any || target == mine;
        if (f == Flow::Exit) {
            if (mineTarget)
                f = Flow::Normal;
            return true;
        }
        if (f == Flow::Continue) {
            if (mineTarget) {
                f = Flow::Normal;
                return false;
            }
            return true;
        }
        return false;
    }

    Flow exec(const Stmt& s, LoopKind& target)
    {
        mStep();
        switch (s.kind) {
        case Stmt::Declare:
            // The declaration is executed each time it is reached, so a Dim without a value inside
            // a loop resets its variable on every pass.
            mSlots[size_t(s.slot)] = s.expr ? convert(eval(*s.expr), s.type) : Value::DefaultOf(s.type);
            return Flow::Normal;
        case Stmt::Assign: mSlots[size_t(s.slot)] = convert(eval(*s.expr), s.type); return Flow::Normal;
        case Stmt::CallProc: eval(*s.expr); return Flow::Normal;
        case Stmt::If:
            // Conditions are evaluated in order and only up to the first that holds. The chosen
            // block's flow is returned as it is, so an Exit inside an If reaches the loop around
            // it.
            for (size_t i = 0; i < s.blocks.size(); ++i)
                if (i >= s.conditions.size() || !s.conditions[i] || eval(*s.conditions[i]).AsBool())
                    return Exec(s.blocks[i], target);
            return Flow::Normal;
        case Stmt::Select: return select(s, target);
        case Stmt::For: return forLoop(s, target);
        case Stmt::While:
            for (;;) {
                // Calls the callback on each pass even when the body is empty, so a loop such as
                // While True with nothing in it still gives the caller a chance to interrupt by
                // throwing.
                mStep();
                if (!eval(*s.expr).AsBool())
                    return Flow::Normal;
                Flow f = Exec(s.blocks[0], target);
                if (leaves(f, target, LoopKind::While))
                    return f;
            }
        case Stmt::DoLoop:
            for (;;) {
                mStep();
                // Comparing with untilTest serves both forms: Until stops when the condition is
                // true, While when it is false. Without a condition, only the body's flow or an
                // exception ends the loop.
                if (s.testFirst && s.expr && eval(*s.expr).AsBool() == s.untilTest)
                    return Flow::Normal;
                Flow f = Exec(s.blocks[0], target);
                if (leaves(f, target, LoopKind::Do))
                    return f;
                // A Continue aimed at this loop arrives here too, because leaves returns false for
                // it, so the trailing condition is still tested before the next pass.
                if (!s.testFirst && s.expr && eval(*s.expr).AsBool() == s.untilTest)
                    return Flow::Normal;
            }
        case Stmt::Exit: target = s.loop; return Flow::Exit;
        case Stmt::Continue: target = s.loop; return Flow::Continue;
        case Stmt::End: return Flow::End;
        }
        return Flow::Normal;
    }

    Flow select(const Stmt& s, LoopKind& target)
    {
        // The selector is evaluated once, however many arms are tried. Arms are tried in order and
        // the first hit wins, with no fall-through. An arm without tests hits at once, so arms
        // after it are never reached.
        const Value subject = eval(*s.expr);
        for (const CaseArm& arm : s.arms) {
            bool hit = arm.tests.empty();
            for (const CaseTest& t : arm.tests) {
                if (t.kind == CaseTest::Equal)
                    hit = compare(subject, eval(*t.a), Op::Eq);
                else if (t.kind == CaseTest::Range)
                    hit = compare(subject, eval(*t.a), Op::Ge) && compare(subject, eval(*t.b), Op::Le);
                else
                    hit = compare(subject, eval(*t.a), t.op);
                if (hit)
                    break;
            }
            if (hit)
                return Exec(arm.body, target);
        }
        return Flow::Normal;
    }

    Flow forLoop(const Stmt& s, LoopKind& target)
    {
        const Type counterType = s.type;
        // The counter is set before the limit is evaluated, so a limit that mentions the counter
        // sees its start value. Limit and step are then fixed for the whole loop, whatever the
        // body assigns.
        mSlots[size_t(s.slot)] = convert(eval(*s.expr), counterType);
        const Value limit = eval(*s.limit);
        const Value by = s.step ? eval(*s.step) : Value::Whole(1, Type::Integer);
        // The sign of the step picks the end test. For 5 To 1 Step -2 runs with 5, 3 and 1 and
        // leaves the counter at -1; For 1 To 3 leaves it at 4. If the start is already past the
        // limit, the body never runs.
        const bool down = by.AsDouble() < 0;
        for (;;) {
            mStep();
            const Value& counter = mSlots[size_t(s.slot)];
            if (down ? compare(counter, limit, Op::Lt) : compare(counter, limit, Op::Gt))
                return Flow::Normal;
            Flow f = Exec(s.blocks[0], target);
            if (leaves(f, target, LoopKind::For))
                return f;
            Value& next = mSlots[size_t(s.slot)];
            // Adds to what the slot holds now, so a body that changes the counter changes the
            // course of the loop. Converting back keeps the slot's declared type when the step has
            // another one.
            next = convert(arith(next, by, Op::Add), counterType);
        }
    }

    // Brings a value to the type of its slot: whole numbers widen to Double, and a Double is cut
    // by AsInt. Between Integer and Int64 only the tag changes, as both hold 64 bits. Other
    // combinations pass through unchanged.
    static Value convert(const Value& v, Type to)
    {
        if (v.type == to || to == Type::None)
            return v;
        if (to == Type::Double)
            return Value::Real(v.AsDouble());
        if (IsIntegral(to))
            return Value::Whole(v.AsInt(), to);
        return v;
    }

    static bool compare(const Value& a, const Value& b, Op op)
    {
        int c = 0;
        // The text branch reads s on both sides and converts nothing, so it relies on both
        // operands being texts.
        if (a.type == Type::String || b.type == Type::String) {
            c = fw::TextCompare(a.s, b.s);
        } else if (a.type == Type::Double || b.type == Type::Double) {
            const double x = a.AsDouble(), y = b.AsDouble();
            c = x < y ? -1 : (x > y ? 1 : 0);
        } else {
            // Whole numbers and Booleans are compared as integers, since a double cannot tell
            // apart all values beyond 2^53.
            c = a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        }
        switch (op) {
        case Op::Eq: return c == 0;
        case Op::Ne: return c != 0;
        case Op::Lt: return c < 0;
        case Op::Gt: return c > 0;
        case Op::Le: return c <= 0;
        case Op::Ge: return c >= 0;
        default: break;
        }
        return false;
    }

    // Two Integers give an Integer, and any other whole pair gives Int64. Add, Sub and Mul turn to
    // Double as soon as one side is not integral. A text on the left means joining, whatever the
    // operator.
    static Value arith(const Value& a, const Value& b, Op op)
    {
        if (a.type == Type::String)
            return Value::Text(checked(a.s + b.s));
        const bool whole = IsIntegral(a.type) && IsIntegral(b.type);
        const Type wholeType = a.type == Type::Integer && b.type == Type::Integer ? Type::Integer : Type::Int64;
        switch (op) {
        case Op::Add: return whole ? Value::Whole(wrapAdd(a.i, b.i), wholeType) : Value::Real(a.AsDouble() + b.AsDouble());
        case Op::Sub: return whole ? Value::Whole(wrapSub(a.i, b.i), wholeType) : Value::Real(a.AsDouble() - b.AsDouble());
        case Op::Mul: return whole ? Value::Whole(wrapMul(a.i, b.i), wholeType) : Value::Real(a.AsDouble() * b.AsDouble());
        case Op::Div:
            // Division with "/" yields a Double even for whole operands, so 7 / 2 is 3.5. Zero is
            // refused here instead of yielding infinity or NaN.
            if (b.AsDouble() == 0)
                throw BandScriptRuntimeError{kDivisionByZero};
            return Value::Real(a.AsDouble() / b.AsDouble());
        case Op::IntDiv:
        case Op::Mod: {
            // Both operands are cut to whole numbers first: 7.9 divided by 2 gives 3, and a
            // divisor of 0.5 becomes 0 and throws. The remainder takes the sign of the left
            // operand, so -7 Mod 3 is -1.
            const int64_t x = a.AsInt(), y = b.AsInt();
            if (y == 0)
                throw BandScriptRuntimeError{kDivisionByZero};
            // Dividing the smallest int64_t by -1 is undefined in C++, for the remainder as well,
            // so the quotient is a wrapped negation and the remainder is 0.
            if (y == -1) // the one quotient that overflows
                return Value::Whole(op == Op::Mod ? 0 : wrapSub(0, x), wholeType);
            return Value::Whole(op == Op::Mod ? x % y : x / y, wholeType);
        }
        case Op::Pow: return Value::Real(std::pow(a.AsDouble(), b.AsDouble()));
        default: break;
        }
        return Value();
    }

    Value eval(const Expr& e)
    {
        switch (e.kind) {
        case Expr::Literal: return e.literal;
        case Expr::Variable: return mSlots[size_t(e.slot)];
        case Expr::Unary: {
            const Value v = eval(*e.args[0]);
            if (e.op == Op::Not)
                return Value::Truth(!v.AsBool());
            return v.type == Type::Double ? Value::Real(-v.d) : Value::Whole(wrapSub(0, v.i), v.type);
        }
        case Expr::Binary: return binary(e);
        case Expr::Call: return call(e);
        }
        return Value();
    }

    Value binary(const Expr& e)
    {
        const Value a = eval(*e.args[0]);
        // And and Or are settled before the right operand is evaluated, so it runs only when the
        // left one leaves the answer open. A guard such as n <> 0 And 10 / n > 1 therefore does
        // not raise a division error when n is 0.
        switch (e.op) {
        case Op::And:
            if (!a.AsBool())
                return Value::Truth(false);
            return Value::Truth(eval(*e.args[1]).AsBool());
        case Op::Or:
            if (a.AsBool())
                return Value::Truth(true);
            return Value::Truth(eval(*e.args[1]).AsBool());
        default: break;
        }
        const Value b = eval(*e.args[1]);
        switch (e.op) {
        case Op::Xor: return Value::Truth(a.AsBool() != b.AsBool());
        case Op::Concat: return Value::Text(checked(textOf(a) + textOf(b)));
        case Op::Eq:
        case Op::Ne:
        case Op::Lt:
        case Op::Gt:
        case Op::Le:
        case Op::Ge: return Value::Truth(compare(a, b, e.op));
        default: return arith(a, b, e.op);
        }
    }

    // Arguments are all evaluated first, left to right, then the function is chosen. Operations
    // that only act return a Value without a type, which CallProc discards.
    Value call(const Expr& e)
    {
        std::vector<Value> a;
        a.reserve(e.args.size());
        for (const auto& arg : e.args)
            a.push_back(eval(*arg));
        // The helper s hands out the text member as it is, without conversion, while n and w
        // convert numbers. None checks the index, so the argument count must already fit the
        // function.
        auto s = [&a](size_t i) -> const QString& { return a[i].s; };
        auto n = [&a](size_t i) { return a[i].AsDouble(); };
        auto w = [&a](size_t i) { return a[i].AsInt(); };
        switch (e.fn) {
        case Fn::GetCounter: return Value::Whole(mContext.SC_GetCounter());
        case Fn::GetFieldStringValue: return Value::Text(checked(mContext.SC_GetFieldStringValue(s(0))));
        case Fn::GetFieldIntegerValue: return Value::Whole(mContext.SC_GetFieldIntegerValue(s(0)));
        case Fn::GetFieldDoubleValue: return Value::Real(mContext.SC_GetFieldDoubleValue(s(0)));
        case Fn::GetFieldRecordsetName: return Value::Text(checked(mContext.SC_GetFieldRecordsetName(s(0))));
        case Fn::GetVariableStringValue: return Value::Text(mContext.SC_GetVariableStringValue(s(0)));
        case Fn::SetTextItemValue: mContext.SC_SetTextItemValue(s(0), s(1)); return Value();
        case Fn::SetStyle: mContext.SC_SetStyle(s(0), s(1)); return Value();
        case Fn::SetPicture: mContext.SC_SetPicture(s(0), s(1)); return Value();
        case Fn::SetVariableStringValue: mContext.SC_SetVariableStringValue(s(0), s(1)); return Value();
        case Fn::Str: return Value::Text(textOf(a[0]));
        case Fn::CStr: return Value::Text(textOf(a[0]));
        case Fn::Val: return Value::Real(fw::Val(s(0)));
        case Fn::CDbl: return Value::Real(fw::CDbl(s(0)));
        case Fn::Len: return Value::Whole(s(0).size(), Type::Integer);
        case Fn::Left: return Value::Text(fw::Left(s(0), w(1)));
        case Fn::Right: return Value::Text(fw::Right(s(0), w(1)));
        // A missing length is passed on as -1.
        case Fn::Mid: return Value::Text(fw::Mid(s(0), w(1), a.size() > 2 ? w(2) : -1));
        // The three-argument form has the start position first, which moves both texts one place
        // along.
        case Fn::InStr: return Value::Whole(a.size() > 2 ? fw::InStr(w(0), s(1), s(2)) : fw::InStr(s(0), s(1)), Type::Integer);
        case Fn::Trim: return Value::Text(fw::Trim(s(0)));
        case Fn::LTrim: return Value::Text(fw::LTrim(s(0)));
        case Fn::RTrim: return Value::Text(fw::RTrim(s(0)));
        case Fn::Replace: return Value::Text(checked(fw::Replace(s(0), s(1), s(2))));
        case Fn::ReplaceAll:
            // Estimates the growth before any text is built, assuming as many matches as could
            // fit. Replacing one character by five in a text of 4,000,000 gives 4,000,000 * 4 =
            // 16,000,000, over the limit, so it throws without allocating. The check on the result
            // covers what the estimate lets through, since the estimate leaves out the original
            // length.
            if (!s(1).isEmpty() && s(2).size() > s(1).size()
                && s(0).size() / s(1).size() * (s(2).size() - s(1).size()) > BandScriptProgram::kMaxTextLength)
                throw BandScriptRuntimeError{kStepLimit};
            return Value::Text(checked(fw::ReplaceAll(s(0), s(1), s(2))));
        case Fn::Uppercase: return Value::Text(s(0).toUpper());
        case Fn::Lowercase: return Value::Text(s(0).toLower());
        case Fn::Titlecase: return Value::Text(titlecase(s(0)));
        case Fn::Format: return Value::Text(fw::Format(n(0), s(1)));
        case Fn::Abs:
            // Keeps the argument's type. The smallest int64_t has no positive counterpart and
            // stays negative.
            return a[0].type == Type::Double ? Value::Real(std::fabs(a[0].d))
                                             : Value::Whole(a[0].i < 0 ? wrapSub(0, a[0].i) : a[0].i, a[0].type);
        // Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. The result is a Double, as it
        // is for the functions down to Max, even with whole arguments.
        case Fn::Round: return Value::Real(std::round(n(0)));
        case Fn::Floor: return Value::Real(std::floor(n(0)));
        case Fn::Ceil: return Value::Real(std::ceil(n(0)));
        case Fn::Sqrt: return Value::Real(std::sqrt(n(0)));
        case Fn::Min: return Value::Real(std::min(n(0), n(1)));
        case Fn::Max: return Value::Real(std::max(n(0), n(1)));
        case Fn::NthField: return Value::Text(fw::NthField(s(0), s(1), w(2)));
        case Fn::CountFields: return Value::Whole(fw::CountFields(s(0), s(1)), Type::Integer);
        case Fn::Chr: {
            const int64_t code = w(0);
            // Codes outside the Unicode range give an empty text. Those above 0xFFFF become two
            // UTF-16 units, so Len of such a character is 2.
            if (code < 0 || code > 0x10FFFF)
                return Value::Text(QString());
            const char32_t c = char32_t(code);
            return Value::Text(QString::fromUcs4(&c, 1));
        }
        // Reads a whole code point rather than one UTF-16 unit, so Asc(Chr(128512)) is 128512
        // again. An empty text gives 0.
        case Fn::Asc: return Value::Whole(s(0).isEmpty() ? 0 : int64_t(s(0).toUcs4().value(0)), Type::Integer);
        }
        return Value();
    }

    ScriptContext& mContext;
    const std::function<void()>& mStep;
    std::vector<Value> mSlots;
};

} // namespace

// Blocks own their statements through unique_ptr, so the tree is moved in and cannot be copied.
BandScriptProgram::BandScriptProgram(Block body, int slotCount, std::vector<Type> slotTypes)
    : mBody(std::move(body)), mSlotCount(slotCount), mSlotTypes(std::move(slotTypes))
{}

// Variables start afresh on each call, and the tree is only read. A BandScriptRuntimeError, or
// whatever the callback throws, passes through to the caller; context operations already carried
// out are not undone.
void BandScriptProgram::Run(ScriptContext& context, const std::function<void()>& step)
{
    Runner runner(context, step, mSlotCount, mSlotTypes);
    LoopKind target = LoopKind::Any;
    // The final flow is dropped, so End simply finishes the run like reaching the last statement.
    runner.Exec(mBody, target);
}

} // namespace bandscript
