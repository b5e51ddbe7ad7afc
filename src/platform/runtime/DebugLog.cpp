#include "platform/runtime/DebugLog.h"

#include <cstdio>
#include <shared_mutex>

namespace DebugLog {
namespace {

std::shared_mutex& sinkMutex()
{
    static std::shared_mutex m;
    return m;
}

Sink& currentSink()
{
    static Sink sink;
    return sink;
}

void writeStderr(const QString& entry)
{
    // One write per entry so lines from different threads never interleave.
    const QByteArray line = entry.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, size_t(line.size()), stderr);
}

} // namespace

void write(const QString& entry)
{
    std::shared_lock lock(sinkMutex());
    if (currentSink())
        currentSink()(entry);
    else
        writeStderr(entry);
}

Sink setSink(Sink sink)
{
    std::unique_lock lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

Capture::Capture()
{
    mPrevious = setSink([this](const QString& entry) {
        std::lock_guard g(mMutex);
        mLines.append(entry);
    });
}

Capture::~Capture() { setSink(std::move(mPrevious)); }

QStringList Capture::lines() const
{
    std::lock_guard g(mMutex);
    // A list of the reader's own: one sharing the captured list's storage would
    // let a writing thread move the entries the reader is still reading, since
    // the list tests whether it is shared without a barrier.
    QStringList copy;
    copy.reserve(mLines.size());
    for (const QString& line : mLines)
        copy.append(line);
    return copy;
}

bool Capture::contains(const QString& fragment) const
{
    std::lock_guard g(mMutex);
    for (const QString& l : mLines)
        if (l.contains(fragment))
            return true;
    return false;
}

void Capture::clear()
{
    std::lock_guard g(mMutex);
    mLines.clear();
}

} // namespace DebugLog
