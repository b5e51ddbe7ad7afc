#pragma once

// What commands ask of the channel swap-out view. Main thread only.
class ISwapOutView {
public:
    virtual ~ISwapOutView() = default;
    // Rebuilds the view's lists for the channel or fixture entered in it;
    // nothing when none is entered.
    virtual void Action_RefreshView() = 0;
    // Reads each listed entry's focused flag back from the show.
    virtual void Action_RefreshFocussedFlags() {}
};
