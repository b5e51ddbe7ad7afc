/*
 * Shows a tree of named sections whose items may have one further level of children, and keeps a
 * shared item object beside each tree node. mItems owns every section and item in use, mSections
 * repeats the sections for lookup by name, and parents hold their children only weakly. Sections
 * come first: AppendItem finds its parent by section name and refuses when there is none. Each
 * append records its outcome as an error code and message. Clicks are mapped from node back to
 * item before they reach the SelectedItem callback.
 */
#include "platform/FGSourceList.h"

#include "platform/FwListBox.h"
#include "platform/FwText.h"

#include <QKeyEvent>
#include <QSignalBlocker>

const FGSourceListItem* FGSourceListItem::MySection() const
{
    // Climbs to the item without a parent, so a section returns itself.
    const FGSourceListItem* item = this;
    while (item->mParent)
        item = item->mParent.get();
    return item;
}

int64_t FGSourceListItem::IndexInParent() const
{
    // A section has no parent and so no index; -1 also means the parent no longer lists this item.
    if (!mParent)
        return -1;
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].lock().get() == this)
            return int64_t(i);
    return -1;
}

std::shared_ptr<FGSourceListItem> FGSourceListItem::Child(size_t index) const
{
    // Null for an index past the end, and for a child that nothing owns any more.
    return index < mChildren.size() ? mChildren[index].lock() : nullptr;
}

FGSourceList::FGSourceList(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    // The tree reports a node, but callers know only items, so the node is looked up first.
    // SelectedItem is tested at click time and may be set after construction.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) {
        if (auto item = find(node); item && SelectedItem)
            SelectedItem(this, item);
    });
}

FGSourceList::~FGSourceList() = default;

void FGSourceList::Clear()
{
    // Callers may still hold items after this. Their node pointers are set to null before clear()
    // deletes the nodes, so the later mNode checks in SelectItem and IsExpanded see null and not a
    // dangling pointer.
    QSignalBlocker block(this);
    for (const auto& item : mItems)
        item->mNode = nullptr;
    clear();
    mSections.clear();
    mItems.clear();
    mLastItemIndex = -1;
}

// Records success too: code 0 with an empty text wipes the previous failure.
void FGSourceList::refuse(int64_t code, const QString& message)
{
    mErrorCode = code;
    mErrorMessage = message;
}

void FGSourceList::AppendSection(const QString& name, bool collapsible, bool)
{
    auto section = std::make_shared<FGSourceListItem>();
    section->Name = name;
    section->Collapsible = collapsible;
    section->mNode = new QTreeWidgetItem(this, QStringList{name});
    // Expanding works only on a node already in a tree, which passing `this` to its constructor
    // ensures.
    section->mNode->setExpanded(true);
    mSections.push_back(section);
    mItems.push_back(section);
    refuse(0, {});
}

FGSourceListItemPtr FGSourceList::GetSection(const QString& name) const
{
    for (const auto& s : mSections)
        if (s->Name == name)
            return s;
    return nullptr;
}

void FGSourceList::AppendItem(const FGSourceListItemPtr& item, const QString& sectionName, int64_t index1, int64_t index2)
{
    // All checks come before the first change, so a refused item leaves the tree and the lists as
    // they were.
    if (!item)
        return refuse(1, QStringLiteral("No item to append"));
    if (item->Name.isEmpty())
        return refuse(2, QStringLiteral("The item has no name"));
    FGSourceListItemPtr parent = GetSection(sectionName);
    if (!parent)
        return refuse(3, QStringLiteral("No section named ") + sectionName);
    // A negative index1 appends to the section itself. With index1 = 2 and index2 = -1 the item
    // goes under the section's third child; an index2 of 0 or more would nest deeper and is
    // refused.
    if (index1 >= 0) {
        parent = parent->Child(size_t(index1));
        if (!parent || index2 >= 0)
            return refuse(4, QStringLiteral("No item at that position"));
    }
    item->mParent = parent;
    item->mNode = new QTreeWidgetItem(parent->mNode, QStringList{item->Name});
    parent->mChildren.push_back(item);
    mItems.push_back(item);
    // The position among its siblings, not in the whole list: the first child of any parent gives
    // 0.
    mLastItemIndex = int64_t(parent->mChildren.size()) - 1;
    refuse(0, {});
}

FGSourceListItemPtr FGSourceList::find(QTreeWidgetItem* node) const
{
    if (!node)
        return nullptr;
    for (const auto& item : mItems)
        if (item->mNode == node)
            return item;
    return nullptr;
}

FGSourceListItemPtr FGSourceList::GetSelectedItem() const
{
    const auto nodes = selectedItems();
    return nodes.isEmpty() ? nullptr : find(nodes.first());
}

void FGSourceList::SelectItem(const FGSourceListItemPtr& item)
{
    {
        // Blocks the tree's own signals while the selection changes, so listeners hear of it only
        // through the callback below. The inner scope ends first, so the handler runs with signals
        // restored.
        QSignalBlocker block(this);
        clearSelection();
        if (item && item->mNode) {
            item->mNode->setSelected(true);
            setCurrentItem(item->mNode);
        }
    }
    // Called for a null item too, which reports a cleared selection. A handler that always calls
    // SelectItem again would recurse without end.
    if (SelectedItem)
        SelectedItem(this, item);
}

FGSourceListItemPtr FGSourceList::itemAt(const QString& section, int64_t index, int64_t index2) const
{
    for (const auto& s : mSections) {
        if (!fw::TextEquals(s->Name, section))
            continue;
        // A negative index gives null, so a section itself cannot be reached this way. Index 1
        // with index2 = -1 is the section's second item; with index2 = 0 it is that item's first
        // child.
        auto item = index >= 0 ? s->Child(size_t(index)) : nullptr;
        if (!item || index2 < 0)
            return item;
        return item->Child(size_t(index2));
    }
    return nullptr;
}

void FGSourceList::ExpandItemAtIndex(bool expandChildren, const QString& section, int64_t index, int64_t index2)
{
    auto item = itemAt(section, index, index2);
    if (!item || !item->mNode)
        return;
    item->mNode->setExpanded(true);
    if (expandChildren)
        for (int i = 0; i < item->mNode->childCount(); ++i)
            item->mNode->child(i)->setExpanded(true);
}

void FGSourceList::CollapseItemAtIndex(bool collapseChildren, const QString& section, int64_t index, int64_t index2)
{
    auto item = itemAt(section, index, index2);
    if (!item || !item->mNode)
        return;
    item->mNode->setExpanded(false);
    if (collapseChildren)
        for (int i = 0; i < item->mNode->childCount(); ++i)
            item->mNode->child(i)->setExpanded(false);
}

bool FGSourceList::IsExpanded(const FGSourceListItemPtr& item) const { return item && item->mNode && item->mNode->isExpanded(); }

void FGSourceList::keyPressEvent(QKeyEvent* event)
{
    // A handler that returns true consumes the key, and the tree then does no navigation of its
    // own.
    if (KeyDown && KeyDown(this, FwListBox::KeyText(*event)))
        return;
    QTreeWidget::keyPressEvent(event);
}

void FGSourceList::keyReleaseEvent(QKeyEvent* event)
{
    QTreeWidget::keyReleaseEvent(event);
    // A held key sends repeated release events; skipping those leaves one KeyUp for the real
    // release.
    if (KeyUp && !event->isAutoRepeat())
        KeyUp(this, FwListBox::KeyText(*event));
}
