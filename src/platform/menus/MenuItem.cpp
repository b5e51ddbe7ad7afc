#include "platform/menus/MenuItem.h"

#include "platform/runtime/OrvException.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QPoint>

namespace {
MenuItem::PopupHandler& popupHandler()
{
    static MenuItem::PopupHandler h;
    return h;
}
} // namespace

MenuItem::MenuItem(const QString& text, const QVariant& tag) : Text(text), Tag(tag) {}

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
    if (index < 0 || index > Count())
        throw OutOfBoundsException(QStringLiteral("MenuItem.Insert - index %1 out of range").arg(index));
    child->mParent = this;
    mChildren.insert(mChildren.begin() + index, child);
}

void MenuItem::Remove(int index)
{
    if (index < 0 || index >= Count())
        throw OutOfBoundsException(QStringLiteral("MenuItem.Remove - index %1 out of range").arg(index));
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
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

void MenuItem::FillMenu(QMenu* menu, const std::function<void(const Ptr&)>& chosen)
{
    for (const Ptr& c : mChildren) {
        if (c->IsSeparator()) {
            menu->addSeparator();
            continue;
        }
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
        if (c->Checked) {
            a->setCheckable(true);
            a->setChecked(true);
        }
        if (!c->Shortcut.isEmpty())
            a->setShortcut(c->Shortcut);
        Ptr item = c;
        QObject::connect(a, &QAction::triggered, menu, [item, chosen] { chosen(item); });
    }
}

MenuItem::Ptr MenuItem::PopUp(const QPoint& globalPos)
{
    if (popupHandler())
        return popupHandler()(shared_from_this());
    QMenu menu;
    Ptr result;
    FillMenu(&menu, [&result](const Ptr& item) { result = item; });
    menu.exec(globalPos);
    return result;
}

void MenuItem::SetPopupHandler(PopupHandler handler) { popupHandler() = std::move(handler); }
