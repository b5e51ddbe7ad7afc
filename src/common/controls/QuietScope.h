#pragma once

// Holds a control's quiet-change flag for one operation, so that a change the
// program makes is not reported as the user's; cleared also when it fails.
class QuietScope {
public:
    explicit QuietScope(bool& flag) : mFlag(flag) { mFlag = true; }
    ~QuietScope() { mFlag = false; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    bool& mFlag;
};
