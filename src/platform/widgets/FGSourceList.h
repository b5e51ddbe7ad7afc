#pragma once

#include <QIcon>
#include <QString>
#include <QTreeWidget>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class FGSourceList;
class QTreeWidgetItem;

// One entry of a source list: a section (no parent) or an item below one. An
// item is shared: whoever keeps it (the view's chosen item) keeps its parent
// chain too, also after the list was cleared and rebuilt.
class FGSourceListItem {
public:
    QString Name;
    QVariant Tag;
    QString Icon;
    bool Collapsible = false;
    int64_t BadgeCount = 0;
    bool ShowBadge = false;

    std::shared_ptr<FGSourceListItem> Parent() const { return mParent; }
    // The section the entry belongs to (itself for a section).
    const FGSourceListItem* MySection() const;
    // Index among its parent's children, from 0; -1 for a section or an entry no longer listed.
    int64_t IndexInParent() const;
    size_t ChildCount() const { return mChildren.size(); }
    std::shared_ptr<FGSourceListItem> Child(size_t index) const;

private:
    friend class FGSourceList;
    std::shared_ptr<FGSourceListItem> mParent;
    std::vector<std::weak_ptr<FGSourceListItem>> mChildren;
    QTreeWidgetItem* mNode = nullptr; // null once the list was cleared
};

using FGSourceListItemPtr = std::shared_ptr<FGSourceListItem>;

// A tree of sections and two levels of items, as the views' side panels show
// them. Picking an item (a click, or SelectItem) raises SelectedItem; key
// presses and releases are raised as one-character texts (arrows 28 to 31).
// A refused append sets ErrorCode and ErrorMessage; a good one clears them.
class FGSourceList : public QTreeWidget {
public:
    explicit FGSourceList(QWidget* parent = nullptr);
    ~FGSourceList() override;

    void Clear();
    void AppendSection(const QString& name, bool collapsible, bool allowChildDragReordering);
    FGSourceListItemPtr GetSection(const QString& name) const;
    // -1, -1: a first-level item of the section; n, -1: a child of its item n.
    void AppendItem(const FGSourceListItemPtr& item, const QString& sectionName, int64_t index1, int64_t index2);
    int64_t LastItemIndex() const { return mLastItemIndex; }
    int64_t ErrorCode() const { return mErrorCode; }
    QString ErrorMessage() const { return mErrorMessage; }
    const std::vector<FGSourceListItemPtr>& Sections() const { return mSections; }

    FGSourceListItemPtr GetSelectedItem() const;
    // Selects the entry (none: clears the selection) and raises SelectedItem.
    void SelectItem(const FGSourceListItemPtr& item);
    // First-level item `index` of the named section (second level -1), or its
    // child `index2`; nothing when there is no such item.
    void ExpandItemAtIndex(bool expandChildren, const QString& section, int64_t index, int64_t index2);
    void CollapseItemAtIndex(bool collapseChildren, const QString& section, int64_t index, int64_t index2);
    bool IsExpanded(const FGSourceListItemPtr& item) const;
    // The picture the list shows beside a listed entry: a null icon when the
    // entry names none, names a picture the program does not have, or is not listed.
    QIcon ItemIcon(const FGSourceListItemPtr& item) const;

    std::function<void(FGSourceList*, const FGSourceListItemPtr&)> SelectedItem;
    std::function<bool(FGSourceList*, const QString& key)> KeyDown;
    std::function<void(FGSourceList*, const QString& key)> KeyUp;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;

private:
    FGSourceListItemPtr itemAt(const QString& section, int64_t index, int64_t index2) const;
    FGSourceListItemPtr find(QTreeWidgetItem* node) const;
    void refuse(int64_t code, const QString& message);

    std::vector<FGSourceListItemPtr> mSections;
    std::vector<FGSourceListItemPtr> mItems; // every listed entry, kept alive by the list
    int64_t mLastItemIndex = -1;
    int64_t mErrorCode = 0;
    QString mErrorMessage;
};
