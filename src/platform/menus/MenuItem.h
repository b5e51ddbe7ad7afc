#pragma once

#include <QImage>
#include <QKeySequence>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QMenu;
class QPoint;

// The framework's menu item: a named node with a caption, a tag, enabled and
// checked flags and child items. Menu bars, popup menus, ribbon drop-downs
// and grid cell menus are trees of these. A caption of "-" is a separator.
class MenuItem : public std::enable_shared_from_this<MenuItem> {
public:
    using Ptr = std::shared_ptr<MenuItem>;

    MenuItem() = default;
    virtual ~MenuItem() = default;
    explicit MenuItem(const QString& text, const QVariant& tag = {});
    static Ptr Make(const QString& text = {}, const QVariant& tag = {});
    static Ptr Separator() { return Make(QStringLiteral("-")); }

    QString Name;
    QString Text;
    QVariant Tag;
    bool Enabled = true;
    bool Checked = false;
    bool AutoEnable = true;
    // A hidden item keeps its place and name but is never shown.
    bool Visible = true;
    // The caption comes from data (a script's or file's name): an "&" in it
    // is shown as written, never as a mnemonic.
    bool LiteralText = false;
    QKeySequence Shortcut;
    // Shown beside (or, without a caption, instead of) the caption; none when null.
    QImage Icon;

    bool IsSeparator() const { return Text == QLatin1String("-"); }

    void Append(const Ptr& child);
    void Insert(int index, const Ptr& child);
    void Remove(int index);
    void RemoveAll() { mChildren.clear(); }
    int Count() const { return int(mChildren.size()); }
    // Child at a 0-based index; the out-of-bounds exception past the end.
    Ptr Item(int index) const;
    MenuItem* Parent() const { return mParent; }
    const std::vector<Ptr>& Children() const { return mChildren; }
    // The first item of this name (ignoring case) in this tree, depth first.
    Ptr FindItem(const QString& name);

    // Shows the children as a popup menu at a global position and answers the
    // chosen item, or null when the menu is dismissed.
    Ptr PopUp(const QPoint& globalPos);
    // Fills a Qt menu with the children; triggered actions call `chosen`.
    void FillMenu(QMenu* menu, const std::function<void(const Ptr&)>& chosen);

    // The caption-less picture entries of `menu` show their picture whole, at
    // its own size, instead of shrunk to a small icon beside an empty caption.
    // FillMenu does this for every menu it fills; a menu filled some other way
    // may ask for it. The menu owns what this sets up.
    static void ShowPicturesWhole(QMenu* menu);

    // Replaces the interactive popup (tests): receives the root, answers the choice.
    using PopupHandler = std::function<Ptr(const Ptr& root)>;
    static void SetPopupHandler(PopupHandler handler);

    // Caption text for a Qt action: "&" from data shown literally unless the
    // caption carries its own mnemonic.
    static QString LiteralAmpersands(const QString& text);

private:
    MenuItem* mParent = nullptr;
    std::vector<Ptr> mChildren;
};
