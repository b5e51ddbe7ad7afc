/*
 * Keeps a block's cells in flat vectors, column after column, and tracks the highest column and
 * parameter set so that clearing can stop there.
 */
#include "imports/ma1/MA1ParameterGrid.h"

#include <algorithm>

namespace MA1 {

// Parameters count from 1, so each column has a spare place 0: 2 columns of 3 parameters take 8
// cells, and column 1, parameter 2 is at 1 * 4 + 2 = 6.
ParameterGrid::ParameterGrid(int columns, int parameters, bool withPresets)
    : mColumns(columns), mParameters(parameters), mNames(size_t(columns) * size_t(parameters + 1)),
      mPresets(withPresets ? mNames.size() : 0), mValues(mNames.size())
{}

// Nothing checks the range here; the caller must.
void ParameterGrid::Set(int column, int parameter, const QString& name, const QString& preset, const QString& value)
{
    const size_t at = index(column, parameter);
    mNames[at] = name;
    if (!mPresets.empty())
        mPresets[at] = preset;
    mValues[at] = value;
    mUsedColumns = std::max(mUsedColumns, column + 1);
    mUsedParameters = std::max(mUsedParameters, parameter);
}

void ParameterGrid::Clear()
{
    for (int c = 0; c < mUsedColumns; ++c) {
        for (int p = 1; p <= mUsedParameters; ++p) {
            const size_t at = index(c, p);
            mNames[at].clear();
            if (!mPresets.empty())
                mPresets[at].clear();
            mValues[at].clear();
        }
    }
    mUsedColumns = 0;
    mUsedParameters = 0;
}

} // namespace MA1
