#pragma once

#include "imports/ma3/MA3Field.h"
#include "imports/ma3/CMA3CuePart.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

// One cue of a sequence; the number is trimmed, everything else kept as written.
// A plain record of one file's parse: fields filled from the attributes as
// written, never checked; list entries are appended as their elements end.
struct CMA3Cue {
    QString Name;
    QString Number;
    QString AllowDuplicates;
    QString TrigType;
    QString TrigTime;
    std::vector<std::shared_ptr<CMA3CuePart>> Parts;
    bool Release = false;
    bool Assert = false;
    QString MIBPreference;
    bool Lock = false;

    std::vector<MA3Field> Fields() const
    {
        return {
            MA3Field::Of("Name", Name),
            MA3Field::Of("Number", Number),
            MA3Field::Of("AllowDuplicates", AllowDuplicates),
            MA3Field::Of("TrigType", TrigType),
            MA3Field::Of("TrigTime", TrigTime),
            MA3Field::List("Parts"),
            MA3Field::Of("Release", Release),
            MA3Field::Of("Assert", Assert),
            MA3Field::Of("MIBPreference", MIBPreference),
            MA3Field::Of("Lock", Lock),
        };
    }
};
