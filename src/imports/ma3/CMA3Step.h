#pragma once

#include "imports/ma3/MA3Field.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One step of a phaser.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Step {
    QString FunctionParameter;
    QString Absolute;
    QString AbsolutePhys;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("FunctionParameter", FunctionParameter),
            MA3Field::Of("Absolute", Absolute),
            MA3Field::Of("AbsolutePhys", AbsolutePhys),
        };
    }
};
