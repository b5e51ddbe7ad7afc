/*
 * Draws a page's items through a renderer, finds the items under a point, fits pictures into
 * boxes, and converts loosely typed values to and from colours, numbers, Booleans and text. The
 * functions keep no state of their own: a result depends on the arguments, with decoded stored
 * pictures kept by PictureCache. Missing objects surface as NilObjectException, mostly through
 * Required. Doubles that must become integers are clamped first, because C++ leaves an
 * out-of-range conversion undefined.
 */
#include "reports/kit/document/RKT_Doriza.h"

#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/IContainer.h"
#include "reports/kit/document/IPage.h"
#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/PictureCache.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/View.h"
#include "platform/graphics/FwPicture.h"
#include "platform/runtime/OrvException.h"

#include <QLocale>
#include <QPainter>

#include <cmath>
#include <limits>

namespace RKT_Doriza {

// Defined out of line so that the Required template in the header needs just this declaration and
// not the exception type.
void ThrowNilObject() { throw NilObjectException(); }

Variant LookupStyleValue(const StyleSetPtr& style, const QString& key, const Variant& defaultValue, const StyleList* stack)
{
    if (style && style->HasStyle(key))
        return style->Value(key);
    if (!stack)
        return defaultValue;
    // Walks from the innermost style outwards, so with an outer and an inner style both holding
    // the key, the inner one wins. Entries beyond the first match are not looked at, so a null
    // there goes unnoticed.
    for (auto it = stack->rbegin(); it != stack->rend(); ++it) {
        Required(*it);
        if ((*it)->HasStyle(key))
            return (*it)->Value(key);
    }
    return defaultValue;
}

void RenderContainerItems(const IPagePtr& page, IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer);
    Required(page);
    renderer->BeginPage(page, view);
    // IPage gives no access to the items here, so the same object is asked for its IContainer
    // side.
    const auto container = std::dynamic_pointer_cast<IContainer>(page);
    if (!container)
        throw IllegalCastException();
    for (const ItemPtr& item : container->Items())
        Required(item)->Render(renderer, view);
    renderer->EndPage(page, view);
}

void CollectItemsAtPoint(const ItemPtr& item, double x, double y, ItemList& result)
{
    Required(item);
    if (!item->ContainsPoint(x, y))
        return;
    result.push_back(item);
    // Children are placed relative to their group, so the point is moved into the group's frame
    // first. With the point at (30, 40) and a group at (20, 10), its children are tested at (10,
    // 30); nested groups subtract their origins one after another.
    if (const auto group = std::dynamic_pointer_cast<GroupItem>(item))
        for (const ItemPtr& child : group->Items())
            CollectItemsAtPoint(child, x - group->Left(), y - group->Top(), result);
}

ItemList ItemsAtPoint(const IPagePtr& page, double x, double y)
{
    Required(page);
    const auto container = std::dynamic_pointer_cast<IContainer>(page);
    if (!container)
        throw IllegalCastException();
    ItemList result;
    for (const ItemPtr& item : container->Items())
        CollectItemsAtPoint(item, x, y, result);
    return result;
}

bool NormalizeValue(const Variant& value, Variant& result)
{
    if (!value.isValid()) {
        result = Variant();
        return true;
    }
    const int type = value.metaType().id();
    // Not idempotent: an int 5 is stored as qlonglong 5, but passing that result in again takes
    // the LongLong case and gives the double 5.0. Normalize a value once, when it is stored.
    switch (type) {
    case QMetaType::Int: result = QVariant::fromValue<qlonglong>(value.toInt()); return true;
    case QMetaType::QString:
    case QMetaType::Bool: result = value; return true;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double: result = value.toDouble(); return true;
    default: break;
    }
    // The colour type's id is assigned when the program runs, so it cannot be a case label above.
    if (type == QMetaType::fromType<FwColor>().id()) {
        result = value;
        return true;
    }
    return false;
}

QSize FittedPictureSize(QSize source, int64_t width, int64_t height)
{
    if (source.isEmpty())
        return {};
    // The smaller ratio makes both sides fit. A 400 × 200 picture in a 100 × 100 box has ratios
    // 0.5 and 0.25, takes 0.25 and becomes 100 × 50. A 4096 × 2 picture in a 64 × 64 box takes
    // 1/64, and its height of 0.03 is raised to 1.
    const double ratio = std::min(double(height) / source.height(), double(width) / source.width());
    // Truncated to whole pixels, then kept within the sizes a picture can have.
    const auto side = [](double v) { return int(std::clamp<double>(std::trunc(v), 1, 32767)); };
    return QSize(side(source.width() * ratio), side(source.height() * ratio));
}

