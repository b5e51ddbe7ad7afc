#pragma once

// What the cue commands need of the open show's window after they changed
// cue rows or cue documentation. The main window registers one while it is
// the current document; tests register a fake. None registered: nothing is
// refreshed.
class ICueInfoView {
public:
    virtual ~ICueInfoView() = default;
    // CueList rows were added, changed or removed: the window's sequence list
    // is rebuilt, its console data views re-initialised without progress, and
    // the show marked changed.
    virtual void CueListRowsChanged() {}

    static ICueInfoView* Current();
    static void SetCurrent(ICueInfoView* view);
};
