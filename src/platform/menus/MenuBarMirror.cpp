#include "platform/menus/MenuBarMirror.h"

#include "platform/menus/MenuEnabling.h"
#include "platform/menus/QuitMenuItem.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// Alt held through a choice picks an entry's other form (the Vx76 import's
// whole-document reading), and the handler reads Alt from the choice's own
// click or Return. The framework closes an open menu when Alt goes down, for
// its keyboard walk of the menu bar; these menus stay open instead, so that
// Alt can be pressed after the menu is open, by mouse and by keyboard.
class AltKeepsMenusOpen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt;
    }
};

// A submenu is only the way to its entries: it opens while one of them can be
// chosen, whatever its own flag says.
bool anyEntryEnabled(const MenuItem::Ptr& menu)
{
    for (const MenuItem::Ptr& c : menu->Children())
        if (c->Visible && !c->IsSeparator() && (c->Count() > 0 ? anyEntryEnabled(c) : c->Enabled))
            return true;
    return false;
}

} // namespace

MenuBarMirror::MenuBarMirror(QMenuBar* bar, MenuItem::Ptr root, Choose choose, std::function<void()> opening,
                             QStringList submenus)
    : mBar(bar), mRoot(std::move(root)), mChoose(std::move(choose)), mOpening(std::move(opening)), mSubmenus(std::move(submenus))
{}

void MenuBarMirror::Build()
{
    if (!mBar || !mRoot)
        return;
    if (!mAltFilter)
        mAltFilter = new AltKeepsMenusOpen(mBar);
    for (const MenuItem::Ptr& top : mRoot->Children()) {
        QMenu* menu = mBar->addMenu(top->Text);
        menu->installEventFilter(mAltFilter);
        menu->setObjectName(top->Name);
        menu->menuAction()->setVisible(top->Visible);
        mMenus.insert(top->Name.toLower(), menu);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [this] {
            if (mOpening)
                mOpening();
        });
        addItems(menu, top);
    }
}

void MenuBarMirror::Rebuild()
{
    if (mBar)
        mBar->clear();
    mActions.clear();
    mMenus.clear();
    mMarked.clear();
    Build();
}

void MenuBarMirror::addItems(QMenu* menu, const MenuItem::Ptr& parent)
{
    for (const MenuItem::Ptr& item : parent->Children()) {
        QAction* action = nullptr;
        if (item->IsSeparator()) {
            action = menu->addSeparator();
        } else if (item->Count() > 0 || mSubmenus.contains(item->Name)) {
            QMenu* sub = menu->addMenu(item->LiteralText ? MenuItem::LiteralAmpersands(item->Text) : item->Text);
            sub->installEventFilter(mAltFilter);
            sub->setObjectName(item->Name);
            mMenus.insert(item->Name.toLower(), sub);
            addItems(sub, item);
            action = sub->menuAction();
        } else {
            action = menu->addAction(item->Text);
            action->setShortcut(item->Shortcut);
            const QString name = item->Name;
            if (std::dynamic_pointer_cast<QuitMenuItem>(item))
                action->setMenuRole(QAction::QuitRole);
            QObject::connect(action, &QAction::triggered, action, [this, name] {
                if (mChoose)
                    mChoose(name);
            });
        }
        action->setObjectName(item->Name);
        action->setVisible(item->Visible);
        mActions.insert(item->Name.toLower(), action);
    }
}

void MenuBarMirror::showMark(QAction* action, bool checked)
{
    if (checked) {
        if (!action->isCheckable()) {
            action->setCheckable(true);
            mMarked.insert(action);
        }
        action->setChecked(true);
    } else if (mMarked.remove(action)) {
        action->setChecked(false);
        action->setCheckable(false);
    }
}

void MenuBarMirror::Sync()
{
    if (!mRoot)
        return;
    MenuEnabling::ForEachItem(mRoot, [this](const MenuItem::Ptr& item) {
        QAction* action = mActions.value(item->Name.toLower());
        if (!action)
            return;
        action->setEnabled(action->menu() ? anyEntryEnabled(item) : item->Enabled);
        action->setVisible(item->Visible);
        if (!item->IsSeparator()) {
            // Undo and redo texts name the user's data: an "&" there is literal.
            const bool fromData
                = item->LiteralText || item->Name == QLatin1String("EditUndo") || item->Name == QLatin1String("EditRedo");
            action->setText(fromData ? MenuItem::LiteralAmpersands(item->Text) : item->Text);
            if (!action->menu())
                showMark(action, item->Checked);
        }
    });
}
