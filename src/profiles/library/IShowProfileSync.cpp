/*
 * Holds the one registered sync as a plain, unowned pointer; registering null removes it.
 */
#include "profiles/library/IShowProfileSync.h"

namespace {

IShowProfileSync*& current()
{
    static IShowProfileSync* sync = nullptr;
    return sync;
}

} // namespace

IShowProfileSync* IShowProfileSync::Current() { return current(); }

void IShowProfileSync::Register(IShowProfileSync* sync) { current() = sync; }
