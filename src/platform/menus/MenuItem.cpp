/*
 * Keeps a tree of menu entries and turns it into Qt menus. A node owns its children through shared
 * pointers, while the link back to the parent is a plain pointer set on insertion and cleared on
 * removal. PopUp builds a temporary QMenu through FillMenu, which recurses into entries that have
 * children, and the callback it passes records the entry whose action was triggered. A handler
 * installed with SetPopupHandler takes the place of that whole path. Menus holding a caption-less
 * picture get their own proxy style, which sizes and paints such entries.
 */
#include "platform/menus/MenuItem.h"

#include "platform/runtime/OrvException.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace {
MenuItem::PopupHandler& popupHandler()
{
    // Built on the first call, so it exists however early another static object installs a
    // handler. An empty function means the real popup is shown.
    static MenuItem::PopupHandler h;
    return h;
}

// The application's own style, except that an entry with a picture and no
// caption is sized to the picture and draws it unscaled over the entry's usual
// background (so the highlight of the entry under the pointer still shows).
class PictureEntryStyle : public QProxyStyle {
public:
    explicit PictureEntryStyle(QStyle* base) : QProxyStyle(base) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        if (type == CT_MenuItem)
            if (const QSize picture = pictureSize(option); picture.isValid())
                return picture + QSize(2 * kHorizontalGap, 2 * kVerticalGap);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        const QSize picture = element == CE_MenuItem ? pictureSize(option) : QSize();
        if (!picture.isValid()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        // The cast can't give null here, since pictureSize returns a valid size only after the
        // same cast succeeded. The base style gets a copy without the icon, so it paints just the
        // background and highlight and no small icon of its own.
        QStyleOptionMenuItem plain(*qstyleoption_cast<const QStyleOptionMenuItem*>(option));
        const QIcon icon = plain.icon;
        plain.icon = QIcon();
        QProxyStyle::drawControl(element, &plain, painter, widget);
        // The pixmap is asked for at the screen's pixel ratio, so it stays sharp on a high-density
        // display while the target rectangle remains in logical units.
        const qreal ratio = widget ? widget->devicePixelRatioF() : qreal(1);
        const QRect target(option->rect.topLeft() + QPoint(kHorizontalGap, kVerticalGap), picture);
        painter->drawPixmap(target, icon.pixmap(picture, ratio));
    }

private:
    static constexpr int kHorizontalGap = 6;
    static constexpr int kVerticalGap = 2;

    // The picture's own size for a caption-less picture entry, else invalid.
    static QSize pictureSize(const QStyleOption* option)
    {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (!item || item->menuItemType != QStyleOptionMenuItem::Normal || !item->text.isEmpty() || item->icon.isNull())
            return {};
        // An icon can hold several sizes; the one with the largest area wins, so 32x32 (1024)
        // beats 16x16 (256). An icon that reports no sizes gives an invalid result, and the entry
        // is drawn in the ordinary way.
        QSize largest;
        for (const QSize& size : item->icon.availableSizes())
            if (size.width() * size.height() > largest.width() * largest.height())
                largest = size;
        return largest.isEmpty() ? QSize() : largest;
    }
};

// Looks at direct children only, because FillMenu repeats the test for each submenu it fills.
// Entries with children don't count, as FillMenu gives submenus no icon.
bool holdsPictureEntry(const std::vector<MenuItem::Ptr>& children)
{
    for (const MenuItem::Ptr& c : children)
        if (!c->IsSeparator() && c->Count() == 0 && c->Text.isEmpty() && !c->Icon.isNull())
            return true;
    return false;
}
} // namespace

MenuItem::MenuItem(const QString& text, const QVariant& tag) : Text(text), Tag(tag) {}

// Creating the node inside a shared_ptr matters: FindItem and PopUp call shared_from_this, which
// throws for a node that no shared_ptr owns.
MenuItem::Ptr MenuItem::Make(const QString& text, const QVariant& tag) { return std::make_shared<MenuItem>(text, tag); }

void MenuItem::Append(const Ptr& child)
{
    if (!child)
        throw NilObjectException(QStringLiteral("MenuItem.Append - no item"));
    child->mParent = this;
    mChildren.push_back(child);
}

