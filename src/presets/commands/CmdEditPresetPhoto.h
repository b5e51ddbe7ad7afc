#pragma once

#include "presets/commands/CmdEditPhotoBase.h"

// A photo of one preset entry added, edited, deleted or resized: the photo
// columns (and any other) in which the caller's record differs from the
// stored row are written; the view then shows photo slot `photoNumber` again.
class CmdEditPresetPhoto : public CmdEditPhotoBase {
public:
    CmdEditPresetPhoto(const std::shared_ptr<CPresetData_PresetInfo>& record, int64_t photoNumber, const QString& actionText);

protected:
    void RefreshPhoto(const QString& uuid, int64_t photoNumber) override;
};
