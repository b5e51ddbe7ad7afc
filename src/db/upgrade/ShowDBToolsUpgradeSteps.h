#pragma once

#include <QString>
#include <cstdint>

// The upgrade steps of the show database (part of the ShowDBTools module; the
// driver is ShowDBTools::UpdateShowDatabaseSchema in db/ShowDBToolsUpgrade.h).
// Each step takes the open show from version n to n + 1 on its working copy,
// inside the driver's one transaction, and answers True when it succeeded: every
// statement added what it adds (or found it there), no row write failed, and the
// version record was written. A step shows its problems through the prompt
// service and writes its lines to the debug log whatever its switch says; the
// progress windows and options texts come from the installed IUpgradeHost.
// An exception gets the step's qualified name as its message and is raised
// again. Main thread, while a show opens.
namespace ShowDBTools {

// Registers every step built so far with SetUpgradeStep (at start-up).
void RegisterUpgradeSteps();

// PresetRowID, and every channel entry linked to its preset entry by rowID.
bool UpdateShowDBVersion_From_1_To_2();
// Six option choices and variable values, six user column names, the fixtures'
// position order and the Positions table.
bool UpdateShowDBVersion_From_2_To_3();
// 37 columns; the profiles converted to the packed layout; UUIDs for nine
// tables; every channel entry given its preset entry's rowID, UUID and name.
bool UpdateShowDBVersion_From_3_To_4();
// Eleven columns; colour positions 21 to 32 of the show's and the profiles' wheel
// loads (108 columns each); the profiles converted again; UUIDs for nine tables;
// the Console_FixtureProfiles table.
bool UpdateShowDBVersion_From_4_To_5();

// Converts one profile of the show (rowID of Profile_FixtureProfiles) from the
// old Profile_Parameters and Profile_ProfileOptions rows to the packed layout:
// "" when done, "Profile Load Error: rowID n" when the row cannot be read
// (nothing written), "Profile Save Error: rowID n" when the write fails. A mode
// whose channels have no rows keeps its list, a profile without option rows its
// options text; the UUID is renewed only when it is empty or not unique.
QString UpdateProfile_From_2_To_3(int64_t rowID);

} // namespace ShowDBTools
