#pragma once

// How the reference image commands, which live below the main window, have
// the open show's photo views display their photos again after a change.
// The main window registers itself while it is the current document. Main
// thread only.
class IPhotoViewsRefresh {
public:
    virtual ~IPhotoViewsRefresh() = default;

    // The preset documentation's and the cue list's photo again, then the
    // swap-out view rebuilt.
    virtual void RefreshPhotoViews() = 0;

    // The registered one, or null (then nothing is refreshed).
    static IPhotoViewsRefresh* Current();
    static void SetCurrent(IPhotoViewsRefresh* views);
};
