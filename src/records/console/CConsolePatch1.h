#pragma once

#include "records/console/ConsolePatchColumns.h"
#include "records/activerecord/KE_ActiveRecord_BaseRowID.h"

#include <QString>
#include <cstdint>

// The row-keyed short form of a console patch row: its first twenty
// columns only, so saving leaves the later columns of the row untouched.
class CConsolePatch1 : public KE_ActiveRecord_BaseRowID {
    KE_ROWID_RECORD(CConsolePatch1)
public:
    CONSOLE_PATCH_SHORT_COLUMNS(KE_LIST_MEMBER)
};
