/*
 * Keeps a picture by name only and fetches the stored image anew at each Draw. The picture is
 * either stretched over the box or fitted into it, and a grey box appears when neither works. The
 * fitted picture is cached with the image and box it was made from; these three members belong
 * together and are neither cloned nor saved.
 */
#include "reports/kit/layout/PrintImage.h"

#include "platform/graphics/FwGraphics.h"
#include "reports/kit/document/RKT_Doriza.h"
#include "reports/kit/layout/PrintItemJSON.h"
#include "reports/kit/layout/PrintItemProperties.h"
#include "reports/kit/styles/PrintKitStoredImages.h"

#include <QJsonArray>

#include <cmath>

namespace PAF_PrintKit {

using namespace PrintItemJSON;

namespace {

// The cache holds the stored picture it was fitted from; the image cache hands
// out the same bytes while the file is unchanged, so identity is enough.
bool sameBytes(const FwPicture& a, const FwPicture& b)
{
    // Compares address and length, not content. Equal bytes in another buffer count as different,
    // which costs just one more fit.
    return a.bytes().constData() == b.bytes().constData() && a.bytes().size() == b.bytes().size();
}

} // namespace

// Loads no picture; that waits for the first Draw.
PrintImage::PrintImage(const QJsonObject& item, IDesignCanvas* canvas) : PrintItem(canvas)
{
    Locked = Boolean(item, "Locked");
    Name = Text(item, "name");
    Visible = Boolean(item, "visible", true);
    RetainAspectRatio = Boolean(item, "RetainAspectRatio", true);
    UID(Text(item, "uid"));
    ReadFrame(*this, item);
}

void PrintImage::Clone(const PrintItem& source)
{
    PrintItem::Clone(source);
    if (source.kind() != ItemKind::Image)
        refuseSource("PAF_PrintKit.PrintImage");
    const auto& s = static_cast<const PrintImage&>(source);
    // The fitted picture is left alone: Draw checks it against the image and box, so an outdated
    // one is replaced before it is shown.
    Image = s.Image;
    Name = s.Name;
    RetainAspectRatio = s.RetainAspectRatio;
}

void PrintImage::Draw(FwGraphics& g, double scale)
{
    Image = LoadStoredImage(Name);
    const double x = Left * scale, y = Top * scale;
    bool shown = false;
    if (!Image.isNull() && !RetainAspectRatio) {
        const QImage picture = Image.image();
        // Image can be present and still yield no picture; shown then stays false and the grey box
        // is painted.
        if (!picture.isNull()) {
            g.DrawPicture(picture, x, y, Width * scale, Height * scale, 0, 0, picture.width(), picture.height());
            shown = true;
        }
    } else if (!Image.isNull()) {
        const double w = std::trunc(Width * scale), h = std::trunc(Height * scale);
        // A box under one pixel has no fitted picture to show.
        shown = !(w >= 1 && h >= 1);
        // The upper limit is tested before the casts to int; a larger box skips the fit and turns
        // grey.
        if (!shown && w <= kNumberLimit && h <= kNumberLimit) {
            const QSize box{int(w), int(h)};
            // Fitting a large picture costs a decode and a scale; the canvas
            // repaints far more often than picture or box change.
            if (mFitted.isNull() || box != mFittedBox || !sameBytes(mFittedFrom, Image)) {
                // A failed fit leaves mFitted null, so the next Draw tries again.
                mFitted = RKT_Doriza::ScalePictureToFit(Image, int64_t(w), int64_t(h));
                mFittedFrom = Image;
                mFittedBox = box;
            }
            if (!mFitted.isNull()) {
                // Drawn at its own size from the top left corner, not centred: a result of 100 by
                // 50 in a box of 100 by 100 leaves the lower half free.
                g.DrawPicture(mFitted, x, y, mFitted.width(), mFitted.height(), 0, 0, mFitted.width(), mFitted.height());
                shown = true;
            }
        }
    }
    if (!shown) {
        g.ForeColor(QColor(0x99, 0x99, 0x99));
        g.FillRect(x, y, Width * scale, Height * scale);
    }
    PrintItem::Draw(g, scale);
}

OrderedJsonObject PrintImage::SerializeJSON() const
{
    OrderedJsonObject o;
    o.insert(QStringLiteral("type"), QStringLiteral("image"));
    o.insert(QStringLiteral("name"), Name);
    o.insert(QStringLiteral("Locked"), Locked);
    o.insert(QStringLiteral("visible"), Visible);
    o.insert(QStringLiteral("RetainAspectRatio"), RetainAspectRatio);
    o.insert(QStringLiteral("uid"), UID());
    o.insert(QStringLiteral("position"), QJsonArray{Left, Top, Width, Height});
    return o;
}

const PropertyTable& PrintImage::Properties() const
{
    using namespace ItemProperties;
    // Built at the first call and shared by all image items; the entries refer to members, not to
    // one item's values.
    static const PropertyTable table = Extend(
        BaseProperties(), {Member("Name", &PrintImage::Name), Member("RetainAspectRatio", &PrintImage::RetainAspectRatio)});
    return table;
}

} // namespace PAF_PrintKit
