#pragma once

#include "platform/menus/MenuItem.h"

#include <QIcon>
#include <QToolBar>

class QAction;
class QMenu;

// The report designer's toolbar: seventeen named items in a fixed order
// (push buttons, separators, the drop-down "PageSetup" and one flexible
// space), each a QAction whose objectName is the item's name. The window
// that holds it does everything else by those names: it handles clicks
// (Action), enables items and gives "PageSetup" its menu.
//
// Main thread only.
class tbMain : public QToolBar {
public:
    enum class Kind { PushButton, Separator, DropDown, FlexibleSpace };

    explicit tbMain(QWidget* parent = nullptr);

    int Count() const;
    // The item at a 0-based index; the out-of-bounds exception past the end.
    QAction* Item(int index) const;
    static Kind KindOf(const QAction* item);

    // The picture of a resource name ("picSave.png"), read on first request
    // and then reused; a null icon for an unknown name.
    static QIcon Picture(const QString& resourceName);

    // The drop-down menu of an item: none until the window attaches one.
    MenuItem::Ptr DropDownMenu(const QAction* item) const;
    void SetDropDownMenu(QAction* item, MenuItem::Ptr menu);

    // Events: a push button clicked; an entry of a drop-down menu chosen.
    std::function<void(QAction* item)> Action;
    std::function<void(QAction* item, const MenuItem::Ptr& chosen)> DropDownMenuAction;

    // Opens the drop-down menu of the item as a click would and hands the
    // choice on (MenuItem's popup handler answers in tests).
    void ShowDropDown(QAction* item);

    QAction* Connect = nullptr;
    QAction* ToolItem5 = nullptr;
    QAction* NewReport = nullptr;
    QAction* OpenReport = nullptr;
    QAction* SaveReport = nullptr;
    QAction* ToolItem2 = nullptr;
    QAction* PageSetup = nullptr;
    QAction* Print = nullptr;
    QAction* ToolItem3 = nullptr;
    QAction* Bands = nullptr;
    QAction* Relations = nullptr;
    QAction* Styles = nullptr;
    QAction* ToolItem4 = nullptr;
    QAction* FlexSpaceDesign = nullptr;
    QAction* Design = nullptr;
    QAction* FilterData = nullptr;
    QAction* Run = nullptr;

protected:
    // A toolbar without items, for a derived toolbar that appends its own.
    struct NoItems {};
    tbMain(QWidget* parent, NoItems);
    QAction* append(const QString& name, Kind kind, const QString& caption);

private:
    MenuItem::Ptr mPageSetupMenu;
};
