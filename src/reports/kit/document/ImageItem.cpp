/*
 * Holds a picture in a box on the page and passes itself to the renderer's Image operation. The
 * constructors lead to one that checks the size before the base class is built, while copying
 * takes the other item's values. Changing the picture reports the item as changed, and named
 * lookups answer its values. Clone and Render call shared_from_this, so an item must be owned by a
 * shared pointer before either is used.
 */
#include "reports/kit/document/ImageItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/PictureCache.h"
#include "reports/kit/document/StyleSet.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

namespace {
// Hands the style through so that the test can run inside the base class initializer. Zero sizes
// pass; negative ones raise RuntimeException.
StyleSetPtr afterSizeTest(double width, double height, StyleSetPtr style)
{
    if (width < 0 || height < 0)
        throw RuntimeException();
    return style;
}

// The picture's size in pixels, taken as points; 0 × 0 for none.
QSize ownSize(const FwPicture& picture)
{
    const QSize size = PictureCache::Size(picture);
    return size.isValid() ? size : QSize(0, 0);
}

// Compares where the data lies and how long it is, not the content. This is quick for large
// pictures, but an equal picture in another buffer counts as a change.
bool samePicture(const FwPicture& a, const FwPicture& b)
{
    return a.bytes().constData() == b.bytes().constData() && a.bytes().size() == b.bytes().size();
}
} // namespace

ImageItem::ImageItem(const FwPicture& picture) : ImageItem(picture, 0, 0, ownSize(picture).width(), ownSize(picture).height()) {}

ImageItem::ImageItem(const FwPicture& picture, double left, double top, double width, double height)
    : ImageItem(picture, left, top, width, height, std::make_shared<StyleSet>())
{}

ImageItem::ImageItem(const FwPicture& picture, double left, double top, double width, double height, StyleSetPtr style)
    : BoxItem(left, top, width, height, afterSizeTest(width, height, std::move(style))), m_pict(picture)
{}

ImageItem::ImageItem(const std::shared_ptr<const ImageItem>& other)
    : BoxItem(CopyOf{*Required(other)}, *Required(other)), m_pict(other->m_pict),
      m_bRetainAspectRatio(other->m_bRetainAspectRatio)
{}

void ImageItem::Image(const FwPicture& picture)
{
    if (samePicture(picture, m_pict))
        return;
    // The new picture is in place before the change is reported.
    m_pict = picture;
    ItemChanged(this);
}

ItemPtr ImageItem::Clone() const
{
    return std::make_shared<ImageItem>(std::static_pointer_cast<const ImageItem>(shared_from_this()));
}

void ImageItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer)->Image(std::static_pointer_cast<ImageItem>(shared_from_this()), view);
}

QStringList ImageItem::Keys() const
{
    static const QStringList keys
        = {QStringLiteral("type"),   QStringLiteral("left"),  QStringLiteral("top"),      QStringLiteral("width"),
           QStringLiteral("height"), QStringLiteral("image"), QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

// A missing picture still counts as a known name: the result is true with an empty value. Names
// not matched here are left to LookupShared.
bool ImageItem::LookupProperty(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("type")))
        value = QStringLiteral("image");
    else if (LookupBox(name, value))
        return true;
    else if (KeyIs(name, QLatin1String("image")))
        value = m_pict.isNull() ? Variant() : QVariant::fromValue(m_pict);
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
