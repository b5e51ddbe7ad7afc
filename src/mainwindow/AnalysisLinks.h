#pragma once

#include <QStringList>
#include <memory>

class RedundentMovesThread;
class windMain;

// Hooks the show analyses into the main window: its "dlogRedundantMoves" and
// "dlogPresetUse" entries show the selection dialogs, whose Search starts the
// search job on the window's show. The window holds the job; a timer on the
// window moves the job's lines into the document's log in order (not as
// errors, so logging only import errors drops them), shows its progress in
// the shared progress dialog, and at the end shows the log, or raises the
// failure of a job that failed into the unhandled-exception handling. While
// one search runs no second one starts. Main thread.
namespace AnalysisLinks {

void Install();
// Starts a search on the window's show; false while a search runs.
bool StartRedundantMoves(windMain& window, const QStringList& sequences);
bool StartUnusedPresets(windMain& window, const QStringList& presetTypes, const QStringList& sequences);
// What the two starts do once their job runs: its lines into the log, its
// progress into the shared dialog, and at the end the log or the failure of
// a job that failed.
void FollowSearch(windMain& window, std::shared_ptr<RedundentMovesThread> job);

} // namespace AnalysisLinks
