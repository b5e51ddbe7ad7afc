/*
 * Translates a MIDI Show Control event into a named show action. ActionFor first drops events that
 * IsAddressed finds meant for another device or command format, then chooses by command and by
 * whether a cue is named. Neither function keeps state, and no value means there is nothing to do.
 */
#include "devices/MSCEventActions.h"

#include "common/text/modVx76Commands.h"
#include "platform/text/FwText.h"

namespace MSCEventActions {

namespace {

// The cue number written back in the cue list's number form (5.50 -> 5.5).
QString cueParameter(const QString& cue) { return fw::Str(fw::Val(cue)); }

} // namespace

bool IsAddressed(const CMSCEvent& event, const Settings& settings)
{
    // A group ID of 0 means no group; without that test, an event for device 0 would match it.
    const bool addressed = event.DeviceID == settings.deviceID || (settings.groupID > 0 && event.DeviceID == settings.groupID)
                           || event.DeviceID == CMSCEvent::kAllCallID;
    return addressed && event.CommandFormat == settings.commandFormat;
}

std::optional<Action> ActionFor(const CMSCEvent& event, const Settings& settings)
{
    if (!IsAddressed(event, settings))
        return std::nullopt;
    const bool noCue = event.CueNumber.isEmpty();
    switch (event.Command) {
    case CMSCEvent::kGo: {
        if (noCue)
            return Action{QStringLiteral("Goto Next Cue"), QString(), false};
        // Only a GO names its cue with the sequence in front (seq.cue.part).
        QString cue = event.CueNumber;
        if (modVx76Commands::HasSequenceInCueText(cue))
            cue = modVx76Commands::GetCueNumberFromCueText(cue);
        return Action{QStringLiteral("Goto Cue"), cueParameter(cue), true};
    }
    // Stop and Resume keep their action when no cue is named and pass an empty parameter, while
    // both kinds of GO switch to a next-cue action.
    case CMSCEvent::kStop: return Action{QStringLiteral("Stop Cue"), noCue ? QString() : cueParameter(event.CueNumber), false};
    case CMSCEvent::kResume:
        return Action{QStringLiteral("Resume Cue"), noCue ? QString() : cueParameter(event.CueNumber), false};
    case CMSCEvent::kTimedGo:
        if (noCue)
            return Action{QStringLiteral("Jump To Next Cue"), QString(), false};
        return Action{QStringLiteral("Jump To Cue"), cueParameter(event.CueNumber), false};
    default: return std::nullopt;
    }
}

} // namespace MSCEventActions
