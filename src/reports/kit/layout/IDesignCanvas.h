#pragma once

#include <QString>

namespace PAF_PrintKit {

class PrintItem;

// What layout items and bands need of the design surface that owns them: the
// drawing switches and margins their drawing reads, and the naming rules for
// item identifiers. Items hold it as a plain pointer that does not own (the
// canvas outlives its bands); items of a report run have none. Main thread
// only, as the canvas itself. The default bodies answer as a canvas without
// that part: no boundaries, invisible items hidden, scale 1, no margins, and
// every name unique.
class IDesignCanvas {
public:
    virtual ~IDesignCanvas();

    // Every unselected item but a line gets its grey boundary.
    virtual bool ShowBoundaries() const { return false; }
    // Bands and items whose Visible is false are drawn too.
    virtual bool ShowInvisibleItems() const { return false; }
    // The scale the canvas passes to all band and item drawing.
    virtual double QualityScale() const { return 1.0; }
    // The page's margins, in layout units.
    virtual double dLeftMargin() const { return 0; }
    virtual double dRightMargin() const { return 0; }
    virtual double dTopMargin() const { return 0; }
    // The page width.
    virtual double GetWidth() const { return 0; }

    // False when an item other than `item`, in the item list of any band of
    // the canvas, has a non-empty UID equal to `name` (letter case ignored).
    // An empty name never clashes; bands' own identifiers and items not yet in
    // a band of the canvas do not count. Changes and shows nothing.
    virtual bool IsUniqueName(const PrintItem* item, const QString& name) const
    {
        (void)item, (void)name;
        return true;
    }
    // `name` without its trailing digits (when another character precedes
    // them), followed by the smallest n from 1 for which IsUniqueName holds.
    virtual QString GetUniqueName(const PrintItem* item, const QString& name) const;
};

} // namespace PAF_PrintKit
