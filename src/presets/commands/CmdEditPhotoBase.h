#pragma once

#include "commands/CmdReplacePresetInfo.h"
#include "commands/Command.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPresetData_PresetInfo;

// What the two photo commands share: the photo slot the change concerns
// (handed to the view's refresh, never used to pick columns: the photo
// columns that differ from the stored row are written), and whether a group
// refreshes the swap-out view for them once at its end.
class CmdEditPhotoBase : public CmdReplacePresetInfo {
public:
    int64_t PhotoNumber() const { return mPhotoNumber; }
    void SetSwapOutRefreshedByGroup(bool byGroup) { mSwapOutByGroup = byGroup; }

    // Marks every photo command among `children` as refreshed by their group.
    static void LeaveSwapOutToGroup(const std::vector<CommandPtr>& children);

protected:
    CmdEditPhotoBase(const std::shared_ptr<CPresetData_PresetInfo>& record, int64_t photoNumber, const QString& actionText,
                     const QString& who);

    void AfterWrite(const CPresetData_PresetInfo& written, bool undo) override;
    // The view's photo refresh of this kind of entry.
    virtual void RefreshPhoto(const QString& uuid, int64_t photoNumber) = 0;

private:
    int64_t mPhotoNumber;
    bool mSwapOutByGroup = false;
};
