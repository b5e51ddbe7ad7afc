/*
 * Compiles the source of a band script into a program, or into a list of numbered errors. The
 * source is cut into lines and each line into tokens; a recursive descent parser then walks the
 * lines, builds statements and typed expressions, and checks names, types and block structure on
 * the way. Variables become slot numbers. A failure within a line is thrown as a CompileFail,
 * caught, recorded with its line number, and parsing goes on, so one compile can report several
 * errors. A single recorded error is enough to withhold the program.
 */
#include "reports/kit/bandscript/BandScriptEngine.h"

#include "reports/kit/bandscript/BandScriptProgram.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cctype>

using namespace bandscript;

namespace {

// Compiler error numbers, in the numbering of the kit's compiler messages.
enum Code : int {
    kSyntax = 1,
    kTypeMismatch = 2,
    kTooManyParameters = 6,
    kNotEnoughParameters = 7,
    kIncompatibleParameters = 9,
    kIncompatibleAssignment = 10,
    kUndefinedIdentifier = 11,
    kUndefinedOperator = 12,
    kLogicNeedsBoolean = 13,
    kNotAFunction = 15,
    kDuplicateIdentifier = 22,
    kNextMismatch = 47,
    kEndQuoteMissing = 68,
    kIfWithoutCondition = 72,
    kThenExpected = 86,
    kIfWithoutEnd = 95,
    kSelectWithoutEnd = 96,
    kForWithoutNext = 97,
    kWhileWithoutWend = 98,
    kDoWithoutLoop = 100,
    kTooFewParentheses = 101,
    kTooManyParentheses = 102,
    kContinueOutsideLoop = 103,
    kConstantAssigned = 115,
    kDeclareIllegal = 132,
    kElseIfWithoutCondition = 147,
    kForWithoutCondition = 157,
    kWhileWithoutCondition = 158,
};

// Thrown by the parsing methods at the first failure in a line and caught by the statement method
// that owns the line, which knows the line number. It never leaves the parser.
struct CompileFail {
    int code;
};

// One lexical unit. Because words are folded to lower case here, the tables and comparisons
// further down need only lower-case spellings, and names in a script ignore letter case.
struct Token {
    enum Kind { Word, Number, Text, Symbol };
    Kind kind = Symbol;
    QString text; // a word folded to lower case; a symbol as written; a text's contents
    // Filled for Number tokens only; literals take their value and type from here.
    Value number;
};

// One source line with its tokens. A line is the unit of parsing: no statement head or expression
// continues on the next one.
struct Line {
    int number = 0;
    std::vector<Token> tokens;
    // 0 when the line was read to its end; otherwise the error code, and the tokens before the
    // failure are not parsed.
    int lexError = 0;
};

bool wordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool wordPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Cuts one line into tokens, left to right, and stops at a comment or at the first character it
// cannot place. The order of the branches matters: the comment test must see "//" before the slash
// could become an operator, and "&h" must be tried before the plain "&".
Line lexLine(const QString& text, int number)
{
    Line line;
    line.number = number;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r')) {
            ++i;
        } else if (c == QLatin1Char('\'') || (c == QLatin1Char('/') && i + 1 < n && text[i + 1] == QLatin1Char('/'))) {
            // The rest of the line is comment. Inside a text this branch is not reached, since the
            // text branch consumes everything up to the closing quote.
            break;
        } else if (c == QLatin1Char('"')) {
            QString value;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == QLatin1Char('"')) {
                    // A doubled quote stands for one quote within the text: "a""b" in the script
                    // gives a"b. Only a single quote closes it.
                    if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                        value += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                value += text[i++];
            }
            // A text must close on its own line, as the lexer sees one line at a time.
            if (!closed) {
                line.lexError = kEndQuoteMissing;
                return line;
            }
            line.tokens.push_back({Token::Text, value, {}});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && text[i + 1].isDigit())) {
            // Reads digits, an optional fraction and an optional exponent. The branch is also
            // entered by a point with a digit after it, so .5 is a number; 1. is one as well, and
            // real.
            const qsizetype start = i;
            bool real = false;
            while (i < n && text[i].isDigit())
                ++i;
            if (i < n && text[i] == QLatin1Char('.')) {
                real = true;
                ++i;
                while (i < n && text[i].isDigit())
                    ++i;
            }
            if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
                // The exponent is looked at through a second index and taken only if a digit
                // follows. In 1e5 it is consumed; in 1e the index stays on the letter and the
                // check below rejects the line.
                qsizetype j = i + 1;
                if (j < n && (text[j] == QLatin1Char('+') || text[j] == QLatin1Char('-')))
                    ++j;
                if (j < n && text[j].isDigit()) {
                    real = true;
                    i = j;
                    while (i < n && text[i].isDigit())
                        ++i;
                }
            }
            // A number running straight into a letter, digit or underscore, such as 12ab, is one
            // malformed token and not a number followed by a name.
            if (i < n && wordPart(text[i])) {
                line.lexError = kSyntax;
                return line;
            }
            const QString digits = text.mid(start, i - start);
            Token t{Token::Number, digits, {}};
            bool ok = false;
            // A literal without point and exponent becomes an Integer if it fits 64 bits. A longer
            // one, such as 9223372036854775808, fails the conversion and becomes a Double instead.
            const qlonglong whole = real ? 0 : digits.toLongLong(&ok);
            t.number = ok ? Value::Whole(whole, Type::Integer) : Value::Real(digits.toDouble());
            line.tokens.push_back(t);
        } else if (c == QLatin1Char('&') && i + 1 < n && (text[i + 1] == QLatin1Char('h') || text[i + 1] == QLatin1Char('H'))) {
            // A hexadecimal literal. Since "&h" always opens one, a concatenation with a name that
            // begins with h needs a space after the "&".
            qsizetype j = i + 2;
            while (j < n && std::isxdigit(text[j].toLatin1()) && text[j].unicode() < 128)
                ++j;
            bool ok = false;
            // Read as unsigned and then reinterpreted, so all 64 bits can be written: &hFF is 255
            // and &hFFFFFFFFFFFFFFFF is -1. No digits at all, or more than 64 bits, fail the
            // conversion.
            const qulonglong value = text.mid(i + 2, j - i - 2).toULongLong(&ok, 16);
            if (!ok || (j < n && wordPart(text[j]))) {
                line.lexError = kSyntax;
                return line;
            }
            line.tokens.push_back({Token::Number, text.mid(i, j - i), Value::Whole(int64_t(value), Type::Integer)});
            i = j;
        } else if (wordStart(c)) {
            const qsizetype start = i;
            while (i < n && wordPart(text[i]))
                ++i;
            const QString word = text.mid(start, i - start).toLower();
            // Compared as a whole word, so a name such as remark stays a name.
            if (word == QLatin1String("rem"))
                break;
            line.tokens.push_back({Token::Word, word, {}});
        } else {
            // Pairs go before single characters; otherwise "<=" would become "<" and "=" and the
            // comparison would never be recognised.
            static const QStringList twoChar = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            const QString pair = text.mid(i, 2);
            if (twoChar.contains(pair)) {
                line.tokens.push_back({Token::Symbol, pair, {}});
                i += 2;
                continue;
            }
            static const QString single = QStringLiteral("+-*/\\^&=<>(),");
            if (!single.contains(c)) {
                line.lexError = kSyntax;
                return line;
            }
            line.tokens.push_back({Token::Symbol, QString(c), {}});
            ++i;
        }
    }
    return line;
}

// What the parser must know of a built-in function to check a call. A result type of None marks a
// procedure, which may stand as a statement but not within an expression.
struct Signature {
    Fn fn;
    Type result;
    QString params; // S text, N number, A any, per argument
    // Arguments beyond this number are optional; the length of params is the upper limit. Mid has
    // "SNN" and 2, so it takes two or three.
    int minArgs;
};

