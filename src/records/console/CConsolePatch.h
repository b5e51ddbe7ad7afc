#pragma once

#include "records/console/ConsolePatchColumns.h"
#include "records/activerecord/KE_ActiveRecord_Base.h"

#include <QString>
#include <cstdint>

// One entry of a console's patch as an import stored it (a row of Patch).
// Which fields carry values depends on the console; DMXAddress and the
// control/intensity fields hold patch points in the console's own notation
// (ConsolePatchNotation reads them). Console_UID has no field: rows inserted
// here leave it NULL.
class CConsolePatch : public KE_ActiveRecord_Base {
    KE_RECORD(CConsolePatch)
public:
    // The columns, as members (UUID: the base's key column).
    CONSOLE_PATCH_SHORT_COLUMNS(KE_LIST_MEMBER)
    CONSOLE_PATCH_LATER_COLUMNS(KE_LIST_MEMBER)
};
