#pragma once

#include <QString>
#include <QStringList>

// The options of the two move reports, program-wide for the rest of the run
// (never saved, kept when shows change): written by the options dialogs' OK on
// the main thread and handed to a report as values when it is made, so no
// report thread reads them.
namespace modReportOptions {

// The SequenceID chosen for the intensity cue moves report; empty until chosen.
extern QString mCueMovesSequenceID;

} // namespace modReportOptions

// The cue list and the UUIDs of the channel groups chosen for the colour
// moves report, in the dialog's order.
extern QString gScrollerMoveCueList;
extern QStringList gScrollerMoveGroupUUIDs;
