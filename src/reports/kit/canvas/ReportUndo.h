#pragma once

#include "reports/kit/datasource/QueryCondition.h"
#include "reports/kit/layout/PrintBand.h"

#include <QString>

#include <memory>
#include <vector>

namespace PAF_PrintKit {

// One entry of the designer's undo or redo history: a whole snapshot of the
// layout (copies of every band with its items, copies of the data source's
// query conditions, page size and margins), never a difference, so any entry
// restores a consistent layout by itself. The canvas owns its entries and
// never shares their bands or conditions with the live layout.
class ReportUndo {
public:
    ReportUndo() = default;

    QString Action;
    BandList Bands;
    double BottomMargin = 0;
    double LeftMargin = 0;
    double PageHeight = 0;
    double PageWidth = 0;
    PAF_DatabaseKit::QueryConditionList QueryConditions;
    double RightMargin = 0;
    double TopMargin = 0;
};

using ReportUndoList = std::vector<std::shared_ptr<ReportUndo>>;

} // namespace PAF_PrintKit
