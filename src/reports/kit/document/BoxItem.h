#pragma once

#include "reports/kit/document/IPlaced.h"
#include "reports/kit/document/Item.h"

namespace RKT_Doriza {

// The shared part of the item kinds placed as a box (rectangles, rounded
// rectangles, ovals, images, texts, barcodes): left, top, width and height in
// points, each setter storing only a real change (more than one unit in the
// last place) and then calling ItemChanged with the item. Sizes are tested
// only by the constructors that take them; setters take negative values.
class BoxItem : public Item, public IPlaced {
public:
    RKT_Doriza::Rect Bounds() const override { return RKT_Doriza::Rect(m_dLeft, m_dTop, m_dWidth, m_dHeight); }
    double Left() const override { return m_dLeft; }
    void Left(double value) override { AssignDouble(m_dLeft, value); }
    double Top() const override { return m_dTop; }
    void Top(double value) override { AssignDouble(m_dTop, value); }
    double Width() const { return m_dWidth; }
    void Width(double value) { AssignDouble(m_dWidth, value); }
    double Height() const { return m_dHeight; }
    void Height(double value) { AssignDouble(m_dHeight, value); }

protected:
    BoxItem() = default;
    explicit BoxItem(StyleSetPtr style) : Item(std::move(style)) {}
    // The style first (nil: "Style cannot be Nil"), then a negative width and
    // then a negative height raise RuntimeException without a message.
    BoxItem(double left, double top, double width, double height, StyleSetPtr style);
    BoxItem(CopyOf source, const BoxItem& box)
        : Item(source), m_dLeft(box.m_dLeft), m_dTop(box.m_dTop), m_dWidth(box.m_dWidth), m_dHeight(box.m_dHeight)
    {}

    // Raises RuntimeException without a message for a negative width, then height.
    static void CheckSize(double width, double height);
    // The answers for "left", "top", "width" and "height".
    bool LookupBox(const QString& name, Variant& value) const;
    // The keys and answers of a kind that is nothing but a box and a style
    // (rectangles, ovals): "type" answers `type`.
    static const QStringList& PlainBoxKeys();
    bool LookupPlainBox(const QString& name, Variant& value, const QString& type) const;

    double m_dLeft = 0;
    double m_dTop = 0;
    double m_dWidth = 0;
    double m_dHeight = 0;
};

} // namespace RKT_Doriza
