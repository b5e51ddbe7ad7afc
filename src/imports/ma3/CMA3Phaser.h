#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3Step.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One phaser of a preset, with its steps in the order their elements end.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Phaser {
    QString IDType;
    QString ID;
    QString Attribute;
    QString Selective;
    std::vector<std::shared_ptr<CMA3Step>> Steps;
    QString AbsPreset;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("IDType", IDType),       MA3Field::Of("ID", ID),  MA3Field::Of("Attribute", Attribute),
            MA3Field::Of("Selective", Selective), MA3Field::List("Steps"), MA3Field::Of("AbsPreset", AbsPreset),
        };
    }
};
