#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <exception>
#include <string>

// The program's one exception hierarchy. Module functions catch a failure,
// replace its message with their own context and raise it again:
//     catch (OrvException& e) { e.setMessage("Module.Method - " + e.message()); throw; }
// Each exception keeps the call stack of the place that made it (return
// addresses only: naming them is left to the bug report that shows them).
class OrvException : public std::exception {
public:
    enum class Kind {
        Generic,
        NilObject,
        OutOfBounds,
        Database,
        IO,
        Unsupported,
        KeyNotFound,
        Runtime,
        TypeMismatch,
        IllegalCast
    };

    explicit OrvException(QString message = {}, int errorNumber = 0, Kind kind = Kind::Generic)
        : mMessage(std::move(message)), mErrorNumber(errorNumber), mKind(kind)
    {
        refreshWhat();
        captureStack();
    }

    const QString& message() const noexcept { return mMessage; }
    void setMessage(const QString& message)
    {
        mMessage = message;
        refreshWhat();
    }
    int errorNumber() const noexcept { return mErrorNumber; }
    void setErrorNumber(int n) noexcept { mErrorNumber = n; }
    Kind kind() const noexcept { return mKind; }
    // The exception's type as shown to the user and in bug reports.
    QString typeName() const;

    const char* what() const noexcept override { return mWhat.c_str(); }

    // The call stack where the exception was made, innermost first, one line
    // per frame ("program(Function+0x1f) [0x55d0c3]"; names need the program
    // linked with its symbols exported).
    QStringList Stack() const;

private:
    void refreshWhat() { mWhat = mMessage.toStdString(); }
    void captureStack() noexcept;

    static constexpr int kMaxFrames = 48;

    QString mMessage;
    int mErrorNumber;
    Kind mKind;
    std::string mWhat;
    std::array<void*, kMaxFrames> mFrames{};
    int mFrameCount = 0;
};

// The framework's plain runtime error, raised with or without a message.
class RuntimeException : public OrvException {
public:
    explicit RuntimeException(QString message = {}, int errorNumber = 0)
        : OrvException(std::move(message), errorNumber, Kind::Runtime)
    {}
};

// A value of a kind the operation does not take.
class TypeMismatchException : public OrvException {
public:
    explicit TypeMismatchException(QString message = {}) : OrvException(std::move(message), 0, Kind::TypeMismatch) {}
};

// An object taken as an interface or class it does not have.
class IllegalCastException : public OrvException {
public:
    explicit IllegalCastException(QString message = {}) : OrvException(std::move(message), 0, Kind::IllegalCast) {}
};

class NilObjectException : public OrvException {
public:
    explicit NilObjectException(QString message = {}) : OrvException(std::move(message), 0, Kind::NilObject) {}
};

class OutOfBoundsException : public OrvException {
public:
    explicit OutOfBoundsException(QString message = {}) : OrvException(std::move(message), 0, Kind::OutOfBounds) {}
};

class DatabaseException : public OrvException {
public:
    explicit DatabaseException(QString message = {}, int errorNumber = 0)
        : OrvException(std::move(message), errorNumber, Kind::Database)
    {}
};

class IOException : public OrvException {
public:
    explicit IOException(QString message = {}, int errorNumber = 0) : OrvException(std::move(message), errorNumber, Kind::IO) {}
};

class UnsupportedOperationException : public OrvException {
public:
    explicit UnsupportedOperationException(QString message = {}) : OrvException(std::move(message), 0, Kind::Unsupported) {}
};

class KeyNotFoundException : public OrvException {
public:
    explicit KeyNotFoundException(QString message = {}) : OrvException(std::move(message), 0, Kind::KeyNotFound) {}
};

// The full class name of an exception's dynamic type ("NilObjectException",
// "std::runtime_error").
QString ExceptionTypeName(const std::exception& e);
// The message of any exception: OrvException's message, else what().
QString ExceptionMessage(const std::exception& e);

// Runs `f`; an OrvException raised in it gets `name` as its message (the name
// of the operation that failed) and is raised again.
template <class F>
auto RenameFailures(const char* name, F&& f) -> decltype(f())
{
    try {
        return f();
    } catch (OrvException& e) {
        e.setMessage(QString::fromLatin1(name));
        throw;
    }
}
