#pragma once

#include <QString>
#include <cstdint>

// One parameter (or the intensity) of a fixture in a cue, as the
// whole-document import reads it: value, reference, dynamic and times, each
// with its tracked mark. A tracked part is left out of the cue data row, but
// the parameter still takes its slot.
struct CVx76Cue_Parameter {
    QString ParameterLabel;
    int64_t ParameterNumber = 0;
    QString ParameterValue;
    QString ParameterPresetID;
    QString ParameterPresetLabel;
    bool IsIntensity = false;
    bool ParameterTracked = false;
    QString ParameterDynamicType;
    QString ParameterDynamicRate;
    QString ParameterDynamicSize;
    QString ParameterDynamicOrientation;
    bool ParameterDynamicTracked = false;
    QString ParameterTimeFade;
    QString ParameterTimeDelay;
    bool ParameterTimeTracked = false;
};
