#pragma once

#include "devices/CMSCEvent.h"

#include <QString>
#include <cstdint>
#include <optional>

// What a queued show control event asks of the open show: an action string
// for the cue list view, and for a GO that names a cue the same for the main
// window's dispatcher. Pure logic, so every rule is tested without a window.
namespace MSCEventActions {

struct Settings {
    int64_t deviceID = 0;      // this program's ID, 0-111
    int64_t groupID = 0;       // 112-126, 0 for none
    int64_t commandFormat = 0; // 1, 2 or 127; 0 accepts nothing
};

struct Action {
    QString action;
    QString parameter;
    bool alsoMainWindow = false;
};

// True when the event is addressed to this program (its ID, its group or
// all-call) in exactly the configured command format.
bool IsAddressed(const CMSCEvent& event, const Settings& settings);
// The action of an addressed GO, STOP, RESUME or TIMED_GO; none otherwise.
std::optional<Action> ActionFor(const CMSCEvent& event, const Settings& settings);

} // namespace MSCEventActions
