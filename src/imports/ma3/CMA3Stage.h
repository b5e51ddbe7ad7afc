#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3Fixture.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// The stage of a stage export, with its fixtures (nested ones included).
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Stage {
    QString Name;
    QString GUID;
    std::vector<std::shared_ptr<CMA3Fixture>> Fixtures;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("GUID", GUID),
            MA3Field::List("Fixtures"),
        };
    }
};
