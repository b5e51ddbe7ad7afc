#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <mutex>

// The platform's debug log: one entry per call, exactly the caller's text.
// Callable from any thread. Standard error by default; tests swap the sink.
namespace DebugLog {

using Sink = std::function<void(const QString&)>;

void write(const QString& entry);
// Replaces the sink; an empty function restores standard error. Returns the previous sink.
Sink setSink(Sink sink);

// Captures every entry written while it lives (any thread), for tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    QStringList lines() const;
    bool contains(const QString& fragment) const;
    void clear();

private:
    mutable std::mutex mMutex;
    QStringList mLines;
    Sink mPrevious;
};

} // namespace DebugLog
