#pragma once

#include "photos/hud/IHUDControl.h"

#include <QImage>

// A picture at its own size at the box's corner with the caption centred in a
// band below it; no frame. Clicks count in the box, not where the picture spills.
class HUDPictureButton : public HUDControl {
public:
    using HUDControl::HUDControl;
    void DrawControl(FwGraphics& g) override;

    void ButtonPicture(const std::shared_ptr<const QImage>& picture) { mButtonPicture = picture; }
    std::shared_ptr<const QImage> ButtonPicture() const { return mButtonPicture; }

private:
    std::shared_ptr<const QImage> mButtonPicture;
};
