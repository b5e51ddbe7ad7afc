#pragma once

// What commands ask of the channel swap-out view.
class ISwapOutView {
public:
    virtual ~ISwapOutView() = default;
    // Rebuilds the view's lists for the channel or fixture entered in it;
    // nothing when none is entered.
    virtual void Action_RefreshView() = 0;
};
