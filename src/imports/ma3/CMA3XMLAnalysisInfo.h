#pragma once

#include <QString>
#include <cstdint>

// What the analysis pass learnt of one grandMA3 export file: whether it is
// grandMA3 data, its data version, and the kind, name and GUID of the first
// data element inside "GMA3". Plain data, filled by the analysis handlers.
struct CMA3XMLAnalysisInfo {
    QString DataVersion;
    QString FirstNodeDataType;
    bool IsMA3Data = false;
    QString FirstNodeDataName;
    QString FirstNodeDataGUID;
    bool ImportSupported = false;
    QString FileName;
    int64_t DataVersionAsInteger = 0;
    // The "Number" attribute of a first Sequence or Preset: the number the
    // import keys the object by for data versions after 1.7.2.2.
    QString FirstNodeDataNumber;
};
