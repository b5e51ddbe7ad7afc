#pragma once

#include "imports/ma1/MA1Text.h"

#include <QString>
#include <algorithm>
#include <vector>

namespace MA1 {

// The cells of one channel or fixture block by column (preset or cue) and
// parameter number (from 1). Allocated once per import; Clear() empties only
// the region used since the last clear, so a block never sees the values an
// earlier block left.
class ParameterGrid {
public:
    ParameterGrid(int columns, int parameters, bool withPresets);

    void Set(int column, int parameter, const QString& name, const QString& preset, const QString& value);
    const QString& Name(int column, int parameter) const { return mNames[index(column, parameter)]; }
    const QString& Preset(int column, int parameter) const { return mPresets[index(column, parameter)]; }
    const QString& Value(int column, int parameter) const { return mValues[index(column, parameter)]; }
    void Clear();
    int Columns() const { return mColumns; }
    int Parameters() const { return mParameters; }
    bool HasPresets() const { return !mPresets.empty(); }

private:
    size_t index(int column, int parameter) const { return size_t(column) * size_t(mParameters + 1) + size_t(parameter); }
    int mColumns;
    int mParameters;
    std::vector<QString> mNames, mPresets, mValues;
    int mUsedColumns = 0;
    int mUsedParameters = 0;
};

// The channel or fixture block the parameter lines of a Presets or sequence
// export are gathering, with its cells.
struct ParameterBlock {
    ParameterBlock(int columns, int parameters, bool withPresets) : grid(columns, parameters, withPresets) {}
    BlockIdentity block;
    int parameterCount = 0;
    bool tooManyParameters = false;
    QString fixtureName;
    QString parameterName;
    ParameterGrid grid;
    // The parameters a row stores: the lines gathered, at most the grid's.
    int Stored() const { return std::min(parameterCount, grid.Parameters()); }
};

} // namespace MA1
