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
    // After the cue photos themselves were rewritten in the show: the cue
    // list's held records read again, so its next save does not write the
    // old pictures back, then the views as RefreshPhotoViews. Without a cue
    // list only the views are refreshed.
    virtual void RefreshCuePhotoRecords() { RefreshPhotoViews(); }

    // The registered one, or null (then nothing is refreshed).
    static IPhotoViewsRefresh* Current();
    static void SetCurrent(IPhotoViewsRefresh* views);
};
