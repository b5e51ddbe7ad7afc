#pragma once

#include <QString>
#include <cstdint>

class FwListBox;

// Tooltips on single cells of a list box, as the rig text dialogs give the
// patch-point rows of their offered lists: the tip is kept in the cell's tag
// and shown while the pointer rests on that cell.
namespace RigTextListTips {

// Shows the cell tips of this list from now on.
void Install(FwListBox& list);
void SetCellTip(FwListBox& list, int64_t row, int64_t column, const QString& tip);
// Empty for a cell without a tip.
QString CellTip(const FwListBox& list, int64_t row, int64_t column);

} // namespace RigTextListTips
