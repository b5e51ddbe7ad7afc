#pragma once

#include <QString>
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

private:
    size_t index(int column, int parameter) const { return size_t(column) * size_t(mParameters + 1) + size_t(parameter); }
    int mColumns;
    int mParameters;
    std::vector<QString> mNames, mPresets, mValues;
    int mUsedColumns = 0;
    int mUsedParameters = 0;
};

} // namespace MA1
