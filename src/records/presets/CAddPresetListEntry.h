#pragma once

#include <QString>

// One console preset the add-presets dialog offers: its number and name from
// the console data. PresetType stays empty: the dialog keeps the chosen type.
struct CAddPresetListEntry {
    QString PresetID;
    QString PresetName;
    QString PresetType;
};
