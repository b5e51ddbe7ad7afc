#pragma once

#include "platform/graphics/FwPicture.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

class CPresetData_PresetInfo;

// One row of the preset list as shown: its cells and the preset entry's UUID.
struct PresetListRowValues {
    QString PresetType, PresetID, PresetName, Cue, Set, PresetUUID;
};

// What commands ask of the preset documentation view. The operations with an
// empty body are what a view that lists nothing would do; the view overrides
// them. Main thread only.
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

    // The selected rows of the preset list, top first.
    virtual std::vector<PresetListRowValues> SelectedPresetRows() const { return {}; }

    // The preset list's repaint, without erasing its background.
    virtual void RefreshListPresets() {}
    // Suspends (true) or resumes the preset list's row drawing; resuming
    // rebuilds the rows gathered meanwhile and draws once.
    virtual void SetListPresetsLockDrawing(bool lock) { (void)lock; }
    // Shows the channel entries of the selected preset when exactly one is selected.
    virtual void DisplayChannelsForCurrentlySelectedPreset() {}
    // Shows every listed preset's focus state again, counting from zero.
    virtual void RefreshListPresetFocusState() {}
    // Shows one listed preset's focus state again.
    virtual void SetListPresetFocusState(const QString& uuid) { (void)uuid; }
    // Rewrites the entry's list row (type, ID, name, cue, set, priority) and,
    // for the preset shown, its title.
    virtual void SetListPresetRow(const CPresetData_PresetInfo& entry) { (void)entry; }
    // Greys the entry's list row when flagged unused.
    virtual void SetListPresetUnusedFlag(const QString& uuid, bool unused) { (void)uuid, (void)unused; }
    // The information area's controls, changed only when `uuid` is the preset shown.
    virtual void RefreshPresetSetText(const QString& uuid, const QString& text) { (void)uuid, (void)text; }
    virtual void RefreshPresetNotesText(const QString& uuid, const QString& text) { (void)uuid, (void)text; }
    virtual void RefreshPresetUnusedFlag(const QString& uuid, bool unused) { (void)uuid, (void)unused; }
    virtual void RefreshPresetFocusCueText(const QString& uuid, const QString& text) { (void)uuid, (void)text; }
    // Reloads the channel rows of that preset when it is the one shown, and
    // shows channel photo `photoNumber` (below 1: the first).
    virtual void RefreshChannelInfo(const QString& presetUUID, int64_t photoNumber) { (void)presetUUID, (void)photoNumber; }
    // Reloads the photo slots of the channel entry selected, when it is `uuid`.
    virtual void RefreshChannelPhoto(const QString& uuid, int64_t photoNumber) { (void)uuid, (void)photoNumber; }
    // Reloads the preset photos of the preset shown, when it is `uuid`, and shows photo `photoNumber`.
    virtual void RefreshPresetPhoto(const QString& uuid, int64_t photoNumber) { (void)uuid, (void)photoNumber; }
    // The photo edit dialog's Done: the annotation, caption and reference image
    // of the photo shown, stored as one undo step; then the display again.
    // False when the show refused the store.
    virtual bool SetCurrentPhotoData(const QString& vectorData, const QString& caption, int64_t referenceImage)
    {
        (void)vectorData, (void)caption, (void)referenceImage;
        return true;
    }
    virtual void RefreshPhotoDisplay() {}
    // A delivered picture without a request: into the mode shown when it arrives.
    // False only when the photo found no free place (it is not stored).
    virtual bool AddCapturedImage(const QImage& picture, const QString& caption)
    {
        (void)picture, (void)caption;
        return true;
    }
    // A picture asked for one entry: into that entry's first free photo,
    // unscaled, its bytes as the camera wrote them. False only when all four
    // photos of the entry are taken.
    virtual bool AddCapturedPresetChannelImage(const FwPicture& picture, const QString& name, const QString& uuid)
    {
        (void)picture, (void)name, (void)uuid;
        return true;
    }
    virtual bool AddCapturedPresetPresetImage(const FwPicture& picture, const QString& name, const QString& uuid)
    {
        (void)picture, (void)name, (void)uuid;
        return true;
    }
    // Rebuilds the sort popup and selects the row `sortName` (empty: the row
    // selected before), quietly; the preset list is not rebuilt.
    virtual void BuildSortPopupMenu(const QString& sortName) { (void)sortName; }
    // Sets the filter controls through their own change handling, which
    // rebuilds the preset list.
    virtual void SetPresetFilter(const QString& filterType, const QString& filter, int64_t match)
    {
        (void)filterType, (void)filter, (void)match;
    }
};
