#pragma once

#include "records/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// A named user order of the preset documentation: one row of PresetOrder,
// listed by Name in the preset documentation's sort popup. Creators pass the
// table name "PresetOrder".
class CPresetOrder : public KE_ActiveRecord_Base {
    KE_RECORD(CPresetOrder)
public:
    static inline const QString kTableName = QStringLiteral("PresetOrder");

    // UUID (the key) is held by the base and comes first in the field order.
    QString PresetList;
    QString Name;
    QString Options;
    int64_t Priority = 0;
};