void MenuItem::Insert(int index, const Ptr& child)
{
    if (!child)
        throw NilObjectException(QStringLiteral("MenuItem.Insert - no item"));
    // An index equal to Count() is accepted and appends. With three children, Insert takes 0 to 3,
    // while Remove and Item take 0 to 2.
    if (index < 0 || index > Count())
        throw OutOfBoundsException(QStringLiteral("MenuItem.Insert - index %1 out of range").arg(index));
    child->mParent = this;
    mChildren.insert(mChildren.begin() + index, child);
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("MenuItem.Remove - index %1 out of range").arg(index));
    // Cleared before the erase, since someone else may still hold the child and would otherwise
    // keep a pointer to a parent it no longer belongs to.
    mChildren[size_t(index)]->mParent = nullptr;
    mChildren.erase(mChildren.begin() + index);
}

MenuItem::Ptr MenuItem::Item(int index) const
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("MenuItem.Item - index %1 out of range").arg(index));
    return mChildren[size_t(index)];
}

MenuItem::Ptr MenuItem::FindItem(const QString& name)
{
    // The node tests itself before its children, so a parent wins over a descendant of the same
    // name.
    if (Name.compare(name, Qt::CaseInsensitive) == 0)
        return shared_from_this();
    for (const Ptr& c : mChildren)
        if (Ptr found = c->FindItem(name))
            return found;
    return nullptr;
}

QString MenuItem::LiteralAmpersands(const QString& text)
{
    QString out = text;
    // Qt reads a single "&" as the mark of a mnemonic and a doubled one as the character, so "R&D"
    // becomes "R&&D" and is shown as "R&D".
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

void MenuItem::ShowPicturesWhole(QMenu* menu)
{
    // A menu that already has this style is left alone, so repeated calls don't stack proxies.
    if (!menu || dynamic_cast<PictureEntryStyle*>(menu->style()))
        return;
    // QProxyStyle takes ownership of its base, so it gets a fresh instance made by name; passing
    // the shared application style would destroy that style along with the menu. setStyle takes no
    // ownership, which is why the menu is made the parent.
    auto* style = new PictureEntryStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(menu);
    menu->setStyle(style);
}

void MenuItem::FillMenu(QMenu* menu, const std::function<void(const Ptr&)>& chosen)
{
    if (holdsPictureEntry(mChildren))
        ShowPicturesWhole(menu);
    for (const Ptr& c : mChildren) {
        // Tested before the children, so an entry captioned "-" becomes a separator even if it has
        // some.
        if (c->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        // An entry with children only opens its submenu: it gets no triggered connection and is
        // never reported as chosen itself.
        if (c->Count() > 0) {
            QMenu* sub = menu->addMenu(c->LiteralText ? LiteralAmpersands(c->Text) : c->Text);
            sub->setEnabled(c->Enabled);
            c->FillMenu(sub, chosen);
            continue;
        }
        QAction* a = menu->addAction(c->LiteralText ? LiteralAmpersands(c->Text) : c->Text);
        a->setObjectName(c->Name);
        a->setEnabled(c->Enabled);
        if (!c->Icon.isNull())
            a->setIcon(QIcon(QPixmap::fromImage(c->Icon)));
        // Only checked entries become checkable. Triggering one toggles the QAction alone; nothing
        // here writes the new state back to the item's Checked.
        if (c->Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (!c->Shortcut.isEmpty())
            a->setShortcut(c->Shortcut);
        Ptr item = c;
        // The lambda holds a shared pointer, so the item outlives its removal from the tree while
        // the menu is open. With the menu as context, the connection ends when the menu is
        // destroyed.
        QObject::connect(a, &QAction::triggered, menu, [item, chosen] { chosen(item); });
    }
}

MenuItem::Ptr MenuItem::PopUp(const QPoint& globalPos)
{
    if (popupHandler())
        return popupHandler()(shared_from_this());
    QMenu menu;
    // A separator shows where the menu holds it, also as its last entry: Qt
    // would hide one with nothing after it.
    menu.setSeparatorsCollapsible(false);
    Ptr result;
    // The callback writes to a local by reference, which is sound because the menu and its
    // connections don't outlive this call. If nothing is triggered, result stays null.
    FillMenu(&menu, [&result](const Ptr& item) { result = item; });
    menu.exec(globalPos);
    return result;
}

void MenuItem::SetPopupHandler(PopupHandler handler) { popupHandler() = std::move(handler); }
