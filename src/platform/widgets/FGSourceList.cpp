/*
 * Shows sections and two levels of items in a tree widget, pairing each shared entry with one tree
 * node. The node carries the entry's raw address under a private role, and find turns it back into
 * a shared pointer by searching mItems, which keeps listed entries alive. An entry holds its
 * parent strongly and its children weakly, so the two directions form no ownership cycle. User
 * clicks and SelectItem both end in the SelectedItem callback.
 */
#include "platform/widgets/FGSourceList.h"

#include "platform/desktop/FwKey.h"
#include "platform/files/AppResources.h"
#include "platform/widgets/FwListBox.h"
#include "platform/text/FwText.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QSignalBlocker>

const FGSourceListItem* FGSourceListItem::MySection() const
{
    const FGSourceListItem* item = this;
    while (item->mParent)
        item = item->mParent.get();
    return item;
}

// Searches by address; a child that no longer exists locks to null and matches nothing.
int64_t FGSourceListItem::IndexInParent() const
{
    if (!mParent)
        return -1;
    for (size_t i = 0; i < mParent->mChildren.size(); ++i)
        if (mParent->mChildren[i].lock().get() == this)
            return int64_t(i);
    return -1;
}

// Null for an index past the end, and for a child that nobody keeps alive any more. A negative
// index cast to size_t is past the end too.
std::shared_ptr<FGSourceListItem> FGSourceListItem::Child(size_t index) const
{
    return index < mChildren.size() ? mChildren[index].lock() : nullptr;
}

namespace {

constexpr int kItemRole = Qt::UserRole + 1;

// Null for a node without the role. The pointer may be used only while the list still holds the
// entry in mItems.
FGSourceListItem* entryOf(const QModelIndex& index)
{
    return reinterpret_cast<FGSourceListItem*>(index.data(kItemRole).value<quintptr>());
}

// Draws an entry as the tree does, with its badge count at the right edge.
class BadgeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(painter, option, index);
        const FGSourceListItem* item = entryOf(index);
        if (!item || !item->ShowBadge)
            return;
        const QString count = QString::number(item->BadgeCount);
        const QFontMetrics metrics(option.font);
        // A count 14 pixels wide gives a 24-pixel badge, 5 pixels of room on each side of the
        // centred digits.
        const int w = metrics.horizontalAdvance(count) + 10;
        const QRect badge(option.rect.right() - w - 4, option.rect.top() + 2, w, option.rect.height() - 4);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        painter->setBrush(option.palette.color(QPalette::Mid));
        painter->drawRoundedRect(badge, badge.height() / 2.0, badge.height() / 2.0);
        painter->setPen(option.palette.color(QPalette::Base));
        painter->drawText(badge, Qt::AlignCenter, count);
        painter->restore();
    }
};

// The icon of an entry by its file name: an image set with all of its
// representations, so a 2x screen draws the 2x picture.
QIcon iconNamed(const QString& name) { return AppResources::Icon(name, true); }

// The node only borrows the item: the caller must also put it in mItems, or find will not
// recognise it.
void attach(QTreeWidgetItem* node, FGSourceListItem* item)
{
    node->setData(0, kItemRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(item)));
    if (!item->Icon.isEmpty())
        node->setIcon(0, iconNamed(item->Icon));
}

} // namespace

void FGSourceList::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const
{
    // An entry that cannot be collapsed shows no arrow to collapse it with. Its
    // indicator policy stays as it is: the tree takes an entry told to show none
    // for one without children, and would hide every row below it.
    if (auto item = find(itemFromIndex(index)); item && !item->Collapsible)
        return;
    QTreeWidget::drawBranches(painter, rect, index);
}

FGSourceList::FGSourceList(QWidget* parent) : QTreeWidget(parent)
{
    setItemDelegate(new BadgeDelegate(this));
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node, int) {
        if (auto item = find(node); item && SelectedItem)
            SelectedItem(this, item);
    });
    // The keys and a double click collapse entries too: one that is not
    // collapsible opens again at once.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        // Reopening needs no guard against recursion, since expanding does not raise
        // itemCollapsed.
        if (auto item = find(node); item && !item->Collapsible)
            node->setExpanded(true);
    });
}

FGSourceList::~FGSourceList() = default;

