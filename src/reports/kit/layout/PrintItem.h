#pragma once

#include "common/OrderedJsonObject.h"
#include "platform/graphics/FwColor.h"

#include <QJsonObject>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class FwGraphics;

namespace PAF_PrintKit {

class IDesignCanvas;
class PrintBand;
class PrintItem;

// The kinds of layout object, as kind() answers them. A field and a constant
// are kinds of text item (IsTextKind).
enum class ItemKind { Item, Band, Text, Field, Constant, Oval, Rect, Line, Image, Barcode, SelectionRect };

inline bool IsTextKind(ItemKind kind) { return kind == ItemKind::Text || kind == ItemKind::Field || kind == ItemKind::Constant; }

// The value kinds of item properties.
enum class PropertyKind { Boolean, Integer, Double, Color, Text };

// One property of an item kind: its name, its value kind, and how it is read
// and written by name (Output, band scripts, the designer's property list).
// Colours travel as their 32-bit integer (0xAARRGGBB) in a uint QVariant.
struct ItemProperty {
    QString name;
    PropertyKind kind = PropertyKind::Text;
    std::function<QVariant(const PrintItem&)> get;
    // Empty for a read-only property.
    std::function<void(PrintItem&, const QVariant&)> set;
};
using PropertyTable = std::vector<ItemProperty>;

// The base of every object of a report layout: the layout items proper, the
// bands that hold them and the design canvas's selection rectangle. Bands own
// their items through std::shared_ptr; Band is a plain back pointer the band
// sets when it takes the item, and Designer the design canvas the item
// belongs to (null for the items a report run builds). Positions and sizes
// are layout units relative to the item's band (a band's own are its place
// on the design surface).
//
// Threads: the designer uses its items on the main thread; a report run
// builds and reads its own on its thread, where writing UID skips the
// identifier rules. Nothing here locks. Failures: a missing object where one
// is needed raises NilObjectException; a refused identifier is told to the
// user through a message box and leaves the old one.
class PrintItem {
public:
    // A bare item with the values every item starts with.
    PrintItem() = default;
    // The framework's constructor with the design canvas (may be null).
    explicit PrintItem(IDesignCanvas* canvas) : Designer(canvas) {}
    virtual ~PrintItem();
    PrintItem(const PrintItem&) = default;
    PrintItem& operator=(const PrintItem&) = default;

    virtual ItemKind kind() const { return ItemKind::Item; }
    // The full class name of the kind ("PAF_PrintKit.PrintOval").
    QString ClassName() const;

    // The band that holds the item; not owned.
    PrintBand* Band = nullptr;
    // The design canvas the item belongs to; not owned, may be null.
    IDesignCanvas* Designer = nullptr;
    // Fill colour of the item's content; a band's background.
    FwColor FillColor = FwColor(0xFF, 0xFF, 0xFF);
    // Foreground colour of the item's content; the text colour of text items.
    FwColor ForeColor = FwColor(0, 0, 0);
    double Height = 14;
    double Left = 0;
    // No resize handles (a line excepted); the canvas does not move it.
    bool Locked = false;
    // Carried with the item; Clone copies it, Output lists it.
    int64_t ParentID = 0;
    // In the designer's current selection.
    bool Selected = false;
    double Top = 0;
    // Drawn by its band only when visible or while the canvas shows invisible items.
    bool Visible = true;
    double Width = 100;

    double Right() const { return Left + Width; }
    double Bottom() const { return Top + Height; }

    // The name band scripts and the designer know the item by; may be empty.
    QString UID() const { return mUID; }
    // Stores the identifier by the identifier rules: off the main thread, or
    // without a design canvas, unchecked. In the designer an empty one on an
    // item that is not a band is refused ("UID Cannot be Blank"), and a new
    // one that differs (letter case ignored) from a non-empty current one must
    // be unique on the canvas ("UID is not Unique"); a refused one keeps the
    // old identifier.
    void UID(const QString& value);
    // Stores the identifier without the rules (a band's own copy, tests).
    void SetUIDUnchecked(const QString& value) { mUID = value; }

    // Z-order tests against the list the item is drawn in.
    bool CanMoveBack(const std::vector<std::shared_ptr<PrintItem>>& items) const;
    bool CanMoveForward(const std::vector<std::shared_ptr<PrintItem>>& items) const;

    // Copies the source's base fields into this item, UID last through its
    // rules (a fresh item takes the source's without a test); Band and
    // Designer are shared. Kinds copy their own fields on top, and raise
    // IllegalCastException after the base part for a source of another kind.
    virtual void Clone(const PrintItem& source);

    // Designer drawing at `scale` (layout units to the context's units):
    // selection marks, else the grey boundary when the canvas shows
    // boundaries (or for the selection rectangle). Kinds draw their content
    // first, then call this.
    virtual void Draw(FwGraphics& g, double scale);
    virtual void DrawBoundaryRect(FwGraphics& g, double scale);
    virtual void DrawSelectionRect(FwGraphics& g, double scale);

    // (Left, Top, Width, Height), each truncated toward zero.
    QRect GetRect() const;

    // Strictly inside the band's rectangle (values compared as stored).
    virtual bool InBand(const PrintItem& band) const;
    // The rectangle holds a corner of the item (left and top edges belong to
    // it, right and bottom do not), or overlaps the item by a positive area.
    virtual bool InSelection(const QRectF& rect) const;
    bool Intersects(const QRectF& rect) const { return InSelection(rect); }
    // Point c lies within 2 units of the straight line through a and b (not
    // cut off at the ends); a line whose ends are within 2 units in x counts
    // as vertical.
    virtual bool IsBetween(const QPointF& a, const QPointF& b, const QPointF& c) const;
    // Nudges by `step` ("Right", "Left", "Down", "Up"; letter case ignored),
    // clamped: a distance for the first three, the least Top for "Up".
    virtual void Move(const QString& direction, int64_t step, int64_t limit);
    // "UpperLeft", "LowerLeft", "UpperRight", "LowerRight" or empty for a
    // point of the design surface, 3 units either way; empty without a band.
    virtual QString OnItemSizingHandle(int64_t x, int64_t y) const;
    // One line: the class name (after `prefix` and "&"), "||", then
    // name "^^" value pairs of the plain properties joined by "__".
    virtual QString Output(const QString& prefix) const;
    // Does nothing; no kind fills it.
    virtual void Print(FwGraphics& g);

    // The kind's template object; the base has none (an empty object).
    virtual OrderedJsonObject SerializeJSON() const;

    // This kind's property table, base properties first.
    virtual const PropertyTable& Properties() const;
    // A property by name (letter case ignored); an invalid QVariant when the
    // kind has none.
    QVariant Property(const QString& name) const;
    // Writes a property by name (letter case ignored); false when the kind
    // has no such property or it is read-only.
    bool SetProperty(const QString& name, const QVariant& value);

    // The base properties, for the kinds' tables to start from.
    static const PropertyTable& BaseProperties();

protected:
    // Raised by a kind's Clone for a source of another kind.
    [[noreturn]] static void refuseSource(const char* kindName);

private:
    QString mUID;
};

using ItemList = std::vector<std::shared_ptr<PrintItem>>;

} // namespace PAF_PrintKit
