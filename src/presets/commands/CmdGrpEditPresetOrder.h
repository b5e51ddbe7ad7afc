#pragma once

#include "commands/CommandGroupBase.h"

#include <cstdint>

// One whole renumbering of the preset entries (children: CmdEditPresetOrder)
// with the sort and filter the view shows after it and showed before it.
// After the children, each way: the sort popup is set to its sort when one is
// named; then the filter is applied when one is named (its own change
// handling rebuilds the list), else the preset list is rebuilt. A step whose
// every write the show refused only rebuilds the list. The caller fills the
// fields after construction; empty ones leave the controls alone.
class CmdGrpEditPresetOrder : public CommandGroupBase {
public:
    explicit CmdGrpEditPresetOrder(const QString& actionText);

    void Execute() override;
    void Unexecute() override;

    QString mCurrentSort;
    QString mPreviousSort;
    QString mPreviousFilterType;
    QString mPreviousFilter;
    QString mCurrentFilterType;
    QString mCurrentFilter;
    int64_t mCurrentFilterMatch = 0;
    int64_t mPreviousFilterMatch = 0;

private:
    void step(bool forward);
    void refresh(const QString& sort, const QString& filterType, const QString& filter, int64_t match);
};
