#pragma once

#include "platform/graphics/FwPicture.h"
#include "reports/kit/layout/PrintItem.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace PAF_PrintKit {

// A picture item: places a stored report image, by name, on a band. The
// designer draws the picture stretched into the box, or fitted into it with
// its proportions kept at the box's top left, or a grey box when the name
// finds no picture (PAF_PrintKit::LoadStoredImage checks the name and the
// file's size, so a template never reaches outside the images folder).
class PrintImage : public PrintItem {
public:
    PrintImage() = default;
    // The base constructor only: no name, RetainAspectRatio false.
    explicit PrintImage(IDesignCanvas* canvas) : PrintItem(canvas) {}
    // From a template's item object ("type" "image"): "Locked", "name",
    // "visible", "RetainAspectRatio" (true when missing), "uid", "position".
    explicit PrintImage(const QJsonObject& item, IDesignCanvas* canvas = nullptr);

    ItemKind kind() const override { return ItemKind::Image; }

    // The picture last loaded for drawing; every Draw loads it afresh (a
    // replaced or deleted stored image shows at the next drawing). Shared
    // with a clone; never written to a template.
    FwPicture Image;
    // The stored image: "<Name>.png" in the report images folder.
    QString Name;
    // Fitted with its proportions kept rather than stretched.
    bool RetainAspectRatio = false;

    // Base fields, then the picture (shared), Name and RetainAspectRatio; a
    // source of another kind raises IllegalCastException after the base part.
    void Clone(const PrintItem& source) override;
    // The picture, stretched or fitted (the box truncated to whole pixels; a
    // box under one pixel draws nothing), or a 0x999999 box; then the base marks.
    void Draw(FwGraphics& g, double scale) override;
    // "type", "name", "Locked", "visible", "RetainAspectRatio", "uid",
    // "position", in this order.
    OrderedJsonObject SerializeJSON() const override;
    const PropertyTable& Properties() const override;

private:
    // The fitted copy of the last fit, kept while picture and box stay the same.
    FwPicture mFittedFrom;
    QSize mFittedBox;
    QImage mFitted;
};

} // namespace PAF_PrintKit
