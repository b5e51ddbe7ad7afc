#pragma once

#include <cstdint>

// What the console data dialogs need of the open show's document window after
// they changed its console data. The main window implements it through an
// adapter; the default bodies are a window without those parts.
class IConsoleDataHost {
public:
    virtual ~IConsoleDataHost() = default;
    virtual int64_t GetConsoleDataFormat() const { return 0; }
    // The window's sequence list and the cue list view's sequence chooser.
    virtual void BuildSequenceArray() {}
    virtual void UpdateCueListList() {}
    // A new, empty tracked-data store, then a tracking pass into it.
    virtual void CreateTrackedCueDataDB() {}
    virtual void BuildTrackedCueDataDB() {}
    virtual void RefreshConsoleDataViews(bool showProgress) { (void)showProgress; }
    virtual void MakeShowDocumentDirty() {}
};
