#pragma once

// Held by a Quit command while it closes every window, so that a window's
// closing check knows the application is quitting (Qt says so only once the
// event loop has ended, after the windows are gone). Holds nest. Main thread
// only.
class QuitInProgress {
public:
    QuitInProgress() { ++depth(); }
    ~QuitInProgress() { --depth(); }
    QuitInProgress(const QuitInProgress&) = delete;
    QuitInProgress& operator=(const QuitInProgress&) = delete;

    static bool IsActive() { return depth() > 0; }

private:
    static int& depth()
    {
        static int held = 0;
        return held;
    }
};
