#pragma once

#include <QString>

// What commands ask of the preset documentation view. The operations with an
// empty body are what a view that lists nothing would do; the view overrides
// them.
class IPresetDocumentationView {
public:
    virtual ~IPresetDocumentationView() = default;
    virtual void UserActionDispatch(const QString& action) = 0;
    // Shows each listed preset's priority with the current names and colours.
    virtual void RefreshPresetList_PriorityColumn() = 0;
    // Rebuilds the preset list from the show with the current filter and order.
    virtual void UpdatePresetList() {}
    // Selects the first listed preset entry with that UUID; nothing when none has it.
    virtual void SelectPreset(const QString& uuid) { (void)uuid; }
    // Reloads the shown preset entry (its information and photos) from the show.
    virtual void RefreshPresetInfo_CurrentPreset() {}
    // Reloads the channel entries shown for the current preset from the show.
    virtual void RefreshChannelInfo_CurrentPreset() {}
};
