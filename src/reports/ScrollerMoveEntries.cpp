/*
 * Registers CScrollerMove_Data's report maker as the one IScrollerMoveData uses.
 */
#include "reports/ScrollerMoveEntries.h"

#include "reports/CScrollerMove_Data.h"

void InstallScrollerMoveData() { IScrollerMoveData::SetMaker(CScrollerMove_Data::ReportMaker()); }
