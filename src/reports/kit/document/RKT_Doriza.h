#pragma once

#include "platform/graphics/FwColor.h"

#include <QImage>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <memory>
#include <vector>

class FwPicture;

// The report document model: a finished report as documents of pages of
// placed items, drawn by one walk through a renderer (IRenderer). This module
// holds the model's shared names and its free functions; each class has its
// own header beside this one.
//
// Objects are held by std::shared_ptr; a nil reference is an empty pointer
// and raises NilObjectException where an operation needs the object.
// Interfaces are abstract classes; an object asked for an interface it lacks
// raises IllegalCastException. Values (styles, metadata, name lookups) are
// QVariants of exact kinds: int, qlonglong, float, double, QString, bool,
// FwColor, an object's shared pointer, or null (an invalid QVariant).
// Nothing here takes a lock: a document, page, item or renderer serves one
// thread at a time. A document built on the report thread is handed over
// whole and from then on touched by the main thread only.
namespace RKT_Doriza {

using Variant = QVariant;

class Base;
class BarcodeItem;
class Document;
class GroupItem;
class IContainer;
class IMetadata;
class INameLookup;
class IPage;
class IPlaced;
class IRenderer;
class ImageItem;
class Item;
class LineItem;
class MetadataArray;
class OvalItem;
class Page;
class Pair;
class Path;
class RectItem;
class RoundRectItem;
class StyleSet;
class TextItem;
class View;

using BaseRef = std::shared_ptr<Base>;
using BarcodeItemPtr = std::shared_ptr<BarcodeItem>;
using DocumentPtr = std::shared_ptr<Document>;
using GroupItemPtr = std::shared_ptr<GroupItem>;
using IContainerPtr = std::shared_ptr<IContainer>;
using IMetadataPtr = std::shared_ptr<IMetadata>;
using IPagePtr = std::shared_ptr<IPage>;
using IPlacedPtr = std::shared_ptr<IPlaced>;
using ImageItemPtr = std::shared_ptr<ImageItem>;
using ItemPtr = std::shared_ptr<Item>;
using LineItemPtr = std::shared_ptr<LineItem>;
using MetadataArrayPtr = std::shared_ptr<MetadataArray>;
using OvalItemPtr = std::shared_ptr<OvalItem>;
using PagePtr = std::shared_ptr<Page>;
using PairPtr = std::shared_ptr<Pair>;
using PathPtr = std::shared_ptr<Path>;
using RectItemPtr = std::shared_ptr<RectItem>;
using RoundRectItemPtr = std::shared_ptr<RoundRectItem>;
using StyleSetPtr = std::shared_ptr<StyleSet>;
using TextItemPtr = std::shared_ptr<TextItem>;
using ViewPtr = std::shared_ptr<View>;

using ItemList = std::vector<ItemPtr>;
using PairList = std::vector<PairPtr>;
using StyleList = std::vector<StyleSetPtr>;
using IPageList = std::vector<IPagePtr>;
using IPlacedList = std::vector<IPlacedPtr>;

// The line end of the texts the kit writes and lays out (its HTML pages and
// its blank text lines): CR LF, whatever the platform.
inline const QString kEndOfLine = QStringLiteral("\r\n");

// The value a style key resolves to for an element drawn inside the styles of
// `stack` (innermost last): the element's own style first, then the stack
// from its last entry down, then `defaultValue`. `style` and `stack` may be
// null; a null entry reached in the stack raises NilObjectException.
Variant LookupStyleValue(const StyleSetPtr& style, const QString& key, const Variant& defaultValue, const StyleList* stack);

// Renders a page given as an IPage that is also an IContainer: BeginPage, each
// item's Render in order, EndPage. A nil renderer, page or item raises
// NilObjectException; a page that is no container IllegalCastException.
void RenderContainerItems(const IPagePtr& page, IRenderer* renderer, const ViewPtr& view);

// Every item of the page under the point, depth first (a group before the
// items inside it, which are tested relative to its origin); a group that
// does not hold the point is not searched. Nil page: NilObjectException; a
// page that is no container: IllegalCastException.
ItemList ItemsAtPoint(const IPagePtr& page, double x, double y);
// The recursive step of ItemsAtPoint: appends `item` (and, for a group, the
// matching items inside it) to `result` when it holds the point.
void CollectItemsAtPoint(const ItemPtr& item, double x, double y, ItemList& result);

// Turns an accepted value into its stored form and answers true: null, an int
// (stored as qlonglong), a text, a bool and a colour keep their kind; every
// other number (qlonglong, float, double ...) becomes a double. Any other kind
// answers false and leaves `result` alone.
bool NormalizeValue(const Variant& value, Variant& result);

// A copy of the picture scaled to fit the box with its proportions kept:
// ratio = the smaller of height ÷ picture height and width ÷ picture width,
// sides truncated to whole pixels. Sides are kept within 1 to 32767 pixels, so
// a long thin picture or an empty box still gives a picture. A null picture
// raises NilObjectException.
QImage ScalePictureToFit(const QImage& picture, int64_t width, int64_t height);
// The same for a stored picture, decoded straight at the fitted size (and
// cached) instead of decoding the whole picture first.
QImage ScalePictureToFit(const FwPicture& picture, int64_t width, int64_t height);
// The size ScalePictureToFit gives for a picture of `source` size.
QSize FittedPictureSize(QSize source, int64_t width, int64_t height);

// Texts are held as Unicode already: the text unchanged.
QString ToUTF8(const QString& text);

// --- Value helpers shared by the model and its renderers ---

// Equal, or one unit in the last place apart (the setters' change test).
bool AlmostEqual(double a, double b);
// Truncates toward zero into a 64-bit integer, saturating at its ends; NaN gives 0.
int64_t SaturatedInteger(double value);
// An item's box in whole output units: left and top rounded down, right and
// bottom rounded up after the view's mapping, so it covers every unit the
// item touches. Sizes are the differences of the rounded edges.
struct OutputBox {
    int64_t x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w == 0 || h == 0; }
};
OutputBox OutputBoxOf(const View& view, double left, double top, double width, double height);
// A side of a picture made for an output size: its magnitude within 1 to 32767.
int PictureSide(double size);

// A number as plain decimal text without exponent: 50, 37.5, 0.0001.
QString PlainNumber(double value);
QString PlainNumber(int64_t value);

// A colour as a value; the colour a value holds. Colour values are FwColor;
// an integer is read as the 32-bit colour value 0xAARRGGBB; null is opaque
// black; any other kind raises TypeMismatchException.
Variant ColorValue(FwColor color);
FwColor ToColor(const Variant& value);
// A number from a numeric, Boolean or null value; any other kind (a text
// among them) raises TypeMismatchException.
double ToDouble(const Variant& value);
// True for a true Boolean, a non-zero number or the text "True" in any letter
// case; false for everything else.
bool ToBoolean(const Variant& value);
// A value's text: texts as they are, numbers as plain decimals, Booleans as
// "True" or "False", null as the empty text.
QString ToText(const Variant& value);

[[noreturn]] void ThrowNilObject();

// Raises NilObjectException when the pointer is empty, else answers it.
template <class T>
const T& Required(const T& pointer)
{
    if (!pointer)
        ThrowNilObject();
    return pointer;
}

} // namespace RKT_Doriza
