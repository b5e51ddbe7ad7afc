/*
 * Manages an ordered list of child items around an origin of its own and measures, copies,
 * hit-tests and draws them as one item. A child group answers the same calls, so each operation
 * descends through nested groups by itself, with every level adding or removing only its own
 * origin. The list sits behind a shared pointer that the "items" property also hands out, so
 * whoever holds that value sees later changes and can alter the list without ItemChanged being
 * called.
 */
#include "reports/kit/document/GroupItem.h"

#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

// Constructors called without a style create a new StyleSet each, so such groups do not share one.
GroupItem::GroupItem() : GroupItem(0, 0, ItemList(), std::make_shared<StyleSet>()) {}

GroupItem::GroupItem(StyleSetPtr style) : RKT_Doriza::Item(std::move(style)) {}

GroupItem::GroupItem(const ItemList& items) : GroupItem(0, 0, items, std::make_shared<StyleSet>()) {}

GroupItem::GroupItem(double left, double top) : GroupItem(left, top, ItemList(), std::make_shared<StyleSet>()) {}

GroupItem::GroupItem(double left, double top, const ItemList& items) : GroupItem(left, top, items, std::make_shared<StyleSet>())
{}

GroupItem::GroupItem(double left, double top, StyleSetPtr style) : GroupItem(left, top, ItemList(), std::move(style)) {}

// The list is copied but the children are not: the caller's list can change afterwards without
// effect, while a change to a child shows in both.
GroupItem::GroupItem(double left, double top, const ItemList& items, StyleSetPtr style)
    : RKT_Doriza::Item(std::move(style)), m_dLeft(left), m_dTop(top)
{
    *m_aroItem = items;
}

// The base is initialised first, so its Required check raises on a null source before the origin
// is read through the pointer.
GroupItem::GroupItem(const std::shared_ptr<const GroupItem>& other)
    : RKT_Doriza::Item(CopyOf{*Required(other)}), m_dLeft(other->m_dLeft), m_dTop(other->m_dTop)
{
    m_aroItem->reserve(other->m_aroItem->size());
    for (const ItemPtr& child : *other->m_aroItem)
        m_aroItem->push_back(Required(child)->Clone());
}

void GroupItem::Append(const ItemPtr& item)
{
    m_aroItem->push_back(item);
    // Called after the list has changed, so whatever reacts to it finds the new children in place.
    ItemChanged(this);
}

void GroupItem::Insert(int64_t index, const ItemPtr& item)
{
    // An index equal to the size is allowed and appends: with three children Insert takes 3, while
    // Remove raises on it.
    if (index < 0 || index > int64_t(m_aroItem->size()))
        throw OutOfBoundsException();
    m_aroItem->insert(m_aroItem->begin() + index, item);
    ItemChanged(this);
}

void GroupItem::Remove(int64_t index)
{
    // Ubound is -1 for an empty group, so every index raises.
    if (index < 0 || index > Ubound())
        throw OutOfBoundsException();
    m_aroItem->erase(m_aroItem->begin() + index);
    ItemChanged(this);
}

ItemPtr GroupItem::Item(int64_t index) const
{
    if (index < 0 || index > Ubound())
        throw OutOfBoundsException();
    return (*m_aroItem)[size_t(index)];
}

RKT_Doriza::Rect GroupItem::Bounds() const
{
    if (m_aroItem->empty())
        return RKT_Doriza::Rect(m_dLeft, m_dTop, 0, 0);
    // Starting from the first child rather than from 0 keeps the group's own origin out of the
    // union: children at 20 and 30 give a left edge of 20, not 0.
    const RKT_Doriza::Rect first = Required(m_aroItem->front())->Bounds();
    double minLeft = first.Left();
    double minTop = first.Top();
    double maxRight = first.Left() + first.Width();
    double maxBottom = first.Top() + first.Height();
    for (size_t i = 1; i < m_aroItem->size(); ++i) {
        const RKT_Doriza::Rect r = Required((*m_aroItem)[i])->Bounds();
        minLeft = std::min(minLeft, r.Left());
        minTop = std::min(minTop, r.Top());
        maxRight = std::max(maxRight, r.Left() + r.Width());
        maxBottom = std::max(maxBottom, r.Top() + r.Height());
    }
    // The children's edges are relative, so the origin moves the position but not the size: at
    // Left 100, children spanning 10 to 30 and 40 to 55 give a left edge of 110 and a width of 45.
    return RKT_Doriza::Rect(m_dLeft + minLeft, m_dTop + minTop, maxRight - minLeft, maxBottom - minTop);
}

ItemPtr GroupItem::Clone() const
{
    return std::make_shared<GroupItem>(std::static_pointer_cast<const GroupItem>(shared_from_this()));
}

ItemPtr GroupItem::HitItem(int64_t x, int64_t y, GroupItemPtr& group) const
{
    for (const ItemPtr& child : *m_aroItem) {
        Required(child);
        if (!child->ContainsPoint(double(x), double(y)))
            continue;
        const auto childGroup = std::dynamic_pointer_cast<GroupItem>(child);
        if (!childGroup)
            return child;
        // Set before descending, so a deeper group overwrites it and the innermost one hit
        // remains. If the point lies in a gap between that group's children, the result is nil
        // although `group` is set, and later siblings are not tried; callers must test the
        // returned item.
        group = std::dynamic_pointer_cast<GroupItem>(childGroup->Clone());
        return childGroup->HitItem(SaturatedInteger(double(x) - childGroup->Left()),
                                   SaturatedInteger(double(y) - childGroup->Top()), group);
    }
    return nullptr;
}

void GroupItem::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer);
    const GroupItemPtr self = std::static_pointer_cast<GroupItem>(shared_from_this());
    renderer->BeginGroup(self, view);
    // Text is drawn over every other item of its group, whatever the list order.
    for (size_t i = 0; i < m_aroItem->size(); ++i) {
        // The local pointer keeps the child alive during its Render, and the index is checked
        // against the current size on each round, so a list changed meanwhile does not invalidate
        // the loop.
        const ItemPtr child = (*m_aroItem)[i];
        if (!std::dynamic_pointer_cast<TextItem>(child))
            Required(child)->Render(renderer, view);
    }
    for (size_t i = 0; i < m_aroItem->size(); ++i) {
        const ItemPtr child = (*m_aroItem)[i];
        // No null check is needed here, as a null child has already raised in the first pass.
        if (std::dynamic_pointer_cast<TextItem>(child))
            child->Render(renderer, view);
    }
    renderer->EndGroup(self, view);
}

QStringList GroupItem::Keys() const
{
    static const QStringList keys = {QStringLiteral("type"),  QStringLiteral("left"),     QStringLiteral("top"),
                                     QStringLiteral("items"), QStringLiteral("metadata"), QStringLiteral("style")};
    return keys;
}

// Names that are not the group's own go to LookupShared, whose answer then says whether the
// property exists.
bool GroupItem::LookupProperty(const QString& name, Variant& value) const
{
    if (KeyIs(name, QLatin1String("type")))
        value = QStringLiteral("group");
    else if (KeyIs(name, QLatin1String("left")))
        value = m_dLeft;
    else if (KeyIs(name, QLatin1String("top")))
        value = m_dTop;
    else if (KeyIs(name, QLatin1String("items")))
        value = QVariant::fromValue(m_aroItem);
    else
        return LookupShared(name, value);
    return true;
}

} // namespace RKT_Doriza