void FGSourceList::Clear()
{
    // Listeners to the tree's signals hear nothing while nodes and entries are being taken apart.
    QSignalBlocker block(this);
    // Entries kept elsewhere outlive their nodes, which clear() deletes. A null node is how
    // IsExpanded, ItemIcon and SelectItem recognise an entry that is no longer listed.
    for (const auto& item : mItems)
        item->mNode = nullptr;
    clear();
    mSections.clear();
    mItems.clear();
    mLastItemIndex = -1;
}

// Also records success, as code 0 with an empty message.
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
    attach(section->mNode, section.get());
    // Sections start open, so items appended later show at once.
    section->mNode->setExpanded(true);
    mSections.push_back(section);
    mItems.push_back(section);
    refuse(0, {});
}

// Exact comparison; with duplicate names the first section appended wins.
FGSourceListItemPtr FGSourceList::GetSection(const QString& name) const
{
    for (const auto& s : mSections)
        if (s->Name == name)
            return s;
    return nullptr;
}

// All checks come before the first change, so a refused append leaves the tree and LastItemIndex
// as they were. With index1 2 and index2 -1 the item goes below the section's third item; with
// index1 negative, index2 is not looked at.
void FGSourceList::AppendItem(const FGSourceListItemPtr& item, const QString& sectionName, int64_t index1, int64_t index2)
{
    if (!item)
        return refuse(1, QStringLiteral("No item to append"));
    if (item->Name.isEmpty())
        return refuse(2, QStringLiteral("The item has no name"));
    FGSourceListItemPtr parent = GetSection(sectionName);
    if (!parent)
        return refuse(3, QStringLiteral("No section named ") + sectionName);
    if (index1 >= 0) {
        parent = parent->Child(size_t(index1));
        // An index2 here would ask for a third level of items, which the list does not hold.
        if (!parent || index2 >= 0)
            return refuse(4, QStringLiteral("No item at that position"));
    }
    item->mParent = parent;
    item->mNode = new QTreeWidgetItem(parent->mNode, QStringList{item->Name});
    attach(item->mNode, item.get());
    parent->mChildren.push_back(item);
    mItems.push_back(item);
    if (!parent->Collapsible)
        parent->mNode->setExpanded(true);
    mLastItemIndex = int64_t(parent->mChildren.size()) - 1;
    refuse(0, {});
}

// The stored address is compared, not followed, until it matches a listed entry. The search is
// linear in the number of entries and also runs for each row's branch drawing.
FGSourceListItemPtr FGSourceList::find(QTreeWidgetItem* node) const
{
    if (!node)
        return nullptr;
    auto* raw = reinterpret_cast<FGSourceListItem*>(node->data(0, kItemRole).value<quintptr>());
    for (const auto& item : mItems)
        if (item.get() == raw)
            return item;
    return nullptr;
}

QIcon FGSourceList::ItemIcon(const FGSourceListItemPtr& item) const
{
    return item && item->mNode ? item->mNode->icon(0) : QIcon();
}

FGSourceListItemPtr FGSourceList::GetSelectedItem() const
{
    const auto nodes = selectedItems();
    return nodes.isEmpty() ? nullptr : find(nodes.first());
}

void FGSourceList::SelectItem(const FGSourceListItemPtr& item)
{
    {
        // The tree's own selection signals are held back; the callback below then runs once, also
        // for a null item or one that is not listed.
        QSignalBlocker block(this);
        clearSelection();
        if (item && item->mNode) {
            item->mNode->setSelected(true);
            setCurrentItem(item->mNode);
        }
    }
    if (SelectedItem)
        SelectedItem(this, item);
}

// A negative index finds nothing, so a section itself cannot be addressed this way.
FGSourceListItemPtr FGSourceList::itemAt(const QString& section, int64_t index, int64_t index2) const
{
    for (const auto& s : mSections) {
        if (!fw::TextEquals(s->Name, section))
            continue;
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
    // Direct children only; deeper nodes keep their state.
    if (expandChildren)
        for (int i = 0; i < item->mNode->childCount(); ++i)
            item->mNode->child(i)->setExpanded(true);
}

// An entry that is not Collapsible opens again at once through the itemCollapsed handler.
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
    // A handler answering true keeps the key from the tree's own navigation.
    if (KeyDown && KeyDown(this, FwKey::Text(*event)))
        return;
    QTreeWidget::keyPressEvent(event);
}

void FGSourceList::keyReleaseEvent(QKeyEvent* event)
{
    QTreeWidget::keyReleaseEvent(event);
    // A held key sends repeated releases; only the real one is reported.
    if (KeyUp && !event->isAutoRepeat())
        KeyUp(this, FwKey::Text(*event));
}
