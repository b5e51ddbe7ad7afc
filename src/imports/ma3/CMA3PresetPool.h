#pragma once

#include "imports/ma3/MA3Field.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The preset pool element of an export; nothing reads it beyond its element.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3PresetPool {
    QString PoolName;
    QString PresetMode;
    QString CuePart;
    QString PoolNumber;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("PoolName", PoolName),
            MA3Field::Of("PresetMode", PresetMode),
            MA3Field::Of("CuePart", CuePart),
            MA3Field::Of("PoolNumber", PoolNumber),
        };
    }
};
