#pragma once

#include <QString>
#include <cstdint>

// One parameter of a preset's channel entry or a palette's device-type entry,
// as the whole-document import reads it, before it goes into the row's slot
// of the same position. Only presets carry dynamics.
struct CVx76Preset_Parameter {
    int64_t ParameterNumber = 0;
    QString ParameterValue;
    QString ParameterLabel;
    QString Parameter_X;
    QString Parameter_Y;
    QString Parameter_Z;
    QString ParameterDynamicOrientation;
    QString ParameterDynamicRate;
    QString ParameterDynamicSize;
    QString ParameterDynamicType;
};
