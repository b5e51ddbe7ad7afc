/*
 * Gives the two move reports' options their storage, empty at start.
 */
#include "reports/modReportOptions.h"

namespace modReportOptions {

QString mCueMovesSequenceID;

} // namespace modReportOptions

QString gScrollerMoveCueList;
QStringList gScrollerMoveGroupUUIDs;
