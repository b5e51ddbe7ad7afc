#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// The framework's menu handler table: item name to handler. A handler answers
// true when it acted on the choice. Each document window holds one; the
// application object's table (Application()) takes what a window does not.
class MenuHandlerTable {
public:
    using Handler = std::function<bool()>;

    // Adds (or replaces) the handler of an item name; names ignore case.
    void Add(const QString& itemName, Handler handler);
    void Remove(const QString& itemName);
    void Clear();
    bool Has(const QString& itemName) const;
    // The item names in the order they were first added.
    QStringList Names() const { return mOrder; }
    int Count() const { return int(mOrder.size()); }
    // Runs the handler of the name; false when there is none or it declined.
    bool Run(const QString& itemName) const;

    // The application object's table.
    static MenuHandlerTable& Application();

    // A chosen item: the window's handler when it has one, else the
    // application's. Answers whether some handler acted.
    static bool Dispatch(const MenuHandlerTable* window, const QString& itemName);

private:
    QHash<QString, Handler> mHandlers; // keyed by lower-case name
    QStringList mOrder;
};
