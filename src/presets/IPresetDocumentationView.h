#pragma once

#include <QString>

// What commands ask of the preset documentation view.
class IPresetDocumentationView {
public:
    virtual ~IPresetDocumentationView() = default;
    virtual void UserActionDispatch(const QString& action) = 0;
    // Shows each listed preset's priority with the current names and colours.
    virtual void RefreshPresetList_PriorityColumn() = 0;
};
