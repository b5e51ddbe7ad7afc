#pragma once

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

// A window's menus opened and chosen with the mouse, as a user does: the
// top menu from the menu bar, each submenu beside its entry, and a click on
// the last entry, whose handler runs (with its modal loops) before the click
// returns.
namespace MenuRoads {

inline QAction* Entry(QMenu* menu, const QString& caption)
{
    if (!menu)
        return nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == caption)
            return a;
    return nullptr;
}

// The menu of that caption in the window's menu bar, open on screen.
inline QMenu* Open(QMainWindow* window, const QString& caption)
{
    for (QAction* top : window->menuBar()->actions())
        if (top->text() == caption && top->menu()) {
            QMenu* menu = top->menu();
            menu->popup(window->mapToGlobal(QPoint(0, 0)));
            return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
        }
    return nullptr;
}

// The submenu of that entry, open beside it.
inline QMenu* OpenSubmenu(QMenu* menu, const QString& caption)
{
    QAction* entry = Entry(menu, caption);
    if (!entry || !entry->menu())
        return nullptr;
    QMenu* sub = entry->menu();
    sub->popup(menu->mapToGlobal(menu->actionGeometry(entry).topRight()));
    return QTest::qWaitForWindowExposed(sub) ? sub : nullptr;
}

// Follows the captions from the menu bar down and clicks the last one;
// false when an entry is missing or disabled.
inline bool Choose(QMainWindow* window, const QStringList& path, Qt::KeyboardModifiers keys = {})
{
    if (path.isEmpty())
        return false;
    QMenu* menu = Open(window, path.first());
    for (qsizetype i = 1; menu && i + 1 < path.size(); ++i)
        menu = OpenSubmenu(menu, path.at(i));
    QAction* entry = Entry(menu, path.last());
    if (!entry || !entry->isEnabled())
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, keys, menu->actionGeometry(entry).center());
    return true;
}

} // namespace MenuRoads

// Steps taken on the windows a menu choice opens, in order: each step waits
// for a shown top-level window of its type that no earlier step took, and runs
// from a fresh turn of the event loop, so a step may open the next modal loop
// (a click on a button that starts an import) while the later steps still run.
class ShownSteps {
public:
    ShownSteps()
    {
        QObject::connect(&mTimer, &QTimer::timeout, [this] { poll(); });
        mTimer.start(10);
    }
    ~ShownSteps() { mTimer.stop(); }

    template <class W>
    ShownSteps& On(std::function<void(W*)> step)
    {
        mSteps.push_back([step](QWidget* w) {
            W* window = dynamic_cast<W*>(w);
            if (!window)
                return false;
            QPointer<W> held(window);
            QTimer::singleShot(0, [held, step] {
                if (held)
                    step(held.data());
            });
            return true;
        });
        return *this;
    }
    // The steps that found their window.
    qsizetype Taken() const { return mNext; }
    bool AllTaken() const { return mNext == qsizetype(mSteps.size()); }

private:
    void poll()
    {
        if (AllTaken())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || seen(w))
                continue;
            if (mSteps[size_t(mNext)](w)) {
                mSeen << QPointer<QWidget>(w);
                ++mNext;
                return;
            }
        }
    }

    // A window deleted since is no longer seen, so one made later at its address counts.
    bool seen(QWidget* w) const
    {
        for (const QPointer<QWidget>& p : mSeen)
            if (p.data() == w)
                return true;
        return false;
    }

    std::vector<std::function<bool(QWidget*)>> mSteps;
    qsizetype mNext = 0;
    QList<QPointer<QWidget>> mSeen;
    QTimer mTimer;
};
