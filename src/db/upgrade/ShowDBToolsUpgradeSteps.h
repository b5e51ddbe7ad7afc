#pragma once

#include <QString>
#include <cstdint>

// The upgrade steps of the show database (part of the ShowDBTools module; the
// driver is ShowDBTools::UpdateShowDatabaseSchema in db/ShowDBToolsUpgrade.h).
// Each step takes the open show from version n to n + 1 on its working copy,
// inside the driver's one transaction, and answers True when it succeeded: no
// statement failed other than as its step lets it, no UUID fill of the step to
// version 10 failed, and the version record was written. Rows that a pass cannot
// write or convert are shown in the pass's box and leave the result as it was. A step shows its problems through the prompt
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
// CueIsChannelSpecific, the RigCheck table and five indexes (an index that
// cannot be made shows its box and fails nothing).
bool UpdateShowDBVersion_From_5_To_6();
// Console_MainShowSequence of the show preferences.
bool UpdateShowDBVersion_From_6_To_7();
// 15 cue list, 8 cue documentation and 1 production information columns.
bool UpdateShowDBVersion_From_7_To_8();
// Fixtures.GateGobo, the CueList_AutoPhoto table and its index.
bool UpdateShowDBVersion_From_8_To_9();
// 594 columns of Patch, PresetData, CueList, CueData and ShowPreferences, the
// UUID fills of Patch, PresetData and CueData (each only while nothing failed),
// and the six console data tables; an existing table fails the step.
bool UpdateShowDBVersion_From_9_To_10();
// ConsoleDataControlType and 733 console, slot, cue, priority, reconciliation
// and group columns; the PresetOrder, PresetData_LastImport and TimecodeList
// tables and the last-import index (any of them already there fails the step);
// the show's cue data marked "tracking".
bool UpdateShowDBVersion_From_10_To_11();
// 275 columns: effect wheel 3 of both wheel-load tables, profile modes, lenses
// and lamps 11 to 20, position DMX values, animation flags, wheel 3 and source
// columns of the profiles, priority colours, sub-fixture and focus list columns;
// then every animation wheel of the loads and profiles moved into effect wheel 3
// (a row that cannot be moved is shown in its box); "tracking" again.
bool UpdateShowDBVersion_From_11_To_12();
// Effect wheel 3 of the profile wheel loads (there already after 11 to 12),
// Console_UID of fourteen console-data tables, and the loop value of every cue
// copied into LoopDestination (grandMA1) or LoopCount (Eos).
bool UpdateShowDBVersion_From_12_To_13();

// The UUID fills of the step to version 10: every row of Patch, PresetData or
// CueData gets a new UUID, whatever it held, with the line "Patch Channel: <n> UUID Updated." (PresetData Preset:,
// CueData Cue:) before its write, all inside one savepoint. Failed writes and a
// failed commit are shown in one box ("Patch Update Error !" and the messages)
// and one log line ("Patch Update error : " and the same), and answer false. An
// exception undoes the savepoint and is raised again with the fill's qualified
// name ("ShowDBTools.UpdatePatchUUID"). On the open show.
bool UpdatePatchUUID();
bool UpdatePresetDataUUID();
bool UpdateCueDataUUID();

// Converts one profile of the show (rowID of Profile_FixtureProfiles) from the
// old Profile_Parameters and Profile_ProfileOptions rows to the packed layout:
// "" when done, "Profile Load Error: rowID n" when the row cannot be read
// (nothing written), "Profile Save Error: rowID n" when the write fails. A mode
// whose channels have no rows keeps its list, a profile without option rows its
// options text; the UUID is renewed whatever it held.
QString UpdateProfile_From_2_To_3(int64_t rowID);

} // namespace ShowDBTools