// The built-in functions by lower-case name. Their names are closed to variables: declare refuses
// them, and a statement or expression looks here before it looks for a variable.
const QHash<QString, Signature>& functions()
{
    static const QHash<QString, Signature> table = {
        {QStringLiteral("sc_getcounter"), {Fn::GetCounter, Type::Int64, QString(), 0}},
        {QStringLiteral("sc_getfieldstringvalue"), {Fn::GetFieldStringValue, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("sc_getfieldintegervalue"), {Fn::GetFieldIntegerValue, Type::Int64, QStringLiteral("S"), 1}},
        {QStringLiteral("sc_getfielddoublevalue"), {Fn::GetFieldDoubleValue, Type::Double, QStringLiteral("S"), 1}},
        {QStringLiteral("sc_getfieldrecordsetname"), {Fn::GetFieldRecordsetName, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("sc_getvariablestringvalue"), {Fn::GetVariableStringValue, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("sc_settextitemvalue"), {Fn::SetTextItemValue, Type::None, QStringLiteral("SS"), 2}},
        {QStringLiteral("sc_setstyle"), {Fn::SetStyle, Type::None, QStringLiteral("SS"), 2}},
        {QStringLiteral("sc_setpicture"), {Fn::SetPicture, Type::None, QStringLiteral("SS"), 2}},
        {QStringLiteral("sc_setvariablestringvalue"), {Fn::SetVariableStringValue, Type::None, QStringLiteral("SS"), 2}},
        {QStringLiteral("str"), {Fn::Str, Type::String, QStringLiteral("N"), 1}},
        {QStringLiteral("cstr"), {Fn::CStr, Type::String, QStringLiteral("A"), 1}},
        {QStringLiteral("val"), {Fn::Val, Type::Double, QStringLiteral("S"), 1}},
        {QStringLiteral("cdbl"), {Fn::CDbl, Type::Double, QStringLiteral("S"), 1}},
        {QStringLiteral("len"), {Fn::Len, Type::Integer, QStringLiteral("S"), 1}},
        {QStringLiteral("left"), {Fn::Left, Type::String, QStringLiteral("SN"), 2}},
        {QStringLiteral("right"), {Fn::Right, Type::String, QStringLiteral("SN"), 2}},
        {QStringLiteral("mid"), {Fn::Mid, Type::String, QStringLiteral("SNN"), 2}},
        {QStringLiteral("instr"), {Fn::InStr, Type::Integer, QStringLiteral("AAS"), 2}},
        {QStringLiteral("trim"), {Fn::Trim, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("ltrim"), {Fn::LTrim, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("rtrim"), {Fn::RTrim, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("replace"), {Fn::Replace, Type::String, QStringLiteral("SSS"), 3}},
        {QStringLiteral("replaceall"), {Fn::ReplaceAll, Type::String, QStringLiteral("SSS"), 3}},
        {QStringLiteral("uppercase"), {Fn::Uppercase, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("lowercase"), {Fn::Lowercase, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("titlecase"), {Fn::Titlecase, Type::String, QStringLiteral("S"), 1}},
        {QStringLiteral("format"), {Fn::Format, Type::String, QStringLiteral("NS"), 2}},
        {QStringLiteral("abs"), {Fn::Abs, Type::Double, QStringLiteral("N"), 1}},
        {QStringLiteral("round"), {Fn::Round, Type::Double, QStringLiteral("N"), 1}},
        {QStringLiteral("floor"), {Fn::Floor, Type::Double, QStringLiteral("N"), 1}},
        {QStringLiteral("ceil"), {Fn::Ceil, Type::Double, QStringLiteral("N"), 1}},
        {QStringLiteral("sqrt"), {Fn::Sqrt, Type::Double, QStringLiteral("N"), 1}},
        {QStringLiteral("min"), {Fn::Min, Type::Double, QStringLiteral("NN"), 2}},
        {QStringLiteral("max"), {Fn::Max, Type::Double, QStringLiteral("NN"), 2}},
        {QStringLiteral("nthfield"), {Fn::NthField, Type::String, QStringLiteral("SSN"), 3}},
        {QStringLiteral("countfields"), {Fn::CountFields, Type::Integer, QStringLiteral("SS"), 2}},
        {QStringLiteral("chr"), {Fn::Chr, Type::String, QStringLiteral("N"), 1}},
        {QStringLiteral("asc"), {Fn::Asc, Type::Integer, QStringLiteral("S"), 1}},
    };
    return table;
}

// Words of the language, and words of constructs it lacks (which are syntax errors).
const QSet<QString>& reserved()
{
    // Held in lower case, as the lexer delivers words. A word of this set can be neither declared
    // nor used as a variable.
    static const QSet<QString> words = {
        QStringLiteral("dim"),        QStringLiteral("var"),
        QStringLiteral("const"),      QStringLiteral("as"),
        QStringLiteral("if"),         QStringLiteral("then"),
        QStringLiteral("else"),       QStringLiteral("elseif"),
        QStringLiteral("end"),        QStringLiteral("endif"),
        QStringLiteral("select"),     QStringLiteral("case"),
        QStringLiteral("is"),         QStringLiteral("for"),
        QStringLiteral("to"),         QStringLiteral("step"),
        QStringLiteral("next"),       QStringLiteral("while"),
        QStringLiteral("wend"),       QStringLiteral("do"),
        QStringLiteral("loop"),       QStringLiteral("until"),
        QStringLiteral("exit"),       QStringLiteral("continue"),
        QStringLiteral("and"),        QStringLiteral("or"),
        QStringLiteral("not"),        QStringLiteral("xor"),
        QStringLiteral("mod"),        QStringLiteral("true"),
        QStringLiteral("false"),      QStringLiteral("declare"),
        QStringLiteral("sub"),        QStringLiteral("function"),
        QStringLiteral("class"),      QStringLiteral("module"),
        QStringLiteral("interface"),  QStringLiteral("goto"),
        QStringLiteral("try"),        QStringLiteral("catch"),
        QStringLiteral("finally"),    QStringLiteral("return"),
        QStringLiteral("raise"),      QStringLiteral("redim"),
        QStringLiteral("property"),   QStringLiteral("event"),
        QStringLiteral("static"),     QStringLiteral("private"),
        QStringLiteral("public"),     QStringLiteral("protected"),
        QStringLiteral("shared"),     QStringLiteral("new"),
        QStringLiteral("self"),       QStringLiteral("me"),
        QStringLiteral("super"),      QStringLiteral("nil"),
        QStringLiteral("call"),       QStringLiteral("print"),
        QStringLiteral("input"),      QStringLiteral("with"),
        QStringLiteral("structure"),  QStringLiteral("enum"),
        QStringLiteral("delegate"),   QStringLiteral("handles"),
        QStringLiteral("inherits"),   QStringLiteral("implements"),
        QStringLiteral("using"),      QStringLiteral("namespace"),
        QStringLiteral("addhandler"), QStringLiteral("removehandler"),
        QStringLiteral("break"),      QStringLiteral("array"),
        QStringLiteral("byref"),      QStringLiteral("byval"),
        QStringLiteral("optional"),   QStringLiteral("paramarray"),
        QStringLiteral("extends"),    QStringLiteral("isa"),
        QStringLiteral("ctype"),      QStringLiteral("of"),
        QStringLiteral("in"),         QStringLiteral("each"),
        QStringLiteral("lib"),
    };
    return words;
}

// Sets the type only when the word names one, so a caller's initial value survives a failed
// lookup.
bool typeNamed(const QString& word, Type& type)
{
    static const QHash<QString, Type> names = {
        {QStringLiteral("string"), Type::String},   {QStringLiteral("integer"), Type::Integer},
        {QStringLiteral("int64"), Type::Int64},     {QStringLiteral("double"), Type::Double},
        {QStringLiteral("boolean"), Type::Boolean},
    };
    const auto it = names.constFind(word);
    if (it == names.constEnd())
        return false;
    type = *it;
    return true;
}

// The rule for assignments and initial values: equal types, or any two number types. A Double may
// thus go into an Integer variable, while a text never goes into a number without a conversion
// function.
bool assignable(Type to, Type from)
{
    if (to == from)
        return true;
    return IsNumber(to) && IsNumber(from);
}

std::unique_ptr<Expr> literal(Value v)
{
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Literal;
    // The type must be read before the value is moved away in the next step.
    e->type = v.type;
    e->literal = std::move(v);
    return e;
}

// Parses the lines with one method per kind of statement and one per level of operator precedence.
// The position is the current line plus a token index within it. Methods for simple statements and
// expressions throw on failure; methods for block statements catch, record, and still consume the
// lines of their block, so the parser stays in step with the source.
class Parser {
public:
    // Lexes all lines up front. Numbering starts at 1, and carriage returns are skipped as blanks,
    // so both common line endings give the same numbers. The error list is kept by reference and
    // must outlive the parser.
    Parser(const QString& source, std::vector<IBandScriptEngine::CompilerError>& errors) : mErrors(errors)
    {
        const QStringList lines = source.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            mLines.push_back(lexLine(lines[i], int(i + 1)));
    }

    std::shared_ptr<IBandScriptProgram> Compile()
    {
        // The outermost scope. With no stop words, the block runs to the end of the source, and
        // any closing keyword that reaches this level is an error.
        mScopes.emplace_back();
        Block body = parseBlock({});
        // Statements dropped or patched after an error make the tree incomplete, so it is given
        // out only when nothing was recorded. An empty source has no errors and gives an empty
        // program.
        if (!mErrors.empty())
            return nullptr;
        return std::make_shared<BandScriptProgram>(std::move(body), int(mSlotTypes.size()), mSlotTypes);
    }

private:
    // What a scope knows of a name: where its value lives, its declared type, and whether
    // assignments are refused.
    struct Symbol {
        int slot = -1;
        Type type = Type::None;
        bool constant = false;
    };

    // ---- lines and tokens ------------------------------------------------------

    bool atEof() const { return mLine >= mLines.size(); }
    const Line& line() const { return mLines[mLine]; }
    void record(int code, int lineNumber) { mErrors.push_back({lineNumber, code}); }

    // Must be called whenever a statement method turns to a new line: the token list, the index
    // and the one-line If mode all belong to the line before.
    void beginLine()
    {
        mToks = &mLines[mLine].tokens;
        mPos = 0;
        mStopAtElse = false;
    }

    // The end of what the current statement may read. Within the first branch of a one-line If,
    // the word Else counts as the end too, so the statement before it stops there.
    bool atEnd() const
    {
        if (mPos >= mToks->size())
            return true;
        return mStopAtElse && isWord(QStringLiteral("else"));
    }
    // Needs a token at the current position; callers test atEnd or the kind of token first.
    const Token& peek() const { return (*mToks)[mPos]; }
    bool isWord(const QString& w, size_t ahead = 0) const
    {
        // False past the last token, so callers may ask without testing for the end.
        return mPos + ahead < mToks->size() && (*mToks)[mPos + ahead].kind == Token::Word && (*mToks)[mPos + ahead].text == w;
    }
    bool isSymbol(const QString& s) const { return mPos < mToks->size() && peek().kind == Token::Symbol && peek().text == s; }
    bool acceptWord(const QString& w)
    {
        if (!isWord(w))
            return false;
        ++mPos;
        return true;
    }
    bool acceptSymbol(const QString& s)
    {
        if (!isSymbol(s))
            return false;
        ++mPos;
        return true;
    }
    // Run after a complete statement to reject leftovers. A closing parenthesis gets its own code:
    // in x = (1 + 2)) the expression ends after the first one, and the second is left over.
    void expectEnd()
    {
        if (atEnd())
            return;
        throw CompileFail{isSymbol(QStringLiteral(")")) ? kTooManyParentheses : kSyntax};
    }

    // The block keyword that a line opens with, with "End If", "End Select",
    // "End While" and "Else If" read as one word.
    QString head(const Line& l) const
    {
        // An empty answer matches no block keyword, so blank lines, lines that failed in the lexer
        // and lines starting with a symbol neither open nor close a block.
        if (l.lexError || l.tokens.empty() || l.tokens[0].kind != Token::Word)
            return QString();
        const QString& first = l.tokens[0].text;
        const QString second = l.tokens.size() > 1 && l.tokens[1].kind == Token::Word ? l.tokens[1].text : QString();
        if (first == QLatin1String("end")) {
            if (second == QLatin1String("if"))
                return QStringLiteral("endif");
            if (second == QLatin1String("select"))
                return QStringLiteral("endselect");
            if (second == QLatin1String("while"))
                return QStringLiteral("wend");
            // A lone End is no block keyword; it goes on to simpleStatement, which rejects it as a
            // reserved word.
            return first;
        }
        if (first == QLatin1String("else") && second == QLatin1String("if"))
            return QStringLiteral("elseif");
        return first;
    }

    // Keywords that are legal only as a stop of the block being read. Met anywhere else, they have
    // no opener.
    static bool isCloser(const QString& h)
    {
        static const QSet<QString> closers
            = {QStringLiteral("endif"), QStringLiteral("endselect"), QStringLiteral("wend"), QStringLiteral("next"),
               QStringLiteral("loop"),  QStringLiteral("case"),      QStringLiteral("else"), QStringLiteral("elseif")};
        return closers.contains(h);
    }

    // ---- scopes ------------------------------------------------------------------

    const Symbol* find(const QString& name) const
    {
        // Searches from the innermost scope outwards. The pointer aims into a scope's hash, so it
        // is good only until the next declaration or scope change; parsing an expression does
        // neither.
        for (auto it = mScopes.rbegin(); it != mScopes.rend(); ++it) {
            const auto found = it->constFind(name);
            if (found != it->constEnd())
                return &*found;
        }
        return nullptr;
    }

    // Enters a name into the innermost scope and gives it a fresh slot.
    int declare(const QString& name, Type type, bool constant)
    {
        if (reserved().contains(name))
            throw CompileFail{kSyntax};
        // The search covers all open scopes, so an inner block cannot shadow an outer name. Two
        // blocks side by side may use the same name, because the first scope is gone by then.
        if (find(name) || functions().contains(name))
            throw CompileFail{kDuplicateIdentifier};
        // Slots are numbered through the whole script and not reused: two blocks one after the
        // other that each declare i get slots 0 and 1. The slot is also the index into mSlotTypes.
        const int slot = int(mSlotTypes.size());
        mSlotTypes.push_back(type);
        mScopes.back().insert(name, Symbol{slot, type, constant});
        return slot;
    }

    // Takes a word that may serve as a name. Whether it is already declared is for the caller to
    // check.
    QString identifier()
    {
        if (atEnd() || peek().kind != Token::Word)
            throw CompileFail{kSyntax};
        const QString name = peek().text;
        if (reserved().contains(name))
            throw CompileFail{kSyntax};
        ++mPos;
        return name;
    }

    // ---- blocks ------------------------------------------------------------------

    Block parseBlock(const QSet<QString>& stops)
    {
        // Reads statements until a line whose head is one of the stops, or the end of the source.
        // The caller must check which of the two it was.
        Block block;
        while (!atEof()) {
            const Line& l = line();
            const QString h = head(l);
            // The stop line is not consumed; the enclosing statement reads it, as it may hold a
            // condition or a counter name.
            if (stops.contains(h))
                return block;
            // Recorded and skipped as a whole. If such a line was meant to open a block, its
            // closing line will later be reported as a stray closer.
            if (l.lexError) {
                record(l.lexError, l.number);
                ++mLine;
                continue;
            }
            if (l.tokens.empty()) {
                ++mLine;
                continue;
            }
            // Only the stops of the innermost block are known here. If End If is missing inside a
            // For, the Next is reported here and skipped, and both blocks then run to the end of
            // the source.
            if (isCloser(h)) {
                record(kSyntax, l.number);
                ++mLine;
                continue;
            }
            // A failed statement comes back as null and is left out; its error is already recorded
            // and its lines are consumed.
            if (auto s = statement())
                block.push_back(std::move(s));
        }
        return block;
    }

    // Gives a block its own scope, so that names declared in it end with it. The scope is closed
    // on every path, since parseBlock records failures and does not let a CompileFail out.
    Block scopedBlock(const QSet<QString>& stops)
    {
        mScopes.emplace_back();
        Block b = parseBlock(stops);
        mScopes.pop_back();
        return b;
    }

    // One statement starting at the current line; consumes its lines.
    std::unique_ptr<Stmt> statement()
    {
        beginLine();
        const int number = line().number;
        // The block statements handle their own errors and line counting. Only a simple statement,
        // which is one line long, is caught here.
        const QString h = head(line());
        if (h == QLatin1String("if"))
            return ifStatement();
        if (h == QLatin1String("select"))
            return selectStatement();
        if (h == QLatin1String("for"))
            return forStatement();
        if (h == QLatin1String("while"))
            return whileStatement();
        if (h == QLatin1String("do"))
            return doStatement();
        std::unique_ptr<Stmt> s;
        try {
            s = simpleStatement();
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, number);
            s.reset();
        }
        // Advanced after failure as well; otherwise parseBlock would meet the same line again
        // without end.
        ++mLine;
        return s;
    }

    // Parses a declaration, jump, call or assignment without advancing the line. It is shared by
    // whole lines and by both branches of a one-line If, so block statements are refused here as
    // reserved words.
    std::unique_ptr<Stmt> simpleStatement()
    {
        if (atEnd())
            throw CompileFail{kSyntax};
        if (peek().kind != Token::Word) {
            // No statement starts so; an unbalanced parenthesis is named as such.
            try {
                // Parsed only for the error it may raise: (a + 1 reports the missing parenthesis,
                // whereas 5 = x ends in the general syntax error.
                expression();
                expectEnd();
            } catch (const CompileFail& fail) {
                if (fail.code == kTooFewParentheses || fail.code == kTooManyParentheses)
                    throw;
            }
            throw CompileFail{kSyntax};
        }
        const QString w = peek().text;
        if (w == QLatin1String("dim") || w == QLatin1String("var")) {
            ++mPos;
            return declaration(false);
        }
        if (w == QLatin1String("const")) {
            ++mPos;
            return declaration(true);
        }
        if (w == QLatin1String("declare"))
            throw CompileFail{kDeclareIllegal};
        if (w == QLatin1String("exit") || w == QLatin1String("continue"))
            return jump(w == QLatin1String("exit"));
        // Comes after the words that may open a simple statement, since those are in the reserved
        // set too.
        if (reserved().contains(w))
            throw CompileFail{kSyntax};
        ++mPos;
        const auto fn = functions().constFind(w);
        if (fn != functions().constEnd()) {
            auto s = std::make_unique<Stmt>();
            s->kind = Stmt::CallProc;
            // The result type is not checked, so a function with a result may stand as a statement
            // too. Without an opening parenthesis the arguments are read as a bare list up to the
            // end of the statement.
            s->expr = call(*fn, !isSymbol(QStringLiteral("(")));
            return s;
        }
        const Symbol* symbol = find(w);
        if (!symbol)
            throw CompileFail{kUndefinedIdentifier};
        if (isSymbol(QStringLiteral("(")))
            throw CompileFail{kNotAFunction};
        if (!acceptSymbol(QStringLiteral("=")))
            throw CompileFail{kSyntax};
        // Tested only after the "=" was found, so a constant standing alone on a line is a syntax
        // error and not an assignment.
        if (symbol->constant)
            throw CompileFail{kConstantAssigned};
        auto value = expression();
        if (!assignable(symbol->type, value->type))
            throw CompileFail{kIncompatibleAssignment};
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Assign;
        s->slot = symbol->slot;
        s->type = symbol->type;
        s->expr = std::move(value);
        return s;
    }

    // Dim a, b As T [= v], c As U …  (Const name [As T] = v)
    std::unique_ptr<Stmt> declaration(bool constant)
    {
        // One line may declare several names, but the caller expects one statement. An If with a
        // block and no condition has the shape of a lone Else branch and serves as the container.
        auto group = std::make_unique<Stmt>();
        group->kind = Stmt::If; // a block run unconditionally holds the declarations
        group->blocks.emplace_back();
        do {
            QStringList names{identifier()};
            // Only variables may share a type, as in Dim a, b As Integer. A constant takes one
            // name, so a comma after it is left over and fails in expectEnd.
            while (!constant && acceptSymbol(QStringLiteral(",")))
                names << identifier();
            Type type = Type::None;
            if (acceptWord(QStringLiteral("as"))) {
                if (atEnd() || peek().kind != Token::Word)
                    throw CompileFail{kSyntax};
                // A reserved word in the place of a type is a syntax error; any other unknown word
                // is reported as an undefined name.
                if (!typeNamed(peek().text, type))
                    throw CompileFail{reserved().contains(peek().text) ? kSyntax : kUndefinedIdentifier};
                ++mPos;
            } else if (!constant) {
                throw CompileFail{kSyntax};
            }
            std::unique_ptr<Expr> value;
            if (acceptSymbol(QStringLiteral("="))) {
                // An initial value belongs to a single name, which is why the loop below can move
                // the value into the first statement it makes.
                if (names.size() > 1)
                    throw CompileFail{kSyntax};
                // Parsed before the name is declared, so the value cannot refer to the variable
                // being declared.
                value = expression();
                if (value->type == Type::None)
                    throw CompileFail{kTypeMismatch};
                // Only a constant gets here without a type, as a variable must have As; it takes
                // the type of its value. Const k = 5 is an Integer.
                if (type == Type::None)
                    type = value->type;
                else if (!assignable(type, value->type))
                    throw CompileFail{kIncompatibleAssignment};
            } else if (constant) {
                throw CompileFail{kSyntax};
            }
            for (const QString& name : names) {
                auto s = std::make_unique<Stmt>();
                s->kind = Stmt::Declare;
                s->type = type;
                if (value)
                    s->expr = std::move(value);
                // Names enter the scope one by one. If a later part of the line fails, the earlier
                // names stay declared, so their later uses are not reported as well.
                s->slot = declare(name, type, constant);
                group->blocks[0].push_back(std::move(s));
            }
        } while (!constant && acceptSymbol(QStringLiteral(",")));
        return group;
    }

    // Parses Exit and Continue with an optional loop keyword. Without one, the kind is Any and any
    // enclosing loop will do.
    std::unique_ptr<Stmt> jump(bool exit)
    {
        ++mPos;
        LoopKind kind = LoopKind::Any;
        if (acceptWord(QStringLiteral("for")))
            kind = LoopKind::For;
        else if (acceptWord(QStringLiteral("while")))
            kind = LoopKind::While;
        else if (acceptWord(QStringLiteral("do")))
            kind = LoopKind::Do;
        // A named kind need not be the innermost loop: in a While inside a For, Exit For is
        // accepted because the For is still on the stack.
        const bool inside
            = kind == LoopKind::Any ? !mLoops.empty() : std::find(mLoops.begin(), mLoops.end(), kind) != mLoops.end();
        auto s = std::make_unique<Stmt>();
        s->loop = kind;
        if (!exit) {
            if (!inside)
                throw CompileFail{kContinueOutsideLoop};
            s->kind = Stmt::Continue;
        } else if (inside) {
            s->kind = Stmt::Exit;
        } else if (kind == LoopKind::Any) {
            s->kind = Stmt::End; // Exit outside every loop ends the script
        } else {
            // A named loop that does not enclose the line is an error, unlike a plain Exit.
            throw CompileFail{kSyntax};
        }
        return s;
    }

    // A Boolean condition; a failure is recorded and stands in as False, so the
    // block around it still parses.
    std::unique_ptr<Expr> condition(int missingCode, int number, const QString& endWord = QString())
    {
        // The end word lets the caller give a missing condition its own code: in ElseIf Then the
        // next token is Then and not an expression.
        try {
            if (atEnd() || (!endWord.isEmpty() && isWord(endWord)))
                throw CompileFail{missingCode};
            auto e = expression();
            if (e->type != Type::Boolean)
                throw CompileFail{kTypeMismatch};
            return e;
        } catch (const CompileFail& fail) {
            record(fail.code, number);
            // Moves past the line's tokens, so the caller's checks for leftovers do not report the
            // same line twice.
            mPos = mToks->size();
            return nullptr;
        }
    }

    // Parses both forms of If. Tokens after Then mean the one-line form; nothing after it means a
    // block up to End If. Conditions and blocks correspond by index, and an Else adds one block
    // without a condition.
    std::unique_ptr<Stmt> ifStatement()
    {
        const int number = line().number;
        ++mPos;
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::If;
        // Finds Then before the condition is parsed, or gives the token count if there is none.
        // The position is needed after a failed condition too, to tell which form of If the line
        // is.
        const size_t thenAt = [this] {
            for (size_t i = mPos; i < mToks->size(); ++i)
                if ((*mToks)[i].kind == Token::Word && (*mToks)[i].text == QLatin1String("then"))
                    return i;
            return mToks->size();
        }();
        bool failed = false;
        try {
            if (atEnd() || isWord(QStringLiteral("then")))
                throw CompileFail{kIfWithoutCondition};
            if (thenAt == mToks->size()) {
                // The expression is parsed first, so that an error within the condition is
                // reported in preference to the missing Then.
                expression();
                throw CompileFail{kThenExpected};
            }
            // The condition is parsed from a copy that ends before Then. In If (a = 1 Then the
            // open parenthesis therefore meets the end of the tokens and is reported as missing
            // its partner; with Then in view it would be a general syntax error.
            const std::vector<Token> condTokens(mToks->begin(), mToks->begin() + qsizetype(thenAt));
            mToks = &condTokens;
            auto cond = expression();
            expectEnd();
            // Must point back to the full line before the copy goes out of scope; the catch branch
            // does the same for a throw.
            mToks = &mLines[mLine].tokens;
            mPos = thenAt + 1;
            if (cond->type != Type::Boolean)
                throw CompileFail{kTypeMismatch};
            s->conditions.push_back(std::move(cond));
        } catch (const CompileFail& fail) {
            mToks = &mLines[mLine].tokens;
            record(fail.code, number);
            failed = true;
            s->conditions.push_back(nullptr);
            // Parsing resumes after Then even though the condition failed, so errors in the
            // branches are found too. Without a Then the line counts as the head of a block.
            mPos = thenAt < mToks->size() ? thenAt + 1 : mToks->size();
        }
        if (failed && s->conditions.back() == nullptr)
            s->conditions.back() = literal(Value::Truth(false));
        if (mPos < mToks->size()) {
            // One-line If: a simple statement, optionally Else and another.
            try {
                // In If a > 1 Then b = 1 Else b = 2, Then is token 4 and parsing resumes at 5.
                // With the mode on, the first statement ends at token 8, the Else; the mode must
                // be off again before the second is read.
                mStopAtElse = true;
                s->blocks.emplace_back();
                s->blocks[0].push_back(simpleStatement());
                mStopAtElse = false;
                if (acceptWord(QStringLiteral("else"))) {
                    s->blocks.emplace_back();
                    s->blocks[1].push_back(simpleStatement());
                }
                expectEnd();
            } catch (const CompileFail& fail) {
                record(fail.code, number);
            }
            ++mLine;
            // No End If is looked for here, since the one-line form is complete with its line. Its
            // branches open no scope of their own.
            return failed ? nullptr : std::move(s);
        }
        ++mLine;
        // The block stops at each keyword that can continue or close this If, and the loop below
        // decides which one it met.
        s->blocks.push_back(scopedBlock({QStringLiteral("elseif"), QStringLiteral("else"), QStringLiteral("endif")}));
        for (;;) {
            if (atEof()) {
                // Reported at the line of the If, not at the end of the source, as that is where
                // the block was left open.
                record(kIfWithoutEnd, number);
                return nullptr;
            }
            const QString h = head(line());
            beginLine();
            const int at = line().number;
            if (h == QLatin1String("endif")) {
                try {
                    // The closing word may be written as one token or as two; the index must pass
                    // both before the check for leftovers. ElseIf is handled the same way.
                    mPos = isWord(QStringLiteral("end")) ? 2 : 1;
                    expectEnd();
                } catch (const CompileFail& fail) {
                    record(fail.code, at);
                }
                ++mLine;
                break;
            }
            if (h == QLatin1String("elseif")) {
                mPos = isWord(QStringLiteral("else")) ? 2 : 1;
                auto cond = condition(kElseIfWithoutCondition, at, QStringLiteral("then"));
                if (cond && !acceptWord(QStringLiteral("then")))
                    record(kThenExpected, at);
                else if (cond)
                    try {
                        expectEnd();
                    } catch (const CompileFail& fail) {
                        record(fail.code, at);
                    }
                // A False takes the place of a failed condition, so conditions and blocks keep
                // their matching positions.
                s->conditions.push_back(cond ? std::move(cond) : literal(Value::Truth(false)));
                ++mLine;
                s->blocks.push_back(scopedBlock({QStringLiteral("elseif"), QStringLiteral("else"), QStringLiteral("endif")}));
                continue;
            }
            // Else
            try {
                mPos = 1;
                expectEnd();
            } catch (const CompileFail& fail) {
                record(fail.code, at);
            }
            ++mLine;
            // After Else only End If may follow. A second Else, or an ElseIf, is no stop of this
            // block and is recorded as a stray closer.
            s->blocks.push_back(scopedBlock({QStringLiteral("endif")}));
        }
        return failed ? nullptr : std::move(s);
    }

    // Parses Select Case into a subject expression and a list of arms, each with its tests and its
    // body. An arm without tests is the Case Else.
    std::unique_ptr<Stmt> selectStatement()
    {
        const int number = line().number;
        ++mPos;
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::Select;
        try {
            if (!acceptWord(QStringLiteral("case")))
                throw CompileFail{kSyntax};
            s->expr = expression();
            if (s->expr->type == Type::None)
                throw CompileFail{kTypeMismatch};
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, number);
            // Gives the rest of the method a subject with a type, so the arms can still be parsed
            // for their own errors.
            s->expr = literal(Value::Truth(false));
        }
        ++mLine;
        // Nothing but blank lines before the first Case.
        while (!atEof() && head(line()) != QLatin1String("case") && head(line()) != QLatin1String("endselect")) {
            // A blank or comment line has neither tokens nor an error and passes silently;
            // anything else here belongs to no arm.
            if (!line().tokens.empty() || line().lexError)
                record(line().lexError ? line().lexError : kSyntax, line().number);
            ++mLine;
        }
        const Type subject = s->expr->type;
        // At the head of each round the line is a Case, an End Select or the end of the source, as
        // the skipping loop and the arm bodies stop nowhere else.
        for (;;) {
            if (atEof()) {
                record(kSelectWithoutEnd, number);
                return nullptr;
            }
            beginLine();
            const int at = line().number;
            if (head(line()) == QLatin1String("endselect")) {
                try {
                    mPos = 2;
                    expectEnd();
                } catch (const CompileFail& fail) {
                    record(fail.code, at);
                }
                ++mLine;
                break;
            }
            CaseArm arm;
            try {
                mPos = 1;
                if (!acceptWord(QStringLiteral("else"))) {
                    // The tests of one arm are separated by commas and can be mixed: Case 1 To 3,
                    // 7, Is > 20 gives a Range, an Equal and a Compare.
                    do {
                        CaseTest t;
                        if (acceptWord(QStringLiteral("is"))) {
                            t.kind = CaseTest::Compare;
                            t.op = comparison();
                        }
                        t.a = expression();
                        // A test that began with Is cannot become a range; a To after it is left
                        // over and fails in expectEnd.
                        if (t.kind == CaseTest::Equal && acceptWord(QStringLiteral("to"))) {
                            t.kind = CaseTest::Range;
                            t.b = expression();
                        }
                        // Both ends of a range are checked against the subject. The second
                        // expression is null for the other two kinds, hence the test for null.
                        for (const auto* e : {t.a.get(), t.b.get()})
                            if (e && !comparable(subject, e->type))
                                throw CompileFail{kTypeMismatch};
                        arm.tests.push_back(std::move(t));
                    } while (acceptSymbol(QStringLiteral(",")));
                }
                expectEnd();
            } catch (const CompileFail& fail) {
                record(fail.code, at);
            }
            ++mLine;
            // The body is parsed even if the tests failed, which keeps the lines in step and finds
            // its errors.
            arm.body = scopedBlock({QStringLiteral("case"), QStringLiteral("endselect")});
            s->arms.push_back(std::move(arm));
        }
        return s;
    }

    // Parses a For with its counter, start, limit, optional step and body, up to the matching
    // Next.
    std::unique_ptr<Stmt> forStatement()
    {
        const int number = line().number;
        ++mPos;
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::For;
        s->loop = LoopKind::For;
        QString counter;
        // An extra scope around the loop holds a counter declared with As. It is visible in the
        // limit, the step and the body and is gone after Next.
        mScopes.emplace_back();
        bool failed = false;
        try {
            if (atEnd())
                throw CompileFail{kForWithoutCondition};
            counter = identifier();
            Type declared = Type::None;
            if (acceptWord(QStringLiteral("as"))) {
                if (atEnd() || peek().kind != Token::Word || !typeNamed(peek().text, declared))
                    throw CompileFail{atEnd() || peek().kind != Token::Word ? kSyntax : kUndefinedIdentifier};
                ++mPos;
            }
            if (atEnd())
                throw CompileFail{kForWithoutCondition};
            if (!acceptSymbol(QStringLiteral("=")))
                throw CompileFail{kSyntax};
            if (atEnd())
                throw CompileFail{kForWithoutCondition};
            // Parsed before the counter is declared, so the start value cannot refer to a counter
            // this line introduces.
            s->expr = expression();
            if (declared != Type::None) {
                s->slot = declare(counter, declared, false);
                s->type = declared;
            } else {
                // Without As the counter must be an existing variable, which keeps its slot and so
                // remains visible after the loop.
                const Symbol* symbol = find(counter);
                if (!symbol)
                    throw CompileFail{kUndefinedIdentifier};
                if (symbol->constant)
                    throw CompileFail{kConstantAssigned};
                s->slot = symbol->slot;
                s->type = symbol->type;
            }
            // Start and counter may be of different number types; texts and Booleans are refused.
            if (!IsNumber(s->type) || !IsNumber(s->expr->type))
                throw CompileFail{kIncompatibleAssignment};
            if (!acceptWord(QStringLiteral("to")))
                throw CompileFail{kSyntax};
            s->limit = expression();
            if (!IsNumber(s->limit->type))
                throw CompileFail{kTypeMismatch};
            if (acceptWord(QStringLiteral("step"))) {
                s->step = expression();
                if (!IsNumber(s->step->type))
                    throw CompileFail{kTypeMismatch};
            }
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, number);
            failed = true;
        }
        ++mLine;
        // The loop is on the stack only while its body is parsed, which is the range in which Exit
        // and Continue may refer to it.
        mLoops.push_back(LoopKind::For);
        s->blocks.push_back(scopedBlock({QStringLiteral("next")}));
        mLoops.pop_back();
        // Closed before the test for the end of the source, so that the scopes stay balanced on
        // the early return too.
        mScopes.pop_back();
        if (atEof()) {
            record(kForWithoutNext, number);
            return nullptr;
        }
        beginLine();
        mPos = 1;
        try {
            if (!atEnd()) {
                const QString named = identifier();
                // The name after Next is optional, but if given it must be this loop's counter.
                // The comparison is left out when the head failed before a counter was read.
                if (!counter.isEmpty() && named != counter)
                    throw CompileFail{kNextMismatch};
            }
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, line().number);
        }
        ++mLine;
        return failed ? nullptr : std::move(s);
    }

    // Parses a While up to Wend or End While. A failed condition does not stop the body from being
    // read; the statement is dropped only at the end.
    std::unique_ptr<Stmt> whileStatement()
    {
        const int number = line().number;
        ++mPos;
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::While;
        s->expr = condition(kWhileWithoutCondition, number);
        // After a failed condition the error is already recorded, and the line is not checked for
        // leftovers.
        if (s->expr)
            try {
                expectEnd();
            } catch (const CompileFail& fail) {
                record(fail.code, number);
            }
        ++mLine;
        mLoops.push_back(LoopKind::While);
        s->blocks.push_back(scopedBlock({QStringLiteral("wend")}));
        mLoops.pop_back();
        if (atEof()) {
            record(kWhileWithoutWend, number);
            return nullptr;
        }
        beginLine();
        mPos = isWord(QStringLiteral("end")) ? 2 : 1;
        try {
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, line().number);
        }
        ++mLine;
        return s->expr ? std::move(s) : nullptr;
    }

    // While or Until and its condition, when the line goes on.
    bool doTest(Stmt& s, int number)
    {
        // No test at this end of the loop is allowed, so this counts as success and leaves the
        // expression null.
        if (atEnd())
            return true;
        if (acceptWord(QStringLiteral("until")))
            s.untilTest = true;
        else if (!acceptWord(QStringLiteral("while"))) {
            record(kSyntax, number);
            return false;
        }
        s.expr = condition(kSyntax, number);
        if (!s.expr)
            return false;
        try {
            expectEnd();
        } catch (const CompileFail& fail) {
            record(fail.code, number);
            return false;
        }
        return true;
    }

    // Parses a Do with its test at the Do, at the Loop, or at neither. With none, the loop has no
    // condition of its own, and leaving it is up to the body.
    std::unique_ptr<Stmt> doStatement()
    {
        const int number = line().number;
        ++mPos;
        auto s = std::make_unique<Stmt>();
        s->kind = Stmt::DoLoop;
        bool ok = doTest(*s, number);
        // Noted before the body, because the test at the Loop would be stored in the same
        // expression.
        const bool tested = s->expr != nullptr;
        ++mLine;
        mLoops.push_back(LoopKind::Do);
        s->blocks.push_back(scopedBlock({QStringLiteral("loop")}));
        mLoops.pop_back();
        if (atEof()) {
            record(kDoWithoutLoop, number);
            return nullptr;
        }
        beginLine();
        mPos = 1;
        const int at = line().number;
        if (!atEnd()) {
            // A second test at the Loop is an error when the Do already had one, as the statement
            // holds a single condition.
            if (tested) {
                record(kSyntax, at);
                ok = false;
            } else {
                s->testFirst = false;
                // The test is parsed first and then combined with ok, so its errors are recorded
                // even if the head had failed. The body's scope is closed by now: the condition
                // cannot use names declared inside the loop.
                ok = doTest(*s, at) && ok;
            }
        }
        ++mLine;
        return ok ? std::move(s) : nullptr;
    }

    // ---- expressions ---------------------------------------------------------------

    static bool comparable(Type a, Type b)
    {
        // The rule for comparisons and Case tests: the same type on both sides, or two numbers of
        // whatever type.
        if (a == Type::None || b == Type::None)
            return false;
        return a == b || (IsNumber(a) && IsNumber(b));
    }

    Op comparison()
    {
        static const QHash<QString, Op> ops
            = {{QStringLiteral("="), Op::Eq}, {QStringLiteral("<>"), Op::Ne}, {QStringLiteral("<"), Op::Lt},
               {QStringLiteral(">"), Op::Gt}, {QStringLiteral("<="), Op::Le}, {QStringLiteral(">="), Op::Ge}};
        if (atEnd() || peek().kind != Token::Symbol || !ops.contains(peek().text))
            throw CompileFail{kSyntax};
        // Reads the operator and steps over it in one go; the check above has made sure that the
        // lookup succeeds.
        return ops.value((*mToks)[mPos++].text);
    }

    // Builds a node with the left operand at index 0 and the right one at 1. The result type is
    // the caller's decision, as it depends on the operator.
    static std::unique_ptr<Expr> binary(Op op, Type type, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b)
    {
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Binary;
        e->op = op;
        e->type = type;
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return e;
    }

    // The result type of number arithmetic: Double if either side is one, Integer only if both
    // are, otherwise Int64. An Integer plus an Int64 is thus an Int64.
    static Type numeric(Type a, Type b)
    {
        if (a == Type::Double || b == Type::Double)
            return Type::Double;
        return a == Type::Integer && b == Type::Integer ? Type::Integer : Type::Int64;
    }

    // Entry to the precedence levels, from the loosest binding to the tightest: Or and Xor, And,
    // Not, comparison, "&", plus and minus, Mod, "\", "*" and "/", sign, "^". Each method reads
    // its operands from the next tighter level.
    std::unique_ptr<Expr> expression() { return orExpr(); }

    std::unique_ptr<Expr> orExpr()
    {
        auto left = andExpr();
        for (;;) {
            Op op;
            if (acceptWord(QStringLiteral("or")))
                op = Op::Or;
            else if (acceptWord(QStringLiteral("xor")))
                op = Op::Xor;
            else
                return left;
            auto right = andExpr();
            if (left->type != Type::Boolean || right->type != Type::Boolean)
                throw CompileFail{kLogicNeedsBoolean};
            // The finished node becomes the left operand of the next round, so operators of one
            // level group from the left.
            left = binary(op, Type::Boolean, std::move(left), std::move(right));
        }
    }

    // And binds tighter than Or: a Or b And c is read as a Or (b And c).
    std::unique_ptr<Expr> andExpr()
    {
        auto left = notExpr();
        while (acceptWord(QStringLiteral("and"))) {
            auto right = notExpr();
            if (left->type != Type::Boolean || right->type != Type::Boolean)
                throw CompileFail{kLogicNeedsBoolean};
            left = binary(Op::And, Type::Boolean, std::move(left), std::move(right));
        }
        return left;
    }

    // Not takes a whole comparison as its operand, so Not a = b means Not (a = b). It calls
    // itself, which allows Not Not a.
    std::unique_ptr<Expr> notExpr()
    {
        if (!acceptWord(QStringLiteral("not")))
            return compareExpr();
        auto inner = notExpr();
        if (inner->type != Type::Boolean)
            throw CompileFail{kLogicNeedsBoolean};
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Unary;
        e->op = Op::Not;
        e->type = Type::Boolean;
        e->args.push_back(std::move(inner));
        return e;
    }

    // Comparisons can follow one another, but the first result is a Boolean: 1 < 2 < 3 compares a
    // Boolean with a number and is a type mismatch.
    std::unique_ptr<Expr> compareExpr()
    {
        auto left = concatExpr();
        static const QSet<QString> ops = {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral("<"),
                                          QStringLiteral(">"), QStringLiteral("<="), QStringLiteral(">=")};
        while (!atEnd() && peek().kind == Token::Symbol && ops.contains(peek().text)) {
            const Op op = comparison();
            auto right = concatExpr();
            if (!comparable(left->type, right->type))
                throw CompileFail{kTypeMismatch};
            // Booleans can be tested for equality only. The left type is enough to look at, since
            // the two sides are known to be comparable.
            if (left->type == Type::Boolean && op != Op::Eq && op != Op::Ne)
                throw CompileFail{kUndefinedOperator};
            left = binary(op, Type::Boolean, std::move(left), std::move(right));
        }
        return left;
    }

    // Joins operands of any type into a text. It binds looser than plus, so 1 + 2 & "a" joins the
    // sum, not the 2, to the text.
    std::unique_ptr<Expr> concatExpr()
    {
        auto left = addExpr();
        while (acceptSymbol(QStringLiteral("&"))) {
            auto right = addExpr();
            if (left->type == Type::None || right->type == Type::None)
                throw CompileFail{kTypeMismatch};
            left = binary(Op::Concat, Type::String, std::move(left), std::move(right));
        }
        return left;
    }

    std::unique_ptr<Expr> addExpr()
    {
        auto left = modExpr();
        for (;;) {
            Op op;
            if (acceptSymbol(QStringLiteral("+")))
                op = Op::Add;
            else if (acceptSymbol(QStringLiteral("-")))
                op = Op::Sub;
            else
                return left;
            auto right = modExpr();
            Type type;
            // Plus has two meanings: two texts are joined and two numbers are added. Mixing a text
            // with another type is a mismatch; a pair such as two Booleans, or two texts with a
            // minus, has no such operator.
            if (left->type == Type::String && right->type == Type::String && op == Op::Add)
                type = Type::String;
            else if (IsNumber(left->type) && IsNumber(right->type))
                type = numeric(left->type, right->type);
            else if ((left->type == Type::String) != (right->type == Type::String))
                throw CompileFail{kTypeMismatch};
            else
                throw CompileFail{kUndefinedOperator};
            left = binary(op, type, std::move(left), std::move(right));
        }
    }

    // Checks and types the operators that take numbers only; every level from Mod to "^" builds
    // its node here.
    std::unique_ptr<Expr> numericBinary(Op op, std::unique_ptr<Expr> left, std::unique_ptr<Expr> right)
    {
        if (!IsNumber(left->type) || !IsNumber(right->type))
            throw CompileFail{kUndefinedOperator};
        Type type = numeric(left->type, right->type);
        // A division or power is a Double even for whole operands, so 6 / 3 is typed as a Double.
        // "\" and Mod go the other way and have a whole type even for Doubles.
        if (op == Op::Div || op == Op::Pow)
            type = Type::Double;
        else if (op == Op::IntDiv || op == Op::Mod)
            type = left->type == Type::Integer && right->type == Type::Integer ? Type::Integer : Type::Int64;
        return binary(op, type, std::move(left), std::move(right));
    }

    // Mod binds looser than the divisions and the product: 7 Mod 2 * 3 is 7 Mod 6, which is 1.
    std::unique_ptr<Expr> modExpr()
    {
        auto left = intDivExpr();
        while (acceptWord(QStringLiteral("mod")))
            left = numericBinary(Op::Mod, std::move(left), intDivExpr());
        return left;
    }

    std::unique_ptr<Expr> intDivExpr()
    {
        auto left = mulExpr();
        while (acceptSymbol(QStringLiteral("\\")))
            left = numericBinary(Op::IntDiv, std::move(left), mulExpr());
        return left;
    }

    std::unique_ptr<Expr> mulExpr()
    {
        auto left = unaryExpr();
        for (;;) {
            Op op;
            if (acceptSymbol(QStringLiteral("*")))
                op = Op::Mul;
            else if (acceptSymbol(QStringLiteral("/")))
                op = Op::Div;
            else
                return left;
            left = numericBinary(op, std::move(left), unaryExpr());
        }
    }

    // A sign applies to everything that binds tighter, so -2 ^ 2 is -(2 ^ 2), that is -4. A plus
    // only checks that its operand is a number and adds no node.
    std::unique_ptr<Expr> unaryExpr()
    {
        if (acceptSymbol(QStringLiteral("+"))) {
            auto inner = unaryExpr();
            if (!IsNumber(inner->type))
                throw CompileFail{kUndefinedOperator};
            return inner;
        }
        if (!acceptSymbol(QStringLiteral("-")))
            return powExpr();
        auto inner = unaryExpr();
        if (!IsNumber(inner->type))
            throw CompileFail{kUndefinedOperator};
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Unary;
        e->op = Op::Neg;
        e->type = inner->type;
        e->args.push_back(std::move(inner));
        return e;
    }

    // The right side is read as a signed operand, which allows 2 ^ -1. As that level leads back
    // here, powers group from the right: 2 ^ 3 ^ 2 is 2 ^ 9, so 512.
    std::unique_ptr<Expr> powExpr()
    {
        auto left = primary();
        if (acceptSymbol(QStringLiteral("^")))
            left = numericBinary(Op::Pow, std::move(left), unaryExpr());
        return left;
    }

    // The innermost operands: literals, parentheses, calls and variables. Running out of tokens
    // here means an operator without its right side.
    std::unique_ptr<Expr> primary()
    {
        if (atEnd())
            throw CompileFail{kSyntax};
        const Token t = peek();
        ++mPos;
        switch (t.kind) {
        case Token::Number: return literal(t.number);
        case Token::Text: return literal(Value::Text(t.text));
        case Token::Symbol:
            if (t.text == QLatin1String("(")) {
                auto inner = expression();
                // Running out of tokens and meeting a wrong one are told apart: (1 + 2 lacks its
                // parenthesis, while (1 2) is a syntax error.
                if (atEnd())
                    throw CompileFail{kTooFewParentheses};
                if (!acceptSymbol(QStringLiteral(")")))
                    throw CompileFail{kSyntax};
                return inner;
            }
            throw CompileFail{t.text == QLatin1String(")") ? kTooManyParentheses : kSyntax};
        case Token::Word: break;
        }
        // Must come before the test for reserved words, as both are in that set.
        if (t.text == QLatin1String("true") || t.text == QLatin1String("false"))
            return literal(Value::Truth(t.text == QLatin1String("true")));
        if (reserved().contains(t.text))
            throw CompileFail{kSyntax};
        const auto fn = functions().constFind(t.text);
        if (fn != functions().constEnd()) {
            auto e = call(*fn, false);
            // A procedure has no value to use, so it is refused here although it is fine as a
            // statement.
            if (e->type == Type::None)
                throw CompileFail{kTypeMismatch};
            return e;
        }
        const Symbol* symbol = find(t.text);
        if (!symbol)
            throw CompileFail{kUndefinedIdentifier};
        if (isSymbol(QStringLiteral("(")))
            throw CompileFail{kNotAFunction};
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Variable;
        e->slot = symbol->slot;
        e->type = symbol->type;
        return e;
    }

    // The arguments of a call: in parentheses, or (for a statement) a list up
    // to the end of the line; none when neither follows.
    std::unique_ptr<Expr> call(const Signature& sig, bool bare)
    {
        // Parses the arguments and checks their number and types against the signature, giving a
        // node of the function's result type.
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Call;
        e->fn = sig.fn;
        e->type = sig.result;
        // The parentheses may be left out for a function without arguments; an empty pair means
        // the same.
        if (!bare && acceptSymbol(QStringLiteral("("))) {
            if (!acceptSymbol(QStringLiteral(")"))) {
                do
                    e->args.push_back(expression());
                while (acceptSymbol(QStringLiteral(",")));
                if (atEnd())
                    throw CompileFail{kTooFewParentheses};
                if (!acceptSymbol(QStringLiteral(")")))
                    throw CompileFail{kSyntax};
            }
        } else if (bare && !atEnd()) {
            do
                e->args.push_back(expression());
            while (acceptSymbol(QStringLiteral(",")));
        }
        const auto count = qsizetype(e->args.size());
        // The number is checked before the types, because the loop below takes one letter of the
        // signature for each argument.
        if (count > sig.params.size())
            throw CompileFail{kTooManyParameters};
        if (count < sig.minArgs)
            throw CompileFail{kNotEnoughParameters};
        // InStr has its optional argument in front, which the table's letters cannot express. With
        // three arguments the first is a number, the start; with two, both are texts.
        QString params = sig.params;
        if (sig.fn == Fn::InStr)
            params = count == 3 ? QStringLiteral("NSS") : QStringLiteral("SS");
        for (qsizetype i = 0; i < count; ++i) {
            const Type t = e->args[size_t(i)]->type;
            const QChar want = params[i];
            const bool ok = want == QLatin1Char('S')   ? t == Type::String
                            : want == QLatin1Char('N') ? IsNumber(t)
                                                       : t != Type::None;
            if (!ok)
                throw CompileFail{kIncompatibleParameters};
        }
        // Abs keeps the type of its argument, so Abs(-3) is an Integer and not the Double of the
        // table. The minimum of one argument ensures that the first exists.
        if (sig.fn == Fn::Abs)
            e->type = e->args[0]->type;
        return e;
    }

    std::vector<IBandScriptEngine::CompilerError>& mErrors;
    // Not changed after the constructor, which keeps the pointers and references into it good
    // during parsing.
    std::vector<Line> mLines;
    // Index of the current line, from 0; errors use the number stored in the line, which counts
    // from 1.
    size_t mLine = 0;
    // The tokens being read: those of the current line, or for a short while the cut copy of an If
    // condition.
    const std::vector<Token>* mToks = nullptr;
    size_t mPos = 0;
    bool mStopAtElse = false;
    // The open scopes, innermost last.
    std::vector<QHash<QString, Symbol>> mScopes;
    // The type of each slot, with the slot as the index. It only grows, so its size is the number
    // of slots the program needs.
    std::vector<Type> mSlotTypes;
    // The loops around the current line, innermost last.
    std::vector<LoopKind> mLoops;
};

} // namespace

// Compiles into a list of its own and then appends to the caller's, so entries already there
// neither count as errors of this script nor get lost.
std::shared_ptr<IBandScriptProgram> BandScriptEngine::Compile(const QString& source, std::vector<CompilerError>& errors)
{
    const size_t before = errors.size();
    std::vector<CompilerError> found;
    Parser parser(source, found);
    auto program = parser.Compile();
    errors.insert(errors.end(), found.begin(), found.end());
    // Keeps the promise that a null program comes with at least one new error.
    if (!program && errors.size() == before)
        errors.push_back({1, kSyntax});
    return program;
}
