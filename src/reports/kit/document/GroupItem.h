#pragma once

#include "reports/kit/document/IContainer.h"
#include "reports/kit/document/IPlaced.h"
#include "reports/kit/document/Item.h"

namespace RKT_Doriza {

// The item that holds other items: its children are placed relative to its
// Left and Top, so moving the group moves them all, and groups nest to any
// depth. Its bounds are the union of its children's, recomputed on every call.
// Children are held by reference (nil ones too, which Bounds, HitItem, Render
// and Clone then raise NilObjectException on); every change of the child list
// or the origin calls ItemChanged with the group. Keys: "type" ("group"),
// "left", "top", "items" (the group's own child list), "metadata", "style".
class GroupItem : public RKT_Doriza::Item, public IPlaced, public IContainer {
public:
    GroupItem();
    explicit GroupItem(StyleSetPtr style);
    explicit GroupItem(const ItemList& items);
    GroupItem(double left, double top);
    GroupItem(double left, double top, const ItemList& items);
    GroupItem(double left, double top, StyleSetPtr style);
    GroupItem(double left, double top, const ItemList& items, StyleSetPtr style);
    // Clones of the other group's children (to their full depth), its origin,
    // and its style and metadata shared; a nil source raises NilObjectException.
    explicit GroupItem(const std::shared_ptr<const GroupItem>& other);

    void Append(const ItemPtr& item);
    // 0 to Ubound + 1; outside raises OutOfBoundsException.
    void Insert(int64_t index, const ItemPtr& item);
    void Remove(int64_t index);
    ItemPtr Item(int64_t index) const override;
    ItemList Items() const override { return *m_aroItem; }
    int64_t Ubound() const override { return int64_t(m_aroItem->size()) - 1; }

    RKT_Doriza::Rect Bounds() const override;
    double Left() const override { return m_dLeft; }
    void Left(double value) override { AssignDouble(m_dLeft, value); }
    double Top() const override { return m_dTop; }
    void Top(double value) override { AssignDouble(m_dTop, value); }

    // Always a GroupItem; a derived group whose copies must keep their class
    // overrides it.
    ItemPtr Clone() const override;
    // The child under a point given in this group's coordinates: the first
    // child holding it decides; a child group sets `group` to a copy of itself
    // and answers its own HitItem for the point moved into it (truncated
    // toward zero). Nil, `group` untouched, when no child holds the point.
    ItemPtr HitItem(int64_t x, int64_t y, GroupItemPtr& group) const;
    // BeginGroup, the children that are no text items, then the text items,
    // each pass in list order, EndGroup.
    void Render(IRenderer* renderer, const ViewPtr& view) override;
    QStringList Keys() const override;

protected:
    bool LookupProperty(const QString& name, Variant& value) const override;

private:
    std::shared_ptr<ItemList> m_aroItem = std::make_shared<ItemList>();
    double m_dLeft = 0;
    double m_dTop = 0;
};

} // namespace RKT_Doriza
