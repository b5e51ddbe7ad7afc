#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3Phaser.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The preset of a preset export.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Preset {
    QString Name;
    QString GUID;
    QString Number;
    QString PresetPoolNumber;
    QString PresetPoolName;
    bool MAgic = false;
    QString Mode;
    std::vector<std::shared_ptr<CMA3Phaser>> Phasers;
    QString PresetModeInternal;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("GUID", GUID),
            MA3Field::Of("Number", Number),
            MA3Field::Of("PresetPoolNumber", PresetPoolNumber),
            MA3Field::Of("PresetPoolName", PresetPoolName),
            MA3Field::Of("MAgic", MAgic),
            MA3Field::Of("Mode", Mode),
            MA3Field::List("Phasers"),
            MA3Field::Of("PresetModeInternal", PresetModeInternal),
        };
    }
};
