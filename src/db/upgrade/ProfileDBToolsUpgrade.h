#pragma once

#include <QString>
#include <cstdint>

// The upgrade steps of the fixture-profile library (part of the ProfileDBTools
// module; the driver is ProfileDBTools::UpdateProfileDatabaseSchema). Each step
// takes the library from its stored version to the next, inside one transaction
// on the library connection, its version write included. The step's work is
// kept only with its version: a step that does not write it, or raises, leaves
// the library exactly at its old version. A step fails on a column it cannot
// add (the steps from versions 3 and 4 let a duplicate column pass, as long as
// every column they add exists afterwards) and on a failed animation-wheel
// conversion; rows that cannot be converted or keyed in the step from version 2
// are listed in their box and do not change the result, nor does a failed
// version write. Problems are shown through the prompt service; the steps'
// lines go to the debug log whatever its switch says; progress windows and
// options texts come from the installed IUpgradeHost. Main thread, at start-up.
// An exception passes to the caller unchanged.
namespace ProfileDBTools {

// Twelve option columns; every profile time-stamped with one moment. Version 2
// is written also when an addition failed (the result is then False), unless
// option rows lack one of the twelve columns.
bool UpdateProfileDBVersion_From_1_To_2();
// 23 columns; every profile converted from the old Parameters and ProfileOptions
// tables; wheel loads keyed by UUID.
bool UpdateProfileDBVersion_From_2_To_3();
// Colour positions 21 to 32 of the three colour wheels of WheelLoad (108 columns).
bool UpdateProfileDBVersion_From_3_To_4();
// 142 profile and 61 wheel-load columns; animation wheels moved to effect wheel 3.
bool UpdateProfileDBVersion_From_4_To_5();

// Converts one profile of a library at the version-2 layout whose version-3
// columns exist: "" when done, else "Profile Load Error: rowID n" or
// "Profile Save Error: rowID n" (the database's message goes to the debug log).
QString UpdateProfile_ParametersAndOptions_2_To_3(int64_t rowID);

// A batch of row writes inside a step: "BEGIN TRANSACTION" on the library, which
// inside the step's transaction is a savepoint. Its error state is not examined.
void BeginProfileDBTransaction();
// Commits the innermost open level; with `showError` a failure shows the
// database's message alone. The caller reads the connection's error state after.
void CommitProfileDBTransaction(bool showError);

} // namespace ProfileDBTools
