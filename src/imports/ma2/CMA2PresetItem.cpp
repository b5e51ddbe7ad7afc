/*
 * Appends preset entries to three parallel lists, refusing the 102nd so their indexes stay
 * aligned.
 */
#include "imports/ma2/CMA2PresetItem.h"

bool CMA2PresetItem::AddParameterData(const QString& name, const QString& value, bool nested)
{
    if (ParameterNameArray.size() >= kMaxEntries)
        return false;
    ParameterNameArray << name;
    ParameterValueArray << value;
    ParameterNestedArray.push_back(nested);
    return true;
}
