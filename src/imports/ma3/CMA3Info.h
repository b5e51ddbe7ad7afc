#pragma once

#include "imports/ma3/MA3Field.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The information of one export file: its data version and name. Lives as long
// as the root handler of the file's parse.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Info {
    QString DataVersion;
    QString FileName;
    int64_t DataVersionAsInteger = 0;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("DataVersion", DataVersion),
            MA3Field::Of("FileName", FileName),
            MA3Field::Of("DataVersionAsInteger", DataVersionAsInteger),
        };
    }
};
