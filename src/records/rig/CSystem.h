#pragma once

#include "records/activerecord/KE_ActiveRecord_BaseRowID.h"

#include <QString>
#include <cstdint>

// One DMX system of the show (a row of Systems), keyed by its row id.
// Fixtures name their system by System_Number. UUID is stored as set; the
// record never makes one (systems added in the dialog keep it empty).
class CSystem : public KE_ActiveRecord_BaseRowID {
    KE_ROWID_RECORD(CSystem)
public:
    int64_t System_Number = 0;
    QString System_Name;
    QString UUID;
};
