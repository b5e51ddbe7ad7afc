#pragma once

#include <QString>

// What the profile edit command needs of the open show: its own copy of a
// library profile brought up to date after each step. The main window layer
// registers the show window's way; without one the command updates the show
// that ShowDBTools gives directly. Main thread only.
class IShowProfileSync {
public:
    virtual ~IShowProfileSync() = default;

    // When the open show holds a profile of that name, copies the library's version into it.
    virtual void UpdateProfileInShow(const QString& name) = 0;

    // The registered sync, or null.
    static IShowProfileSync* Current();
    static void Register(IShowProfileSync* sync);
};
