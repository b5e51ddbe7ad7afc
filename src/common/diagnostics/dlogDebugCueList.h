#pragma once

#include "common/diagnostics/DebugCommandWindow.h"

// "Cue List Commands": sends a typed action string and parameter to the cue list view
// of the open show; nothing while no show is open. One shared
// instance: a request while it is open shows it with its texts.
class dlogDebugCueList : public DebugCommandWindow {
    Q_OBJECT
public:
    // The open window, or a new, visible one with empty fields.
    static dlogDebugCueList* ImplicitInstance();

protected:
    void Dispatch(const QString& action, const QString& parameter) override;

private:
    dlogDebugCueList();
};
