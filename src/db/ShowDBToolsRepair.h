#pragma once

#include <cstdint>

// Giving rows that lack a row identity a new UUID (part of the ShowDBTools module).
namespace ShowDBTools {

// Run when a show is opened: every Universes row whose UUID is NULL or empty gets a
// new one, each written on its own. Failed writes are collected and shown once.
void UpdateUniverseUUID();

// The preset documentation repair: every PresetData_PresetInfo row without a UUID
// gets a new one and the PresetType "Recovered", all in one transaction. Returns the
// number of rows actually written; a failed commit or an exception rolls everything
// back (an exception is raised again).
int64_t RepairPresetInfoUUIDs();

} // namespace ShowDBTools
