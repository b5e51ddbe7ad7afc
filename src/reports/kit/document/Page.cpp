/*
 * Keeps a page's items in a list and walks it to draw, hit test and search. Coordinates are
 * relative to the page for its own items and to the enclosing group for nested ones, so each step
 * into a group subtracts that group's Left and Top. HitItem stops at the first item that holds the
 * point, while ItemsAtPoint collects them all.
 */
#include "reports/kit/document/Page.h"

#include "reports/kit/document/GroupItem.h"
#include "reports/kit/document/IRenderer.h"
#include "reports/kit/document/StyleSet.h"
#include "reports/kit/document/TextItem.h"
#include "platform/runtime/OrvException.h"

namespace RKT_Doriza {

Page::Page(double width, double height) : Page(width, height, std::make_shared<StyleSet>()) {}

Page::Page(double width, double height, StyleSetPtr style) : Base(std::move(style)), m_dWidth(width), m_dHeight(height) {}

void Page::Insert(int64_t index, const ItemPtr& item)
{
    // An index equal to the item count is allowed and appends. Remove and Item stop at Ubound,
    // which is -1 on an empty page, so there even index 0 raises.
    if (index < 0 || index > int64_t(m_aroItem.size()))
        throw OutOfBoundsException();
    m_aroItem.insert(m_aroItem.begin() + index, item);
}

void Page::Remove(int64_t index)
{
    if (index < 0 || index > Ubound())
        throw OutOfBoundsException();
    m_aroItem.erase(m_aroItem.begin() + index);
}

ItemPtr Page::Item(int64_t index) const
{
    if (index < 0 || index > Ubound())
        throw OutOfBoundsException();
    return m_aroItem[size_t(index)];
}

void Page::Render(IRenderer* renderer, const ViewPtr& view)
{
    Required(renderer);
    const IPagePtr self = std::static_pointer_cast<Page>(shared_from_this());
    renderer->BeginPage(self, view);
    for (size_t i = 0; i < m_aroItem.size(); ++i) {
        // The copied pointer keeps the item alive during its own Render, even if it is taken off
        // the page meanwhile.
        const ItemPtr item = m_aroItem[i];
        Required(item)->Render(renderer, view);
    }
    renderer->EndPage(self, view);
}

ItemPtr Page::HitItem(int64_t x, int64_t y, GroupItemPtr& group) const
{
    for (const ItemPtr& item : m_aroItem) {
        Required(item);
        if (!item->ContainsPoint(double(x), double(y)))
            continue;
        const auto asGroup = std::dynamic_pointer_cast<GroupItem>(item);
        if (!asGroup)
            return item;
        // A group ends the walk even when nothing inside it is hit, so items above it are not
        // tried. For a group at (10.5, 5), the point (25, 40) becomes (14.5, 35) and is passed on
        // as (14, 35).
        group = std::dynamic_pointer_cast<GroupItem>(asGroup->Clone());
        return asGroup->HitItem(SaturatedInteger(double(x) - asGroup->Left()), SaturatedInteger(double(y) - asGroup->Top()),
                                group);
    }
    return nullptr;
}

void Page::FindItemsAtPoint(const ItemPtr& item, double x, double y, ItemList& result)
{
    Required(item);
    if (!item->ContainsPoint(x, y))
        return;
    // A group is listed before its children, which are tested only when the group's own box holds
    // the point. The moved point keeps its fraction here, unlike in HitItem.
    result.push_back(item);
    if (const auto group = std::dynamic_pointer_cast<GroupItem>(item))
        for (const ItemPtr& child : group->Items())
            FindItemsAtPoint(child, x - group->Left(), y - group->Top(), result);
}

ItemList Page::ItemsAtPoint(double x, double y) const
{
    ItemList result;
    for (const ItemPtr& item : Items())
        FindItemsAtPoint(item, x, y, result);
    return result;
}

bool Page::SearchItem(const QString& text, const ItemPtr& item)
{
    if (const auto textItem = std::dynamic_pointer_cast<TextItem>(item))
        return textItem->Text().contains(text, Qt::CaseInsensitive);
    if (const auto group = std::dynamic_pointer_cast<GroupItem>(item)) {
        for (const ItemPtr& child : group->Items())
            if (SearchItem(text, child))
                return true;
    }
    // A nil item fails both casts and ends here as no match, so a search does not raise on it.
    return false;
}

bool Page::Search(const QString& text) const
{
    for (const ItemPtr& item : m_aroItem)
        if (SearchItem(text, item))
            return true;
    return false;
}

} // namespace RKT_Doriza
