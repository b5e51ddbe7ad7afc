#pragma once

#include "reports/kit/document/Base.h"
#include "reports/kit/document/IContainer.h"
#include "reports/kit/document/IPage.h"

namespace RKT_Doriza {

// One page of a finished report: a fixed size in points and its items in
// stacking order (index 0 is drawn first, at the bottom). Items are held by
// reference and may be added, inserted and removed at any time; Append and
// Insert take nil items, which the walks then raise on.
class Page : public Base, public IPage, public IContainer {
public:
    // A new, empty style.
    Page(double width, double height);
    // A nil style raises "Style cannot be Nil".
    Page(double width, double height, StyleSetPtr style);
    // Base's form: the size stays 0.
    explicit Page(StyleSetPtr style) : Base(std::move(style)) {}

    void Append(const ItemPtr& item) { m_aroItem.push_back(item); }
    // 0 to the item count; outside raises OutOfBoundsException.
    void Insert(int64_t index, const ItemPtr& item);
    // Outside 0 to Ubound raises OutOfBoundsException.
    void Remove(int64_t index);

    ItemPtr Item(int64_t index) const override;
    ItemList Items() const override { return m_aroItem; }
    int64_t Ubound() const override { return int64_t(m_aroItem.size()) - 1; }

    double Height() const override { return m_dHeight; }
    double Width() const override { return m_dWidth; }
    using Base::Style;
    StyleSetPtr Style() const override { return Base::Style(); }

    // BeginPage, each item's Render in order, EndPage.
    void Render(IRenderer* renderer, const ViewPtr& view) override;

    // The item under a point in page units, tried from the bottom of the
    // stack up; a group that holds the point sets `group` to a copy of itself
    // and answers what its own HitItem finds for the point moved into it
    // (truncated toward zero). Nil when nothing holds the point.
    ItemPtr HitItem(int64_t x, int64_t y, GroupItemPtr& group) const;
    // Every item under the point, depth first; see RKT_Doriza::ItemsAtPoint.
    ItemList ItemsAtPoint(double x, double y) const;
    // Whether a text item on the page, or in its groups at any depth, holds
    // the text (letter case ignored).
    bool Search(const QString& text) const;

private:
    static void FindItemsAtPoint(const ItemPtr& item, double x, double y, ItemList& result);
    static bool SearchItem(const QString& text, const ItemPtr& item);

    ItemList m_aroItem;
    double m_dWidth = 0;
    double m_dHeight = 0;
};

} // namespace RKT_Doriza
