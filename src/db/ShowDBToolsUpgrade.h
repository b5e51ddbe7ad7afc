#pragma once

#include <cstdint>
#include <functional>

// Upgrading an older show database step by step to the current version
// (part of the ShowDBTools module; the steps are in db/upgrade/).
namespace ShowDBTools {

// One upgrade step: takes the open show from its stored version to the next;
// true on success.
using UpgradeStep = std::function<bool()>;

// Registers the step that starts at `fromVersion` (1 to 12); an empty one
// removes it. Steps that are not registered fail, so a show is never recorded
// at a version whose schema changes it does not hold.
void SetUpgradeStep(int64_t fromVersion, UpgradeStep step);

// Announces the upgrade, then runs the steps while the stored version (read
// again before every step) is below 13 and no step failed, all inside one
// transaction on the show's working copy. It commits only when version 13 is
// reached and every step succeeded, and says so ("Show document updated to
// v1.2"). A step that fails, a version with no step (a negative one included)
// or that a step did not raise, or a failed commit (another program reading the
// file past the busy wait; its message is shown and logged first) rolls
// everything back, shows
// "An error occured while attempting to upgrade the document." and answers
// false: the show is then exactly as it was read. An exception rolls back too
// and is raised again with the message "ShowDBTools.UpdateShowDatabaseSchema".
// Main thread; the caller marks an upgraded show changed.
bool UpdateShowDatabaseSchema();

} // namespace ShowDBTools
