#pragma once

#include <cstdint>
#include <functional>

// Upgrading an older show database step by step to the current version
// (part of the ShowDBTools module).
namespace ShowDBTools {

// One upgrade step: takes the open show from its stored version to the next;
// true on success.
using UpgradeStep = std::function<bool()>;

// Registers the step that starts at `fromVersion` (1 to 12). Steps that are
// not registered fail, so a show is never recorded at a version whose schema
// changes it does not hold.
void SetUpgradeStep(int64_t fromVersion, UpgradeStep step);

// Announces the upgrade, runs the steps while the stored version (read again
// before every step) is below 13 and no step failed, and reports the outcome.
// Answers true when every step succeeded; the caller marks the show changed in
// both cases. An exception gets the message "ShowDBTools.UpdateShowDatabaseSchema"
// and is raised again.
bool UpdateShowDatabaseSchema();

} // namespace ShowDBTools
