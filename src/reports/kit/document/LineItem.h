#pragma once

#include "reports/kit/document/IPlaced.h"
#include "reports/kit/document/Item.h"

namespace RKT_Doriza {

// A straight line from (X1, Y1) to (X2, Y2), kept in the order given so the
// renderer sees its direction. Left and Top stand for the first end point;
// assigning them moves the whole line. Bounds is the box spanned by the ends,
// not widened by the line width. Keys: "type" ("line"), "x1", "y1", "x2",
// "y2", "metadata", "style".
class LineItem : public Item, public IPlaced {
public:
    LineItem() = default;
    explicit LineItem(StyleSetPtr style) : Item(std::move(style)) {}
    LineItem(double x1, double y1, double x2, double y2);
    // Any end points are taken; only the style is tested.
    LineItem(double x1, double y1, double x2, double y2, StyleSetPtr style);
    explicit LineItem(const std::shared_ptr<const LineItem>& other);

    double X1() const { return m_dX1; }
    void X1(double value) { AssignDouble(m_dX1, value); }
    double Y1() const { return m_dY1; }
    void Y1(double value) { AssignDouble(m_dY1, value); }
    double X2() const { return m_dX2; }
    void X2(double value) { AssignDouble(m_dX2, value); }
    double Y2() const { return m_dY2; }
    void Y2(double value) { AssignDouble(m_dY2, value); }

    RKT_Doriza::Rect Bounds() const override;
    double Left() const override { return m_dX1; }
    void Left(double value) override;
    double Top() const override { return m_dY1; }
    void Top(double value) override;

    ItemPtr Clone() const override;
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    double m_dX1 = 0;
    double m_dX2 = 0;
    double m_dY1 = 0;
    double m_dY2 = 0;
};

} // namespace RKT_Doriza
