#include "platform/text/FwTicks.h"

#include <QElapsedTimer>

namespace {
QElapsedTimer& tickClock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}
std::function<int64_t()>& source()
{
    static std::function<int64_t()> s;
    return s;
}
// Starts the clock with the program rather than with the first call.
[[maybe_unused]] const bool gStarted = (tickClock(), true);
} // namespace

int64_t FwTicks::Ticks()
{
    if (source())
        return source()();
    return tickClock().elapsed() * 60 / 1000;
}

void FwTicks::SetSource(std::function<int64_t()> s) { source() = std::move(s); }
