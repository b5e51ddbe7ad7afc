#pragma once

#include <QString>

// The channel to a Vx76 application running on this computer, which takes
// patch edits as command texts. Desktop systems with application-scripting
// events would register a link that uses them; this platform has none, so the
// current link is the null one: the application never counts as running and
// a text sent goes nowhere. Tests register a recording link. Main thread.
class Vx76Link {
public:
    virtual ~Vx76Link() = default;
    virtual bool isApplicationRunning() = 0;
    // Hands one command text over; no answer is awaited.
    virtual void send(const QString& text) = 0;

    // The registered link, or the null one.
    static Vx76Link& Current();
};

// Registers a link for the life of the scope, then restores the earlier one.
class ScopedVx76Link {
public:
    explicit ScopedVx76Link(Vx76Link& link);
    ~ScopedVx76Link();
    ScopedVx76Link(const ScopedVx76Link&) = delete;
    ScopedVx76Link& operator=(const ScopedVx76Link&) = delete;

private:
    Vx76Link* mPrevious;
};
