#pragma once

#include "imports/ma3/MA3Field.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The fade and delay times of one preset feature group within one cue part;
// only the part's SetPresetFade and SetPresetDelay make and change it.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3CuePartPresetTiming {
    int64_t PresetFeatureGroup = 0;
    QString FadeTime;
    QString DelayTime;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("PresetFeatureGroup", PresetFeatureGroup),
            MA3Field::Of("FadeTime", FadeTime),
            MA3Field::Of("DelayTime", DelayTime),
        };
    }
};
