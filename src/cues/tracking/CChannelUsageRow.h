#pragma once

#include "cues/tracking/CPresetUse.h"
#include "cues/tracking/CTrackedCueList.h"

#include <QString>
#include <memory>
#include <vector>

// One line of the channel usage analysis: display texts of one channel and
// fixture pair and the presets it uses. A plain record the view fills on its
// worker and reads on the main thread once the pass is over.
class CChannelUsageRow {
public:
    QString Channel;
    QString Fixture;
    QString FixtureType;
    QString FirstCue;
    QString IntCues;
    QString intMax;
    QString PositonPresets;
    QString ColourPresets;
    QString GoboPresets;
    QString AllPresets;
    std::shared_ptr<CPresetUseList> PresetUseList = std::make_shared<CPresetUseList>();

    // IntCues, intMax and FirstCue from a pair's statistics: "UNUSED" and two
    // empty texts when no cue is active.
    void SetIntensity(const CTrackStatistics& stats);
    // The four preset counts; "-" each when the preset check is off.
    void SetPresetCounts(bool presetCheck);

    // A pair's statistics over the sequences: with "All" (any letter case)
    // summed over every list without a cue range, the highest maximum and the
    // first non-empty first cue in list order; otherwise from the first list
    // of that sequence (letter case ignored), within the range when both ends
    // are above 0 and in order; nothing when no list is that sequence's.
    static CTrackStatistics Statistics(const std::vector<std::shared_ptr<const CTrackedCueList>>& lists, int64_t channel,
                                       int64_t fixture, const QString& sequence, double fromCue, double toCue);
};
