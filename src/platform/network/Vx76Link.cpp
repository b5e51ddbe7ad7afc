/*
 * Keeps one process-wide pointer to the registered link, swapped by scopes, with a do-nothing link
 * standing in while it is null.
 */
#include "platform/network/Vx76Link.h"

namespace {

class NullVx76Link : public Vx76Link {
public:
    bool isApplicationRunning() override { return false; }
    void send(const QString&) override {}
};

NullVx76Link& nullLink()
{
    static NullVx76Link link;
    return link;
}

Vx76Link*& current()
{
    static Vx76Link* link = nullptr;
    return link;
}

} // namespace

Vx76Link& Vx76Link::Current() { return current() ? *current() : nullLink(); }

ScopedVx76Link::ScopedVx76Link(Vx76Link& link) : mPrevious(current()) { current() = &link; }

// Scopes must end in reverse order, or an ended link becomes current again.
ScopedVx76Link::~ScopedVx76Link() { current() = mPrevious; }