QImage ScalePictureToFit(const QImage& picture, int64_t width, int64_t height)
{
    if (picture.isNull())
        throw NilObjectException();
    const QSize size = FittedPictureSize(picture.size(), width, height);
    QImage scaled(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and the picture is blended over them, so
    // translucent parts would show garbage without this fill.
    scaled.fill(Qt::transparent);
    QPainter p(&scaled);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(QPointF(0, 0), QSizeF(size)), picture, QRectF(picture.rect()));
    return scaled;
}

QImage ScalePictureToFit(const FwPicture& picture, int64_t width, int64_t height)
{
    // The size comes from the header alone, so the target size is known before any pixels are
    // decoded. An empty size covers both no picture and unreadable bytes; both raise the same
    // exception.
    const QSize source = PictureCache::Size(picture);
    if (source.isEmpty())
        throw NilObjectException();
    return PictureCache::Decoded(picture, FittedPictureSize(source, width, height));
}

QString ToUTF8(const QString& text) { return text; }

bool AlmostEqual(double a, double b)
{
    if (a == b)
        return true;
    if (std::isnan(a) || std::isnan(b))
        return false;
    // Steps from a one representable value towards b: 1 and 1 + 2^-52 count as equal, 1 and 1 +
    // 2^-51 do not.
    return std::nextafter(a, b) == b;
}

int64_t SaturatedInteger(double value)
{
    if (std::isnan(value))
        return 0;
    // The largest int64_t, 2^63 - 1, has no exact double, so the upper test is against 2^63 itself
    // with >=. Values that pass both tests convert without overflow: -2.7 gives -2.
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (value >= kLimit)
        return std::numeric_limits<int64_t>::max();
    if (value <= -kLimit)
        return std::numeric_limits<int64_t>::min();
    return int64_t(value);
}

QString PlainNumber(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0"); // no "-0"
    // The shortest digits that still read back as the same double, so 0.1 prints as 0.1 and not
    // with its binary tail.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString PlainNumber(int64_t value) { return QString::number(value); }

OutputBox OutputBoxOf(const View& view, double left, double top, double width, double height)
{
    // Mapped edges at 10.2 and 20.5 become 10 and 21, a width of 11. Rounding the width of 10.3 by
    // itself could leave the last unit uncovered.
    const double x = std::floor(view.ViewXFromX(left));
    const double y = std::floor(view.ViewYFromY(top));
    const double right = std::ceil(view.ViewXFromX(left + width));
    const double bottom = std::ceil(view.ViewYFromY(top + height));
    // The edges are whole numbers, so their differences are exact; taken in
    // doubles they cannot overflow for out-of-range coordinates either.
    return OutputBox{SaturatedInteger(x), SaturatedInteger(y), SaturatedInteger(right - x), SaturatedInteger(bottom - y)};
}

int PictureSide(double size)
{
    const double magnitude = std::abs(size);
    if (!(magnitude >= 1)) // NaN too
        return 1;
    return int(std::min(magnitude, 32767.0));
}

Variant ColorValue(FwColor color) { return QVariant::fromValue(color); }

FwColor ToColor(const Variant& value)
{
    if (!value.isValid())
        return FwColor();
    if (value.metaType() == QMetaType::fromType<FwColor>())
        return value.value<FwColor>();
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    // Keeps the low 32 bits, so a colour stored as a negative int works too: -16777216 becomes
    // 0xFF000000.
    case QMetaType::ULongLong: return FwColor::FromInteger(uint32_t(value.toLongLong()));
    default: break;
    }
    throw TypeMismatchException();
}

double ToDouble(const Variant& value)
{
    if (!value.isValid())
        return 0;
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::Bool: return value.toBool() ? 1 : 0;
    default: break;
    }
    throw TypeMismatchException();
}

bool ToBoolean(const Variant& value)
{
    if (!value.isValid())
        return false;
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::QString: return value.toString().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble() != 0;
    default: return false;
    }
}

QString ToText(const Variant& value)
{
    if (!value.isValid())
        return {};
    switch (value.metaType().id()) {
    case QMetaType::QString: return value.toString();
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: return QString::number(value.toLongLong());
    // Kept apart from the signed kinds because values above 2^63 - 1 would come out negative
    // through toLongLong.
    case QMetaType::ULongLong: return QString::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: return PlainNumber(value.toDouble());
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<FwColor>())
        return value.value<FwColor>().ToHexText();
    return value.toString();
}

} // namespace RKT_Doriza
