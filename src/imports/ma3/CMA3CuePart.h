#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3CuePartPresetTiming.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One part of a cue, with at most one preset timing entry per preset feature
// group, in the order the groups first occur.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3CuePart {
    QString Name;
    QString GUID;
    bool MAgic = false;
    QString Mode;
    QString Sync;
    QString Morph;
    QString CueInFade;
    QString CueInDelay;
    QString CueOutFade;
    QString CueOutDelay;
    QString Part;
    QString MIBMode;
    QString Cmd;
    std::vector<std::shared_ptr<CMA3CuePartPresetTiming>> PresetTiming;
    QString TrackingDistance;
    QString CmdDelay;
    QString SnapDelay;
    QString Transition;

    // Sets the group's fade time, adding the group's entry when it has none.
    void SetPresetFade(int64_t presetFeatureGroup, const QString& fadeTime);
    // Sets the group's delay time, adding the group's entry when it has none.
    void SetPresetDelay(int64_t presetFeatureGroup, const QString& delayTime);

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("GUID", GUID),
            MA3Field::Of("MAgic", MAgic),
            MA3Field::Of("Mode", Mode),
            MA3Field::Of("Sync", Sync),
            MA3Field::Of("Morph", Morph),
            MA3Field::Of("CueInFade", CueInFade),
            MA3Field::Of("CueInDelay", CueInDelay),
            MA3Field::Of("CueOutFade", CueOutFade),
            MA3Field::Of("CueOutDelay", CueOutDelay),
            MA3Field::Of("Part", Part),
            MA3Field::Of("MIBMode", MIBMode),
            MA3Field::Of("Cmd", Cmd),
            MA3Field::List("PresetTiming"),
            MA3Field::Of("TrackingDistance", TrackingDistance),
            MA3Field::Of("CmdDelay", CmdDelay),
            MA3Field::Of("SnapDelay", SnapDelay),
            MA3Field::Of("Transition", Transition),
        };
    }
};
