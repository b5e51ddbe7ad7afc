#pragma once

#include <sys/types.h>

// A private X server (Xvfb) on the first free display, named in DISPLAY for as
// long as the object lives, so that what a test does to a desktop never reaches
// the one the suite happens to run on. Make it before the program's desktop form
// is first asked for, and let it live as long as the process (a function-local
// static): that form keeps its connection to the end and closes it as the
// process ends, before the server goes.
class PrivateDisplay {
public:
    PrivateDisplay();
    ~PrivateDisplay();
    PrivateDisplay(const PrivateDisplay&) = delete;
    PrivateDisplay& operator=(const PrivateDisplay&) = delete;

    // True once the server listens and DISPLAY names it.
    bool ready() const { return mServer > 0; }

private:
    void stop();
    pid_t mServer = 0;
};
