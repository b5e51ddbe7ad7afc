#pragma once

#include "reports/kit/document/BoxItem.h"
#include "platform/graphics/FwPicture.h"

namespace RKT_Doriza {

// A picture in a box. With RetainAspectRatio (the default) the renderers
// scale the picture to fit the box and place it at the box's top-left
// corner; without it they stretch it over the whole box. The picture is kept
// as its stored bytes; renderers decode it at the size they draw it (see
// PictureCache). A null picture draws nothing. Keys: "type" ("image"),
// "left", "top", "width", "height", "image", "metadata", "style".
class ImageItem : public BoxItem {
public:
    ImageItem() = default;
    explicit ImageItem(StyleSetPtr style) : BoxItem(std::move(style)) {}
    // The box is (0, 0) and the picture's size in pixels taken as points.
    explicit ImageItem(const FwPicture& picture);
    ImageItem(const FwPicture& picture, double left, double top, double width, double height);
    // A negative width, then height, raises RuntimeException without a
    // message before the style is tested ("Style cannot be Nil").
    ImageItem(const FwPicture& picture, double left, double top, double width, double height, StyleSetPtr style);
    // Shares the picture, the style and the metadata.
    explicit ImageItem(const std::shared_ptr<const ImageItem>& other);

    FwPicture Image() const { return m_pict; }
    // A different picture (not the same stored bytes) is stored and notified.
    void Image(const FwPicture& picture);
    bool RetainAspectRatio() const { return m_bRetainAspectRatio; }
    void RetainAspectRatio(bool retain) { m_bRetainAspectRatio = retain; }

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    FwPicture m_pict;
    bool m_bRetainAspectRatio = true;
};

} // namespace RKT_Doriza
