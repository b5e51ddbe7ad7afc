#include "support/MenuChoice.h"

#include <QAction>
#include <QEventLoop>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

namespace {

// The menus from the bar down to the one that holds the action. A menu's own
// entry sits in the bar's overflow menu as well; that one has no name.
QList<QMenu*> menusTo(QAction* action)
{
    QList<QMenu*> chain;
    for (QAction* a = action; a;) {
        QMenu* holder = nullptr;
        for (QObject* o : a->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o); m && !m->objectName().isEmpty())
                holder = m;
        if (!holder)
            break;
        chain.prepend(holder);
        a = holder->menuAction();
    }
    return chain;
}

// A menu takes the pointer's first few moves near where it opened for the
// pointer still resting there; a hand's movement is many small moves.
void moveTo(QMenu* menu, const QPoint& to)
{
    const QPoint from(to.x() - 8, 2);
    for (int step = 0; step <= 8; ++step)
        QTest::mouseMove(menu, from + (to - from) * step / 8);
}

void closeMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

// Opens the menus from the bar down to the one holding the entry, as the
// pointer does; that menu, or null (menus closed) when the way is shut.
QMenu* openMenusTo(QMainWindow& window, QAction* action)
{
    QMenuBar* bar = window.menuBar();
    const QList<QMenu*> chain = menusTo(action);
    if (!bar || chain.isEmpty())
        return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(chain.first()->menuAction()).center());
    if (!QTest::qWaitFor([&] { return chain.first()->isVisible(); }, 2000)) {
        closeMenus();
        return nullptr;
    }
    for (qsizetype i = 1; i < chain.size(); ++i) {
        QAction* entry = chain[i]->menuAction();
        if (!entry->isVisible() || !entry->isEnabled()) {
            closeMenus();
            return nullptr;
        }
        moveTo(chain[i - 1], chain[i - 1]->actionGeometry(entry).center());
        if (!QTest::qWaitFor([&] { return chain[i]->isVisible(); }, 2000)) {
            closeMenus();
            return nullptr;
        }
    }
    if (!action->isVisible()) {
        closeMenus();
        return nullptr;
    }
    return chain.last();
}

QAction* barAction(QMainWindow& window, const QString& itemName)
{
    QMenuBar* bar = window.menuBar();
    return bar ? bar->findChild<QAction*>(itemName) : nullptr;
}

} // namespace

bool EnabledInMenuBar(QMainWindow& window, const QString& itemName)
{
    QAction* action = barAction(window, itemName);
    if (!action || !openMenusTo(window, action))
        return false;
    const bool enabled = action->isEnabled();
    closeMenus();
    return enabled;
}

bool ChooseFromMenuBar(QMainWindow& window, const QString& itemName)
{
    QAction* action = barAction(window, itemName);
    QMenu* menu = action ? openMenusTo(window, action) : nullptr;
    if (!menu)
        return false;
    const bool enabled = action->isEnabled();
    const QPoint at = menu->actionGeometry(action).center();
    moveTo(menu, at);
    // The pointer rests on the entry once the menu shows it under it, as a
    // hand keeps moving until it does.
    for (int nudge = 0; enabled && menu->activeAction() != action && nudge < 4; ++nudge)
        QTest::mouseMove(menu, at + QPoint(nudge % 2 ? 1 : -1, 0));
    // The click comes through the program's event loop, as the window
    // system's does: a command that closes the window, and so the menu, has
    // it deleted once the loop is back, not under the menu's own handler.
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        loop.quit();
    });
    loop.exec();
    closeMenus();
    return enabled;
}

NextPopupMenu::NextPopupMenu(QString entry, std::function<bool()> meanwhile)
    : mEntry(std::move(entry)), mMeanwhile(std::move(meanwhile)), mTimer(new QTimer(this))
{
    QObject::connect(mTimer, &QTimer::timeout, this, [this] { tick(); });
    mTimer->start(10);
}

void NextPopupMenu::tick()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu || !menu->isVisible()) {
        if (shown)
            mTimer->stop();
        return;
    }
    shown = true;
    if (mMeanwhile && !mMeanwhile())
        return;
    mTimer->stop();
    // What ran meanwhile may have closed the menu: there is nothing left to click then.
    if (!menu->isVisible())
        return;
    QAction* pick = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QString text = a->text().remove(QLatin1Char('&'));
        offered << text;
        if (text == mEntry)
            pick = a;
    }
    if (!pick || !pick->isEnabled()) {
        menu->close();
        return;
    }
    const QPoint at = menu->actionGeometry(pick).center();
    moveTo(menu, at);
    chosen = true;
    QTest::mouseClick(menu, Qt::LeftButton, {}, at);
}
